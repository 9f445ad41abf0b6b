// The main window: the scene picture, the character's reply box, the user's input box, the
// turn's indicators and the timers of the conversation: the user's turn (Enter, Timer25 and
// the response-time limit), the opening line (Timer11) and the idle self-talk (Timer3,
// Timer26). The turn itself runs in the core's turn driver.
#pragma once

#include <QImage>
#include <QLabel>

#include "controls/EasyButton.h"
#include "core/Variant.h"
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
  QImage NudyMap;          // the scene's still trigger picture
  PictureImage Image6;     // the "thinking" indicator while a turn runs
  PictureImage Image5;     // opens the reply correction
  PictureImage Image7;     // pauses and resumes the self-talk
  QPixmap Picture6;        // the pause picture
  QPixmap Picture7;        // the thinking picture (21 x 22)

  Timer Timer3;   // initiative: the character speaks by itself after a quiet period (1 s)
  Timer Timer16;  // magic-ball swarm motion
  Timer Timer18;  // magic-ball bounce motion
  Timer Timer14;  // sound-channel poll (100 ms), switched on by PlaySound
  Timer Timer25;  // the user's turn, on its second tick (1 ms)
  Timer ResponseTimeTimer;  // the response-time limit (1 s)
  Timer Timer26;  // one initiative turn (1 ms)
  Timer Timer11;  // the opening line, once per run (100 ms)
  Timer Timer13;  // steps the trigger-picture animation

  // The speech objects, the voice set-up and the speech events (SpeakLoad, Voice, DirectSS1,
  // TTS and their handlers).
  MainSpeech Speech;

  // The skin's main-window picture (empty: no skin), drawn over the whole window and cut to
  // its outline.
  void setSkinPicture(const QImage& picture);
  const QImage& SkinPicture() const { return skinPicture_; }

  // Chooses and prepares the companion's voice from the voice settings read at start-up.
  void SpeakLoad() { Speech.SpeakLoad(); }

  void Image1_Click();
  void Image2_Click();
  int16_t TurnTimerTicks = 0;       // 0: Timer25's first tick is due, 1: its second
  std::string InitiativeLine;       // the line of the next initiative turn
  int16_t InitiativeTickCount = 0;  // Timer26 ticks since it was switched on
  Variant OpeningTicks;             // ticks of Timer11 that found the window shown

  void Timer14_Timer();
  void Text2_Change();
  void Text2_KeyUp(int keyCode, int shift);
  void Timer25_Timer();
  void ResponseTimeTimer_Timer();
  void Timer3_Timer();
  void Timer26_Timer();
  void Timer11_Timer();
  void Image5_Click();
  void Image7_Click();

  // Shows the scene's still trigger picture in MainPic, scaled to its width.
  void ShowStillTriggerPicture();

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
