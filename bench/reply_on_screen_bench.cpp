// The reply as the user sees it: the whole program on a real X server, a line typed into the
// input box that has the keyboard (by xdotool, through the server), and the clock started when
// Enter is pressed (through the server, as a keyboard presses it) and stopped when the reply box
// has been painted with the reply and the picture is on the screen (or, for a reply the same as
// the one before, which paints nothing, when the turn is over). The user first answers the
// opening line's name question, untimed; the first engine turn after that is reported apart
// ("first_ms"); then the median, the 95th percentile and the worst of the later turns, every
// line counted (a line that gets no reply within ten seconds counts as ten seconds). The voice is
// off, so that turns follow each other at once; the program is otherwise as a new user finds it.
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
#include <optional>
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

// The longest a turn is waited for.
constexpr int kLimitMs = 10000;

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
  static bool started = false;
  StartOnce();
  const Boxes boxes = VisibleBoxes();
  std::string before;
  bench::PaintWatch watch(
      x, [&boxes](const QWidget& w) { return bench::Within(w, boxes.reply); },
      [&] { return !boxes.reply.Text().empty() && boxes.reply.Text() != before; });
  TurnSteps steps(boxes);
  // The line typed through the server, as a person types it, into the box that has the keyboard.
  const auto typeLine = [&boxes](const std::string& line) {
    boxes.input.window()->activateWindow();
    boxes.input.SetFocus();
    for (int waited = 0; QApplication::focusWidget() != boxes.input.editor() && waited < 2000;
         waited += 10)
      runEvents(10);
    QProcess typing;
    typing.start(QStringLiteral("xdotool"),
                 {"type", "--delay", "5", "--", QString::fromStdString(line)});
    for (int waited = 0; boxes.input.Text() != line && waited < 5000; waited += 10) runEvents(10);
    typing.waitForFinished();
    runEvents(50);
  };
  // Enter, then events until the reply is on the screen or the turn is over; returns when the
  // turn was over, if it was.
  std::optional<bench::Clock::time_point> over;
  const auto pressEnter = [&] {
    before = boxes.reply.Text();
    over.reset();
    watch.Arm();
    const bench::Clock::time_point pressed = x.Key(XK_Return);
    bool pending = false;
    watch.Wait(kLimitMs, [&pending, &over] {
      pending = pending || g.TurnPending;
      if (pending && !g.TurnPending && !over) over = bench::Clock::now();
      return over.has_value();
    });
    return pressed;
  };
  if (!started) {
    started = true;
    typeLine("Bob");
    pressEnter();
    runEvents(200);
  }
  std::vector<double> times, toRelease, toTurn, turnToPaint, paint, firstLineLater;
  size_t i = 0, unchanged = 0, missed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const bool firstLine = i % std::size(bench::kChatLines) == 0;
    typeLine(bench::kChatLines[i++ % std::size(bench::kChatLines)]);
    state.ResumeTiming();
    const bench::Clock::time_point pressed = pressEnter();
    if (!watch.shown()) {
      // A reply the same as the last one leaves the box as it was: no paint to wait for.
      times.push_back(over ? bench::MillisecondsBetween(pressed, *over) : kLimitMs);
      ++(over ? unchanged : missed);
      state.SetIterationTime(times.back() / 1000.0);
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
  if (toRelease.empty()) {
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
    state.counters["p95_ms"] = later[later.size() * 95 / 100];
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
  state.counters["unchanged"] = static_cast<double>(unchanged);
  state.counters["missed"] = static_cast<double>(missed);
  state.counters["records"] = static_cast<double>(bench::GeneratedRecords());
  state.counters["rss_MB"] = bench::StatusKilobytes("VmRSS:") / 1024.0;
  state.counters["peak_rss_MB"] = bench::StatusKilobytes("VmHWM:") / 1024.0;
}
BENCHMARK(ReplyOnScreen)->Iterations(25)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWholeProgramBenchmarks(argc, argv); }
