// The tuning preset file: its bytes, reading a record by its line and its fields by their
// commas, the note block, saving over a preset, the names that may become file names, and the
// files in a data root of the test's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/Globals.h"
#include "editors/TuningPresets.h"

using namespace tuningpresets;

namespace {

PresetValues Calm() {
  PresetValues values;
  values.fields = {3, 8, 5, 5, 0, 0, 0, 0, 5, 5, 3, 5};
  values.wordWeights = true;
  return values;
}

}  // namespace

TEST(TuningPresetText, RecordAndNoteAreWrittenByteForByte) {
  EXPECT_EQ(RecordLine("Calm", Calm()) + NoteBlock("Calm", "Quiet evening talk"),
            "Profile=Calm:03,08,05,05,00,00,00,00,05,05,03,05,01,K1,\r\n"
            "CalmNoteBegin--Quiet evening talk--CalmNoteEnd");
  for (auto [value, text] : {std::pair{0, "00"}, {7, "07"}, {10, "10"}, {99, "99"}, {120, "120"}})
    EXPECT_EQ(FieldText(value), text) << value;
  PresetValues off = Calm();
  off.wordWeights = false;
  EXPECT_NE(RecordLine("Calm", off).find(",00,K1,\r\n"), std::string::npos);
}

TEST(TuningPresetText, FieldsAreReadByTheirCommasFromTheRecordLine) {
  PresetValues values = Calm();
  values.fields[0] = 120;  // three digits no longer shift the fields after it
  const std::string text = "Profile=Calm2:01,01,01,01,01,01,01,01,01,01,01,01,00,K1,\r\n" +
                           RecordLine("Calm", values) + NoteBlock("Calm", "x") + "\r\n";
  const auto preset = ReadPreset(text, "Calm");
  ASSERT_TRUE(preset);
  for (int k = 0; k < kValueFields; ++k) EXPECT_EQ(preset->fields[k], values.fields[k]) << k;
  EXPECT_EQ(preset->wordWeights, true);

  // The name must begin a record line: a name inside a note or another record is no record.
  EXPECT_FALSE(ReadPreset("CalmNoteBegin--Profile=Calm: is gone--CalmNoteEnd", "Calm:"));
  EXPECT_FALSE(ReadPreset("xProfile=Calm:03,\r\n", "Calm"));
  EXPECT_FALSE(ReadPreset(text, "alm"));

  // A field that is no number is absent and the later ones are still read; a field without
  // its comma, a switch other than "00"/"01", is absent too.
  const auto damaged = ReadPreset("Profile=D:03,xx,05,05,00,00,00,00,05,05,03,07,02,K1,\r\n", "D");
  ASSERT_TRUE(damaged);
  EXPECT_EQ(damaged->fields[0], 3);
  EXPECT_FALSE(damaged->fields[1]);
  EXPECT_EQ(damaged->fields[11], 7);
  EXPECT_FALSE(damaged->wordWeights);
  const auto cut = ReadPreset("Profile=E:03,08\r\nE,", "E");
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->fields[0], 3);
  EXPECT_FALSE(cut->fields[1]);
}

TEST(TuningPresetText, NoteRunsFromItsBeginToItsEndMarker) {
  const std::string text =
      RecordLine("Calm", Calm()) + NoteBlock("Calm", "two\r\nlines -- with dashes") + "\r\n";
  EXPECT_EQ(ReadNote(text, "Calm").state, Note::State::Present);
  EXPECT_EQ(ReadNote(text, "Calm").text, "two\r\nlines -- with dashes");
  EXPECT_EQ(ReadNote(RecordLine("Calm", Calm()), "Calm").state, Note::State::Absent);
  EXPECT_EQ(ReadNote("CalmNoteBegin--no end", "Calm").state, Note::State::Unterminated);
  EXPECT_EQ(ReadNote(NoteBlock("Calm", "") + "\r\n", "Calm").text, "");
}

