#pragma once
// The check of a downloaded video links file: a success status, at most
// UpdateYoutubeURL::MaxLinksFileBytes, UTF-8 text whose first part is a web address. Whatever
// fails it counts as a failed download.

#include <string>

#include "platform/engine/Result.h"
#include "platform/net/HttpGet.h"

// The body of a GET that gave a links file, or why it gave none.
engine::Result<std::string> linksFileBody(const engine::Result<engine::HttpResponse>& response);
