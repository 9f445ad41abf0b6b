// Starting the program through its splash window.
#include "core/windows/ProgramStart.h"

#include "core/windows/ProgramServices.h"
#include "core/windows/Splash.h"
#include "platform/windows/Forms.h"

Splash& StartProgram(const std::function<void()>& afterServices) {
  InstallProgramServices();
  if (afterServices) afterServices();
  return forms::get<Splash>();
}
