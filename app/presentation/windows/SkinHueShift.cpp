// The hue slider of the scene window: a release of the slider starts Timer2; its first tick
// locks the slider and shifts every skin picture on screen by the difference between the
// slider and the hue the pictures carry, its second tick unlocks the slider. While the change
// is pending any touch of the slider locks it, so no second change can start. The skin's
// active pictures (busy, paused) are shown at the hue the skin carries.
#include <QLabel>
#include <vector>

#include "core/Globals.h"
#include "platform/ErrorReport.h"
#include "presentation/windows/PresentationNeighbours.h"
#include "presentation/windows/SceneManager.h"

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
  const auto shift = [&](SkinnedWindow& window) {
    Xpress1.setPicture(window.skinPicture());
    Xpress1.ShiftHue(change, 0, 0);
    window.setSkinPicture(Xpress1.Picture());
  };
  SkinnedMainWindow& main = mainWindowParts();
  SkinnedChatWindow& chat = chatWindowParts();
  SkinnedForm<SceneManager> scene;
  step(2, [&] {
    if (!g.MainWindowSkinImage.empty()) shift(main);
  });
  step(3, [&] {
    if (!g.ChatWindowSkinImage.empty()) shift(chat);
  });
  step(4, [&] {
    if (!g.SceneWindowSkinImage.empty()) shift(scene);
  });
  step(5, [&] {
    if (g.ConsoleBorderSkinImage.empty()) return;
    Xpress2.ShiftHue(change, 0, 0);
    main.console().setPixmap(QPixmap::fromImage(Xpress2.Picture()));
  });
  step(6, [&] {
    main.outline().Apply();
    chat.outline().Apply();
    ShapedForm1.Apply();
  });
  step(7, [this] { g.SkinHue = static_cast<int16_t>(ucSlider2.Value()); });
  step(8, [this] { showActiveLooks(); });
}

namespace {

// The picture with the pixels of its top-left corner's colour that reach its edge through
// that colour made clear: the background around a button's face. A picture that is all
// background stays as it is.
QImage withoutBackground(const QImage& picture) {
  QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
  if (shown.isNull()) return shown;
  const QRgb background = shown.pixel(0, 0);
  const int width = shown.width(), height = shown.height();
  std::vector<bool> clear(static_cast<size_t>(width) * static_cast<size_t>(height));
  std::vector<QPoint> pending;
  for (int x = 0; x < width; ++x) pending.insert(pending.end(), {{x, 0}, {x, height - 1}});
  for (int y = 0; y < height; ++y) pending.insert(pending.end(), {{0, y}, {width - 1, y}});
  size_t cleared = 0;
  while (!pending.empty()) {
    const QPoint at = pending.back();
    pending.pop_back();
    if (at.x() < 0 || at.y() < 0 || at.x() >= width || at.y() >= height) continue;
    const size_t index =
        static_cast<size_t>(at.y()) * static_cast<size_t>(width) + static_cast<size_t>(at.x());
    if (clear[index] || shown.pixel(at) != background) continue;
    clear[index] = true;
    ++cleared;
    pending.insert(pending.end(),
                   {at + QPoint(1, 0), at - QPoint(1, 0), at + QPoint(0, 1), at - QPoint(0, 1)});
  }
  if (cleared == clear.size()) return shown;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (clear[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)])
        shown.setPixel(x, y, qRgba(0, 0, 0, 0));
  return shown;
}

}  // namespace

void SceneManager::setActiveLook(ActivePicture which, const QImage& picture) {
  activeLooks_[which == ActivePicture::Thinking ? 0 : 1] = picture;
  showActiveLooks();
}

void SceneManager::showActiveLooks() {
  SkinnedMainWindow& main = mainWindowParts();
  const auto look = [](const QImage& picture) {
    PictureControl work;
    work.setPicture(picture);
    if (g.SkinHue != 0) work.ShiftHue(g.SkinHue, 0, 0);
    return QPixmap::fromImage(withoutBackground(work.Picture()));
  };
  if (!activeLooks_[0].isNull()) main.thinkingLook() = look(activeLooks_[0]);
  if (!activeLooks_[1].isNull()) main.pausedLook() = look(activeLooks_[1]);
  // Buttons showing the paused look now show the new one.
  if (!g.ChatPaused) return;
  if (main.pauseButton().hasPicture()) main.pauseButton().setPicture(main.pausedLook());
  SkinnedChatWindow& chat = chatWindowParts();
  if (chat.made() && chat.pauseButton().hasPicture())
    chat.pauseButton().setPicture(main.pausedLook());
}
