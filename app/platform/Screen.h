// The screen the windows lay themselves out for: its size in pixels and its twips per pixel
// (15 on this platform). Tests may set the size the program sees.
#pragma once

#include <QSize>

namespace screen {

// The primary screen's size in pixels (the size set for tests when one is set).
QSize sizeInPixels();
// Sets the size the program sees; an empty size restores the real screen.
void setSizeForTests(QSize size);

constexpr int kTwipsPerPixelX = 15;
constexpr int kTwipsPerPixelY = 15;

}  // namespace screen
