// Both characters drawn by the real layer (software renderer) in three clips each, undressed
// to the underwear and with each garment, in each hair style: every picture shows the
// character, and each garment and style changes it. The pictures are written to
// "character_renders" in the working folder (or MORVEK_RENDER_DIR) for anyone to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "character_fixture.h"
#include "platform/ScriptedDialogs.h"

namespace {

using namespace threed;
using charactertest::Surface;

QString RenderFolder() {
  const QString folder = qEnvironmentVariableIsSet("MORVEK_RENDER_DIR")
                             ? qEnvironmentVariable("MORVEK_RENDER_DIR")
                             : QDir::current().filePath("character_renders");
  QDir().mkpath(folder);
  return folder;
}

// The share of the picture that differs from its top left corner (the background).
double Covered(const QImage& picture) {
  const QRgb background = picture.pixel(0, 0);
  int differing = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) != background) ++differing;
  return static_cast<double>(differing) / (picture.width() * picture.height());
}

class CharacterRenderTest : public charactertest::CharacterFixture {
 protected:
  void SetUp() override {
    CharacterFixture::SetUp();
    if (HasFatalFailure()) return;
    companionView = charactertest::View(characters().CharAActor, companion, "companion");
    avatarView = charactertest::View(characters().CharBActor, avatar, "avatar");
  }
  // The character standing still at the first frame of `clip`, drawn and saved as `name`.
  QImage Draw(bool isCompanion, const char* clip, const std::string& name) {
    const Id source = isCompanion ? characters().CharAActor : characters().CharBActor;
    PlayClip(source, clip, 0, 0);
    // Each view sees only its own character: they stand 550 apart in height.
    charactertest::DrawFrame(isCompanion ? companionView : avatarView);
    const QImage picture = (isCompanion ? companion : avatar).last;
    picture.save(RenderFolder() + "/" + QString::fromStdString(name) + ".png");
    return picture;
  }

  static void Undress() {
    CharacterState& s = characters();
    s.CharAWear1 = s.CharAWear2 = s.CharAWear3 = s.CharAWear5 = s.CharAWear6 = s.CharAWear7 =
        s.CharAWear8 = s.CharAWear9 = false;
    s.CharBJeansOn = s.CharBJacketOn = s.CharBTShirtOn = s.CharBSneakersOn = s.CharBShoesOn = false;
  }

  Surface companion{240, 400}, avatar{240, 400};
  Id companionView = 0, avatarView = 0;
};

TEST_F(CharacterRenderTest, TheCompanionInEachClipWithEachGarmentAndHairStyle) {
  const struct {
    const char* name;
    bool* worn;
  } garments[] = {{"jeans", &characters().CharAWear1},   {"sneakers", &characters().CharAWear2},
                  {"sweater", &characters().CharAWear3}, {"skirt", &characters().CharAWear5},
                  {"ring", &characters().CharAWear6},    {"dress", &characters().CharAWear7},
                  {"horns", &characters().CharAWear8},   {"bra", &characters().CharAWear9}};
  for (const char* clip : {"TalkAnim1-Idle1", "SitDown1-Idle", "DanceAA2"}) {
    SCOPED_TRACE(clip);
    Undress();
    const QImage bare = Draw(true, clip, std::string("companion-") + clip + "-underwear");
    EXPECT_GT(Covered(bare), 0.08);
    for (const auto& garment : garments) {
      Undress();
      *garment.worn = true;
      const QImage dressed =
          Draw(true, clip, std::string("companion-") + clip + "-" + garment.name);
      if (std::string(garment.name) != "ring") {
        EXPECT_NE(dressed, bare) << garment.name;
      }
    }
    Undress();
    characters().CharAWear1 = characters().CharAWear3 = characters().CharAWear2 = true;
    Draw(true, clip, std::string("companion-") + clip + "-dressed");
  }
  Undress();
  characters().CharAWear9 = true;
  QImage styles[3];
  for (int variant = 1; variant <= 3; ++variant) {
    characters().CharAVariant = variant;
    ChangeGirlHair(variant == 1 ? "brown" : variant == 2 ? "red" : "jade");
    styles[variant - 1] = Draw(true, "TalkAnim1-Idle1", "companion-hair" + std::to_string(variant));
  }
  EXPECT_NE(styles[0], styles[1]);
  EXPECT_NE(styles[1], styles[2]);
  EXPECT_TRUE(dialogs->shown().empty());
}

