// The magic-ball switches and their click handlers.
#include "shell/windows/BallProps.h"

#include "core/Globals.h"
#include "shell/windows/MainInterface.h"

BallProps::BallProps()
    : Form("BallProps"),
      Check2(this, "BallProps", "Check2", QStringLiteral("BOUNCE")),
      Check7(this, "BallProps", "Check7", QStringLiteral("Sound")),
      Option1(this, "BallProps", "Option1", QStringLiteral("1")) {
  setWindowTitle(QStringLiteral("Magic Ball"));
  Check2.setGeometry(3, 10, 120, 20);
  Check7.setGeometry(3, 34, 120, 20);
  Option1.setGeometry(3, 58, 120, 20);
  Check2.onClick([this] { Check2_Click(); });
  Check7.onClick([this] { Check7_Click(); });
  Option1.onClick([this] { Option1_Click(); });
}

void BallProps::Check2_Click() {
  if (Check2.Value() == 1) {
    g.BallMotionOn[0] = true;
    if (g.MagicBallOn) {
      auto& main = forms::get<MainInterface>();
      main.swarmTimer().setEnabled(false);
      main.bounceTimer().setEnabled(true);
    }
  } else {
    g.BallMotionOn[0] = false;
  }
}

void BallProps::Check7_Click() { g.BallSoundOn = Check7.Value() == 1; }

void BallProps::Option1_Click() { g.BallMotionMode = 1; }
