// The start-up loader `LoadSettings`: run once per program run (by the splash window's or the
// intro window's start picture), it turns the files under the data root into a running
// companion: shared state prepared, the settings applied, the engine fed in its fixed order,
// the first-run tuning preset, the personality, the voice, the skin, the main window's
// geometry, the scene and the last raw replies, and last the windows shown. Every statement
// that fails is skipped without a message; only a missing personality file and a missing
// word-relations library are reported.
#pragma once

void LoadSettings();
