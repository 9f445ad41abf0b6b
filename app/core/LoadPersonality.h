// The personality chooser window: the list of personalities and the autosave interval with
// its timer. So far it holds what start-up and the settings use.
#pragma once

#include <QListWidget>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Timer.h"

class LoadPersonality : public Form {
  Q_OBJECT
 public:
  LoadPersonality();
  void Form_Load() override;

  QListWidget List1;             // personality names
  TextBox Text2;                 // autosave interval
  Timer SavePersonalityTimer;    // periodic saving of the personality

  void Text2_Change();
};
