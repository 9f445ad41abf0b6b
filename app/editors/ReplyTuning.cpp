// The reply-tuning values: change handling of the tuning window's controls, its load and the
// application of a preset.
#include "editors/ReplyTuning.h"

#include <algorithm>
#include <array>
#include <functional>

#include "core/DataFolder.h"
#include "core/Engine.h"
#include "core/Globals.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"

namespace replytuning {

namespace {

// The window name under which failing steps of a preset's load are reported.
constexpr const char* kWindow = "MindEd";

// Takes a value already narrowed to 16 bits; SliderChanged does that and raises the overflow.
// There is no default case, so a new slider needs its own line here or its value goes nowhere.
void SendToEngine(Slider slider, int16_t value) {
  switch (slider) {
    case Slider::MaximumRelevance: engine::ChangeMaximumRelevance(value); break;
    case Slider::MinimumRelevance: engine::ChangeMinimumRelevance(value); break;
    case Slider::RelatedWord: engine::ChangeRelatedWordValue(value); break;
    case Slider::SameWord: engine::ChangeSameWordValue(value); break;
    case Slider::Independence: engine::SetIndependence(value); break;
    case Slider::Scope: engine::ChangeScopeValue(value); break;
  }
}

// Sends what the global holds, so the global must be set first. It does not test whether the
// engine is in use; both callers do.
void SendWordWeights() {
  if (g.WordWeightsOn)
    engine::WordWeightsEnable();
  else
    engine::WordWeightsDisable();
}

// The global clamped into the slider's range and stored back, as the load does with the two
// relevance bounds; throws for a global that is no number.
int32_t ClampedBack(Slider slider) {
  // A reference, so the assignment below changes the shared global itself.
  Variant& global = Global(slider);
  const auto number = global.number();
  if (!number) throw RuntimeError(13, "Type mismatch");
  const Range range = SliderRange(slider);
  const double clamped = std::max<double>(range.minimum, std::min<double>(range.maximum, *number));
  // Stored only when the clamp changed something: a maximum relevance of 150 becomes 99, while 40
  // is left untouched.
  if (clamped != *number) global = clamped;
  return global.toLong();
}

// The global of each value field of a preset, in field order.
std::array<Variant*, tuningpresets::kValueFields> PresetGlobals() {
  // RelVar3 stands here twice, at index 2 and at index 11. On a load the later field wins when
  // both hold a number; on a save both fields get the same value. The order is the preset's field
  // order and must not be changed on its own.
  return {&g.RelVar,  &g.RelVar2, &g.RelVar3, &g.Independence, &g.RelVar5,   &g.RelVar6,
          &g.RelVar7, &g.RelVar8, &g.RelVar9, &g.RelVar10,     &g.QuestFreq, &g.RelVar3};
}

// Lets a save go through when a global holds a text that is no number. Only the run-time error of
// the conversion is caught.
int WholeOrZero(const Variant& value) {
  try {
    return value.toLong();
  } catch (const RuntimeError&) {
    return 0;
  }
}

}  // namespace

Range SliderRange(Slider slider) {
  switch (slider) {
    case Slider::MaximumRelevance: return {0, 99};
    case Slider::MinimumRelevance: return {0, 150};
    case Slider::RelatedWord:
    case Slider::SameWord: return {0, 50};
    case Slider::Independence: return {0, 20};
    case Slider::Scope: return {30, 5000};
  }
  // Reached only by a value outside the enumeration.
  return {0, 10};
}

// Returns the global itself, not a copy, so callers read and write the shared state through it.
Variant& Global(Slider slider) {
  switch (slider) {
    case Slider::MaximumRelevance: return g.RelVar2;
    case Slider::MinimumRelevance: return g.RelVar;
    case Slider::RelatedWord: return g.RelVar10;
    case Slider::SameWord: return g.RelVar3;
    case Slider::Independence: return g.Independence;
    case Slider::Scope: return g.Scope;
  }
  return g.RelVar;
}

void SliderChanged(Slider slider, int32_t value) {
  // Stored before the engine test, so the global follows the slider even without the engine. If
  // the narrowing below overflows, the global already has the new value and the engine has not.
  Global(slider) = static_cast<int>(value);
  if (!g.UseCPPEngine) return;
  // The largest slider range ends at 5000, well inside 16 bits, so only a value from outside the
  // ranges, such as 40000, raises the overflow.
  const auto whole = numbers::toInteger(value);
  if (!whole) throw RuntimeError(6, "Overflow");
  SendToEngine(slider, *whole);
}

void WordWeightsClicked(int state) {
  // Any other state of the box changes neither the global nor the engine.
  if (state != 0 && state != 1) return;
  g.WordWeightsOn = state == 1;
  if (g.UseCPPEngine) SendWordWeights();
}

// A state other than 0 or 1 leaves the flag as it was.
void ReturnImmediatelyClicked(int state) {
  if (state == 1) g.ReturnImmediately = true;
  if (state == 0) g.ReturnImmediately = false;
}

// "250" stores 250 and keeps the box; "abc" stores 8 and asks for "8" in the box. Showing that "8"
// runs this handler again, which then accepts it and stops.
std::optional<std::string> MessageDelayEdited(const std::string& text) {
  if (const auto delay = numbers::textToInteger(text)) {
    g.MessageDelay = *delay;
    return std::nullopt;
  }
  g.MessageDelay = 8;
  // An emptied box stays empty, so the user can clear it and type a new number, while 8 is already
  // in force.
  if (text.empty()) return std::nullopt;
  return "8";
}

void RecursionChosen(int16_t recursion) { g.Recursion = recursion; }

std::string RecordNumberText() { return engine::GetRecNumber(); }

// Each step has its own guard, so an error costs only the rest of that step. Moving a control can
// run its handler, which writes the global again and may reach the engine.
void FillControls(TuningControls& controls) {
  using errorreport::trySilently;
  trySilently([&] {
    controls.SetWordWeightsBox(g.WordWeightsOn ? 1 : 0);
    controls.SetReturnImmediatelyBox(g.ReturnImmediately ? 1 : 0);
  });
  trySilently([&] { controls.SetDelayText(numbers::formatWhole(g.MessageDelay)); });
  // The clamp runs first, so the slider is never given a bound outside its range.
  trySilently(
      [&] { controls.SetSlider(Slider::MaximumRelevance, ClampedBack(Slider::MaximumRelevance)); });
  trySilently(
      [&] { controls.SetSlider(Slider::MinimumRelevance, ClampedBack(Slider::MinimumRelevance)); });
  // These three go to their sliders as stored, without the clamp of the relevance bounds.
  for (Slider slider : {Slider::RelatedWord, Slider::SameWord, Slider::Independence})
    trySilently([&] { controls.SetSlider(slider, Global(slider).toLong()); });
  trySilently([&] {
    // Only 1 to 3 have an option button; with another value no button is chosen.
    if (g.Recursion >= 1 && g.Recursion <= 3) controls.ChooseRecursion(g.Recursion);
  });
  trySilently([&] { controls.SetSlider(Slider::Scope, g.Scope.toLong()); });
}

void LoadMindProfile(const std::string& name, TuningControls& controls) {
  if (name.empty()) return;
  // Silent while start-up runs; afterwards every failing step is reported.
  const auto step = [](int line, const std::function<void()>& body) {
    // Looked up at each step, not once for the whole load. The number passed along identifies the
    // step in the report.
    if (g.StartupComplete)
      errorreport::Steps(kWindow, "LoadMindProfile")(line, body);
    else
      errorreport::trySilently(body);
  };
  // Declared outside the steps because the note at the end is read from the same text. When the
  // read fails during start-up it stays empty and the later steps still run.
  std::string text;
  step(3, [&] { text = files::readRequired(DataPath("Data"), name, ".mtd"); });
  if (const auto preset = tuningpresets::ReadPreset(text, name)) {
    const auto targets = PresetGlobals();
    // One step per field, numbered from 10, so a bad field leaves its own global unchanged and
    // does not stop the others.
    for (int k = 0; k < tuningpresets::kValueFields; ++k)
      step(10 + k, [&] {
        if (!preset->fields[k]) throw RuntimeError(13, "Type mismatch");
        *targets[k] = static_cast<int>(*preset->fields[k]);
      });
    // A preset that gives no word-weights choice keeps the current one.
    if (preset->wordWeights) g.WordWeightsOn = *preset->wordWeights;
  }
  // The globals are complete by now, so the handlers these moves start write back the preset's
  // values, not the former ones.
  step(30, [&] { controls.SetSlider(Slider::MaximumRelevance, g.RelVar2.toLong()); });
  step(31, [&] { controls.SetSlider(Slider::MinimumRelevance, g.RelVar.toLong()); });
  step(32, [&] { controls.SetSlider(Slider::RelatedWord, g.RelVar10.toLong()); });
  step(33, [&] { controls.SetSlider(Slider::SameWord, g.RelVar3.toLong()); });
  step(34, [&] { controls.SetSlider(Slider::Independence, g.Independence.toLong()); });
  step(35, [&] { controls.SetWordWeightsBox(g.WordWeightsOn ? 1 : 0); });
  // Sent directly as well, because a slider that already stood at the preset's value does not run
  // its handler.
  if (g.UseCPPEngine) {
    step(40, [] { engine::ChangeMaximumRelevance(g.RelVar2.toInteger()); });
    step(41, [] { engine::ChangeMinimumRelevance(g.RelVar.toInteger()); });
    step(42, [] { engine::ChangeSameWordValue(g.RelVar3.toInteger()); });
    step(43, [] { engine::ChangeRelatedWordValue(g.RelVar10.toInteger()); });
    step(44, [] { SendWordWeights(); });
  }
  step(50, [&] {
    const tuningpresets::Note note = tuningpresets::ReadNote(text, name);
    if (note.state == tuningpresets::Note::State::Unterminated)
      throw RuntimeError(5, "Invalid procedure call or argument");
    // A preset without a note leaves the note box as it is.
    if (note.state == tuningpresets::Note::State::Present) controls.SetNoteText(note.text);
  });
}

// Reads through the same table the load writes through, so every value returns to the field it
// came from.
tuningpresets::PresetValues CurrentPresetValues() {
  const auto sources = PresetGlobals();
  tuningpresets::PresetValues values;
  for (int k = 0; k < tuningpresets::kValueFields; ++k) values.fields[k] = WholeOrZero(*sources[k]);
  values.wordWeights = g.WordWeightsOn;
  return values;
}

}  // namespace replytuning
