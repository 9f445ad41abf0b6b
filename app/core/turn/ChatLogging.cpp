// The chat log.
#include "core/turn/ChatLogging.h"

#include "core/Globals.h"
#include "core/Views.h"
#include "core/turn/ChatLogText.h"

void AppendChatLogLine(const std::string& name, const std::string& message) {
  TurnView& view = views::turn();
  view.setChatLogText(view.chatLogText() + name + ": " + message + "\r\n");
}

void ChatLogPublish() {
  TurnView& view = views::turn();
  // A long transcript loses its oldest lines, never the whole conversation.
  if (view.chatLogText().size() > kChatLogLimit)
    view.setChatLogText(TrimmedTranscript(view.chatLogText()));
  const bool userSpeaks = g.Speaker == "User" && g.LearningModeOne;
  AppendChatLogLine(userSpeaks ? g.UsersName.text() : g.BotsName.text(), g.LastOutMessage);
}
