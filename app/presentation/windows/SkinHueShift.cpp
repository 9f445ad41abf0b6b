// The hue slider of the scene window: a release of the slider starts Timer2; its first tick
// locks the slider and shifts every skin picture on screen by the difference between the
// slider and the hue the pictures carry, its second tick unlocks the slider. While the change
// is pending any touch of the slider locks it, so no second change can start.
#include "core/Globals.h"
#include "platform/ErrorReport.h"
#include "presentation/windows/SceneManager.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"

void SceneManager::ucSlider2_MouseUp() {
  if (Timer2.Enabled()) {
    ucSlider2.setEnabled(false);
    return;
  }
  HueTimerTicks = 0;
  Timer2.setEnabled(true);
}

void SceneManager::ucSlider2_Touched() {
  if (Timer2.Enabled()) ucSlider2.setEnabled(false);
}

void SceneManager::Timer2_Timer() {
  if (HueTimerTicks == 0) {
    ucSlider2.setEnabled(false);
    ChangeSkinHue();
  }
  ++HueTimerTicks;
  if (HueTimerTicks == 2) {
    Timer2.setEnabled(false);
    ucSlider2.setEnabled(true);
  }
}

void SceneManager::ChangeSkinHue() {
  const errorreport::Steps step("SceneManager", "ChangeSkinHue");
  int16_t change = 0;
  step(1, [&] { change = static_cast<int16_t>(ucSlider2.Value() - g.SkinHue); });
  // Each window's picture as it shows now, shifted by the change. The key colour survives the
  // shift, so each outline keeps cutting magenta.
  const auto shift = [&](auto& window) {
    Xpress1.setPicture(window.SkinPicture());
    Xpress1.ShiftHue(change, 0, 0);
    window.setSkinPicture(Xpress1.Picture());
  };
  auto& main = forms::get<MainInterface>();
  auto& chat = forms::get<ChatWindow>();
  step(2, [&] {
    if (!g.MainWindowSkinImage.empty()) shift(main);
  });
  step(3, [&] {
    if (!g.ChatWindowSkinImage.empty()) shift(chat);
  });
  step(4, [&] {
    if (!g.SceneWindowSkinImage.empty()) shift(*this);
  });
  step(5, [&] {
    if (g.ConsoleBorderSkinImage.empty()) return;
    Xpress2.ShiftHue(change, 0, 0);
    main.setConsoleBorder(QPixmap::fromImage(Xpress2.Picture()));
  });
  step(6, [&] {
    main.ShapedForm1.Apply();
    chat.ShapedForm1.Apply();
    ShapedForm1.Apply();
  });
  step(7, [this] { g.SkinHue = static_cast<int16_t>(ucSlider2.Value()); });
  step(7, [this] { showActiveLooks(); });
}

void SceneManager::setActiveLook(ActivePicture which, const QImage& picture) {
  activeLooks_[which == ActivePicture::Thinking ? 0 : 1] = picture;
  showActiveLooks();
}

void SceneManager::showActiveLooks() {
  auto& main = forms::get<MainInterface>();
  const auto look = [this](const QImage& picture) {
    PictureControl work;
    work.setPicture(picture);
    if (g.SkinHue != 0) work.ShiftHue(g.SkinHue, 0, 0);
    QImage shown = work.Picture().convertToFormat(QImage::Format_ARGB32);
    const QRgb background = shown.pixel(0, 0);
    for (int y = 0; y < shown.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
      for (int x = 0; x < shown.width(); ++x)
        if (line[x] == background) line[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(shown);
  };
  if (!activeLooks_[0].isNull()) main.thinkingLook() = look(activeLooks_[0]);
  if (!activeLooks_[1].isNull()) main.pausedLook() = look(activeLooks_[1]);
  // Buttons showing the paused look now show the new one.
  if (!g.ChatPaused) return;
  if (main.pauseButton().hasPicture()) main.pauseButton().setPicture(main.pausedLook());
  if (forms::isLoaded<ChatWindow>() && forms::get<ChatWindow>().Image5.hasPicture())
    forms::get<ChatWindow>().Image5.setPicture(main.pausedLook());
}
