// The main window's load step (the menu-button ring's start values, the magic balls' speeds
// and the scaling to the screen), its menu button, which pops up the main menu, and a click
// on its background, which gives the magic-ball swarm a new target.
#include <QMenu>
#include <cmath>

#include "core/Globals.h"
#include "platform/ErrorReport.h"
#include "platform/windows/WindowScaling.h"
#include "shell/windows/MainInterface.h"
#include "shell/windows/MainMenus.h"

namespace {

// The client area as designed, in pixels: the ring starts around its centre, whatever size
// the window takes afterwards.
constexpr double kDesignClientWidth = 800;
constexpr double kDesignClientHeight = 628;
// The client height the load step gives the window; the skin and the scene size set the
// final size.
constexpr int kLoadedClientHeight = 500;

}  // namespace

double MainInterface::RAD(double degrees) { return degrees * 3.14159265358979 / 180; }

void MainInterface::Form_Load() {
  RingCenterX1 = Variant(kDesignClientWidth / 2).toInteger();
  RingCenterY1 = Variant(kDesignClientHeight / 2).toInteger();
  RingRadius1 = 5;
  RingX1 = std::cos(RAD(30)) * RingRadius1 + RingCenterX1;
  RingY1 = std::sin(RAD(30)) * RingRadius1 + RingCenterY1;
  RingAngle1 = 30;
  for (Variant* step : {&RingStep1, &RingStep2, &RingStep3, &RingStep4, &RingStep5}) *step = 1;
  g.BallSpeedX = 1;
  g.BallSpeedY = 1;
  // Fitting the window to the screen never reports: what cannot be scaled keeps its size.
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  errorreport::trySilently([this] { resize(width(), kLoadedClientHeight); });
}

// Any button: the swarm's lead element heads for the click point and the companion holds
// back its own lines. The window does not move.
void MainInterface::Form_MouseDown(int, double x, double y) {
  g.SwarmMen(1).TargetX = Variant(x).toInteger();
  g.SwarmMen(1).TargetY = Variant(y).toInteger();
  g.HoldInitiative = true;
}

// Pops up the main menu where the button was released and returns once the menu has closed
// and the chosen item has run. With the head view or the dream window open outside the
// full-screen mode, their render loop starts again here once they are part of the program.
void MainInterface::Image3_MouseUp(int, double x, double y) {
  forms::get<MainMenus>().Menu1.exec(Image3.mapToGlobal(QPointF(x, y)).toPoint());
}
