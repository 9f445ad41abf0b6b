// The characters' appearance file: the text written for a look, the reading of both key sets
// and of the cases the reader must get right, the shipped file as the default look, a broken
// file said once, and the file written whole.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "core/settings/DefaultDataRoot.h"
#include "platform/Files.h"
#include "threed/characters/CharacterAppearance.h"
#include "threed/characters/CharacterDressing.h"
#include "threed_fixture.h"

namespace threed {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of AppearanceBadKey. With it, a failed comparison of badKeys shows keys and line numbers instead
// of raw bytes.
void PrintTo(const AppearanceBadKey& bad, std::ostream* out) {
  *out << bad.key << " on line " << bad.line;
}
}  // namespace threed

namespace {

using threed::AppearanceText;
using threed::CharacterAppearance;
using threed::ReadAppearance;

// An unreadable file comes back as an empty string, so a test that leans on the content should
// first assert that it is not empty or that a key is found in it.
std::string ShippedFile() {
  return files::readWhole(shippedDataFolder() + "/3DMedia/Data/Character3D.dat").value_or("");
}

// Splits on "\r\n" alone, so a bare "\n" stays inside its line. The break that ends the text adds
// no entry: "a\r\n" gives one line, while "a\r\n\r\n" gives "a" and an empty one. This is why a
// written look ends with an empty entry.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t from = 0; from < text.size();) {
    const size_t end = text.find("\r\n", from);
    // On a last line without a break, end is npos and the length is huge; substr cuts it to what
    // is left, and the next line leaves the loop.
    lines.push_back(text.substr(from, end - from));
    if (end == std::string::npos) break;
    from = end + 2;
  }
  return lines;
}

// Gives each test a data folder under the fixture's own root, so the shipped file is only read and
// never written over.
class AppearanceFileTest : public ThreeDFixture {
 protected:
  QString file() const { return root.path() + "/3DMedia/Data/Character3D.dat"; }
  void write(const std::string& text) {
    QDir().mkpath(root.path() + "/3DMedia/Data");
    // writeWhole's result counts as true on failure. An ASSERT in a helper returns from the helper
    // only, so the calling test runs on after a failed write.
    ASSERT_FALSE(files::writeWhole(file(), text));
  }
  // The dressing state is shared by the whole process. Without this reset, a look or a set
  // lookHeld from one test would decide whether the next one saves.
  void TearDown() override {
    threed::dressing() = threed::DressingState{};
    ThreeDFixture::TearDown();
  }
};

// Ties three things together byte for byte: the built-in default text, the shipped file, and what
// the writer makes of the default look. A change to one needs the same change in the others. The
// weights are zero because the shape lines are written from them.
TEST(AppearanceText, TheShippedLookIsWrittenAsTheShippedFile) {
  const std::string shipped = ShippedFile();
  ASSERT_FALSE(shipped.empty());
  EXPECT_EQ(threed::kDefaultAppearanceText, shipped);
  EXPECT_EQ(threed::AppearanceText(threed::DefaultAppearance(), {0, 0, 0, 0}), shipped);
}

