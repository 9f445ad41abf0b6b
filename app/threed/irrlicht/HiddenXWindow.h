// A window of the X server that is never mapped: the OpenGL renderer draws its views into
// pictures of their own and needs this window only for its context. X11's headers stay in
// HiddenXWindow.cpp, since their macros clash with Qt's.
#pragma once

namespace threed {

class HiddenXWindow {
 public:
  HiddenXWindow();  // no window when there is no X display
  ~HiddenXWindow();
  HiddenXWindow(const HiddenXWindow&) = delete;
  HiddenXWindow& operator=(const HiddenXWindow&) = delete;
  // The window's id as Irrlicht takes it; null without one.
  void* handle() const { return reinterpret_cast<void*>(window_); }

 private:
  void* display_ = nullptr;
  unsigned long window_ = 0;
};

// The OpenGL contexts of two engines of one process take turns on the window thread: while a
// turn lives, the context given (its X connection, window and context as Irrlicht exposes them)
// is the current one, and at its end the context that was current before it is again. Without
// a context (the software renderer) it only keeps the current one.
class ContextTurn {
 public:
  ContextTurn(void* display, unsigned long window, void* context);
  ~ContextTurn();
  ContextTurn(const ContextTurn&) = delete;
  ContextTurn& operator=(const ContextTurn&) = delete;

 private:
  void* display_ = nullptr;  // the context current before the turn, none when nothing was
  unsigned long drawable_ = 0;
  void* context_ = nullptr;
  bool restore_ = false;
};

}  // namespace threed
