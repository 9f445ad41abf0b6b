// The pronoun swapper against a small fixture dictionary.
#include <gtest/gtest.h>

#include <string>

#include "core/text/PronounSwapper.h"
#include "dictionary_fixture.h"

namespace {

const PartOfSpeechDictionary& Fixture() {
  static const PartOfSpeechDictionary dictionary(fixture::DictionaryText({
      {"saw", "tN"},   // a transitive verb: "you" after it is the object...
      {"went", "Vi"},  // ...unless the next word is a participle
      {"hit", "t"},    // "hits" is looked up as "hit"
      {"maybe", "v"},  // an adverb decides nothing: "you" stays the subject
      {"so", "vC"},
      {"kiss", "tN"},  // "kiss" keeps its final "s" (second-last is "s")
      {"yesterday", "Nv"},
  }));
  return dictionary;
}

struct SwapCase {
  std::string in;
  std::string out;
};

class SwapTable : public ::testing::TestWithParam<SwapCase> {};

TEST_P(SwapTable, SwapsThePointOfView) {
  std::string text = GetParam().in;
  ChangeYourForMyEtc(text, Fixture());
  EXPECT_EQ(text, GetParam().out) << "[" << GetParam().in << "]";
}

INSTANTIATE_TEST_SUITE_P(
    Listed, SwapTable,
    ::testing::Values(
        SwapCase{"I love you", "you love me"}, SwapCase{"You are beautiful.", "I am beautiful."},
        SwapCase{"Are you happy?", "am I happy?"},
        SwapCase{"I think you are sweet", "you think I am sweet"},
        SwapCase{"I was there.", "you were there."},
        SwapCase{"when you were right", "when I was right"}, SwapCase{"I'm tired", "You are tired"},
        SwapCase{"you're kind", "I am kind"}, SwapCase{"I get up at 7 am", "you get up at 7 am"},
        SwapCase{"I love you just now.", "you love me just now."},
        SwapCase{"I love You", "you love me"},
        SwapCase{"You sometimes make me laugh", "me sometimes make you laugh"},
        SwapCase{"he said 'I love you' to me", "he said 'I love you' to you"},
        SwapCase{"he said \"I love you\" to me", "he said \"I love you\" to you"},
        SwapCase{"the dogs' bowl is mine", "the dogs 'bowl is mine"},
        SwapCase{"Mine is red", "yours is red"}, SwapCase{"Yours is mine", "mine is yours"},
        SwapCase{"I hurt myself", "you hurt yourself"},
        SwapCase{"look at yourself", "look at myself"},
        SwapCase{"my dog and your cat", "your dog and my cat"}, SwapCase{"", ""}));

INSTANTIATE_TEST_SUITE_P(
    YouRule, SwapTable,
    ::testing::Values(
        SwapCase{"I am telling you", "you are telling me"},  // "ing" before
        SwapCase{"something you said", "something I said"},  // not after "som"
        SwapCase{"anything you want", "anything I want"},    // not after "any"
        SwapCase{"and you can", "and I can"},                // next word list
        SwapCase{"If you go", "If I go"},                    // previous word list
        SwapCase{"I help you", "you help me"}, SwapCase{"with you baby", "with me baby"},
        SwapCase{"I saw you yesterday", "you saw me yesterday"},  // dictionary: verb before
        SwapCase{"so you went", "so I went"},                     // participle after
        SwapCase{"He hits you", "He hits me"},                    // "hits" looked up as "hit"
        SwapCase{"He Hits you", "He Hits me"},                    // case ignored
        SwapCase{"He HITS you", "He HITS I"},        // "S" is no plural "s": "HITS" is not listed
        SwapCase{"She kisses you", "She kisses I"},  // "kisse" is not listed
        SwapCase{"I kiss you", "you kiss me"},
        SwapCase{"Maybe you should", "Maybe I should"},  // adverb decides nothing
        SwapCase{"the red you", "the red I"}));          // unknown word

TEST(PronounSwapper, FirstLineOfTheDictionaryIsNeverFound) {
  const PartOfSpeechDictionary dictionary(fixture::DictionaryText({}, "hit\xD7t"));
  std::string text = "He hits you";
  ChangeYourForMyEtc(text, dictionary);
  EXPECT_EQ(text, "He hits I");
}

TEST(WierdStuff, RepairsLoveIJustInAnyCase) {
  std::string text = "LOVE i JUST you and love I just me";
  WierdStuff(text);
  EXPECT_EQ(text, "love me just you and love me just me");
}

}  // namespace
