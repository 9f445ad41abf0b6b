// The chat log: each engine reply goes into the transcript window's box, which loses its
// oldest lines when it grows past 64,500 characters.
#pragma once

#include <string>

void ChatLogPublish();

// Appends one transcript line ("name: message" CR LF) to the chat log, moving the caret to
// the end. The reply's entry first trims a log longer than kChatLogLimit characters
// to its newest lines.
void AppendChatLogLine(const std::string& name, const std::string& message);
inline constexpr size_t kChatLogLimit = 64500;
