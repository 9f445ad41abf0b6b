// The word-weight window's slider and its handler.
#include "core/WordWeights.h"

#include "core/Engine.h"
#include "core/Globals.h"
#include "platform/Controls.h"

WordWeights::WordWeights() : Form("WordWeights"), ucSlider1(this) {
  setWindowTitle(QStringLiteral("Word Weights - DT3 Modifier"));
  resize(320, 120);
  ucSlider1.setGeometry(10, 40, 300, 30);
  ucSlider1.setMin(1);
  ucSlider1.setMax(10);
  ucSlider1.setValue(1);
  // Connected after the slider's start value is set, so building the window does not run the
  // handler and overwrite `g.Weight` with 1.
  connect(&ucSlider1, &ucSlider::Change, this, [this] {
    runControlHandler("WordWeights", "ucSlider1_Change", [this] { ucSlider1_Change(); });
  });
}

void WordWeights::Form_Load() { ucSlider1.setValue(g.Weight); }

void WordWeights::ucSlider1_Change() {
  // The slider's range of 1 to 10 fits 16 bits, and the engine is handed the value just stored.
  g.Weight = static_cast<int16_t>(ucSlider1.Value());
  engine::SetWW3MultiplierB(g.Weight);
}
