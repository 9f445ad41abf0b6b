// The typed turn: what the main window's console, the chat window, the full-screen window and
// the 3D land window do alike when their user types a line. Enter arms the window's turn timer,
// the timer's first tick shows the thinking look and its second takes the line and runs its
// turn; the pause button holds the self-talk. Each window keeps its own timer and tick count; the
// turn itself is one and the same. The windows are reached through the turn view, so the whole
// typed turn runs and is tested without a window. A key that is not Enter never reaches the views;
// while the options window is open, the windows take every key themselves before it comes here.
#pragma once

#include <cstdint>
#include <functional>

#include "core/Views.h"

// A key released in `box`: Enter stops a running statement search, marks a turn pending and
// arms the box's turn (the response timers and the box's turn timer start); any other key does
// nothing.
void ArmTurnOnEnter(int keyCode, TurnInput box);

// Shows the thinking picture in the main window's and the chat window's indicators.
void ShowThinking();

// Runs one step of the typed turn; `line` names it in an error report.
using TurnStepRunner = std::function<void(int line, const std::function<void()>& step)>;

// The typed line's turn: the line of `box` taken (see TurnView::takeTypedLine) and cleaned
// (see PrepareTurnLine), read aloud with the user's voice when the options ask for it, logged,
// and handed to CPPEngineStart, which returns once the reply has been shown and spoken.
// Nothing of `box`'s window is touched after the hand-over, since the window may have been
// closed while the turn serviced events.
void RunTypedTurn(TurnInput box, const TurnStepRunner& step);

// One tick of the main window's turn timer; `ticks` is its count (0: the first tick is due,
// 1: the second). The first tick shows the thinking look, the second runs the turn with every
// step skipped quietly when it fails. An Enter pressed while a turn runs (its waits service
// events) is held until that turn has ended: a turn never starts inside another; one pressed
// before the opening line waits for it, and so does one pressed while a memory loads.
void ConsoleTurnTick(int16_t& ticks);
// The same for the chat window, whose turn waits for a blink of the character to end (with
// the options' multithreading), starts the self-talk's counts again and reports a failing step;
// without the engine the line stays in the box and the next Enter comes straight back to the
// turn.
void ChatTurnTick(int16_t& ticks);
// The same for the full-screen window, whose turn also waits for a blink while the 3D head
// window shows its view.
void FullScreenTurnTick(int16_t& ticks);
// The same for the 3D land window, whose turn waits like the full-screen one and whose line is
// not spell-corrected; its Enter starts a turn even while the options window is open.
void LandTurnTick(int16_t& ticks);

// The pause button: pausing stops the self-talk, resuming lets it go on (only while the
// character is talkative). Both windows' pause buttons share the one pause state, which this
// returns: the button shows the pause picture while it is true.
bool ToggleChatPause();
