// The word-weight window "Word Weights - DT3 Modifier": builds the loaded personality's
// word-weight map from its memory, and its slider sets the word-web weight `Weight`, which
// the engine receives through SetWW3MultiplierB.
#pragma once

#include "controls/ucSlider.h"
#include "platform/Timer.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class WordWeights : public Form {
  Q_OBJECT
 public:
  // What other windows and the views reach; the numbered controls stay names of this window.
  auto& weightSlider() { return ucSlider1; }

  WordWeights();
  void Form_Load() override;

  Caption Label1;       // status line of a build
  PictureImage Image1;  // start a build
  ucSlider ucSlider1;   // the weight, 1 to 10
  Caption Label2, Label4, Label6, Label7, Label9, Label8, Label10, Label11;
  Timer Timer1;  // shows the engine's parse count (never enabled by the program)

  // Builds the map from single memory items, or from two neighbouring items together. A build
  // asked for while one runs (its collection lets window messages run) is ignored.
  void ParseNewWW3();
  void ParseNewWW3B();
  bool Building() const { return building_; }

  void Image1_Click();
  void Timer1_Timer();
  void ucSlider1_Change();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void build(bool twoItems, const char* procedure);
  QPixmap face_;
  bool building_ = false;
};
