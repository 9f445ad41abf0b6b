// The memory and personality texts through the loaded library: loaders, the memory file
// text, edits, and a personality's three files saved and loaded again.
#include <gtest/gtest.h>

#include <string>

#include "loaded_engine.h"
#include "message_box_recorder.h"
#include "temporary_folder.h"
#include "xarocore.h"

namespace {

// These 29 characters count in the lengths below: with two line breaks before them and three
// after, GetMemoryString adds 4 + 29 + 6 = 39 characters to the memory text.
const std::string kTrailer = "$ZIZEDE DERODODI VERSION 3.07";

// Gives the text with the trailer and its line breaks appended.
std::string MemoryString(const LoadedEngine& engine) {
  return LoadedEngine::copyAll(XARO_EXPORT(engine, GetMemoryString));
}

// Gives the bare memory text without the trailer, so a test can see the stored line ends,
// including a closing CR CR.
std::string MemoryDirect(const LoadedEngine& engine) {
  return LoadedEngine::copyAll(XARO_EXPORT(engine, GetMemoryStringDirect));
}

TEST(Memory, GetMemoryStringAddsTheTrailer) {
  LoadedEngine engine;
  XARO_EXPORT(engine, LoadMemory)("a\r\n\r\nb");
  // The text is 6 characters, a and b around two CR LF pairs, and 6 + 39 = 45.
  EXPECT_EQ(XARO_EXPORT(engine, GetMemoryLength)(), 45);
  EXPECT_EQ(MemoryString(engine), "a\r\n\r\nb\r\n\r\n" + kTrailer + "\r\n\r\n\r\n");
}

TEST(Memory, GetMemoryStringNormalisesBlankLines) {
  LoadedEngine engine;
  // A doubled CR and a doubled LF each stand for a blank line and become CR LF CR LF, which makes
  // the text 3 + 2 * 4 = 11 characters long.
  XARO_EXPORT(engine, LoadMemory)("a\r\rb\n\nc");
  EXPECT_EQ(XARO_EXPORT(engine, GetMemoryLength)(), 11 + 39);
  EXPECT_EQ(MemoryString(engine), "a\r\n\r\nb\r\n\r\nc\r\n\r\n" + kTrailer + "\r\n\r\n\r\n");
  EXPECT_EQ(MemoryDirect(engine), "a\r\n\r\nb\r\n\r\nc");  // normalised in place
}

TEST(Memory, LoadersSetTheirTexts) {
  LoadedEngine engine;
  XARO_EXPORT(engine, LoadMemoryDirect)("a\r\rb");
  // Here CR CR comes back as a single CR LF, while in the test above it grew into a blank line.
  EXPECT_EQ(MemoryDirect(engine), "a\r\nb");
  // Covers three clean-ups at once: four line breaks in a row shrink to two, the space after the
  // dog entry is dropped, and three breaks before y also shrink to two.
  XARO_EXPORT(engine, LoadDT2)("%cat{|dog|}\r\n\r\n\r\n\r\n%dog{|cat|} \r\n\r\n%x\r\n\r\n\r\ny");
  EXPECT_EQ(LoadedEngine::copyAll(XARO_EXPORT(engine, GetDT2String)),
            "%cat{|dog|}\r\n\r\n%dog{|cat|}\r\n\r\n%x\r\n\r\ny");
}

TEST(Memory, ReplaceMemorySentenceIgnoresCase) {
  LoadedEngine engine;
  // Two records match in different letter case, so the expected text shows that a replacement
  // changes both and not just the first, and leaves the third alone.
  XARO_EXPORT(engine, LoadMemory)("I LIKE TEA.\r\n\r\ni like tea.\r\n\r\nOther.");
  XARO_EXPORT(engine, ReplaceMemorySentence)("I Like Tea.", "I like coffee.");
  EXPECT_EQ(MemoryDirect(engine), "I like coffee.\r\n\r\nI like coffee.\r\n\r\nOther.");
  XARO_EXPORT(engine, ReplaceMemorySentence)("", "x");  // an empty old text finds nothing
  EXPECT_EQ(MemoryDirect(engine), "I like coffee.\r\n\r\nI like coffee.\r\n\r\nOther.");
}

// No search has run on this engine, so none of the three calls has an earlier reply to replace,
// and "c" must not land in the text.
TEST(Memory, ReplacePrevOutMessageBeforeAnySearchChangesNothing) {
  LoadedEngine engine;
  XARO_EXPORT(engine, LoadMemory)("a\r\n\r\nb");
  XARO_EXPORT(engine, ReplacePrevOutMessage)("c");
  XARO_EXPORT(engine, ReplacePrevPrevOutMessage)("c");
  XARO_EXPORT(engine, ReplacePrevPrevPrevOutMessage)("c");
  EXPECT_EQ(MemoryDirect(engine), "a\r\n\r\nb");
}

// A personality's files as the program writes them.
struct PersonalityFiles {
  std::string memory, related, web;
  // Only builds the paths and creates no file, so a test can leave one of the three missing on
  // purpose.
  explicit PersonalityFiles(const TemporaryFolder& folder, const std::string& stem)
      : memory(folder.file(stem + ".mem")),
        related(folder.file(stem + ".dt2")),
        web(folder.file(stem + ".dt3")) {}

