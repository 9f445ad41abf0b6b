// Part-of-speech lookup against small fixture dictionaries: the raw lookup, the suffix
// reduction, the index against a plain search of the text, and the listing of the memory.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "dictionary_fixture.h"
#include "pos_lookup.h"
#include "state.h"

namespace {

class PosLookup : public ::testing::Test {
 protected:
  void SetUp() override { xaro::ResetEngineState(); }
  void TearDown() override { xaro::ResetEngineState(); }

  static void UseDictionary(std::string text) {
    xaro::g.mobyText = std::move(text);
    xaro::DictionaryTextChanged();
  }
};

TEST_F(PosLookup, RawLookupFindsWholeLineStartsOnly) {
  UseDictionary(
      "first\xD7N\r\ncat\xD7N\r\nCat\xD7h\r\nconcat\xD7V\r\ncat\xD7Nt\r\n\xD7X\r\nlast\xD7"
      "A");
  EXPECT_EQ(xaro::RawWordFlags("cat"), "Nt");  // the last line that starts with it
  EXPECT_EQ(xaro::RawWordFlags("Cat"), "h");   // case-sensitive
  EXPECT_EQ(xaro::RawWordFlags("at"), "");     // not a line start
  EXPECT_EQ(xaro::RawWordFlags("first"), "");  // the first line is never found
  EXPECT_EQ(xaro::RawWordFlags("last"), "");   // no CR LF ends the last line
  EXPECT_EQ(xaro::RawWordFlags(""), "X");      // the empty word is a key like any other
  EXPECT_EQ(xaro::RawWordFlags("dog"), "");
}

TEST_F(PosLookup, MobyFlagsReduceSuffixes) {
  UseDictionary(DictionaryText({{"walk", "Vt"},
                                {"love", "Vt"},
                                {"dog", "N"},
                                {"is", "V"},
                                {"does", "V"},
                                {"doe", "N"},
                                {"glass", "N"},
                                {"need", "V"},
                                {"bus", "N"}}));
  const std::pair<const char*, const char*> cases[] = {
      {"walked", "Vt"},  // stem
      {"loved", "Vt"},   // stem + "e"
      {"dogs", "N"},     // stem of "s"
      {"is", "V"},       // two characters: as it is
      {"does", "N"},     // the stem "doe" wins over the word itself
      {"glasses", ""},   // "glasse" and "glasses" are not listed: nothing
      {"need", "V"},     // "ed" ending, the word itself is listed
      {"bus", "N"},      // "bu" unlisted, the word itself is
      {"fooed", ""},     // nothing listed: the empty word, which is not listed either
      {"Dogs", ""},      // case-sensitive
  };
  for (const auto& [word, flags] : cases) EXPECT_EQ(xaro::GetMobyFlags(word), flags) << word;
  EXPECT_EQ(xaro::StripSuffixEd("fooed"), "");
  EXPECT_EQ(xaro::StripSuffixS("glass"), "glass");
  EXPECT_EQ(xaro::StripSuffixS("glas"), "");
}

TEST_F(PosLookup, ReloadedDictionaryIsIndexedAgain) {
  UseDictionary(DictionaryText({{"cat", "N"}}));
  EXPECT_EQ(xaro::RawWordFlags("cat"), "N");
  UseDictionary(DictionaryText({{"cat", "V"}}));  // same length, maybe the same buffer
  EXPECT_EQ(xaro::RawWordFlags("cat"), "V");
  xaro::g.mobyText += "dog\xD7N\r\n";  // a text changed without telling the index
  EXPECT_EQ(xaro::RawWordFlags("dog"), "N");
}

// The plain search the index stands in for: the flags behind the last CR LF + word + 0xD7.
std::string PlainSearch(const std::string& text, const std::string& word) {
  const std::string key = "\r\n" + word + "\xD7";
  const size_t hit = text.rfind(key);
  if (hit == std::string::npos) return "";
  const size_t start = hit + key.size();
  const size_t end = text.find("\r\n", start);
  return end == std::string::npos ? "" : text.substr(start, end - start);
}

TEST_F(PosLookup, IndexAnswersAsThePlainSearchOfTheText) {
  // Random texts over a tiny alphabet hold every odd line shape: repeated words, lone CR or
  // LF inside lines, several separators in a line, lines without a separator.
  std::mt19937 random(20261217);
  const std::string alphabet = "ab\xD7\r\n";
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 60);
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    UseDictionary(text);
    for (int probe = 0; probe < 20; ++probe) {
      std::string word;
      const int wordLength = static_cast<int>(random() % 4);
      for (int i = 0; i < wordLength; ++i) word += alphabet[random() % alphabet.size()];
      ASSERT_EQ(xaro::RawWordFlags(word), PlainSearch(text, word))
          << "word of " << word.size() << " bytes in a text of " << text.size();
    }
  }
}

TEST_F(PosLookup, ListingShowsEveryRecordRewrittenWithItsFlags) {
  UseDictionary(DictionaryText({{"you", "r"}, {"like", "Vt"}, {"tea", "N"}, {"cat", "N"}}));
  xaro::g.memoryText = "My cat.\r\n\r\nI like tea #[3]#\r\n\r\n#[2]# odd\r\n\r\nok\r\n\r\n";
  const std::string listing = xaro::PartOfSpeechListing();
  // One flags entry and one blank per word, the dot token included; the records are rewritten
  // twice (swapped, then switched back) and finished; a counter at the very start stays.
  EXPECT_EQ(listing,
            "   # Ok.%\r\n"
            "    # #[2]# odd.%\r\n"
            " Vt N   # I like tea.%\r\n"
            " N   # My cat.%\r\n");
}

TEST_F(PosLookup, EmptyDictionaryListsBlanksOnly) {
  xaro::g.memoryText = "x\r\n\r\nsome words here\r\n\r\n";
  // A first record of one character is never reached.
  EXPECT_EQ(xaro::PartOfSpeechListing(), "     # Some words here.%\r\n");
}

}  // namespace
