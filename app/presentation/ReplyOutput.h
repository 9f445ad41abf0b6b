// Putting a finished reply in front of the user: PublishOutMessage shows LastOutMessage in the
// reply box (the chat window's while that window is shown, else the main window's),
// SpeakOutMessage speaks it with the character's or the user avatar's voice (the program's
// voice) while the lip-sync events move the mouths, holding the main picture's sequence and
// pausing the ambient sound for the line, and SpeakInMessageUser reads the user's own line
// aloud. The windows are reached through the reply view and the scene world, so all of it runs
// without a window.
// `Speaker` ("Morvek" or "User") says whose line it is; in the self-talk modes the character
// plays both sides and the two procedures move `Speaker` from one side to the other.
//
// Every speech wait services events and ends at a bound that grows with the text, so a voice
// that never reports its end cannot hold the program; `ReplySpeaking` and `SpeechPlaying` are
// cleared on every way out.
#pragma once

#include <string>

void PublishOutMessage();
void SpeakOutMessage();
void SpeakInMessageUser();

// The user avatar's form of a line: every "you guess" removed (any letter case), then turned
// to the other point of view by the engine.
std::string UserAvatarLine(const std::string& line);

// The longest a speech wait lasts for `text`.
int SpeechWaitBoundMs(const std::string& text);
