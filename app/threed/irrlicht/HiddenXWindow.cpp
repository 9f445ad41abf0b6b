// The unmapped X window of the OpenGL renderer, and the turns of the engines' contexts.
#include "threed/irrlicht/HiddenXWindow.h"

#include <GL/glx.h>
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

ContextTurn::ContextTurn(void* display, unsigned long window, void* context) {
  GLXContext current = glXGetCurrentContext();
  if (current) {
    display_ = glXGetCurrentDisplay();
    drawable_ = glXGetCurrentDrawable();
    context_ = current;
  }
  // Only a context switched away from is made current again (the own one may be gone by the
  // turn's end, with its engine), or any when the turn only keeps the current one.
  restore_ = !display || !context;
  if (display && context && context != current) {
    glXMakeCurrent(static_cast<Display*>(display), window, static_cast<GLXContext>(context));
    restore_ = true;
  }
}

ContextTurn::~ContextTurn() {
  if (restore_ && context_ && glXGetCurrentContext() != context_)
    glXMakeCurrent(static_cast<Display*>(display_), drawable_, static_cast<GLXContext>(context_));
}

}  // namespace threed
