// The drive profile file: records written and read back field by field, the lookups that find
// a record only by its header at the start of a line, overwrite, append and removal keeping the
// other records byte for byte, the name checks, and the file itself (missing, unreadable,
// rewritten with its CR LF).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/Globals.h"
#include "core/settings/SettingsRepair.h"
#include "editors/DriveProfiles.h"

using namespace driveprofiles;

namespace {

DriveSet SampleSet() {
  DriveSet set;
  set.levels = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 7, 3};
  set.ideaTexts = {"walks", "", "music", "the sea", "", "", "cats", "", "", "rain"};
  set.behave = {true,  false, true,  false, false, true, false,
                false, false, false, false, false, true};
  return set;
}

// The stored form of a set, as a reader gives it back.
StoredProfile Stored(const DriveSet& set) {
  StoredProfile profile;
  for (int k = 0; k < kLevels; ++k) profile.levels[k] = set.levels[k];
  for (int n = 0; n < kIdeas; ++n) profile.ideaTexts[n] = set.ideaTexts[n];
  profile.behave = set.behave;
  return profile;
}

void ExpectSame(const StoredProfile& read, const StoredProfile& expected) {
  for (int k = 0; k < kLevels; ++k) EXPECT_EQ(read.levels[k], expected.levels[k]) << "level " << k;
  for (int n = 0; n < kIdeas; ++n)
    EXPECT_EQ(read.ideaTexts[n], expected.ideaTexts[n]) << "idea " << n + 1;
  for (int k = 0; k < kLevels; ++k) EXPECT_EQ(read.behave[k], expected.behave[k]) << "switch " << k;
}

}  // namespace

TEST(DriveProfileRecord, LevelsTakeExactlyTwoCharacters) {
  const std::pair<int, const char*> cases[] = {
      {0, "00"}, {7, "07"}, {10, "10"}, {-3, "00"}, {12, "10"}};
  for (auto [level, field] : cases) EXPECT_EQ(LevelField(level), field) << level;
}

TEST(DriveProfileRecord, RecordTextHoldsThe36FieldsInTheirOrder) {
  EXPECT_EQ(RecordText("Calm", SampleSet()),
            "Calm:00,01,02,03,04,05,06,07,08,09,10,07,03,walks,,music,the sea,,,cats,,,rain,"
            "1,0,1,0,0,1,0,0,0,0,0,0,1,");
  const std::string empty = RecordText("", DriveSet{});
  EXPECT_EQ(std::count(empty.begin(), empty.end(), ','), 36);
  EXPECT_EQ(empty.substr(empty.size() - 26), "0,0,0,0,0,0,0,0,0,0,0,0,0,");
}

TEST(DriveProfileRecord, EveryWrittenRecordReadsBackFieldByField) {
  const DriveSet set = SampleSet();
  std::string text =
      "Profile=Other:10,10,10,10,10,10,10,10,10,10,10,10,10,,,,,,,,,,,1,1,1,1,1,1,"
      "1,1,1,1,1,1,1,\r\n";
  text = WithRecordAppended(text, "Calm", set) + "\r\n";
  const auto read = ReadProfile(text, "Calm");
  ASSERT_TRUE(read);
  ExpectSame(*read, Stored(set));
  EXPECT_EQ(ProfileNames(text), (std::vector<std::string>{"Other", "Calm"}));
}

// An idea text of a megabyte (a file edited by hand) is read cut to a line's length, so it
// never reaches the settings whole; the other fields read as they stand.
TEST(DriveProfileRecord, AHugeIdeaTextIsReadCut) {
  DriveSet set = SampleSet();
  set.ideaTexts[2] = std::string(1 << 20, 'i');
  const auto read = ReadProfile(WithRecordAppended("", "Calm", set), "Calm");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->ideaTexts[2], std::string(settings::kLongestLine, 'i'));
  EXPECT_EQ(read->ideaTexts[3], set.ideaTexts[3]);
  EXPECT_EQ(read->behave, set.behave);
}

