// The main window's handlers of the conversation: typing and Enter in the input box, the turn
// timer that hands the typed line to the turn driver, the response-time limit, the opening
// line, the idle self-talk with its pause toggle, and the reply-correction button.
#include <QByteArray>
#include <QTimer>

#include "core/Engine.h"
#include "core/Globals.h"
#include "core/text/ChatTurnBindings.h"
#include "core/text/ScriptedResponders.h"
#include "core/turn/TurnDriver.h"
#include "core/turn/TurnWrapUp.h"
#include "core/turn/TypedTurn.h"
#include "core/windows/MsgReplace.h"
#include "core/windows/POptions.h"
#include "online/windows/ImageShow.h"
#include "platform/ErrorReport.h"
#include "presentation/MainSpeech.h"
#include "presentation/ReplyOutput.h"
#include "presentation/SoundChannels.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"

namespace {

// Loads, hidden, the windows that every turn fills (the reply correction's and, unless the
// stock pictures are on, the picture window), so that the user's first turn does not wait
// for them.
void loadTurnWindows() {
  forms::get<MsgReplace>();
  // A turn's reply picture hides the window's stock controls when the stock pictures are off.
  if (!g.FotoliaOn) forms::get<ImageShow>();
}

}  // namespace

void MainInterface::Text2_Change() {
  g.IdleTicks = 0;
  g.HoldInitiative = !Text2.Text().empty();
}

void MainInterface::Text2_KeyUp(int keyCode, int /*shift*/) {
  if (!OptionsWindowTakesKey()) ArmTurnOnEnter(keyCode, TurnInput::Console);
}

void MainInterface::Timer25_Timer() { ConsoleTurnTick(TurnTimerTicks); }

void MainInterface::ResponseTimeTimer_Timer() {
  g.ResponseTicks = static_cast<int16_t>(g.ResponseTicks + 1);
  if (g.ResponseTicks >= g.MessageDelay) {
    engine::ForceReturn();
    g.ResponseTicks = 0;
  }
  if (engine::IsVoskActive() != 1 && g.Elaborate == "1" && g.ResponseTicks >= 2 &&
      g.ReturnImmediately) {
    engine::ForceReturn();
    g.ResponseTicks = 0;
    ResponseTimeTimer.setEnabled(false);
    g.ReplyReady = true;
  }
}

void MainInterface::Timer11_Timer() {
  if (!Visible()) return;
  // The opening line waits for the personality's memory, which a start may load after the
  // main window shows.
  if (OpeningTicks.equals(4) && g.MemoryLoading) return;
  if (OpeningTicks.equals(4)) {
    if (g.UsersName.text() == "User") {
      g.OutMessage = std::string(kNameQuestion);
      g.GreetingGiven = true;
    } else {
      Greets();
    }
    g.LastOutMessage = g.OutMessage;
    g.PreviousReply = g.OutMessage;
    PublishOutMessage();
    SpeakOutMessage();
    g.OutMessage.clear();
    ProgramSpeech().DirectSS1().purge();
    LoadIntroSound("toodoo");
    PlaySound(7);
    g.OpeningLineDone = true;
    UnlockInputBoxes();
    // Once the opening line is on the screen, and before the user's first line can arrive.
    QTimer::singleShot(0, this, [] {
      if (!g.AppClosing) errorreport::trySilently([] { loadTurnWindows(); });
    });
    Timer11.setEnabled(false);
  }
  auto& chat = forms::get<ChatWindow>();
  if (chat.Visible())
    chat.inputBox().SetFocus();
  else
    Text2.SetFocus();
  OpeningTicks = OpeningTicks.toLong() + 1;
}

void MainInterface::Timer3_Timer() {
  if (engine::LastReplyWasDefault() == 1 && !g.LearningModeOne) return;
  if (g.NewsReading || g.GreetingGiven) return;
  if (ProgramSpeech().DirectSS1().isSpeaking()) return;
  if (OptionsWindowShown() || g.TurnPending) return;
  auto& chat = forms::get<ChatWindow>();
  if (chat.Visible() ? !chat.inputBox().Text().empty() : !Text2.Text().empty()) return;
  if (!g.TypedText3D.empty()) return;
  ++g.IdleTicks;
  ++g.TicksSinceReply;
  const int32_t limit = g.SecsBtwnComments.number().value_or(0);
  if (!(g.IdleTicks > limit && g.TicksSinceReply > limit && !g.TurnPending)) return;
  std::string base = g.LastOutMessage;
  if (g.ElaborateTurnMode.equals(2) && !g.SecondReply.text().empty()) base = g.SecondReply.text();
  const std::string line = engine::SwitchYouMe(base + std::string(10, ' '));
  if (QByteArray::fromStdString(g.LastOutMessage).toLower().contains("your turn.")) {
    Timer3.setEnabled(false);
    return;
  }
  g.HoldInitiative = false;
  g.TurnFromUser = false;
  ResponseTimeTimer.setEnabled(true);
  InitiativeLine = line.substr(0, line.find('\0'));
  Timer26.setEnabled(true);
}

void MainInterface::Timer26_Timer() {
  // A user turn still running, or a memory loading, holds the initiative turn back.
  if (InitiativeTickCount == 0 && (TurnRunning() || g.MemoryLoading)) return;
  if (InitiativeTickCount == 0) ShowThinking();
  ++InitiativeTickCount;
  if (InitiativeTickCount != 1) return;
  if (!InitiativeLine.empty()) CPPEngineStart(InitiativeLine);
  Timer26.setEnabled(false);
  InitiativeTickCount = 0;
}

void MainInterface::Image5_Click() { forms::get<MsgReplace>().Open(); }

void MainInterface::Image7_Click() {
  if (ToggleChatPause())
    Image7.setPicture(pausedLook());
  else
    Image7.clearPicture();
}
