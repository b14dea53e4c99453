#include "video/NetChcker.h"

#include "platform/engine/Trace.h"
#include "platform/net/HttpGet.h"

namespace {
// One read of the page's start; the result is always this long when the fetch succeeds.
constexpr std::size_t ProbeReadLength = 80;
}  // namespace

bool NetChcker::NetFound = false;
std::string NetChcker::HtmlText;
int NetChcker::defoultTimerInterval = 3000;
int NetChcker::MiniTimerInterval = 300;
int NetChcker::timerInterval = 3000;
int NetChcker::timer = 0;
std::string NetChcker::ProbeAddress = "https://www.google.com/generate_204";
int NetChcker::ProbeTimeoutMs = 3000;

std::string NetChcker::GetHtmlFromUri(std::string resource) {
  engine::HttpGetOptions options;
  options.timeout = std::chrono::milliseconds(ProbeTimeoutMs);
  options.maxBodyBytes = ProbeReadLength;
  engine::HttpResponse response = engine::httpGet(resource, options);
  if (!response.completed || response.status < 200 || response.status >= 299) return {};
  std::string html = response.body;
  html.resize(ProbeReadLength, '\0');
  return html;
}

bool NetChcker::CheckNow() {
  HtmlText = GetHtmlFromUri(ProbeAddress);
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
  ++timer;
  int remainder = timer % timerInterval;
  engine::trace(engine::cat(timer, " : ", timerInterval, " : ", remainder));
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
      .field("ProbeAddress", &ProbeAddress)
      .field("ProbeTimeoutMs", &ProbeTimeoutMs);
}
