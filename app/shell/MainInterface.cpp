// The main window's controls as designed.
#include "shell/MainInterface.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include "presentation/SoundChannels.h"

MainInterface::MainInterface()
    : Form("MainInterface"),
      Text1(this, "MainInterface", "Text1", true),
      Text2(this, "MainInterface", "Text2", true),
      Timer3(this, "MainInterface", "Timer3", 1000, false),
      Timer16(this, "MainInterface", "Timer16", 0, false),
      Timer18(this, "MainInterface", "Timer18", 0, false),
      Timer14(this, "MainInterface", "Timer14", 100, false) {
  setWindowTitle(QStringLiteral("Morvek4Pro"));
  resize(700, 528);
  Text1.setGeometry(10, 330, 680, 90);
  Text2.setGeometry(10, 430, 680, 60);
  Timer14.onTimer([this] { Timer14_Timer(); });
}

// Polls the channels marked playing once, then stops; the marks stay as they are.
void MainInterface::Timer14_Timer() {
  for (int channel = 0; channel < SoundChannels::kChannelCount; ++channel)
    if (ProgramSounds().SoundPlaying[channel]) IsSoundDone(channel);
  Timer14.setEnabled(false);
}

void MainInterface::Form_Load() {}

void MainInterface::closeEvent(QCloseEvent* event) {
  Timer3.setEnabled(false);
  event->accept();
  QCoreApplication::quit();
}
