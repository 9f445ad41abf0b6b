// The reply as the user sees it: the whole program on a real X server, a line typed into the
// input box that has the keyboard, and the clock started when Enter is pressed (through the
// server, as a keyboard presses it) and stopped when the reply box has been painted with the
// reply and the picture is on the screen. The first turn after the start is reported apart
// ("first_ms"); then the median and worst of the later turns. The voice is off, so that turns
// follow each other at once; the program is otherwise as a new user finds it.
//
// Run on an X server:  scripts/run-x build/bin/reply_on_screen_bench
// With BENCH_PERSONALITY_RECORDS=N the personality's memory is a generated one of N records
// (BENCH_REAL_TALK=1: of real talk's variety), as in chat_turn_latency_bench.
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "core/Globals.h"
#include "core/StartupLoader.h"
#include "core/windows/ProgramStart.h"
#include "core/windows/Splash.h"
#include "generated_personality.h"
#include "platform/ScriptedDialogs.h"
#include "platform/windows/Forms.h"
#include "process_memory.h"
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
  GiveKeyboardToInput();
  for (int waited = 0; !g.OpeningLineDone && waited < 30000; waited += 100) runEvents(100);
  g.SpeechOff = true;
  runEvents(500);
}

// The input box and reply box the user sees: the chat window's while it is shown.
struct Boxes {
  TextBox& input;
  TextBox& reply;
};
Boxes VisibleBoxes() {
  if (forms::isLoaded<ChatWindow>() && forms::get<ChatWindow>().Visible()) {
    ChatWindow& chat = forms::get<ChatWindow>();
    return {chat.inputBox(), chat.replyBox()};
  }
  MainInterface& main = forms::get<MainInterface>();
  return {main.inputBox(), main.replyBox()};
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
  std::vector<double> times;
  size_t i = 0, misses = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The line is in the box and the box has the keyboard, as after typing it.
    boxes.input.window()->activateWindow();
    boxes.input.SetFocus();
    boxes.input.setText(bench::kChatLines[i++ % std::size(bench::kChatLines)]);
    for (int waited = 0; QApplication::focusWidget() != boxes.input.editor() && waited < 2000;
         waited += 10)
      runEvents(10);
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
    state.SetIterationTime(times.back() / 1000.0);
  }
  if (times.empty()) {
    state.SkipWithError("no reply reached the screen");
    return;
  }
  state.counters["first_ms"] = times.front();
  std::vector<double> later(times.begin() + 1, times.end());
  std::sort(later.begin(), later.end());
  if (!later.empty()) {
    state.counters["median_ms"] = later[later.size() / 2];
    state.counters["worst_ms"] = later.back();
  }
  state.counters["unchanged"] = static_cast<double>(misses);
  state.counters["records"] = static_cast<double>(bench::GeneratedRecords());
  state.counters["rss_MB"] = bench::StatusKilobytes("VmRSS:") / 1024.0;
  state.counters["peak_rss_MB"] = bench::StatusKilobytes("VmHWM:") / 1024.0;
}
BENCHMARK(ReplyOnScreen)->Iterations(25)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWholeProgramBenchmarks(argc, argv); }
