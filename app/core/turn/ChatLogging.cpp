// The chat log.
#include "core/turn/ChatLogging.h"

#include "core/Globals.h"
#include "core/turn/ChatLogText.h"

namespace {

std::string& transcript() { return g.ChatTranscript; }

}  // namespace

const std::string& ChatLogTranscript() { return transcript(); }

void SetChatLogTranscript(const std::string& text) { transcript() = text; }

void AppendChatLogLine(const std::string& name, const std::string& message) {
  transcript() += name + ": " + message + "\r\n";
}

void ChatLogPublish() {
  // A long transcript loses its oldest lines, never the whole conversation.
  if (transcript().size() > kChatLogLimit) transcript() = TrimmedTranscript(transcript());
  const bool userSpeaks = g.Speaker == "User" && g.LearningModeOne;
  AppendChatLogLine(userSpeaks ? g.UsersName.text() : g.BotsName.text(), g.LastOutMessage);
}
