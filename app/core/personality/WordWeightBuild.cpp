// The word-weight build: pair collection, the pair file, the engine's count and the read-back.
#include "core/personality/WordWeightBuild.h"

#include <QFile>
#include <algorithm>

#include "core/DataFolder.h"
#include "core/Engine.h"
#include "core/Globals.h"
#include "core/personality/MemoryWalk.h"
#include "core/personality/PersonalityFiles.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

namespace {

constexpr size_t kChunkLength = 15000;  // a chunk is closed once it holds more than this
constexpr int kLastChunk = 9999;        // chunk index above which the collection ends

// Pairs the words of one split item into `pairs`; false when the chunk table is full.
class PairWriter {
 public:
  explicit PairWriter(std::string& pairs) : pairs_(pairs) {}

  bool pairItem(const WordArray& words, const std::function<void()>& pump) {
    for (size_t i = 0; i < words.size(); ++i) {
      if (pump) pump();
      if (words[i].empty()) return true;
      for (size_t j = 0; j < words.size(); ++j) {
        if (words[j].empty()) break;
        if (chunkLength_ > kChunkLength) {
          chunkLength_ = 0;
          if (++chunkIndex_ > kLastChunk) return false;
        }
        if (i != j && Pairs(words[i]) && Pairs(words[j])) {
          const size_t before = pairs_.size();
          pairs_ += words[i];
          pairs_ += '-';
          pairs_ += words[j];
          pairs_ += "\r\n";
          chunkLength_ += pairs_.size() - before;
        }
      }
    }
    return true;
  }

 private:
  static bool Pairs(const std::string& word) {
    return word.size() > 2 && word.find('\r') == std::string::npos &&
           word.find('#') == std::string::npos;
  }
  std::string& pairs_;
  size_t chunkLength_ = 0;
  int chunkIndex_ = 0;
};

}  // namespace

void BreakUpSentenceW(std::string_view text, WordArray& words) { BreakUpSentence(text, words); }

std::string CollectWordPairs(const std::string& memory, bool twoItems,
                             const WordPairProgress& progress) {
  std::string pairs;
  PairWriter writer(pairs);
  WordArray words = MakeWordArray(kWordSlots);
  MemoryWalk walk(memory);
  std::string first, second;
  while (true) {
    std::string text;
    if (twoItems) {
      first = first.empty() ? walk.previous() : second;
      second = walk.previous();
      if (second.empty()) break;
      text = first + " " + second;
      std::erase(text, '.');
    } else {
      text = walk.previous();
      if (text.empty()) break;
    }
    if (progress.item) progress.item(walk.cursor());
    BreakUpSentenceW(text, words);
    if (!writer.pairItem(words, progress.pump)) break;
  }
  return pairs;
}

void BuildWordWeightMap(bool twoItems, const std::function<void(const std::string&)>& status,
                        const std::function<void()>& pump) {
  const std::string name = g.CurrentPersonality;
  const auto mapPath = PersonalityFile(name, ".dt3");
  if (!mapPath) throw RuntimeError(52, "Bad file name or number");
  const QString pairPath = DataPath("Data\\" + name + ".w3tmp");
  WordPairProgress progress;
  progress.item = [&](int32_t cursor) { status(numbers::formatWhole(cursor) + " left to go."); };
  progress.pump = pump;
  const std::string pairs = CollectWordPairs(g.MemoryText, twoItems, progress);
  status("Final processing... please wait.");
  if (pump) pump();
  // The pair file is the engine's input only: it goes once the engine has counted it, and
  // also when a step fails.
  struct RemovePairFile {
    const QString& path;
    ~RemovePairFile() { QFile::remove(path); }
  } removePairFile{pairPath};
  if (auto failure = files::writeWhole(pairPath, pairs + "\r\n"))
    throw RuntimeError(failure->number, failure->description);
  engine::ParseWW3Map(QFile::encodeName(pairPath).toStdString(),
                      QFile::encodeName(*mapPath).toStdString());
  g.DT3Text = files::readRequired(*mapPath);
  engine::LoadDT3(g.DT3Text);
  status("Done!");
}
