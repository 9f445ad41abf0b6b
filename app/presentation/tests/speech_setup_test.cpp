// The start-up voice choice, the default voice search, and the speech events reaching the
// mouth-frame state: with voice catalogues made for each case, and with real espeak-ng.
#include "core/Globals.h"
#include "platform/ScriptedDialogs.h"
#include "platform/tests/speech_test_support.h"
#include "presentation/MainSpeech.h"
#include "presentation/MouthShapes.h"
#include "presentation/VoiceTokens.h"

#include <gtest/gtest.h>

using platform::VoiceCatalogue;
using platform::VoiceGender;
using platform::VoiceToken;

namespace {

// Makes voice catalogues by hand, runs the start-up choice over them, then feeds speech events to
// the same object and checks the mouth frames. Results are read mostly from the shared globals,
// which SetUp resets before each fixture test. SAPI 5 voices are counted from 0 and SAPI 4 modes
// from 1. SAPI 5 visemes and SAPI 4 jaw and lip values take separate routes to the mouths, and
// some tests compare the two. The last test lets the real engine drive the whole path.
VoiceToken token(std::string backend, VoiceGender gender, std::string description = {},
                 std::string modeName = {}) {
  VoiceToken t;
  t.id = "espeak-ng:" + backend;
  t.backendVoice = backend;
  t.gender = gender;
  // A token without a description gets one such as "eSpeak NG gmw/en-US", which holds no stock
  // voice name, so the default voice search passes it over.
  t.description = description.empty() ? "eSpeak NG " + backend : description;
  t.modeName = std::move(modeName);
  return t;
}

// Three modes as the edge case lists them: the name, another one, the name with more text.
std::vector<VoiceToken> threeModes() {
  return {token("gmw/en-US", VoiceGender::Male, {}, "Adult Male #1, English (America)"),
          token("gmw/en-US+f2", VoiceGender::Female, {}, "Adult Female #1, English (America)"),
          token("gmw/en", VoiceGender::Male, {}, "Adult Male #1 Deluxe, English (Great Britain)")};
}

class SpeechSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ensureApplication();
    g = SharedGlobals{};
    g.RunNumber = 1;
    // 7 is no valid position in these catalogues, so a field that still holds 7 afterwards was
    // left alone by the setup.
    g.XSapi4Voice = 7;
    g.XSapi5Voice = 7;
    g.USapi4Voice = 7;
    g.USapi5Voice = 7;
    g.Speaker = "User";
    // Starts as true so that a test can tell which event clears it: the audio stop does, the end
    // of speaking does not.
    g.SpeechActive = true;
  }

  // A speech share over `catalogue` that reports the version `version`.
  std::unique_ptr<MainSpeech> speech(const VoiceCatalogue& catalogue) {
    auto result = std::make_unique<MainSpeech>(catalogue);
    // The version is asked for through a function that reads the fixture's member, so a test can
    // change `version` after the object is made.
    result->WindowsVersion = [this] { return version; };
    return result;
  }

  std::string version = "6.01";
  ScriptedDialogs& dialogs = ScriptedDialogs::install();
};

}  // namespace

TEST_F(SpeechSetupTest, FirstRunGivesTheUserTheFirstFemaleAndTheCharacterTheFirstMaleVoice) {
  const VoiceCatalogue catalogue(
      {token("gmw/en-GB-scotland", VoiceGender::Male), token("gmw/en-US+f3", VoiceGender::Female),
       token("gmw/en-US", VoiceGender::Male, "eSpeak NG English (America)"),
       token("gmw/en+f2", VoiceGender::Female)},
      threeModes());
  // Compared as text, "10.00" would sort before "6.00"; it must count as the later version.
  for (const std::string v : {"6.01", "6.00", "10.00"}) {
    version = v;
    auto speechShare = speech(catalogue);
    MainSpeech& speech = *speechShare;
    speech.SpeakLoad();
    EXPECT_EQ(g.XSapiVers, 5) << v;
    EXPECT_EQ(g.DefaultSapi5Voice, 2) << v;  // the stock American voice
    // Counted from 0, the first female voice is 1 and the first male voice is 0. The stock voice
    // at 2 is the default but is given to neither.
    EXPECT_EQ(g.USapi5Voice, 1) << v;
    EXPECT_EQ(g.XSapi5Voice, 0) << v;
    // The voice object is left on the character's choice, not on the user's.
    EXPECT_EQ(speech.Voice().currentVoice().id, "espeak-ng:gmw/en-GB-scotland");
    EXPECT_EQ(g.XSapi4Voice, 3) << "the last mode named like it wins";
    EXPECT_EQ(g.USapi4Voice, 3);
    EXPECT_EQ(g.Speaker, "User") << "SAPI 5 leaves the speaker alone";
  }
}

