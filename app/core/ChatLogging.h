// The record of the character's replies for the user: each engine reply goes into the chat
// log (the transcript window's box, emptied when it grows past 64,500 characters) and into the
// reply-correction window's three boxes, newest first, from which the user picks one to
// correct in the memory text.
#pragma once

#include <string>

void ChatLogPublish();
void PopulateReplaceMem();

// Appends one transcript line ("name: message" CR LF) to the chat log, moving the caret to
// the end. The reply's entry first empties a log longer than kChatLogLimit characters.
void AppendChatLogLine(const std::string& name, const std::string& message);
inline constexpr size_t kChatLogLimit = 64500;
