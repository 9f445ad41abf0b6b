// The start of a 3D view by its mode word.
#include "threed/ViewStart.h"

#include <QByteArray>

#include "core/Globals.h"
#include "threed/head/HeadModel.h"
#include "threed/head/HeadViews.h"
#include "threed/land/LandFrameLoop.h"
#include "threed/views/RenderPass.h"
#include "threed/views/ThreeDSetup.h"
#include "threed/views/ThreeDState.h"

namespace threed {
namespace {

bool IsMode(const char* mode) {
  return QByteArray::fromStdString(g.Scene3DMode).compare(mode, Qt::CaseInsensitive) == 0;
}

}  // namespace

void Load3DScene() {
  ThreeDState& state = threeD();
  state.CurrentFaceProfile = "LastRun";
  if (!g.Engine3DReady) Init3DEngine();
  const bool dream = IsMode(kDreamMode);
  if (!dream && !state.Head3DLoaded) {
    BuildHead();
    if (HeadViews* views = headViews()) views->headLoaded();
  }
  g.Scene3DLoaded = true;
  if (IsMode(kNewsMode))
    if (HeadViews* views = headViews()) views->widenNewsWindow();
  LoadDreamBackgroundOnce();
  // The land's start-up takes the place of entering the render loop (it enters it itself).
  if (IsMode(kLandMode))
    InitMorvek3DB();
  else if (!dream)
    RenderLoop();
}

}  // namespace threed
