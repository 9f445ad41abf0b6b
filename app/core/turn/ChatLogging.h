// The chat log: the transcript of the conversation (`ChatTranscript` of the shared state), one
// "name: message" line a turn side. Each engine reply goes into it, and it loses its oldest lines
// when it grows past 64,500 characters. The chat log window shows it as each turn's outcome
// brings it and hands the user's own edits back.
#pragma once

#include <string>

void ChatLogPublish();

// Appends one transcript line ("name: message" CR LF) to the chat log. The reply's entry first
// trims a log longer than kChatLogLimit characters to its newest lines.
void AppendChatLogLine(const std::string& name, const std::string& message);
inline constexpr size_t kChatLogLimit = 64500;

// The transcript as it stands, and the user's edit of it in the chat log window.
const std::string& ChatLogTranscript();
void SetChatLogTranscript(const std::string& transcript);
