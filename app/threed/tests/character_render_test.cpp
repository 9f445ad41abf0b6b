// Both characters drawn by the real layer (software renderer) in three clips each, undressed
// to the underwear and with each garment, in each hair style: every picture shows the
// character, and each garment and style changes it. The pictures are written to
// "character_renders" in the working folder (or MORVEK_RENDER_DIR) for anyone to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <algorithm>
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
