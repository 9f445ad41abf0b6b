// Perspective switching: the three rewriters on tables of sentences, with and without a
// part-of-speech dictionary steering the "I"/"me" choice.
#include <gtest/gtest.h>

#include <string>

#include "dictionary_fixture.h"
#include "perspective.h"
#include "pos_lookup.h"
#include "state.h"

namespace {

struct Case {
  const char* input;
  const char* expected;
};

class Perspective : public ::testing::Test {
 protected:
  void SetUp() override { xaro::ResetEngineState(); }
  void TearDown() override { xaro::ResetEngineState(); }

  void UseDictionary(std::string text) {
    xaro::g.mobyText = std::move(text);
    xaro::DictionaryTextChanged();
  }
};

std::string ChangeYouMy(std::string s) {
  xaro::ChangeYouMyText(s);
  return s;
}
std::string SwitchYouMe(std::string s) {
  xaro::SwitchYouMeText(s);
  return s;
}
std::string Swap(std::string s) {
  xaro::SwapIamYouAre(s);
  return s;
}

TEST_F(Perspective, ChangeYouMyTextWithoutDictionary) {
  const Case cases[] = {
      {"I think you are nice.", "you think I am nice."},
      {"Tell me about your day", "tell you about my day"},
      {"yes i'm here", "yes you are here"},
      {"are you happy", "am I happy"},
      {"i'm tired", "you are tired"},            // first word "i'm" becomes one entry "I am"
      {"you know it", "I know it"},              // a first "you" is always "I"
      {"You know it", "I know it"},              // kept capitalised, then the choice: "I"
      {"am I late?", "am you late?"},            // "am" first stays; "I" becomes "you"
      {"I love you", "you love me"},             // "love" before "you": "me"
      {"I am loving you", "you are loving me"},  // "I am" row, then "-ing" before "you"
      {"I want something you like", "you want something I like"},  // "som...": goes on
      {"this is mine and yours", "this is yours and mine"},
      {"I did it myself", "you did it yourself"},
      {"you're my friend", "I am your friend"},
      {"me and you.", "you and me."},  // FixMeAndYou on the rebuilt sentence
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ChangeYouMy(c.input), c.expected) << c.input;
}

TEST_F(Perspective, SwitchYouMeTextWithoutDictionary) {
  const Case cases[] = {
      {"I am happy.", "you are happy."},
      {"well I'm fine", "well You are fine"},
      {"she said \"i love you\" to me", "she said \"i love you\" to you"},
      {"'cause I love you", "'cause i love you"},  // an opening apostrophe quotes the rest
      {"I was sure", "you were sure"},
      {"I've seen your cat", "you've seen my cat"},
      {"you've won", "I've won"},
      {"you hope so", "I hope so"},  // first "you": next word decides
      {"you baby", "me baby"},
      {"don't tell me", "don't tell you"},  // the apostrophe inside a word is no quote
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SwitchYouMe(c.input), c.expected) << c.input;
}

TEST_F(Perspective, SwapIamYouAreSwapsOneForOne) {
  const Case cases[] = {
      {"I've told you.", "you have told me."},
      {"I'm with you", "you am with me"},  // no agreement: a plain swap
      {"My dog likes Your cat", "your dog likes my cat"},
      {"you're mine", "I am yours"},
      {"Myself and Yourself", "yourself and myself"},
  };
  for (const Case& c : cases) EXPECT_EQ(Swap(c.input), c.expected) << c.input;
}

// Step 6 of the "you" choice reads the flags of the previous word's stem and of the next word.
TEST_F(Perspective, PartOfSpeechFlagsChooseIOrMe) {
  UseDictionary(DictionaryText({{"saw", "t"},
                                {"run", "V"},
                                {"yesterday", "N"},
                                {"see", "t"},
                                {"now", "v"},
                                {"kiss", "t"},
                                {"kis", "N"},
                                {"quickly", "v"},
                                {"hey", "h"},
                                {"and", "C"},
                                {"or", "C"},
                                {"know", "V"}}));
  const Case cases[] = {
      {"I saw you run", "you saw I run"},  // verb before, verb after: "I"
      {"I saw you yesterday", "you saw me yesterday"},
      {"she sees you now", "she sees me now"},        // "sees" looked up as "see"
      {"I kiss you quickly", "you kiss me quickly"},  // "kiss" keeps its "ss"
      {"hey you or", "hey me or"},                    // no verb letters before, "C" after
      {"hey you run", "hey I run"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChangeYouMy(c.input), c.expected) << c.input;
  // A first "you" has an empty stem: the next word's "C" alone gives "me".
  EXPECT_EQ(SwitchYouMe("you or"), "me or");
  EXPECT_EQ(SwitchYouMe("you know"), "I know");
}

TEST_F(Perspective, WithoutDictionaryTheChoiceFallsToI) {
  EXPECT_EQ(ChangeYouMy("I saw you yesterday"), "you saw I yesterday");
  EXPECT_EQ(SwitchYouMe("you or"), "I or");
}

TEST_F(Perspective, LongSentencesKeepTheirFirstWordsOnly) {
  std::string sentence;
  for (int i = 1; i <= 120; ++i) sentence += "w" + std::to_string(i) + " ";
  const std::string changed = ChangeYouMy(sentence);
  EXPECT_TRUE(changed.ends_with("w98 w99")) << changed;
  const std::string switched = SwitchYouMe(sentence);
  EXPECT_TRUE(switched.ends_with("w98 w99")) << switched;

  std::string longer;
  for (int i = 1; i <= 1200; ++i) longer += "w" + std::to_string(i) + " ";
  EXPECT_TRUE(Swap(longer).ends_with("w998 w999"));
}

}  // namespace
