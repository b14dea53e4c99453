#include "video/NetChcker.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Trace.h"
#include "platform/net/HttpGet.h"
#include "platform/text/Utf8.h"

namespace {
// One read of the page's start, in characters; the result is always this long when the fetch
// succeeds.
constexpr std::size_t ProbeReadLength = 80;
// The most bytes that many characters take in UTF-8.
constexpr std::size_t ProbeReadBytes = ProbeReadLength * 4;
constexpr int MaxProbeTimeoutMs = 3000;
}  // namespace

bool NetChcker::NetFound = false;
std::string NetChcker::HtmlText;
int NetChcker::defoultTimerInterval = 3000;
int NetChcker::MiniTimerInterval = 300;
int NetChcker::timerInterval = 3000;
int NetChcker::timer = 0;
std::string& NetChcker::ProbeAddress = AppSettings::current().ProbeAddress;
int& NetChcker::ProbeTimeoutMs = AppSettings::current().ProbeTimeoutMs;

namespace {

engine::HttpGetOptions probeOptions() {
  engine::HttpGetOptions options;
  // A timeout set outside 1 ms ... 3 s is held to that range.
  options.timeout =
      std::chrono::milliseconds(std::clamp(NetChcker::ProbeTimeoutMs, 1, MaxProbeTimeoutMs));
  options.maxBodyBytes = ProbeReadBytes;
  options.singleRead = true;
  return options;
}

// What one read of the page's start gives: ProbeReadLength characters, or the empty text for a
// failure or a status outside 200 to 298, which the trace log says why.
std::string probeText(const engine::Result<engine::HttpResponse>& response) {
  if (!response) {
    engine::trace(engine::cat("Network check failed: ", response.error()));
    return {};
  }
  if (response->status < 200 || response->status >= 299) {
    engine::trace(engine::cat("Network check failed: HTTP status ", response->status));
    return {};
  }
  // The body read as UTF-8 text: a byte order mark is not a character of it.
  std::string_view body = response->body;
  if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
  std::u32string characters = engine::utf8Decode(body);
  characters.resize(ProbeReadLength, U'\0');
  return engine::utf8Encode(characters);
}

}  // namespace

std::string NetChcker::GetHtmlFromUri(std::string resource) {
  return probeText(engine::httpGet(resource, probeOptions()));
}

bool NetChcker::CheckNow() { return recordCheck(GetHtmlFromUri(ProbeAddress)); }

engine::Task<engine::HttpResponse> NetChcker::StartCheck(engine::Handle<engine::Component> owner) {
  return engine::httpGetAsync(owner, ProbeAddress, probeOptions());
}

bool NetChcker::FinishCheck(const engine::Result<engine::HttpResponse>& probe) {
  return recordCheck(probeText(probe));
}

bool NetChcker::recordCheck(std::string html) {
  HtmlText = std::move(html);
  if (HtmlText.empty()) {
    NetFound = false;
    NetNotFound();
  } else {
    NetFound = true;
    NetIsFound();
  }
  return NetFound;
}

void NetChcker::Check() {
  // The counter and the period are bound fields: a count that cannot go on (or went below zero)
  // starts again, and a period below one call, which would divide by zero, means every call.
  if (timer < 0 || timer == std::numeric_limits<int>::max()) timer = 0;
  ++timer;
  int period = std::max(1, timerInterval);
  int remainder = timer % period;
  engine::trace(engine::cat(timer, " : ", period, " : ", remainder));
  if (remainder == 0) {
    CheckNow();
    engine::trace(
        engine::cat("DetectNet Called..............................................@ ", timer));
    timer = 1;
  }
}

void NetChcker::NetIsFound() { timerInterval = defoultTimerInterval; }

void NetChcker::NetNotFound() { timerInterval = MiniTimerInterval; }

void NetChcker::bind(engine::ClassBinder<NetChcker>& b) {
  b.method("CheckNow", &NetChcker::CheckNow)
      .method("Check", &NetChcker::Check)
      .field("NetFound", &NetFound)
      .field("HtmlText", &HtmlText)
      .field("defoultTimerInterval", &defoultTimerInterval)
      .field("MiniTimerInterval", &MiniTimerInterval)
      .field("timerInterval", &timerInterval)
      .field("timer", &timer)
      .field("ProbeAddress", &ProbeAddress, engine::Access::Writable)
      .field("ProbeTimeoutMs", &ProbeTimeoutMs);
}
