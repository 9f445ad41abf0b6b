// The chat log and the correction boxes.
#include "core/ChatLogging.h"

#include "core/Globals.h"
#include "core/MsgReplace.h"
#include "shell/ChatLog.h"

void AppendChatLogLine(const std::string& name, const std::string& message) {
  auto& log = forms::get<ChatLog>();
  log.Text1.setText(log.Text1.Text() + name + ": " + message + "\r\n");
  log.Text1.setSelStart(65000);
}

void ChatLogPublish() {
  auto& log = forms::get<ChatLog>();
  if (log.Text1.Text().size() > kChatLogLimit) log.Text1.setText("");
  const bool userSpeaks = g.Speaker == "User" && g.LearningModeOne;
  AppendChatLogLine(userSpeaks ? g.UsersName.text() : g.BotsName.text(), g.LastOutMessage);
}

void PopulateReplaceMem() {
  int mode = 0;
  if (g.Elaborate == "1") mode = 1;
  else if (g.Elaborate == "2") mode = 2;
  else if (g.Elaborate == "R" && g.ElaborateTurnMode.equals(1)) mode = 1;
  else if (g.Elaborate == "R" && g.ElaborateTurnMode.equals(2)) mode = 2;
  if (mode == 0) return;
  auto& boxes = forms::get<MsgReplace>();
  boxes.Text6.setText(boxes.Text7.Text());
  boxes.Text7.setText(mode == 1 ? boxes.Text13.Text() : g.SecondReply.text());
  boxes.Text13.setText(g.LastOutMessage);
}
