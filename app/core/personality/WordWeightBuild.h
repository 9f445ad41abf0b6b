// Building a personality's word-weight map from its memory. Every word of three or more
// characters of a memory item is paired with every other such word of the same item (or of
// two neighbouring items); the pairs go to the word-pair file "Data\<name>.w3tmp", which the
// engine's ParseWW3Map counts into the map file "Personalities\<name>.dt3" and which is removed
// again, whether the build succeeds or fails; the map becomes `DT3Text` and the engine's
// word-weight map.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/text/SentenceSplitting.h"

// The word array of a build: slots 0 to 200, so an item gives at most 199 words.
inline constexpr std::size_t kWordSlots = 200;

// Splits `text` into `words` by the program's sentence rule; slots behind the end mark keep
// what earlier items left there.
void BreakUpSentenceW(std::string_view text, WordArray& words);

// What a build shows while it collects: the walk's position before each item, and the pump
// that lets pending window messages run (once for each first word of a pair).
struct WordPairProgress {
  std::function<void(int32_t cursor)> item;
  std::function<void()> pump;
};

// The word-pair lines of a memory, walked from its end towards its start: one item at a time
// (`twoItems` false) or two neighbouring items taken together with every "." removed. The
// collection stops when its chunk table is full (10000 chunks of a little over 15000 bytes).
std::string CollectWordPairs(const std::string& memory, bool twoItems,
                             const WordPairProgress& progress = {});

// The whole build for the personality `CurrentPersonality` from `MemoryText`: the pair file,
// the engine's map, `DT3Text` and the engine's word-weight map. `status` receives the status
// line's texts. Failures throw the run-time error the window reports; `DT3Text` and the
// engine's map change only once the map file was read back.
void BuildWordWeightMap(bool twoItems, const std::function<void(const std::string&)>& status,
                        const std::function<void()>& pump);
