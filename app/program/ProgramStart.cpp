// Starting the program through its splash window.
#include "program/ProgramStart.h"

#include <cstdio>

#include "core/windows/Splash.h"
#include "platform/DataPaths.h"
#include "platform/Dialogs.h"
#include "platform/windows/Forms.h"
#include "program/ProgramServices.h"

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
  return &forms::get<Splash>();
}
