#pragma once
// Whether the web can be reached now: a GET of a fixed probe address that answers with a success
// status. CheckNow blocks its caller, bounded by the request's time-out; StartCheck and FinishCheck
// make the same check while frames go on.

#include <string>

#include "catalog/AppSettings.h"
#include "platform/engine/Registry.h"
#include "platform/net/HttpGet.h"

class NetChcker {
 public:
  static bool NetFound;
  static std::string HtmlText;
  static int defoultTimerInterval;
  static int MiniTimerInterval;
  static int timerInterval;
  static int timer;

  // Views of the current AppSettings.
  static std::string& ProbeAddress;
  static int& ProbeTimeoutMs;

  static bool CheckNow();
  static void Check();
  // The same check without blocking: the probe is a task of `owner` on the worker pool. A frame
  // routine of the owner awaits what StartCheck returns, then FinishCheck updates the fields as
  // CheckNow does and gives the answer.
  static engine::Task<engine::HttpResponse> StartCheck(engine::Handle<engine::Component> owner);
  static bool FinishCheck(const engine::Result<engine::HttpResponse>& probe);

  static void bind(engine::ClassBinder<NetChcker>& b);

 private:
  static std::string GetHtmlFromUri(std::string resource);
  static bool recordCheck(std::string html);
  static void NetIsFound();
  static void NetNotFound();
};