TEST(AppearanceText, EveryLineOfAFullLookInOrder) {
  CharacterAppearance look;
  look.CharAVariant = 3;
  look.CharAHairColor = "jade";
  look.CharABraColor = "255";
  look.CharAPantiesColor = "65280";
  look.CharAToeColor = "1";
  look.CharAFingerColor = "2";
  look.CharANecklaceColor = "3";
  look.CharABeadsColor = "16711680";
  look.CharABraAlpha = 40;
  look.CharAPantiesAlpha = -5;
  look.CharATextureName = "Nadia";
  // The first five flags are jeans, sneakers, sweater, T-shirt and skirt. Nine flags give only
  // seven garment lines; the last one has none, and the reader sets it from GirlBraAlpha instead.
  look.CharAWear = {true, false, true, true, false, true, true, true, false};
  look.CharASkirtHue = 35;
  look.CharASkirtAlpha = 0;
  look.CharBFileHairType = 2;
  look.CharBFileHairColor = "red";
  look.CharBTextureName = "Okon";
  look.CharBEyeTextureName = "Green";
  // His garments are written only when worn, so all five are set here to see every line. Hers are
  // written either way, as True or False.
  look.CharBWear = {true, true, true, true, true};
  const std::vector<std::string> expected = {
      "GirlHairType=3", "GirlHairColor=jade", "GirlBraColor=255", "GirlPantiesColor=65280",
      "GirlToeColor=1", "GirlFingerColor=2", "GirlNecklaceColor=3", "GirlBeadsColor=16711680",
      "GirlBraAlpha=40", "GirlPantiesAlpha=-5",
      // Rounded down from the body's weights: 0.29f is a hair below 0.29.
      "GirlLumiraMorph=28", "GirlChestMorph=50", "GirlHipMorph=100", "GirlElfEarsMorph=0",
      "GirlTextureName=Nadia", "GirlJeansOn=True", "GirlSneakerOn=False", "GirlSweaterOn=True",
      "GirlTShirtOn=True", "GirlSkirtOn=False", "GirlMarriageRing1On=True", "GirlHorns1On=True",
      "GirlSkirtHue=35", "GirlSkirtAlpha=0", "", "BoyHairType=2", "BoyHairColor=red",
      "BoyTextureName=Okon", "BoyEyeTextureName=Green", "BoyJeansOn=True", "BoyJacketOn=True",
      "BoyTShirtOn=True", "BoySneakersOn=True", "BoyShoesOn=True", ""};
  // The four shape lines come from the weights passed here, not from the look's morph fields, in
  // the order Lumira, chest, hip, elf ears. 0.004f gives 0.4 and so 0. The product needs more than
  // float precision: in float, 0.29f * 100 would round to 29 and not 28.
  EXPECT_EQ(Lines(threed::AppearanceText(look, {0.29f, 0.5f, 1.0f, 0.004f})), expected);
}

TEST(AppearanceText, AnAvatarWearingNothingEndsWithHisEyes) {
  const std::string text = threed::AppearanceText(CharacterAppearance{}, {0, 0, 0, 0});
  EXPECT_TRUE(text.ends_with("BoyEyeTextureName=\r\n\r\n")) << text;
  // One empty line parts her block from his. An untouched look has skirt opacity 100 and hair type
  // 0.
  EXPECT_NE(text.find("GirlSkirtAlpha=100\r\n\r\nBoyHairType=0\r\n"), std::string::npos);
}

TEST(AppearanceRead, BothNamesOfTheChestAndHipKeys) {
  const auto other = ReadAppearance("GirlBigBreastsMorph=40\r\nGirlBigButtMorph=30\r\n", {});
  EXPECT_EQ(other.look.CharAChestMorph, 40);
  EXPECT_EQ(other.look.CharAHipMorph, 30);
  const auto own = ReadAppearance("GirlChestMorph=12\r\nGirlHipMorph=13\r\n", {});
  EXPECT_EQ(own.look.CharAChestMorph, 12);
  EXPECT_EQ(own.look.CharAHipMorph, 13);
  // A look read and written again comes back the same, from either key set.
  const CharacterAppearance read = ReadAppearance(ShippedFile(), {}).look;
  // The hip value comes back from the weight 0.3f, which lies just above 0.3, so rounding down
  // still gives 30.
  EXPECT_EQ(ReadAppearance(threed::AppearanceText(read, {0, 0.4f, 0.3f, 0}), {}).look.CharAHipMorph,
            30);
}

// One row of the table below: the text to read, and a check on the look that results. The name is
// printed when the check fails.
struct ReadCase {
  const char* name;
  const char* text;
  std::function<bool(const CharacterAppearance&)> holds;
};

