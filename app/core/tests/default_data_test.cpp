// The default data root as the build makes it: installed on a first run only and never over
// the user's files; its part-of-speech list in the form the program and the engine search; its
// settings for a first run; its tuning preset applied by the tuning window.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/Engine.h"
#include "core/EngineLibrary.h"
#include "core/Globals.h"
#include "core/settings/DefaultDataRoot.h"
#include "core/text/WordFlags.h"
#include "editors/windows/MindEd.h"
#include "platform/Files.h"
#include "platform/ScriptedDialogs.h"
#include "platform/windows/Forms.h"

namespace {

std::string shipped(const char* relative) {
  return files::readWhole(shippedDataFolder() + "/" + relative).value_or(std::string());
}

}  // namespace

TEST(DefaultDataRoot, IsCopiedOnAFirstRunOnlyAndKeepsTheUsersFiles) {
  QTemporaryDir home;
  const std::string root = home.path().toStdString() + "/Morvek4Pro/";
  ASSERT_TRUE(InstallDefaultDataRoot(root));
  const QString mine = QString::fromStdString(root) + "Personalities/Mira.mem";
  EXPECT_EQ(files::readWhole(mine), shipped("Personalities/Mira.mem"));
  EXPECT_FALSE(InstallDefaultDataRoot(root));  // the settings file is there now

  // A data root that lost its settings gets them back; what the user has stays.
  ASSERT_FALSE(files::writeWhole(mine, "Hello.\r\n\r\n"));
  ASSERT_TRUE(QFile::remove(QString::fromStdString(root) + "Data/Settings.dat"));
  EXPECT_TRUE(InstallDefaultDataRoot(root));
  EXPECT_EQ(files::readWhole(mine), std::string("Hello.\r\n\r\n"));
  EXPECT_TRUE(files::fileExists(QString::fromStdString(root) + "Data/Settings.dat"));
}

TEST(DefaultDataRoot, PartOfSpeechListKnowsTheCommonWords) {
  const std::string text = shipped("Data/Mobypos.txt");
  ASSERT_GT(text.size(), 300000u);
  const size_t firstLineEnd = text.find("\r\n");
  EXPECT_EQ(text.substr(0, firstLineEnd).find('\xD7'), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(text.begin(), text.end(), '\r'));
  const PartOfSpeechDictionary dictionary(text);
  const struct {
    const char* word;
    const char* letters;  // each must be among the word's flags
  } cases[] = {{"cat", "N"},   {"dogs", "N"},  {"love", "Vt"},   {"walked", "Vi"},
               {"went", "V"},  {"happy", "A"}, {"quickly", "v"}, {"with", "P"},
               {"and", "C"},   {"the", "D"},   {"a", "I"},       {"you", "r"},
               {"I", "ro"},    {"hello", "!"}, {"because", "C"}, {"beautiful", "A"},
               {"music", "N"}, {"think", "V"}, {"is", "V"},      {"computer", "N"}};
  for (const auto& entry : cases) {
    const auto flags = GetWordFlags(entry.word, dictionary);
    ASSERT_TRUE(flags) << entry.word;
    for (const char* letter = entry.letters; *letter; ++letter)
      EXPECT_NE(flags->find(*letter), std::string::npos) << entry.word << " " << *flags;
  }
  EXPECT_FALSE(GetWordFlags("Morvek4Pro", dictionary));  // the first line is never found
  for (const auto& line : {"hello", "the", "cat"}) {
    EXPECT_EQ(text.find(std::string("\r\n") + line + "\xD7"),
              text.rfind(std::string("\r\n") + line + "\xD7"))
        << line << " has one line";
  }
}

TEST(DefaultDataRoot, SettingsAreThoseOfAFirstRun) {
  const std::string settings = shipped("Data/Settings.dat");
  for (const char* entry : {"Personality=Mira\r\n", "BotsName=Mira\r\n", "SceneUI=Mira\r\n",
                            "Skin=Mira\r\n", "RunNum=1\r\n", "Intro=True\r\n", "Learning=1\r\n"})
    EXPECT_NE(settings.find(entry), std::string::npos) << entry;
  EXPECT_EQ(settings.find("38FirstOver"), std::string::npos);
  EXPECT_EQ(settings.substr(settings.size() - 4), "\r\n\r\n");
  EXPECT_NE(shipped("Skins/Mira.skn").find("MainWindowImage=MiraMain.png\r\n"), std::string::npos);
  EXPECT_FALSE(QImage(shippedDataFolder() + "/Skins/MiraMain.png").isNull());
  EXPECT_FALSE(QImage(shippedDataFolder() + "/Images/Mira/MiraBG.jpg").isNull());
}

