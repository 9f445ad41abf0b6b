// The face groups of the scene loader: the character's mouth and smile frames ("XM=",
// "XS="), its blink and brow frames ("XB=", "XBr="), and the user avatar's mouth and blink
// frames ("UM=", "UB="). Each group loads its frame files, scales them to the scene's size,
// places its overlay picture over the scene picture and fills its image list with the
// composites the players show; all composites are made here, once per load, so a viseme or a
// blink tick only picks a ready picture.
#pragma once

#include <array>

#include "presentation/SceneLoad.h"

// Which frame each position of an image list is made from.
inline constexpr std::array<int, 22> kMouthFrameOfPosition = {1, 5, 5, 4, 4, 3, 3, 7, 7, 5, 7,
                                                              4, 4, 7, 6, 2, 7, 3, 2, 2, 3, 1};
// Positions 23 to 44: the smiling mouths; 45 to 52 are smile frames 1 to 8.
inline constexpr std::array<int, 22> kSmileFrameOfPosition = {
    8, 12, 12, 13, 11, 10, 10, 14, 14, 14, 14, 11, 11, 14, 13, 9, 14, 10, 9, 9, 10, 8};
inline constexpr std::array<int, 5> kBlinkFrameOfPosition = {1, 1, 2, 3, 4};
// Positions 6 to 15.
inline constexpr std::array<int, 10> kBrowFrameOfPosition = {1, 2, 3, 4, 5, 6, 7, 8, 9, 9};

// Mouth and smile of the character; the smile state is reset whatever the scene holds.
void LoadCharacterMouth(SceneLoad& load);
// Brows and blink of the character; the brow state and timers are reset first.
void LoadCharacterBrowsAndBlink(SceneLoad& load);
// The user avatar's mouth and blink; publishes SceneHasUserMouth.
void LoadUserMouthAndBlink(SceneLoad& load);
