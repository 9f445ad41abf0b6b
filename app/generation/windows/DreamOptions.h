// The dream options window "Dream Options": two painted choices, the dream text's font (with
// style, size and colour) and the dream background picture. A change shows in the dream view
// at once and reaches the settings file with the next save of the settings. Closing the window
// unloads it; every opening marks the dreamer type "P".
#pragma once

#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class DreamOptions : public Form {
  Q_OBJECT
 public:
  DreamOptions();
  void Form_Load() override;

  PictureImage Image1;  // over the painted "Change Font"
  PictureImage Image2;  // over the painted "Change Background"

  void Image1_Click();
  void Image2_Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::string cd1FileName_;  // the file dialog's file name, kept between its showings
};
