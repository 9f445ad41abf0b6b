// The intro window: the welcome page between the splash window and the main window. It shows
// the text of "Data\Intro.dat", lets the user choose not to see it again, and starts the
// program when its picture is clicked.
#pragma once

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class Intro : public Form {
  Q_OBJECT
 public:
  Intro();
  void Form_Load() override;

  TextBox Text1;        // the intro text
  CheckBox Check1;      // do not show the intro again
  PictureImage Image1;  // starts the program

  void Check1_Click();
  void Image1_Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The window has no frame: the user drags it by its page.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QPoint grab_;
  // The window's picture: a rounded page on the mask colour, which the outline leaves out.
  static QImage introBackground(QSize size);
  QImage background_;
};
