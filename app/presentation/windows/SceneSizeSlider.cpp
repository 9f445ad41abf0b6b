// The scene window's size slider: the main window's width in pixels, its height in the ratio
// 1.325, its skin laid out again at each change, its scene picture at the release.
//
// The window follows the slider both ways, as large as the screen lets it be whole: it never
// grows past the free screen area nor shrinks past the size that holds its console whole, and
// it keeps its place (the corner the user left it at), moved only as far as it must to stay on
// the screen. While the thumb is dragged the skin is
// scaled fast; the release resamples it once at full quality.
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "presentation/SceneLoader.h"
#include "presentation/SkinSizes.h"
#include "presentation/windows/PresentationNeighbours.h"
#include "presentation/windows/SceneManager.h"
#include "presentation/windows/SkinLayoutWindows.h"

void SceneManager::SizeMainWindow(int sliderValue) {
  Form& main = mainWindowParts().window();
  // The place the user gave the window; a place this slider gave it is not the user's.
  if (!placedBySize_ || main.pos() != *placedBySize_) sizeAnchor_ = main.pos();
  const QSize frame = windowFrameSize(main) - main.size();
  main.resize(skinsizes::mainWindowWithin(sliderValue, freeScreenArea().size(), frame));
  main.placeAt(sizeAnchor_);
  placedBySize_ = main.pos();
}

void SceneManager::KeepConsoleInside() {
  SkinnedMainWindow& parts = mainWindowParts();
  const Form& main = parts.window();
  QWidget& frame = parts.console();
  if (!consolePlacedAt_ || frame.pos() != *consolePlacedAt_) consoleAnchor_ = frame.pos();
  const QRegion outline = main.mask();
  const auto inOutline = [&](QPoint pixel) {
    return outline.isEmpty() ? main.rect().contains(pixel) : outline.contains(pixel);
  };
  const QPoint moved =
      skinsizes::consoleInside(QRect(consoleAnchor_, frame.size()), main.size(), inOutline) -
      frame.pos();
  for (QWidget* inside : parts.consoleControls()) inside->move(inside->pos() + moved);
  frame.move(frame.pos() + moved);
  consolePlacedAt_ = frame.pos();
}

void SceneManager::ucSlider3_Change() {
  // Before the opening line the start-up has sized the window already.
  if (!g.OpeningLineDone) return;
  // Never so small that the docked console no longer fits in it whole.
  const QSize console = mainWindowParts().console().size();
  SizeMainWindow(std::max(ucSlider3.Value(), skinsizes::smallestMainWindowFor(console)));
  // The scene window stays under the pointer while its slider is dragged; the others move
  // clear of the main window's title bar at the release.
  if (ucSlider3.isDragging()) {
    ResetSkinWhileDragging();
    return;
  }
  ResetSkinForResize();
  KeepTitleBarsClear();
}

void SceneManager::ucSlider3_MouseUp() {
  SkinnedMainWindow& main = mainWindowParts();
  // The skin at full quality once the drag is over.
  if (!draggedSkin_.isNull()) {
    draggedSkin_ = QImage();
    ResetSkinForResize();
  }
  KeepTitleBarsClear();
  const QSize size = main.window().size();
  const QRectF place = skinsizes::scenePicturePlace(QSizeF(size), size.width());
  main.scenePicture().setGeometry(place.toRect());
  LoadScene();
}