// Settings that name a female voice for the character (as the shipped ones do for Mira) give
// her the first female voice on the first run; a male or unknown one the first male voice.
TEST_F(SpeechSetupTest, FirstRunKeepsTheGenderOfTheCharactersVoiceFromTheSettings) {
  const VoiceCatalogue catalogue(
      {token("gmw/en-US", VoiceGender::Male, "eSpeak NG English (America)"),
       token("gmw/en-US+f2", VoiceGender::Female), token("gmw/en-US+f3", VoiceGender::Female),
       token("gmw/en-US+m2", VoiceGender::Male)},
      threeModes());
  struct Case {
    int16_t named;
    int16_t chosen;
  };
  // The saved index only tells the gender. Index 2 is the second female voice, yet the first one,
  // 1, is chosen; index 3 is male and gives 0; -1 names no voice and is treated as male.
  for (const Case& run : {Case{2, 1}, Case{1, 1}, Case{3, 0}, Case{0, 0}, Case{-1, 0}}) {
    // Set again for each case, because SpeakLoad overwrites it with the chosen voice.
    g.XSapi5Voice = run.named;
    auto speechShare = speech(catalogue);
    speechShare->SpeakLoad();
    EXPECT_EQ(g.XSapi5Voice, run.chosen) << run.named;
    EXPECT_EQ(g.USapi5Voice, 1) << run.named;
  }
}

TEST_F(SpeechSetupTest, MissingGenderFallsBackToTheDefaultVoiceAndIdsCompareWhole) {
  // Only male voices, and a voice whose identifier is the start of another one's.
  const VoiceCatalogue catalogue(
      {token("gmw/en-US+m3", VoiceGender::Male),
       token("gmw/en-US", VoiceGender::Male, "eSpeak NG English (America)"),
       token("gmw/en-US+m", VoiceGender::Male)},
      {});
  auto speechShare = speech(catalogue);
  MainSpeech& speech = *speechShare;
  speech.SpeakLoad();
  // Only index 1 carries a stock description; the other two have descriptions built from their
  // backend names.
  EXPECT_EQ(g.DefaultSapi5Voice, 1);
  EXPECT_EQ(g.USapi5Voice, 1) << "no female voice: the default voice";
  // The id at 0 contains the whole id at 1, so a search by containment could settle on the wrong
  // entry. Ids have to be equal from end to end.
  EXPECT_EQ(g.XSapi5Voice, 0) << "the first male voice, not one whose id it merely contains";
  // With nothing to match, the character's mode falls back to 1 while the user's keeps the saved
  // 7.
  EXPECT_EQ(g.XSapi4Voice, 1) << "no modes at all";
  EXPECT_EQ(g.USapi4Voice, 7);
}

