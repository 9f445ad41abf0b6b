// What the land's frame draws of the two characters, against the recording layer: the
// sources, bodies, eyes, the companion's panties and necklace always; each garment while its
// worn flag holds; one hair actor per character, of its variant.
#include <gtest/gtest.h>

#include "threed/characters/CharacterClothing.h"
#include "threed_fixture.h"

namespace {

using namespace threed;

class CharacterDrawTest : public ThreeDFixture {
 protected:
  void SetUp() override {
    ThreeDFixture::SetUp();
    threeD().Engine = MakeEngine().engine;
    CharacterState& s = characters();
    // Each actor's id is its place in this list.
    Id next = 1;
    for (Id* id : {&s.CharAActor,      &s.CharBActor,     &s.CharABody,     &s.CharBBody,
                   &s.CharBEyes,       &s.CharAPanties,   &s.CharABeads,    &s.CharAPart8,
                   &s.CharASneakerR,   &s.CharASneakerL,  &s.CharAPart3,    &s.CharAPart6,
                   &s.CharARing,       &s.CharAHorns,     &s.CharADress,    &s.CharABra,
                   &s.CharBJeans,      &s.CharBJacket,    &s.CharBTShirt,   &s.CharBSneakerR,
                   &s.CharBSneakerL,   &s.CharBShoeL,     &s.CharBShoeR,    &s.CharAHair,
                   &s.CharABobbedHair, &s.CharACurlyHair, &s.CharBLongHair, &s.CharBBobbedHair,
                   &s.CharBCurlyHair})
      *id = next++;
  }
  void TearDown() override {
    ResetCharacters();
    ThreeDFixture::TearDown();
  }
  std::vector<Id> Drawn() {
    fake->calls.clear();
    DrawCharacters();
    std::vector<Id> drawn;
    for (const std::string& call : fake->callsStartingWith({"DrawActor("}))
      drawn.push_back(std::stoi(call.substr(10)));
    return drawn;
  }
};

TEST_F(CharacterDrawTest, WithNothingWornOnlyBodiesUnderwearNecklaceAndHairAreDrawn) {
  EXPECT_EQ(Drawn(), (std::vector<Id>{1, 2, 3, 4, 5, 6, 7, 24, 27}));
}

TEST_F(CharacterDrawTest, GarmentsAreDrawnInTheFramesOrderWhileWornAndOneHairOfTheVariant) {
  CharacterState& s = characters();
  s.CharAWear1 = s.CharAWear2 = s.CharAWear3 = s.CharAWear5 = s.CharAWear6 = s.CharAWear7 =
      s.CharAWear8 = s.CharAWear9 = true;
  s.CharBJeansOn = s.CharBJacketOn = s.CharBTShirtOn = s.CharBSneakersOn = s.CharBShoesOn = true;
  s.CharAVariant = 3;
  s.CharBVariant = 2;
  EXPECT_EQ(Drawn(), (std::vector<Id>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                      14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 26, 28}));
  // One flag shows both sneakers; a variant outside the three draws no hair.
  s.CharAWear1 = s.CharAWear3 = s.CharAWear5 = s.CharAWear6 = s.CharAWear7 = s.CharAWear8 =
      s.CharAWear9 = false;
  s.CharBJeansOn = s.CharBJacketOn = s.CharBTShirtOn = s.CharBSneakersOn = s.CharBShoesOn = false;
  s.CharAVariant = 0;
  s.CharBVariant = 1;
  EXPECT_EQ(Drawn(), (std::vector<Id>{1, 2, 3, 4, 5, 6, 7, 9, 10, 27}));
}

}  // namespace
