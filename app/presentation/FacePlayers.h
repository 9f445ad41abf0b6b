// The players that keep the 2D faces alive between and during lines: the character's blink
// (Timer2) and the user avatar's (Timer4), the brow move (BrowTimer1, started at random by
// BrowTimer2) and the smile (SmileTimer1, started at random by SmileTimer2). Each tick moves
// a frame number one step, shows that position of its image list through the scene world,
// turns at the far end and switches its timer off when its run is done. The state is the
// shared globals (BlinkFrame, BrowFrame, SmileFrame, ...); `rnd` is the program's uniform
// source in [0, 1), one draw per use.
#pragma once

#include <functional>

#include "presentation/SceneWorld.h"

using UniformSource = std::function<float()>;

// Timer2; returns the step the tick showed (1 open to 5 closed; 0 none), which the 3D head shows
// too.
int CharacterBlinkTick(SceneWorld& world);
void UserBlinkTick(SceneWorld& world);                            // Timer4
void BrowTick(SceneWorld& world);                                 // BrowTimer1
void BrowStartTick(SceneWorld& world, const UniformSource& rnd);  // BrowTimer2
void SmileTick(SceneWorld& world, const UniformSource& rnd);      // SmileTimer1
// SmileTimer2; `speaking` is true while a voice speaks.
void SmileStartTick(SceneWorld& world, bool speaking, const UniformSource& rnd);
