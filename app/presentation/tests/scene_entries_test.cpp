// Rewriting a scene text's associations and trigger flags.
#include <gtest/gtest.h>

#include "core/Globals.h"
#include "platform/ErrorReport.h"
#include "presentation/SceneEntries.h"

using namespace sceneentries;

TEST(SceneEntries, RemovesEveryEntryOfAKeyWhateverLineEndFollows) {
  struct Case {
    const char* key;
    std::string text, expected;
  };
  const Case cases[] = {
      {"Voice=", "Voice=2;\r\nBG=a;\r\n", "BG=a;\r\n"},
      {"Voice=", "BG=a;Voice=2;", "BG=a;"},
      {"Voice=", "Voice=2;\nBG=a;\rVoice=3;\rX=1;", "BG=a;\rX=1;"},
      // The last entry of a file without a final line end goes too.
      {"Idea1Trig=", "BG=a;\r\nIdea1Trig=1;", "BG=a;\r\n"},
      // Other keys that hold the key's text are not entries of it.
      {"Voice=", "VoiceVers=5;\r\nBuyURL=x?Voice=1;\r\n", "VoiceVers=5;\r\nBuyURL=x?Voice=1;\r\n"},
      {"Idea1Trig=", "Idea10Trig=1;\r\n", "Idea10Trig=1;\r\n"},
      // Letter case counts; a key without its ";" is no entry.
      {"Associated=", "associated=A;\r\nAssociated=B", "associated=A;\r\nAssociated=B"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(Remove(text, c.key), c.text != c.expected) << c.text;
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

TEST(SceneEntries, RefusesValuesThatWouldMakeEntriesOfTheirOwn) {
  for (const char* value : {"A;Voice=1", "A\r\nVoice=1", "A\nB"}) {
    std::string text = "BG=a;\r\n";
    EXPECT_THROW(PutFirst(text, "Associated=", value), RuntimeError) << value;
    EXPECT_EQ(text, "BG=a;\r\n");
  }
}

class SceneTriggers : public ::testing::Test {
 protected:
  void SetUp() override { g = SharedGlobals{}; }
};

TEST_F(SceneTriggers, CheckingAndClearingABoxRewritesItsEntry) {
  std::string text = "BG=a;\r\n";
  ASSERT_TRUE(SetTrigger(text, 0, true));
  EXPECT_EQ(text, "Idea1Trig=1;\r\nBG=a;\r\n");
  EXPECT_TRUE(g.IdeaTrigger[0]);
  // Already on: nothing changes, the flag is left as it is.
  g.IdeaTrigger[0] = false;
  EXPECT_FALSE(SetTrigger(text, 0, true));
  EXPECT_FALSE(g.IdeaTrigger[0]);
  ASSERT_TRUE(SetTrigger(text, 0, false));
  EXPECT_EQ(text, "Idea1Trig=0;\r\nBG=a;\r\n");
  EXPECT_FALSE(SetTrigger(text, 0, false));
  // The drives' boxes follow the ideas.
  ASSERT_TRUE(SetTrigger(text, 10, true));
  ASSERT_TRUE(SetTrigger(text, 11, true));
  ASSERT_TRUE(SetTrigger(text, 12, true));
  EXPECT_EQ(text, "LibidoTrig=1;\r\nEgoTrig=1;\r\nLoveTrig=1;\r\nIdea1Trig=0;\r\nBG=a;\r\n");
  EXPECT_TRUE(g.LoveTrigger && g.EgoTrigger && g.LibidoTrigger);
}

TEST_F(SceneTriggers, ClearingRemovesAnOnEntryWithoutALineEndAndOnesBehindAnOffEntry) {
  std::string last = "BG=a;\r\nIdea1Trig=1;";
  g.IdeaTrigger[0] = true;
  ASSERT_TRUE(SetTrigger(last, 0, false));
  EXPECT_EQ(last, "Idea1Trig=0;\r\nBG=a;\r\n");
  EXPECT_FALSE(g.IdeaTrigger[0]);
  // An off entry in front of an on entry still reads as on: clearing takes both away.
  std::string both = "LoveTrig=0;\r\nLoveTrig=1;\nBG=a;\r\n";
  ASSERT_TRUE(SetTrigger(both, 10, false));
  EXPECT_EQ(both, "LoveTrig=0;\r\nBG=a;\r\n");
}

TEST_F(SceneTriggers, VoiceChoicesCountSapi4ModesFirst) {
  struct Case {
    int entry, modes;
    const char* written;
    int version;
  };
  const Case cases[] = {{1, 3, "Voice=2;\r\nVoiceVers=4;\r\n", 4},
                        {3, 3, "Voice=0;\r\nVoiceVers=5;\r\n", 5},
                        {0, 0, "Voice=0;\r\nVoiceVers=5;\r\n", 5},
                        {4, 2, "Voice=2;\r\nVoiceVers=5;\r\n", 5}};
  for (const Case& c : cases) {
    g = SharedGlobals{};
    std::string text = "VoiceVers=4;\nBG=a;\r\nVoice=7;";
    AssociateVoice(text, c.entry, c.modes);
    EXPECT_EQ(text, std::string(c.written) + "BG=a;\r\n") << c.entry;
    EXPECT_EQ(g.XSapiVers.number(), c.version);
    if (c.version == 4) {
      EXPECT_EQ(g.XSapi4Voice.number(), c.entry + 1);
    } else {
      EXPECT_EQ(g.XSapi5Voice, c.entry - c.modes);
    }
  }
}

TEST(SceneAssociations, PersonalityAndSkinAreReplacedByKey) {
  // Two personality entries of different values both go; the new one is first.
  std::string text = "Associated=Ann;\r\nBG=a;\r\nAssociated=Bob;\n";
  AssociatePersonality(text, "Cleo");
  EXPECT_EQ(text, "Associated=Cleo;\r\nBG=a;\r\n");
  DissociatePersonality(text);
  EXPECT_EQ(text, "BG=a;\r\n");

  std::string locked = "SkinAssoc=Gold,1;\r\nSkinHue=20;\r\nBG=a;";
  EXPECT_FALSE(DissociateSkin(locked));
  EXPECT_EQ(locked, "SkinAssoc=Gold,1;\r\nSkinHue=20;\r\nBG=a;");
  // A locked association is still replaced by a new one.
  AssociateSkin(locked, "Mira", 35);
  EXPECT_EQ(locked, "SkinHue=35;\r\nSkinAssoc=Mira;\r\nBG=a;");
  EXPECT_TRUE(DissociateSkin(locked));
  EXPECT_EQ(locked, "BG=a;");
}
