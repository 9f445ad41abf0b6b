// The full-body characters in the land: what the land's start-up builds after the ground (both
// characters in their fixed order, then the saved look from the appearance file) and what its
// frame draws. The dressing rooms reach the live characters through the CharacterLook made
// here over the characters' ids; the garments and hair the look wears are drawn in each frame.
//
// Our choices: the companion stands where the engine puts a new actor, turned half round to
// face the land's camera as the orbit places it at the start (bearing 0); the look's garments and
// hair styles are handed to the characters' drawing in every frame, so a dressing room's change
// shows in the next frame.
#pragma once

#include "threed/characters/CharacterLook.h"
#include "threed/irrlicht/Engine3D.h"
#include "threed/land/LandFrameLoop.h"

namespace threed {

// The characters' engine ids as the dressing rooms use them, from characters().
CharacterParts PartsOfCharacters();

// Builds both characters, hands their actors to the land, makes the dressing rooms' look over
// them and puts on the saved look.
void LoadLandCharacters(Engine3D& engine);
// Draws both characters in the look's garments and hair.
void DrawLandCharacters(Engine3D& engine);
// The land's character side, as the program plugs it in.
LandCharacters LandCharacterHooks();

// Forgets the look made over the characters (tests).
void ResetLandCharacters();

}  // namespace threed
