// The Markov learner, the word-web builder and the developer check through the exported interface,
// loaded by name as the program loads it.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "loaded_engine.h"
#include "temporary_folder.h"
#include "xarocore.h"

namespace {

const std::string kTrailerLines = "\r\n\r\n$ZIZEDE DERODODI VERSION 3.07\r\n\r\n\r\n";

class LearningInterface : public ::testing::Test {
 public:
  LoadedEngine engine_;
#define EXPORT(name) decltype(&::name) name = engine_.get<decltype(&::name)>(#name)
  EXPORT(NiallInput);
  EXPORT(NiallOutput);
  EXPORT(NiallRemove);
  EXPORT(ParseWW3Map);
  EXPORT(StartDT3Parse);
  EXPORT(StopDT3Parse);
  EXPORT(GetDT3LeftToGo);
  EXPORT(GetDT3ParseResult);
  EXPORT(GetDT3ParseResultLength);
  EXPORT(SetHostMessagePump);
  EXPORT(SetHostMessageBox);
#undef EXPORT

  std::string Output() {
    char buffer[200];
    const int32_t length = NiallOutput(buffer, sizeof buffer);
    EXPECT_EQ(length, static_cast<int32_t>(std::strlen(buffer)));
    return buffer;
  }

  std::string ParseResult() {
    std::string result(static_cast<size_t>(GetDT3ParseResultLength()), '\0');
    std::vector<char> buffer(result.size() + 1, 'x');
    EXPECT_EQ(GetDT3ParseResult(buffer.data(), static_cast<int32_t>(buffer.size())),
              static_cast<int32_t>(result.size()));
    return buffer.data();
  }
};

TEST_F(LearningInterface, MarkovLearnerMakesSentencesOfWhatItLearnt) {
  NiallRemove();
  NiallInput("hello there");
  EXPECT_EQ(Output(), "");  // the first word learnt ends every sentence
  NiallInput("Good morning!");
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) seen.insert(Output());
  EXPECT_EQ(seen, (std::set<std::string>{"", "good morning"}));

  // A small buffer gets what fits and the full length back.
  char small[5] = "zzzz";
  int32_t length = 0;
  for (int i = 0; i < 50 && length == 0; ++i) length = NiallOutput(small, sizeof small);
  EXPECT_EQ(length, 12);
  EXPECT_STREQ(small, "good");

  // Emptied, the learner makes nothing and the buffer gets the last sentence again.
  NiallRemove();
  EXPECT_EQ(Output(), "good morning");
  NiallInput(nullptr);
  EXPECT_EQ(Output(), "good morning");
}

struct MapCase {
  const char* name;
  std::string pairList;
  std::string map;
};

class WordWeightMapFile : public LearningInterface,
                          public ::testing::WithParamInterface<MapCase> {};

TEST_P(WordWeightMapFile, CountsSortsAndFiltersThePairs) {
  TemporaryFolder folder;
  ParseWW3Map(folder.write("pairs.txt", GetParam().pairList).c_str(),
              folder.file("map.dt3").c_str());
  EXPECT_EQ(folder.read("map.dt3"), GetParam().map);
}

INSTANTIATE_TEST_SUITE_P(
    PairLists, WordWeightMapFile,
    ::testing::Values(
        MapCase{"counted", "big-dog\nbig-dog\ndog-big\nbig-dog", "big-dog 3\r\r\ndog-big 1\r\r\n"},
        // A final line break counts one empty line, written first, as a blank and its count.
        MapCase{"final_break", "cat-pet\r\ncat-pet\r\n", " 1\r\r\ncat-pet 2\r\r\n"},
        MapCase{"filtered", "cat-2\ncat dog\nok-go\ncaf\xE9-au\ncat_dog\n-\n",
                " 1\r\r\n- 1\r\r\nok-go 1\r\r\n"},
        MapCase{"case_apart", "cat-dog\nCat-dog\nCAT-DOG",
                "CAT-DOG 1\r\r\nCat-dog 1\r\r\ncat-dog 1\r\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LearningInterface, AMissingPairListGivesAnEmptyMap) {
  TemporaryFolder folder;
  ParseWW3Map(folder.file("absent.txt").c_str(), folder.write("map.dt3", "old content").c_str());
  EXPECT_EQ(folder.read("map.dt3"), "");
}

// The host's handlers, run by the pump inside the parse.
LearningInterface* g_fixture = nullptr;
std::vector<int32_t> g_leftSeen;
std::vector<std::string> g_boxes;
void RecordBox(const char* text, const char*, int32_t) { g_boxes.push_back(text); }
void WatchThenStop() {
  g_leftSeen.push_back(g_fixture->GetDT3LeftToGo());
  if (g_leftSeen.size() == 1) {
    const int16_t threshold = 0;
    g_fixture->StartDT3Parse(("x y.\r\n\r\nz." + kTrailerLines).c_str(), "", &threshold);
  }
  if (g_leftSeen.size() == 2) g_fixture->StopDT3Parse();
}

TEST_F(LearningInterface, WordWebParseIsWatchedAndStoppedFromThePump) {
  StopDT3Parse();  // no parse runs: nothing changes
  const int32_t before = GetDT3ParseResultLength();
  const std::string memory =
      "ants carry leaves.\r\n\r\nants carry seeds.\r\n\r\nbees carry pollen.\r\n\r\nthe end.\r\n";
  g_fixture = this;
  g_leftSeen.clear();
  g_boxes.clear();
  SetHostMessagePump(&WatchThenStop);
  SetHostMessageBox(&RecordBox);
  const int16_t threshold = 0;
  StartDT3Parse((memory + kTrailerLines).c_str(), "the\r\n", &threshold);
  SetHostMessagePump(nullptr);
  SetHostMessageBox(nullptr);

  ASSERT_EQ(g_leftSeen.size(), 2u);
  EXPECT_EQ(g_boxes, (std::vector<std::string>{"DT3 Parser already active. " +
                                               std::to_string(g_leftSeen[0]) + " left to go."}));
  EXPECT_EQ(GetDT3LeftToGo(), 0);
  // Only the first record read (the last but one of the text) was parsed.
  const std::string result = ParseResult();
  EXPECT_GT(static_cast<int32_t>(result.size()), before);
  EXPECT_NE(result.find("%bees{|carry|pollen|\r\n"), std::string::npos);
  EXPECT_EQ(result.find("%ants{"), std::string::npos);

  // Run to its end, the parse relates the ants' words too, and counts them over two records.
  StartDT3Parse((memory + kTrailerLines).c_str(), "the\r\n", &threshold);
  EXPECT_NE(ParseResult().find("%ants{|carry|seeds|leaves|\r\n"), std::string::npos);
  EXPECT_GT(GetDT3LeftToGo(), 0);
}

std::vector<std::string> g_captionedBoxes;
void RecordCaptionedBox(const char* text, const char* caption, int32_t) {
  g_captionedBoxes.push_back(std::string(caption) + ":" + text);
}

TEST(DeveloperInterface, GrammarDomainCheckShowsOnlyItsClosingMessage) {
  LoadedEngine engine;
  auto setBox = engine.get<decltype(&SetHostMessageBox)>("SetHostMessageBox");
  auto check = engine.get<decltype(&GetGrammarDomain)>("GetGrammarDomain");
  g_captionedBoxes.clear();
  setBox(&RecordCaptionedBox);
  check();
  setBox(nullptr);
  EXPECT_EQ(g_captionedBoxes, (std::vector<std::string>{"hi:shit"}));
}

}  // namespace
