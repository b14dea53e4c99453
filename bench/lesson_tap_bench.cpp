// The longest frame during a lesson tap whose network check meets a silent network (a server that
// takes the connection and never answers), on the main scene headless with drawing, one frame
// after another as fast as they come until the tap has gone on. Beside it, the same check made
// the blocking way (NetChcker::CheckNow), which is how long the tap's frame lasted when the tap
// waited for it. The check's time-out is NetChcker::ProbeTimeoutMs, 3 seconds.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "app/Bindings.h"
#include "catalog/iStaticVars.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/backend/FontMeasure.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Module.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Trace.h"
#include "platform/media/Mixer.h"
#include "platform/net/HttpTransfer.h"
#include "platform/store/Resources.h"
#include "platform/ui/UiSystems.h"
#include "scenes/Scenes.h"
#include "shell/MainHandeler.h"
#include "video/NetChcker.h"

namespace {

using Clock = std::chrono::steady_clock;

// Listens on 127.0.0.1 and never accepts: the kernel completes each connection, and no byte of an
// answer ever comes.
struct SilentServer {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  SilentServer() {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    ::listen(fd, 64);
  }
  ~SilentServer() { ::close(fd); }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/probe"; }
};

struct Setup {
  engine::HeadlessBackend backend{1280, 720, 60};
  SilentServer silent;
  Setup() {
    engine::keepTraceHistory(true);
    engine::setTraceFile("/dev/null");
    engine::installFontMeasure();
    engine::FrameLoop::setBackend(&backend);
    engine::installUiSystems();
    ads::SimulatedAdNetwork::install();
    engine::Mixer::open(false);
    engine::Resources::setRoot(HUROOF_SOURCE_DIR "/assets");
    app::registerBindings();
    scenes::registerScenes();
    NetChcker::ProbeAddress = silent.url();
    // The app opens its codecs module right after its first frame, long before a finger can tap.
    (void)engine::codecsModule().symbol(engine::HttpTransferEntry);
  }
};

Setup& setup() {
  static Setup s;
  return s;
}

bool tapAnswered() {
  for (const std::string& line : engine::traceHistory())
    if (line.ends_with(": the network check answered")) return true;
  return false;
}

void BM_LongestFrameOfALessonTapWithASilentProbe(benchmark::State& state) {
  Setup& s = setup();
  double longest = 0, waiting = 0, frames = 0;
  for (auto _ : state) {
    engine::SceneManager::loadSceneNow("Main");
    // A learner taps a main screen that has been on show: its first drawing (every text and
    // picture made into a texture) is not the tap's.
    engine::FrameLoop::runFrame();
    s.backend.draw(*engine::SceneManager::current());
    engine::clearTraceHistory();
    longest = waiting = frames = 0;
    auto timeFrame = [&](auto&& work) {
      const auto start = Clock::now();
      work();
      engine::FrameLoop::runFrame();
      s.backend.draw(*engine::SceneManager::current());
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      longest = std::max(longest, ms);
      ++frames;
      return ms;
    };
    auto& main = *engine::SceneManager::current()->findComponent<MainHandeler>();
    timeFrame([&] { main.setVedioAndPlay(2); });
    while (!tapAnswered()) waiting = std::max(waiting, timeFrame([] {}));
    timeFrame([] {});  // the frame in which the video view comes
  }
  // The whole tap, from its frame to the one that shows the video; and the frames between, which
  // only wait for the probe.
  state.counters["longest_frame_ms"] = longest;
  state.counters["longest_frame_while_waiting_ms"] = waiting;
  state.counters["frames_during_tap"] = frames;
}
BENCHMARK(BM_LongestFrameOfALessonTapWithASilentProbe)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// What the tap's one frame lasted when it waited for the check.
void BM_BlockingCheckWithASilentProbe(benchmark::State& state) {
  setup();
  for (auto _ : state) benchmark::DoNotOptimize(NetChcker::CheckNow());
}
BENCHMARK(BM_BlockingCheckWithASilentProbe)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
