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

}  // namespace threed
