// The services the program installs before its first window: the windows' views, the real
// dialogs, the custom
// controls' errors routed to the standard error report, the exit save of the report's Abort,
// the random source seeded from the clock, the sentence generator's hooks and the turn steps
// of the dreams and the awareness sequencer, and the 3D head and the land's companion following
// the program's voice.
#pragma once

class MainSpeech;

void InstallProgramServices();

// The head follows the companion's lip-sync and the end of speech of `speech` (once per voice).
void FollowSpeech(MainSpeech& speech);
