// Writes what the engine answers to a fixed set of lines, with every candidate of each search
// and its score, so that a change meant only to make a turn faster can be held to the same
// replies: run it before and after and compare the outputs (they must be the same byte for
// byte). Three memories: the shipped personality fed as the program feeds it, 100,000 records
// of generated real talk fed the same way, and 10,000 records of the templates with word
// weights on. The lines: the shipped personality's tuning and held-out sets and the lines of
// the benchmarks. Each turn starts from the same random seed.
//
//   build/bin/engine_reply_record > replies.txt
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine_feed.h"
#include "generated_knowledge.h"
#include "random_source.h"
#include "state.h"
#include "xarocore.h"

namespace {

uint64_t Hash(uint64_t hash, std::string_view text) {
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
  return (hash ^ 0xff) * 0x100000001b3ull;
}

// The reply and the search's candidates: the count, the first twenty ranks in full and a hash
// over every rank's score, slot and text.
void Record(const std::string& line) {
  xaro::SeedRandom(1);
  DeliverMessage(line.c_str());
  std::vector<char> reply(8192);
  GetFinalOutMessage(reply.data(), static_cast<int32_t>(reply.size()));
  xaro::EngineState& g = xaro::g;
  const int count = g.recNumber < 2 ? 2 : g.recNumber;
  std::printf("> %s\n< %s\n  candidates %d\n", line.c_str(), reply.data(), g.recNumber);
  uint64_t hash = 0xcbf29ce484222325ull;
  for (int rank = 0; rank < count; ++rank) {
    const int slot = g.candidateOrder[static_cast<size_t>(rank)];
    const std::string_view text = g.candidateStatements[static_cast<size_t>(slot)];
    const std::string score = std::to_string(g.candidateScores[static_cast<size_t>(rank)]);
    hash = Hash(Hash(Hash(hash, score), std::to_string(slot)), text);
    if (rank < 20)
      std::printf("  %s %d %.*s\n", score.c_str(), slot, static_cast<int>(text.size()),
                  text.data());
  }
  std::printf("  hash %016llx\n", static_cast<unsigned long long>(hash));
}

void RecordAll(const char* memory, const std::vector<std::string>& lines) {
  std::printf("## %s\n", memory);
  for (const std::string& line : lines) Record(line);
}

}  // namespace

int main() {
  std::vector<std::string> lines = bench::EvaluationLines("tuning");
  for (const std::string& line : bench::EvaluationLines("held_out")) lines.push_back(line);
  for (const char* line : bench::kEngineLines) lines.push_back(line);

  xaro::ResetEngineState();
  bench::LoadShippedSettings();
  bench::LoadShippedPersonality();
  RecordAll("the shipped personality", lines);

  xaro::ResetEngineState();
  {
    const bench::Knowledge k = bench::Generator().Make(100000, bench::Variety::kRealTalk, false);
    bench::FeedAsTheProgram(k.relatedWords, k.memory);
  }
  RecordAll("100,000 records of real talk", lines);

  xaro::ResetEngineState();
  bench::FeedWithWordWeights(bench::Generator().Make(10000, bench::Variety::kTemplates, true));
  RecordAll("10,000 records of the templates, word weights on", lines);
  return 0;
}
