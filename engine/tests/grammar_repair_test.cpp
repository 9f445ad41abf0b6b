// Grammar repair and sentence finishing, the case-insensitive replace, the busiest logic row
// and the spelling clean-up of the memory text.
#include <gtest/gtest.h>

#include <string>

#include "grammar_repair.h"
#include "logic_words.h"
#include "spelling_cleanup.h"
#include "state.h"

namespace {

// One row of a table test: the text handed to a step and the text it must leave behind.
struct Case {
  const char* input;
  const char* expected;
};

// Step is whatever can be called with a std::string it edits in place. A failed row does not stop
// the ones after it, and the message names its input, since the line number is the same for the
// whole table.
template <typename Step>
void ExpectCases(Step step, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    std::string text = c.input;
    step(text);
    EXPECT_EQ(text, c.expected) << "input: \"" << c.input << "\"";
  }
}

TEST(GrammarRepair, FixPronounGrammar) {
  // In these rows a final stop is added only when the text holds no full stop yet: "how are you?"
  // becomes "how are you?.", while "hi. how are you. how nice" ends without one. That last text
  // also has both breaks raised, as the same letter follows them; in "oh! wow! great. yes" two
  // different letters follow "! " and only the first is raised.
  ExpectCases(
      xaro::FixPronounGrammar,
      {
          {"you was there", "you were there."},
          {"Me want it", "I want it."},
          {"how are you?", "how are you?."},
          {"hi. how are you. how nice", "hi. How are you. How nice"},
          {"can you see me?", "can you see me?."},  // "me?" survives rows 2 and 9
          {"is it I?", "is it me?."},
          {"give I the cup.", "give me the cup."},
          {"i'm here. i'm fine", "I'm here. I'm fine"},
          {"oh! wow! great. yes", "oh! Wow! great. Yes"},  // one letter per break
          {". no", ". no"},  // a break at the very start capitalises nothing
          {"", "."},
          // Repairs stand as whole words: the pronoun inside a longer word is kept.
          {"me are happy", "I am happy."},
          {"Some are older than any living person.", "Some are older than any living person."},
          {"Packed lunches from home are often the best.",
           "Packed lunches from home are often the best."},
          {"Drill once. Measure twice.", "Drill once. Measure twice."},
          {"Drill once. Me too.", "Drill once. I too."},
          {"Talk to an AI.", "Talk to an AI."},
          {"Pasta with Italian cheese", "Pasta with Italian cheese."},
      });
}

TEST(GrammarRepair, FixMeAndYou) {
  // The final stop decides between "I" and "me": "me and you" gives "you and I", but "me and you."
  // gives "you and me.". The match is case-sensitive, so "Me and you" stays. In the last row the
  // verb must follow the reordered pair, "am" becoming "are".
  ExpectCases(xaro::FixMeAndYou, {
                                     {"me and you", "you and I"},
                                     {"me and you.", "you and me."},
                                     {"Me and you", "Me and you"},
                                     {"Oh hi. It was I.", "Oh hi. It was me."},
                                     {"I and you am here", "you and I are here"},
                                 });
}

TEST(GrammarRepair, SentenceFinishing) {
  // Outer blanks go first, then a stop is added unless the text already holds an end mark; the
  // question mark inside "is it? yes" is enough. Empty text stays empty, unlike in
  // FixPronounGrammar, which turns it into ".".
  ExpectCases(xaro::AddFinalStop, {
                                      {"  hello ", "hello."},
                                      {"what?", "what?"},
                                      {"is it? yes", "is it? yes"},
                                      {"done.", "done."},
                                      {"", ""},
                                  });
  // The capital applies to the very first character: in " hello" that is the blank, so the word
  // keeps its small letter although the blank is trimmed from the result.
  ExpectCases(xaro::FinishSentence, {
                                        {"hello", "Hello."},
                                        {" hello", "hello."},
                                        {"\xe9t\xe9", "\xc9t\xe9."},  // Windows-1252 capital
                                        {"", ""},
                                    });
  ExpectCases(xaro::CapitaliseFirstWord, {{"abc", "Abc"}, {"", ""}});
}

