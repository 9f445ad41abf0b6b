// The reply as the user sees it: the whole program on a real X server, a line typed into the
// input box that has the keyboard (by xdotool, through the server), and the clock started when
// Enter is pressed (through the server, as a keyboard presses it) and stopped when the reply box
// has been painted with the reply and the picture is on the screen. The first turn after the start
// is reported apart
// ("first_ms"); then the median and worst of the later turns. The voice is off, so that turns
// follow each other at once; the program is otherwise as a new user finds it.
//
// Run on an X server:  scripts/run-x build/bin/reply_on_screen_bench
// With BENCH_PERSONALITY_RECORDS=N the personality's memory is a generated one of N records
// (BENCH_REAL_TALK=1: of real talk's variety), as in chat_turn_latency_bench.
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "core/Globals.h"
#include "core/startup/StartupLoader.h"
#include "core/windows/Splash.h"
#include "generated_personality.h"
#include "platform/ScriptedDialogs.h"
#include "platform/windows/Forms.h"
#include "process_memory.h"
#include "program/ProgramStart.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"
#include "whole_program_main.h"
#include "x_input_clock.h"

namespace {

void runEvents(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// The program started as the start click starts it, left to speak its opening line, with the
// keyboard given to the input box.
void StartOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  Splash& splash = StartInHomeOfItsOwn();
  if (const size_t records = bench::GeneratedRecords()) bench::WriteGeneratedPersonality(records);
  LoadSettings();
  forms::get<MainInterface>().Show();
  splash.Hide();
  // As the program's own start does once it has moved past the splash.
  forms::unload(splash);
  GiveKeyboardToInput();
  for (int waited = 0; !g.OpeningLineDone && waited < 30000; waited += 100) runEvents(100);
  g.SpeechOff = true;
  runEvents(500);
}

// The input box and reply box the user sees: the chat window's while it is shown.
struct Boxes {
  TextBox& input;
  TextBox& reply;
  Timer& turnTimer;
};
Boxes VisibleBoxes() {
  if (forms::isLoaded<ChatWindow>() && forms::get<ChatWindow>().Visible()) {
    ChatWindow& chat = forms::get<ChatWindow>();
    return {chat.inputBox(), chat.replyBox(), chat.Timer25};
  }
  MainInterface& main = forms::get<MainInterface>();
  return {main.inputBox(), main.replyBox(), main.Timer25};
}

// Where a turn's time goes: when the release of Enter reached the input box, when the turn
// timer ticked for the last time before the reply (the turn runs on that tick), and when the
// reply box began to paint.
class TurnSteps : public QObject {
 public:
  explicit TurnSteps(const Boxes& boxes) {
    boxes.input.editor()->installEventFilter(this);
    connect(&boxes.turnTimer, &Timer::ticked, this, [this] { lastTick = bench::Clock::now(); });
  }
  bench::Clock::time_point released, lastTick;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyRelease) released = bench::Clock::now();
    return false;
  }
};

// The median of `times`, which it sorts.
double Median(std::vector<double>& times) {
  std::sort(times.begin(), times.end());
  return times.empty() ? 0 : times[times.size() / 2];
}

void ReplyOnScreen(benchmark::State& state) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) {
    state.SkipWithError("needs an X server: run it with scripts/run-x");
    return;
  }
  bench::XInput x;
  if (!x.ready()) {
    state.SkipWithError("cannot open the X display");
    return;
  }
  StartOnce();
  const Boxes boxes = VisibleBoxes();
  std::string before;
  bench::PaintWatch watch(
      x, [&boxes](const QWidget& w) { return bench::Within(w, boxes.reply); },
      [&] { return !boxes.reply.Text().empty() && boxes.reply.Text() != before; });
  TurnSteps steps(boxes);
  std::vector<double> times, toRelease, toTurn, turnToPaint, paint, firstLineLater;
  size_t i = 0, misses = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The line is in the box and the box has the keyboard, as after typing it.
    boxes.input.window()->activateWindow();
    boxes.input.SetFocus();
    for (int waited = 0; QApplication::focusWidget() != boxes.input.editor() && waited < 2000;
         waited += 10)
      runEvents(10);
    // The line typed through the server, as a person types it.
    const bool firstLine = i % std::size(bench::kChatLines) == 0;
    const std::string line = bench::kChatLines[i++ % std::size(bench::kChatLines)];
    QProcess typing;
    typing.start(QStringLiteral("xdotool"),
                 {"type", "--delay", "5", "--", QString::fromStdString(line)});
    for (int waited = 0; boxes.input.Text() != line && waited < 5000; waited += 10) runEvents(10);
    typing.waitForFinished();
    runEvents(50);
    before = boxes.reply.Text();
    watch.Arm();
    state.ResumeTiming();
    const bench::Clock::time_point pressed = x.Key(XK_Return);
    // A reply the same as the last one leaves the box as it was: no paint to wait for.
    bool pending = false;
    if (!watch.Wait(10000, [&pending] {
          pending = pending || g.TurnPending;
          return pending && !g.TurnPending;
        })) {
      ++misses;
      continue;
    }
    times.push_back(bench::MillisecondsBetween(pressed, *watch.shown()));
    if (firstLine && times.size() > 1) firstLineLater.push_back(times.back());
    toRelease.push_back(bench::MillisecondsBetween(pressed, steps.released));
    toTurn.push_back(bench::MillisecondsBetween(steps.released, steps.lastTick));
    turnToPaint.push_back(bench::MillisecondsBetween(steps.lastTick, *watch.painting()));
    paint.push_back(bench::MillisecondsBetween(*watch.painting(), *watch.shown()));
    state.SetIterationTime(times.back() / 1000.0);
  }
  if (times.empty()) {
    state.SkipWithError("no reply reached the screen");
    return;
  }
  state.counters["first_ms"] = times.front();
  // The first turn's line said again later: what the first turn costs beyond its line.
  state.counters["first_line_later_ms"] = Median(firstLineLater);
  state.counters["first_release_ms"] = toRelease.front();
  state.counters["first_ticks_ms"] = toTurn.front();
  state.counters["first_turn_ms"] = turnToPaint.front();
  state.counters["first_paint_ms"] = paint.front();
  std::vector<double> later(times.begin() + 1, times.end());
  std::sort(later.begin(), later.end());
  if (!later.empty()) {
    state.counters["median_ms"] = later[later.size() / 2];
    state.counters["worst_ms"] = later.back();
    // The later turns' steps, each a median: Enter's release reaching the box, the turn
    // timer's ticks up to the one the turn runs on, the turn up to the reply box's paint,
    // and the paint up to the screen.
    for (auto* steps : {&toRelease, &toTurn, &turnToPaint, &paint}) steps->erase(steps->begin());
    state.counters["release_ms"] = Median(toRelease);
    state.counters["ticks_ms"] = Median(toTurn);
    state.counters["turn_ms"] = Median(turnToPaint);
    state.counters["paint_ms"] = Median(paint);
  }
  state.counters["unchanged"] = static_cast<double>(misses);
  state.counters["records"] = static_cast<double>(bench::GeneratedRecords());
  state.counters["rss_MB"] = bench::StatusKilobytes("VmRSS:") / 1024.0;
  state.counters["peak_rss_MB"] = bench::StatusKilobytes("VmHWM:") / 1024.0;
}
BENCHMARK(ReplyOnScreen)->Iterations(25)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWholeProgramBenchmarks(argc, argv); }
