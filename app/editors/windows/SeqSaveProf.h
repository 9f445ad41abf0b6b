// The sequencer's save-as window "Save Profile": a name box and a Save button that store the
// schedule the sequencer holds as a new record at the end of "Data\Profile3.dat" and add the
// name at the end of the sequencer window's list of schedules. After a save it hides and keeps
// the name for the next time.
#pragma once

#include <QPixmap>

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class SeqSaveProf : public Form {
  Q_OBJECT
 public:
  SeqSaveProf();
  void Form_Load() override;

  TextBox Text1;          // the schedule's name
  PictureImage Picture1;  // Save

  void Picture1_Click();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap face_;
};
