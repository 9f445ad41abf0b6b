// The steps of the farewell and of the exit timer's ticks.
#include "shell/ExitSequence.h"

#include <cmath>

#include "platform/ErrorReport.h"

namespace {

struct Goodbye {
  const char* first;
  const char* second;
};

constexpr Goodbye kGoodbyes[6] = {
    {"I will miss you ", ". Come back soon."},
    {"I will miss you ", ". Come back to me."},
    {"I will be waiting for you ", ". Bye bye."},
    {"Don't forget what we talked about ", ". See ya later."},
    {"I can't wait to talk again ", ". I love you."},
    {"I enjoyed our time together ", ". Don't forget about me, ok?"},
};

// A failing save is reported (Retry saves again); the saves report their own file errors.
constexpr const char* kWindow = "MainInterface";
constexpr const char* kTick = "Timer9_Timer";

// A step that fails is skipped: the sequence always reaches its end.
void quietly(const std::function<void()>& step) {
  try {
    if (step) step();
  } catch (...) {}
}

}  // namespace

std::string GoodbyeLine(int n, const std::string& name) {
  const Goodbye& line = kGoodbyes[(n - 1) % 6];
  return line.first + name + line.second;
}

bool ExitSequence::closeRequest() {
  // Unloading the windows at the end reaches here again: the window goes, nothing more runs.
  if (ended_) return false;
  if (act_.exitTimerRunning()) {
    // Closing again skips the delays, not the saves.
    saveTheRestAndEnd();
    return false;
  }
  g_.AppClosing = true;
  g_.HoldInitiative = true;
  act_.stopEngineWork();
  const int n = static_cast<int>(std::floor(rnd_() * 6 + 1));
  g_.LastOutMessage = GoodbyeLine(n, g_.UsersName.text());
  act_.showGoodbye(g_.LastOutMessage);
  g_.Speaker = "User";
  if (!g_.Talkative) g_.Speaker = "Morvek";
  act_.publishAndSpeak();
  act_.startExitTimer();
  return true;
}

void ExitSequence::tick() {
  if (ended_) return;
  const double count = g_.ExitTicks.number().value_or(0) + 1;
  g_.ExitTicks = count;
  switch (static_cast<int>(count)) {
    case 3:
      quietly([&] { act_.chatStatus("Optimizing Memory..."); });
      quietly([&] { act_.mainStatus("Optimizing Memory..."); });
      break;
    case 4:
      quietly([&] { act_.mainStatus("Qualifying AI Potentiators..."); });
      quietly([&] { act_.chatStatus("Qualifying AI Potentiators..."); });
      break;
    case 6:
      quietly([&] { act_.mainStatus("Saving Memory..."); });
      quietly([&] { act_.chatStatus("Saving Memory..."); });
      savePersonalityOnce();
      break;
    case 7:
      quietly([&] { act_.mainStatus("Saving Settings..."); });
      saveHeadLookOnce();
      saveSettingsOnce();
      quietly([&] { act_.chatStatus("Saving Settings..."); });
      saveSettingsOnce();
      break;
    case 8:
      quietly([&] { act_.mainStatus("Goodbye..."); });
      saveSettingsOnce();
      quietly([&] { act_.chatStatus("Goodbye..."); });
      break;
    case 9: end(); break;
    default: break;
  }
}

void ExitSequence::endWithoutFarewell(bool save) {
  if (ended_) return;
  g_.AppClosing = true;
  g_.HoldInitiative = true;
  if (!save) {
    end();
    return;
  }
  quietly(act_.stopEngineWork);
  quietly(act_.stopSpeech);
  saveTheRestAndEnd();
}

void ExitSequence::saveTheRestAndEnd() {
  if (ended_) return;
  savePersonalityOnce();
  saveHeadLookOnce();
  while (settingsSaves_ < 3) saveSettingsOnce();
  end();
}

void ExitSequence::savePersonalityOnce() {
  if (personalitySaved_) return;
  personalitySaved_ = true;
  if (act_.savePersonality) errorreport::run(kWindow, kTick, act_.savePersonality);
}

void ExitSequence::saveHeadLookOnce() {
  if (headLookSaved_) return;
  headLookSaved_ = true;
  if (act_.saveHeadLook) errorreport::run(kWindow, kTick, act_.saveHeadLook);
}

void ExitSequence::saveSettingsOnce() {
  ++settingsSaves_;
  if (act_.saveSettings) errorreport::run(kWindow, kTick, act_.saveSettings);
}

void ExitSequence::end() {
  if (ended_) return;
  ended_ = true;
  // Unloading the windows can delete the window that owns this sequence (another window's
  // unload may run the event loop), so nothing of this object is used after it.
  const std::function<void()> endProgram = act_.endProgram;
  quietly(act_.stopWave);
  quietly(act_.unloadAll);
  endProgram();
}
