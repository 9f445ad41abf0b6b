// The sentence tools through the loaded library: in-place rewriters with the buffer capacity
// rule, part-of-speech flags and listing over a loaded dictionary, and the spelling clean-up.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dictionary_fixture.h"
#include "loaded_engine.h"
#include "message_box_recorder.h"
#include "xarocore.h"

namespace {

using Rewriter = int32_t (*)(char*, int32_t);

// Runs an in-place rewriter on `text` in a buffer with room to spare.
std::string Rewrite(Rewriter rewriter, const std::string& text) {
  std::string buffer(text.size() + 64, '\0');
  std::memcpy(buffer.data(), text.data(), text.size());
  const int32_t length = rewriter(buffer.data(), static_cast<int32_t>(buffer.size()));
  EXPECT_EQ(length, static_cast<int32_t>(std::strlen(buffer.c_str())));
  return buffer.c_str();
}

TEST(SentenceTools, InPlaceRewriters) {
  LoadedEngine engine;
  const Rewriter changeYouMy = XARO_EXPORT(engine, ChangeYouMy);
  const Rewriter switchYouMe = XARO_EXPORT(engine, SwitchYouMe);
  const Rewriter fixPronouns = XARO_EXPORT(engine, FixPronouns);
  struct Case {
    Rewriter rewriter;
    const char* input;
    const char* expected;
  };
  const Case cases[] = {
      {changeYouMy, "I think you are nice.", "You think I am nice."},
      {changeYouMy, "Tell me about your day", "Tell you about my day."},
      {changeYouMy, "are you happy?", "Am I happy?."},
      {switchYouMe, "I am happy.", "You are happy."},
      {switchYouMe, "what do you want?", "What do I want?"},
      {switchYouMe, "  MY DOG  ", "Your dog."},
      {fixPronouns, "you was there", "you were there."},
      {fixPronouns, "how are you?", "how are you?."},
      {fixPronouns, "", "."},
  };
  for (const Case& c : cases) EXPECT_EQ(Rewrite(c.rewriter, c.input), c.expected) << c.input;
}

TEST(SentenceTools, RewritersNeverWritePastTheBuffer) {
  LoadedEngine engine;
  const auto fixPronouns = XARO_EXPORT(engine, FixPronouns);
  // The result is one character longer than the text: it is cut, and its length returned.
  char exact[] = "how are you?\0guard";
  EXPECT_EQ(fixPronouns(exact, 13), 13);
  EXPECT_STREQ(exact, "how are you?");
  EXPECT_STREQ(exact + 13, "guard");
  // A buffer that holds no zero is read within its size.
  char unterminated[] = {'a', 'b', 'c', 'X'};
  EXPECT_EQ(fixPronouns(unterminated, 3), 4);
  EXPECT_STREQ(unterminated, "ab");
  EXPECT_EQ(unterminated[3], 'X');
  // A capacity of 0 and a null buffer write nothing.
  char untouched[] = "abc";
  EXPECT_EQ(fixPronouns(untouched, 0), 1);
  EXPECT_STREQ(untouched, "abc");
  EXPECT_EQ(fixPronouns(nullptr, 10), 1);
}

TEST(SentenceTools, WordFlagsFromTheLoadedDictionary) {
  LoadedEngine engine;
  const auto loadDictionary = XARO_EXPORT(engine, LoadDictionary);
  const Rewriter flags = XARO_EXPORT(engine, GetWordFlagsMOBY);
  loadDictionary(DictionaryText({{"walk", "Vti"}, {"dog", "N"}, {"love", "Vt"}}).c_str());
  EXPECT_EQ(Rewrite(flags, "walked"), "Vti");
  EXPECT_EQ(Rewrite(flags, "dogs"), "N");
  EXPECT_EQ(Rewrite(flags, "loved"), "Vt");
  EXPECT_EQ(Rewrite(flags, "cat"), "");
  // A word's flags can be longer than the word: "dog" in a buffer of four bytes.
  char small[4] = "dog";
  loadDictionary(DictionaryText({{"walk", "Vti"}, {"dog", "NVt"}, {"love", "Vt"}}).c_str());
  EXPECT_EQ(flags(small, 4), 3);
  EXPECT_STREQ(small, "NVt");
  // A dictionary of the same length loaded again is looked up afresh.
  loadDictionary(DictionaryText({{"walk", "Vti"}, {"dog", "AAA"}, {"love", "Vt"}}).c_str());
  EXPECT_EQ(Rewrite(flags, "dog"), "AAA");
}

TEST(SentenceTools, PartOfSpeechListingOfTheMemory) {
  LoadedEngine engine;
  XARO_EXPORT(engine, LoadDictionary)(DictionaryText({{"like", "Vt"}, {"tea", "N"}}).c_str());
  XARO_EXPORT(engine, LoadMemory)("Hello.\r\n\r\nI like tea #[3]#\r\n\r\n");
  const std::string listing = LoadedEngine::copyAll(XARO_EXPORT(engine, GetWordFlagsMOBYB));
  EXPECT_EQ(listing, " Vt N   # I like tea.%\r\n   # Hello.%\r\n");
}

int g_pumps = 0;
void CountPump() { ++g_pumps; }

TEST(SentenceTools, SpellingCleanUpOfTheMemory) {
  LoadedEngine engine;
  XARO_EXPORT(engine, SetHostMessagePump)(&CountPump);
  XARO_EXPORT(engine, LoadMemory)("Hi there.\r\n\r\nHello you.\r\n\r\nHello there.\r\n\r\n");
  XARO_EXPORT(engine, LoadSpellData)("hello\r\nthere\r\nhi\r\n");
  g_pumps = 0;
  XARO_EXPORT(engine, FixSpelling1)();
  XARO_EXPORT(engine, SetHostMessagePump)(nullptr);
  EXPECT_EQ(LoadedEngine::copyAll(XARO_EXPORT(engine, GetMemoryStringDirect)),
            "Hi there.\r\n\r\nHello there.\r\n\r\n");
  EXPECT_EQ(g_pumps, 4);  // once per record taken, and once for the end of the walk
}

TEST(SentenceTools, LogicWordsShowTheFirstLogicRow) {
  LoadedEngine engine;
  XARO_EXPORT(engine, LoadDT2)("%cat{|pet|fur|\r\n");
  XARO_EXPORT(engine, SetHostMessageBox)(&RecordMessageBox);
  RecordedBoxes().clear();
  XARO_EXPORT(engine, GetLogicWords)("What is cat?");
  XARO_EXPORT(engine, SetHostMessageBox)(nullptr);
  ASSERT_EQ(RecordedBoxes().size(), 13u);
  EXPECT_EQ(RecordedBoxes()[0].text, "cat");
  EXPECT_EQ(RecordedBoxes()[1].text, "pet");
  EXPECT_EQ(RecordedBoxes()[2].text, "fur");
  EXPECT_EQ(RecordedBoxes()[3].text, "");
  EXPECT_EQ(RecordedBoxes()[12].text, "");
}

}  // namespace
