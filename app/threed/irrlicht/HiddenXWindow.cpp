// The unmapped X window of the OpenGL renderer.
#include "threed/irrlicht/HiddenXWindow.h"

#include <X11/Xlib.h>

namespace threed {

HiddenXWindow::HiddenXWindow() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return;
  display_ = display;
  window_ = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 64, 64, 0, 0, 0);
  XFlush(display);
}

HiddenXWindow::~HiddenXWindow() {
  if (!display_) return;
  auto* display = static_cast<Display*>(display_);
  if (window_) XDestroyWindow(display, window_);
  XCloseDisplay(display);
}

}  // namespace threed