// The first-run preset through the tuning window, the engine in use: every field lands in its
// shared value and its slider, and the engine gets the values the window hands over.
TEST(DefaultDataRoot, TuningPresetIsAppliedByTheTuningWindow) {
  QTemporaryDir root;
  g = SharedGlobals{};
  g.DataRoot = root.path().toStdString() + "/";
  QDir(root.path()).mkpath("Data");
  ASSERT_TRUE(QFile::copy(shippedDataFolder() + "/Data/Default-3.8.mtd",
                          root.path() + "/Data/Default-3.8.mtd"));
  ScriptedDialogs::install();
  g.UseCPPEngine = true;
  std::vector<std::string> calls;
  engine::setCallObserver([&](const char* name) { calls.emplace_back(name); });
  auto& window = forms::get<MindEd>();
  window.LoadMindProfile("Default-3.8");
  engine::setCallObserver({});
  EXPECT_EQ(g.RelVar, Variant(3));
  EXPECT_EQ(g.RelVar2, Variant(99));
  EXPECT_EQ(g.RelVar3, Variant(10));
  EXPECT_EQ(g.Independence, Variant(5));
  EXPECT_EQ(g.RelVar10, Variant(5));
  EXPECT_EQ(g.QuestFreq, Variant(0));
  EXPECT_FALSE(g.WordWeightsOn);
  EXPECT_EQ(window.ucSlider1.Value(), 99);
  EXPECT_EQ(window.ucSlider5.Value(), 3);
  EXPECT_EQ(window.ucSlider9.Value(), 1);  // a load never moves it
  EXPECT_NE(window.Text1.Text().find("tuning Mira starts with"), std::string::npos);
  const std::vector<std::string> handOver(calls.end() - 5, calls.end());
  EXPECT_EQ(handOver, (std::vector<std::string>{"ChangeMaximumRelevance", "ChangeMinimumRelevance",
                                                "ChangeSameWordValue", "ChangeRelatedWordValue",
                                                "WordWeightsDisable"}));
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "SetIndependence"), 1);
  EXPECT_EQ(engine::WordWeightsEnabled(), 0);

  // A second load with the same values moves no slider: only the direct hand-over runs.
  calls.clear();
  engine::setCallObserver([&](const char* name) { calls.emplace_back(name); });
  window.LoadMindProfile("Default-3.8");
  engine::setCallObserver({});
  EXPECT_EQ(calls.size(), 5u);
  forms::unloadAllExcept("");
}

// A contraction says who, not what: a list that held "you'll" but not "i'll" let "i'll try
// that" be searched for its own word, and records about being ill answered it.
TEST(DefaultDataRoot, TrivialWordsHoldThePronounsContractions) {
  const std::string list = "\r\n" + shipped("Data/TrivialWords.dat");
  for (const char* pronoun : {"i", "you", "he", "she", "we", "they", "it"}) {
    const std::string will = std::string(pronoun) + "'ll";
    EXPECT_NE(list.find("\r\n" + will + "\r\n"), std::string::npos) << will;
  }
  for (const char* contraction : {"i'm", "i've", "i'd", "you're", "you've", "they're", "we're"})
    EXPECT_NE(list.find(std::string("\r\n") + contraction + "\r\n"), std::string::npos)
        << contraction;
  // Nor does a filler: "anyway whats new with you" was met with "Love her anyway?".
  const std::string fillers = "\r\n" + shipped("Data/TrivialWords3.dat");
  for (const char* filler : {"anyway", "tbh", "btw", "haha", "lol", "omg"})
    EXPECT_NE(fillers.find(std::string("\r\n") + filler + "\r\n"), std::string::npos) << filler;
}
