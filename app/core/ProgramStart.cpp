// Starting the program through its splash window.
#include "core/ProgramStart.h"

#include "core/ProgramServices.h"
#include "core/Splash.h"
#include "platform/Forms.h"

Splash& StartProgram(const std::function<void()>& afterServices) {
  InstallProgramServices();
  if (afterServices) afterServices();
  return forms::get<Splash>();
}
