// The main window: the scene picture, the character's reply box, the user's input box, the
// turn's indicators and the timers of the conversation: the user's turn (Enter, Timer25 and
// the response-time limit), the opening line (Timer11) and the idle self-talk (Timer3,
// Timer26). The turn itself runs in the core's turn driver.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "controls/EasyButton.h"
#include "core/Variant.h"
#include "platform/Timer.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"
#include "platform/windows/ShapedForm.h"
#include "presentation/SceneWorld.h"
#include "shell/MagicBallWorld.h"
#include "shell/windows/FramePicture.h"

class MainInterface : public Form {
  Q_OBJECT
 public:
  // What other windows and the views reach; the numbered controls stay names of this window.
  std::array<EasyButton*, 5> ballButtons() {
    return {&EasyButton1, &EasyButton2, &EasyButton3, &EasyButton4, &EasyButton5};
  }
  // The toy's view of this window: the balls' places, the picture, the toy's timers.
  MagicBallWorld& ballWorld();
  auto& blinkTimer() { return Timer2; }
  auto& bounceTimer() { return Timer18; }
  auto& channelPollTimer() { return Timer14; }
  auto& chatPanel() { return Picture2; }
  auto& correctionButton() { return Image5; }
  auto& dreamLog() { return Text11; }
  auto& dreamTimer() { return DreamlandTimer; }
  auto& exitButton() { return Image1; }
  auto& inputBox() { return Text2; }
  auto& menuButton() { return Image3; }
  auto& minimizeButton() { return Image2; }
  auto& pauseButton() { return Image7; }
  auto& pausedLook() { return Picture6; }
  auto& replyBox() { return Text1; }
  auto& selfTalkTimer() { return Timer3; }
  auto& sensorTimer() { return Timer24; }
  auto& swarmTimer() { return Timer16; }
  auto& thinkingLook() { return Picture7; }
  auto& thinkingIndicator() { return Image6; }
  auto& triggerTimer() { return Timer13; }

  MainInterface();
  ~MainInterface() override;
  void Form_Load() override;
  // Its title strip with the menu and window buttons, and the character's face: the middle of
  // the scene picture.
  std::vector<QRect> keepClear() const override;

  TextBox Text1;         // the character's replies
  TextBox Text2;         // the user's input
  PictureImage MainPic;  // the 2D scene
  PictureImage Image1;   // exit, a click area over the skin picture
  PictureImage Image2;   // minimize
  PictureImage Image3;   // the pop-up menu
  // The five magic balls (hidden until the magic ball runs).
  EasyButton EasyButton1, EasyButton2, EasyButton3, EasyButton4, EasyButton5;
  QImage NudyMap;       // the scene's still trigger picture
  PictureImage Image6;  // the "thinking" indicator while a turn runs
  PictureImage Image5;  // opens the reply correction
  PictureImage Image7;  // pauses and resumes the self-talk
  QPixmap Picture6;     // the pause picture
  QPixmap Picture7;     // the thinking picture (21 x 22)

  Timer Timer3;             // initiative: the character speaks by itself after a quiet period (1 s)
  Timer Timer16;            // magic-ball swarm motion (1 ms)
  Timer Timer18;            // magic-ball bounce motion (1 ms; its interval is the toy's setting)
  Timer Timer14;            // sound-channel poll (100 ms), switched on by PlaySound
  Timer Timer25;            // the user's turn, on its second tick (1 ms)
  Timer ResponseTimeTimer;  // the response-time limit (1 s)
  Timer ResponseTimer2{this, "MainInterface", "ResponseTimer2", 500,
                       false};  // reply timing, on at Enter
  Timer Timer26;                // one initiative turn (1 ms)
  Timer Timer11;                // the opening line, once per run (100 ms)
  Timer Timer13;                // steps the trigger-picture animation
  // The dreams: their tick (200 ms, started by the first turn with the dream window shown)
  // and their log of repaired sentences, a box outside the window's visible area.
  Timer DreamlandTimer{this, "MainInterface", "DreamlandTimer", 200, false};
  TextBox Text11{this, "MainInterface", "Text11", true};

  // The window's picture, the skin's main-window picture as the skin loader sized it (empty:
  // no skin), drawn from the top-left corner; ShapedForm1 cuts the window's outline from it.
  void setSkinPicture(const QImage& picture);
  void showOwnButtonFaces(bool own);
  const QImage& SkinPicture() const { return skinPicture_; }
  ShapedForm ShapedForm1{*this, [this]() -> const QImage& { return skinPicture_; }, std::nullopt,
                         ShapedForm::Drag::ByWindow};

  void Timer14_Timer();
  // The exit button starts the program's exit; the minimise button minimises the main window
  // and the tool windows that go with it.
  void Image1_Click();
  void Image2_Click();
  int16_t TurnTimerTicks = 0;       // 0: Timer25's first tick is due, 1: its second
  std::string InitiativeLine;       // the line of the next initiative turn
  int16_t InitiativeTickCount = 0;  // Timer26 ticks since it was switched on
  Variant OpeningTicks;             // ticks of Timer11 that found the window shown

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

  // Pictures of the 2D scene that the idle scheduler and the dragging look at.
  FramePicture MorvekBlink;  // the character's blink and brow frames
  FramePicture UserBlink;    // the user avatar's blink frames
  FramePicture MiscPic;      // the scene's misc picture sequence and its extra animation
  FramePicture TriggerPic;   // the scene's trigger picture
  QLabel NewsImage;          // the news picture, dragged by the user; its place is the scene's
  QLabel Picture2;           // the chat panel, dragged by the user
  QLabel Picture5;           // the chat panel's drag handle

