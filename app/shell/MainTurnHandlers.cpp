// The main window's handlers of the conversation: typing and Enter in the input box, the turn
// timer that hands the typed line to the turn driver, the response-time limit, the opening
// line, the idle self-talk with its pause toggle, and the reply-correction button.
#include <QByteArray>

#include "core/ChatLogging.h"
#include "core/ChatTurnBindings.h"
#include "core/Engine.h"
#include "core/Globals.h"
#include "core/MsgReplace.h"
#include "core/POptions.h"
#include "core/ScriptedResponders.h"
#include "core/TurnDriver.h"
#include "core/TurnLine.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "presentation/SoundChannels.h"
#include "shell/ChatWindow.h"
#include "shell/MainInterface.h"
#include "shell/ReplyOutput.h"

namespace {

// The loaded check comes first, so the form is fetched only when it already exists.
bool optionsShown() {
  return forms::isLoaded<POptions>() && forms::get<POptions>().Visible();
}

void showThinking(MainInterface& main) {
  main.Image6.setPicture(main.Picture7);
  forms::get<ChatWindow>().Image4.setPixmap(main.Picture7);
}

}  // namespace

void MainInterface::Text2_Change() {
  // Typing restarts the quiet period that Timer3 measures; emptying the box releases the hold on
  // the initiative.
  g.IdleTicks = 0;
  g.HoldInitiative = !Text2.Text().empty();
}

void MainInterface::Text2_KeyUp(int keyCode, int /*shift*/) {
  const bool options = optionsShown();
  if (options) MsgBox("Please close the Options Windows to continue.");
  // Key code 13 is Enter. With the options open the key is dropped and the typed text stays in the
  // box.
  if (keyCode != 13 || options) return;
  // The pending flag keeps Timer3 from starting self-talk between this key and the turn.
  g.TurnPending = true;
  engine::ForceReturn();
  ResponseTimeTimer.setEnabled(true);
  Timer25.setEnabled(true);
}

void MainInterface::Timer25_Timer() {
  using errorreport::trySilently;
  // The first tick only shows the thinking picture and returns, giving the event loop a chance to
  // paint it before the turn occupies the second tick.
  if (TurnTimerTicks == 0) {
    trySilently([this] { showThinking(*this); });
    TurnTimerTicks = 1;
    return;
  }
  // An Enter pressed while a turn runs (its waits service events) is held here until that
  // turn has ended: a turn never starts inside another.
  if (TurnRunning()) return;
  // The count and the timer are reset before the turn starts, so an Enter pressed during it can
  // arm a fresh pair of ticks.
  TurnTimerTicks = 0;
  Timer25.setEnabled(false);
  trySilently([this] {
    // The box is read here because it is cleared further down, before the engine gets the line
    // from g.InMessage.
    const TurnLine prepared = PrepareTurnLine(Text2.Text(), g.PreviousReply, g.Spelling);
    g.InMessagePlain = prepared.plain;
    g.InMessage = prepared.line;
  });
  trySilently([this] { if (g.Talkative) Timer3.setEnabled(true); });
  trySilently([] {
    if (g.ChatWithUserVoice || g.LearningModeOne) {
      g.Speaker = "Morvek";
      SpeakInMessageUser();
    }
  });
  trySilently([] { AppendChatLogLine(g.UsersName.text(), g.InMessage); });
  g.Speaker = g.Talkative ? "User" : "Morvek";
  g.GreetingGiven = false;
  g.TurnFromUser = true;
  trySilently([this] { Text2.setText(""); });
  trySilently([] { CPPEngineStart(g.InMessage); });
  // Stopping the limit and zeroing its count lets the next turn measure its time from the start.
  ResponseTimeTimer.setEnabled(false);
  g.ResponseTicks = 0;
}

