// The reply-tuning values in force: the six sliders' globals and engine setters, the
// word-weights and return-immediately switches, the response-time limit and the recursion,
// and the steps that fill the tuning window from the globals or from a preset. The steps that
// move the window's controls go through `TuningControls`, which the window implements; setting
// one of its controls runs that control's handler, as a user's change does, and only when the
// value changes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editors/TuningPresets.h"

class Variant;

namespace replytuning {

// The tuning sliders (numbered as the window names them).
enum class Slider {
  MaximumRelevance,  // ucSlider1, hidden
  MinimumRelevance,  // ucSlider5
  RelatedWord,       // ucSlider6
  SameWord,          // ucSlider7
  Independence,      // ucSlider8, hidden
  Scope,             // ucSlider13, hidden
};

struct Range {
  int minimum;
  int maximum;
};
// The slider's range: 0..99, 0..150, 0..50, 0..50, 0..20, 30..5000.
Range SliderRange(Slider slider);
// `RelVar2`, `RelVar`, `RelVar10`, `RelVar3`, `Independence`, `Scope`.
Variant& Global(Slider slider);

// The change handling of a slider: the value into its global and, while the engine is in use,
// to the engine as a 16-bit number.
void SliderChanged(Slider slider, int32_t value);
// `Check1_Click`: 1 switches the word weights on, 0 off, in the global and the engine.
void WordWeightsClicked(int state);
// `Check2_Click`: 1 sets `ReturnImmediately`, 0 clears it.
void ReturnImmediatelyClicked(int state);
// `Text2_Change`: the box's text as the response-time limit; a text that is no 16-bit whole
// number stores 8. Gives the text the box must show instead ("8" for a box that is not
// empty), or nothing when the box keeps its text.
std::optional<std::string> MessageDelayEdited(const std::string& text);
// `Option1_Click` .. `Option3_Click`.
void RecursionChosen(int16_t recursion);
// `Command1_Click`: the record number of the last reply, as the engine writes it.
std::string RecordNumberText();

// The tuning window's controls as these steps move them.
class TuningControls {
 public:
  virtual ~TuningControls() = default;
  virtual void SetSlider(Slider slider, int32_t value) = 0;
  virtual void SetWordWeightsBox(int state) = 0;           // Check1
  virtual void SetReturnImmediatelyBox(int state) = 0;     // Check2
  virtual void SetDelayText(const std::string& text) = 0;  // Text2
  virtual void ChooseRecursion(int recursion) = 0;         // Option1 .. Option3
  virtual void SetNoteText(const std::string& text) = 0;   // Text1
};

// The window load's steps 2 to 7: switches, response-time limit, the relevance bounds clamped
// into their sliders' ranges (and stored back), the other sliders, the recursion and the
// scope. A step that fails is skipped.
void FillControls(TuningControls& controls);

// `LoadMindProfile`: applies the preset `name` to the globals, the controls and the engine.
// While start-up runs a failing step is skipped silently; afterwards it is reported.
void LoadMindProfile(const std::string& name, TuningControls& controls);

// The values a preset stores, from the globals; a global that is no number counts as 0.
tuningpresets::PresetValues CurrentPresetValues();

}  // namespace replytuning
