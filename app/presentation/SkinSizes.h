// The main window's sizes that the scene window's size slider gives: the window keeps the
// width-to-height ratio 1.325 and its scene picture the ratio 1.4. The settings loader lays
// out the scene picture with the same formulas.
#pragma once

#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <functional>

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

// The console frame at `console` (pixels of the main window), moved the least to lie whole
// in a main window of `window` pixels whose outline holds the pixels for which `inOutline` is
// true (a skinned window's outline is convex: a frame whose corners lie in it lies in it whole).
// Where the window is smaller than the console, its top-left corner goes to the window's.
QPoint consoleInside(const QRect& console, QSize window,
                     const std::function<bool(QPoint)>& inOutline);

// The smallest slider value (the main window's width) whose window holds a console of
// `console` whole, with room for the rounded corners of the skin's outline.
int smallestMainWindowFor(QSize console);

}  // namespace skinsizes
