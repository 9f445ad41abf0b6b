// What the sentence generators draw on outside their own logic: the random source, the
// part-of-speech flags of a word, the window events to service during long look-ups, and the
// grammar parser's diagram. The program binds them to its random source, the engine's
// dictionary, its event loop and the Link Grammar parser; tests bind a seeded source and
// fixed tables of flags.
#pragma once

#include <functional>
#include <string>

struct GeneratorServices {
  std::function<double()> random;  // a uniform number in [0, 1)
  std::function<void()> reseed;    // re-seeds the random source from the clock
  std::function<std::string(const std::string& word)> wordFlags;  // "" for an unknown word
  std::function<void()> serviceEvents;
  // The linkage diagram of a sentence, lines separated by LF; "" when it has no linkage.
  std::function<std::string(const std::string& sentence)> linkDiagram;
};

// The program's services: Rnd and Randomize, the engine's GetWordFlagsMOBY, DoEvents and
// GetLinkDiagram.
GeneratorServices ProgramGeneratorServices();
