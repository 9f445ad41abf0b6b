// The splash window, the program's start-up object: creating it installs the crash handler;
// its load sets the data root (installing the default data root on a first run), creates the
// main and chat windows hidden with their input boxes locked, scales itself and shows the run
// count. A click on the start picture opens the intro window or runs the start-up loader and
// shows the main window; a click on the close area ends the program.
#pragma once

#include <QPixmap>

#include "core/Variant.h"
#include "platform/Timer.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class Splash : public Form {
  Q_OBJECT
 public:
  Splash();
  void Form_Load() override;

  PictureImage Image1;    // the start picture: hover effect and start click
  PictureImage Picture1;  // hidden: the source of the highlighted start picture
  PictureImage Image2;    // the close area over the background picture
  Caption Label1;         // "Run Number n"
  Caption Label3;         // the version text
  Timer Timer1;           // ends the hover effect, 100 ms

  void Image1_MouseMove();
  void Form_MouseMove();
  void Timer1_Timer();
  void Image1_Click();
  void Image2_Click();

  bool StartPictureHot() const { return startPictureHot_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void readRunNumber();

  QPixmap background_;
  bool startPictureHot_ = false;
  Variant hoverTicks_;
};
