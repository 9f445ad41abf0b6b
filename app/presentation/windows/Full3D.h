// The full-screen window "Xaro FullScreen": the current scene over the whole screen, painted
// with QPainter by the frame logic (FullScreenFrame) on every tick of its frame timer, with the
// line the user types into its hidden box and her reply as text blocks the mouse drags. Esc
// leaves the mode, F2 and F3 show and hide her blink, the arrows step through the scene list.
// Enter runs a chat turn through the same turn steps as the other input boxes.
#pragma once

#include <QPoint>

#include "platform/Timer.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "presentation/FullScreenFrame.h"

class Full3D : public Form, public FullScreenFrameWorld {
  Q_OBJECT
 public:
  Full3D();
  ~Full3D() override;

  Timer Timer1;           // the frame loop, 10 ms
  Timer TextCursorTimer;  // the cursor's blink, 300 ms
  Timer Timer25;          // the turn step, 1 ms
  TextBox Text1;          // the typed line, outside the visible area

  // The typed line as it is drawn (with the cursor while it shows).
  const std::string& FullTypedText() const { return FullTypedText_; }
  // The frame the window shows now, painted afresh.
  QImage currentFrame();

  void Timer1_Timer();
  void Text1_Change();
  void Text1_KeyUp(int keyCode, int shift);
  void TextCursorTimer_Timer();
  void Timer25_Timer();
  void Form_MouseUp();

  // FullScreenFrameWorld
  void showHint() override;
  void coverScreen(QSize screen) override;
  void makeFonts(const FullScreenFont& out, const FullScreenFont& in) override;
  void showAndStart() override;
  void leaveFullScreen() override;
  bool headViewShown() override;
  void enterRenderLoop() override;
  int sceneCount() override;
  std::string sceneAt(int index) override;
  void loadScene() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void paintFrame(QPainter& painter);

  FullScreenScaled scaled_;
  FullScreenFonts fonts_;
  std::string FullTypedText_;
  int16_t TurnStep = 0;  // 0: Timer25's next tick shows the indicator, 1: it runs the turn
  QPoint lastPointer_;
  bool pointerKnown_ = false;
  FullScreenMouse mouse_;
};
