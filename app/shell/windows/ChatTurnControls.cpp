// The turn and the buttons shared by the console and the chat window.
#include "shell/windows/ChatTurnControls.h"

#include "core/Engine.h"
#include "core/Globals.h"
#include "core/turn/ChatLogging.h"
#include "core/turn/TurnDriver.h"
#include "core/turn/TurnLine.h"
#include "core/windows/MsgReplace.h"
#include "core/windows/POptions.h"
#include "platform/Dialogs.h"
#include "platform/windows/PictureControls.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"
#include "shell/windows/ReplyOutput.h"

// Carries a typed line from the Enter key to the reply, for windows that pass in their own input
// box and timer. ArmTurnOnEnter only marks the turn and starts timers; RunTypedTurn does the work
// in numbered steps through the caller's runner. The steps pass data on through the globals, so
// their order matters: the message set in step 5 is logged in step 16 and answered in step 20. The
// loaded test comes first here, so forms::get is not called for an options window that is not
// loaded.
bool OptionsWindowShown() {
  return forms::isLoaded<POptions>() && forms::get<POptions>().Visible();
}

void ArmTurnOnEnter(int keyCode, Timer& turnTimer) {
  // Read once before the message box, so closing the options window meanwhile does not let this
  // same key start a turn.
  const bool options = OptionsWindowShown();
  if (options) MsgBox("Please close the Options Windows to continue.");
  if (keyCode != 13 || options) return;
  engine::ForceReturn();
  g.TurnPending = true;
  auto& main = forms::get<MainInterface>();
  main.ResponseTimeTimer.setEnabled(true);
  main.ResponseTimer2.setEnabled(true);
  turnTimer.setEnabled(true);
}

void ShowThinking() {
  auto& main = forms::get<MainInterface>();
  main.thinkingIndicator().setPicture(main.thinkingLook());
  QLabel& indicator = forms::get<ChatWindow>().thinkingIndicator();
  // The chat window's copy is stretched to its label's size, ignoring proportions; the main window
  // takes the picture as it is.
  indicator.setPixmap(main.thinkingLook().scaled(indicator.size(), Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation));
}

void RunTypedTurn(TextBox& input, const TurnStepRunner& step) {
  step(5, [&input] {
    const TurnLine prepared = PrepareTurnLine(input.Text(), g.PreviousReply, g.Spelling);
    g.InMessagePlain = prepared.plain;
    g.InMessage = prepared.line;
  });
  step(14, [] {
    if (g.Talkative) forms::get<MainInterface>().selfTalkTimer().setEnabled(true);
  });
  // The speaker set here serves the reading of the user's line; step 17 sets it again before the
  // reply.
  step(15, [] {
    if (g.ChatWithUserVoice || g.LearningModeOne) {
      g.Speaker = "Morvek";
      SpeakInMessageUser();
    }
  });
  step(16, [] { AppendChatLogLine(g.UsersName.text(), g.InMessage); });
  step(17, [] { g.Speaker = g.Talkative ? "User" : "Morvek"; });
  step(18, [] {
    g.GreetingGiven = false;
    g.TurnFromUser = true;
  });
  step(19, [&input] { input.setText(""); });
  step(20, [] { CPPEngineStart(g.InMessage); });
  // Runs after CPPEngineStart has returned, so the response time stops counting only then.
  step(21, [] {
    forms::get<MainInterface>().ResponseTimeTimer.setEnabled(false);
    g.ResponseTicks = 0;
  });
}

void OpenReplyCorrection() {
  if (g.Talkative) forms::get<MainInterface>().selfTalkTimer().setEnabled(false);
  g.HoldInitiative = true;
  auto& correction = forms::get<MsgReplace>();
  correction.Check3.setValue(0);
  correction.Check4.setValue(0);
  correction.Check6.setValue(0);
  correction.Text8.setText("");
  correction.Show();
}

void ToggleChatPause(PictureImage& button) {
  auto& main = forms::get<MainInterface>();
  // The pause state flips even when the character is not talkative; only the self-talk timer
  // depends on that.
  if (!g.ChatPaused) {
    button.setPicture(main.pausedLook());
    if (g.Talkative) main.selfTalkTimer().setEnabled(false);
    g.ChatPaused = true;
  } else {
    button.clearPicture();
    if (g.Talkative) main.selfTalkTimer().setEnabled(true);
    g.ChatPaused = false;
  }
}