TEST_F(SpeechSetupTest, FirstRunBeforeVersionSixChoosesSapi4) {
  const VoiceCatalogue catalogue({token("gmw/en-US", VoiceGender::Male)},
                                 {token("gmw/en", VoiceGender::Male, {}, "Adult Female #1"),
                                  token("gmw/en-US", VoiceGender::Male, {}, "Adult Female #2")});
  version = "5.01";
  auto speechShare = speech(catalogue);
  MainSpeech& speech = *speechShare;
  // The address is kept to show whether SpeakLoad replaces the object. In SAPI 4 mode it does, so
  // a reference taken from TTS() before the load must not be used after it.
  platform::SpeechVoice* firstTTS = &speech.TTS();
  speech.SpeakLoad();
  EXPECT_EQ(g.XSapiVers, 4);
  EXPECT_EQ(g.XSapi4Voice, 1);
  EXPECT_EQ(g.USapi4Voice, 7) << "no mode matched: the user's mode keeps its saved value";
  EXPECT_EQ(g.XSapi5Voice, 7);
  EXPECT_EQ(g.USapi5Voice, 7);
  EXPECT_EQ(g.DefaultSapi5Voice, 0) << "no voice search before version 6";
  EXPECT_NE(&speech.TTS(), firstTTS) << "the voice-text object is made anew";
  // SAPI 4 setup also puts the direct speech control on the character's mode and makes the
  // character the speaker; SAPI 5 setup changes neither the speaker nor the voice-text object.
  EXPECT_EQ(speech.DirectSS1().currentMode(), 1);
  EXPECT_EQ(g.Speaker, "Morvek");
}

TEST_F(SpeechSetupTest, LaterRunsKeepTheChoiceAndSetUpSapi4) {
  const VoiceCatalogue catalogue({token("gmw/en-US", VoiceGender::Male)}, threeModes());
  g.RunNumber = 2;
  g.XSapiVers = 4;
  g.XSapi4Voice = 2;
  auto speechShare = speech(catalogue);
  MainSpeech& speech = *speechShare;
  platform::SpeechVoice* firstTTS = &speech.TTS();
  speech.SpeakLoad();
  EXPECT_EQ(g.XSapiVers, 4);
  // On a first run these modes would give 3. The saved 2 stays because the run number is past 1.
  EXPECT_EQ(g.XSapi4Voice, 2);
  EXPECT_EQ(g.USapi4Voice, 7);
  EXPECT_EQ(g.XSapi5Voice, 7);
  EXPECT_NE(&speech.TTS(), firstTTS);
  EXPECT_EQ(speech.DirectSS1().currentMode(), 2);
  EXPECT_EQ(g.Speaker, "Morvek");

  g.XSapiVers = 5;
  g.Speaker = "User";
  // The local variable `speech` hides the fixture's helper of that name, so the call needs
  // `this->`.
  auto sapi5Share = this->speech(catalogue);
  MainSpeech& sapi5 = *sapi5Share;
  firstTTS = &sapi5.TTS();
  sapi5.SpeakLoad();
  EXPECT_EQ(&sapi5.TTS(), firstTTS);
  EXPECT_EQ(g.Speaker, "User");
}

TEST_F(SpeechSetupTest, LoadVoiceTokensSearchesOnlyFromVersionSix) {
  const VoiceCatalogue catalogue(
      {token("gmw/en-US+f2", VoiceGender::Female, "eSpeak NG English (America), female2")}, {});
  // A marker that differs from the only possible index, 0, so that a search that ran can be told
  // from one that did not.
  g.DefaultSapi5Voice = 5;
  version = "5.01";
  auto speechShare = speech(catalogue);
  MainSpeech& speech = *speechShare;
  platform::SpeechVoice* first = &speech.Voice();
  speech.LoadVoiceTokens();
  EXPECT_EQ(&speech.Voice(), first);
  EXPECT_EQ(g.DefaultSapi5Voice, 5);
  version = "6.01";
  speech.LoadVoiceTokens();
  // From version 6 the load replaces the voice object, so a reference from Voice() goes stale
  // here.
  EXPECT_NE(&speech.Voice(), first);
  EXPECT_EQ(g.DefaultSapi5Voice, 0);
}

