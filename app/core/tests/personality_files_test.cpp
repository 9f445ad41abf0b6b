// The personality file set against the real engine: the load's cleaning of the memory text,
// the files it reads, the save's bytes and round trips, the name check and the guards that
// keep an unreadable or foreign memory from being written.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <set>

#include "core/DataFolder.h"
#include "core/Engine.h"
#include "core/EngineLibrary.h"
#include "core/personality/PersonalityFiles.h"
#include "core/personality/PersonalityLoadDisplay.h"
#include "core/settings/SettingsWriter.h"
#include "core/windows/POptions.h"
#include "platform/Files.h"
#include "settings_fixture.h"

namespace {

const std::string kCrLf = "\r\n";
const std::string kBlank = "\r\n\r\n";

class PersonalityFiles : public SettingsFixture {
 protected:
  void SetUp() override {
    SettingsFixture::SetUp();
    QDir(root.path()).mkpath("Personalities");
    g.UseCPPEngine = true;
  }
  void TearDown() override {
    InstallGeneratorStatusHandler({});
    InstallMemoryLoadNotice({});
    SettingsFixture::TearDown();
  }
  QString file(const std::string& name) { return DataPath("Personalities\\" + name); }
  void put(const std::string& name, const std::string& bytes) {
    ASSERT_FALSE(files::writeWhole(file(name), bytes).has_value());
  }
  std::string read(const std::string& name) {
    return files::readWhole(file(name)).value_or("<none>");
  }
  // A personality Anna with related words, loaded from `memory`.
  void loadAnna(const std::string& memory) {
    put("Anna.mem", memory);
    put("Anna.dt2", "%cat{|dog|" + kCrLf);
    ASSERT_TRUE(LoadPersonalityNamed("Anna"));
  }
};

struct MemoryCase {
  const char* label;
  std::string file;
  std::string memoryText;  // MemoryText after the load
};

class MemoryCleaning : public PersonalityFiles, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(MemoryCleaning, LoadedMemoryEndsInOneBlankLine) {
  loadAnna(GetParam().file);
  EXPECT_EQ(g.MemoryText, GetParam().memoryText);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, MemoryCleaning,
    ::testing::Values(
        MemoryCase{"FourLineBreaks", "A1" + kBlank + "B2\r\n\r\n\r\n\r\n",
                   "A1" + kBlank + "B2" + kBlank},
        MemoryCase{"NoLineBreak", "A1" + kBlank + "B2", "A1" + kBlank + "B2" + kBlank},
        MemoryCase{"OnlyFirstCharacter", "A\r\n\r\n\r\n", "A\r\n\r\n"}, MemoryCase{"Empty", "", ""},
        MemoryCase{"UseCounterOfOneDropped", "Hello\r\n #[1]#" + kBlank + "Hi #[3]#" + kBlank,
                   "Hello" + kBlank + "Hi #[3]#" + kBlank},
        MemoryCase{"BlankBeforeSeparator", "Hi there. " + kBlank + "Bye." + kBlank,
                   "Hi there." + kBlank + "Bye." + kBlank},
        MemoryCase{"TrailerRemoved",
                   kBlank + "I love you." + kBlank + "Kiss." + kBlank + "You love me." +
                       "\r\n\r\n\r\n\r\n\r\n\r\n$ZIZEDE DERODODI VERSION 3.07\r\n\r\n\r\n\r\n",
                   kBlank + "I love you." + kBlank + "Kiss." + kBlank + "You love me." + kBlank}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PersonalityFiles, LoadTakesTheCleanedTextAndReadsTheSet) {
  put("Anna.mem", "One\r\n #[1]#\r\n\r\n\r\nTwo" + kBlank);
  put("Anna.dt2", "%cat{|dog|\r\n\r\n\r\n%dog{|cat|\r\n");
  put("Anna.dt3", "love-you 3\r\r\n");
  put("Anna.lg1", "table one");
  g.CurrentPersonality = "Anna";
  std::string memory = *ReadPersonalityMemory("Anna");
  LoadPersonalitySub(memory);
  // The cleaned text moved into MemoryText (and on to the engine): no copy is left behind.
  EXPECT_TRUE(memory.empty());
  EXPECT_EQ(g.MemoryText, "One" + kBlank + "Two" + kBlank);
  EXPECT_EQ(engine::GetMemoryString().find("One\r\n" + kBlank + "Two"), 0u);
  // A load by name keeps the memory in MemoryText and the engine, not the file's text as well.
  g.CurrentPersonality.clear();
  ASSERT_TRUE(LoadPersonalityNamed("Anna"));
  EXPECT_TRUE(g.PersonalityFileText.empty());
  EXPECT_EQ(g.PersonalityFileText.capacity(), std::string().capacity());
  EXPECT_EQ(g.MemoryText, "One" + kBlank + "Two" + kBlank);
  EXPECT_EQ(g.CurrentPersonality, "Anna");
  EXPECT_EQ(g.LoadedPersonality, "Anna");
  EXPECT_EQ(g.MatchWordsText, "%cat{|dog|\r\n\r\n\r\n%dog{|cat|\r\n");
  EXPECT_EQ(g.DT3Text, "love-you 3\r\r\n");
  EXPECT_EQ(g.LG1Text, "table one");
  EXPECT_EQ(g.LG2Text, "");
  EXPECT_EQ(g.LG3Text, "");
  // The engine folds the related words' blank lines.
  EXPECT_EQ(engine::GetDT2String(), "%cat{|dog|\r\n\r\n%dog{|cat|\r\n");
}

TEST_F(PersonalityFiles, GeneratorStatusFollowsTheWordPairTables) {
  std::string caption;
  InstallGeneratorStatusHandler([&](const std::string& text) { caption = text; });
  loadAnna("A1" + kBlank);
  EXPECT_FALSE(g.NLGKitProcessed);
  EXPECT_EQ(caption, "Next Step: NLG Kit needs to be processed.");
  put("Anna.lg2", "pairs");
  loadAnna("A1" + kBlank);
  EXPECT_TRUE(g.NLGKitProcessed);
  EXPECT_EQ(caption, "NLG Kit has been processed for this personality. Reprocess?");
  EXPECT_EQ(g.LG2Text, "pairs");
}

// A memory that takes a while to load is loaded under the notice, with the window's events
// serviced as it goes and turns held back meanwhile; a small one raises no notice.
TEST_F(PersonalityFiles, ALargeMemoryLoadsUnderANoticeWithEventsServiced) {
  std::string memory;
  for (int i = 0; memory.size() <= MemoryLoadScope::kNoticedMemoryBytes; ++i)
    memory += "Record " + std::to_string(i) + " tells about the weather on a day." + kBlank;
  put("Anna.mem", memory);
  put("Bert.mem", "A short memory." + kBlank);
  std::vector<std::string> notices;
  InstallMemoryLoadNotice([&](bool loading, const std::string& name, int64_t bytes) {
    notices.push_back(loading ? name + " " + std::to_string(bytes) : "gone");
  });
  int ticks = 0;
  bool heldInEveryTick = true;
  QTimer timer;
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ++ticks;
    heldInEveryTick = heldInEveryTick && g.MemoryLoading;
  });
  timer.start();
  ASSERT_TRUE(LoadPersonalityNamed("Anna"));
  timer.stop();
  EXPECT_GT(ticks, 1);
  EXPECT_TRUE(heldInEveryTick);
  EXPECT_FALSE(g.MemoryLoading);
  EXPECT_EQ(notices, (std::vector<std::string>{"Anna " + std::to_string(memory.size()), "gone"}));
  ASSERT_TRUE(LoadPersonalityNamed("Bert"));
  EXPECT_EQ(notices.size(), 2u);
}

