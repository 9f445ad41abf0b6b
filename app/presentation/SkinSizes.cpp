// The main window's and its scene picture's proportions.
#include "presentation/SkinSizes.h"

namespace skinsizes {

QSizeF mainWindowForSlider(int value) { return {double(value), value / 1.325}; }

QRectF scenePicturePlace(QSizeF window, double clientWidth) {
  const double width = clientWidth - (clientWidth / 15) * 2;
  return {window.width() / 15, window.height() / 12, width, width / 1.4};
}

}  // namespace skinsizes
