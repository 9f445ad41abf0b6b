// The sequence file: records byte for byte, the record-name scan, the look-up of a record by
// its head, overwrite and delete of every identical copy, damaged records, the loop field, and
// the file itself in a data root of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/Globals.h"
#include "editors/SequenceFile.h"

namespace {

using namespace sequencefile;

std::string commas(int n) { return std::string(static_cast<size_t>(n), ','); }

// A record line of `name` whose first profile is `first`, with its CR LF.
std::string line(const std::string& name, const std::string& first, const char* loop = "0") {
  return "Profile=" + name + ":" + first + commas(60) + loop + ",\r\n";
}

TEST(SequenceFile, RecordsAreWrittenFieldByField) {
  SequencerState state;
  EXPECT_EQ(ScheduleRecord("Empty", state), "Profile=Empty:" + commas(60) + "0,");
  state.entry(1) = {"Quiet", 5, "Garden"};
  state.entry(2) = {"Lively", "3", ""};  // a count loaded from the file stays its text
  state.entry(20).StepTurns = 12;
  state.SequenceLoops = true;
  EXPECT_EQ(ScheduleRecord("Evening", state), "Profile=Evening:Quiet,Lively," + commas(18) +
                                                  "5,3," + commas(17) + "12,Garden," + commas(19) +
                                                  "1,");
}

TEST(SequenceFile, NameScanFollowsEveryHeadToItsColon) {
  struct Case {
    std::string text;
    std::vector<std::string> names;
  } cases[] = {
      {"Profile=A:1,\r\nProfile=B:2,\r\n\r\n", {"A", "B"}},
      {"Profile=:x,\r\n", {""}},                    // an empty name
      {"Profile=Ti:me:x,\r\n", {"Ti"}},             // cut at its first ":"
      {"profile=a:x,\r\nProfile=B:y,\r\n", {"B"}},  // letter case counts
      {"Profile=A:say Profile=zz,\r\nProfile=B:y,\r\n", {"A", "zz,\r\nProfile=B"}},
      {"Profile=A:1,\r\nProfile=B", {"A"}},  // no ":" ends the scan
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordNames(c.text), c.names) << c.text;
}

TEST(SequenceFile, ANameSelectsItsOwnRecordWhereverElseItStands) {
  // "Evening" is also an earlier record's scene, the end of a longer name and part of the
  // word "Profile" is a name too.
  const std::string before = "Profile=Late:Evening,Pro" + commas(59) + "0,\r\n" +
                             line("LateEvening", "Q") + line("Pro", "R");
  const std::string text = before + line("Evening", "Mine", "1") + "\r\n";
  for (const char* name : {"Evening", "Pro"}) {
    SCOPED_TRACE(name);
    const auto fields = ScheduleFields(text, name);
    ASSERT_TRUE(fields);
    EXPECT_EQ((*fields)[0], name == std::string("Pro") ? "R" : "Mine");
  }
  SequencerState state;
  state.entry(1).StepProfile = "New";
  EXPECT_EQ(WithScheduleOverwritten(text, "Evening", state),
            before + line("Evening", "New") + "\r\n");
  EXPECT_EQ(WithScheduleRemoved(text, "Evening"), before + "\r\n");
  EXPECT_EQ(WithScheduleRemoved(text, "Pro"), "Profile=Late:Evening,Pro" + commas(59) + "0,\r\n" +
                                                  line("LateEvening", "Q") +
                                                  line("Evening", "Mine", "1") + "\r\n");
}

TEST(SequenceFile, IdenticalCopiesChangeTogetherOtherRecordsNever) {
  const std::string twin = line("Twin", "A");
  const std::string other = line("Twin", "B");  // same name, other schedule
  const std::string text = twin + other + twin;
  SequencerState state;
  state.entry(1).StepProfile = "C";
  EXPECT_EQ(ScheduleFields(text, "Twin").value()[0], "A");  // the first record counts
  EXPECT_EQ(WithScheduleOverwritten(text, "Twin", state),
            line("Twin", "C") + other + line("Twin", "C"));
  EXPECT_EQ(WithScheduleRemoved(text, "Twin"), other);
  // Nothing for an empty name or a name without a record.
  EXPECT_EQ(WithScheduleOverwritten(text, "", state), text);
  EXPECT_EQ(WithScheduleOverwritten(text, "Nobody", state), text);
  EXPECT_FALSE(WithScheduleRemoved(text, ""));
  EXPECT_FALSE(ScheduleFields(line("", "x"), ""));  // an empty name selects nothing
}

TEST(SequenceFile, ADamagedRecordLoadsNothingAndChangesNoOtherRecord) {
  const std::string shortRecord = "Profile=Short:a,b,c\r\n";
  const std::string text = shortRecord + line("Whole", "W");
  EXPECT_FALSE(ScheduleFields(text, "Short"));  // its fields never run into the next record
  EXPECT_TRUE(ScheduleFields(text, "Whole"));
  SequencerState state;
  EXPECT_EQ(WithScheduleOverwritten(text, "Short", state),
            ScheduleRecord("Short", state) + "\r\n" + line("Whole", "W"));
  EXPECT_EQ(WithScheduleRemoved(text, "Short"), line("Whole", "W"));
}

TEST(SequenceFile, LoopFieldChoosesOrLeavesTheChoice) {
  EXPECT_EQ(LoopChoice("1"), true);
  EXPECT_EQ(LoopChoice("0"), false);
  EXPECT_EQ(LoopChoice(""), false);
  EXPECT_EQ(LoopChoice("yes"), false);
  EXPECT_EQ(LoopChoice("2"), std::nullopt);
}

TEST(SequenceFile, FileReadsAndRewritesWhole) {
  QTemporaryDir root;
  g = SharedGlobals{};
  g.DataRoot = root.path().toStdString() + "/";
  // Missing: the empty text, no failure.
  auto file = ReadSequenceFile();
  EXPECT_EQ(file.text, "");
  EXPECT_FALSE(file.failure);
  ASSERT_TRUE(QDir(root.path()).mkpath("Data"));
  ASSERT_FALSE(WriteSequenceFile(line("A", "x")));
  file = ReadSequenceFile();
  EXPECT_EQ(file.text, line("A", "x") + "\r\n");
  // A last line without its CR LF (edited by hand) reads with one, so a new record starts a
  // line of its own.
  QFile raw(root.path() + "/Data/Profile3.dat");
  ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
  raw.write("Profile=H:x,");
  raw.close();
  EXPECT_EQ(WithScheduleAppended(ReadSequenceFile().text, "N", SequencerState{}),
            "Profile=H:x,\r\n" + ScheduleRecord("N", SequencerState{}));
  // A file that exists but cannot be read (here a folder in its place) is a failure.
  ASSERT_TRUE(raw.remove());
  ASSERT_TRUE(QDir(root.path()).mkpath("Data/Profile3.dat"));
  EXPECT_TRUE(ReadSequenceFile().failure);
}

}  // namespace
