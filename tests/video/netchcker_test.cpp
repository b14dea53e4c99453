/*
 * Drives the network check against a local server or a closed port and reads the outcome from its
 * static fields and the trace. CheckNow probes at once and sets NetFound, HtmlText and the period;
 * Check counts calls and probes when the count reaches a multiple of the period. Because these
 * fields are shared by the whole process, the fixture resets them before a test, and a test that
 * changes the default period restores it.
 */
#include "video/NetChcker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/engine/Trace.h"
#include "support/LocalHttpServer.h"

namespace {

using testing_support::LocalHttpServer;

// Repeats a whole string, which std::string(n, c) cannot do for a letter of several bytes: 80
// Arabic letters make 160 bytes.
std::string repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

class NetChckerTest : public ::testing::Test {
 protected:
  // The checker's state is static and would carry over from the test before. The timeout of 500 ms
  // keeps the cases that get no answer short.
  void SetUp() override {
    NetChcker::ProbeTimeoutMs = 500;
    NetChcker::timer = 0;
    NetChcker::timerInterval = NetChcker::defoultTimerInterval;
    NetChcker::NetFound = false;
    NetChcker::HtmlText.clear();
    engine::clearTraceHistory();
  }
  AppSettingsScope settings_;
};

TEST_F(NetChckerTest, ProbeAnswersDecideReachability) {
  struct Case {
    const char* what;
    LocalHttpServer::Reply reply;
    bool reachable;
    std::string html;
    std::string failure = "";  // the reason traced when unreachable; empty: any reason
  };
  // At one byte a second not even the status line is complete within the 500 ms timeout, although
  // data keeps arriving.
  LocalHttpServer::Reply drip{200, "ok"};
  drip.drip = std::chrono::seconds(1);
  // HtmlText has a fixed length of 80 characters after a successful probe, filled up with zeros:
  // "<html>" is 6 characters, so 74 zeros follow. After a failure it is empty.
  const std::string zeros(80, '\0');
  const std::string longBody(200, 'x');
  const Case cases[] = {
      {"200, empty body", {200, ""}, true, zeros},
      {"204, empty body", {204, ""}, true, zeros},
      {"298, short body", {298, "<html>"}, true, "<html>" + std::string(74, '\0')},
      {"200, long body: one read of 80", {200, longBody}, true, std::string(80, 'x')},
      // Characters, not bytes: each Arabic letter takes two bytes.
      {"200, long Arabic body", {200, repeat("ب", 100)}, true, repeat("ب", 80)},
      {"200, short Arabic body", {200, "حرف"}, true, "حرف" + std::string(77, '\0')},
      {"200, byte order mark", {200, "\xEF\xBB\xBFok"}, true, "ok" + std::string(78, '\0')},
      {"299", {299, "ok"}, false, "", "HTTP status 299"},
      {"404", {404, "<!DOCTYPE HTML>"}, false, "", "HTTP status 404"},
      {"500", {500, ""}, false, "", "HTTP status 500"},
      {"never answers", {200, "", true}, false, "", "no complete answer within 500 ms"},
      {"a byte a second", drip, false, "", "no complete answer within 500 ms"},
      // One read takes what has come (issue 12): the rest of the page is not waited for.
      {"200, first bytes then silence",
       {200, "<html>", false, 5000, true},
       true,
       "<html>" + std::string(74, '\0')},
      {"200, cut short after its first bytes",
       {200, "<html>", false, 5000},
       true,
       "<html>" + std::string(74, '\0')},
      {"200, cut short before any byte", {200, "", false, 5000}, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LocalHttpServer server(c.reply);
    NetChcker::ProbeAddress = server.url("/probe");
    engine::clearTraceHistory();
    EXPECT_EQ(NetChcker::CheckNow(), c.reachable);
    const auto& lines = engine::traceHistory();
    // A failure line must be present exactly when the probe fails, so the search also guards the
    // successful cases against a stray one.
    const auto said = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.starts_with("Network check failed: ");
    });
    EXPECT_EQ(said != lines.end(), !c.reachable);
    if (said != lines.end() && !c.failure.empty()) {
      EXPECT_EQ(*said, "Network check failed: " + c.failure);
    }
    EXPECT_EQ(NetChcker::NetFound, c.reachable);
    EXPECT_EQ(NetChcker::HtmlText, c.html);
    // Success sets the long period and failure the short one, so a lost connection is tried again
    // ten times as often.
    EXPECT_EQ(NetChcker::timerInterval, c.reachable ? 3000 : 300);
    EXPECT_EQ(server.requests(), 1);
  }
}

