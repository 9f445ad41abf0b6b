// Lip-sync end to end: real espeak-ng speech on SDL's dummy audio driver moves the head's
// "Face1Ahh" and "Face1Ooh" while the audio plays, gliding between the visemes, and closes the
// mouth when the speech ends or is stopped.
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

#include "presentation/MainSpeech.h"
#include "program/ProgramServices.h"
#include "threed/head/windows/Main3d.h"
#include "threed/views/HeadView.h"
#include "threed/views/RenderPass.h"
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

// Between two visemes the weights glide on the render pass's clock: many values between the
// shapes, each weight moving one way only from one viseme to the next, and closed at the end.
TEST_F(HeadLipSyncTest, MouthGlidesBetweenVisemes) {
  std::vector<std::size_t> visemeStarts;  // where each viseme's glide begins in engine->mouth
  // Delivered before the viseme event that starts the glide.
  QObject::connect(&speech.Voice(), &platform::SpeechVoice::eventDelivered, &speech.Voice(),
                   [this, &visemeStarts](const platform::SpeechEvent& event) {
                     if (event.kind == platform::SpeechEvent::Kind::Viseme)
                       visemeStarts.push_back(engine->mouth.size());
                   });
  threed::RenderLoop();
  speech.Voice().speak("Who knew you would move a huge blue boat to Rome, Bob?", true);
  QTRY_VERIFY_WITH_TIMEOUT(ended >= 0, 30000);
  ASSERT_GT(visemeStarts.size(), 10u);
  visemeStarts.push_back(engine->mouth.size());
  // The shapes' own weights; any other value lies between two of them.
  const std::set<float> shapes = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  std::set<float> between;
  for (const char* target : {"Face1Ahh", "Face1Ooh"}) {
    SCOPED_TRACE(target);
    for (std::size_t v = 0; v + 1 < visemeStarts.size(); ++v) {
      std::vector<float> weights;
      for (std::size_t i = visemeStarts[v]; i < visemeStarts[v + 1]; ++i)
        if (engine->mouth[i].target == target) weights.push_back(engine->mouth[i].weight);
      const bool rising = std::is_sorted(weights.begin(), weights.end());
      const bool falling = std::is_sorted(weights.rbegin(), weights.rend());
      EXPECT_TRUE(rising || falling) << "viseme " << v << " of " << visemeStarts.size();
      for (const float w : weights)
        if (!shapes.contains(w)) between.insert(w);
    }
  }
  EXPECT_GE(between.size(), 2 * visemeStarts.size()) << visemeStarts.size() << " visemes";
  EXPECT_EQ(engine->last("Face1Ahh"), 0.0f);
  EXPECT_EQ(engine->last("Face1Ooh"), 0.0f);
}

// The tick after a glide's end sets the shape it glided to, not the last step short of it.
TEST_F(HeadLipSyncTest, AGlideEndsOnItsShape) {
  threed::HeadMouth(1, 0.5f, 40, 0);
  EXPECT_EQ(engine->last("Face1Ahh"), -1.0f) << "a glide is set by the ticks alone";
  // Past its end, no event served: the tick below is the first that sees it ended.
  std::this_thread::sleep_for(std::chrono::milliseconds(80));
  EXPECT_TRUE(threed::StepHeadMouth());
  EXPECT_EQ(engine->last("Face1Ahh"), 1.0f);
  EXPECT_EQ(engine->last("Face1Ooh"), 0.5f);
  EXPECT_FALSE(threed::StepHeadMouth()) << "nothing more to set";
}

// A line stopped in the middle of a glide closes the mouth at once, and no later pass opens it.
TEST_F(HeadLipSyncTest, StoppedGlideStaysClosed) {
  threed::RenderLoop();
  speech.Voice().speak("Our long walk along the harbour took us past a hundred old boats.", true);
  QTRY_VERIFY_WITH_TIMEOUT(threed::threeD().HeadMouthGlide.target().ahh > 0, 30000);
  speech.Voice().purge();
  for (int pass = 0; pass < 5; ++pass) threed::RenderPass();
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