// The load in two halves leaves what the load in one does, in the program and in the engine,
// down to the reply to a line. Between the halves the memory is not taken for loaded, and an
// engine call waits for the engine's half.
TEST_F(PersonalityFiles, LoadInTwoHalvesEndsAsTheWholeLoadDoes) {
  std::string memory = "My name is Anna." + kBlank;
  for (int i = 0; i < 20000; ++i)
    memory += "Record " + std::to_string(i) + " tells of a walk by the river." + kBlank;
  put("Anna.mem", memory + "$ZIZEDE DERODODI VERSION 3.07\r\n" + kBlank);
  put("Anna.dt2", "%walk{|stroll|\r\n\r\n\r\n%river{|stream|\r\n");
  put("Bert.mem", "A short memory." + kBlank);
  g.CurrentPersonality = "Anna";
  const auto state = [] {
    engine::DeliverMessage("tell me about a stroll");
    return std::vector<std::string>{g.MemoryText,
                                    g.MatchWordsText,
                                    g.LoadedPersonality,
                                    g.PersonalityFileText,
                                    engine::GetDT2String(),
                                    engine::GetMemoryString(),
                                    engine::GetFinalOutMessage()};
  };
  g.PersonalityFileText = *ReadPersonalityMemory("Anna");
  LoadPersonalityFileText();
  const std::vector<std::string> whole = state();
  ASSERT_NE(whole[6], "");

  engine::setLibraryPath(engine::libraryPath());  // a fresh engine, as a new process has
  g.MemoryText = "before";
  g.LoadedPersonality.clear();
  g.PersonalityFileText = *ReadPersonalityMemory("Anna");
  BeginPersonalityFileText();
  EXPECT_EQ(g.MemoryText, "before");
  EXPECT_EQ(g.LoadedPersonality, "");
  EXPECT_NE(engine::GetMemoryString().find("Record 19999 tells"), std::string::npos);
  EndPersonalityFileText();
  EXPECT_EQ(state(), whole);

  // A load made between the halves stands: the end leaves it as it is.
  g.PersonalityFileText = *ReadPersonalityMemory("Anna");
  BeginPersonalityFileText();
  ASSERT_TRUE(LoadPersonalityNamed("Bert"));
  EndPersonalityFileText();
  EXPECT_EQ(g.LoadedPersonality, "Bert");
  EXPECT_EQ(g.MemoryText, "A short memory." + kBlank);
  EXPECT_EQ(engine::GetMemoryString().find("Record"), std::string::npos);
}

