// The chat window's own copy of the user's turn: typing, Enter, and the turn timer that shows
// the thinking indicator on its first tick and runs the turn on its second.
#include "core/Globals.h"
#include "core/turn/TurnDriver.h"
#include "core/windows/POptions.h"
#include "platform/ErrorReport.h"
#include "platform/Events.h"
#include "shell/windows/ChatTurnControls.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"

namespace {

// The longest the turn waits for a blink of the character to end; a blink takes well under a
// second, so only a blink timer that never stops reaches it.
constexpr int kBlinkWaitMs = 3000;

}  // namespace

void ChatWindow::Text2_Change() {
  if (!Text2.Text().empty()) g.IdleTicks = 0;
}

void ChatWindow::Text2_KeyUp(int keyCode, int /*shift*/) { ArmTurnOnEnter(keyCode, Timer25); }

void ChatWindow::Timer25_Timer() {
  if (TurnStep == 0) {
    ShowThinking();
    TurnStep = 1;
    return;
  }
  // An Enter pressed while a turn runs (its waits service events) is held here until that
  // turn has ended: a turn never starts inside another; one pressed before the opening line
  // waits for it, and so does one pressed while a memory loads.
  if (TurnRunning() || g.TypedTurnsHeld || g.MemoryLoading) return;
  TurnStep = 0;
  Timer25.setEnabled(false);
  // Without the engine the line stays in the box; the next Enter comes straight back here.
  if (!g.UseCPPEngine) {
    TurnStep = 1;
    return;
  }
  errorreport::Steps step("ChatWindow", "Timer25_Timer");
  step(3, [] {
    Timer& blink = forms::get<MainInterface>().blinkTimer();
    const bool multithread =
        forms::isLoaded<POptions>() && forms::get<POptions>().multithreadBox().Value() == 1;
    if (blink.Enabled() && multithread)
      events::waitUntil([&blink] { return !blink.Enabled(); }, kBlinkWaitMs);
  });
  step(13, [] {
    g.TurnCounter = 0;
    g.InitiativeTurns = 0;
  });
  RunTypedTurn(Text2, [&step](int line, const std::function<void()>& body) { step(line, body); });
}
