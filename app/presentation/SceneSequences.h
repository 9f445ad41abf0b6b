// The sequence groups of the scene loader: the trigger picture ("TP="), the misc picture
// sequence ("MP="), its extra animation ("EMA=") and the main animation of the whole scene
// picture ("MainAnimName="). Each group reads its keys into the shared globals, sets its
// timer's frame time, and fills its image list: position 1 under the list's key holds frame
// 01, positions 2 to N + 1 frames 1 to N, every frame at the scene's scale. The players of
// SequencePlayers show them.
//
// A frame-set value that names no usable frame set (no "01", no ".jpg" or ".bmp", or a name
// reaching outside "Images\"), or whose frame 01 cannot be read, drops its group as if its
// key were absent: nothing is started that would show a frame the list does not hold. A
// frame that is missing later takes a copy of the frame before it, so every position of the
// list is filled. Frame counts outside 0 to kMostSceneFrames are refused.
#pragma once

#include "presentation/SceneLoad.h"

inline constexpr int kMostSceneFrames = 999;

void LoadTriggerPicture(SceneLoad& load);  // "TP=", "TPx=", "TPy=", "TS=", "TF="
void LoadMiscSequence(SceneLoad& load);    // "MP=" .. "MS="
void LoadExtraAnimation(SceneLoad& load);  // "EMA=", "EMAF=", "EMAR=", "EMAFl="
void LoadMainAnimation(SceneLoad& load);   // "MainAnimName=" .. "VThrustSpeed="
