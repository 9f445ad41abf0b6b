// The tuning presets' save-as window "Save Profile": a name box and a Save button that store
// the tuning values in force and the tuning window's note as the preset "Data\<name>.mtd" and
// add the name at the end of the tuning window's preset list. The built-in preset's name and
// an empty name are passed over; a name that cannot be a file name is refused with a message,
// and a write that fails is reported and lists nothing.
#pragma once

#include <QPixmap>

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class SaveMindProf : public Form {
  Q_OBJECT
 public:
  SaveMindProf();
  void Form_Load() override;

  TextBox Text1;          // the preset's name
  PictureImage Picture1;  // Save

  void Picture1_Click();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap face_;
};
