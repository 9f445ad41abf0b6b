// Lip-sync end to end: real espeak-ng speech on SDL's dummy audio driver moves the head's
// "Face1Ahh" and "Face1Ooh" while the audio plays, and closes the mouth when the speech ends or
// is stopped.
#include <QElapsedTimer>
#include <QTest>

#include "presentation/MainSpeech.h"
#include "threed/windows/Main3d.h"
#include "threed_fixture.h"

namespace {

using threed::threeD;

// The recording fake with the time each mouth weight was set.
class TimedEngine : public threed::RecordingEngine {
 public:
  struct Weight {
    qint64 at;
    std::string target;
    float weight;
  };
  QElapsedTimer clock;
  std::vector<Weight> mouth;
  TimedEngine() { clock.start(); }
  void SetMorphWeight(threed::Id actor, const std::string& name, float weight) override {
    if (name == "Face1Ahh" || name == "Face1Ooh") mouth.push_back({clock.elapsed(), name, weight});
    RecordingEngine::SetMorphWeight(actor, name, weight);
  }
  float last(const char* target) const {
    for (auto it = mouth.rbegin(); it != mouth.rend(); ++it)
      if (it->target == target) return it->weight;
    return -1;
  }
  bool moved() const {
    return std::any_of(mouth.begin(), mouth.end(), [](const Weight& w) { return w.weight > 0; });
  }
};

class HeadLipSyncTest : public ThreeDFixture {
 protected:
  void SetUp() override {
    ThreeDFixture::SetUp();
    threed::setEngineMaker([this] {
      threed::EngineStart start;
      auto made = std::make_unique<TimedEngine>();
      engine = made.get();
      start.engine = std::move(made);
      return start;
    });
    threed::Init3DEngine();
    ASSERT_NE(engine, nullptr);
    threeD().HeadActor = engine->CreateActor("Face1Base");
    threeD().Head3DOn = threeD().Head3DLoaded = true;
    g.Engine3DStarted = true;
    g.Speaker = "Morvek";
    FollowSpeech(speech);
    connect(
        speech.Voice(), [this] { started = engine->clock.elapsed(); },
        [this] { ended = engine->clock.elapsed(); });
  }
  void TearDown() override {
    speech.Voice().purge();
    g.Engine3DStarted = false;
    ThreeDFixture::TearDown();
  }
  void connect(platform::SpeechVoice& voice, std::function<void()> onStart,
               std::function<void()> onEnd) {
    QObject::connect(&voice, &platform::SpeechVoice::audioStarted, &voice, onStart);
    QObject::connect(&voice, &platform::SpeechVoice::speechEnded, &voice, onEnd);
  }

  MainSpeech speech;
  TimedEngine* engine = nullptr;
  qint64 started = -1, ended = -1;
};

TEST_F(HeadLipSyncTest, MouthMovesWithTheAudioAndClosesAtItsEnd) {
  const std::string line = "Who knew you would move a huge blue boat to Rome, Bob?";
  speech.Voice().speak(line, true);
  QTRY_VERIFY_WITH_TIMEOUT(ended >= 0, 30000);
  ASSERT_GE(started, 0);
  std::vector<qint64> open;
  bool ahh = false, ooh = false;
  for (const auto& set : engine->mouth)
    if (set.weight > 0) {
      open.push_back(set.at);
      ahh = ahh || set.target == "Face1Ahh";
      ooh = ooh || set.target == "Face1Ooh";
    }
  ASSERT_FALSE(open.empty());
  EXPECT_TRUE(ahh);
  EXPECT_TRUE(ooh);
  // In audio time: from the audio's start to its end, spread over most of it.
  EXPECT_GE(open.front(), started);
  EXPECT_LE(open.back(), ended);
  EXPECT_GT(open.back() - open.front(), (ended - started) / 2)
      << open.front() << " " << open.back() << " of " << started << " " << ended;
  EXPECT_EQ(engine->last("Face1Ahh"), 0.0f);
  EXPECT_EQ(engine->last("Face1Ooh"), 0.0f);
}

TEST_F(HeadLipSyncTest, StoppedSpeechClosesTheMouth) {
  speech.Voice().speak("Our long walk along the harbour took us past a hundred old boats.", true);
  QTRY_VERIFY_WITH_TIMEOUT(engine->moved(), 30000);
  speech.Voice().purge();
  EXPECT_EQ(engine->last("Face1Ahh"), 0.0f);
  EXPECT_EQ(engine->last("Face1Ooh"), 0.0f);
}

// The user's own line and a head view that is not wanted leave the head's mouth closed.
TEST_F(HeadLipSyncTest, OnlyTheCompanionMovesAWantedHead) {
  for (const auto& [speaker, started3D] : {std::pair{"User", true}, std::pair{"Morvek", false}}) {
    SCOPED_TRACE(speaker);
    g.Speaker = speaker;
    g.Engine3DStarted = started3D;
    engine->mouth.clear();
    ended = -1;
    speech.Voice().speak("Bob, how are you?", true);
    QTRY_VERIFY_WITH_TIMEOUT(ended >= 0, 30000);
    EXPECT_FALSE(engine->moved());
  }
}

}  // namespace
