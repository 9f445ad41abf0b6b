// The main window: the 2D scene picture in a skinned frame, the character's reply box, the
// user's input box and the timers of the conversation. So far it holds what start-up, the
// settings and the skin use; the chat turn, the idle scheduler and the exit sequence fill it in.
#pragma once

#include <QImage>

#include "controls/EasyButton.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/PictureControls.h"
#include "platform/Timer.h"
#include "presentation/MainSpeech.h"

class MainInterface : public Form {
  Q_OBJECT
 public:
  MainInterface();
  void Form_Load() override;

  TextBox Text1;          // the character's replies
  TextBox Text2;          // the user's input
  PictureImage MainPic;   // the 2D scene
  PictureImage Image1;    // exit, a click area over the skin picture
  PictureImage Image2;    // minimize
  PictureImage Image3;    // the pop-up menu
  // The five magic balls (hidden until the magic ball runs).
  EasyButton EasyButton1, EasyButton2, EasyButton3, EasyButton4, EasyButton5;
  Timer Timer3;   // initiative: the character speaks by itself after a quiet period (1 s)
  Timer Timer16;  // magic-ball swarm motion
  Timer Timer18;  // magic-ball bounce motion
  Timer Timer14;  // sound-channel poll (100 ms), switched on by PlaySound

  // The speech objects, the voice set-up and the speech events (SpeakLoad, Voice, DirectSS1,
  // TTS and their handlers).
  MainSpeech Speech;

  // The skin's main-window picture (empty: no skin), drawn over the whole window and cut to
  // its outline.
  void setSkinPicture(const QImage& picture);
  const QImage& SkinPicture() const { return skinPicture_; }

  // Chooses and prepares the companion's voice from the voice settings read at start-up.
  void SpeakLoad() { Speech.SpeakLoad(); }

  void Timer14_Timer();
  void Image1_Click();
  void Image2_Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  // Closing the main window runs the exit: the personality and the settings are saved, then
  // the program ends.
  void closeEvent(QCloseEvent* event) override;

 private:
  void applySkinPicture();

  QImage skinPicture_;
  QPixmap scaledSkin_;
  QPoint dragOffset_;
};