// The program may end while the engine loads a memory on its thread (a quit during the start):
// it ends as it would without the thread, not in the load's objects destroyed under it.
TEST_F(PersonalityFiles, ProgramEndDuringTheEnginesHalfEndsCleanly) {
  std::string memory;
  for (int i = 0; i < 100000; ++i)
    memory += "Record " + std::to_string(i) + " tells of a walk by the river." + kBlank;
  put("Anna.mem", memory);
  put("Anna.dt2", "%walk{|stroll|\r\n");
  g.CurrentPersonality = "Anna";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        // The engine is open before the load begins, as the start's engine feed opens it.
        engine::SetBotsName("Anna");
        g.PersonalityFileText = *ReadPersonalityMemory("Anna");
        BeginPersonalityFileText();
        std::exit(3);
      },
      ::testing::ExitedWithCode(3), "");
}

TEST_F(PersonalityFiles, SizeLabelShowsThousandsOfCharacters) {
  loadAnna(std::string(999, 'x'));
  EXPECT_EQ(forms::get<POptions>().Label1.text(), "0");
  loadAnna(std::string(1999, 'x'));
  EXPECT_EQ(forms::get<POptions>().Label1.text(), "1");
}

TEST_F(PersonalityFiles, MissingFilesGiveEmptyTextsNotThePreviousPersonalitys) {
  put("Bert.mem", "B1" + kBlank);
  put("Bert.dt2", "%sun{|moon|\r\n");
  put("Bert.dt3", "sun-moon 2\r\r\n");
  ASSERT_TRUE(LoadPersonalityNamed("Bert"));
  put("Cleo.mem", "C1" + kBlank);
  dialogs->clear();
  ASSERT_TRUE(LoadPersonalityNamed("Cleo"));
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_EQ(dialogs->shown()[0].text, "Personaltie's DT2 File is missing!");
  EXPECT_EQ(g.MatchWordsText, "");
  EXPECT_EQ(g.DT3Text, "");
  EXPECT_EQ(engine::GetDT2String(), "");
  // Nothing of Bert's is written as Cleo's.
  SavePersonality();
  EXPECT_FALSE(files::fileExists(file("Cleo.dt2")));
  EXPECT_FALSE(files::fileExists(file("Cleo.dt3")));
  EXPECT_EQ(read("Cleo.mem"), "C1" + kBlank + kCrLf);
}

