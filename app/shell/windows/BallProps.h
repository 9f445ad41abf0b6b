// The "Magic Ball" window: the switches of the magic-ball toy that start-up sets (the
// BOUNCE motion, the ball sound and the first motion mode).
#pragma once

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"

class BallProps : public Form {
  Q_OBJECT
 public:
  // What other windows and the views reach; the numbered controls stay names of this window.
  auto& ballSoundSwitch() { return Check7; }
  auto& bounceSwitch() { return Check2; }
  auto& firstMotionOption() { return Option1; }

  BallProps();

  CheckBox Check2;       // BOUNCE
  CheckBox Check7;       // ball sound
  OptionButton Option1;  // the first of the five motion modes

  void Check2_Click();
  void Check7_Click();
  void Option1_Click();
};
