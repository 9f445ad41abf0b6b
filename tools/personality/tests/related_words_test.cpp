// Mira's related words: make_related_words run on a small hand-written WordNet (related_words/)
// writes rows with the word forms and the few close meanings a person would accept and no more,
// in the engine's format; the table the build made from the real WordNet does the same for
// everyday words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Table = std::map<std::string, std::vector<std::string>>;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Reads a table in the engine's format: "%key{|entry|...|" lines ended by CR LF, the key first
// in its own row and given once, and a blank line at the end.
Table parseTable(const std::string& text) {
  Table table;
  if (text.size() < 5) {
    ADD_FAILURE() << "no table";
    return table;
  }
  EXPECT_EQ(text.substr(text.size() - 5), "|\r\n\r\n") << "no blank line ends the table";
  size_t start = 0;
  while (start + 2 < text.size()) {
    const size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "a line without CR LF at " << start;
      break;
    }
    const std::string line = text.substr(start, end - start);
    start = end + 2;
    const size_t brace = line.find("{|");
    if (line.empty() || line[0] != '%' || brace == std::string::npos || line.back() != '|') {
      ADD_FAILURE() << "not a row: " << line;
      continue;
    }
    const std::string key = line.substr(1, brace - 1);
    std::vector<std::string> entries;
    std::istringstream in(line.substr(brace + 2));
    for (std::string entry; std::getline(in, entry, '|');) entries.push_back(entry);
    EXPECT_FALSE(entries.empty()) << line;
    EXPECT_EQ(entries.empty() ? "" : entries.front(), key) << "the key does not lead: " << line;
    EXPECT_TRUE(table.emplace(key, entries).second) << "a key given twice: " << key;
  }
  return table;
}

struct Case {
  std::string key;
  std::vector<std::string> holds;
  std::vector<std::string> lacks;
};

void expectRows(const Table& table, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const auto row = table.find(c.key);
    if (row == table.end()) {
      ADD_FAILURE() << "no row for " << c.key;
      continue;
    }
    const auto& entries = row->second;
    auto has = [&](const std::string& word) {
      return std::find(entries.begin() + 1, entries.end(), word) != entries.end();
    };
    for (const auto& word : c.holds) EXPECT_TRUE(has(word)) << c.key << " does not reach " << word;
    for (const auto& word : c.lacks) EXPECT_FALSE(has(word)) << c.key << " reaches " << word;
  }
}

class RelatedWordsTool : public testing::Test {
 protected:
  const fs::path fixture = RELATED_WORDS_FIXTURE;
  const fs::path output = fs::path(testing::TempDir()) / "related.dt2";

  void SetUp() override { fs::remove(output); }

  int run(const fs::path& wordnet, const fs::path& extra) const {
    const std::string command =
        std::string(MAKE_RELATED_WORDS) + " --wordnet " + wordnet.string() + " --memory " +
        (fixture / "memory.mem").string() + " --words " + (fixture / "words.txt").string() +
        " --trivial " + (fixture / "trivial1.dat").string() + " --trivial " +
        (fixture / "trivial2.dat").string() + " --trivial " + (fixture / "trivial3.dat").string() +
        " --extra " + extra.string() + " --output " + output.string() + " > /dev/null";
    return std::system(command.c_str());
  }
};

