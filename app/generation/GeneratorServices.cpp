// The program's binding of the generators' services.
#include "generation/GeneratorServices.h"

#include "core/Engine.h"
#include "generation/LinkGrammar.h"
#include "platform/Events.h"
#include "platform/Random.h"

// Binds each service to a program function through lambdas that capture nothing, so the returned
// set can be copied and kept after this call; Rnd's result is converted to double.
GeneratorServices ProgramGeneratorServices() {
  GeneratorServices services;
  services.random = [] { return static_cast<double>(Rnd()); };
  services.reseed = [] { Randomize(); };
  services.wordFlags = [](const std::string& word) { return engine::GetWordFlagsMOBY(word); };
  services.serviceEvents = [] { DoEvents(); };
  services.linkDiagram = [](const std::string& sentence) { return GetLinkDiagram(sentence); };
  return services;
}
