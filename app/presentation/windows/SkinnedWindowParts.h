// The parts of the main window and the chat window that the skin windows dress, lay out and
// size. Both windows live in a folder above this one; the program's wiring implements these
// over them, and PresentationNeighbours hands them out.
#pragma once

#include <QImage>
#include <QPixmap>
#include <vector>

#include "platform/windows/Forms.h"

class PictureImage;
class QLabel;
class QWidget;
class ShapedForm;
class TextBox;

// A window the skin dresses: the window, the skin picture it is drawn from (empty: none) and the
// outline cut from that picture.
class SkinnedWindow {
 public:
  virtual ~SkinnedWindow() = default;
  virtual Form& window() = 0;
  virtual const QImage& skinPicture() = 0;
  virtual void setSkinPicture(const QImage& picture) = 0;
  virtual ShapedForm& outline() = 0;
};

// A skinned window that carries the chat (the main window in its console, or the chat window):
// its minimize and exit click areas and the chat's controls.
class SkinnedChatCarrier : public SkinnedWindow {
 public:
  virtual PictureImage& minimizeButton() = 0;
  virtual PictureImage& exitButton() = 0;
  virtual PictureImage& correctionButton() = 0;
  virtual QWidget& thinkingIndicator() = 0;
  virtual PictureImage& pauseButton() = 0;
  virtual TextBox& replyBox() = 0;
  virtual TextBox& inputBox() = 0;
};

// The main window: its menu click area, the console (the frame that shows the console's border
// and the controls lying on the window beside it), the pictures of its active indicators and
// the scene picture.
class SkinnedMainWindow : public SkinnedChatCarrier {
 public:
  virtual PictureImage& menuButton() = 0;
  virtual QLabel& console() = 0;
  virtual std::vector<QWidget*> consoleControls() = 0;
  // What the thinking indicator and the pause buttons show while a turn runs or the self-talk
  // is paused.
  virtual QPixmap& thinkingLook() = 0;
  virtual QPixmap& pausedLook() = 0;
  virtual PictureImage& scenePicture() = 0;
};

// The chat window. Asking for a part makes the window; `made` does not.
class SkinnedChatWindow : public SkinnedChatCarrier {
 public:
  virtual bool made() = 0;
  // Takes the chat out of the main window's console into the chat window.
  virtual void detachFromConsole() = 0;
};

// The skinned parts of a window class that names them as the skinned windows do (SkinPicture,
// setSkinPicture, ShapedForm1), reached through the window registry.
template <class Window, class Parts = SkinnedWindow>
class SkinnedForm : public Parts {
 public:
  Form& window() override { return forms::get<Window>(); }
  const QImage& skinPicture() override { return forms::get<Window>().SkinPicture(); }
  void setSkinPicture(const QImage& picture) override {
    forms::get<Window>().setSkinPicture(picture);
  }
  ShapedForm& outline() override { return forms::get<Window>().ShapedForm1; }
};

// The same for a window that carries the chat, its controls by the names both such windows
// give them.
template <class Window, class Parts>
class SkinnedChatForm : public SkinnedForm<Window, Parts> {
 public:
  PictureImage& minimizeButton() override { return forms::get<Window>().minimizeButton(); }
  PictureImage& exitButton() override { return forms::get<Window>().exitButton(); }
  PictureImage& correctionButton() override { return forms::get<Window>().correctionButton(); }
  QWidget& thinkingIndicator() override { return forms::get<Window>().thinkingIndicator(); }
  PictureImage& pauseButton() override { return forms::get<Window>().pauseButton(); }
  TextBox& replyBox() override { return forms::get<Window>().replyBox(); }
  TextBox& inputBox() override { return forms::get<Window>().inputBox(); }
};
