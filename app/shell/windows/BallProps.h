// The "Magic Ball" window: the switches of the magic-ball toy that start-up sets (the
// BOUNCE motion, the ball sound and the first motion mode).
#pragma once

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"

class BallProps : public Form {
  Q_OBJECT
 public:
  BallProps();

  CheckBox Check2;       // BOUNCE
  CheckBox Check7;       // ball sound
  OptionButton Option1;  // the first of the five motion modes

  void Check2_Click();
  void Check7_Click();
  void Option1_Click();
};
