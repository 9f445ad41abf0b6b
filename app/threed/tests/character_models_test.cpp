// Both land characters built from the shipped media on the real 3D layer (software renderer):
// the clip tables and queries, the morph indexes, the materials, presets, clothing and hair as
// the layer holds them, and every part following its animation source in pose and place.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <QImage>
#include <cmath>
#include <set>

#include "character_fixture.h"
#include "platform/ErrorReport.h"
#include "platform/ScriptedDialogs.h"

namespace {

using namespace threed;
using charactertest::DrawFrame;
using charactertest::Surface;

// Each test starts from two freshly built characters, takes their ids from the global character
// state and asks the engine what those ids hold. Tests that change a clip or a place draw a frame
// before they read joints or frame numbers. Replaced textures are checked by id, and combined hair
// pictures by their content, since the expected picture is built as a texture of its own. Error
// cases queue the dialog answers before the call and read the boxes afterwards. The preset parser
// is tested on plain text, without characters.
class CharacterModelsTest : public charactertest::CharacterFixture {
 protected:
  // One drawn frame of the companion's view.
  void Frame() {
    // The view is made at the first call and kept, 0 meaning none yet, so a test may draw several
    // frames through it.
    if (!view) view = charactertest::View(state().CharAActor, surface);
    DrawFrame(view);
  }

  static CharacterState& state() { return characters(); }
  static float Distance(Vector3 a, Vector3 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
  }

