// Where the start-up puts its three windows, chosen once for all three before any is shown: the
// main window, the scene window beside it, and the chat window where the user types. The chat
// window must never hide the main window's menu corner, and its input box must stay in sight.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

struct StartLayout {
  QPoint main, scene, chat;  // top-left corners of the windows' frames
};

// The gap between two windows of the layout.
inline constexpr int kStartLayoutGap = 8;

// The layout in `area` (the screen's free area) of windows whose frames have the given sizes:
// the chat window below the main window and the scene window to its right when the three fit
// so; else the three side by side; else the main window at the top with the scene window beside
// it and the chat window at the bottom of the area, over the main window's lower part. The
// group is centred in the area.
StartLayout arrangeStartWindows(const QRect& area, QSize main, QSize scene, QSize chat);
