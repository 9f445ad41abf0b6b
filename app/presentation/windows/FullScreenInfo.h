// The hint window "Fullscreen Info", shown before the full-screen mode starts: what the mode's
// keys and mouse buttons do, a switch that stops the hint for good, and a picture that goes on
// into the mode.
#pragma once

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class FullScreenInfo : public Form {
  Q_OBJECT
 public:
  FullScreenInfo();

  PictureImage Background;  // the hint's text
  CheckBox Check1;          // do not show this hint again
  PictureImage Image1;      // continue

  void Form_Load() override;
  void Check1_Click();
  void Image1_Click();
};
