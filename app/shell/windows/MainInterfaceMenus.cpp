// The main window's load step (the magic balls' spiral start values and speeds and the
// scaling to the screen), its menu button, which pops up the main menu, and a click
// on its background, which gives the magic-ball swarm a new target.
#include <QMenu>

#include "core/Globals.h"
#include "platform/ErrorReport.h"
#include "platform/windows/WindowScaling.h"
#include "shell/windows/MainInterface.h"
#include "shell/windows/MainMenus.h"
#include "threed/head/windows/Main3d.h"

namespace {

// The client height the load step gives the window; the skin and the scene size set the
// final size.
constexpr int kLoadedClientHeight = 500;

}  // namespace

std::vector<QRect> MainInterface::keepClear() const {
  const QRect picture(MainPic.mapToGlobal(QPoint(0, 0)), MainPic.size());
  // The character stands in the middle of the scene picture, her face in its upper part.
  const QRect face(picture.left() + picture.width() * 3 / 10, picture.top(),
                   picture.width() * 4 / 10, picture.height() * 3 / 4);
  return {titleStrip(*this, {&Image1, &Image2, &Image3}), face};
}

void MainInterface::Form_Load() {
  Balls.load();
  g.BallSpeedX = 1;
  g.BallSpeedY = 1;
  // Fitting the window to the screen never reports: what cannot be scaled keeps its size.
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  errorreport::trySilently([this] { resize(width(), kLoadedClientHeight); });
}

// Any button: the swarm's lead element heads for the click point and the companion holds
// back its own lines. The window does not move.
void MainInterface::Form_MouseDown(int, double x, double y) {
  g.Men(1).TargetX = Variant(x).toInteger();
  g.Men(1).TargetY = Variant(y).toInteger();
  g.HoldInitiative = true;
}

// Pops up the main menu where the button was released and returns once the menu has closed
// and the chosen item has run; then the render pass of a shown head or dream window starts
// again.
void MainInterface::Image3_MouseUp(int, double x, double y) {
  forms::get<MainMenus>().Menu1.exec(Image3.mapToGlobal(QPointF(x, y)).toPoint());
  MenuPictureUp();
}
