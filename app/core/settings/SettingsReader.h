// The settings reader: the middle step of the start-up loader. It looks up every key it knows
// in `SettingsText` in one fixed order and applies each value it finds to the shared globals,
// to the controls that show them, through the settings view (their handlers then run, as a
// user's change would) and, for two keys, to the engine. On its way it reads the current scene
// file, because a scene that names its own personality makes it skip the personality key. The
// text is first repaired against the shipped settings (see SettingsRepair.h). Each step is tried
// by itself: a value that cannot be applied is replaced by the shipped one, and a step that
// still fails is skipped and its target keeps its value. What was replaced is told in one box.
#pragma once

void ReadSettings();