// Records whose fields cannot all be read, each alone in the file text.
TEST(DriveProfileRecord, UnreadableFieldsAreLeftOutAndSwitchesOff) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<int> readableLevels;  // the level indexes read, each with its index as value
    int readableTexts;
    std::vector<bool> behave;  // the first switches expected on; the rest off
  };
  const Case cases[] = {
      {"cut short after the third idea text",
       "Profile=A:00,01,02,03,04,05,06,07,08,09,10,00,01,x,y,z",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
       2,
       {}},
      {"a level that is no number, a switch that is not 1",
       "Profile=A:00,ab,02,03,04,05,06,07,08,09,10,00,01,,,,,,,,,,,1,2,01,1.0,yes,\r\n",
       {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
       10,
       {true, false, true, true, false}},
      {"a cut-short record before another: the next line is no part of it",
       "Profile=A:00,01,\r\nProfile=B:05,05,05,05,05,05,05,05,05,05,05,05,05,\r\n",
       {0, 1},
       0,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto read = ReadProfile(c.text, "A");
    ASSERT_TRUE(read);
    for (int k = 0; k < kLevels; ++k) {
      const bool readable =
          std::find(c.readableLevels.begin(), c.readableLevels.end(), k) != c.readableLevels.end();
      EXPECT_EQ(read->levels[k].has_value(), readable) << k;
      if (readable && k <= 10) {
        EXPECT_EQ(*read->levels[k], k);
      }
    }
    for (int n = 0; n < kIdeas; ++n) EXPECT_EQ(read->ideaTexts[n].has_value(), n < c.readableTexts);
    for (int k = 0; k < kLevels; ++k)
      EXPECT_EQ(read->behave[k], k < static_cast<int>(c.behave.size()) && c.behave[k]) << k;
  }
}

TEST(DriveProfileLookup, FindsTheHeaderAtTheStartOfALineOnly) {
  // VeryHappy first, a "Happy" inside an idea text and the name in a longer one: only the line
  // that begins "Profile=Happy:" is Happy's.
  const std::string veryHappy =
      "Profile=VeryHappy:10,10,10,10,10,10,10,10,10,10,10,10,10,Happy:,,,,,,,,,,1,1,1,1,1,1,1,1,"
      "1,1,1,1,1,\r\n";
  const std::string happy =
      "Profile=Happy:05,05,05,05,05,05,05,05,05,05,05,05,05,,,,,,,,,,,0,0,0,0,0,0,0,0,0,0,0,0,0,"
      "\r\n";
  const std::string text = veryHappy + happy;
  EXPECT_EQ(FindRecord(text, "Happy"), veryHappy.size());
  EXPECT_EQ(FindRecord(text, "VeryHappy"), 0u);
  EXPECT_FALSE(FindRecord(text, "Sad"));
  EXPECT_FALSE(FindRecord(text, ""));
  EXPECT_EQ(ReadProfile(text, "Happy")->levels[0], 5);
  EXPECT_EQ(ReadProfile(text, "VeryHappy")->levels[0], 10);

  DriveSet set;
  set.levels.fill(2);
  const auto saved = WithRecordOverwritten(text, "Happy", set);
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, veryHappy + "Profile=" + RecordText("Happy", set) + "\r\n");
  const auto removed = WithRecordRemoved(text, "Happy");
  EXPECT_EQ(removed, veryHappy);
}

TEST(DriveProfileLookup, NamesAreListedFromRecordHeadersInFileOrder) {
  const std::string text =
      "Profile=B:00,\r\n\r\nProfile=A:01,Profile=C:x,\r\nProfile=A:02,\r\nProfile=NoColon\r\n"
      "Profile=Last:";
  EXPECT_EQ(ProfileNames(text), (std::vector<std::string>{"B", "A", "A", "Last"}));
  EXPECT_TRUE(ProfileNames("").empty());
}

TEST(DriveProfileChanges, OverwriteAndRemoveKeepEveryOtherLine) {
  const std::string a = "Profile=A:01,\r\n";
  const std::string b = "Profile=B:02,\r\n";
  const std::string text = a + "\r\n" + b + a + "Profile=C:03,\r\n";
  DriveSet set;
  // The first of two records of the same name changes.
  const auto saved = WithRecordOverwritten(text, "A", set);
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, "Profile=" + RecordText("A", set) + "\r\n\r\n" + b + a + "Profile=C:03,\r\n");
  // Removing one record takes its first line; a delete takes every copy of that line.
  EXPECT_EQ(WithRecordRemoved(text, "A"), "\r\n" + b + a + "Profile=C:03,\r\n");
  EXPECT_EQ(WithRecordRemoved(text, "A", true), "\r\n" + b + "Profile=C:03,\r\n");
  // No such record, or a record line without its CR LF: nothing to change.
  EXPECT_FALSE(WithRecordOverwritten(text, "D", set));
  EXPECT_FALSE(WithRecordRemoved(text, "D"));
  EXPECT_FALSE(WithRecordOverwritten("Profile=A:01,", "A", set));
  EXPECT_FALSE(WithRecordRemoved("Profile=A:01,", "A"));
}

