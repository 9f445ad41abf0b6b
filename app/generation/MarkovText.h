// The Markov text generator: cuts a source text into tokens (words, marks, line breaks, tabs),
// builds a table from every chain of `ChainOrder` tokens to the chains that followed it, and
// writes new text by walking that table at random. It reads no files and calls no engine; it
// is apart from the engine's own Markov learner that feeds the dreams.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The end marker closing every source; sources are lower-cased, so no token equals it.
inline constexpr const char* kMarkovEnd = "T3RM!NAL";
// The writer stops once its box holds more than this many characters.
inline constexpr size_t kMarkovTextLimit = 60000;

// One table: row i maps MarkovKeys[i] to its follower list, followers joined by "|", one per
// occurrence of the key in the source, in source order.
struct MarkovTable {
  std::vector<std::string> MarkovKeys;
  std::vector<std::string> MarkovFollowers;
};

// The source cut into tokens, the end marker last.
std::vector<std::string> MarkovTokens(std::string_view source);

// Builds the table of `source` and makes it the current one. `ChainCount` is set to 0 and,
// on success, to the number of follower items; a `ChainOrder` of 0 is taken as 1 and written
// back. A source with no chain shows "There are no Markov chains in this text" and leaves the
// current table as it was; one beyond the 16-bit chain limit is an overflow error that goes to
// the standard error report and leaves it too.
void GenerateMarkovChain(const std::string& SourceText, int32_t& ChainCount, int32_t& ChainOrder);

// The current table; null before the first successful generation.
std::shared_ptr<const MarkovTable> CurrentMarkovTable();
void ResetMarkovTable();

// Where the writer puts its text: it reads the text and appends at its end.
class MarkovTarget {
 public:
  virtual ~MarkovTarget() = default;
  virtual std::string text() const = 0;
  virtual void append(const std::string& text) = 0;
};

struct MarkovWriterServices {
  std::function<double()> random;  // uniform in [0, 1)
  std::function<void()> serviceEvents;
};

// Appends text made from the current table to `TargetBox`. The writer keeps the table it
// started with, so a generation run while it services events replaces the table for later
// writers only. Without a table it writes nothing.
void WriteMarkovText(MarkovTarget& TargetBox, bool LineBreakEndsSentence,
                     const MarkovWriterServices& services);

// The array helpers.
int32_t PosInArray(const std::vector<std::string>& values, const std::string& value);
// -1 on entry for `first` or `last` stands for the array's first or last index.
int32_t BinaryStrSearch(const std::vector<std::string>& values, const std::string& value,
                        int32_t first = -1, int32_t last = -1);
// Non-overlapping occurrences from the left; -1 for an empty text, 0 for an empty part.
int32_t CountSubString(std::string_view text, std::string_view part);
// The non-empty values in input order, each once.
std::vector<std::string> UniqueArray(const std::vector<std::string>& values);
