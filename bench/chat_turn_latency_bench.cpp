// From Enter to the reply shown, on the default data root and personality with the real
// engine: the engine's part of a turn (GetEngineReply in reply mode "1") and the program's
// whole turn after the turn timer's second tick (CPPEngineStart: responders, engine, chat log,
// wrap-up, reply published) with speech off. The rest of the latency is the turn timer's two
// ticks of 1 ms each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "core/Engine.h"
#include "core/EngineReply.h"
#include "core/Globals.h"
#include "core/windows/ProgramStart.h"
#include "core/windows/Splash.h"
#include "core/StartupLoader.h"
#include "core/TurnDriver.h"
#include "platform/windows/Forms.h"
#include "platform/ScriptedDialogs.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"

namespace {

// Lines whose words the default personality knows, so that the engine answers each.
const char* const kLines[] = {"What do you like to do?", "Do you like music?",
                              "The weather is cold today.", "I like the rain."};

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
  static QTemporaryDir home;
  qputenv("HOME", home.path().toLocal8Bit());
  Splash& splash = StartProgram([] { ScriptedDialogs::install(); });
  LoadSettings();
  forms::get<MainInterface>().Show();
  splash.Hide();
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
    GetEngineReply(kLines[i++ % std::size(kLines)]);
    breaker.disarm();
    benchmark::DoNotOptimize(g.LastOutMessage);
  }
  state.counters["waits"] = breaker.waits;
  if (g.LastOutMessage.empty()) state.SkipWithError("no reply");
}
BENCHMARK(EngineReplyModeOne)->Unit(benchmark::kMillisecond);

void WholeTurnSpeechOff(benchmark::State& state) {
  startOnce();
  g.Elaborate = "1";
  auto& main = forms::get<MainInterface>();
  WaitBreaker breaker;
  size_t i = 0;
  for (auto _ : state) {
    g.InMessage = g.InMessagePlain = kLines[i++ % std::size(kLines)];
    g.TurnFromUser = true;
    g.TurnPending = true;
    breaker.arm();
    CPPEngineStart(g.InMessage);
    breaker.disarm();
    benchmark::DoNotOptimize(main.Text1.Text());
  }
  state.counters["waits"] = breaker.waits;
  if (main.Text1.Text().empty()) state.SkipWithError("no reply shown");
}
BENCHMARK(WholeTurnSpeechOff)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
