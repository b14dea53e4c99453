#pragma once
// Whether the web can be reached now: a GET of a fixed probe address that answers with a success
// status. The check blocks its caller, bounded by the request's time-out.

#include <string>

#include "platform/engine/Registry.h"

class NetChcker {
 public:
  static bool NetFound;
  static std::string HtmlText;
  static int defoultTimerInterval;
  static int MiniTimerInterval;
  static int timerInterval;
  static int timer;

  // A public page that answers quickly with an empty 204.
  static std::string ProbeAddress;
  // The longest a check may block, connection included, in milliseconds.
  static int ProbeTimeoutMs;

  static bool CheckNow();
  static void Check();

  static void bind(engine::ClassBinder<NetChcker>& b);

 private:
  static std::string GetHtmlFromUri(std::string resource);
  static void NetIsFound();
  static void NetNotFound();
};
