// The scene's voice, ambient sounds and skin: three groups of the scene loader, the repeat of
// ambient sound 1 (Timer15), and what the speech does to that sound around a line.
//
// The voice group ("VoiceVers=", "Voice=") sets the companion's voice for its next reply; the
// sound group ("Sound1=" .. "Sound3R=") names the three ambient sounds the idle scheduler
// plays on channels 0 to 2; the skin group ("SkinAssoc=", "SkinHue=") dresses the windows in
// the scene's skin and sets the hue slider. A value that does not convert leaves its target.
#pragma once

#include "presentation/SceneLoad.h"

void LoadSceneVoice(SceneLoad& load);
void LoadAmbientSounds(SceneLoad& load);
void LoadSceneSkin(SceneLoad& load);

// Timer15: counts seconds towards sound 1's loop delay, then plays it again on channel 0 and
// stops.
void AmbientRepeatTick(SceneWorld& world);

// Before the character speaks, a looping sound 1 that pauses for talk stops, its repeat with
// it. After the line it comes back, once, a loop delay later: only while the ambient sounds
// are switched on.
void PauseAmbientForTalk(SceneWorld& world);
void ResumeAmbientAfterTalk(SceneWorld& world);
