// The reply-tuning window "MindTweak": the sliders of the relevance values, the word-weights
// switch and the tuning presets "Data\<name>.mtd". So far it holds what start-up uses: the
// sliders and switch with their change handling, the preset list and LoadMindProfile.
#pragma once

#include <QListWidget>

#include "controls/ucSlider.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"

class MindEd : public Form {
  Q_OBJECT
 public:
  MindEd();
  void Form_Load() override;

  ucSlider ucSlider1;  // maximum relevance, 0 to 99
  ucSlider ucSlider5;  // minimum relevance, 0 to 150
  ucSlider ucSlider6;  // related-word value, 0 to 50
  ucSlider ucSlider7;  // same-word value, 0 to 50
  ucSlider ucSlider8;  // independence, 0 to 20
  ucSlider ucSlider9;  // stored value 9, 1 to 30 (outside the visible area)
  CheckBox Check1;     // "Enable WordWeights"
  QListWidget List2;   // the presets
  TextBox Text1;       // the preset's note

  void ucSlider1_Change();
  void ucSlider5_Change();
  void ucSlider6_Change();
  void ucSlider7_Change();
  void ucSlider8_Change();
  void Check1_Click();

  // Applies the preset `name` to the shared tuning values, the sliders and the engine.
  void LoadMindProfile(const std::string& name);
};

// The note of a preset text: between name + "NoteBegin--" and "--" + name + "NoteEnd";
// nothing when the text holds no note block. Throws when the begin marker has no end.
std::optional<std::string> PresetNote(const std::string& text, const std::string& name);