TEST(DriveProfileChanges, AppendStartsALineOfItsOwn) {
  DriveSet set;
  const std::string record = "Profile=" + RecordText("N", set);
  EXPECT_EQ(WithRecordAppended("", "N", set), record);
  EXPECT_EQ(WithRecordAppended("Profile=A:01,\r\n", "N", set), "Profile=A:01,\r\n" + record);
  EXPECT_EQ(WithRecordAppended("Profile=A:01,", "N", set), "Profile=A:01,\r\n" + record);
}

TEST(DriveProfileNames, RefusedNamesAndIdeaTextsSayWhy) {
  const std::vector<std::string> taken = {"Calm", "Happy"};
  struct Case {
    const char* name;
    const char* says;  // a part of the message; nullptr when the name is accepted
  };
  const Case cases[] = {
      {"", "type a name"},    {"temp512", "temp512"},  {"a:b", "colon"},       {"a,b", "comma"},
      {"tab\there", "colon"}, {"Happy", "already"},    {"VeryHappy", nullptr}, {"happy", nullptr},
      {"temp5121", nullptr},  {"Sunny day!", nullptr},
  };
  const std::string longest(64, 'n'), tooLong(65, 'n');
  EXPECT_FALSE(NameProblem(longest, taken));
  ASSERT_TRUE(NameProblem(tooLong, taken));
  EXPECT_NE(NameProblem(tooLong, taken)->find("at most 64 characters"), std::string::npos);
  for (const Case& c : cases) {
    const auto problem = NameProblem(c.name, taken);
    EXPECT_EQ(problem.has_value(), c.says != nullptr) << c.name;
    if (problem && c.says) {
      EXPECT_NE(problem->find(c.says), std::string::npos) << *problem;
    }
  }
  DriveSet set;
  EXPECT_FALSE(IdeaTextProblem(set));
  set.ideaTexts[3] = "cats, dogs";
  const auto problem = IdeaTextProblem(set);
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("Idea 4"), std::string::npos);
}

class DriveProfileFile : public ::testing::Test {
 protected:
  void SetUp() override {
    g = SharedGlobals{};
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("Data");
  }
  QString path() const { return root.path() + "/Data/Profile.dat"; }
  QByteArray contents() const {
    QFile file(path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void write(const QByteArray& bytes) {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QTemporaryDir root;
};

TEST_F(DriveProfileFile, MissingReadsEmptyAndWritingEndsWithCrLf) {
  const FileText missing = ReadProfileFile();
  EXPECT_FALSE(missing.failure);
  EXPECT_EQ(missing.text, "");
  ASSERT_FALSE(WriteProfileFile("Profile=A:01,\r\n"));
  EXPECT_EQ(contents(), "Profile=A:01,\r\n\r\n");
  EXPECT_EQ(ReadProfileFile().text, "Profile=A:01,\r\n\r\n");
}

TEST_F(DriveProfileFile, ALastLineWithoutItsLineEndReadsWithOne) {
  write("Profile=A:01,\r\nProfile=B:02,");
  EXPECT_EQ(ReadProfileFile().text, "Profile=A:01,\r\nProfile=B:02,\r\n");
}

TEST_F(DriveProfileFile, AnUnreadableFileIsAFailureNotAnEmptyText) {
  QDir(root.path()).mkpath("Data/Profile.dat");  // a folder in the file's place
  const FileText read = ReadProfileFile();
  ASSERT_TRUE(read.failure);
  EXPECT_EQ(read.failure->number, 75);
  EXPECT_TRUE(WriteProfileFile("x").has_value());
}

// The profiles a first run starts with: each one listed, read whole and written back as it is.
TEST(ShippedDriveProfiles, EveryRecordReadsWholeAndWritesBackAsShipped) {
  QFile file(qEnvironmentVariable("MORVEK_SOURCE_DIR") + "/data/Data/Profile.dat");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string text = file.readAll().toStdString();
  const std::vector<std::string> names = ProfileNames(text);
  ASSERT_GE(names.size(), 3u);
  std::string rewritten;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(NameProblem(name, {}));
    const auto read = ReadProfile(text, name);
    ASSERT_TRUE(read);
    DriveSet set;
    for (int k = 0; k < kLevels; ++k) {
      ASSERT_TRUE(read->levels[k]);
      set.levels[k] = *read->levels[k];
    }
    for (int n = 0; n < kIdeas; ++n) {
      ASSERT_TRUE(read->ideaTexts[n]);
      set.ideaTexts[n] = *read->ideaTexts[n];
    }
    set.behave = read->behave;
    rewritten += "Profile=" + RecordText(name, set) + "\r\n";
  }
  EXPECT_EQ(rewritten, text);
}