TEST(VoiceTokens, DefaultVoiceSearch) {
  struct Case {
    std::vector<std::string> descriptions;
    int expected;
  };
  // The fallback 4 lies outside each list, so it appears only when nothing matches. Of two Great
  // Britain voices the later wins (2). An America or Received Pronunciation voice beats a Great
  // Britain one before or after it, and of those two the earlier wins (1 in the fifth case).
  // Letter case does not matter.
  const std::vector<Case> cases = {
      {{}, 4},
      {{"eSpeak NG Other", "eSpeak NG English (Great Britain)"}, 1},
      // a first-name voice after a second-name voice: the second-name voice
      {{"eSpeak NG English (America)", "eSpeak NG English (Great Britain)"}, 0},
      {{"eSpeak NG English (Great Britain)", "x", "eSpeak NG English (Great Britain), f2"}, 2},
      {{"eSpeak NG English (Great Britain)", "ESPEAK NG ENGLISH (RECEIVED PRONUNCIATION)",
        "eSpeak NG English (America)"},
       1},
      // the stock name without the vendor is not taken
      {{"English (America)", "Other English (Great Britain)"}, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindDefaultVoice(c.descriptions, 4, "eSpeak NG"), c.expected);
  // The vendor's name may stand anywhere in the description, not just at its start.
  EXPECT_EQ(FindDefaultVoice({"English (America) by eSpeak NG"}, 4, "eSpeak NG"), 0);
}

TEST_F(SpeechSetupTest, SpeakingDonePutsBothMouthsAtRest) {
  struct Case {
    int smile;
    int expectedCharacter;
  };
  // Smile 0 gives the plain resting frame 1 and -1 the smiling one, 23. With 5 the character's
  // mouth keeps the 9 set below.
  for (const Case& c : std::vector<Case>{{0, 1}, {-1, 23}, {5, 9}}) {
    auto speechShare = speech(VoiceCatalogue());
    MainSpeech& speech = *speechShare;
    g.SmileActive = c.smile;
    speech.Mouths.MorvekMouth = 9;
    speech.Mouths.UserMouth = 3;
    speech.TTS_SpeakingDone();
    EXPECT_EQ(speech.Mouths.MorvekMouth, c.expectedCharacter) << c.smile;
    // The user's resting frame is 22 whatever the smile.
    EXPECT_EQ(speech.Mouths.UserMouth, 22);
    EXPECT_TRUE(g.SpeechActive);
    EXPECT_EQ(g.Speaker, "User");
  }
}

TEST_F(SpeechSetupTest, AudioStopOnlyEndsSpeechActive) {
  auto speechShare = speech(VoiceCatalogue());
  MainSpeech& speech = *speechShare;
  speech.Mouths.MorvekMouth = 5;
  speech.DirectSS1_AudioStop();
  EXPECT_FALSE(g.SpeechActive);
  EXPECT_EQ(speech.Mouths.MorvekMouth, 5);
}

TEST_F(SpeechSetupTest, VisemesMoveTheSpeakersMouth) {
  auto speechShare = speech(VoiceCatalogue());
  MainSpeech& speech = *speechShare;
  g.Speaker = "Morvek";
  speech.Voice_Viseme(4);
  // The frame is the viseme code plus one, so code 4 gives 5.
  EXPECT_EQ(g.VisemeFrame, 5);
  EXPECT_EQ(speech.Mouths.MorvekMouth, 5);
  g.SmileActive = -1;
  speech.Voice_Viseme(0);
  // Code 0 is frame 1; with the smile on it is shown as 23, the first image after the 22 plain
  // ones.
  EXPECT_EQ(speech.Mouths.MorvekMouth, 23);
  EXPECT_EQ(speech.Mouths.UserMouth, 0);

  g.Speaker = "User";
  speech.Mouths.UserMouthVisible = false;
  speech.Voice_Viseme(7);
  // The frame number is published even while the mouth itself is hidden.
  EXPECT_EQ(g.VisemeFrame, 8);
  EXPECT_EQ(speech.Mouths.UserMouth, 0) << "a hidden mouth keeps its picture";
  speech.Mouths.UserMouthVisible = true;
  speech.Voice_Viseme(7);
  EXPECT_EQ(speech.Mouths.UserMouth, 8) << "the user's mouth has no smiling set";

  g.Speaker = "morvek";  // compared exactly
  speech.Voice_Viseme(21);
  EXPECT_EQ(g.VisemeFrame, 22);
  // "morvek" matches neither speaker: the frame number moves on to 22, but both mouths keep their
  // pictures.
  EXPECT_EQ(speech.Mouths.MorvekMouth, 23);
  EXPECT_EQ(speech.Mouths.UserMouth, 8);
}

// The companion's mouth shapes, of both voice kinds, go to the 3D head as jaw and lip weights;
// the user's do not, and a viseme code outside the table sends none.
TEST_F(SpeechSetupTest, TheCompanionsMouthShapesGoToTheHead) {
  auto speechShare = speech(VoiceCatalogue());
  MainSpeech& speech = *speechShare;
  std::vector<std::pair<float, float>> sent;
  // Connected without a receiver object, the lambda runs inside the emit, so `sent` is filled in
  // call order with no event loop.
  QObject::connect(&speech, &MainSpeech::headMouth,
                   [&](float ahh, float ooh) { sent.emplace_back(ahh, ooh); });
  g.Speaker = "Morvek";
  for (const int viseme : {0, 1, 3, 7, 14, 15, 21, 22}) speech.Voice_Viseme(viseme);
  platform::SpeechVisual visual;
  visual.jawOpen = 240;
  speech.DirectSS1_Visual(visual);
  visual.lipTension = 101;
  speech.TTS_Visual(visual);
  visual.lipTension = 0;
  visual.jawOpen = -1;
  speech.DirectSS1_Visual(visual);
  g.Speaker = "User";
  visual.jawOpen = 240;
  speech.Voice_Viseme(1);
  speech.DirectSS1_Visual(visual);
  // The first seven pairs belong to codes 0, 1, 3, 7, 14, 15 and 21; code 22 sends none. The last
  // two come from jaw 240, then from the same jaw with lip tension 101. The jaw of -1 and the
  // user's events add nothing.
  const std::vector<std::pair<float, float>> expected = {
      {0, 0}, {1, 0}, {0.75f, 0}, {0, 1}, {0, 0.5f}, {0.25f, 0}, {0, 0}, {1, 0}, {0, 0.5f}};
  EXPECT_EQ(sent, expected);
}

TEST(MouthShapes, JawAndLipBands) {
  struct Case {
    int jaw;
    int lip;
    int frame;
  };
  // Lip tension above 100 gives 15 before the jaw is looked at, even for jaw -1. Otherwise the jaw
  // decides: 230 and up is 10, 176 to 229 is 12, 118 to 175 is 6, 59 to 117 is 20, and 0 to 58 is
  // 22.
  const std::vector<Case> cases = {
      {0, 101, 15}, {255, 101, 15}, {255, 100, 10}, {230, 0, 10},  {229, 0, 12},
      {176, 0, 12}, {175, 0, 6},    {118, 0, 6},    {117, 0, 20},  {59, 0, 20},
      {58, 0, 22},  {1, 0, 22},     {0, 0, 22},     {-1, 200, 15},
  };
  for (const Case& c : cases) {
    const auto shape = ShapeForVisual(c.jaw, c.lip);
    ASSERT_TRUE(shape) << c.jaw;
    EXPECT_EQ(shape->frame, c.frame) << c.jaw << " " << c.lip;
  }
  // At exactly 100 the lips do not decide, and a negative jaw falls in no band, so there is no
  // shape.
  EXPECT_FALSE(ShapeForVisual(-1, 100));
}

TEST(MouthShapes, BothVoiceKindsShowTheSameMouthPicture) {
  // The scene's mouth picture behind each image of a mouth list (images 1 to 22).
  const int picture[22] = {1, 5, 5, 4, 4, 3, 3, 7, 7, 5, 7, 4, 4, 7, 6, 2, 7, 3, 2, 2, 3, 1};
  for (int viseme = 0; viseme < platform::kVisemeCount; ++viseme) {
    const auto visual = platform::visualForViseme(viseme);
    const auto shape = ShapeForVisual(visual.jawOpen, visual.lipTension);
    ASSERT_TRUE(shape);
    // Viseme v shows image v + 1, whose picture is stored at index v. The SAPI 4 frame already
    // counts from 1, hence the minus one below.
    const int sapi5 = picture[viseme];
    // Picture 7, the pursed mouth, has no SAPI 4 shape: the rounded one stands in.
    EXPECT_EQ(picture[shape->frame - 1], sapi5 == 7 ? 6 : sapi5) << "viseme " << viseme;
  }
}

TEST_F(SpeechSetupTest, Sapi4ShapesPublishOnlyFromTheDirectSpeechControl) {
  auto speechShare = speech(VoiceCatalogue());
  MainSpeech& speech = *speechShare;
  platform::SpeechVisual wide;
  wide.jawOpen = 240;
  g.Speaker = "User";
  speech.TTS_Visual(wide);
  // Jaw 240 moves the mouth to frame 10 from either control, but only the direct one goes on to
  // write g.MouthShape.
  EXPECT_EQ(speech.Mouths.UserMouth, 10);
  EXPECT_EQ(g.MouthShape, 0);
  speech.DirectSS1_Visual(wide);
  EXPECT_EQ(g.MouthShape, 5);
  g.Speaker = "Morvek";
  wide.jawOpen = 100;
  speech.DirectSS1_Visual(wide);
  EXPECT_EQ(speech.Mouths.MorvekMouth, 20);
  EXPECT_EQ(g.MouthShape, 2);
  // A negative jaw with slack lips has no shape, so both the mouth and the published shape stay as
  // they were.
  wide.jawOpen = -3;
  speech.DirectSS1_Visual(wide);
  EXPECT_EQ(speech.Mouths.MorvekMouth, 20);
  EXPECT_EQ(g.MouthShape, 2);
  g.Speaker = "";
  wide.jawOpen = 250;
  speech.DirectSS1_Visual(wide);
  EXPECT_EQ(speech.Mouths.MorvekMouth, 20);
}

TEST_F(SpeechSetupTest, RealSpeechReachesTheMouthsAndEnds) {
  MainSpeech speech;
  g.Speaker = "Morvek";
  std::vector<long> frames;
  QObject::connect(&speech, &MainSpeech::mouthChanged, &speech,
                   [&] { frames.push_back(g.VisemeFrame); });
  speech.Voice().speak("Hello, how are you today?");
  ASSERT_TRUE(speech.Voice().waitUntilDone(15000));
  // A lower bound, since the exact number of mouth changes is up to the engine.
  ASSERT_GE(frames.size(), 8u);
  EXPECT_EQ(g.VisemeFrame, 1) << "speech ends on the silent mouth";
  EXPECT_EQ(speech.Mouths.MorvekMouth, 1);

  // The test button speaks through the SAPI 4 control; its end clears g.SpeechActive.
  g.SpeechActive = true;
  speech.Command5_Click();
  EXPECT_EQ(speech.DirectSS1().currentMode(), 1);
  ASSERT_TRUE(speech.DirectSS1().waitUntilDone(10000));
  EXPECT_FALSE(g.SpeechActive);
  EXPECT_GE(g.MouthShape, 1);

  // A reset while speaking stops the audio and counts as its stop.
  g.SpeechActive = true;
  speech.Command4_Click();
  EXPECT_TRUE(testsupport::waitFor(
      [&] { return g.MouthShape >= 1 && speech.DirectSS1().isSpeaking(); }, 3000));
  speech.Command5_Click();
  // Checked straight after the click with no wait, so the flag has to be cleared within the call.
  EXPECT_FALSE(g.SpeechActive);
  EXPECT_TRUE(speech.DirectSS1().waitUntilDone(10000));
}
