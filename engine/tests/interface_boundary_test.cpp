// The boundary rules through the loaded library: a fresh engine answers empty, buffer writers
// respect the capacity, null texts are empty texts, and the tuning and switch exports.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "loaded_engine.h"
#include "message_box_recorder.h"
#include "xarocore.h"

namespace {

using CopyGetter = int32_t (*)(char*, int32_t);

TEST(Boundary, AFreshEngineAnswersEmpty) {
  LoadedEngine engine;
  // These exports share one form: they copy text into the caller's buffer and return its full
  // length. Empty text therefore means a result of 0 and a lone zero byte.
  const char* copyGetters[] = {"GetDT2String",          "GetDT3String",      "GetWW3",
                               "GetMemoryStringDirect", "GetBotsName",       "GetDefaultReply1",
                               "GetDefaultReply10",     "GetDefaultQReply1", "GetDefaultQReply5",
                               "GetTovlMessage",        "GetLastStats",      "GetLastVals"};
  for (const char* name : copyGetters) {
    char buffer[8];
    // The filler makes visible which bytes the getter touched.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(engine.get<CopyGetter>(name)(buffer, sizeof buffer), 0) << name;
    EXPECT_EQ(buffer[0], '\0') << name;
    EXPECT_EQ(buffer[1], 'x') << name;  // only the zero is written
  }
  const char* lengthGetters[] = {"GetDT2Length",      "GetDT3Length",       "GetWW3Length",
                                 "GetBotsNameLength", "GetUsersNameLength", "WordWeightsEnabled",
                                 "GetMemoryPosition"};
  for (const char* name : lengthGetters) {
    EXPECT_EQ(engine.get<int32_t (*)()>(name)(), 0) << name;
  }
  // This getter returns a pointer instead of filling a buffer; with no name set it points to an
  // empty text, not to null.
  EXPECT_STREQ(XARO_EXPORT(engine, GetUsersName)(), "");
  EXPECT_EQ(LoadedEngine::copyAll(XARO_EXPORT(engine, GetLastTovlRelevance)), "0");
  // The value runs from 0 to 20, so a fresh engine answers the middle of the range.
  EXPECT_EQ(XARO_EXPORT(engine, GetIndependence)(), 10);  // both factors 0
  // The memory text is empty, so GetMemoryString gives the bare memory file frame.
  EXPECT_EQ(XARO_EXPORT(engine, GetMemoryLength)(), 39);
  char type[8] = "keep";
  // Unlike the getters above, this one writes nothing when it has no answer, not even the zero, so
  // a caller must fill the buffer beforehand.
  EXPECT_EQ(XARO_EXPORT(engine, GetMemoryType)(type, sizeof type), 0);
  EXPECT_STREQ(type, "keep");  // neither priority yet: the buffer is left alone
}

TEST(Boundary, BufferWritersNeverPassTheCapacity) {
  LoadedEngine engine;
  XARO_EXPORT(engine, SetBotsName)("Morvekina");
  auto getBotsName = XARO_EXPORT(engine, GetBotsName);
  char buffer[8];
  std::memset(buffer, 'x', sizeof buffer);
  // The capacity counts the closing zero: 5 leaves room for "Morv" and the zero, and the sixth
  // byte must stay untouched.
  EXPECT_EQ(getBotsName(buffer, 5), 9);  // the full length, to ask again with more room
  // Both strings are built with a length of 5 so that the zero byte is compared too.
  EXPECT_EQ(std::string(buffer, 5), std::string("Morv\0", 5));
  EXPECT_EQ(buffer[5], 'x');
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(getBotsName(buffer, 0), 9);  // a capacity of 0 writes nothing
  EXPECT_EQ(buffer[0], 'x');
  EXPECT_EQ(getBotsName(buffer, 1), 9);
  EXPECT_EQ(buffer[0], '\0');
  // A null buffer is a way to ask for the length, whatever capacity comes with it.
  EXPECT_EQ(getBotsName(nullptr, 100), 9);
  EXPECT_EQ(LoadedEngine::copyAll(getBotsName), "Morvekina");
  EXPECT_EQ(XARO_EXPORT(engine, GetBotsNameLength)(), 9);

  XARO_EXPORT(engine, LoadMemory)("a\r\n\r\nb");
  char memory[20];
  // The frame of 39 characters plus the 6 of the memory text make 45. Only 19 of them and the zero
  // fit into the 20 bytes.
  EXPECT_EQ(XARO_EXPORT(engine, GetMemoryString)(memory, sizeof memory), 45);
  EXPECT_EQ(std::strlen(memory), 19u);
}

TEST(Boundary, NullTextsAreEmptyTexts) {
  LoadedEngine engine;
  // A real name goes in first, so the 0 below shows that null cleared it and was not simply
  // ignored.
  XARO_EXPORT(engine, SetUsersName)("Ann");
  XARO_EXPORT(engine, SetUsersName)(nullptr);
  EXPECT_EQ(XARO_EXPORT(engine, GetUsersNameLength)(), 0);
  XARO_EXPORT(engine, LoadMemory)(nullptr);
  XARO_EXPORT(engine, LoadXaroSettings)(nullptr);
  XARO_EXPORT(engine, ReplaceMemorySentence)(nullptr, nullptr);
  XARO_EXPORT(engine, SetMemoryType)(nullptr);  // holds neither word: "shrt"
  EXPECT_EQ(LoadedEngine::copyAll(XARO_EXPORT(engine, GetMemoryType)), "shrt");
  // Neither the null memory text nor the replacement with two nulls has added anything to the bare
  // frame.
  EXPECT_EQ(XARO_EXPORT(engine, GetMemoryLength)(), 39);
}

TEST(Boundary, TextGettersCopyWhatTheSettersStored) {
  LoadedEngine engine;
  // The last character is a single byte in Windows-1252, so the length is 5; the text must come
  // back byte for byte, without conversion.
  XARO_EXPORT(engine, SetUsersName)("Ann \xE9");
  const char* name = XARO_EXPORT(engine, GetUsersName)();
  EXPECT_STREQ(name, "Ann \xE9");
  EXPECT_EQ(XARO_EXPORT(engine, GetUsersNameLength)(), 5);
  XARO_EXPORT(engine, SetDefaultReply7)("Tell me more.");
  XARO_EXPORT(engine, SetDefaultQReply3)("Why?");
  EXPECT_EQ(LoadedEngine::copyAll(XARO_EXPORT(engine, GetDefaultReply7)), "Tell me more.");
  EXPECT_EQ(LoadedEngine::copyAll(XARO_EXPORT(engine, GetDefaultQReply3)), "Why?");
  XARO_EXPORT(engine, LoadWW3)("\r\ncat-dog 3");
  EXPECT_EQ(LoadedEngine::copyAll(XARO_EXPORT(engine, GetWW3)), "\r\ncat-dog 3");
  // The leading line break counts: 2 for it and 9 for "cat-dog 3".
  EXPECT_EQ(XARO_EXPORT(engine, GetWW3Length)(), 11);
}

TEST(Boundary, MemoryTypeWords) {
  LoadedEngine engine;
  auto set = XARO_EXPORT(engine, SetMemoryType);
  // Reads through the export on each call, so every check sees the engine's current type and not
  // an earlier copy.
  auto get = [&engine] { return LoadedEngine::copyAll(XARO_EXPORT(engine, GetMemoryType)); };
  set("long");
  EXPECT_EQ(get(), "long");
  set("longer");  // holds "long" but is not it: unchanged
  EXPECT_EQ(get(), "long");
  set("anything");  // holds neither word
  EXPECT_EQ(get(), "shrt");
  set("long");
  set("shrt");
  EXPECT_EQ(get(), "shrt");
}

TEST(Boundary, IndependenceRoundTrips) {
  LoadedEngine engine;
  auto set = XARO_EXPORT(engine, SetIndependence);
  auto get = XARO_EXPORT(engine, GetIndependence);
  // The setter takes a pointer to a 16-bit value. All 21 settings must come back exactly, so no
  // two of them may end up on the same internal factors.
  for (int16_t value = 0; value <= 20; ++value) {
    set(&value);
    EXPECT_EQ(get(), value);
  }
}

TEST(Boundary, SwitchesAndTheirMessages) {
  LoadedEngine engine;
  XARO_EXPORT(engine, SetHostMessageBox)(&RecordMessageBox);
  // The recorder's list is shared by the whole program and may hold boxes from another test.
  RecordedBoxes().clear();
  XARO_EXPORT(engine, WordWeightsEnable)();
  EXPECT_EQ(XARO_EXPORT(engine, WordWeightsEnabled)(), 1);
  XARO_EXPORT(engine, WordWeightsDisable)();
  EXPECT_EQ(XARO_EXPORT(engine, WordWeightsEnabled)(), 0);

  int16_t two = 2, one = 1;
  // Only the value 1 brings up a box here; 2 is passed first to show that a non-zero value alone
  // is not enough.
  XARO_EXPORT(engine, SetSkipSortMessages)(&two);
  EXPECT_TRUE(RecordedBoxes().empty());
  XARO_EXPORT(engine, SetSkipSortMessages)(&one);
  ASSERT_EQ(RecordedBoxes().size(), 1u);
  EXPECT_EQ(RecordedBoxes()[0].text, "1");
  EXPECT_EQ(RecordedBoxes()[0].caption, "hi1");

  RecordedBoxes().clear();
  XARO_EXPORT(engine, LoadTrivials)("the\r\n", 2);
  EXPECT_TRUE(RecordedBoxes().empty());
  // 0x70001 cut to 16 bits is 1, the value that shows the box, whereas the 2 above stays silent.
  XARO_EXPORT(engine, LoadTrivials)("the\r\n", 0x70001);  // only the low 16 bits count
  ASSERT_EQ(RecordedBoxes().size(), 1u);
  EXPECT_EQ(RecordedBoxes()[0].text, "!");
  EXPECT_EQ(RecordedBoxes()[0].style, 0x10);  // error icon, OK button
  // Takes the recorder out again, so the engine no longer holds a pointer into this test.
  XARO_EXPORT(engine, SetHostMessageBox)(nullptr);
}

TEST(Boundary, WithoutAHostMessageBoxMessagesGoToStandardError) {
  LoadedEngine engine;
  testing::internal::CaptureStderr();
  // A new engine has no host function for boxes, and the same call that showed a box above must
  // now write its "!" to standard error.
  XARO_EXPORT(engine, LoadTrivials)("", 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("!"), std::string::npos);
}

TEST(Boundary, EachLoadStartsAFreshEngine) {
  {
    // The inner scope ends the first engine before the second is loaded; the name could only
    // survive if state outlived the unloading, and the length of 0 shows it did not.
    LoadedEngine engine;
    XARO_EXPORT(engine, SetBotsName)("Kept?");
  }
  LoadedEngine engine;
  EXPECT_EQ(XARO_EXPORT(engine, GetBotsNameLength)(), 0);
}

}  // namespace
