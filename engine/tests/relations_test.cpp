// Relation learning into the related-words text, with the refusal of reserved characters.
#include <gtest/gtest.h>

#include <string>

#include "relations.h"
#include "state.h"

namespace {

class Relations : public ::testing::Test {
 protected:
  void SetUp() override { xaro::ResetEngineState(); }
  void TearDown() override { xaro::ResetEngineState(); }

  // Returns the live global text and does not reset it, so teachings pile up until a test sets the
  // text again.
  static const std::string& Learn(const char* input) {
    xaro::g.currentInput = input;
    xaro::LearnRelation();
    return xaro::g.relatedWordsText;
  }
};

TEST_F(Relations, TeachingAddsBothDirections) {
  xaro::g.relatedWordsText = "\r\n\r\n";
  EXPECT_EQ(Learn("cat=pet."), "\r\n%cat{|pet|\r\n%pet{|cat|\r\n\r\n");
  // Teaching the same pair again adds nothing.
  EXPECT_EQ(Learn("cat=pet."), "\r\n%cat{|pet|\r\n%pet{|cat|\r\n\r\n");
  EXPECT_EQ(Learn("cat=dog."), "\r\n%cat{|pet|dog|\r\n%pet{|cat|\r\n%dog{|cat|\r\n\r\n");
}

TEST_F(Relations, PhrasesAndQuotedWords) {
  xaro::g.relatedWordsText = "\r\n\r\n";
  // A phrase with a blank is kept in quotes, as key and as related word; quotes around a single
  // word are dropped.
  EXPECT_EQ(Learn("ice cream=dessert."),
            "\r\n%'ice cream'{|dessert|\r\n%dessert{|'ice cream'|\r\n\r\n");
  xaro::g.relatedWordsText = "\r\n\r\n";
  EXPECT_EQ(Learn("Cat relates to 'Pet'."), "\r\n%cat{|pet|\r\n%pet{|cat|\r\n\r\n");
}

TEST_F(Relations, LinesThatTeachNothing) {
  for (const char* input : {"Is cat=pet?", "cat = pet.", "cats are pets", "x=5", ""}) {
    xaro::g.relatedWordsText = "\r\n%cat{|pet|\r\n\r\n";
    EXPECT_EQ(Learn(input), "\r\n%cat{|pet|\r\n\r\n") << input;
  }
}

TEST_F(Relations, ASingleFinalLineBreakIsLostToLearning) {
  xaro::g.relatedWordsText = "%cat{|pet|\r\n";
  // The new entry starts directly behind the last bar, so the sun entry joins the cat line.
  EXPECT_EQ(Learn("sun=star."), "%cat{|pet|%sun{|star|\r\n%star{|sun|\r\n\r\n");
}

TEST_F(Relations, EveryCopyOfTheEntryLineGrows) {
  // The entry line is replaced wherever its text occurs, also inside a longer line.
  xaro::g.relatedWordsText = "%cat{|pet|\r\n%cat{|pet|fur|\r\n\r\n";
  // The old line %cat{|pet| is also the start of the second line, so dog lands there before fur.
  EXPECT_EQ(Learn("cat=dog."), "%cat{|pet|dog|\r\n%cat{|pet|dog|fur|\r\n%dog{|cat|\r\n\r\n");
}

TEST_F(Relations, ReservedCharactersRefuseTheWholeTeaching) {
  for (const char* input : {"c%t=pet.", "cat=p|t.", "cat=pe{t.", "a|b relates to cat."}) {
    xaro::g.relatedWordsText = "\r\n%cat{|pet|\r\n\r\n";
    EXPECT_EQ(Learn(input), "\r\n%cat{|pet|\r\n\r\n") << input;
  }
  std::string text = "\r\n";
  // False means refused: the related word would otherwise end its line and open an entry for dog.
  EXPECT_FALSE(xaro::AddRelation(text, "cat", "x\r\n%dog{|y"));
  EXPECT_EQ(text, "\r\n");
}

TEST_F(Relations, EntryWithoutLineEndIsLeftAlone) {
  std::string text = "%cat{|pet|";
  // True here only means not refused; the text stays unchanged.
  EXPECT_TRUE(xaro::AddRelation(text, "cat", "dog"));
  EXPECT_EQ(text, "%cat{|pet|");
}

TEST_F(Relations, WordWebParseResultTakesRelationsToo) {
  // This path writes one direction only, rain to cloud, and into its own result text.
  EXPECT_TRUE(xaro::ParseMatchWordEntry2("Rain", "(cloud)"));
  EXPECT_EQ(xaro::g.dt3ParseResult, "%rain{|cloud|\r\n");
  EXPECT_EQ(xaro::g.relatedWordsText, "");
}

}  // namespace
