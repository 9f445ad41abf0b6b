// libFuzzer target for the engine's text entry points: the texts that come from files and
// from the user (memory, related words, word web, word relations, settings, dictionary, a
// typed line) and the in-place sentence rewriters with small buffers.
//
// A freshly loaded engine for every input would cost most of the run (its state holds some
// hundred thousand empty strings), so an input starts from emptied texts, switches off and a
// seeded random source, and the whole state is rebuilt after a settings input and every 64
// inputs. A finding that does not come back from its input alone comes back from the inputs
// run before it.
//
// Input layout: byte 0 chooses the entry point, byte 1 is the rewriters' buffer capacity, and
// the rest is a text and, after the first unit separator (0x1F), a second text (the line of a
// turn, the sentence of a report). The seed corpus (scripts/fuzz) is made from the shipped
// data in this layout.
//
// An exception that reaches an export's boundary is reported by the engine as an error box;
// here it is a finding, and the run stops.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "random_source.h"
#include "state.h"
#include "xarocore.h"

namespace {

void failOnExportError(const char* text, const char* caption, int32_t) {
  if (text && std::strncmp(text, "Error in ", 9) == 0) {
    std::fprintf(stderr, "export failure: %s (%s)\n", text, caption ? caption : "");
    std::abort();
  }
}

// The host's pump, standing in for the program's response timer: a search that has found
// too few candidates waits for the host's ForceReturn, which the program sends a few ticks
// into a turn. Here it comes 20 ms into an input.
std::chrono::steady_clock::time_point g_inputStart;

void pumpAsTheHostDoes() {
  if (std::chrono::steady_clock::now() - g_inputStart > std::chrono::milliseconds(20))
    ForceReturn();
}

// Rewrites `sentence` in a buffer of `capacity` bytes, as a host does: once with the small
// buffer, and again with one of the full length the first call returned.
void rewrite(int32_t (*rewriter)(char*, int32_t), const std::string& sentence, int32_t capacity) {
  std::vector<char> buffer(static_cast<size_t>(capacity) + 1, '\x7f');
  const size_t copied = std::min(sentence.size(), static_cast<size_t>(capacity));
  std::memcpy(buffer.data(), sentence.data(), copied);
  if (capacity > 0) buffer[std::min(copied, static_cast<size_t>(capacity) - 1)] = '\0';
  const int32_t full = rewriter(buffer.data(), capacity);
  if (buffer[capacity] != '\x7f') std::abort();  // a write past the capacity
  if (full < 0) std::abort();
  std::vector<char> larger(sentence.begin(), sentence.end());
  larger.resize(std::max<size_t>(static_cast<size_t>(full), sentence.size()) + 1, '\0');
  rewriter(larger.data(), static_cast<int32_t>(larger.size()));
}

// Copies a text through `getter` into a buffer of `capacity` bytes.
std::string copied(int32_t (*getter)(char*, int32_t), int32_t capacity) {
  std::vector<char> buffer(static_cast<size_t>(capacity) + 1, '\0');
  const int32_t full = getter(buffer.data(), capacity);
  if (full < 0) std::abort();
  return std::string(buffer.data());
}

}  // namespace

// A text as a host passes it: up to its first zero.
std::string hostText(std::string_view bytes) {
  return std::string(bytes.substr(0, bytes.find('\0')));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  static int sinceReset = 64;
  static bool settingsApplied = false;
  if (++sinceReset > 64 || settingsApplied) {
    xaro::ResetEngineState();
    sinceReset = 0;
    settingsApplied = false;
  } else {
    LoadMemory("");
    LoadDT2("");
    LoadDT3("");
    LoadWW3("");
    LoadDictionary("");
    NiallRemove();
    LearningDisable();
    WordWeightsDisable();
  }
  xaro::SeedRandom(1);
  SetHostMessageBox(failOnExportError);
  SetHostMessagePump(pumpAsTheHostDoes);
  g_inputStart = std::chrono::steady_clock::now();
  const uint8_t entry = data[0];
  const int32_t capacity = data[1] % 48;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  const size_t split = rest.find('\x1f');
  const std::string text = hostText(rest.substr(0, split));
  const std::string second =
      split == std::string_view::npos ? std::string() : hostText(rest.substr(split + 1));
  switch (entry % 10) {
    case 0:  // a memory, then a turn over it
      LoadMemory(text.c_str());
      DeliverMessage(second.c_str());
      copied(GetFinalOutMessage, capacity);
      copied(GetMemoryString, capacity);
      AddSentenceToMemory(second.c_str());
      ReplaceMemorySentence(second.c_str(), "x");
      break;
    case 1:  // the memory as read from its file, with learning
      LearningEnable();
      LoadMemoryDirect(text.c_str());
      DeliverMessage(second.c_str());
      DeliverMessage(second.c_str());
      copied(GetStatementBuffer, capacity);
      break;
    case 2:  // related words, and the reports and answers that read them
      LoadDT2(text.c_str());
      GetWWWordList1(second.c_str());
      copied(GetWWWordList2, capacity);
      GetLogicWords(second.c_str());
      copied(GetDT2String, capacity);
      break;
    case 3:  // the word-weight map, in a turn
      LoadDT3(text.c_str());
      WordWeightsEnable();
      LoadMemory("I like music.\r\n\r\nMusic is nice.\r\n\r\n");
      DeliverMessage(second.c_str());
      copied(GetDT3String, capacity);
      break;
    case 4:  // the word-relations library
      LoadWW3(text.c_str());
      GetWW3WordList1(second.c_str());
      copied(GetWW3WordList2, capacity);
      break;
    case 5:  // a settings text
      settingsApplied = true;
      LoadXaroSettings(text.c_str());
      copied(GetMemoryType, capacity);
      copied(GetBotsName, capacity);
      break;
    case 6:  // the part-of-speech dictionary, and a word looked up in it
      LoadDictionary(text.c_str());
      rewrite(GetWordFlagsMOBY, second, capacity);
      rewrite(GetWordFlagsMOBY, second, 47);
      break;
    case 7: {  // the word-web parse of a memory file
      const int16_t threshold = static_cast<int16_t>(capacity % 5);
      StartDT3Parse(text.c_str(), second.c_str(), &threshold);
      copied(GetDT3ParseResult, capacity);
      break;
    }
    case 8:  // the Markov learner
      NiallInput(text.c_str());
      copied(NiallOutput, capacity);
      break;
    default:  // the sentence rewriters with small buffers
      rewrite(ChangeYouMy, text, capacity);
      rewrite(SwitchYouMe, text, capacity);
      rewrite(FixPronouns, text, capacity);
      break;
  }
  return 0;
}
