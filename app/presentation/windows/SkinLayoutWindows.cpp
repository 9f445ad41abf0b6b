// The skin layout's view of the scene window, the chat window and the main window's console.
// The console's controls lie on the main window beside the frame that shows the console's
// border; the skin places them from the frame's corner, so they move with it.
#include "presentation/windows/SkinLayoutWindows.h"

#include <QLabel>
#include <QPixmap>
#include <cmath>

#include "core/Globals.h"
#include "platform/ErrorReport.h"
#include "platform/Screen.h"
#include "platform/windows/PictureControls.h"
#include "presentation/SkinLayout.h"
#include "presentation/WindowPlaces.h"
#include "presentation/windows/PresentationNeighbours.h"
#include "presentation/windows/SceneManager.h"

namespace {

// Control places pass through this code in pixels, window places in twips; these factors convert
// only the latter.
constexpr double kTwipsX = screen::kTwipsPerPixelX;
constexpr double kTwipsY = screen::kTwipsPerPixelY;

// Rounds to the nearest pixel, halves away from zero: 10.5 gives 11 and -10.5 gives -11.
int pixels(double value) { return static_cast<int>(std::lround(value)); }

// Each of the four values is rounded by itself, so the right edge can land a pixel off its own
// rounding: left 0.5 and width 10.5 give 1 and 11, ending at 12 rather than 11.
QRect toPixels(const QRectF& place) {
  return {pixels(place.left()), pixels(place.top()), pixels(place.width()), pixels(place.height())};
}

// Answers the skin layout's questions and carries out its placements on the live widgets. It keeps
// no state of its own: each call looks the widgets up again, so a place read after a change shows
// that change.
class SkinnedWindows : public SkinLayoutWorld {
 public:
  QRectF place(SkinControl control) const override {
    QRectF at = widget(control).geometry();
    // The console's controls share the main window's coordinates with the frame, so the frame's
    // corner is taken off: with the frame at (40, 300), a reply box at (50, 320) is reported at
    // (10, 20).
    if (insideConsole(control)) at.translate(-main().console().pos());
    return at;
  }

  void setPlace(SkinControl control, const QRectF& place) override {
    QWidget& target = widget(control);
    QRect at = toPixels(place);
    if (control == SkinControl::ConsoleFrame) {
      // The controls inside the frame move with it.
      const QPoint moved = at.topLeft() - target.pos();
      // The shift has to be measured before the frame itself is moved below. A frame going from
      // (40, 300) to (60, 290) shifts each control by (20, -10), which leaves its place from the
      // frame's corner unchanged; a mere change of size shifts nothing.
      for (QWidget* inside : main().consoleControls()) inside->move(inside->pos() + moved);
    } else if (insideConsole(control)) {
      // The reverse of the translation in place(). It uses the frame's present corner, so a later
      // move of the frame carries the control along.
      at.translate(main().console().pos());
    }
    target.setGeometry(at);
  }

  QRectF windowTwips(SkinWindow which) const override {
    const QWidget& window = this->window(which);
    // For a top-level window Qt counts x and y from the frame's corner but width and height
    // without the frame. move() and resize() in setWindowTwips follow the same convention, so a
    // rectangle read here can be written back unchanged.
    return {window.x() * kTwipsX, window.y() * kTwipsY, window.width() * kTwipsX,
            window.height() * kTwipsY};
  }

  void setWindowTwips(SkinWindow which, const QRectF& twips) override {
    QWidget& window = this->window(which);
    window.move(pixels(twips.left() / kTwipsX), pixels(twips.top() / kTwipsY));
    window.resize(pixels(twips.width() / kTwipsX), pixels(twips.height() / kTwipsY));
  }

  QPointF mainWindowTwips() const override {
    const QWidget& window = main().window();
    return {window.x() * kTwipsX, window.y() * kTwipsY};
  }

  // The outline is cut again from the window's skin picture at its new size.
  void refreshOutline(SkinWindow which) override {
    if (which == SkinWindow::Scene)
      forms::get<SceneManager>().ShapedForm1.Apply();
    else
      chatWindowParts().outline().Apply();
  }

  // Tells the window's state only; a hidden window that is neither minimized nor maximized counts
  // as normal too.
  bool chatWindowNormal() const override {
    const Form& chat = chatWindowParts().window();
    return !chat.isMinimized() && !chat.isMaximized();
  }
  bool chatWindowVisible() const override { return chatWindowParts().window().Visible(); }

  void setActivePicture(ActivePicture which, const QImage& picture) override {
    forms::get<SceneManager>().setActiveLook(which, picture);
  }

  // The chat window opens beside the main window.
  void detachChat() override {
    // QRect's right edge is its last pixel, so 12 leaves 11 pixels free: a main window frame at
    // 100, 800 wide, ends at 899 and the chat window starts at 911.
    chatWindowParts().window().move(main().window().frameGeometry().topRight() + QPoint(12, 0));
    chatWindowParts().detachFromConsole();
  }

  void repaintTexts() override {
    SkinnedChatWindow& chat = chatWindowParts();
    for (QWidget* box : std::initializer_list<QWidget*>{&main().replyBox(), &main().inputBox(),
                                                        &chat.replyBox(), &chat.inputBox()})
      box->update();
    forms::get<SceneManager>().List1.update();
  }