TEST_F(PersonalityFiles, RelatedWordsInTheWebFileAreKeptAsTheyStand) {
  put("Anna.dt3", "%cat{|dog|\r\n");
  loadAnna("A1" + kBlank);
  EXPECT_EQ(g.DT3Text, "%cat{|dog|\r\n");
}

TEST_F(PersonalityFiles, SaveWritesTheFilesByteForByte) {
  loadAnna("A1" + kBlank);
  g.MemoryText = "A1\r\rB2\n\nC3" + kBlank + kBlank;
  g.DT3Text = "x 1\r\r\n\r\n\r\ny 2\r\r\n";
  engine::LoadDT2("%cat{|dog|\r\n\r\n%dog{|cat|\r\n");
  SavePersonality();
  EXPECT_EQ(g.MemoryText, "A1\r\nB2\r\nC3" + kBlank + kCrLf);
  EXPECT_EQ(read("Anna.mem"), "A1\r\nB2\r\nC3" + kBlank + kCrLf + kCrLf);
  EXPECT_EQ(read("Anna.dt2"), "%cat{|dog|\r\n%dog{|cat|\r\n\r\n");
  EXPECT_EQ(read("Anna.dt3"), "x 1\r\r\n\r\ny 2\r\r\n\r\n");
}

TEST_F(PersonalityFiles, EmptyMemoryIsSavedAsOneLineBreak) {
  loadAnna("");
  SavePersonality();
  EXPECT_EQ(read("Anna.mem"), kCrLf);
}

TEST_F(PersonalityFiles, SavedSetLoadsAndSavesAgainUnchanged) {
  loadAnna(kBlank + "I love you." + kBlank + "Kiss." + kBlank + "You love me." +
           "\r\n\r\n\r\n\r\n\r\n\r\n$ZIZEDE DERODODI VERSION 3.07\r\n\r\n\r\n\r\n");
  put("Anna.dt3", "kiss-love 1\r\r\n");
  SavePersonality();
  const std::string memory = read("Anna.mem");
  EXPECT_EQ(memory,
            kBlank + "I love you." + kBlank + "Kiss." + kBlank + "You love me." + kBlank + kCrLf);
  const std::string related = read("Anna.dt2");
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(LoadPersonalityNamed("Anna"));
    SavePersonality();
    EXPECT_EQ(read("Anna.mem"), memory);
    EXPECT_EQ(read("Anna.dt2"), related);
    EXPECT_EQ(read("Anna.dt3"), "kiss-love 1\r\r\n\r\n");
  }
}

TEST_F(PersonalityFiles, SaveNeedsTheEngineAndTheLoadedPersonality) {
  loadAnna("A1" + kBlank);
  g.MemoryText = "changed" + kBlank;
  g.UseCPPEngine = false;
  SavePersonality();
  EXPECT_EQ(read("Anna.mem"), "A1" + kBlank);
  g.UseCPPEngine = true;
  g.CurrentPersonality = "Other";  // named, never loaded
  SavePersonality();
  EXPECT_FALSE(files::fileExists(file("Other.mem")));
  EXPECT_EQ(read("Anna.mem"), "A1" + kBlank);
}

TEST_F(PersonalityFiles, UnreadableMemoryRefusesTheLoadAndKeepsTheCurrentPersonality) {
  loadAnna("A1" + kBlank);
  QDir(root.path()).mkpath("Personalities/Bert.mem");  // a memory "file" that no read can take
  EXPECT_FALSE(LoadPersonalityNamed("Bert"));
  EXPECT_FALSE(LoadPersonalityNamed("Nobody"));
  EXPECT_EQ(g.CurrentPersonality, "Anna");
  EXPECT_EQ(g.MemoryText, "A1" + kBlank);
}

