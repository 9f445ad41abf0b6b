// From Enter to the reply shown, on the default data root with the real engine: the engine's
// part of a turn (GetEngineReply in reply mode "1") and the program's whole turn after the turn
// timer's second tick (CPPEngineStart: responders, engine, chat log, wrap-up, reply published)
// with speech off, beside the engine's own time for the same lines (DeliverMessage with no host
// pump). The rest of the latency is the turn timer's two ticks of 1 ms each.
//
// The personality is the shipped one, or with BENCH_PERSONALITY_RECORDS=N in the environment
// the same personality with a generated small-talk memory of N records and its related words
// (bench/generated_knowledge.h); the whole turn then also reports its first turn, median and
// worst, and the program's peak memory.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "core/DataFolder.h"
#include "core/Engine.h"
#include "core/EngineLibrary.h"
#include "core/Globals.h"
#include "core/startup/StartupLoader.h"
#include "core/turn/EngineReply.h"
#include "core/turn/TurnDriver.h"
#include "core/windows/Splash.h"
#include "generated_personality.h"
#include "platform/Events.h"
#include "platform/ScriptedDialogs.h"
#include "platform/windows/Forms.h"
#include "process_memory.h"
#include "program/ProgramStart.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"
#include "whole_program_main.h"

namespace {

double g_startupMs = 0;

// A search that finds fewer than two candidates waits for the program's ForceReturn, which
// the response-time timer gives a few seconds later: that wait is timer ticks, not engine
// work. A turn still running after 100 ms is ended this way and counted as "waits"; the lines
// above are chosen so that none needs it.
class WaitBreaker {
 public:
  WaitBreaker() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      ++waits;
      engine::ForceReturn();
    });
  }
  void arm() { timer_.start(100); }
  void disarm() { timer_.stop(); }
  int waits = 0;

 private:
  QTimer timer_;
};

// Starts the program once on a fresh data root, as the start click does without the intro,
// with the chat docked into the main window.
void startOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  Splash& splash = StartInHomeOfItsOwn();
  if (const size_t records = bench::GeneratedRecords()) bench::WriteGeneratedPersonality(records);
  QElapsedTimer load;
  load.start();
  LoadSettings();
  forms::get<MainInterface>().Show();
  splash.Hide();
  // A large memory reaches the engine once the main window has painted.
  while (g.MemoryLoading) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  g_startupMs = static_cast<double>(load.nsecsElapsed()) / 1e6;
  forms::get<ChatWindow>().Image2_Click();
  g.UsersName = "Bob";
  g.Talkative = false;
  g.SpeechOff = true;
}

void EngineReplyModeOne(benchmark::State& state) {
  startOnce();
  g.Elaborate = "1";
  WaitBreaker breaker;
  size_t i = 0;
  for (auto _ : state) {
    breaker.arm();
    GetEngineReply(bench::kChatLines[i++ % std::size(bench::kChatLines)]);
    breaker.disarm();
    benchmark::DoNotOptimize(g.LastOutMessage);
  }
  state.counters["waits"] = breaker.waits;
  if (g.LastOutMessage.empty()) state.SkipWithError("no reply");
}
BENCHMARK(EngineReplyModeOne)->Unit(benchmark::kMillisecond);

// The median, worst and first of a run of times, as counters.
void TimeCounters(benchmark::State& state, std::vector<double> times) {
  if (times.empty()) return;
  state.counters["first_ms"] = times.front();
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["worst_ms"] = times.back();
}

void WholeTurnSpeechOff(benchmark::State& state) {
  startOnce();
  g.Elaborate = "1";
  auto& main = forms::get<MainInterface>();
  WaitBreaker breaker;
  size_t i = 0;
  std::vector<double> times;
  for (auto _ : state) {
    g.InMessage = g.InMessagePlain = bench::kChatLines[i++ % std::size(bench::kChatLines)];
    g.TurnFromUser = true;
    g.TurnPending = true;
    QElapsedTimer turn;
    turn.start();
    breaker.arm();
    CPPEngineStart(g.InMessage);
    breaker.disarm();
    times.push_back(static_cast<double>(turn.nsecsElapsed()) / 1e6);
    benchmark::DoNotOptimize(main.Text1.Text());
  }
  state.counters["waits"] = breaker.waits;
  state.counters["records"] = static_cast<double>(bench::GeneratedRecords());
  state.counters["startup_ms"] = g_startupMs;
  state.counters["peak_MB"] = bench::StatusKilobytes("VmHWM:") / 1024.0;
  TimeCounters(state, times);
  if (main.Text1.Text().empty()) state.SkipWithError("no reply shown");
}
BENCHMARK(WholeTurnSpeechOff)->Unit(benchmark::kMillisecond);

// The engine's own time for the same lines: DeliverMessage and the reply fetched, with the
// host's pump taken away for the call (so no event of the program runs inside it).
void EngineAlone(benchmark::State& state) {
  startOnce();
  using SetPump = void (*)(void (*)());
  const auto setPump = reinterpret_cast<SetPump>(engine::exportAddress("SetHostMessagePump"));
  const auto deliver =
      reinterpret_cast<void (*)(const char*)>(engine::exportAddress("DeliverMessage"));
  const auto force = reinterpret_cast<void (*)()>(engine::exportAddress("ForceReturn"));
  static void (*s_force)() = force;
  static QElapsedTimer s_turn;
  static int s_waits = 0;
  // Without the program's pump a waiting search would never end: this one ends it.
  setPump([] {
    if (s_turn.elapsed() > 100) {
      ++s_waits;
      s_force();
    }
  });
  size_t i = 0;
  std::vector<double> times;
  for (auto _ : state) {
    s_turn.start();
    deliver(bench::kChatLines[i++ % std::size(bench::kChatLines)]);
    benchmark::DoNotOptimize(engine::GetFinalOutMessage());
    times.push_back(static_cast<double>(s_turn.nsecsElapsed()) / 1e6);
  }
  // Back to the program's own pump: one pass of its event loop.
  setPump([] { DoEvents(); });
  state.counters["waits"] = s_waits;
  TimeCounters(state, times);
}
BENCHMARK(EngineAlone)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWholeProgramBenchmarks(argc, argv); }
