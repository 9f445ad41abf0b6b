// Morvek4Pro: starts the program through its splash window and runs the event loop. Ending
// the event loop ends the program; the main window's exit has saved what must be saved.
#include <QApplication>

#include "platform/TerminationSignals.h"
#include "program/ProgramStart.h"
#include "shell/windows/MainInterface.h"

namespace {
// How long the end of the event loop may take before the process ends without it.
constexpr int kProgramEndGraceMs = 5000;
}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Morvek4Pro"));
  // The exit sequence ends with every window unloaded and the files written whole; then the
  // event loop ends and with it the program. Should a loop inside a handler keep the event
  // loop from returning, the process ends a little later all the same.
  MainInterface::setProgramEnd([] {
    QCoreApplication::exit(0);
    platform::endProcessAfter(kProgramEndGraceMs, 0);
  });
  // A logout, `kill` or Ctrl+C ends the program through the exit's saves, without a word.
  platform::installTerminationSignals([](int) { MainInterface::EndWithoutFarewell(); });
  if (!StartProgram()) return 1;
  const int result = application.exec();
  // The unloaded windows go while the application object still exists.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return result;
}
