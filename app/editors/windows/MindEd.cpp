// The reply-tuning window's sliders, switch and preset loading.
#include "editors/windows/MindEd.h"

#include <QDir>

#include "core/DataFolder.h"
#include "core/Engine.h"
#include "core/Globals.h"
#include "platform/DataPaths.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/Text1252.h"

namespace {

void setRange(ucSlider& slider, int minimum, int maximum) {
  slider.setMax(maximum);
  slider.setMin(minimum);
}

int16_t engineValue(const ucSlider& slider) { return static_cast<int16_t>(slider.Value()); }

}  // namespace

MindEd::MindEd()
    : Form("MindEd"),
      ucSlider1(this),
      ucSlider5(this),
      ucSlider6(this),
      ucSlider7(this),
      ucSlider8(this),
      ucSlider9(this),
      Check1(this, "MindEd", "Check1", QStringLiteral("Enable WordWeights")),
      List2(this),
      Text1(this, "MindEd", "Text1", true) {
  setWindowTitle(QStringLiteral("MindTweak"));
  resize(520, 420);
  setRange(ucSlider1, 0, 99);
  setRange(ucSlider5, 0, 150);
  setRange(ucSlider6, 0, 50);
  setRange(ucSlider7, 0, 50);
  setRange(ucSlider8, 0, 20);
  setRange(ucSlider9, 1, 30);
  int top = 12;
  for (ucSlider* slider : {&ucSlider1, &ucSlider5, &ucSlider6, &ucSlider7, &ucSlider8}) {
    slider->setOrientation(0);
    slider->setGeometry(12, top, 240, 30);
    top += 40;
  }
  ucSlider9.setGeometry(-400, 0, 100, 30);  // outside the visible area, as designed
  Check1.setGeometry(12, top, 240, 22);
  List2.setGeometry(270, 12, 236, 200);
  Text1.setGeometry(270, 220, 236, 180);
  const auto handle = [this](ucSlider& slider, const char* procedure, void (MindEd::*handler)()) {
    connect(&slider, &ucSlider::Change, this, [this, procedure, handler] {
      runControlHandler("MindEd", procedure, [this, handler] { (this->*handler)(); });
    });
  };
  handle(ucSlider1, "ucSlider1_Change", &MindEd::ucSlider1_Change);
  handle(ucSlider5, "ucSlider5_Change", &MindEd::ucSlider5_Change);
  handle(ucSlider6, "ucSlider6_Change", &MindEd::ucSlider6_Change);
  handle(ucSlider7, "ucSlider7_Change", &MindEd::ucSlider7_Change);
  handle(ucSlider8, "ucSlider8_Change", &MindEd::ucSlider8_Change);
  Check1.onClick([this] { Check1_Click(); });
}

void MindEd::Form_Load() {
  // The presets: every "Data\*.mtd*" file, its last four characters cut off.
  errorreport::trySilently([this] {
    const QDir data(DataPath("Data"));
    for (const QString& file : data.entryList({QStringLiteral("*.mtd*")}, QDir::Files))
      List2.addItem(file.left(file.size() - 4));
  });
}

void MindEd::ucSlider1_Change() {
  g.RelVar2 = ucSlider1.Value();
  if (g.UseCPPEngine) engine::ChangeMaximumRelevance(engineValue(ucSlider1));
}

void MindEd::ucSlider5_Change() {
  g.RelVar = ucSlider5.Value();
  if (g.UseCPPEngine) engine::ChangeMinimumRelevance(engineValue(ucSlider5));
}

void MindEd::ucSlider6_Change() {
  g.RelVar10 = ucSlider6.Value();
  if (g.UseCPPEngine) engine::ChangeRelatedWordValue(engineValue(ucSlider6));
}

void MindEd::ucSlider7_Change() {
  g.RelVar3 = ucSlider7.Value();
  if (g.UseCPPEngine) engine::ChangeSameWordValue(engineValue(ucSlider7));
}

void MindEd::ucSlider8_Change() {
  g.Independence = ucSlider8.Value();
  if (g.UseCPPEngine) engine::SetIndependence(engineValue(ucSlider8));
}

void MindEd::Check1_Click() {
  g.WordWeightsOn = Check1.Value() == 1;
  if (!g.UseCPPEngine) return;
  if (g.WordWeightsOn)
    engine::WordWeightsEnable();
  else
    engine::WordWeightsDisable();
}

std::optional<std::string> PresetNote(const std::string& text, const std::string& name) {
  const std::string begin = name + "NoteBegin--";
  const size_t start = text.find(begin);
  if (start == std::string::npos) return std::nullopt;
  const size_t end = text.find("--" + name + "NoteEnd");
  if (end == std::string::npos || end < start + begin.size())
    throw RuntimeError(5, "Invalid procedure call or argument");
  return text.substr(start + begin.size(), end - start - begin.size());
}

void MindEd::LoadMindProfile(const std::string& name) {
  if (name.empty()) return;
  // Silent while start-up runs; afterwards every failing step is reported.
  const auto step = [](int line, const std::function<void()>& body) {
    if (g.StartupComplete)
      errorreport::Steps("MindEd", "LoadMindProfile")(line, body);
    else
      errorreport::trySilently(body);
  };
  std::string text;
  step(1, [&] { text = files::readRequired(DataPath("Data"), name, ".mtd"); });
  const size_t record = text.find(name + ":");
  if (record != std::string::npos) {
    const size_t first = record + name.size() + 1;
    const size_t comma = text.find(',', first);
    const size_t width = comma == std::string::npos ? 0 : comma - first;
    const auto field = [&](int k) {
      const size_t at = first + 3 * (k - 1);
      return at < text.size() ? text.substr(at, width) : std::string();
    };
    Variant* targets[12] = {&g.RelVar,  &g.RelVar2,  &g.RelVar3,   &g.Independence,
                            &g.RelVar5, &g.RelVar6,  &g.RelVar7,   &g.RelVar8,
                            &g.RelVar9, &g.RelVar10, &g.QuestFreq, &g.RelVar3};
    for (int k = 1; k <= 12; ++k) {
      step(10 + k, [&] {
        const auto value = numbers::textToInteger(field(k));
        if (!value) throw RuntimeError(13, "Type mismatch");
        *targets[k - 1] = static_cast<int>(*value);
      });
    }
    if (field(13) == "00") g.WordWeightsOn = false;
    if (field(13) == "01") g.WordWeightsOn = true;
  }
  step(30, [this] { ucSlider1.setValue(g.RelVar2.toLong()); });
  step(31, [this] { ucSlider5.setValue(g.RelVar.toLong()); });
  step(32, [this] { ucSlider6.setValue(g.RelVar10.toLong()); });
  step(33, [this] { ucSlider7.setValue(g.RelVar3.toLong()); });
  step(34, [this] { ucSlider8.setValue(g.Independence.toLong()); });
  step(35, [this] { Check1.setValue(g.WordWeightsOn ? 1 : 0); });
  if (g.UseCPPEngine) {
    step(40, [] { engine::ChangeMaximumRelevance(g.RelVar2.toInteger()); });
    step(41, [] { engine::ChangeMinimumRelevance(g.RelVar.toInteger()); });
    step(42, [] { engine::ChangeSameWordValue(g.RelVar3.toInteger()); });
    step(43, [] { engine::ChangeRelatedWordValue(g.RelVar10.toInteger()); });
    step(44, [] {
      if (g.WordWeightsOn)
        engine::WordWeightsEnable();
      else
        engine::WordWeightsDisable();
    });
  }
  step(50, [&] {
    if (auto note = PresetNote(text, name)) Text1.setText(*note);
  });
}