TEST_F(NetChckerTest, NothingListeningIsUnreachableAndReachableRestoresThePeriod) {
  NetChcker::ProbeAddress =
      "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/";
  EXPECT_FALSE(NetChcker::CheckNow());
  EXPECT_FALSE(NetChcker::NetFound);
  EXPECT_EQ(NetChcker::HtmlText, "");
  EXPECT_EQ(NetChcker::timerInterval, 300);

  // Starts from the period of 300 that the failure left, so 3000 here shows that a success puts
  // the default back.
  LocalHttpServer server({200, "hello"});
  NetChcker::ProbeAddress = server.url();
  EXPECT_TRUE(NetChcker::CheckNow());
  EXPECT_EQ(NetChcker::timerInterval, 3000);
}

TEST_F(NetChckerTest, RefusesSchemesOtherThanWeb) {
  NetChcker::ProbeAddress = "file:///etc/hostname";
  EXPECT_FALSE(NetChcker::CheckNow());
  EXPECT_EQ(NetChcker::HtmlText, "");
}

// The trace shows count, period and remainder. Call 2999 leaves 2999 % 3000 = 2999 and does not
// probe; call 3000 leaves 0, probes once and sets the count to 1.
TEST_F(NetChckerTest, CheckPollsOnTheIntervalAndRestartsAtOne) {
  LocalHttpServer server({200, ""});
  NetChcker::ProbeAddress = server.url();
  for (int i = 0; i < 2999; ++i) NetChcker::Check();
  EXPECT_EQ(server.requests(), 0);
  EXPECT_TRUE(engine::traceContains("2999 : 3000 : 2999"));
  NetChcker::Check();
  EXPECT_EQ(server.requests(), 1);
  EXPECT_TRUE(engine::traceContains("3000 : 3000 : 0"));
  EXPECT_TRUE(engine::traceContains(
      "DetectNet Called..............................................@ 3000"));
  EXPECT_EQ(NetChcker::timer, 1);

  // Restarting at 1 puts the next check 2999 calls later.
  for (int i = 0; i < 2998; ++i) NetChcker::Check();
  EXPECT_EQ(server.requests(), 1);
  NetChcker::Check();
  EXPECT_EQ(server.requests(), 2);
}

// A period of 0 divided by zero and killed the process (issue 12): it checks on every call.
TEST_F(NetChckerTest, PeriodsBelowOneCheckOnEveryCall) {
  LocalHttpServer server({200, ""});
  NetChcker::ProbeAddress = server.url();
  const int savedDefault = NetChcker::defoultTimerInterval;
  const int savedMini = NetChcker::MiniTimerInterval;
  for (int period : {0, -5}) {
    SCOPED_TRACE(period);
    engine::clearTraceHistory();
    NetChcker::timerInterval = period;
    // The default has to change as well: the server answers, and a successful check copies the
    // default into timerInterval, which would undo the period under test after the first call.
    NetChcker::defoultTimerInterval = period;
    NetChcker::timer = 0;
    const int before = server.requests();
    NetChcker::Check();
    NetChcker::Check();
    EXPECT_EQ(server.requests(), before + 2);
    // Periods below one count as 1. The first call raises the count from 0 to 1, probes and
    // restarts it at 1; the second raises it to 2, and 2 % 1 is 0 again.
    EXPECT_TRUE(engine::traceContains("1 : 1 : 0"));
    EXPECT_TRUE(engine::traceContains("2 : 1 : 0"));
    EXPECT_EQ(NetChcker::timer, 1);
  }
  // SetUp copies the default but does not reset it, so a changed value would reach the tests that
  // follow.
  NetChcker::defoultTimerInterval = savedDefault;
  NetChcker::MiniTimerInterval = savedMini;
}

// A count at the top of int overflowed (undefined behaviour); it starts again.
TEST_F(NetChckerTest, CountsAtTheEndOfTheirRangeStartAgain) {
  NetChcker::ProbeAddress =
      "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/";
  for (int timer : {2147483647, -3}) {
    NetChcker::timer = timer;
    NetChcker::timerInterval = 2147483647;
    NetChcker::Check();
    EXPECT_EQ(NetChcker::timer, 1) << timer;
  }
}

TEST_F(NetChckerTest, CheckPollsFasterWhileUnreachable) {
  NetChcker::ProbeAddress =
      "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/";
  NetChcker::timerInterval = 300;
  // From 1 it takes 299 calls to reach 300, where a probe is due and the count returns to 1. So
  // 299 * 3 = 897 calls make three probes.
  NetChcker::timer = 1;
  int checks = 0;
  for (int i = 0; i < 299 * 3; ++i) {
    engine::clearTraceHistory();
    NetChcker::Check();
    // An ordinary call takes the count from 1 to 2 and upwards, so finding 1 after a call means it
    // has just restarted.
    if (NetChcker::timer == 1) ++checks;
  }
  EXPECT_EQ(checks, 3);
  EXPECT_EQ(NetChcker::timerInterval, 300);
  EXPECT_FALSE(NetChcker::NetFound);
}

}  // namespace
