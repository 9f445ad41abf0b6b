// The settings peek window "QuickPeek": the tuning values, switches and last relevance in one
// text box, as the menu holder's mnuQuickPeek_Click fills it. Closing it unloads it.
#pragma once

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"

class QuickPeek : public Form {
  Q_OBJECT
 public:
  QuickPeek();
  void Form_Load() override;

  TextBox Text1;  // the peek text; editable, never read back

 protected:
  void closeEvent(QCloseEvent* event) override;
};