TEST(TuningPresetText, SavingOverReplacesRecordAndNoteAndAddsOneEmptyLineInFront) {
  const std::string first = RecordLine("Calm", Calm()) + NoteBlock("Calm", "old") + "\r\n";
  PresetValues louder = Calm();
  louder.fields[0] = 40;
  const Overwritten once = WithPresetOverwritten(first, "Calm", louder, "new");
  ASSERT_TRUE(once.text);
  EXPECT_EQ(*once.text, "\r\n" + RecordLine("Calm", louder) + NoteBlock("Calm", "new"));
  // Saved again (as the file holds it, with the writer's CR LF): one more empty line.
  const Overwritten twice = WithPresetOverwritten(*once.text + "\r\n", "Calm", Calm(), "new");
  ASSERT_TRUE(twice.text);
  EXPECT_EQ(twice.text->substr(0, 4), "\r\n\r\n");
  EXPECT_EQ(ReadPreset(*twice.text, "Calm")->fields[0], 3);

  // Every copy of the record line and of the note block goes.
  const std::string doubled = first + first;
  EXPECT_EQ(*WithPresetOverwritten(doubled, "Calm", Calm(), "n").text,
            "\r\n\r\n" + RecordLine("Calm", Calm()) + NoteBlock("Calm", "n"));

  // A file edited by hand that ends without a line end: the new record starts its own line.
  const Overwritten afterHandEdit =
      WithPresetOverwritten(first + "a line of my own", "Calm", louder, "new");
  ASSERT_TRUE(afterHandEdit.text);
  EXPECT_EQ(*afterHandEdit.text,
            "\r\na line of my own\r\n" + RecordLine("Calm", louder) + NoteBlock("Calm", "new"));
  EXPECT_EQ(ReadPreset(*afterHandEdit.text, "Calm")->fields[0], 40);

  // No record: nothing to write and nothing wrong; a record without its note block fails.
  EXPECT_FALSE(WithPresetOverwritten("no record here", "Calm", Calm(), "n").text);
  EXPECT_FALSE(WithPresetOverwritten("no record here", "Calm", Calm(), "n").failure);
  const Overwritten noNote = WithPresetOverwritten(RecordLine("Calm", Calm()), "Calm", Calm(), "");
  EXPECT_FALSE(noNote.text);
  EXPECT_TRUE(noNote.failure);
}

class TuningPresetFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    g = SharedGlobals{};
    g.DataRoot = root.path().toStdString();  // without its separator, as a user may set it
    QDir(root.path()).mkpath("Data");
  }
  void put(const QString& name, const std::string& bytes) {
    QFile file(root.path() + "/Data/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  QTemporaryDir root;
};

TEST_F(TuningPresetFiles, NamesThatAreNoPlainFileNamesAreRefused) {
  for (const char* name : {"Calm", "Default-3.8", "Mira's evening", "a.b"})
    EXPECT_FALSE(NameProblem(name)) << name;
  for (const char* name : {"", "..", "../Settings", "a/b", "a\\b", "C:x", "tab\there", "x..y"}) {
    EXPECT_TRUE(NameProblem(name)) << name;
    EXPECT_FALSE(PresetPath(name)) << name;
    EXPECT_TRUE(WritePresetFile(name, "x")) << name;
  }
  EXPECT_FALSE(QFile::exists(root.path() + "/Settings.mtd"));
}

TEST_F(TuningPresetFiles, WrittenListedReadAndDeleted) {
  ASSERT_FALSE(WritePresetFile("Calm", RecordLine("Calm", Calm()) + NoteBlock("Calm", "n")));
  put("Old.mtdx", "");  // the listing cuts four characters off any match
  put("Other.txt", "");
  EXPECT_EQ(ListPresets(), (std::vector<std::string>{"Calm", "Old."}));
  const FileText file = ReadPresetFile("Calm");
  EXPECT_FALSE(file.failure);
  EXPECT_EQ(file.text, RecordLine("Calm", Calm()) + NoteBlock("Calm", "n") + "\r\n");
  EXPECT_EQ(ReadPresetFile("Missing").failure->number, 53);
  EXPECT_FALSE(DeletePresetFile("Calm"));
  EXPECT_EQ(DeletePresetFile("Calm")->number, 53);
  EXPECT_EQ(ListPresets(), (std::vector<std::string>{"Old."}));
  // A preset whose name is taken by a folder cannot be written, and says so.
  QDir(root.path()).mkpath("Data/Blocked.mtd");
  EXPECT_TRUE(WritePresetFile("Blocked", "x"));
}