void MainInterface::ResponseTimeTimer_Timer() {
  g.ResponseTicks = static_cast<int16_t>(g.ResponseTicks + 1);
  // The timer keeps running after a forced return: with a MessageDelay of 5, the return is forced
  // at the fifth tick and again after five more.
  if (g.ResponseTicks >= g.MessageDelay) {
    engine::ForceReturn();
    g.ResponseTicks = 0;
  }
  // The elaboration case ends the wait after two ticks and stops the timer. It cannot follow the
  // case above in the same tick, since that one has set the count to 0.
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
  // The count starts at 0 and rises only while the window is shown, so the opening line comes on
  // the fifth such tick, about half a second in.
  if (OpeningTicks.equals(4)) {
    if (g.UsersName.text() == "User") {
      g.OutMessage = std::string(kNameQuestion);
      g.GreetingGiven = true;
    } else {
      Greets();
    }
    // Both copies are taken before OutMessage is cleared: self-talk builds on LastOutMessage, and
    // the next user line is prepared against PreviousReply.
    g.LastOutMessage = g.OutMessage;
    g.PreviousReply = g.OutMessage;
    PublishOutMessage();
    SpeakOutMessage();
    g.OutMessage.clear();
    Speech.DirectSS1().purge();
    LoadIntroSound("toodoo");
    PlaySound(7);
    g.OpeningLineDone = true;
    Text2.setLocked(false);
    forms::get<ChatWindow>().Text2.setLocked(false);
    Timer11.setEnabled(false);
  }
  auto& chat = forms::get<ChatWindow>();
  if (chat.Visible()) chat.Text2.SetFocus();
  else Text2.SetFocus();
  OpeningTicks = OpeningTicks.toLong() + 1;
}

void MainInterface::Timer3_Timer() {
  if (engine::LastReplyWasDefault() == 1 && !g.LearningModeOne) return;
  if (g.NewsReading || g.GreetingGiven) return;
  if (Speech.DirectSS1().isSpeaking()) return;
  if (optionsShown() || g.TurnPending) return;
  auto& chat = forms::get<ChatWindow>();
  if (chat.Visible() ? !chat.Text2.Text().empty() : !Text2.Text().empty()) return;
  if (!g.TypedText3D.empty()) return;
  // Ticks that left at a check above are not counted, so the quiet time grows only while nothing
  // else is going on.
  ++g.IdleTicks;
  ++g.TicksSinceReply;
  const int32_t limit = g.SecsBtwnComments.number().value_or(0);
  // Both counters must pass the limit: with 20 seconds, the 21st counted tick is the earliest. A
  // setting that is not a number counts as 0.
  if (!(g.IdleTicks > limit && g.TicksSinceReply > limit && !g.TurnPending)) return;
  std::string base = g.LastOutMessage;
  if (g.ElaborateTurnMode.equals(2) && !g.SecondReply.text().empty()) base = g.SecondReply.text();
  const std::string line = engine::SwitchYouMe(base + std::string(10, ' '));
  // A last reply containing this phrase in any letter case leaves the next move to the user, so
  // self-talk stops instead of answering itself.
  if (QByteArray::fromStdString(g.LastOutMessage).toLower().contains("your turn.")) {
    Timer3.setEnabled(false);
    return;
  }
  g.HoldInitiative = false;
  g.TurnFromUser = false;
  ResponseTimeTimer.setEnabled(true);
  // Cuts the line at its first NUL character; without one, find returns npos and the whole line is
  // kept.
  InitiativeLine = line.substr(0, line.find('\0'));
  Timer26.setEnabled(true);
}

void MainInterface::Timer26_Timer() {
  // A user turn still running holds the initiative turn back until it has ended.
  if (InitiativeTickCount == 0 && TurnRunning()) return;
  if (InitiativeTickCount == 0) showThinking(*this);
  ++InitiativeTickCount;
  // Timer26 stays on while the engine runs below. Ticks arriving then raise the count to 2 and
  // beyond and leave here, so the line is started only once.
  if (InitiativeTickCount != 1) return;
  if (!InitiativeLine.empty()) CPPEngineStart(InitiativeLine);
  Timer26.setEnabled(false);
  InitiativeTickCount = 0;
}

void MainInterface::Image5_Click() {
  if (g.Talkative) Timer3.setEnabled(false);
  g.HoldInitiative = true;
  auto& correction = forms::get<MsgReplace>();
  correction.Check3.setValue(0);
  correction.Check4.setValue(0);
  correction.Check6.setValue(0);
  correction.Text8.setText("");
  correction.Show();
}

// The pause flag flips even when Talkative is off; only the timer depends on that setting.
void MainInterface::Image7_Click() {
  if (!g.TalkPaused) {
    Image7.setPicture(Picture6);
    if (g.Talkative) Timer3.setEnabled(false);
    g.TalkPaused = true;
  } else {
    Image7.clearPicture();
    if (g.Talkative) Timer3.setEnabled(true);
    g.TalkPaused = false;
  }
}
