// The chat window's own copy of the user's turn: typing, Enter, and the turn timer, whose
// ticks run the typed turn (see ChatTurnControls).
#include "core/Globals.h"
#include "core/turn/TypedTurn.h"
#include "core/windows/POptions.h"
#include "shell/windows/ChatWindow.h"

void ChatWindow::Text2_Change() {
  if (!Text2.Text().empty()) g.IdleTicks = 0;
}

void ChatWindow::Text2_KeyUp(int keyCode, int /*shift*/) {
  if (!OptionsWindowTakesKey()) ArmTurnOnEnter(keyCode, TurnInput::Chat);
}

void ChatWindow::Timer25_Timer() { ChatTurnTick(TurnStep); }