TEST_F(PersonalityFiles, NamesThatAreNoFileNamesAreRefused) {
  for (const std::string name : {"", "..", "../Anna", "a/b", "a\\b", ".hidden", "tab\tname"}) {
    EXPECT_FALSE(IsPersonalityName(name)) << name;
    EXPECT_FALSE(PersonalityFile(name, ".mem").has_value()) << name;
    EXPECT_FALSE(LoadPersonalityNamed(name)) << name;
  }
  EXPECT_TRUE(IsPersonalityName("Mira 2"));
  EXPECT_TRUE(IsPersonalityName("Zoë"));
}

TEST_F(PersonalityFiles, SaveFailureIsReported) {
  loadAnna("A1" + kBlank);
  QDir(DataPath("Personalities")).removeRecursively();
  SavePersonality();
  ASSERT_FALSE(dialogs->shown().empty());
  EXPECT_NE(dialogs->shown().back().text.find("Location: MorvekGIRL.Module1.SavePersonality"),
            std::string::npos);
}

TEST_F(PersonalityFiles, NotesLoseTheirLineBreaksAndListsHoldOnlyMemoryFiles) {
  WritePersonalityNote("Anna", "first line\r\nsecond line");
  EXPECT_EQ(read("Anna.not"), "first line\r\nsecond line\r\n");
  EXPECT_EQ(ReadPersonalityNote("Anna"), "first linesecond line");
  EXPECT_FALSE(ReadPersonalityNote("Bert").has_value());
  put("Anna.mem", "");
  put("Alpha.mem.bak", "");
  put("Beta.MEM", "");
  put(".mem", "");
  put("Cleo.mem", "");
  EXPECT_EQ(PersonalityNames(), (std::vector<std::string>{"Anna", "Cleo"}));
}

}  // namespace

// The files of one exit, in the order they reach the disk (each rename seen by inotify). A
// kill leaves a prefix of them new and the rest old, and a start must understand every
// prefix: a memory file stands with the related words and word web saved with it, and the
// settings, which name the personality, come after all of its files.
TEST_F(PersonalityFiles, EveryPrefixOfAnExitsFilesIsASetAStartUnderstands) {
  put("Dora.mem", "Hello there." + kBlank);  // her related words were never saved yet
  ASSERT_TRUE(LoadPersonalityNamed("Dora"));
  engine::LoadDT2("%cat{|dog|\r\n");
  g.DT3Text = "%cat{|dog|3|\r\n";
  g.MemoryText += "Cats are nice." + kBlank;

  const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watcher, 0);
  for (const char* folder : {"Personalities", "Data"})
    ASSERT_GE(
        inotify_add_watch(watcher, QFile::encodeName(DataPath(folder)).constData(), IN_MOVED_TO),
        0);
  SavePersonality();  // the exit's tick 6
  SaveSettings();     // ticks 7 and 8
  std::vector<std::string> order;
  alignas(inotify_event) char buffer[8192];
  for (ssize_t n; (n = ::read(watcher, buffer, sizeof buffer)) > 0;)
    for (char* at = buffer; at < buffer + n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      const std::string name = event->len ? event->name : "";
      if (std::find(order.begin(), order.end(), name) == order.end())
        order.push_back(name);  // a file saved again keeps its first place
      at += sizeof(inotify_event) + event->len;
    }
  ::close(watcher);
  ASSERT_EQ(std::set<std::string>(order.begin(), order.end()),
            (std::set<std::string>{"Dora.mem", "Dora.dt2", "Dora.dt3", "Settings.dat"}));

  const auto placeOf = [&](const std::string& name) {
    return std::find(order.begin(), order.end(), name) - order.begin();
  };
  EXPECT_GT(placeOf("Dora.mem"), placeOf("Dora.dt2"));
  EXPECT_GT(placeOf("Dora.mem"), placeOf("Dora.dt3"));
  EXPECT_EQ(order.back(), "Settings.dat");
}