  Timer Timer1;   // idle scheduler (100 ms, on)
  Timer Timer2;   // the character's blink (80 ms)
  Timer Timer4;   // the user avatar's blink (80 ms)
  Timer Timer5;   // misc-picture sequence (1 s)
  Timer Timer6;   // misc-picture pause (1 s)
  Timer Timer7;   // main-picture sequence, interval from the scene
  Timer Timer9;   // the exit sequence (600 ms)
  Timer Timer10;  // switches the main-picture sequence on and off (1 s)
  Timer Timer15;  // ambient sound repeat (1 s)
  Timer Timer17, Timer19, Timer20, Timer21, Timer22;  // spirals of balls 1 to 5 (1 ms)
  Timer Timer24;                                      // sensor option tick counter
  Timer BrowTimer1;                                   // brow frames (80 ms)

  // The faces of the 2D scene: the mouths over the scene picture, the image lists the scene
  // loader fills, the players' timers and their handlers (see FacePlayers), and the
  // background kept at display size.
  FramePicture MorvekMouth{this};
  FramePicture UserMouth{this};
  QImage MainMap;
  SceneImageLists ImageLists;
  Timer BrowTimer2{this, "MainInterface", "BrowTimer2", 1000, false};
  Timer SmileTimer1{this, "MainInterface", "SmileTimer1", 50, false};
  Timer SmileTimer2{this, "MainInterface", "SmileTimer2", 250, false};
  void Timer2_Timer();
  void Timer4_Timer();
  void BrowTimer1_Timer();
  void BrowTimer2_Timer();
  void SmileTimer1_Timer();
  void SmileTimer2_Timer();
  // The scene's picture sequences (see SequencePlayers) and the ambient sound's repeat.
  void Timer5_Timer();
  void Timer6_Timer();
  void Timer7_Timer();
  void Timer10_Timer();
  void Timer13_Timer();
  void Timer15_Timer();
  // The scene world of this window, which the scene loader and the players move.
  SceneWorld& sceneWorld();

  // Closing: the farewell, then the exit timer (see ExitSequence). `cancel` is left true
  // while the window is to stay.
  void Form_Unload(int16_t& cancel);
  void Form_Unload() override;
  void Timer9_Timer();
  // Starts the program's exit, as the exit button does.
  void ExitMorvek();
  // Ends the program at once, silently, after the exit's saves (a termination signal). Before
  // start-up has loaded the settings there is nothing to save and the program just ends.
  static void EndWithoutFarewell();

  // One tick of the idle scheduler.
  void Timer1_Timer();
  // Does nothing: the sensor board has no driver of its own.
  void TurnOnVagina() {}
  void Timer24_Timer();

  // The magic balls: their directions, ring flags and spirals, and the toy's motions.
  BallMotion Balls;
  void Timer16_Timer();
  void Timer18_Timer();
  void Loadspiral(int ball);
  void Timer17_Timer() { spiralTick(1); }
  void Timer19_Timer() { spiralTick(2); }
  void Timer20_Timer() { spiralTick(3); }
  void Timer21_Timer() { spiralTick(4); }
  void Timer22_Timer() { spiralTick(5); }

  // A press on the window's background (button mask 1 left, 2 right, 4 middle; pixels).
  void Form_MouseDown(int button, double x, double y);
  // Releasing the menu button pops up the main menu there (pixels of the button).
  void Image3_MouseUp(int button, double x, double y);

  // Dragging the news picture and the chat panel (left button only; positions in pixels).
  void NewsImage_MouseDown(int button, double x, double y);
  void NewsImage_MouseMove(int button, double x, double y);
  void NewsImage_MouseUp(int button);
  void Picture2_MouseDown(int button, double x, double y);
  void Picture2_MouseMove(int button, double x, double y);
  // The controls the chat panel carries, and the panel brought to the front with them.
  std::vector<QWidget*> chatPanelControls();
  void raiseChatPanel();
  void Picture5_MouseMove(int button, double x, double y);

  // What ends the program once the exit has unloaded every window; main() sets it, tests may
  // record it. Unset, nothing more happens.
  static void setProgramEnd(std::function<void()> end);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  // Closing the main window by its frame is a close request.
  void closeEvent(QCloseEvent* event) override;
  // The main window restored, however (its taskbar entry, the window manager), brings back
  // the windows its minimise button took down with it.
  void changeEvent(QEvent* event) override;

 private:
  std::vector<QPointer<QWidget>> minimizedWithMain_;
  QImage skinPicture_;
  QPixmap skinPixmap_;
  QPoint dragOffset_;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Exit;
  struct ExitDeleter {
    void operator()(Exit* exit) const;
  };
  std::unique_ptr<Exit, ExitDeleter> exit_;
  void connectShellControls();
  void connectFace();
  class FaceWorld;
  struct FaceWorldDeleter {
    void operator()(FaceWorld* world) const;
  };
  std::unique_ptr<FaceWorld, FaceWorldDeleter> faceWorld_;
  static int buttonMask(Qt::MouseButtons buttons);
  void connectBalls();
  void spiralTick(int ball);
  class BallPlaces;
  struct BallPlacesDeleter {
    void operator()(BallPlaces* places) const;
  };
  std::unique_ptr<BallPlaces, BallPlacesDeleter> ballPlaces_;
  int16_t NewsGrabX = 0, NewsGrabY = 0, PanelGrabX = 0, PanelGrabY = 0;
};
