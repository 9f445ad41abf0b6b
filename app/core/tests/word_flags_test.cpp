// The dictionary index and the part-of-speech flags of words.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/text/PartOfSpeechDictionary.h"
#include "core/text/WordFlags.h"
#include "dictionary_fixture.h"

namespace {

using fixture::DictionaryText;

TEST(PartOfSpeechDictionary, FindsTheLastLineOfAWordButNeverTheFirstLine) {
  const PartOfSpeechDictionary dictionary(DictionaryText({{"run", "N"},
                                                          {"Run", "P"},
                                                          {"run", "Vt"},
                                                          {"empty", ""},
                                                          {"a\xD7"
                                                           "b",
                                                           "A"}},
                                                         "first\xD7N"));
  EXPECT_EQ(dictionary.Codes("run"), "Vt");
  EXPECT_EQ(dictionary.Codes("Run"), "P");
  // Without case, three lines count as "run" and the last of them, Vt, wins; the exact look-up of
  // "Run" above sees only its own line and gives P.
  EXPECT_EQ(dictionary.CodesIgnoringCase("RUN"), "Vt");
  EXPECT_EQ(dictionary.Codes("empty"), "");
  EXPECT_EQ(dictionary.Codes("a"),
            "b\xD7"
            "A");  // the search key may stop at any separator
  EXPECT_EQ(dictionary.Codes("a\xD7"
                             "b"),
            "A");
  // The first line is left out of the index, and "ru" fails because a key has to end at a
  // separator. The empty word is missing here only because no line has it; the "zzzs" row further
  // down finds one that does.
  EXPECT_EQ(dictionary.Codes("first"), std::nullopt);
  EXPECT_EQ(dictionary.Codes("ru"), std::nullopt);
  EXPECT_EQ(dictionary.Codes(""), std::nullopt);
}

TEST(PartOfSpeechDictionary, LastLineWithoutLineEndRunsToTheEndOfTheText) {
  // The text is written out by hand because its last line must stop without CR LF. "last" stands
  // on the second line, as a word on the first could not be found.
  const PartOfSpeechDictionary dictionary(std::string("x\xD7N\r\nlast\xD7Vi"));
  EXPECT_EQ(dictionary.Codes("last"), "Vi");
}

TEST(PartOfSpeechDictionary, ProgramIndexIsBuiltOncePerText) {
  const std::string first = DictionaryText({{"dog", "N"}});
  const PartOfSpeechDictionary& index = ProgramDictionary(first);
  EXPECT_EQ(&ProgramDictionary(first), &index);
  EXPECT_EQ(ProgramDictionary(first).Codes("dog"), "N");
  // The codes differ, N against Nt, so an index left over from the first text would show at once.
  // The empty text must likewise drop the old word.
  const std::string second = DictionaryText({{"dog", "Nt"}});
  EXPECT_EQ(ProgramDictionary(second).Codes("dog"), "Nt");
  EXPECT_EQ(ProgramDictionary("").Codes("dog"), std::nullopt);
}

// The lines are pairs of word and codes. In flags, nullopt means that no form of the word was
// found, while an empty string means a word that is listed without codes.
struct FlagsCase {
  std::string word;
  std::vector<std::pair<std::string, std::string>> lines;
  std::optional<std::string> flags;
};

class FlagsTable : public ::testing::TestWithParam<FlagsCase> {};

TEST_P(FlagsTable, LooksUpTheReducedForm) {
  const PartOfSpeechDictionary dictionary(DictionaryText(GetParam().lines));
  EXPECT_EQ(GetWordFlags(GetParam().word, dictionary), GetParam().flags) << GetParam().word;
}

// The winning rows show the order of the tries. An "ed" word is looked up whole, then without its
// "d", then without "ed": "walked", "walke", "walk". An "s" word goes the other way, its shortened
// form before itself, so "dogs" takes the N of "dog" rather than its own p, and "his" reads as
// "hi" whenever that is listed.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlagsTable,
    ::testing::Values(
        FlagsCase{"is", {{"i", "N"}, {"is", "V"}}, "V"},  // two characters: never reduced
        FlagsCase{"walked", {{"walked", "V"}, {"walke", "X"}, {"walk", "t"}}, "V"},
        FlagsCase{"walked", {{"walke", "X"}, {"walk", "t"}}, "X"},
        FlagsCase{"walked", {{"walk", "t"}}, "t"},
        FlagsCase{"walked", {{"walkd", "t"}}, std::nullopt},
        FlagsCase{"dogs", {{"dog", "N"}, {"dogs", "p"}}, "N"},
        FlagsCase{"his", {{"hi", "h"}, {"his", "D"}}, "h"}, FlagsCase{"his", {{"his", "D"}}, "D"},
        FlagsCase{"glas", {{"glass", "N"}}, std::nullopt}, FlagsCase{"xyzs", {{"xyss", "N"}}, "N"},
        FlagsCase{"needs", {{"need", "Vt"}, {"nee", "X"}}, "Vt"},  // not an "ed" word
        FlagsCase{"Dog", {{"dog", "N"}}, std::nullopt},
        FlagsCase{"dog", {{"dog", "N"}, {"dog", "Nt"}}, "Nt"}, FlagsCase{"dog", {{"dog", ""}}, ""},
        FlagsCase{"zzzs", {{"", "Q"}}, "Q"},  // no form: the empty word is looked up
        FlagsCase{"first", {}, std::nullopt}));

// "king" has the ending but is too short to count, and "in" is shorter than the ending itself.
// Case does not matter.
TEST(EndsWithIng, TestsLengthAndEnding) {
  EXPECT_TRUE(EndsWithIng("basing"));
  EXPECT_FALSE(EndsWithIng("bingg"));
  EXPECT_FALSE(EndsWithIng("king"));
  EXPECT_TRUE(EndsWithIng("SINGING"));
  EXPECT_FALSE(EndsWithIng("in"));
}

}  // namespace