  Surface surface{160, 240};
  Id view = 0;
};

TEST_F(CharacterModelsTest, TheAnimationSourcesHoldEveryRangeAndLoopTheirIdle) {
  const struct {
    Id actor;
    const ClipRange* clips;
    size_t count;
  } sources[] = {{state().CharAActor, kCompanionClips.data(), kCompanionClips.size()},
                 {state().CharBActor, kAvatarClips.data(), kAvatarClips.size()}};
  for (const auto& source : sources) {
    // A range's number has to equal its place in the table, so the ranges must be added in table
    // order without leaving any out.
    for (size_t i = 0; i < source.count; ++i)
      EXPECT_EQ(engine->GetAnimationRangeNumber(source.actor, source.clips[i].name),
                static_cast<int>(i))
          << source.clips[i].name;
    // Both loop their first idle range.
    EXPECT_EQ(engine->GetCurrentAnimationRange(source.actor),
              engine->GetAnimationRangeNumber(source.actor, "TalkAnim1-Idle1"));
  }
  EXPECT_EQ(engine->GetActorName(state().CharAActor), "VeskaAnimation1");
  EXPECT_EQ(engine->GetActorPosition(state().CharBActor), (Vector3{50, 550, 0}));
  // The avatar has none of the companion's dances.
  EXPECT_EQ(engine->GetAnimationRangeNumber(state().CharBActor, "DanceAA1"), -1);
  // A name the actor's own table lacks gives -1, even when the other character has it.
  EXPECT_EQ(engine->GetAnimationRangeNumber(state().CharBActor, "TalkAnim1-2"), -1);

  // The frame number is read after a drawn frame; it then has to lie within the idle clip, 700 to
  // 1020.
  Frame();
  const float idle = engine->GetAnimationFrame(state().CharAActor);
  EXPECT_GE(idle, 700);
  EXPECT_LE(idle, 1020);
}

TEST_F(CharacterModelsTest, AClipSharingItsFramesWithAnotherIsARangeOfItsOwn) {
  const Id a = state().CharAActor;
  // The numbers are places in the companion's table. If clips were told apart by their frames, one
  // that shares them would report its twin's number.
  for (const auto& [name, number] : {std::pair{"DanceAB1", 4},
                                     {"TalkAnim1-Idle2", 15},
                                     {"SitDown1B-Idle", 21},
                                     {"DanceAA1", 0}}) {
    PlayClip(a, name, kIdleSpeed, 0);
    EXPECT_EQ(engine->GetCurrentAnimationRange(a), number) << name;
  }
  // A range of the avatar's own file: his "TalkAnim1-1" plays frames 825 to 1200.
  PlayClip(state().CharBActor, "TalkAnim1-1", 0.008f, 0);
  // The avatar gets a view under a name of its own, apart from the one Frame keeps for the
  // companion.
  const Id b = charactertest::View(state().CharBActor, surface, "avatar");
  DrawFrame(b);
  const float frame = engine->GetAnimationFrame(state().CharBActor);
  EXPECT_GE(frame, 825);
  EXPECT_LE(frame, 1200);
}

TEST_F(CharacterModelsTest, ClipSpeedsOfTheLandAreMultiplesOfTheMediasFrameRate) {
  // The factor is 7500 throughout: 0.004 * 7500 = 30, 0.008 gives 60 and 0.002 gives 15.
  EXPECT_FLOAT_EQ(ClipFramesPerSecond(0.004f), 30);
  EXPECT_FLOAT_EQ(ClipFramesPerSecond(0.008f), 60);
  EXPECT_FLOAT_EQ(ClipFramesPerSecond(0.002f), 15);
}

TEST_F(CharacterModelsTest, ABlendFadesFromThePoseWhereTheActorStands) {
  // Two sources in one pose; one blends to a sitting clip over a long time, one at once: right
  // after the change the blending one still stands nearer its old pose.
  const Id slow = engine->CreateActor("slow"), fast = engine->CreateActor("fast");
  // Both actors get the same file, ranges and clip, so the blend time is the only thing that will
  // differ later.
  for (Id actor : {slow, fast}) {
    engine->LoadActorFile(actor, "BeachAnims1.X", false, false);
    for (const ClipRange& clip : kCompanionClips)
      engine->AddAnimationRange(actor, 0, clip.first, clip.last, clip.name);
    // Speed 0 keeps both still, so a later difference comes from the blend and not from playing
    // time.
    PlayClip(actor, "TalkAnim1-Idle1", 0, 0);
  }
  Surface other{64, 64};
  const Id v = charactertest::View(slow, other, "blend");
  engine->SetCurrentViewport(v);
  engine->Clear(false);
  // This first frame puts both into the standing pose; without it the slow one would have no pose
  // to fade from.
  engine->DrawActor(slow, true);
  engine->DrawActor(fast, true);
  engine->Present();
  // Both stand alike here, so one neck position serves as the starting point for the two.
  const Vector3 standing = engine->GetBonePosition(slow, kNeckBone);
  // The last argument is the blend time: 30 for the slow actor, 0 for the fast one, which takes
  // the new pose at once.
  PlayClip(slow, "SitDown2-Idle", 0, 30);
  PlayClip(fast, "SitDown2-Idle", 0, 0);
  engine->Clear(false);
  engine->DrawActor(slow, true);
  engine->DrawActor(fast, true);
  engine->Present();
  const Vector3 seated = engine->GetBonePosition(fast, kNeckBone);
  // The fast neck marks the end of the blend. If the two poses were not at least 20 units apart,
  // the comparison below would say little.
  ASSERT_GT(Distance(standing, seated), 20) << "the clips' necks should stand apart";
  EXPECT_LT(Distance(engine->GetBonePosition(slow, kNeckBone), standing),
            Distance(engine->GetBonePosition(slow, kNeckBone), seated));
}

TEST_F(CharacterModelsTest, MorphIndexesFollowTheTablesAndGarmentsFollowTheFigure) {
  // The two weights differ, so a garment that follows the wrong shape shows up by its value.
  SetChestMorph(0.6f);
  SetHipsMorph(0.3f);
  // These numbers count the reference as 0, so the chest is 7 and the hips 8. Zeros at 0 and 6
  // show that nothing landed one place off.
  EXPECT_FLOAT_EQ(CharacterMorphWeight(state().CharABody, 7), 0.6f);
  EXPECT_FLOAT_EQ(CharacterMorphWeight(state().CharABody, 8), 0.3f);
  EXPECT_FLOAT_EQ(CharacterMorphWeight(state().CharABody, 0), 0);
  EXPECT_FLOAT_EQ(CharacterMorphWeight(state().CharABody, 6), 0);
  // Each garment's target is its second morph; the long hair's too.
  for (Id garment : {state().CharABra, state().CharAPart3, state().CharAHair})
    EXPECT_FLOAT_EQ(CharacterMorphWeight(garment, 1), 0.6f) << engine->GetActorName(garment);
  // These three follow the hips at 0.3, whereas the group above follows the chest at 0.6.
  for (Id garment : {state().CharAPart8, state().CharAPart6, state().CharAPanties})
    EXPECT_FLOAT_EQ(CharacterMorphWeight(garment, 1), 0.3f) << engine->GetActorName(garment);
  // The avatar's six by index and name.
  engine->SetMorphWeight(state().CharBBody, "CharBSmile", 0.5f);
  // The weights are set by name and read back by number, which ties the smile to 5 and the blink
  // to 4.
  engine->SetMorphWeight(state().CharBBody, "CharBBlink", 0.25f);
  EXPECT_FLOAT_EQ(CharacterMorphWeight(state().CharBBody, 5), 0.5f);
  EXPECT_FLOAT_EQ(CharacterMorphWeight(state().CharBBody, 4), 0.25f);
  // The kept mesh ids have to use the same numbering as the weights.
  EXPECT_EQ(engine->GetMeshName(state().CharBMorphMeshes[5]), "CharBSmile");
}

TEST_F(CharacterModelsTest, EveryPartFollowsItsSourceInPoseAndPlace) {
  // The two sources play different clips, so a part bound to the wrong one would miss its joints.
  PlayClip(state().CharAActor, "SitDown1", kIdleSpeed, 0);
  PlayClip(state().CharBActor, "Walk1", kIdleSpeed, 0);
  // The companion is moved and turned away from where she was built, so a part left behind at its
  // loading place fails.
  engine->SetActorPosition(state().CharAActor, {120, 7, -40});
  engine->SetActorRotation(state().CharAActor, {0, 90, 0});
  // Garments are drawn only while their flags hold; these flags bring the ones listed below into
  // the frame.
  state().CharAWear1 = state().CharAWear5 = state().CharAWear9 = true;
  state().CharBJeansOn = true;
  Frame();
  const struct {
    Id source;
    std::vector<Id> parts;
  } characters[] = {
      {state().CharAActor,
       {state().CharABody, state().CharAPart8, state().CharAPart6, state().CharABra,
        state().CharAPanties, state().CharAHair}},
      {state().CharBActor,
       {state().CharBBody, state().CharBEyes, state().CharBJeans, state().CharBLongHair}}};
  for (const auto& character : characters) {
    for (Id part : character.parts) {
      SCOPED_TRACE(engine->GetActorName(part));
      // The hair's own place (20 lower) lies in its skeleton's binding: it stands where its
      // source stands.
      EXPECT_LT(
          Distance(engine->GetActorPosition(part), engine->GetActorPosition(character.source)),
          0.01f);
      // Rotation has to match exactly, while place and joints are allowed a small rounding
      // difference.
      EXPECT_EQ(engine->GetActorRotation(part), engine->GetActorRotation(character.source));
      for (const char* joint : {"Neck", "Hips", "LeftHand", "RightFoot"}) {
        const int on = engine->GetBoneId(part, joint);
        if (on < 0) continue;  // a part may hold fewer joints
        // The joint is looked up by name on both sides, because a part with fewer joints may
        // number them differently.
        const Vector3 want =
            engine->GetBonePosition(character.source, engine->GetBoneId(character.source, joint));
        EXPECT_LT(Distance(engine->GetBonePosition(part, on), want), 0.05f) << joint;
      }
    }
  }
}

TEST_F(CharacterModelsTest, TheLookAtHelperStandsTenOverTheHeadsTopJoint) {
  // The fixture has already built everything, so the characters are reset and rebuilt step by step
  // to read the joint between two steps.
  ResetCharacters();
  LoadCharacterMaterials();
  LoadVeskaAnimations();
  // Read after the clips are loaded and before LoadGirl, so it is the same resting joint from
  // which LoadGirl places the helper.
  const Vector3 top = engine->GetBonePosition(characters().CharAActor, kLookAtBone);
  LoadGirl();
  const Vector3 at = engine->GetActorPosition(characters().CharALookAtDummy);
  EXPECT_FLOAT_EQ(at.x, top.x);
  EXPECT_FLOAT_EQ(at.y, top.y + 10);
  EXPECT_FLOAT_EQ(at.z, top.z);
  // If the joint were read as zero, the helper would stand at 10 and still pass the checks above;
  // this one demands a real head height.
  EXPECT_GT(at.y, 150);
  EXPECT_FLOAT_EQ(engine->GetActorScale(characters().CharALookAtDummy).x, 5);
}

TEST_F(CharacterModelsTest, MaterialsHoldTheirTableValues) {
  for (const CharacterMaterialRow& row : kCharacterMaterials) {
    // A row without a kept member has no id in the state to look up.
    if (!row.kept) continue;
    SCOPED_TRACE(row.name);
    const Engine3D::MaterialValues m = engine->GetMaterialValues(state().*row.kept);
    EXPECT_EQ(m.name, row.name);
    EXPECT_EQ(m.ambient, row.ambient);
    EXPECT_EQ(m.diffuse, row.diffuse);
    EXPECT_EQ(m.emissive, row.emissive);
    EXPECT_FLOAT_EQ(m.power, 3);
    // A negative opacity in the table means that none is set, and the material then stays fully
    // opaque at 1.
    EXPECT_FLOAT_EQ(m.opacity, row.opacity < 0 ? 1 : row.opacity);
    // Rows that set no specular colour are left out here; the jeans' default is compared with a
    // fresh material below.
    if (row.setSpecular) {
      EXPECT_EQ(m.specular, row.specular);
    }
  }
  // "jeansmat" keeps the layer's default specular colour; the two "CharABody" are apart.
  EXPECT_EQ(engine->GetMaterialValues(state().JeansMaterial).specular,
            engine->GetMaterialValues(engine->CreateMaterial("fresh")).specular);
  EXPECT_NE(state().SkinMaterial, state().CharABodyMaterial);
  // Making one of the two fully transparent has to leave the other at 1, which proves that they
  // are separate materials in spite of the shared name.
  engine->SetMaterialOpacity(state().CharABodyMaterial, 0);
  EXPECT_FLOAT_EQ(engine->GetMaterialValues(state().SkinMaterial).opacity, 1);
}

TEST_F(CharacterModelsTest, MaterialsAndTexturesSitOnTheirGroups) {
  const CharacterState& s = state();
  // The sharing matters when a material changes: the bra's and panties' materials also sit on
  // groups of the body, and the avatar's curly hair uses the companion's hair material while his
  // other two styles use the layer's own.
  const struct {
    Id actor;
    int group;
    Id material;
  } materials[] = {
      {s.CharABody, CharAGroupBody, s.SkinMaterial},
      {s.CharABody, CharAGroupFingerNails, s.SkinMaterial},
      {s.CharABody, CharAGroupFace2, s.CharABody2Material},
      {s.CharABody, CharAGroupFace, s.SkinMaterial},
      {s.CharABody, CharAGroupPanties1, s.CharAPantiesMaterial},
      {s.CharABody, CharAGroupPanties2, s.CharAPantiesMaterial},
      {s.CharABody, CharAGroupBra, s.CharABraMaterial},
      {s.CharBBody, 0, s.SkinMaterial},
      {s.CharBBody, 3, s.CharABodyMaterial},
      {s.CharBEyes, 0, s.SkinMaterial},
      {s.CharABra, 0, s.CharABraMaterial},
      {s.CharAPanties, 0, s.CharAPantiesMaterial},
      {s.CharAPanties, 1, s.CharAPantiesMaterial},
      {s.CharAPart6, 0, s.SkirtMaterial},
      {s.CharARing, 0, s.RingBandMaterial},
      {s.CharARing, 1, s.RingGemMaterial},
      {s.CharABeads, 1, s.JeansMaterial},
      {s.CharAPart8, 1, s.JeansMaterial},
      {s.CharADress, 0, s.JeansMaterial},
      {s.CharAHair, 0, s.CharAHairMaterial},
      {s.CharACurlyHair, 0, s.CharAHairMaterial},
      {s.CharBLongHair, 0, threeD().Mat2MaterialId},
      {s.CharBBobbedHair, 0, threeD().Mat2MaterialId},
      {s.CharBCurlyHair, 0, s.CharAHairMaterial},
  };
  for (const auto& row : materials)
    EXPECT_EQ(engine->GetActorMaterial(row.actor, row.group), row.material)
        << engine->GetActorName(row.actor) << " group " << row.group;
  // The garments come from the production table, so a new row is checked without touching the
  // test; all share the jeans' material and differ by texture.
  for (const AvatarGarmentRow& row : kAvatarGarments) {
    EXPECT_EQ(engine->GetActorMaterial(s.*row.kept, 0), s.JeansMaterial) << row.name;
    EXPECT_EQ(engine->GetActorTexture(s.*row.kept, 0), s.*row.texture) << row.name;
  }
  // A texture of 0 means none, as for the newly built bra. The face picture has to be on all three
  // face groups.
  const struct {
    Id actor;
    int group;
    Id texture;
  } textures[] = {
      {s.CharABody, CharAGroupBody, s.GirlBodyTexture},
      {s.CharABody, CharAGroupFace, s.GirlFaceTexture},
      {s.CharABody, CharAGroupFace2, s.GirlFaceTexture},
      {s.CharABody, CharAGroupFace3, s.GirlFaceTexture},
      {s.CharBBody, 0, s.BoyBodyTexture},
      {s.CharBBody, 3, s.BoyBodyTexture},
      {s.CharBEyes, 0, s.BoyEyeTexture},
      // The jeans' two pictures through the layer code 130.
      {s.CharAPart8, 0, s.TexJeansA1},
      {s.CharAPart8, 1, s.TexJeansA2},
      {s.CharARing, 0, s.TexRing},
      {s.CharARing, 1, s.TexRing},
      {s.CharASneakerL, 0, s.TexSneakers},
      {s.CharAPart6, 0, s.TexSkirt},
      {s.CharAPart3, 0, s.TexSweater},
      {s.CharADress, 0, s.TexDress},
      {s.CharABra, 0, 0},
      {s.CharAHair, 0, s.HairTextureCharA},
      {s.CharACurlyHair, 0, s.HairTextureCharA},
      {s.CharBBobbedHair, 0, s.HairTextureCharB},
  };
  for (const auto& row : textures)
    EXPECT_EQ(engine->GetActorTexture(row.actor, row.group), row.texture)
        << engine->GetActorName(row.actor) << " group " << row.group;
}

TEST_F(CharacterModelsTest, ClothingPicturesAreDistinctAndTheShoesKeepTheirOwn) {
  // A set drops repeats, so it reaches the table's size only if no two rows hold the same texture
  // id.
  std::set<Id> ids;
  for (const ClothingTextureRow& row : kClothingTextures) {
    EXPECT_NE(state().*row.kept, 0) << row.label;
    ids.insert(state().*row.kept);
  }
  EXPECT_EQ(ids.size(), kClothingTextures.size());
  // Sneakers and shoes share a label, not a picture.
  EXPECT_NE(engine->TexturePicture(state().TexBoySneaker),
            engine->TexturePicture(state().TexBoyShoes));
  // The jeans' combined pictures take their transparency from the masks.
  const QImage jeans = engine->TexturePicture(state().TexJeansA1);
  EXPECT_TRUE(jeans.hasAlphaChannel());
}

TEST_F(CharacterModelsTest, APictureThatDoesNotLoadIsReportedAndIgnoredLeavesItsIdAlone) {
  engine->SetSearchFolder(g.DataRoot + "3DMedia");  // none of the pictures is here
  // The id from the fixture's successful load is kept, to show that a failed reload does not
  // overwrite it.
  const Id before = state().TexDress;
  // Fourteen pictures; the two combined rows combine the pictures held from before.
  for (int i = 0; i < 14; ++i) dialogs->answerMessage(vbIgnore);
  LoadCharacterTextures();
  // Fatal on purpose: front() below must not be called on an empty list. Each missing picture
  // brings one box of its own.
  ASSERT_EQ(dialogs->shown().size(), 14u);
  // The first box names the first picture asked for, so this also fixes where the loading begins.
  EXPECT_NE(dialogs->shown().front().text.find("JeansA2.jpg"), std::string::npos);
  EXPECT_NE(dialogs->shown().front().text.find("LoadCharacterTextures"), std::string::npos);
  EXPECT_EQ(state().TexDress, before);
}

TEST_F(CharacterModelsTest, SkinPresetsDressTheirGroupsAndReplaceTheirTextures) {
  // The old ids are noted before the change, since the state holds the new ones afterwards.
  const Id face = state().GirlFaceTexture, body = state().GirlBodyTexture;
  EXPECT_EQ(state().CharATextureName, "Ildara");
  ChangeGirlTextures("Nadia");
  EXPECT_EQ(state().CharATextureName, "Nadia");
  // The old pictures are gone: one "girlface" and one "girlbody" at a time.
  EXPECT_TRUE(engine->TexturePicture(face).isNull());
  EXPECT_TRUE(engine->TexturePicture(body).isNull());
  // The name has to lead to the new texture, so the old one must give up "girlface" when it is
  // replaced.
  EXPECT_EQ(engine->FindTexture("girlface"), state().GirlFaceTexture);
  EXPECT_EQ(engine->GetActorTexture(state().CharABody, CharAGroupFace), state().GirlFaceTexture);
  EXPECT_FALSE(engine->TexturePicture(state().GirlBodyTexture).isNull());
  // The avatar's preset is worn and not remembered; his eyes keep the appearance's iris.
  const std::string kept = state().CharATextureName;
  // CharATextureName belongs to the companion, so a change to the avatar must leave it alone.
  ChangeBoyTextures("Okon");
  EXPECT_EQ(state().CharATextureName, kept);
  EXPECT_EQ(engine->GetActorTexture(state().CharBBody, 2), state().BoyBodyTexture);
  EXPECT_FALSE(engine->TexturePicture(state().BoyEyeTexture).isNull());
  // No box means that every picture named by both presets was found.
  EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(CharacterModelsTest, AMissingPresetIsReportedAndIgnoredGoesOnWithEmptyPictures) {
  // The answer is queued before the call, because the box comes up while ChangeGirlTextures runs.
  dialogs->answerMessage(vbIgnore);
  ChangeGirlTextures("Nobody");
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_NE(dialogs->shown()[0].text.find("ChangeGirlTextures"), std::string::npos);
  // The name is stored even though its preset was not found.
  EXPECT_EQ(state().CharATextureName, "Nobody");
  // A preset name that could leave the folder names no file.
  dialogs->answerMessage(vbIgnore);
  ChangeBoyTextures("../Girls/Ildara");
  // The boxes add up over the test, so two means that this name was reported as well.
  EXPECT_EQ(dialogs->shown().size(), 2u);
}

TEST(PresetValue, FindsTheFirstKeyInAnyCaseUntrimmedToTheLineEnd) {
  // The cases cover a key in the second line, a key in other letter case, a repeated key where the
  // first wins, trailing spaces that are kept, and a missing key that gives an empty text.
  const struct {
    const char* text;
    const char* key;
    const char* value;
  } cases[] = {
      {"FaceTexture=a.jpg\r\nBodyTexture=b.jpg\r\n", "BodyTexture=", "b.jpg"},
      {"facetexture=a.jpg\r\n", "FaceTexture=", "a.jpg"},
      {"BodyTexture=first.jpg\r\nBodyTexture=second.jpg\r\n", "BodyTexture=", "first.jpg"},
      {"BodyTexture=b.jpg  \r\n", "BodyTexture=", "b.jpg  "},
      {"FaceTexture=a.jpg\r\n", "BodyTexture=", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PresetValue(c.text, c.key), c.value) << c.text;
  // A last line without its CR LF is the run-time error 5.
  try {
    // The key is found, but no CR LF follows "b.jpg" to end the value, so the call throws; the
    // line after it is reached only if it does not.
    PresetValue("FaceTexture=a.jpg\r\nBodyTexture=b.jpg", "BodyTexture=");
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 5);
  }
}

TEST_F(CharacterModelsTest, HairStartsLongAndBlondOnEveryActor) {
  const CharacterState& s = state();
  // Variants count from 1, and 1 is the long hair.
  EXPECT_EQ(s.CharAVariant, 1);
  EXPECT_EQ(s.HairColorCharA, "blond");
  EXPECT_EQ(s.HairStyleCharB, "long");
  // The two characters' textures go by different names, so replacing one does not touch the other.
  EXPECT_EQ(engine->FindTexture("hair"), s.HairTextureCharA);
  EXPECT_EQ(engine->FindTexture("hairboy"), s.HairTextureCharB);
  // The combined picture is the blond colour under the long hair's alpha map.
  const Id colour = engine->LoadTexture("HBlond.jpg", ""),
           alpha = engine->LoadTexture("H1A.jpg", "");
  // The pictures are compared, not the ids, as the expected one has just been made under another
  // name.
  EXPECT_EQ(engine->TexturePicture(s.HairTextureCharA),
            engine->TexturePicture(engine->CombineAlphaTexture(colour, alpha, "check")));
  const Id boyColour = engine->LoadTexture("H1BlondB.jpg", ""),
           boyAlpha = engine->LoadTexture("H1B.jpg", "");
  EXPECT_EQ(engine->TexturePicture(s.HairTextureCharB),
            engine->TexturePicture(engine->CombineAlphaTexture(boyColour, boyAlpha, "check2")));
  // All three hair actors carry the texture, including the two not shown, so a change of variant
  // finds the colour already there.
  for (Id hair : {s.CharAHair, s.CharABobbedHair, s.CharACurlyHair})
    EXPECT_EQ(engine->GetActorTexture(hair, 0), s.HairTextureCharA);
}

TEST_F(CharacterModelsTest, HairColoursFollowTheNameAndTheVariant) {
  CharacterState& s = state();
  // Builds the wanted picture from a colour file and an alpha file through the same combining
  // call, for comparison by content.
  const auto Expected = [&](const char* colour, const std::string& alpha) {
    return engine->TexturePicture(engine->CombineAlphaTexture(
        engine->LoadTexture(colour, ""), engine->LoadTexture(alpha, ""), "expected"));
  };
  // Whatever the letter case given, the name is stored in lower case.
  for (const char* name : {"Black", "BLACK", "black"}) {
    ChangeGirlHair(name);
    EXPECT_EQ(s.HairColorCharA, "black");
  }
  EXPECT_EQ(engine->TexturePicture(s.HairTextureCharA), Expected("HBlack.jpg", "H1A.jpg"));
  // The variant picks the alpha picture: 1 took H1A.jpg above, 2 has to take H2A.jpg.
  s.CharAVariant = 2;
  const Id before = s.HairTextureCharA;
  ChangeGirlHair("jade");
  // The replaced texture has to be freed, or each change of colour would leave one behind.
  EXPECT_TRUE(engine->TexturePicture(before).isNull());
  EXPECT_EQ(engine->TexturePicture(s.HairTextureCharA), Expected("HJade.jpg", "H2A.jpg"));
  for (Id hair : {s.CharAHair, s.CharABobbedHair, s.CharACurlyHair})
    EXPECT_EQ(engine->GetActorTexture(hair, 0), s.HairTextureCharA);
  // Unknown names, and a variant outside the three, change no texture but keep the name.
  const Id kept = s.HairTextureCharA;
  for (const char* name : {"", "purple"}) {
    ChangeGirlHair(name);
    EXPECT_EQ(s.HairColorCharA, name);
    EXPECT_EQ(s.HairTextureCharA, kept);
  }
  // Red is a known colour, so here the variant alone keeps the texture from changing.
  s.CharAVariant = 7;
  ChangeGirlHair("red");
  EXPECT_EQ(s.HairTextureCharA, kept);
  EXPECT_FALSE(engine->TexturePicture(kept).isNull());
  // A colour whose picture cannot be loaded is reported; the hair keeps the texture it wears,
  // alive, while the error box is up and after.
  {
    QTemporaryDir empty;
    // Back to a valid variant; with 7 no picture would be asked for and no box would come up.
    s.CharAVariant = 2;
    engine->SetSearchFolder(empty.path().toStdString());
    std::vector<bool> aliveDuringBox;
    // The hook runs while the box is up and notes whether the worn texture still exists, which
    // shows that it is not freed before its replacement is ready.
    dialogs->whileMessageShown(
        [&] { aliveDuringBox.push_back(!engine->TexturePicture(s.HairTextureCharA).isNull()); });
    ChangeGirlHair("pink");
    // The hook refers to a local of this block, so it is removed before that local goes out of
    // scope.
    dialogs->whileMessageShown(nullptr);
    // Without a recorded box the loop below would pass without checking anything.
    ASSERT_FALSE(aliveDuringBox.empty());
    for (const bool alive : aliveDuringBox) EXPECT_TRUE(alive);
    EXPECT_EQ(s.HairTextureCharA, kept);
    EXPECT_FALSE(engine->TexturePicture(kept).isNull());
    for (Id hair : {s.CharAHair, s.CharABobbedHair, s.CharACurlyHair})
      EXPECT_EQ(engine->GetActorTexture(hair, 0), kept);
    // The avatar's pictures below need the real folder again.
    engine->SetSearchFolder(g.DataRoot + "3DMedia/Data");
    // Forgets the boxes of the failed load, so that the last check of the test counts only what
    // the avatar's change brings up.
    dialogs->clear();
  }
  // The avatar: a style change shows at the next colour, with that style's pictures.
  s.CharBVariant = 3;
  ChangeBoyHair("Red");
  // The style name is derived from variant 3 during the colour change; setting the variant does
  // not touch it.
  EXPECT_EQ(s.HairStyleCharB, "curly");
  EXPECT_EQ(s.HairColorCharB, "red");
  EXPECT_EQ(engine->TexturePicture(s.HairTextureCharB), Expected("H3RedB.jpg", "H3B.jpg"));
  // The long hair actor gets the curly style's picture as well, as the texture is not limited to
  // the style being worn.
  EXPECT_EQ(engine->GetActorTexture(s.CharBLongHair, 0), s.HairTextureCharB);
  EXPECT_TRUE(dialogs->shown().empty());
}

}  // namespace
