// The typed turn, shared by the console, the chat window, the full screen and the land.
#include "core/turn/TypedTurn.h"

#include "core/Engine.h"
#include "core/Globals.h"
#include "core/turn/ChatLogging.h"
#include "core/turn/TurnDriver.h"
#include "core/turn/TurnLine.h"
#include "platform/ErrorReport.h"

namespace {

// Whether a turn may start now; see ConsoleTurnTick.
bool turnHeld() { return TurnRunning() || g.TypedTurnsHeld || g.MemoryLoading; }

// The user's voice reads the typed line aloud before its turn.
bool userVoiceReadsLine() { return g.ChatWithUserVoice || g.LearningModeOne; }

}  // namespace

void ArmTurnOnEnter(int keyCode, TurnInput box) {
  if (keyCode != 13) return;
  engine::ForceReturn();
  g.TurnPending = true;
  views::turn().armTurn(box, true);
}

void ShowThinking() { views::turn().showThinking(); }

void RunTypedTurn(TurnInput box, const TurnStepRunner& step) {
  TurnView& view = views::turn();
  step(5, [&] {
    // A line typed in the full-screen mode or the land is not spell-corrected.
    const bool spellChecked = box != TurnInput::Land && box != TurnInput::FullScreen;
    const TurnLine prepared =
        PrepareTurnLine(view.takeTypedLine(box, userVoiceReadsLine()), g.PreviousReply,
                        spellChecked ? g.Spelling : SpellingTables{});
    g.InMessagePlain = prepared.plain;
    g.InMessage = prepared.line;
  });
  step(15, [&] {
    if (userVoiceReadsLine()) {
      g.Speaker = "Morvek";
      view.speakUserLine(box);
    }
  });
  step(16, [] { AppendChatLogLine(g.UsersName.text(), g.InMessage); });
  step(17, [] { g.Speaker = g.Talkative ? "User" : "Morvek"; });
  step(18, [] {
    g.GreetingGiven = false;
    g.TurnFromUser = true;
  });
  step(20, [] { CPPEngineStart(g.InMessage, true); });
  step(21, [] { g.ResponseTicks = 0; });
}

void ConsoleTurnTick(int16_t& ticks) {
  if (ticks == 0) {
    errorreport::trySilently([] { ShowThinking(); });
    ticks = 1;
    return;
  }
  if (turnHeld()) return;
  ticks = 0;
  // Every step of this turn is skipped quietly when it fails.
  RunTypedTurn(TurnInput::Console,
               [](int, const std::function<void()>& step) { errorreport::trySilently(step); });
}

namespace {

// The tick of a window that has its own input box beside the main window's console: the chat
// window, the full-screen window and the land. Its line waits for a blink of the character to
// end (see TurnView::takeTypedLine), its turn starts the self-talk's counts again and reports a
// failing step under the window's name.
void DetachedTurnTick(int16_t& ticks, TurnInput box, const char* window, int countsLine) {
  if (ticks == 0) {
    ShowThinking();
    ticks = 1;
    return;
  }
  if (turnHeld()) return;
  ticks = 0;
  if (!g.UseCPPEngine) {
    views::turn().armTurn(box, false);
    ticks = 1;
    return;
  }
  errorreport::Steps step(window, "Timer25_Timer");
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

bool ToggleChatPause() {
  g.ChatPaused = !g.ChatPaused;
  if (g.Talkative) views::settings().setSelfTalk(!g.ChatPaused);
  return g.ChatPaused;
}
