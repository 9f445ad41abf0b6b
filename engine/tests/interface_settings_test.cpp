// The settings text through the loaded library: reading keys, writing them back, and reading
// what was written, under the "C" locale and under a comma-decimal locale.
#include <gtest/gtest.h>

#include <string>

#include "comma_locale.h"
#include "loaded_engine.h"
#include "message_box_recorder.h"
#include "temporary_folder.h"
#include "xarocore.h"

namespace {

// The settings file SaveXaroSettings writes, read back.
std::string Saved(const LoadedEngine& engine, const TemporaryFolder& folder) {
  // Each call writes the same file name again, so a test can save repeatedly and gets the latest
  // text. The path string lives until the call returns, which keeps the pointer valid.
  XARO_EXPORT(engine, SaveXaroSettings)(folder.file("engine.dat").c_str());
  return folder.read("engine.dat");
}

// Holds every key the writer puts out, in its order, with the blank line that ends the file. Among
// the values are a negative number, empty texts, a text with outer spaces and a byte above 127, so
// a loader that trims or converts text fails the comparison. Independence is absent because it is
// not written. When the writer gains or moves a key, this text must follow.
const char* const kFullSettings =
    "MasterRel=90\r\nMinimumRel=12\r\nSameWord=7\r\nRelatedWord=-4\r\nTrivCat1=1\r\n"
    "TrivCat2=2\r\nTrivCat3=3\r\nScope=55\r\nQuestFreq=33\r\nMemoryPriority=long\r\n"
    "WordWeights=True\r\nDefaultReply1=Tell me more.\r\nDefaultReply2=\r\nDefaultReply3=c\r\n"
    "DefaultReply4=d\r\nDefaultReply5=e\r\nDefaultReply6=f\r\nDefaultReply7=g\r\n"
    "DefaultReply8=h\r\nDefaultReply9=i\r\nDefaultReply10= spaced \r\nDefaultQReply1=Why?\r\n"
    "DefaultQReply2=b\r\nDefaultQReply3=c\r\nDefaultQReply4=d\r\nDefaultQReply5=e\r\n"
    "Idea1Text=music\r\nIdea2Text=\r\nIdea3Text=3\r\nIdea4Text=4\r\nIdea5Text=5\r\n"
    "Idea6Text=6\r\nIdea7Text=7\r\nIdea8Text=8\r\nIdea9Text=9\r\nIdea10Text=caf\xE9\r\n"
    "Idea1Value=1\r\nIdea2Value=2\r\nIdea3Value=3\r\nIdea4Value=4\r\nIdea5Value=5\r\n"
    "Idea6Value=6\r\nIdea7Value=7\r\nIdea8Value=8\r\nIdea9Value=9\r\nIdea10Value=10\r\n\r\n";

TEST(Settings, SaveThenLoadRestoresEveryValueItWrites) {
  TemporaryFolder folder;
  {
    // The inner block closes this engine before the second one is loaded, which then takes its
    // values from the saved file.
    LoadedEngine engine;
    XARO_EXPORT(engine, LoadXaroSettings)(kFullSettings);
    EXPECT_EQ(Saved(engine, folder), kFullSettings);  // the keys in the writer's order
  }
  LoadedEngine engine;
  XARO_EXPORT(engine, LoadXaroSettings)(folder.read("engine.dat").c_str());
  EXPECT_EQ(Saved(engine, folder), kFullSettings);
  EXPECT_EQ(folder.names().size(), 1u);  // no temporary file left behind
}

TEST(Settings, SettersReachTheSavedText) {
  TemporaryFolder folder;
  LoadedEngine engine;
  // The setters take a pointer to a 16-bit number. All values differ, so a setter that reaches the
  // wrong field changes the saved text; ChangeMaximumRelevance, for one, must show up as
  // MasterRel=1.
  int16_t values[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  XARO_EXPORT(engine, ChangeMaximumRelevance)(&values[0]);
  XARO_EXPORT(engine, ChangeMinimumRelevance)(&values[1]);
  XARO_EXPORT(engine, ChangeSameWordValue)(&values[2]);
  XARO_EXPORT(engine, ChangeRelatedWordValue)(&values[3]);
  XARO_EXPORT(engine, ChangeTrivial1Value)(&values[4]);
  XARO_EXPORT(engine, ChangeTrivial2Value)(&values[5]);
  XARO_EXPORT(engine, ChangeTrivial3Value)(&values[6]);
  XARO_EXPORT(engine, ChangeScopeValue)(&values[7]);
  XARO_EXPORT(engine, ChangeQuestionFrequencyValue)(&values[8]);
  XARO_EXPORT(engine, SetIdea10Value)(&values[9]);
  XARO_EXPORT(engine, SetIdea4Text)("dance");
  XARO_EXPORT(engine, SetDefaultQReply5)("Really?");
  XARO_EXPORT(engine, WordWeightsEnable)();
  const std::string saved = Saved(engine, folder);
  const std::string numbers =
      "MasterRel=1\r\nMinimumRel=2\r\nSameWord=3\r\nRelatedWord=4\r\nTrivCat1=5\r\n"
      "TrivCat2=6\r\nTrivCat3=7\r\nScope=8\r\nQuestFreq=9\r\n";
  // The nine numeric keys open the file, so its beginning is compared as one piece, which checks
  // their order too.
  EXPECT_EQ(saved.substr(0, numbers.size()), numbers);
  // No memory priority was ever set: no MemoryPriority line.
  EXPECT_EQ(saved.find("MemoryPriority"), std::string::npos);
  // The line break in front of the key makes sure that it starts a line and is not found inside
  // another value.
  EXPECT_NE(saved.find("\r\nWordWeights=True\r\n"), std::string::npos);
  EXPECT_NE(saved.find("\r\nIdea4Text=dance\r\n"), std::string::npos);
  EXPECT_NE(saved.find("\r\nDefaultQReply5=Really?\r\n"), std::string::npos);
  // The last key is followed by the blank line that closes the file.
  EXPECT_NE(saved.find("\r\nIdea10Value=10\r\n\r\n"), std::string::npos);
}

TEST(Settings, KeysCountOnlyWhereTheyStartALine) {
  TemporaryFolder folder;
  LoadedEngine engine;
  // Scope=99 and MinimumRel=50 are part of a reply text and must not be taken as keys. The real
  // MinimumRel follows a lone CR, which therefore starts a line just as CR LF does.
  XARO_EXPORT(engine, LoadXaroSettings)
  ("DefaultReply1=Scope=99 and MinimumRel=50\r\nScope=3\rMinimumRel=4\nIdea1Text=x\r\n");
  const std::string saved = Saved(engine, folder);
  EXPECT_NE(saved.find("\r\nScope=3\r\n"), std::string::npos);
  EXPECT_NE(saved.find("\r\nMinimumRel=4\r\n"), std::string::npos);
  EXPECT_NE(saved.find("\r\nDefaultReply1=Scope=99 and MinimumRel=50\r\n"), std::string::npos);
}

TEST(Settings, SwitchesAndNumberForms) {
  TemporaryFolder folder;
  LoadedEngine engine;
  auto load = XARO_EXPORT(engine, LoadXaroSettings);
  // Numbers are rounded to whole ones with halves going away from zero: 2.5 gives 3, -2.5 gives -3
  // and 12.49 gives 12. A leading space is skipped, reading stops at the first character that does
  // not fit, so "7 days" gives 7, and a text without a number gives 0.
  load(
      "WordWeights=True\r\nMemoryPriority=long\r\nScope=2.5\r\nQuestFreq=-2.5\r\n"
      "RelatedWord=abc\r\nSameWord= 12.49\r\nTrivCat1=7 days\r\nIdea1Value=5");
  std::string saved = Saved(engine, folder);
  EXPECT_NE(saved.find("WordWeights=True"), std::string::npos);
  EXPECT_NE(saved.find("MemoryPriority=long"), std::string::npos);
  EXPECT_NE(saved.find("Scope=3\r\n"), std::string::npos);
  EXPECT_NE(saved.find("QuestFreq=-3\r\n"), std::string::npos);
  EXPECT_NE(saved.find("RelatedWord=0\r\n"), std::string::npos);
  EXPECT_NE(saved.find("SameWord=12\r\n"), std::string::npos);
  EXPECT_NE(saved.find("TrivCat1=7\r\n"), std::string::npos);
  EXPECT_NE(saved.find("Idea1Value=0\r\n"), std::string::npos);  // no CR after it: empty

  // Memory priority and word weights are set by every settings text.
  load("Scope=4\r\n");
  saved = Saved(engine, folder);
  EXPECT_NE(saved.find("WordWeights=False"), std::string::npos);
  EXPECT_NE(saved.find("MemoryPriority=shrt"), std::string::npos);
  EXPECT_NE(saved.find("TrivCat1=7\r\n"), std::string::npos);  // missing keys keep values
  // A priority that is neither form is saved as shrt, the same as when the key is missing.
  load("MemoryPriority=maybe\r\nWordWeights=False\r\n");
  saved = Saved(engine, folder);
  EXPECT_NE(saved.find("MemoryPriority=shrt"), std::string::npos);
  EXPECT_NE(saved.find("WordWeights=False"), std::string::npos);
}

// The saved file has no Independence line, so this value can only be checked through its getter.
// The fraction is rounded here as well, 10.4 to 10.
TEST(Settings, IndependenceKey) {
  LoadedEngine engine;
  auto load = XARO_EXPORT(engine, LoadXaroSettings);
  auto get = XARO_EXPORT(engine, GetIndependence);
  load("Independence=7\r\n");
  EXPECT_EQ(get(), 7);
  load("Independence=10.4\r\n");
  EXPECT_EQ(get(), 10);
  load("Independence=14\r\n");
  EXPECT_EQ(get(), 14);
  load("Scope=1\r\n");  // a text without the key leaves it
  EXPECT_EQ(get(), 14);
}

TEST(Settings, NumbersAreTheSameUnderACommaDecimalLocale) {
  TemporaryFolder folder;
  // Set before the engine is loaded, so loading, reading and saving all run under this locale.
  UseCommaDecimalLocale();
  {
    LoadedEngine engine;
    // The point must stay the decimal sign. If the locale's comma were used, 2.5 would be read as
    // 2 and Scope would not become 3, and 6.6 would give 6 and not 7. In 1,5 reading stops at the
    // comma, which leaves 1.
    XARO_EXPORT(engine, LoadXaroSettings)("Scope=2.5\r\nSameWord=1,5\r\nIndependence=6.6\r\n");
    const std::string saved = Saved(engine, folder);
    EXPECT_NE(saved.find("Scope=3\r\n"), std::string::npos);
    EXPECT_NE(saved.find("SameWord=1\r\n"), std::string::npos);
    EXPECT_EQ(XARO_EXPORT(engine, GetIndependence)(), 7);
  }
  LoadedEngine engine;
  XARO_EXPORT(engine, LoadXaroSettings)(kFullSettings);
  EXPECT_EQ(Saved(engine, folder), kFullSettings);
  // Puts the classic locale back so that later tests in this process do not run with a decimal
  // comma.
  UseClassicLocale();
}

TEST(Settings, LoadFilesStopsAtTheFirstEmptyPath) {
  TemporaryFolder folder;
  LoadedEngine engine;
  XARO_EXPORT(engine, SetHostMessageBox)(&RecordMessageBox);
  RecordedBoxes().clear();
  auto loadFiles = XARO_EXPORT(engine, LoadFiles);
  const std::string settings = folder.write("Settings.dat", "Scope=6\r\nWordWeights=True\r\n");
  const std::string moby = folder.write("moby.txt", "cat\\N\r\n");
  const std::string triv = folder.write("triv.txt", "the\r\n");

  // The settings file is valid and would switch word weights on, but the empty second path stops
  // the call before any key is applied.
  loadFiles(settings.c_str(), "", triv.c_str(), triv.c_str(), triv.c_str());
  ASSERT_EQ(RecordedBoxes().size(), 1u);
  EXPECT_EQ(RecordedBoxes()[0].text, "Moby file does not exist");
  EXPECT_EQ(XARO_EXPORT(engine, WordWeightsEnabled)(), 0);  // no key applied

  // Now the fourth path is null. The call still ends with a box, but the settings have taken
  // effect by then, so a failed call can leave the engine partly updated.
  loadFiles(settings.c_str(), moby.c_str(), triv.c_str(), nullptr, triv.c_str());
  ASSERT_EQ(RecordedBoxes().size(), 2u);
  EXPECT_EQ(RecordedBoxes()[1].text, "Triv2 file does not exist");
  EXPECT_EQ(XARO_EXPORT(engine, WordWeightsEnabled)(), 1);  // keys applied before the lists

  loadFiles("", moby.c_str(), triv.c_str(), triv.c_str(), triv.c_str());
  EXPECT_EQ(RecordedBoxes().back().text, "Settings file does not exist");
  // A path that names no file reads as an empty settings text.
  loadFiles(folder.file("missing.dat").c_str(), moby.c_str(), triv.c_str(), triv.c_str(),
            triv.c_str());
  EXPECT_EQ(RecordedBoxes().size(), 3u);
  // The empty settings text switches word weights off again, because a text without that key
  // counts as False.
  EXPECT_EQ(XARO_EXPORT(engine, WordWeightsEnabled)(), 0);
  XARO_EXPORT(engine, SetHostMessageBox)(nullptr);
}

TEST(Settings, ASaveThatCannotBeWrittenIsReported) {
  TemporaryFolder folder;
  LoadedEngine engine;
  XARO_EXPORT(engine, SetHostMessageBox)(&RecordMessageBox);
  RecordedBoxes().clear();
  // The folder in this path does not exist, so the file cannot be created. The failure reaches the
  // host as one box that names the path.
  XARO_EXPORT(engine, SaveXaroSettings)(folder.file("no-such-folder/engine.dat").c_str());
  ASSERT_EQ(RecordedBoxes().size(), 1u);
  EXPECT_NE(RecordedBoxes()[0].text.find("no-such-folder/engine.dat"), std::string::npos);
  EXPECT_EQ(RecordedBoxes()[0].style, 0x10);  // error icon, OK button
  XARO_EXPORT(engine, SetHostMessageBox)(nullptr);
}

}  // namespace
