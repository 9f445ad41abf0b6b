// The text reader window: the character reads a library file or typed text aloud, as her
// reply, in her voice; Stop silences both voices at once. The unmarked spot below Clear writes
// Markov text from the typed text into a box outside the visible area. Closing the window only
// hides it; its list and boxes keep what they hold.
#pragma once

#include <QListWidget>

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class ReadText : public Form {
  Q_OBJECT
 public:
  ReadText();
  void Form_Load() override;

  QListWidget List1;    // the library's files
  TextBox Text1;        // the typed text
  TextBox Text2;        // Markov output, below the visible area
  PictureImage Image1;  // Add Text
  PictureImage Image2;  // Read Text (the selected file)
  PictureImage Image3;  // Stop Reading
  PictureImage Image4;  // Delete Text
  PictureImage Image5;  // Read Text (the typed text)
  PictureImage Image6;  // Clear
  PictureImage Image7;  // the unmarked Markov spot

  void Image1_Click();
  void Image2_Click();
  void Image3_Click();
  void Image4_Click();
  void Image5_Click();
  void Image6_Click();
  void Image7_Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};