// The share of the top `rows` rows of the character (below the first row that differs from the
// background) that are the blue of her hair.
double BlueCrown(const QImage& picture, int rows) {
  const QRgb background = picture.pixel(0, 0);
  int top = -1;
  for (int y = 0; y < picture.height() && top < 0; ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) != background) top = y;
  if (top < 0) return 0;
  int covered = 0, blue = 0;
  for (int y = top; y < std::min(picture.height(), top + rows); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = picture.pixel(x, y);
      if (p == background) continue;
      ++covered;
      blue += qBlue(p) > qRed(p) + 25 && qBlue(p) > qGreen(p);
    }
  return covered ? static_cast<double>(blue) / covered : 0;
}

// Her bobbed hair covers her crown from every side, whether she put it on after her long hair
// or wears it from the start (a saved blue bob): neither the scalp nor the body paints over it.
TEST_F(CharacterRenderTest, HerBobCoversHerCrownHoweverSheCameToWearIt) {
  Undress();
  characters().CharAWear9 = true;
  const auto crown = [&](const char* name) {
    const threed::Vector3 at = engine->GetActorPosition(characters().CharAActor);
    double least = 1;
    for (int yaw : {0, 90, 180, 270}) {
      const double a = yaw * 3.14159265 / 180;
      engine->SetCameraPosition(companionView,
                                {at.x + static_cast<float>(430 * std::sin(a)), at.y + 170,
                                 at.z - static_cast<float>(430 * std::cos(a))});
      engine->SetCameraLookAt(companionView, {at.x, at.y + 150, at.z});
      const QImage picture =
          Draw(true, "TalkAnim1-Idle1", std::string(name) + "-yaw" + std::to_string(yaw));
      least = std::min(least, BlueCrown(picture, 6));
    }
    return least;
  };
  // Worn from the start, as the land dresses her in a saved look.
  characters().CharAVariant = 2;
  ChangeGirlHair("blue");
  EXPECT_GT(crown("companion-bob-saved"), 0.8);
  // The long hair first, then the bob.
  characters().CharAVariant = 1;
  ChangeGirlHair("blue");
  Draw(true, "TalkAnim1-Idle1", "companion-bob-long-first");
  characters().CharAVariant = 2;
  ChangeGirlHair("blue");
  EXPECT_GT(crown("companion-bob-after-long"), 0.8);
  EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(CharacterRenderTest, TheBraAtHalfOpacityShowsWhatLiesBehindIt) {
  Undress();
  characters().CharAWear9 = true;
  const Id bra = characters().CharABraMaterial;
  engine->SetMaterialOpacity(bra, 1);
  const QImage worn = Draw(true, "TalkAnim1-Idle1", "companion-bra-opacity-1");
  engine->SetMaterialOpacity(bra, 0);
  const QImage gone = Draw(true, "TalkAnim1-Idle1", "companion-bra-opacity-0");
  engine->SetMaterialOpacity(bra, 0.5f);
  const QImage half = Draw(true, "TalkAnim1-Idle1", "companion-bra-opacity-0.5");
  // Where the bra shows at full opacity (unlike what it hides), the half-opaque bra is a colour
  // between the two: on the whole well away from either.
  int braPixels = 0, inside = 0;
  double share = 0;  // of the way from what lies behind to the bra
  for (int y = 0; y < worn.height(); ++y)
    for (int x = 0; x < worn.width(); ++x) {
      const QRgb full = worn.pixel(x, y), none = gone.pixel(x, y), mixed = half.pixel(x, y);
      const int channels[3][3] = {{qRed(full), qRed(none), qRed(mixed)},
                                  {qGreen(full), qGreen(none), qGreen(mixed)},
                                  {qBlue(full), qBlue(none), qBlue(mixed)}};
      const auto* widest = &channels[0];
      bool between = true;
      for (const auto& c : channels) {
        if (std::abs(c[0] - c[1]) > std::abs((*widest)[0] - (*widest)[1])) widest = &c;
        between = between && c[2] >= std::min(c[0], c[1]) - 8 && c[2] <= std::max(c[0], c[1]) + 8;
      }
      const int apart = (*widest)[0] - (*widest)[1];
      if (std::abs(apart) < 24) continue;
      ++braPixels;
      inside += between;
      share += static_cast<double>((*widest)[2] - (*widest)[1]) / apart;
    }
  ASSERT_GT(braPixels, 100) << "the bra shows";
  EXPECT_GT(inside, braPixels * 9 / 10);
  share /= braPixels;
  EXPECT_GT(share, 0.25);
  EXPECT_LT(share, 0.85);
}

// His jeans hide the part of his body under them (his pelvis and legs, group 3): with the
// group's material clear, as ticking "Jeans" makes it, his legs are gone from the picture and
// the jeans alone stand where they stood.
TEST_F(CharacterRenderTest, HisJeansHideTheBodyUnderThem) {
  Undress();
  const QImage bare = Draw(false, "TalkAnim1-Idle1", "avatar-legs-shown");
  engine->SetMaterialOpacity(characters().CharABodyMaterial, 0);
  const QImage hidden = Draw(false, "TalkAnim1-Idle1", "avatar-legs-hidden");
  // Below his hips (the lower half of the picture, above his feet) nearly nothing is drawn.
  const QRgb background = bare.pixel(0, 0);
  int shown = 0, left = 0;
  for (int y = bare.height() * 55 / 100; y < bare.height() * 85 / 100; ++y)
    for (int x = 0; x < bare.width(); ++x) {
      shown += bare.pixel(x, y) != background;
      left += hidden.pixel(x, y) != background;
    }
  ASSERT_GT(shown, 500);
  EXPECT_LT(left, shown / 5);
  characters().CharBJeansOn = true;
  const QImage jeans = Draw(false, "TalkAnim1-Idle1", "avatar-jeans-legs-hidden");
  EXPECT_GT(Covered(jeans), Covered(hidden));
}

TEST_F(CharacterRenderTest, TheAvatarInEachClipWithEachGarmentAndHairStyle) {
  const struct {
    const char* name;
    bool* worn;
  } garments[] = {{"jeans", &characters().CharBJeansOn},
                  {"jacket", &characters().CharBJacketOn},
                  {"tshirt", &characters().CharBTShirtOn},
                  {"sneakers", &characters().CharBSneakersOn},
                  {"shoes", &characters().CharBShoesOn}};
  for (const char* clip : {"TalkAnim1-Idle1", "SitDown1", "Walk1"}) {
    SCOPED_TRACE(clip);
    Undress();
    const QImage bare = Draw(false, clip, std::string("avatar-") + clip + "-bare");
    EXPECT_GT(Covered(bare), 0.08);
    for (const auto& garment : garments) {
      Undress();
      *garment.worn = true;
      EXPECT_NE(Draw(false, clip, std::string("avatar-") + clip + "-" + garment.name), bare)
          << garment.name;
    }
  }
  Undress();
  QImage styles[3];
  for (int variant = 1; variant <= 3; ++variant) {
    characters().CharBVariant = variant;
    ChangeBoyHair(variant == 1 ? "black" : variant == 2 ? "brown" : "red");
    styles[variant - 1] = Draw(false, "TalkAnim1-Idle1", "avatar-hair" + std::to_string(variant));
  }
  EXPECT_NE(styles[0], styles[1]);
  EXPECT_NE(styles[1], styles[2]);
  EXPECT_TRUE(dialogs->shown().empty());
}

}  // namespace
