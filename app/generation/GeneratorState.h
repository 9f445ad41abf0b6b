// The sentence generator's state that lives as long as the program: the progress of a table
// build, the two sentence lists and the values the generation kit keeps while its window is
// closed. The word-pair tables themselves are shared values of the personality (LG1Text,
// LG2Text, LG3Text in the globals); whether the chat may use the generator is UseNLGKit there.
// Tests reset the whole set with `generatorState() = GeneratorState{}`.
#pragma once

#include <cstdint>
#include <string>

struct GeneratorState {
  // Table processing.
  int32_t NLGStep = 0;      // the table being built: 1 pair, 2 start, 3 end
  int32_t NLGProgress = 0;  // memory position of the item being counted
  bool TablesBusy = false;  // a table build runs; a second one is refused meanwhile

  // The sentence lists: records of one sentence followed by CR LF CR LF.
  std::string NLGSentenceList;  // the master list (".lgs")
  std::string NLGChosenList;    // the chosen list (".lgq")

  // The kit's own values, kept from its first opening to the end of the program.
  bool ChatWithNLG1 = false;     // "Use Master List in chat" is checked
  bool ChatWithNLG2 = false;     // "Use Chosen List in chat" is checked
  std::string List2Selected;     // the chosen-list entry clicked last
  bool StopProcessing1 = false;  // stop request of the master-list search
  bool SearchRunning = false;    // the master-list search runs
  int32_t SentCount1 = 0;        // sentences accepted in the current search
  int32_t SentFindCounter1 = 0;  // seconds counted by the search clock
  int32_t SentFindCounter2 = 0;  // SentFindCounter1 at the last accepted sentence
};

GeneratorState& generatorState();
