// The players of the scene's picture sequences, one tick each: the trigger picture (Timer13),
// the misc picture sequence with its extra animation (Timer5) and its pause (Timer6), and the
// main animation of the scene picture (Timer7) with its pause (Timer10). Their state is the
// shared globals the scene loader set; they start and stop each other only through their
// timers. To show position p of a list is to show its overlay of p on the list's keyed
// picture; a position the list does not hold is run-time error 35600, which the timer reports.
//
// Speech holds the main animation at the frame it talks on: HoldMainAnimationForTalk waits,
// servicing events, until the animation stands there, for no longer than the animation needs
// to get there, and not at all when it cannot move.
#pragma once

#include "presentation/SceneWorld.h"

void TriggerPictureTick(SceneWorld& world);      // Timer13
void MiscSequenceTick(SceneWorld& world);        // Timer5
void MiscPauseTick(SceneWorld& world);           // Timer6
void MainAnimationTick(SceneWorld& world);       // Timer7
void MainAnimationPauseTick(SceneWorld& world);  // Timer10

// The longest wait, in milliseconds, for the main animation to reach a given frame: one full
// pass with its pauses and a second's grace, at most kLongestTalkWaitMs; 0 when the
// animation has no play mode or no frame time and so cannot move.
inline constexpr int kLongestTalkWaitMs = 15000;
int MainAnimationTalkWaitMs(const SceneWorld& world);

// Waits until the main animation stands at `frame` (or the wait's bound has passed), then
// stops it and its pause and shows the character's mouth, and the user's when the scene has
// a user mouth.
void HoldMainAnimationForTalk(SceneWorld& world, int frame);
