// The head's windows as the head's logic sees them (threed::HeadViews): the head window and the
// Avatar Room, installed with the program's other views.
#include "threed/head/HeadViews.h"
#include "threed/head/windows/Main3d.h"
#include "threed/head/windows/Options3D.h"

namespace {

class HeadWindows : public threed::HeadViews {
 public:
  void headLoaded() override {
    forms::get<Main3d>().setWindowTitle(QString::fromLatin1(kHeadCaption));
    forms::get<Options3D>().setWindowTitle(QString::fromLatin1(kAvatarRoomCaption));
  }
  // The news window widens itself before it starts its view.
  void widenNewsWindow() override {}
  // Shown without its change: the logic has already set the head from it. A room not made yet
  // takes the sliders' values when it is made.
  void showFaceSlider(int slider, int value) override {
    if (!forms::isLoaded<Options3D>()) return;
    ucSlider& shown = forms::get<Options3D>().slider(slider);
    const QSignalBlocker quiet(shown);
    shown.setValue(value);
  }
  // Marked without running the option's handler, which would load the same model again.
  void markHairModel(int index) override {
    forms::get<Options3D>().hairOption(index).setChecked(true);
  }
};

}  // namespace

void InstallHeadWindows() {
  static HeadWindows headWindows;
  threed::setHeadViews(&headWindows);
}