TEST(AppearanceRead, TheCasesTheReaderMustGetRight) {
  // Keys match in either case, but a flag needs exactly "True"; "true" leaves it off without
  // complaint. Of two equal keys the first wins, and an empty preset name falls back to the
  // default preset.
  const ReadCase cases[] = {
      {"a key in small letters", "girlhairtype=2\r\n", [](auto& l) { return l.CharAVariant == 2; }},
      {"a value in small letters", "GirlJeansOn=true\r\n", [](auto& l) { return !l.CharAWear[0]; }},
      {"the T-shirt is not read", "GirlTShirtOn=True\r\n", [](auto& l) { return !l.CharAWear[3]; }},
      {"no bra opacity: worn, 100", "",
       [](auto& l) {
         // Flag 8 follows the bra's opacity: a missing line means 100 and worn, while 0 or less
         // takes it off and keeps the number. The skirt differs, as its flag and opacity are
         // independent.
         return l.CharAWear[8] && l.CharABraAlpha == 100 && l.CharASkirtAlpha == 100;
       }},
      {"bra opacity 0", "GirlBraAlpha=0\r\n",
       [](auto& l) { return !l.CharAWear[8] && l.CharABraAlpha == 0; }},
      {"bra opacity -5", "GirlBraAlpha=-5\r\n",
       [](auto& l) { return !l.CharAWear[8] && l.CharABraAlpha == -5; }},
      {"skirt opacity 0 but skirt on", "GirlSkirtAlpha=0\r\nGirlSkirtOn=True\r\n",
       [](auto& l) { return l.CharAWear[4] && l.CharASkirtAlpha == 0; }},
      {"the first of two", "GirlHairColor=pink\r\nGirlHairColor=red\r\n",
       [](auto& l) { return l.CharAHairColor == "pink"; }},
      {"empty preset names", "GirlTextureName=\r\nBoyTextureName=\r\n",
       [](auto& l) { return l.CharATextureName == "Ildara" && l.CharBTextureName == "Brask"; }},
      {"a colour with leading zeros", "GirlBraColor=00255\r\n",
       [](auto& l) { return l.CharABraColor == "255"; }},
      {"a value runs untrimmed", "GirlTextureName= Nadia\r\n",
       [](auto& l) { return l.CharATextureName == " Nadia"; }},
      {"the avatar's garments by whole line", "BoyShoesOn=True\r\nBoyJeansOn=False\r\n",
       [](auto& l) { return l.CharBWear[4] && !l.CharBWear[0]; }},
  };
  for (const ReadCase& c : cases) {
    // Reading starts from an empty look, so a flag found set can only come from the text or the
    // reader's own defaults.
    const auto read = ReadAppearance(c.text, {});
    EXPECT_TRUE(c.holds(read.look)) << c.name;
    EXPECT_TRUE(read.badKeys.empty()) << c.name;
  }
}

// What the writer writes, the reader takes back whole: a look without a bra colour (a file
// that never had the line) is written with an empty colour line, which reads back as no colour
// and without a word even over a look that holds one, as the program reads it at start.
TEST(AppearanceRead, ALookWithoutAColourReadsBackAsWritten) {
  std::string shipped = ShippedFile();
  const size_t bra = shipped.find("GirlBraColor=");
  ASSERT_NE(bra, std::string::npos);
  // Cuts the whole line with its break: the count runs from the key to two characters past the
  // next "\r\n".
  shipped.erase(bra, shipped.find("\r\n", bra) + 2 - bra);
  const auto first = ReadAppearance(shipped, {});
  ASSERT_TRUE(first.badKeys.empty());
  EXPECT_TRUE(first.look.CharABraColor.empty());
  // Zero weights match the shipped file's shape lines, which are all 0. Other weights would change
  // the shapes and break the comparison of whole looks below.
  const std::string written = AppearanceText(first.look, {});
  EXPECT_NE(written.find("\r\nGirlBraColor=\r\n"), std::string::npos) << written;
  for (const CharacterAppearance& base : {CharacterAppearance{}, threed::DefaultAppearance()}) {
    const auto again = ReadAppearance(written, base);
    EXPECT_TRUE(again.badKeys.empty());
    EXPECT_EQ(again.look, first.look);
  }
  // An empty value has to end at its own line break. The 255 belongs to the next key and must not
  // be taken as the bra colour.
  const auto earlier = ReadAppearance("GirlBraColor=\r\nGirlPantiesColor=255\r\n", {});
  EXPECT_TRUE(earlier.badKeys.empty());
  EXPECT_TRUE(earlier.look.CharABraColor.empty());
  EXPECT_EQ(earlier.look.CharAPantiesColor, "255");
}

// Body shapes beyond the dressing room's sliders are brought back within them.
TEST(AppearanceRead, BodyShapesStayWithinTheSliders) {
  // Shapes are held to 0 to 100: 250 becomes 100 and -300 becomes 0, while 100 and 37 stay. Being
  // out of range here is corrected and not reported, unlike the hair type and skirt hue.
  const auto read = ReadAppearance(
      "GirlElfEarsMorph=250\r\nGirlHipMorph=-300\r\nGirlChestMorph=100\r\n"
      "GirlLumiraMorph=37\r\n",
      {});
  EXPECT_TRUE(read.badKeys.empty());
  EXPECT_EQ(read.look.CharAElfEarsMorph, 100);
  EXPECT_EQ(read.look.CharAHipMorph, 0);
  EXPECT_EQ(read.look.CharAChestMorph, 100);
  EXPECT_EQ(read.look.CharALumiraMorph, 37);
}

