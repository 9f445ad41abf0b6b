// Morvek4Pro: starts the program. For now it sets the data root, reads the settings file and
// applies it to the shared state and the windows, and shows the main window.
#include <QApplication>

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/ProgramServices.h"
#include "core/SettingsReader.h"
#include "core/SystemHelpers.h"
#include "platform/Files.h"
#include "platform/Forms.h"
#include "shell/ChatWindow.h"
#include "shell/MainInterface.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Morvek4Pro"));
  InstallProgramServices();

  g.DocumentsFolder = fGetSpecialFolder(5);
  g.DataRoot = g.DocumentsFolder + "/Morvek4Pro/";
  forms::get<MainInterface>().Text2.setLocked(true);
  forms::get<ChatWindow>().Text2.setLocked(true);
  g.StartingUp = true;

  if (auto settings = files::readWhole(DataPath("Data\\Settings.dat"))) g.SettingsText = *settings;
  ReadSettings();
  g.StartingUp = false;

  forms::get<MainInterface>().Show();
  return application.exec();
}
