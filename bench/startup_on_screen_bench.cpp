// Start-up as the user sees it, on a real X server: from the launch of a new process to the
// splash window painted on the screen ("splash_ms"), and from the click on the intro window's
// start picture to the main window painted ("main_ms"). Each run launches this program anew
// (fork and exec), which starts as the program's main() does and clicks through the splash and
// the intro with the server's pointer. All runs share one home folder; a first run, not
// counted, installs the data root, so the runs measure every start after the first. Each run
// also reports the program's resident memory once its opening line has been given ("rss_MB"):
// with BENCH_PERSONALITY_RECORDS=N (and BENCH_REAL_TALK=1) the first run gives the
// personality a generated memory of N records (bench/generated_personality.h) that the
// counted runs load.
//
// Run on an X server:  scripts/run-x build/bin/startup_on_screen_bench
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/windows/Intro.h"
#include "core/windows/Splash.h"
#include "generated_personality.h"
#include "platform/windows/Forms.h"
#include "process_memory.h"
#include "program/ProgramStart.h"
#include "shell/windows/MainInterface.h"
#include "x_input_clock.h"

namespace {

constexpr const char* kChildFlag = "--launched-at";
constexpr const char* kFirstRunFlag = "--first-run";

long long Nanoseconds(bench::Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// The launched program: starts as main() does, then clicks the splash's start picture and the
// intro's, and prints the two times in milliseconds ("-1" for a window that never showed) and
// its resident memory in megabytes once the opening line has been given.
int RunLaunched(int argc, char** argv, long long launchedAt, bool firstRun) {
  const bench::Clock::time_point launched{std::chrono::nanoseconds(launchedAt)};
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Morvek4Pro"));
  bench::XInput x;
  const auto windowOf = [](const QWidget& w, const char* className) {
    return w.window()->inherits(className) && w.window()->isVisible();
  };
  bench::PaintWatch splashWatch(
      x, [&](const QWidget& w) { return windowOf(w, "Splash"); }, [] { return true; });
  splashWatch.Arm();
  Splash* splash = StartProgram();
  if (!splash) return 1;
  if (const size_t records = bench::GeneratedRecords(); firstRun && records > 0)
    bench::WriteGeneratedPersonality(records);
  double splashMs = -1, mainMs = -1;
  if (splashWatch.Wait(20000))
    splashMs = bench::MillisecondsBetween(launched, *splashWatch.shown());
  const auto clickOn = [&x](const QWidget& target) {
    x.MoveTo(target.mapToGlobal(target.rect().center()));
    return x.Click();
  };
  // The splash's start picture opens the intro.
  bench::PaintWatch introWatch(
      x, [&](const QWidget& w) { return windowOf(w, "Intro"); }, [] { return true; });
  introWatch.Arm();
  clickOn(splash->Image1);
  if (introWatch.Wait(20000)) {
    QCoreApplication::processEvents();
    bench::PaintWatch mainWatch(
        x, [&](const QWidget& w) { return windowOf(w, "MainInterface"); }, [] { return true; });
    mainWatch.Arm();
    const bench::Clock::time_point clicked = clickOn(forms::get<Intro>().Image1);
    if (mainWatch.Wait(20000)) mainMs = bench::MillisecondsBetween(clicked, *mainWatch.shown());
  }
  const auto end = bench::Clock::now() + std::chrono::seconds(30);
  while (!g.OpeningLineDone && bench::Clock::now() < end)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  std::printf("%.3f %.3f %.3f\n", splashMs, mainMs, bench::StatusKilobytes("VmRSS:") / 1024.0);
  std::fflush(stdout);
  MainInterface::EndWithoutFarewell();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return 0;
}

struct Launched {
  double splashMs = -1, mainMs = -1, rssMB = 0;
};

// Launches this program once; false when it did not report both times.
bool Launch(const char* self, Launched& launched, bool firstRun = false) {
  int out[2];
  if (pipe(out) != 0) return false;
  const long long launchedAt = Nanoseconds(bench::Clock::now());
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    const std::string at = std::to_string(launchedAt);
    execl(self, self, kChildFlag, at.c_str(), firstRun ? kFirstRunFlag : nullptr,
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return std::sscanf(text.c_str(), "%lf %lf %lf", &launched.splashMs, &launched.mainMs,
                     &launched.rssMB) == 3 &&
         launched.splashMs >= 0 && launched.mainMs >= 0;
}

std::string g_self;

void LaunchToScreen(benchmark::State& state) {
  QTemporaryDir home;
  qputenv("HOME", home.path().toLocal8Bit());
  Launched launched;
  if (!Launch(g_self.c_str(), launched, true)) {  // the first run installs the data root
    state.SkipWithError("the launched program did not show its windows (needs an X server)");
    return;
  }
  std::vector<double> splash, main, rss;
  for (auto _ : state) {
    if (!Launch(g_self.c_str(), launched)) {
      state.SkipWithError("a launch did not show its windows");
      return;
    }
    splash.push_back(launched.splashMs);
    main.push_back(launched.mainMs);
    rss.push_back(launched.rssMB);
    state.SetIterationTime((launched.splashMs + launched.mainMs) / 1000.0);
  }
  std::sort(splash.begin(), splash.end());
  std::sort(main.begin(), main.end());
  std::sort(rss.begin(), rss.end());
  state.counters["rss_MB"] = rss[rss.size() / 2];
  state.counters["records"] = static_cast<double>(bench::GeneratedRecords());
  state.counters["splash_ms"] = splash[splash.size() / 2];
  state.counters["splash_worst_ms"] = splash.back();
  state.counters["main_ms"] = main[main.size() / 2];
  state.counters["main_worst_ms"] = main.back();
}
BENCHMARK(LaunchToScreen)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], kChildFlag) == 0) {
    int childArgc = 1;
    return RunLaunched(childArgc, argv, std::stoll(argv[2]),
                       argc == 4 && std::strcmp(argv[3], kFirstRunFlag) == 0);
  }
  g_self = "/proc/self/exe";
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n > 0) g_self.assign(path, static_cast<size_t>(n));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
