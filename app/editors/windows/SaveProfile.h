// The drive-profile save-as window "Save Profile": a name box and a Save button that store the
// drive set in force as a new record at the end of "Data\Profile.dat" and add its name at the
// end of the drives editor's profile list. It refuses, with a message, a name that would make
// the record unreadable or be mistaken for another record, and idea texts holding a comma.
#pragma once

#include <QPixmap>

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class SaveProfile : public Form {
  Q_OBJECT
 public:
  SaveProfile();
  void Form_Load() override;

  TextBox Text1;          // the profile's name
  PictureImage Picture1;  // Save

  void Picture1_Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPixmap face_;
};
