// The chat log.
#include "core/ChatLogging.h"

#include "core/Globals.h"
#include "shell/ChatLog.h"
#include "shell/ChatLogText.h"

void AppendChatLogLine(const std::string& name, const std::string& message) {
  auto& log = forms::get<ChatLog>();
  log.Text1.setText(log.Text1.Text() + name + ": " + message + "\r\n");
  log.Text1.setSelStart(65000);
}

void ChatLogPublish() {
  auto& log = forms::get<ChatLog>();
  // A long transcript loses its oldest lines, never the whole conversation.
  if (log.Text1.Text().size() > kChatLogLimit)
    log.Text1.setText(TrimmedTranscript(log.Text1.Text()));
  const bool userSpeaks = g.Speaker == "User" && g.LearningModeOne;
  AppendChatLogLine(userSpeaks ? g.UsersName.text() : g.BotsName.text(), g.LastOutMessage);
}
