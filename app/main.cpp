// Morvek4Pro: starts the program through its splash window and runs the event loop. Ending
// the event loop ends the program; the main window's exit has saved what must be saved.
#include <QApplication>

#include "core/ProgramStart.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Morvek4Pro"));
  StartProgram();
  return application.exec();
}