// "False" does not clear a flag and neither does a missing line, so garments worn in the base look
// stay on. To read an outfit exactly as the file has it, start from a look that wears nothing.
TEST(AppearanceRead, AGarmentFlagIsOnlyEverSet) {
  CharacterAppearance wearing;
  wearing.CharAWear[0] = true;
  wearing.CharBWear[1] = true;
  const auto read = ReadAppearance("GirlJeansOn=False\r\n", wearing);
  EXPECT_TRUE(read.look.CharAWear[0]);
  EXPECT_TRUE(read.look.CharBWear[1]);
}

// A value the reader cannot take is named by its key and the line the key stands on.
TEST(AppearanceRead, NumbersOutsideTheirRangeOrNoNumbersAreNamedWithTheirLines) {
  const auto read = ReadAppearance(
      "GirlHairType=40000\r\nGirlBraColor=red\r\nGirlSkirtHue=\r\nGirlBraAlpha=70000\r\n", {});
  // Lines count from 1. 40000 is beyond a signed 16-bit number (at most 32767). An empty number is
  // refused, although an empty colour is accepted.
  EXPECT_EQ(read.badKeys, (std::vector<threed::AppearanceBadKey>{
                              {"GirlHairType=", 1}, {"GirlBraColor=", 2}, {"GirlSkirtHue=", 3}}));
  EXPECT_EQ(read.look.CharABraAlpha, 70000);  // a 32-bit entry

  struct Case {
    const char* text;
    const char* key;
    size_t line;
  };
  // The line count must hold for "\r\n", for bare "\n" and across empty lines. A key is reported
  // in the reader's own spelling, so "girlskirthue" is named as GirlSkirtHue=, and the second name
  // of a shape key is reported as that name.
  const Case cases[] = {
      {"GirlHairType=1\r\nGirlHairColor=red\r\nGirlPantiesAlpha=half\r\n", "GirlPantiesAlpha=", 3},
      {"GirlHairType=1\nGirlHairColor=red\n\nGirlLumiraMorph=1e9\n", "GirlLumiraMorph=", 4},
      {"\r\n\r\ngirlskirthue=-40000\r\n", "GirlSkirtHue=", 3},
      {"GirlHairType=1\r\nBoyHairType=\x01\r\n", "BoyHairType=", 2},
      {"GirlHairType=1\r\nGirlBigBreastsMorph=none\r\n", "GirlBigBreastsMorph=", 2},
      {"GirlHairType=1\r\nGirlTextureName=a/../b\r\n", "GirlTextureName=", 2},
      {"GirlNecklaceColor=99999999999\r\n", "GirlNecklaceColor=", 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadAppearance(c.text, {}).badKeys,
              (std::vector<threed::AppearanceBadKey>{{c.key, c.line}}))
        << c.text;
}

// A name that holds another key's text (found by the fuzzer, cut down under appearance/):
// written back, it would come before that key's own line and be read as it.
TEST(AppearanceRead, NamesThatAreNoNamesAreNamedAndTheLookKeepsItsOwn) {
  // The sample is found through MORVEK_SOURCE_DIR, which the test run has to set to the source
  // tree.
  const std::string found =
      files::readRequired(QString::fromLocal8Bit(std::getenv("MORVEK_SOURCE_DIR")) +
                          "/app/threed/tests/appearance/hair-colour-holding-a-key.dat");
  // The default look is the base, so a refused hair colour shows as the default one kept.
  const auto read = ReadAppearance(found, threed::DefaultAppearance());
  EXPECT_EQ(read.badKeys, (std::vector<threed::AppearanceBadKey>{{"GirlHairColor=", 2}}));
  EXPECT_EQ(read.look.CharAHairColor, threed::DefaultAppearance().CharAHairColor);
  const std::string written = threed::AppearanceText(read.look, {0, 0, 0, 0});
  EXPECT_TRUE(ReadAppearance(written, threed::DefaultAppearance()).badKeys.empty());
  // Spaces, digits and hyphens are allowed in a name; a control byte such as \x01 is not, and only
  // that key is reported.
  const auto names = ReadAppearance(
      "GirlTextureName=Ildara 2\r\nBoyEyeTextureName=Blue\x01\r\nBoyHairColor=dark-brown\r\n", {});
  EXPECT_EQ(names.badKeys, (std::vector<threed::AppearanceBadKey>{{"BoyEyeTextureName=", 2}}));
  EXPECT_EQ(names.look.CharATextureName, "Ildara 2");
  EXPECT_EQ(names.look.CharBFileHairColor, "dark-brown");
}

TEST_F(AppearanceFileTest, AMissingFileGivesTheShippedLookWithoutAWord) {
  const threed::AppearanceLoad load = threed::LoadAppearanceFile({});
  EXPECT_TRUE(load.problem.empty());
  EXPECT_EQ(load.look, threed::DefaultAppearance());
}

TEST_F(AppearanceFileTest, ABrokenFileIsSaidOnceAndTheShippedLookWorn) {
  write("GirlHairType=two\r\nGirlHairColor=pink\r\nGirlBraAlpha=lots\r\n");
  threed::LoadCharacterSettings();
  ASSERT_EQ(dialogs->shown().size(), 1u);
  const std::string& said = dialogs->shown()[0].text;
  EXPECT_NE(said.find("Character3D.dat"), std::string::npos) << said;
  EXPECT_NE(said.find("GirlHairType= on line 1, GirlBraAlpha= on line 3"), std::string::npos)
      << said;
  EXPECT_EQ(threed::dressing().look.CharAHairColor, "red");  // the shipped look's, small letters
}

TEST_F(AppearanceFileTest, SavingWritesTheWholeFileAndNothingBeside) {
  write("old");
  threed::dressing().look = threed::DefaultAppearance();
  // Saving does nothing unless a look is held, so a test that skips loading has to set this
  // itself.
  threed::dressing().lookHeld = true;  // as a land that started holds it
  threed::dressing().look.CharAHairColor = "blue";
  threed::SaveCharacterSettings();
  const std::string saved = files::readWhole(file()).value_or("");
  EXPECT_TRUE(saved.starts_with("GirlHairType=1\r\nGirlHairColor=blue\r\n")) << saved;
  // 24 lines for her, the empty one between, 4 for him and 3 garments make 32; the closing empty
  // line is the 33rd entry.
  EXPECT_EQ(Lines(saved).size(), 33u);  // 32 lines for an avatar in three garments, and the end
  EXPECT_EQ(QDir(root.path() + "/3DMedia/Data").entryList(QDir::Files),
            QStringList{"Character3D.dat"});
  EXPECT_TRUE(dialogs->shown().empty());
}

// A land whose start never read the look (its characters failed) leaves the file as it was.
TEST_F(AppearanceFileTest, NoLookReadIsNoLookSaved) {
  write(ShippedFile());
  // Nothing has been loaded yet, so this save must leave the file alone. After the load below, the
  // same call does write.
  threed::SaveCharacterSettings();
  EXPECT_EQ(files::readWhole(file()).value_or(""), ShippedFile());
  threed::LoadCharacterSettings();
  threed::dressing().look.CharAHairColor = "pink";
  threed::SaveCharacterSettings();
  EXPECT_NE(files::readWhole(file()).value_or("").find("GirlHairColor=pink\r\n"),
            std::string::npos);
  EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(AppearanceFileTest, AFileThatCannotBeWrittenIsReported) {
  // No data folder at all, then a folder standing where the file should be.
  threed::dressing().lookHeld = true;
  threed::SaveCharacterSettings();
  // mkpath makes a folder with the file's own name, so the parent now exists but the write still
  // fails.
  QDir().mkpath(file());
  threed::SaveCharacterSettings();
  // Each failed save shows its own message; a second failure is not swallowed because the first
  // was already reported.
  ASSERT_EQ(dialogs->shown().size(), 2u);
  for (const auto& shown : dialogs->shown())
    EXPECT_NE(shown.text.find("SaveCharacterSettings"), std::string::npos) << shown.text;
  // The failed save must not have removed or replaced what stood in the file's place.
  EXPECT_TRUE(QFileInfo(file()).isDir());
}

}  // namespace