  void load(const LoadedEngine& engine) const {
    XARO_EXPORT(engine, LoadXaroPersonality)(memory.c_str(), related.c_str(), web.c_str());
  }
  void save(const LoadedEngine& engine) const {
    XARO_EXPORT(engine, SaveXaroPersonality)(memory.c_str(), related.c_str(), web.c_str());
  }
};

TEST(Personality, LoadsTheThreeFiles) {
  TemporaryFolder folder;
  folder.write("p.mem",
               "Hello there.\r\n\r\nI like tea. #[3]#\r\n\r\n" + kTrailer + "\r\n\r\n\r\n");
  folder.write("p.dt2", "%cat{|dog|}\r\n\r\n\r\n%dog{|cat|}\r\n");
  folder.write("p.dt3", "cat-dog 2\r\n");
  PersonalityFiles files(folder, "p");
  LoadedEngine engine;
  files.load(engine);
  // The trailer and the blank line before it are gone, and CR CR closes the last record instead.
  EXPECT_EQ(MemoryDirect(engine), "Hello there.\r\n\r\nI like tea. #[3]#\r\r");
  EXPECT_EQ(LoadedEngine::copyAll(XARO_EXPORT(engine, GetDT2String)),
            "%cat{|dog|}\r\n\r\n%dog{|cat|}\r\n");
  EXPECT_EQ(LoadedEngine::copyAll(XARO_EXPORT(engine, GetDT3String)), "cat-dog 2\r\n");
}

TEST(Personality, SavedAndLoadedAgainIsByteForByteTheSame) {
  TemporaryFolder folder;
  const std::string memoryFile =
      "Hello there.\r\n\r\nI like tea. #[3]#\r\n\r\nOk\r\n\r\n" + kTrailer + "\r\n\r\n\r\n";
  folder.write("p.mem", memoryFile);
  folder.write("p.dt2", "%cat{|dog|}\r\n\r\n%dog{|cat|}\r\n");
  folder.write("p.dt3", "cat-dog 2\r\ndog-cat 1\r\n");
  PersonalityFiles first(folder, "p"), second(folder, "q"), third(folder, "r");
  {
    // The first load and save bring the files into the form the engine writes. The q files are the
    // baseline from here on, because q.mem already differs from p.mem at the end of its last
    // record.
    LoadedEngine engine;
    first.load(engine);
    second.save(engine);
  }
  // Each round loads q into a new engine and saves it as r. Several rounds are run so that a
  // change that adds up, such as one more line break per save, would show.
  for (int round = 0; round < 3; ++round) {
    LoadedEngine engine;
    second.load(engine);
    third.save(engine);
    EXPECT_EQ(folder.read("r.mem"), folder.read("q.mem")) << "round " << round;
    EXPECT_EQ(folder.read("r.dt2"), folder.read("q.dt2")) << "round " << round;
    EXPECT_EQ(folder.read("r.dt3"), folder.read("q.dt3")) << "round " << round;
    for (const char* extension : {".mem", ".dt2", ".dt3"}) {
      // Makes this round's output the next round's input. Without overwrite_existing the copy
      // would throw, since the q files already exist.
      std::filesystem::copy_file(folder.file(std::string("r") + extension),
                                 folder.file(std::string("q") + extension),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  // The saved files hold the texts byte for byte; the loaded memory text ends with CR CR.
  EXPECT_EQ(folder.read("q.mem"), "Hello there.\r\n\r\nI like tea. #[3]#\r\n\r\nOk\r\r\r\n\r\n" +
                                      kTrailer + "\r\n\r\n\r\n");
  EXPECT_EQ(folder.read("q.dt2"), "%cat{|dog|}\r\n\r\n%dog{|cat|}\r\n");
  EXPECT_EQ(folder.read("q.dt3"), "cat-dog 2\r\ndog-cat 1\r\n");
}

TEST(Personality, AUserLineHoldingTheTrailerDoesNotCutTheMemory) {
  TemporaryFolder folder;
  // The same trailer text stands inside a sentence and at the real end. Cutting at its first
  // occurrence would leave the memory ending at "He said ".
  folder.write("p.mem", "First.\r\n\r\nHe said " + kTrailer + " to me.\r\n\r\nLast.\r\n\r\n" +
                            kTrailer + "\r\n\r\n\r\n");
  folder.write("p.dt2", "");
  folder.write("p.dt3", "");
  PersonalityFiles files(folder, "p");
  LoadedEngine engine;
  files.load(engine);
  EXPECT_EQ(MemoryDirect(engine), "First.\r\n\r\nHe said " + kTrailer + " to me.\r\n\r\nLast.\r\r");
  EXPECT_EQ(XARO_EXPORT(engine, GetDT2Length)(), 0);
  EXPECT_EQ(XARO_EXPORT(engine, GetDT3Length)(), 0);
}

TEST(Personality, EmptyPathsAndMissingTrailer) {
  TemporaryFolder folder;
  folder.write("p.mem", "No trailer here.\r\n");
  folder.write("p.dt2", "%a{|b|}\r\n");
  PersonalityFiles files(folder, "p");
  LoadedEngine engine;
  XARO_EXPORT(engine, SetHostMessageBox)(&RecordMessageBox);
  // The recorder's list is shared between tests, so it is emptied before boxes are counted.
  RecordedBoxes().clear();
  auto load = XARO_EXPORT(engine, LoadXaroPersonality);
  XARO_EXPORT(engine, LoadMemory)("kept");
  // Each of these three calls has one unusable path, in a different position, and must show
  // exactly one box. The null pointer is treated like an empty string.
  load("", files.related.c_str(), files.web.c_str());
  load(files.memory.c_str(), nullptr, files.web.c_str());
  load(files.memory.c_str(), files.related.c_str(), "");
  // Stops the test here on a wrong count, because the next lines index the list.
  ASSERT_EQ(RecordedBoxes().size(), 3u);
  EXPECT_EQ(RecordedBoxes()[0].text, "Personality file does not exist");
  EXPECT_EQ(RecordedBoxes()[1].text, "DT2 file does not exist");
  EXPECT_EQ(RecordedBoxes()[2].text, "DT3 file does not exist");
  // The related words were read before the word-web path was found empty.
  EXPECT_EQ(LoadedEngine::copyAll(XARO_EXPORT(engine, GetDT2String)), "%a{|b|}\r\n");
  // A memory file without the trailer leaves the memory text as it was, which is then
  // ended with CR CR like every loaded memory; a missing word-web file reads as empty.
  load(files.memory.c_str(), files.related.c_str(), files.web.c_str());
  EXPECT_EQ(MemoryDirect(engine), "kept\r\r");
  // Still three boxes: p.dt3 was never written, but only an empty or null path is reported, not a
  // file that is absent.
  EXPECT_EQ(RecordedBoxes().size(), 3u);
  XARO_EXPORT(engine, SetHostMessageBox)(nullptr);
}

TEST(Personality, SaveWritesThroughATemporaryFile) {
  TemporaryFolder folder;
  PersonalityFiles files(folder, "p");
  folder.write("p.mem", "old");
  LoadedEngine engine;
  XARO_EXPORT(engine, LoadMemory)("new");
  files.save(engine);
  // The old content is replaced as a whole. This text came from LoadMemory and not from a file, so
  // no CR CR stands before the blank line and the trailer.
  EXPECT_EQ(folder.read("p.mem"), "new\r\n\r\n" + kTrailer + "\r\n\r\n\r\n");
  EXPECT_EQ(folder.names().size(), 3u);  // the three files, no temporary one left
}

}  // namespace
