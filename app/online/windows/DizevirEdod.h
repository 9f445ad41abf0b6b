// The word-relations library window ("Dizevir Edod"): the library switch and the multiplier
// slider. So far it holds what start-up and the settings use; the update check and the
// download come with the online content.
#pragma once

#include "controls/ucSlider.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"

class DizevirEdod : public Form {
  Q_OBJECT
 public:
  // What other windows and the views reach; the numbered controls stay names of this window.
  auto& librarySwitch() { return Check1; }
  auto& multiplierSlider() { return ucSlider4; }

  DizevirEdod();

  CheckBox Check1;     // the library switch
  ucSlider ucSlider4;  // the multiplier, 0 to 10 (the window handles only its click)

  void Check1_Click();
};
