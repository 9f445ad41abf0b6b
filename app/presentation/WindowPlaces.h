// Where the scene window and the chat window go beside the main window so that no one of the
// three covers another's title bar (the strip at the top of each window that holds its
// buttons and by which it is moved). Plain rectangles in screen pixels: the windows' frames.
#pragma once

#include <QRect>
#include <vector>

// A window's frame and the height of its title bar from the frame's top.
struct TitledWindow {
  QRect frame;
  int titleHeight = 0;
  QRect titleBar() const { return {frame.topLeft(), QSize(frame.width(), titleHeight)}; }
};

// The top-left corners for `movable` (in order), with `fixed` staying where it is (the main
// window). Each movable window keeps its place when that lies in `area`, it and the windows
// before it lie over none of each other's title bars and none of them covers any of it; else
// it takes the place in `area` with the title bars free where they cover the least of it (none
// where the screen has room), the nearest of such places. Where the title bars cannot all be
// free, it takes the nearest place where it, stacked above the windows before it, lies over
// none of their title bars (the caller raises the windows in order); where there is none
// either, it stays.
std::vector<QPoint> placeClearOfTitleBars(const QRect& area, const TitledWindow& fixed,
                                          const std::vector<TitledWindow>& movable);
