// The scene window's size slider: the main window's width in pixels, its height in the ratio
// 1.325, its skin laid out again at each change, its scene picture at the release.
#include <cmath>

#include "core/Globals.h"
#include "platform/Screen.h"
#include "presentation/SceneLoader.h"
#include "presentation/SkinSizes.h"
#include "presentation/windows/SceneManager.h"
#include "shell/windows/MainInterface.h"

void SceneManager::ucSlider3_Change() {
  // Before the opening line the start-up has sized the window already.
  if (!g.OpeningLineDone) return;
  auto& main = forms::get<MainInterface>();
  // A window taller than the screen is only brought back inside it, one pixel short.
  const int screenHeight = screen::sizeInPixels().height();
  if (main.height() > screenHeight) {
    main.resize(main.width(), screenHeight - 1);
    return;
  }
  const QSizeF size = skinsizes::mainWindowForSlider(ucSlider3.Value());
  main.resize(static_cast<int>(std::lround(size.width())),
              static_cast<int>(std::lround(size.height())));
  ResetSkinForResize();
}

void SceneManager::ucSlider3_MouseUp() {
  auto& main = forms::get<MainInterface>();
  const QRectF place = skinsizes::scenePicturePlace(QSizeF(main.size()), main.width());
  main.MainPic.setGeometry(place.toRect());
  LoadScene();
}
