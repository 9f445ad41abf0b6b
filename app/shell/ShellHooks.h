// The turn procedures that the main window and the chat window call, reached
// through hooks while their owners' code is connected at start-up: the program points them at
// the conversation turn's and the personality files' procedures; until then each does nothing.
#pragma once

#include <functional>
#include <string>

namespace shellhooks {

// PublishOutMessage then SpeakOutMessage of the main window (returns when the voice is done).
extern std::function<void()> PublishAndSpeak;
// Runs the rest of a user's turn for the line (CPPEngineStart).
extern std::function<void(const std::string&)> CPPEngineStart;
// Reads InMessage aloud with the user's voice and unlocks the input boxes.
extern std::function<void()> SpeakInMessageUser;

}  // namespace shellhooks
