// The main window's sizes that the scene window's size slider gives: the window keeps the
// width-to-height ratio 1.325 and its scene picture the ratio 1.4. The settings loader lays
// out the scene picture with the same formulas.
#pragma once

#include <QRectF>
#include <QSizeF>

namespace skinsizes {

// The main window for the size slider's value, in pixels: `value` wide, `value` / 1.325 high.
QSizeF mainWindowForSlider(int value);

// The main window for the size slider's value in whole pixels, made smaller in the same ratio
// when the window with its frame (`frame`: what the frame adds to the window) would not fit
// `area`, so the whole window and its title bar stay on the screen.
QSize mainWindowWithin(int value, QSize area, QSize frame);

// The scene picture's place in pixels of a main window of `window` pixels whose client area
// is `clientWidth` pixels wide: Left a fifteenth of the width, Top a twelfth of the height,
// the width less two fifteenths of the client width, the height that width / 1.4.
QRectF scenePicturePlace(QSizeF window, double clientWidth);

}  // namespace skinsizes
