// The word-weight map window: its slider sets the word-web weight `Weight`, which the engine
// receives through SetWW3MultiplierB. So far it holds what start-up and the settings use.
#pragma once

#include "controls/ucSlider.h"
#include "platform/Forms.h"

class WordWeights : public Form {
  Q_OBJECT
 public:
  WordWeights();
  void Form_Load() override;

  ucSlider ucSlider1;  // the weight, 1 to 10

  void ucSlider1_Change();
};
