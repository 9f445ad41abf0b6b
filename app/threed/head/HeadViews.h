// What the head's logic moves in the windows that show the head: the head window and the Avatar
// Room implement it (threed/head/windows) and install it once; until then nothing is moved, so the
// logic is tested without a window.
#pragma once

namespace threed {

class HeadViews {
 public:
  virtual ~HeadViews() = default;
  // The head and its last profile are loaded: the head window's and the Avatar Room's titles.
  virtual void headLoaded() = 0;
  // The news window widened for its 3D view.
  virtual void widenNewsWindow() = 0;
  // A face slider (1 to 10) now holds `value`: the Avatar Room's slider shows it.
  virtual void showFaceSlider(int slider, int value) = 0;
  // The hair model of row `index` (0 natural, 1 bobbed, 2 curly) is on the head: its option
  // is marked.
  virtual void markHairModel(int index) = 0;
};

void setHeadViews(HeadViews* views);
// The installed views; none before the windows install theirs.
HeadViews* headViews();

}  // namespace threed
