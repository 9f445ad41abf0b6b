// The head's logic against the recording fake: the key lookup of the 3D text files, texture
// sets, the head's build and sliders, the hair, and face profiles written and read back.
#include <QDir>

#include "core/settings/DefaultDataRoot.h"
#include "platform/Files.h"
#include "threed/head/FaceProfiles.h"
#include "threed/head/HeadModel.h"
#include "threed_fixture.h"

namespace {

using threed::threeD;

// Pins what every reader of sets and profiles relies on: the key is passed with its "=", the first
// match wins, and the value runs from there to the line end with trailing spaces kept. An absent
// key and an empty value both give "".
TEST(KeyValueTest, FirstOccurrenceAnywhereWithoutCaseToTheLineEnd) {
  struct Case {
    const char* text;
    const char* value;
  };
  const Case cases[] = {
      {"SkinTexture=a.jpg\r\nREyeTexture=b.jpg\r\n", "a.jpg"},
      {"skintexture=a.jpg\r\n", "a.jpg"},
      {"SKINTEXTURE=a.jpg\r\n", "a.jpg"},
      {"SkinTexture=first.jpg\r\nSkinTexture=second.jpg\r\n", "first.jpg"},
      // The whole text is searched, not line by line.
      {"Note=see SkinTexture=inside.jpg\r\nSkinTexture=real.jpg\r\n", "inside.jpg"},
      {"SkinTexture=a.jpg  \r\n", "a.jpg  "},
      {"SkinTexture=\r\n", ""},
      // The last line without its line end, and a bare LF.
      {"REyeTexture=b.jpg\r\nSkinTexture=last.jpg", "last.jpg"},
      {"SkinTexture=a.jpg\nREyeTexture=b.jpg\n", "a.jpg"},
      {"REyeTexture=b.jpg\r\n", ""},
      {"", ""},
  };
  // On a mismatch the searched text is printed, which tells the rows of the table apart.
  for (const Case& c : cases)
    EXPECT_EQ(threed::KeyValue(c.text, "SkinTexture="), c.value) << c.text;
  // KeyValue gives "" both for "SkinTexture=" with nothing after it and for a text without the
  // key. HasKey is what separates the two, and it ignores letter case in the same way.
  EXPECT_FALSE(threed::HasKey("REyeTexture=b.jpg\r\n", "SkinTexture="));
  EXPECT_TRUE(threed::HasKey("skintexture=\r\n", "SkinTexture="));
}

TEST(ProfileNameTest, LettersAndDigitsOnly) {
  // The empty name passes this check, so a caller that needs a name has to test for emptiness
  // itself.
  for (const char* name : {"Face2", "LastRun", "abcXYZ09", ""})
    EXPECT_TRUE(threed::IsProfileName(name)) << name;
  // Letters means ASCII letters: the bytes \xe9 in the seventh name are refused like a space, dot
  // or slash.
  for (const char* name : {"My face", "a-b", "a_b", "a.b", "a/b", "..", "\xe9t\xe9", "Hi!"})
    EXPECT_FALSE(threed::IsProfileName(name)) << name;
}

// Gives each test a built head with hair but no texture set worn yet, in a data root whose only
// set is "Ildara". The expectations compare the text of engine calls as the fake records them, so
// argument order and number format matter as much as the call itself.
class HeadModelTest : public ThreeDFixture {
 protected:
  // The folders and the "Ildara" set are written before anything is built, so that later loads
  // find them. The one-letter file names (IS.jpg for the skin, IR.jpg for the right eye) let an
  // expectation tell from the name alone which key of which set a texture came from.
  void SetUp() override {
    ThreeDFixture::SetUp();
    QDir(root.path()).mkpath("3DMedia/TSets");
    QDir(root.path()).mkpath("3DMedia/Data/Profiles");
    QDir(root.path()).mkpath("3DMedia/Textures");
    writeSet("Ildara",
             "SkinTexture=IS.jpg\r\nREyeTexture=IR.jpg\r\nLEyeTexture=IL.jpg\r\n"
             "MouthTexture=IM.jpg\r\nTongueTexture=IT.jpg\r\nUTeethTexture=IU.jpg\r\n"
             "LTeethTexture=ID.jpg\r\nModelFile=B1.tva\r\n");
    threed::Init3DEngine();
    ASSERT_NE(fake, nullptr);
    threed::LoadFace1("");
    threed::LoadFaceAccesories();
    // Drops the calls of the build, so a test sees only what it causes itself. A test about the
    // build has to build again.
    fake->calls.clear();
  }
  // The result of writeWhole converts to false on success. ASSERT_FALSE needs a void function, and
  // on failure it leaves only this helper, not the test that called it.
  void writeSet(const char* name, const std::string& text) {
    ASSERT_FALSE(files::writeWhole(root.filePath(QString("3DMedia/TSets/") + name + ".tst"), text));
  }
  QString profileFile(const char* name) {
    return root.filePath(QString("3DMedia/Data/Profiles/") + name + ".3p1");
  }
  // A profile that cannot be read comes back as "(none)", so a comparison fails with a readable
  // text instead of reading an empty optional.
  std::string readProfile(const char* name) {
    return files::readWhole(profileFile(name)).value_or("(none)");
  }
  void writeProfile(const char* name, const std::string& text) {
    ASSERT_FALSE(files::writeWhole(profileFile(name), text));
  }
  // The weight calls in the order they were made, which the profile tests index by position.
  std::vector<std::string> weights() const { return fake->callsStartingWith({"SetMorphWeight("}); }
  // Builds the record of one weight call. The value is text because the fake's number format is
  // compared too: 1 is "1", not "1.0". The actor's id is read when this runs, so a table built
  // with it holds only while the same head stands.
  std::string weight(const char* target, const char* value) const {
    return "SetMorphWeight(" + std::to_string(threeD().HeadActor) + ", \"" + target + "\", " +
           value + ")";
  }
  // Matches a whole recorded call, not a prefix.
  bool called(const std::string& call) const {
    return std::find(fake->calls.begin(), fake->calls.end(), call) != fake->calls.end();
  }
};

TEST_F(HeadModelTest, HeadHasSeventeenTargetsTheReferenceFirst) {
  // The fixture cleared the record of its own build, so the head is dropped and built again to see
  // the AddMorphTarget calls.
  threed::ResetThreeD();
  threed::Init3DEngine();
  threed::LoadFace1("whatever.tva");
  const auto added = fake->callsStartingWith({"AddMorphTarget("});
  ASSERT_EQ(added.size(), 17u);
  EXPECT_NE(added[0].find("\"Face1Ref\""), std::string::npos);
  // The last argument is true for the reference alone; the loop below checks that the sixteen
  // others pass false.
  EXPECT_NE(added[0].find("true)"), std::string::npos);
  EXPECT_NE(added[3].find("\"Face1Smile\""), std::string::npos);
  // The mesh a target is made from has its own name: "FaceSmile" for the target "Face1Smile".
  EXPECT_TRUE(called("CreateMesh(\"FaceSmile\")"));
  for (size_t i = 1; i < added.size(); ++i) EXPECT_NE(added[i].find("false)"), std::string::npos);
  // The argument does not change the head's files.
  const auto loaded = fake->callsStartingWith({"LoadActorFile("});
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_NE(loaded[0].find("B1.tva"), std::string::npos);
}

TEST_F(HeadModelTest, TextureSetReplacesTheSevenTexturesGroupByGroup) {
  writeSet("Amara",
           "skintexture=AS.jpg\r\nREyeTexture=AR.jpg\r\nLEyeTexture=AL.jpg\r\n"
           "MouthTexture=AM.jpg\r\nTongueTexture=AT.jpg\r\nUTeethTexture=AU.jpg\r\n"
           "LTeethTexture=AD.jpg");  // no line end after the last value
  threed::LoadTextureSet("Amara");
  // Nothing held yet: nothing deleted.
  EXPECT_TRUE(fake->callsStartingWith({"DeleteTexture("}).empty());
  EXPECT_TRUE(called("LoadTexture(\"AD.jpg\", \"\")"));
  // Keeps the seven ids of the first load by value, through the member pointers of
  // kTextureSetRows, because the second load overwrites them in the shared state. The other fields
  // of the copy stay at their defaults and must not be read.
  const threed::ThreeDState first = [] {
    threed::ThreeDState copy;
    for (const auto& row : threed::kTextureSetRows) copy.*row.kept = threeD().*row.kept;
    return copy;
  }();
  const std::string actor = std::to_string(threeD().HeadActor);
  const auto put = fake->callsStartingWith({"SetActorTexture("});
  // The actor's groups 0 to 6 follow their own order, not that of the set file: the skin is the
  // first key there but goes to group 2, and the lower teeth, the last key, go to group 4.
  // Comparing the whole list also proves that no group is set twice.
  const std::vector<std::string> expected = {
      "SetActorTexture(" + actor + ", " + std::to_string(first.LEyeTextureId) + ", 0)",
      "SetActorTexture(" + actor + ", " + std::to_string(first.REyeTextureId) + ", 1)",
      "SetActorTexture(" + actor + ", " + std::to_string(first.SkinTextureId) + ", 2)",
      "SetActorTexture(" + actor + ", " + std::to_string(first.MouthTextureId) + ", 3)",
      "SetActorTexture(" + actor + ", " + std::to_string(first.LTeethTextureId) + ", 4)",
      "SetActorTexture(" + actor + ", " + std::to_string(first.UTeethTextureId) + ", 5)",
      "SetActorTexture(" + actor + ", " + std::to_string(first.TongueTextureId) + ", 6)"};
  EXPECT_EQ(put, expected);
  EXPECT_TRUE(dialogs->shown().empty());

  // Loading again deletes the seven of the first load, then loads seven new ones.
  fake->calls.clear();
  threed::LoadTextureSet("Amara");
  const auto deleted = fake->callsStartingWith({"DeleteTexture("});
  ASSERT_EQ(deleted.size(), 7u);
  // Deletion follows the order of the set's keys, skin first and lower teeth last.
  EXPECT_EQ(deleted[0], "DeleteTexture(" + std::to_string(first.SkinTextureId) + ")");
  EXPECT_EQ(deleted[6], "DeleteTexture(" + std::to_string(first.LTeethTextureId) + ")");
  // A different id shows that the state now holds the new texture and not the deleted one.
  EXPECT_NE(threeD().SkinTextureId, first.SkinTextureId);
}

TEST_F(HeadModelTest, MissingOrRefusedTextureSetWearsTheDefault) {
  // Stands for text left in the shared global by an earlier read. If a failed load went on to
  // parse it, Stale.jpg would be loaded instead of the default's IS.jpg.
  g.SceneText = "SkinTexture=Stale.jpg\r\n";
  // A name without a file, a name holding a path and an empty name all end with the skin of
  // "Ildara".
  for (const char* name : {"Gone", "../TSets/Ildara", ""}) {
    fake->calls.clear();
    threed::LoadTextureSet(name);
    EXPECT_TRUE(called("LoadTexture(\"IS.jpg\", \"\")")) << name;
    EXPECT_FALSE(called("LoadTexture(\"Stale.jpg\", \"\")")) << name;
  }
}

TEST_F(HeadModelTest, SlidersWeightTheirMorphs) {
  struct Case {
    int slider, value;
    std::vector<std::string> set;
  };
  // A weight is the slider's value over 100, after clamping: 33 gives 0.33, and 250 becomes 100
  // and gives 1. Slider 8 has two sides: below zero it drives Face1Thin with the value's size,
  // from zero up Face1Fat. The rows run in order on one head, and the last depends on the one
  // before it having left slider 8 at 0.
  const std::vector<Case> cases = {
      {5, 33, {weight("Face1Smile", "0.33")}},
      {1, 100, {weight("Face1Asian", "1")}},
      {3, 250, {weight("Face1Indian", "1")}},  // clamped
      {8, -100, {weight("Face1Thin", "1")}},
      {8, 45, {weight("Face1Fat", "0.45")}},
      {8, 0, {weight("Face1Fat", "0")}},
      {8, 0, {}},  // the value it holds: no change, no weight
  };
  for (const Case& c : cases) {
    fake->calls.clear();
    threed::SetFaceSlider(c.slider, c.value);
    EXPECT_EQ(weights(), c.set) << c.slider << " " << c.value;
  }
}

TEST_F(HeadModelTest, HairColourAndModel) {
  auto& state = threeD();
  EXPECT_EQ(state.CurrentHairModel, "natural");
  EXPECT_EQ(state.CurrentHairColor, "blond");
  // Taken before the change, since the state will hold the new ids afterwards.
  const threed::Id colour = state.HairColorTextureId, alpha = state.HairAlphaTextureId,
                   combined = state.HairTextureId;

  threed::LoadHairColor("Blond");  // letter case counts
  EXPECT_TRUE(fake->calls.empty());

  threed::LoadHairColor("pink");
  // Hair holds three textures: colour, alpha, and the one combined from both. The combined one is
  // deleted first, before its two sources.
  const std::vector<std::string> deleted = {"DeleteTexture(" + std::to_string(combined) + ")",
                                            "DeleteTexture(" + std::to_string(colour) + ")",
                                            "DeleteTexture(" + std::to_string(alpha) + ")"};
  EXPECT_EQ(fake->callsStartingWith({"DeleteTexture("}), deleted);
  EXPECT_TRUE(called("LoadTexture(\"HPink.jpg\", \"\")"));
  EXPECT_TRUE(called("LoadTexture(\"H1A.jpg\", \"\")"));
  // The combination must use the ids just loaded, so they are read from the state after the call.
  EXPECT_TRUE(called("CombineAlphaTexture(" + std::to_string(state.HairColorTextureId) + ", " +
                     std::to_string(state.HairAlphaTextureId) + ", \"hair3\")"));

  // A model change keeps the colour; the curly model writes no depth in its alpha test.
  fake->calls.clear();
  // LoadHair3 takes no arguments: model and colour are read from the state, so both are set before
  // the call.
  state.CurrentHairColor = "pink";
  state.CurrentHairModel = "curly";
  threed::LoadHair3();
  const std::string mesh = std::to_string(state.HeadMesh);
  EXPECT_TRUE(called("LoadMeshFile(" + mesh + ", \"BH3.tvm\", true, true)"));
  EXPECT_TRUE(called("SetMeshAlphaTest(" + mesh + ", true, 0, false, -1)"));
  EXPECT_TRUE(called("SetMeshScale(" + mesh + ", (0.1 0.1 0.1))"));
  EXPECT_TRUE(called("LoadTexture(\"HPink.jpg\", \"\")"));
  // The alpha picture belongs to the model, H1A.jpg for natural and H3A.jpg for curly, while the
  // colour picture is the same for both.
  EXPECT_TRUE(called("LoadTexture(\"H3A.jpg\", \"\")"));

  // A model outside the three keeps the hair it wears: nothing deleted, nothing made.
  fake->calls.clear();
  const threed::Id wearing = state.HairTextureId;
  state.CurrentHairModel = "spiky";
  // "red" is a known colour, so it is the unknown model alone that stops the load before any
  // engine call.
  threed::LoadHairColor("red");
  EXPECT_TRUE(fake->calls.empty());
  EXPECT_EQ(state.HairTextureId, wearing);
}

TEST_F(HeadModelTest, ProfileWrittenAndReadBack) {
  auto& state = threeD();
  state.CurrentTextureSet = "Ildara";
  state.CurrentHairColor = "brown";
  state.CurrentHairModel = "natural";
  state.BackgroundImagePath = "C:\\Pictures\\Sea.jpg";
  // Three times its number gives every slider a value of its own, so two keys swapped in writing
  // or reading would show: slider 1 is Asian=3, slider 7 is Mad=21, slider 10 is Teskel=30. Slider
  // 8 is then set anew by each case.
  for (int slider = 1; slider <= 10; ++slider) threed::SetFaceSlider(slider, slider * 3);
  struct Case {
    int shape;
    const char* thin;
    const char* fat;
    std::vector<std::string> weights;
  };
  // Slider 8 is stored as two keys without a sign: -35 becomes Thin=35 and Fat=0, 40 becomes
  // Thin=0 and Fat=40. Reading sets both weights, the zero one too, so the side worn before does
  // not linger.
  const std::vector<Case> cases = {
      {-35, "Thin=35", "Fat=0", {weight("Face1Thin", "0.35"), weight("Face1Fat", "0")}},
      {40, "Thin=0", "Fat=40", {weight("Face1Thin", "0"), weight("Face1Fat", "0.4")}},
      {0, "Thin=0", "Fat=0", {weight("Face1Thin", "0"), weight("Face1Fat", "0")}},
  };
  for (const Case& c : cases) {
    threed::SetFaceSlider(8, c.shape);
    threed::SaveFaceProfile("Face2");
    const std::string text = readProfile("Face2");
    // The whole file is compared, so the order of the keys, the CRLF line ends and the empty line
    // at the end are fixed as well.
    const std::string expected =
        std::string(
            "TextureSet=Ildara\r\nHairColor=brown\r\nHairModel=natural\r\nAsian=3\r\n"
            "African=6\r\nArabic=9\r\nAge=12\r\nHappy=15\r\nSad=18\r\nMad=21\r\n") +
        c.thin + "\r\n" + c.fat +
        "\r\nIldara=27\r\nTeskel=30\r\nBackground=C:\\Pictures\\Sea.jpg\r\n\r\n";
    EXPECT_EQ(text, expected);

    // Read back over other values: the sliders and all eleven weights come back.
    for (int slider = 1; slider <= 10; ++slider) threed::SetFaceSlider(slider, 77);
    // Moves the state away from the saved "brown", so that finding brown again proves that the
    // load restored it.
    state.CurrentHairColor = "black";
    fake->calls.clear();
    threed::Load3DFaceProfile("Face2");
    EXPECT_EQ(threed::FaceSlider(8), c.shape);
    EXPECT_EQ(threed::FaceSlider(4), 12);
    EXPECT_EQ(threed::FaceSlider(10), 30);
    EXPECT_EQ(state.CurrentHairColor, "brown");
    const auto set = weights();
    // Ten sliders give eleven weights because slider 8 gives two, at index 7 (thin) and 8 (fat).
    // Sliders 9 and 10 therefore land at index 9 and 10. The assertion guards the indexing below;
    // further weight calls may follow.
    ASSERT_GE(set.size(), 11u);
    EXPECT_EQ(set[0], weight("Face1Asian", "0.03"));
    EXPECT_EQ(set[7], c.weights[0]);
    EXPECT_EQ(set[8], c.weights[1]);
    EXPECT_EQ(set[10], weight("Face1Teskel", "0.3"));
    // The file keeps the path's backslashes, but the engine is given forward slashes.
    EXPECT_TRUE(called("LoadTexture(\"C:/Pictures/Sea.jpg\", \"background1\")"));
    EXPECT_TRUE(called("LoadTexture(\"HBrown.jpg\", \"\")"));
    EXPECT_TRUE(called("LoadTexture(\"IS.jpg\", \"\")"));
  }
  EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(HeadModelTest, HandWrittenProfiles) {
  auto& state = threeD();
  state.BackgroundTextureId = 0;
  // Both sides, keys in other case, no hair model, no line end at the end.
  writeProfile("Hand",
               "asian=50\r\nThin=20\r\nFat=30\r\nBackground=D:\\Old\\3dmedia\\textures\\Sky.jpg");
  fake->calls.clear();
  threed::Load3DFaceProfile("Hand");
  EXPECT_EQ(threed::FaceSlider(1), 50);
  // With both sides above zero the slider takes the thin one, Thin=20 giving -20, while each morph
  // still gets its own weight, 0.2 and 0.3.
  EXPECT_EQ(threed::FaceSlider(8), -20);
  EXPECT_TRUE(called(weight("Face1Thin", "0.2")));
  EXPECT_TRUE(called(weight("Face1Fat", "0.3")));
  // No model: the hair mesh and its texture stay.
  EXPECT_EQ(state.CurrentHairModel, "");
  EXPECT_TRUE(fake->callsStartingWith({"LoadMeshFile("}).empty());
  EXPECT_TRUE(fake->callsStartingWith({"CombineAlphaTexture("}).empty());
  // A picture of another installation's texture folder comes from this one's.
  EXPECT_TRUE(called("LoadTexture(\"Sky.jpg\", \"background1\")"));
  // Only the load is redirected to this installation's folder, matched without regard to letter
  // case; the path in the state stays as the profile wrote it.
  EXPECT_EQ(state.BackgroundImagePath, "D:\\Old\\3dmedia\\textures\\Sky.jpg");

  // No number keys at all: every slider and weight to 0.
  writeProfile("Bare", "TextureSet=Ildara\r\n");
  fake->calls.clear();
  threed::Load3DFaceProfile("Bare");
  for (int slider = 1; slider <= 10; ++slider) EXPECT_EQ(threed::FaceSlider(slider), 0);
  const auto set = weights();
  ASSERT_GE(set.size(), 11u);
  // The comma and the bracket make this an exact zero: a weight of 0.3 ends in ", 0.3)" and does
  // not match.
  for (size_t i = 0; i < 11; ++i) EXPECT_NE(set[i].find(", 0)"), std::string::npos) << set[i];
  EXPECT_TRUE(dialogs->shown().empty());

  // Numbers beyond a slider are brought within it, as the slider itself brings them.
  writeProfile("Far", "Age=40000\r\nAsian=-3\r\nThin=250\r\nTeskel=1e9\r\n");
  fake->calls.clear();
  threed::Load3DFaceProfile("Far");
  // Age=40000 stops at 100 and Asian=-3 at 0. Thin=250 is cut to 100 and becomes -100 on slider 8.
  // 1e9 is read as a number in exponent form and ends at 100, not at the 1 before the letter.
  EXPECT_EQ(threed::FaceSlider(4), 100);
  EXPECT_EQ(threed::FaceSlider(1), 0);
  EXPECT_EQ(threed::FaceSlider(8), -100);
  EXPECT_EQ(threed::FaceSlider(10), 100);
  EXPECT_TRUE(called(weight("Face1Old", "1")));
  EXPECT_TRUE(called(weight("Face1Thin", "1")));
  EXPECT_TRUE(dialogs->shown().empty());
}

// A profile value that is no number, or a background that cannot be loaded, is said once,
// naming the profile's file and the line; the head keeps its look: its sliders and weights,
// texture set, hair and background as they were.
TEST_F(HeadModelTest, GarbageProfileValuesAreSaidOnceByLineAndTheHeadKeepsItsLook) {
  auto& state = threeD();
  struct Case {
    std::string text;
    std::string said;
  };
  const Case cases[] = {
      {"TextureSet=Other\r\nHairColor=black\r\nAsian=lots\r\nAge=40\r\n",
       "Type mismatch: line 3 of Bad.3p1, \"Asian=lots\" is no whole number; the head keeps its "
       "look."},
      {"HairColor=black\r\n\r\nThin=\r\nFat=5\r\n",
       "Type mismatch: line 3 of Bad.3p1, \"Thin=\" is no whole number"},
      {"Mad=1O\nTeskel=x\nHairColor=black\n",
       "Type mismatch: line 1 of Bad.3p1, \"Mad=1O\"; line 2 of Bad.3p1, \"Teskel=x\" are no "
       "whole numbers"},
      {"Age=" + std::string(100000, '9') + "x\r\n", "line 1 of Bad.3p1, \"Age=999"},
      {"Age=40\r\nBackground=C:\\Nowhere\\none.jpg\r\n",
       "File not found: line 2 of Bad.3p1, \"Background=C:\\Nowhere\\none.jpg\"; the head keeps "
       "its background."},
  };
  // Written with forward slashes, the form in which the path reaches the engine.
  fake->unreadablePictures.push_back("C:/Nowhere/none.jpg");
  for (const Case& c : cases) {
    // Every case starts from the same look, since the last one applies its numbers and a failed
    // case must not affect the next.
    state.CurrentTextureSet = "Ildara";
    state.CurrentHairColor = "brown";
    state.BackgroundImagePath = "C:\\Pictures\\Sea.jpg";
    // A made-up id: it must survive the load, and a DeleteTexture(555) call would show the old
    // background being given up before the new one was known to load.
    state.BackgroundTextureId = 555;
    for (int slider = 1; slider <= 10; ++slider) threed::SetFaceSlider(slider, slider * 3);
    writeProfile("Bad", c.text);
    dialogs->clear();
    fake->calls.clear();
    threed::Load3DFaceProfile("Bad");
    ASSERT_EQ(dialogs->shown().size(), 1u) << c.text.substr(0, 60);
    const std::string& shown = dialogs->shown()[0].text;
    EXPECT_NE(shown.find(c.said), std::string::npos) << shown.substr(0, 400);
    // The fourth case puts 100000 digits into one value, so quoting it in full would break this
    // limit.
    EXPECT_LT(shown.size(), 1000u) << "a long value is cut short";
    EXPECT_EQ(state.BackgroundTextureId, 555);
    EXPECT_EQ(state.BackgroundImagePath, "C:\\Pictures\\Sea.jpg");
    EXPECT_TRUE(fake->callsStartingWith({"DeleteTexture(555)"}).empty());
    if (c.said.starts_with("File not found")) continue;  // the profile's numbers were good
    for (int slider = 1; slider <= 10; ++slider)
      EXPECT_EQ(threed::FaceSlider(slider), slider * 3) << slider;
    EXPECT_EQ(state.CurrentTextureSet, "Ildara");
    EXPECT_EQ(state.CurrentHairColor, "brown");
    // The weights set are those of the sliders as they were.
    EXPECT_TRUE(called(weight("Face1Asian", "0.03")));
    // Slider 8 stands at 24, on the fat side, hence 0.24.
    EXPECT_TRUE(called(weight("Face1Fat", "0.24")));
  }
}

TEST_F(HeadModelTest, ProfileNamesNeverLeaveTheProfileFolder) {
  // Saving and loading are checked apart, with the dialogs cleared between them, so each has to
  // refuse the name with exactly one message.
  for (const char* name : {"../Escape", "a/b", "a\\b", "/tmp/abs", "..", "Say\"Hi\""}) {
    dialogs->clear();
    threed::SaveFaceProfile(name);
    EXPECT_EQ(dialogs->shown().size(), 1u) << name;
    dialogs->clear();
    threed::Load3DFaceProfile(name);
    EXPECT_EQ(dialogs->shown().size(), 1u) << name;
  }
  // Where "../Escape" would land if it were joined to the profile folder as it is.
  EXPECT_FALSE(QFile::exists(root.filePath("3DMedia/Data/Escape.3p1")));
  EXPECT_EQ(QDir(root.filePath("3DMedia/Data/Profiles")).entryList(QDir::Files).size(), 0);

  // A missing profile is reported; so is deleting one twice.
  dialogs->clear();
  threed::Load3DFaceProfile("Nobody");
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_NE(dialogs->shown()[0].text.find("Error 53"), std::string::npos);
  threed::SaveFaceProfile("Face2");
  // Makes sure there is a file to delete; otherwise the check after the first deletion would pass
  // without proving anything.
  ASSERT_TRUE(QFile::exists(profileFile("Face2")));
  dialogs->clear();
  threed::DeleteFaceProfile("Face2");
  EXPECT_FALSE(QFile::exists(profileFile("Face2")));
  EXPECT_TRUE(dialogs->shown().empty());
  threed::DeleteFaceProfile("Face2");
  EXPECT_EQ(dialogs->shown().size(), 1u);
}

// The head built from a data root as a first run installs it: the shipped "LastRun" applied.
TEST(HeadFirstRunTest, ShippedLastRunDressesTheHead) {
  QTemporaryDir home;
  // Clears what earlier tests in the same process left in the globals. The data root is then given
  // with its closing slash.
  g = SharedGlobals{};
  g.DataRoot = home.path().toStdString() + "/";
  ASSERT_TRUE(InstallDefaultDataRoot(g.DataRoot));
  auto& dialogs = ScriptedDialogs::install();
  threed::RecordingEngine* fake = nullptr;
  // The maker writes to the local pointer when the engine is made, so the pointer is null until
  // Init3DEngine has run. It does not own the engine, which passes to the caller in the start.
  threed::setEngineMaker([&] {
    threed::EngineStart start;
    auto engine = std::make_unique<threed::RecordingEngine>();
    fake = engine.get();
    start.engine = std::move(engine);
    return start;
  });
  threed::Init3DEngine();
  threed::BuildHead();
  const auto& state = threeD();
  EXPECT_TRUE(state.Head3DLoaded);
  EXPECT_EQ(state.CurrentTextureSet, "Ildara");
  EXPECT_EQ(state.CurrentHairColor, "red");
  EXPECT_EQ(state.CurrentHairModel, "natural");
  EXPECT_EQ(state.BackgroundImagePath, "3DMedia\\Textures\\Beach1.jpg");
  ASSERT_NE(fake, nullptr);
  // Counts exact calls, since here it matters how often a picture is loaded and not only that it
  // is.
  const auto found = [&](const std::string& call) {
    return std::count(fake->calls.begin(), fake->calls.end(), call);
  };
  EXPECT_EQ(found("LoadTexture(\"Beach1.jpg\", \"background1\")"), 2);
  EXPECT_EQ(found("LoadTexture(\"HRed.jpg\", \"\")"), 1);
  EXPECT_GE(found("LoadTexture(\"IldaraSkin.jpg\", \"\")"), 2);
  for (int slider = 1; slider <= 10; ++slider) EXPECT_EQ(threed::FaceSlider(slider), 0);
  EXPECT_TRUE(dialogs.shown().empty());
  threed::ResetThreeD();
  // The maker refers to a local of this test, so it is taken away before that goes out of scope.
  // The fake is not touched after the reset either.
  threed::setEngineMaker(nullptr);
}

}  // namespace