TEST_F(RelatedWordsTool, RowsHoldTheWordFormsAndTheCloseMeaningsAndNothingBroader) {
  ASSERT_EQ(run(fixture / "wordnet", fixture / "extra.txt"), 0);
  const Table table = parseTable(readFile(output));
  expectRows(
      table,
      {
          // regular forms where the known words hold them; each form a key reaching the others
          {"live", {"lives", "lived", "living"}, {"dwell", "dwelt"}},
          {"living", {"live", "lives", "lived"}, {}},
          {"lives", {"live", "lived", "living"}, {}},
          // the exception lists' forms, standing for the regular ones
          {"run", {"ran", "running", "runs"}, {"runing", "runned", "travel"}},
          {"ran", {"run", "running", "runs"}, {}},
          {"buy", {"bought", "buys", "buying"}, {"buyed", "purchase"}},
          {"child", {"children", "kid", "kids"}, {"childs", "nipper", "person"}},
          {"children", {"child", "kid"}, {}},
          {"mice", {"mouse"}, {}},
          {"big", {"bigger", "biggest"}, {"large", "larger"}},
          {"huge", {"huge"}, {"huger", "big", "large"}},
          // specific to general, through everyday words of the same kind, two links at most
          {"puppy", {"puppies", "dog", "dogs"}, {"animal", "organism"}},
          {"headache", {"ache", "pain"}, {}},
          {"rain", {"rains", "rained", "raining", "weather"}, {"sun", "sunshine"}},
          {"sun", {"sunshine", "sunlight"}, {"rain"}},
          // never general to specific; a rare use ("to dog") brings neither forms nor synonyms
          {"dog", {"dogs"}, {"puppy", "puppies", "dogged", "chase"}},
          {"chase", {"chases", "chased"}, {"dog"}},
          {"film", {"films", "movie", "movies"}, {"product"}},
          // a main sense shared both ways: test's examination sense is rare, the extra file adds it
          {"trial", {"test"}, {}},
          {"exam", {"exams", "test", "tests"}, {}},
          {"test", {"exam", "trial"}, {}},
          // the extra file takes sofa/lounge away, both ways, and leaves couch/lounge
          {"sofa", {"sofas", "couch", "couches"}, {"lounge", "lounges"}},
          {"couch", {"sofa", "lounge"}, {}},
          {"lounge", {"couch"}, {"sofa"}},
      });
  // No row for a trivial word, which the engine drops from every line; a word of the memory
  // that WordNet lacks, or one with nothing to relate, still has its own row ("hat" is no
  // trivial word for being the tail of the listed "that").
  for (const char* key : {"the", "with"}) EXPECT_FALSE(table.contains(key)) << key;
  for (const char* key : {"hat", "hats", "zorbs"}) EXPECT_TRUE(table.contains(key)) << key;
}

TEST_F(RelatedWordsTool, AFaultyInputStopsTheToolWithoutATable) {
  const fs::path badExtra = fs::path(testing::TempDir()) / "bad-extra.txt";
  std::ofstream(badExtra) << "exam = test\nsofa lounge\n";
  EXPECT_NE(run(fixture / "wordnet", badExtra), 0);
  EXPECT_NE(run(fixture / "no-such-folder", fixture / "extra.txt"), 0);
  EXPECT_FALSE(fs::exists(output));
}

// The table the build made for Mira from the real WordNet 3.0.
TEST(ShippedRelatedWords, EverydayWordsReachTheirFormsAndAFewCloseMeanings) {
  const Table table =
      parseTable(readFile(fs::path(MORVEK_DEFAULT_DATA) / "Personalities/Mira.dt2"));
  expectRows(table, {
                        {"live", {"lives", "lived", "living"}, {}},
                        {"lives", {"live", "lived", "living", "life"}, {}},
                        {"child", {"children", "kid", "kids"}, {}},
                        {"children", {"child"}, {}},
                        {"run", {"ran", "running", "runs"}, {}},
                        {"bought", {"buy", "buying"}, {"purchase"}},
                        {"big", {"bigger", "biggest"}, {"large"}},
                        {"puppy", {"dog", "dogs"}, {"cat"}},
                        {"kitten", {"cat", "cats"}, {"dog"}},
                        {"headache", {"pain"}, {}},
                        {"sofa", {"couch"}, {}},
                        {"couch", {"sofa"}, {"frame", "word"}},
                        {"film", {"movie", "movies"}, {"product", "medium"}},
                        {"exam", {"test"}, {}},
                        {"mum", {"mom", "mother"}, {"silent"}},
                        {"tv", {"television"}, {}},
                        {"rain", {"rains", "raining"}, {"sun", "snow"}},
                        {"dog", {"dogs"}, {"puppy", "cat", "dogged"}},
                        {"coffee", {}, {"java", "tea"}},
                    });
}

}  // namespace
