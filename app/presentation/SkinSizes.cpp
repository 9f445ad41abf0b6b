// The main window's and its scene picture's proportions.
#include "presentation/SkinSizes.h"

#include <algorithm>
#include <cmath>

namespace skinsizes {

QSizeF mainWindowForSlider(int value) { return {double(value), value / 1.325}; }

QSize mainWindowWithin(int value, QSize area, QSize frame) {
  const QSizeF wanted = mainWindowForSlider(value);
  const double room = std::min((area.width() - frame.width()) / wanted.width(),
                               (area.height() - frame.height()) / wanted.height());
  const double scale = std::clamp(room, 0.0, 1.0);
  return {static_cast<int>(std::lround(wanted.width() * scale)),
          static_cast<int>(std::lround(wanted.height() * scale))};
}

QRectF scenePicturePlace(QSizeF window, double clientWidth) {
  const double width = clientWidth - (clientWidth / 15) * 2;
  return {window.width() / 15, window.height() / 12, width, width / 1.4};
}

}  // namespace skinsizes
