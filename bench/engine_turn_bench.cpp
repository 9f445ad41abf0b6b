// One turn of the engine (DeliverMessage) over generated memories of 1,000, 10,000 and
// 100,000 records, each with a related-words text and a word-weight map of matching size
// built the way the program builds them. Reports the median, worst and first (indexes built)
// time of one turn, and the engine's peak memory while the turns run, beside the limit of ten
// times the memory text plus 50 MB.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "state.h"
#include "xarocore.h"

namespace {

// ---- Generated knowledge. --------------------------------------------------------------------

const char* kSubjects[] = {
    "I",           "You",       "My sister",    "The old man",     "Our neighbour",
    "The teacher", "My friend", "Your brother", "The little girl", "Everyone",
    "The doctor",  "My mother", "His father",   "The children"};
const char* kVerbs[] = {"likes",   "loves",   "hates",  "sees",   "finds", "buys",
                        "sells",   "paints",  "reads",  "writes", "cooks", "eats",
                        "drinks",  "watches", "keeps",  "wants",  "needs", "remembers",
                        "forgets", "carries", "brings", "takes",  "makes", "builds",
                        "breaks",  "fixes",   "cleans", "visits", "calls", "meets"};
const char* kAdjectives[] = {"red",   "green", "blue",  "old",   "new",    "small", "big",
                             "happy", "sad",   "quiet", "noisy", "warm",   "cold",  "bright",
                             "dark",  "soft",  "hard",  "sweet", "bitter", "fresh"};
const char* kPlaces[] = {"park",   "kitchen", "market", "station", "library",
                         "forest", "beach",   "office", "village", "garden"};
const char* kBaseNouns[] = {
    "apple", "book",  "garden", "river",  "house", "car",    "song", "letter", "picture", "window",
    "dog",   "cat",   "bread",  "coffee", "tea",   "flower", "tree", "road",   "city",    "school",
    "phone", "music", "story",  "game",   "ship",  "train",  "cake", "shirt",  "hat",     "lamp"};

template <size_t N>
const char* Pick(const char* const (&list)[N], std::mt19937& random) {
  return list[std::uniform_int_distribution<size_t>(0, N - 1)(random)];
}

struct Knowledge {
  std::vector<std::string> records;
  std::string memory;        // records separated by CR LF CR LF
  std::string relatedWords;  // the .dt2 text
  std::string wordWeights;   // the word-weight map, lines ended by CR CR LF
};

class Generator {
 public:
  Generator() : random_(7) {
    nouns_.assign(std::begin(kBaseNouns), std::end(kBaseNouns));
    const char* syllables[] = {"ba", "ko", "ri", "ta", "me", "lo", "su", "ne", "pi", "ra",
                               "do", "vi", "ka", "mo", "te", "li", "fa", "go", "hu", "ze"};
    std::set<std::string> seen(nouns_.begin(), nouns_.end());
    while (nouns_.size() < 3000) {
      std::string word;
      const int n = std::uniform_int_distribution<int>(2, 3)(random_);
      for (int i = 0; i < n; ++i) word += Pick(syllables, random_);
      if (seen.insert(word).second) nouns_.push_back(word);
    }
  }

  // A noun, the common ones far more often (a heavy-tailed choice, as in real talk).
  const std::string& Noun() {
    if (std::uniform_real_distribution<double>(0, 1)(random_) < 0.5) {
      const double u = std::uniform_real_distribution<double>(0, 1)(random_);
      const size_t i = static_cast<size_t>(std::pow(1.0 - u, -1.0 / 1.1)) - 1;
      return nouns_[std::min(i, nouns_.size() - 1)];
    }
    return nouns_[std::uniform_int_distribution<size_t>(0, nouns_.size() - 1)(random_)];
  }

  std::string Sentence() {
    std::string lower = Pick(kSubjects, random_);
    if (lower != "I") lower[0] = static_cast<char>(std::tolower(lower[0]));
    switch (std::uniform_int_distribution<int>(0, 3)(random_)) {
      case 0:
        return std::string(Pick(kSubjects, random_)) + " " + Pick(kVerbs, random_) + " the " +
               Pick(kAdjectives, random_) + " " + Noun() + " in the " + Pick(kPlaces, random_) +
               ".";
      case 1:
        return std::string(Pick(kSubjects, random_)) + " " + Pick(kVerbs, random_) + " a " +
               Noun() + " and a " + Noun() + ".";
      case 2: return "Do you think the " + Noun() + " is " + Pick(kAdjectives, random_) + "?";
      default:
        return "When " + lower + " " + Pick(kVerbs, random_) + " the " + Noun() + ", " + lower +
               " " + Pick(kVerbs, random_) + " " + Noun() + " too.";
    }
  }