TEST(GrammarRepair, BlankAndQuoteCleanUp) {
  // Besides shrinking runs of blanks, the step drops a blank that stands before a comma, stop,
  // question mark or exclamation mark.
  ExpectCases(xaro::CollapseBlanks, {
                                        {"a  b ,c .", "a b,c."},
                                        {"a   .", "a."},
                                        {"  x  ", "x"},
                                        {"why ? no !", "why? no!"},
                                    });
  // Quotes work in pairs: an opening one loses the blank after it, a closing one the blank before
  // it. The apostrophe in "it's" touches letters on both sides and stays as it is.
  ExpectCases(xaro::NormaliseSpacing, {
                                          {"she said ' hi ' to me", "she said 'hi' to me"},
                                          {"she said \" hi \" to me", "she said \"hi\" to me"},
                                          {"it's fine", "it's fine"},
                                          {"' tis", "'tis"},
                                          {"a ' b '", "a 'b'"},
                                          {"the dogs '", "the dogs '"},  // opens a quote
                                          {"a \" b \" and ' c '", "a \"b\" and 'c'"},
                                      });
}

// The rows live in the global engine state, so it is reset before and after the test to keep rows
// from leaking into another one.
class LogicRows : public ::testing::Test {
 protected:
  void SetUp() override { xaro::ResetEngineState(); }
  void TearDown() override { xaro::ResetEngineState(); }
  // The word table is one flat array, so a row's first word sits at row * kLogicWordColumns; the
  // counts have one entry per row.
  static void SetRow(int row, const char* word, int16_t count) {
    xaro::g.logicWordTable1[static_cast<size_t>(row) * xaro::kLogicWordColumns] = word;
    xaro::g.logicWordCounts1[row] = count;
  }
};

TEST_F(LogicRows, LargestRowIsTheFirstBusiest) {
  SetRow(0, "a", 3);
  SetRow(1, "b", 5);
  SetRow(2, "c", 5);
  SetRow(3, "d", 2);
  SetRow(5, "f", 9);  // behind the empty word of row 4: never visited
  // Rows 1 and 2 tie at 5 and the lower index wins.
  EXPECT_EQ(xaro::LargestLogicRow(), 1);
}

TEST_F(LogicRows, OnlyRowsUpTo35AreVisited) {
  // Filling rows 0 to 40 leaves no empty word to end the scan early, so only the row limit can
  // keep the 8 in row 36 from beating the 4 in row 35.
  for (int row = 0; row <= 40; ++row) SetRow(row, "w", 1);
  SetRow(35, "w", 4);
  SetRow(36, "w", 8);
  EXPECT_EQ(xaro::LargestLogicRow(), 35);
}

class SpellingCleanUp : public ::testing::Test {
 protected:
  void SetUp() override { xaro::ResetEngineState(); }
  void TearDown() override { xaro::ResetEngineState(); }
};

TEST_F(SpellingCleanUp, DeletesRecordsWithUnknownWords) {
  xaro::g.memoryText =
      "First record xyzzy.\r\n\r\nHello you.\r\n\r\nHello there.\r\n\r\n"
      "Don't go.\r\n\r\nHello there. Zork!\r\n\r\n";
  // The list is in small letters while the records say "Hello", so the expected result also shows
  // that the word lookup ignores case.
  xaro::g.spellData = "hello there";
  xaro::RemoveMisspeltRecords();
  // "you" is unknown; a record with an apostrophe is never found; only the first sentence
  // counts; the first record is never visited.
  EXPECT_EQ(xaro::g.memoryText,
            "First record xyzzy.\r\n\r\nHello there.\r\n\r\nDon't go.\r\n\r\n"
            "Hello there. Zork!\r\n\r\n");
}

TEST_F(SpellingCleanUp, EmptySpellDataDeletesEveryRecordItCanMatch) {
  // "Two." and "Three." go because no word is known; "One." stays only because it is the first
  // record.
  xaro::g.memoryText = "One.\r\n\r\nTwo.\r\n\r\nThree.\r\n\r\n";
  xaro::RemoveMisspeltRecords();
  EXPECT_EQ(xaro::g.memoryText, "One.\r\n\r\n");
}

TEST_F(SpellingCleanUp, EmptyMemoryStaysEmpty) {
  xaro::g.spellData = "anything";
  xaro::RemoveMisspeltRecords();
  EXPECT_EQ(xaro::g.memoryText, "");
}

}  // namespace