 private:
  static SkinnedMainWindow& main() { return mainWindowParts(); }

  // Rests on the order of the SkinControl enumerators: those after ConsoleFrame must all be
  // controls placed from the frame's corner, and no others may follow it.
  static bool insideConsole(SkinControl control) { return control > SkinControl::ConsoleFrame; }

  static QWidget& window(SkinWindow which) {
    if (which == SkinWindow::Scene) return forms::get<SceneManager>();
    return chatWindowParts().window();
  }

  static QWidget& widget(SkinControl control) {
    SceneManager& scenes = forms::get<SceneManager>();
    SkinnedChatWindow& chat = chatWindowParts();
    switch (control) {
      case SkinControl::SceneMinimize: return scenes.Image1;
      case SkinControl::SceneExit: return scenes.Image2;
      case SkinControl::SceneProperties: return scenes.Image3;
      case SkinControl::SceneSoundSwitch: return scenes.soundSwitch();
      case SkinControl::SceneAlternateSwitch: return scenes.holdTriggerSwitch();
      case SkinControl::SceneTriggerSwitch: return scenes.triggerSwitch();
      case SkinControl::SceneSkinChooser: return scenes.Combo1;
      case SkinControl::SceneSkinIndexSlider: return scenes.ucSlider1;
      case SkinControl::SceneList: return scenes.List1;
      case SkinControl::SceneVolumeSlider: return scenes.volumeSlider();
      case SkinControl::SceneHueSlider: return scenes.ucSlider2;
      case SkinControl::ChatMinimize: return chat.minimizeButton();
      case SkinControl::ChatExit: return chat.exitButton();
      case SkinControl::ChatCorrection: return chat.correctionButton();
      case SkinControl::ChatThinking: return chat.thinkingIndicator();
      case SkinControl::ChatPause: return chat.pauseButton();
      case SkinControl::ChatReplyBox: return chat.replyBox();
      case SkinControl::ChatInputBox: return chat.inputBox();
      case SkinControl::ConsoleFrame: return main().console();
      case SkinControl::ConsoleCorrection: return main().correctionButton();
      case SkinControl::ConsoleThinking: return main().thinkingIndicator();
      case SkinControl::ConsolePause: return main().pauseButton();
      case SkinControl::ConsoleReplyBox: return main().replyBox();
      case SkinControl::ConsoleInputBox: return main().inputBox();
    }
    // Reached only by a value that no case names. setPlace looks its widget up first, so nothing
    // has moved when this is thrown.
    throw RuntimeError(5, "Invalid procedure call or argument");
  }
};

}  // namespace

// The scene's hue must be in g.SkinHue before this runs, because an active picture handed on by
// the layout is drawn at that hue at once; ChooseSkin sets it in an earlier step.
void LayOutSkinnedWindows(const std::string& skin, const errorreport::Steps& steps) {
  SkinnedWindows windows;
  skinlayout::layOutSkinnedWindows(
      skin, windows, steps,
      SkinStart{g.StartingUp, static_cast<double>(screen::sizeInPixels().height())});
}

namespace {

// A shown window's frame, and its title bar.
TitledWindow titled(const QWidget& window, std::initializer_list<const QWidget*> buttons) {
  return {window.frameGeometry(), titleStrip(window, buttons).height()};
}

// Qt still reports a minimized window as visible, so both tests are needed.
bool onScreen(const QWidget& window) { return window.isVisible() && !window.isMinimized(); }

}  // namespace

void KeepTitleBarsClear() {
  SkinnedMainWindow& mainParts = mainWindowParts();
  const Form& main = mainParts.window();
  if (!onScreen(main)) return;
  // The two lists are filled in pairs, scene window before chat window; the corners computed below
  // are matched to the windows by index.
  std::vector<QWidget*> windows;
  std::vector<TitledWindow> movable;
  SceneManager& scenes = forms::get<SceneManager>();
  if (onScreen(scenes)) {
    windows.push_back(&scenes);
    movable.push_back(titled(scenes, {&scenes.Image1, &scenes.Image2}));
  }
  SkinnedChatWindow& chatParts = chatWindowParts();
  // made() is asked first, so a chat window not yet made is left out before its window is touched.
  if (chatParts.made() && onScreen(chatParts.window())) {
    Form& chat = chatParts.window();
    windows.push_back(&chat);
    movable.push_back(titled(chat, {&chatParts.minimizeButton(), &chatParts.exitButton()}));
  }
  const TitledWindow fixed =
      titled(main, {&mainParts.menuButton(), &mainParts.minimizeButton(), &mainParts.exitButton()});
  const std::vector<QPoint> corners = placeClearOfTitleBars(freeScreenArea(), fixed, movable);
  // Each above the ones before it, so a window that had to lie over another covers no part
  // of its title bar.
  for (size_t at = 0; at < windows.size(); ++at) {
    // move() sets the frame's corner, hence the comparison with frameGeometry(). A window already
    // in place is not moved but is still raised, which leaves the chat window on top when both are
    // shown.
    if (windows[at]->frameGeometry().topLeft() != corners[at]) windows[at]->move(corners[at]);
    windows[at]->raise();
  }
}