  Knowledge Make(size_t recordCount) {
    Knowledge k;
    std::set<std::string> used;
    std::map<std::string, int> pairs;
    for (size_t i = 0; i < recordCount; ++i) {
      std::string record = Sentence();
      k.memory += record + "\r\n\r\n";
      // The program's word-weight map: every pair of words of three or more characters.
      std::vector<std::string> words;
      std::string word;
      for (const char c : record + " ") {
        if (std::isalpha(static_cast<unsigned char>(c))) {
          word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
          if (word.size() >= 3) words.push_back(word);
          word.clear();
        }
      }
      for (const std::string& a : words) {
        used.insert(a);
        for (const std::string& b : words)
          if (a != b) ++pairs[a + "-" + b];
      }
      k.records.push_back(std::move(record));
    }
    k.wordWeights = " 1\r\r\n";  // the map's first line: the empty item
    for (const auto& [item, count] : pairs)
      k.wordWeights += item + " " + std::to_string(count) + "\r\r\n";
    // Related words for every word the memory uses: a few other words of the memory.
    const std::vector<std::string> vocabulary(used.begin(), used.end());
    for (const std::string& w : vocabulary) {
      k.relatedWords += "%" + w + "{|";
      const int n = std::uniform_int_distribution<int>(2, 6)(random_);
      for (int i = 0; i < n; ++i)
        k.relatedWords +=
            vocabulary[std::uniform_int_distribution<size_t>(0, vocabulary.size() - 1)(random_)] +
            "|";
      k.relatedWords += "\r\n";
    }
    k.relatedWords += "\r\n";
    return k;
  }

 private:
  std::mt19937 random_;
  std::vector<std::string> nouns_;
};

// ---- Measurement. ------------------------------------------------------------------------

long StatusKilobytes(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::string(key).size()));
  return 0;
}

void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

void Number(void (*setter)(const int16_t*), int16_t value) { setter(&value); }

// The host's pump: raises ForceReturn if a search ever waits for it, which a turn here never
// should (every line finds candidates).
size_t g_recordCount = 0;
size_t g_pumpCalls = 0;
size_t g_waits = 0;
void Pump() {
  if (++g_pumpCalls > g_recordCount + 16) {
    ++g_waits;
    ForceReturn();
  }
}

const char* kLines[] = {"I like the red apple in the garden",
                        "Do you like music?",
                        "My dog eats bread in the park",
                        "tell me about the old house",
                        "the teacher reads a book and a story",
                        "what do you think about coffee",
                        "my friend paints the blue window",
                        "Everyone loves a sweet cake",
                        "the children play a game at the beach",
                        "is the train cold?",
                        "I want a new phone",
                        "the doctor visits the village"};

void BM_DeliverMessage(benchmark::State& state) {
  const size_t recordCount = static_cast<size_t>(state.range(0));
  xaro::ResetEngineState();
  malloc_trim(0);
  const long baseline = StatusKilobytes("VmRSS:");
  size_t memoryBytes = 0, relatedBytes = 0, mapBytes = 0;
  {
    Knowledge k = Generator().Make(recordCount);
    memoryBytes = k.memory.size();
    relatedBytes = k.relatedWords.size();
    mapBytes = k.wordWeights.size();
    SetTrivs1("a\r\nan\r\nthe\r\ni\r\nme\r\nmy\r\nyou\r\nyour\r\nit\r\nis\r\nare\r\nand\r\n");
    SetTrivs2("of\r\nin\r\non\r\nto\r\nat\r\nwith\r\nabout\r\ntoo\r\n");
    SetTrivs3("do\r\nwhat\r\nwhen\r\nthink\r\n");
    LoadMemory(k.memory.c_str());
    LoadDT2(k.relatedWords.c_str());
    LoadDT3(k.wordWeights.c_str());
  }
  malloc_trim(0);
  // The tuning of a new personality with word weights on.
  Number(ChangeMinimumRelevance, 5);
  Number(ChangeRelatedWordValue, 10);
  Number(ChangeSameWordValue, 20);
  Number(ChangeQuestionFrequencyValue, 10);
  Number(SetWW3MultiplierB, 5);
  Number(SetFractalRelType, 0);
  Number(SetEgoValue, 6);
  Number(SetLoveValue, 6);
  WordWeightsEnable();
  SuggestibleOn();
  SetMemoryType("shrt");
  g_recordCount = recordCount;
  SetHostMessagePump(&Pump);
  ResetPeakMemory();

  using Clock = std::chrono::steady_clock;
  auto turn = [](const char* line) {
    g_pumpCalls = 0;
    const auto start = Clock::now();
    DeliverMessage(line);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  const double first = turn(kLines[0]);  // builds the indexes of the loaded texts
  std::vector<double> times;
  size_t next = 1;
  for (auto _ : state) {
    const double ms = turn(kLines[next++ % std::size(kLines)]);
    state.SetIterationTime(ms / 1000.0);
    times.push_back(ms);
  }
  SetHostMessagePump(nullptr);
  std::sort(times.begin(), times.end());
  const long peak = StatusKilobytes("VmHWM:") - baseline;
  state.counters["records"] = static_cast<double>(recordCount);
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["worst_ms"] = times.back();
  state.counters["first_ms"] = first;
  state.counters["memory_MB"] = memoryBytes / 1e6;
  state.counters["dt2_MB"] = relatedBytes / 1e6;
  state.counters["dt3_MB"] = mapBytes / 1e6;
  state.counters["peak_MB"] = peak / 1024.0;
  state.counters["limit_MB"] = 10 * memoryBytes / 1e6 + 50;
  state.counters["candidates"] = xaro::g.recNumber;
  state.counters["waits"] = static_cast<double>(g_waits);
  xaro::ResetEngineState();
}

}  // namespace

BENCHMARK(BM_DeliverMessage)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(60)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
