// What the main window's console and the detached chat window do alike with their own
// controls: Enter arming the window's turn timer, the thinking indicator, the typed line's
// turn on the timer's second tick, the R button and the pause button. Each window keeps its
// own timer and tick count; the turn itself is one and the same.
#pragma once

#include <functional>

class PictureImage;
class TextBox;
class Timer;

// Whether the options window is open (a window never opened counts as closed).
bool OptionsWindowShown();

// A key released in an input box: while the options window is open every key shows the
// request to close it and nothing more; otherwise Enter stops a running statement search,
// marks a turn pending, starts the response timers and arms `turnTimer`.
void ArmTurnOnEnter(int keyCode, Timer& turnTimer);

// Shows the thinking picture in the main window's and the chat window's indicators.
void ShowThinking();

// Runs one step of the typed turn; `line` names it in an error report.
using TurnStepRunner = std::function<void(int line, const std::function<void()>& step)>;

// The typed line's turn: the line of `input` cleaned (see PrepareTurnLine), read aloud with
// the user's voice when the options ask for it, logged, and handed to CPPEngineStart, which
// returns once the reply has been shown and spoken; `input` is emptied just before. Nothing of
// `input`'s window is touched after the hand-over, since the window may have been closed
// while the turn serviced events.
void RunTypedTurn(TextBox& input, const TurnStepRunner& step);

// The R button: holds the self-talk back and opens the reply correction with nothing picked.
void OpenReplyCorrection();

// The pause button: pausing shows the pause picture on `button` and stops the self-talk,
// resuming clears the button and lets the self-talk go on (only while the character is
// talkative). Both windows' pause buttons share the one pause state.
void ToggleChatPause(PictureImage& button);
