// Starting the program through its splash window.
#include "program/ProgramStart.h"

#include <cstdio>

#include "core/EngineLibrary.h"
#include "core/windows/Splash.h"
#include "platform/DataPaths.h"
#include "platform/Dialogs.h"
#include "platform/windows/Forms.h"
#include "program/ProgramServices.h"
#include "program/ProgramViews.h"

Splash* StartProgram(const std::function<void()>& afterServices) {
  InstallProgramServices();
  if (afterServices) afterServices();
  // The data root lies in the home folder: without one the program would write its data
  // under the file system's root.
  if (const std::string problem = paths::settleUserHome(); !problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    MsgBox(problem, vbCritical);
    return nullptr;
  }
  Splash& splash = forms::get<Splash>();
  // The engine library and the libraries it needs load while the splash and the intro are up,
  // rather than at the start's first engine call; begun once the splash is on the screen, so
  // the splash does not wait for it.
  AfterFirstPaintOf(splash, [] { engine::openLibraryAhead(); });
  return &splash;
}
