// The engine over the shipped personality, fed as the program feeds it at start-up (settings
// text, trivial-word lists, part-of-speech list, related words, memory from the built default
// data root; learning off, the host not waited for): the load of the personality, and one turn
// (DeliverMessage) for each line of the tuning set of a new user's lines, taken in turn. The
// turn's figure is the mean; run with --benchmark_repetitions for medians.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "xarocore.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Data(const char* relative) {
  return ReadFile(std::string(MORVEK_DEFAULT_DATA) + "/" + relative);
}

void LoadProgramFeed() {
  LoadXaroSettings(Data("Data/Settings.dat").c_str());
  SetTrivs1(Data("Data/TrivialWords.dat").c_str());
  SetTrivs2(Data("Data/TrivialWords2.dat").c_str());
  SetTrivs3(Data("Data/TrivialWords3.dat").c_str());
  LoadDictionary(Data("Data/Mobypos.txt").c_str());
  LearningDisable();
  SetHostWaitsForSearch(0);
}

void LoadPersonality() {
  LoadDT2(Data("Personalities/Mira.dt2").c_str());
  std::string memory = Data("Personalities/Mira.mem");
  const std::string trailer = "$ZIZEDE DERODODI VERSION 3.07\r\n";
  if (const size_t at = memory.find(trailer); at != std::string::npos)
    memory.erase(at, trailer.size());
  LoadMemory(memory.c_str());
}

std::vector<std::string> TuningLines() {
  std::istringstream in(
      ReadFile(std::string(MORVEK_SOURCE_DIR) + "/tools/personality/eval/tuning.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

void BM_LoadShippedPersonality(benchmark::State& state) {
  LoadProgramFeed();
  for (auto _ : state) LoadPersonality();
}
BENCHMARK(BM_LoadShippedPersonality)->Unit(benchmark::kMillisecond);

void BM_ShippedPersonalityTurn(benchmark::State& state) {
  LoadProgramFeed();
  LoadPersonality();
  const std::vector<std::string> lines = TuningLines();
  if (lines.empty()) {
    state.SkipWithError("no tuning lines");
    return;
  }
  size_t next = 0;
  for (auto _ : state) {
    DeliverMessage(lines[next].c_str());
    next = (next + 1) % lines.size();
  }
  state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_ShippedPersonalityTurn)->Unit(benchmark::kMillisecond)->Iterations(930);

}  // namespace
