// The typed turn, shared by the console and the chat window.
#include "core/turn/TypedTurn.h"

#include "core/Engine.h"
#include "core/Globals.h"
#include "core/turn/ChatLogging.h"
#include "core/turn/TurnDriver.h"
#include "core/turn/TurnLine.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Events.h"

namespace {

// The longest the chat window's turn waits for a blink of the character to end; a blink takes
// well under a second, so only a blink timer that never stops reaches it.
constexpr int kBlinkWaitMs = 3000;

// Whether a turn may start now; see ConsoleTurnTick.
bool turnHeld() { return TurnRunning() || g.TypedTurnsHeld || g.MemoryLoading; }

}  // namespace

bool OptionsWindowShown() { return views::turn().optionsWindowShown(); }

void ArmTurnOnEnter(int keyCode, TurnInput box) {
  // The land window's Enter starts its turn whatever the options window does.
  const bool options = box != TurnInput::Land && OptionsWindowShown();
  if (options) MsgBox("Please close the Options Windows to continue.");
  if (keyCode != 13 || options) return;
  engine::ForceReturn();
  g.TurnPending = true;
  TurnView& view = views::turn();
  view.startResponseTimers();
  view.setTurnTimer(box, true);
}

void ShowThinking() { views::turn().showThinking(); }

void RunTypedTurn(TurnInput box, const TurnStepRunner& step) {
  TurnView& view = views::turn();
  step(5, [&] {
    // A line typed in the full-screen mode or the land is not spell-corrected.
    const bool spellChecked = box != TurnInput::Land && box != TurnInput::FullScreen;
    const TurnLine prepared = PrepareTurnLine(view.typedLine(box), g.PreviousReply,
                                              spellChecked ? g.Spelling : SpellingTables{});
    g.InMessagePlain = prepared.plain;
    g.InMessage = prepared.line;
  });
  step(14, [&] {
    if (g.Talkative) view.setSelfTalk(true);
  });
  step(15, [&] {
    if (g.ChatWithUserVoice || g.LearningModeOne) {
      g.Speaker = "Morvek";
      view.speakUserLine();
    }
  });
  step(16, [] { AppendChatLogLine(g.UsersName.text(), g.InMessage); });
  step(17, [] { g.Speaker = g.Talkative ? "User" : "Morvek"; });
  step(18, [] {
    g.GreetingGiven = false;
    g.TurnFromUser = true;
  });
  step(19, [&] { view.clearTypedLine(box); });
  step(20, [] { CPPEngineStart(g.InMessage); });
  step(21, [] {
    views::turn().stopResponseTimer();
    g.ResponseTicks = 0;
  });
}

void ConsoleTurnTick(int16_t& ticks) {
  if (ticks == 0) {
    errorreport::trySilently([] { ShowThinking(); });
    ticks = 1;
    return;
  }
  if (turnHeld()) return;
  ticks = 0;
  views::turn().setTurnTimer(TurnInput::Console, false);
  // Every step of this turn is skipped quietly when it fails.
  RunTypedTurn(TurnInput::Console,
               [](int, const std::function<void()>& step) { errorreport::trySilently(step); });
}

namespace {

// The tick of a window that has its own input box beside the main window's console: the chat
// window and the full-screen window. Its turn waits for a blink of the character to end (with
// the options' multithreading, or for the full screen also while the 3D head shows), starts the
// self-talk's counts again and reports a failing step under the window's name.
void DetachedTurnTick(int16_t& ticks, TurnInput box, const char* window, int countsLine) {
  if (ticks == 0) {
    ShowThinking();
    ticks = 1;
    return;
  }
  if (turnHeld()) return;
  ticks = 0;
  views::turn().setTurnTimer(box, false);
  if (!g.UseCPPEngine) {
    ticks = 1;
    return;
  }
  errorreport::Steps step(window, "Timer25_Timer");
  step(3, [box] {
    TurnView& view = views::turn();
    const bool wait = views::settings().multithreadedChecked() ||
                      (box != TurnInput::Chat && view.headViewShown());
    if (view.blinking() && wait)
      events::waitUntil([] { return !views::turn().blinking(); }, kBlinkWaitMs);
  });
  step(countsLine, [] {
    g.TurnCounter = 0;
    g.InitiativeTurns = 0;
  });
  RunTypedTurn(box, [&step](int line, const std::function<void()>& body) { step(line, body); });
}

}  // namespace

void ChatTurnTick(int16_t& ticks) { DetachedTurnTick(ticks, TurnInput::Chat, "ChatWindow", 13); }

void FullScreenTurnTick(int16_t& ticks) {
  DetachedTurnTick(ticks, TurnInput::FullScreen, "Full3D", 7);
}

void LandTurnTick(int16_t& ticks) { DetachedTurnTick(ticks, TurnInput::Land, "Morvek3D", 10); }

void OpenReplyCorrection() {
  TurnView& view = views::turn();
  if (g.Talkative) view.setSelfTalk(false);
  g.HoldInitiative = true;
  view.openReplyCorrection();
}

bool ToggleChatPause() {
  g.ChatPaused = !g.ChatPaused;
  if (g.Talkative) views::turn().setSelfTalk(!g.ChatPaused);
  return g.ChatPaused;
}
