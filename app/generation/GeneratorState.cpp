// The generator's one state.
#include "generation/GeneratorState.h"

GeneratorState& generatorState() {
  static GeneratorState state;
  return state;
}
