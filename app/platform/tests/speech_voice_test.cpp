// The speech layer with real espeak-ng on SDL's dummy audio driver: events in audio order and
// on the audio clock, purge, waits, voice and mode selection.
#include "platform/SpeechVoice.h"
#include "speech_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

using namespace platform;
using Clock = std::chrono::steady_clock;

namespace {

// Speaks real text and checks the events that come back against the audio clock. The fixture's
// record() stores each delivered event with its arrival time, and the tests then look at order,
// stream numbers, sample positions and elapsed time. Waiting goes through waitUntilDone or
// testsupport::waitFor, so that events can be delivered meanwhile. Voices share one audio output,
// which the pause test uses by holding it from two voices at once.
struct Recorded {
  SpeechEvent event;
  Clock::time_point at;
};

class SpeechVoiceTest : public ::testing::Test {
 protected:
  // The application object must exist before events arrive, because the recording handler
  // dereferences its instance to compare threads.
  void SetUp() override { testsupport::ensureApplication(); }

  void record(SpeechVoice& voice) {
    // The voice is also the context object, so the connection ends with it and the handler runs in
    // the thread the voice lives in.
    QObject::connect(&voice, &SpeechVoice::eventDelivered, &voice, [this](const SpeechEvent& e) {
      events.push_back({e, Clock::now()});
      if (QThread::currentThread() != QCoreApplication::instance()->thread()) ++offGuiThread;
    });
  }

  std::vector<SpeechEvent> ofKind(SpeechEvent::Kind kind) const {
    std::vector<SpeechEvent> result;
    for (const auto& r : events)
      if (r.event.kind == kind) result.push_back(r.event);
    return result;
  }

  std::vector<Recorded> events;
  int offGuiThread = 0;
};

// Long enough that a purge or a short wait falls in the middle of the speech.
const std::string kLongText =
    "This is a rather long sentence that keeps the voice busy for several seconds, so that "
    "there is time to stop it in the middle of what it is saying.";

}  // namespace

TEST_F(SpeechVoiceTest, HelloFollowsTheAudioClockAndEndsAfterTheLastSample) {
  SpeechVoice voice(VoiceKind::Sapi5);
  record(voice);
  // speak() returns while the speech is still going on; its result is the stream number that each
  // event of this speech carries.
  const std::uint64_t stream = voice.speak("Hello, how are you today?");
  EXPECT_TRUE(voice.isSpeaking());
  ASSERT_TRUE(voice.waitUntilDone(15000));
  EXPECT_FALSE(voice.isSpeaking());

  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events.front().event.kind, SpeechEvent::Kind::AudioStart);
  EXPECT_EQ(events.back().event.kind, SpeechEvent::Kind::End);
  EXPECT_EQ(ofKind(SpeechEvent::Kind::End).size(), 1u);
  EXPECT_EQ(offGuiThread, 0) << "events arrive on the GUI thread";

  std::uint64_t lastSample = 0;
  // Samples may repeat but not go back, as several events can share a position. An event's sample
  // must not exceed playedSamples, the point the audio had reached at delivery.
  for (const auto& r : events) {
    EXPECT_EQ(r.event.stream, stream);
    EXPECT_GE(r.event.sample, lastSample) << "events out of audio order";
    EXPECT_LE(r.event.sample, r.event.playedSamples) << "event released before its audio";
    lastSample = r.event.sample;
  }

  const auto visemes = ofKind(SpeechEvent::Kind::Viseme);
  ASSERT_GE(visemes.size(), 8u);
  std::set<int> seen;
  for (std::size_t i = 0; i < visemes.size(); ++i) {
    seen.insert(visemes[i].viseme);
    EXPECT_GE(visemes[i].viseme, 0);
    EXPECT_LT(visemes[i].viseme, 22);
    // Each viseme announces the one after it; the last has no successor to compare with.
    if (i + 1 < visemes.size()) {
      EXPECT_EQ(visemes[i].nextViseme, visemes[i + 1].viseme);
    }
  }
  EXPECT_EQ(visemes.back().viseme, 0) << "speech must end with the silent mouth";
  // h, l, t/d/n, and the rounded w/uw of "how are you"
  for (int expected : {12, 14, 19})
    EXPECT_TRUE(seen.contains(expected)) << "missing viseme " << expected;

  const auto words = ofKind(SpeechEvent::Kind::Word);
  std::vector<int> positions;
  for (const auto& w : words) positions.push_back(w.characterPosition);
  // Positions count characters from zero: "Hello," and a space take 0 to 6, so "how" starts at 7,
  // and "today" starts at 19.
  EXPECT_EQ(positions, (std::vector<int>{0, 7, 11, 15, 19}));
  // The last word is "today"; the question mark is not counted.
  EXPECT_EQ(words.back().length, 5);

  // The end follows the last sample: it comes no sooner than the audio's own duration
  // after the audio started (less a few device periods for a loaded machine, where the
  // dummy driver catches up on late periods).
  const SpeechEvent end = events.back().event;
  EXPECT_GE(end.playedSamples, end.sample);
  // The audio has 22050 samples per second: an end at sample 33075 would mean 1.5 s, so between
  // 1.35 s and 2.5 s may pass from first to last event.
  const double seconds = static_cast<double>(end.sample) / 22050.0;
  EXPECT_GT(seconds, 0.8);
  const auto elapsed = std::chrono::duration<double>(events.back().at - events.front().at).count();
  EXPECT_GE(elapsed, seconds - 0.15);
  EXPECT_LT(elapsed, seconds + 1.0);
}

TEST_F(SpeechVoiceTest, PurgeStopsAudioAndEventsAtOnce) {
  SpeechVoice voice(VoiceKind::Sapi5);
  record(voice);
  voice.speak(kLongText);
  // Five visemes show that the audio is well under way before it is purged.
  ASSERT_TRUE(
      testsupport::waitFor([&] { return ofKind(SpeechEvent::Kind::Viseme).size() >= 5; }, 5000));
  voice.purge();
  EXPECT_FALSE(voice.isSpeaking());
  const std::size_t countAtPurge = events.size();
  // Let the event loop run: nothing more of the purged speech may arrive.
  testsupport::waitFor([] { return false; }, 300);
  EXPECT_EQ(events.size(), countAtPurge);
  // Purged speech gets no End event, so code that waits for one must not count on it after a
  // purge.
  EXPECT_TRUE(ofKind(SpeechEvent::Kind::End).empty());

  // The purged audio is gone from the output: new speech starts at once instead of after
  // the seconds the long sentence still had to play.
  const auto before = Clock::now();
  const std::uint64_t next = voice.speak("Yes.", true);
  ASSERT_TRUE(testsupport::waitFor([&] { return events.size() > countAtPurge; }, 3000));
  // The count had not changed since the purge, so this index is the first event of the new speech.
  EXPECT_EQ(events[countAtPurge].event.stream, next);
  EXPECT_EQ(events[countAtPurge].event.kind, SpeechEvent::Kind::AudioStart);
  EXPECT_LT(std::chrono::duration<double>(events[countAtPurge].at - before).count(), 1.0);
  EXPECT_TRUE(voice.waitUntilDone(5000));
}

TEST_F(SpeechVoiceTest, PauseHoldsTheSpeechWhereItIsAndResumeGoesOnFromThere) {
  SpeechVoice voice(VoiceKind::Sapi5);
  // This voice never speaks; it is here only to hold the output that both share.
  SpeechVoice other(VoiceKind::Sapi4);
  record(voice);
  voice.speak("Hello there, this is a sentence that is read in two halves.");
  ASSERT_TRUE(
      testsupport::waitFor([&] { return ofKind(SpeechEvent::Kind::Viseme).size() >= 3; }, 5000));
  voice.pause();
  other.pause();
  EXPECT_TRUE(voice.paused());
  // What the audio had reached when the pause came still arrives; then nothing.
  testsupport::waitFor([] { return false; }, 200);
  // Counted after a settling time of 200 ms, so events already due at the pause are not mistaken
  // for new ones.
  const std::size_t countAtPause = events.size();
  testsupport::waitFor([] { return false; }, 500);
  EXPECT_EQ(events.size(), countAtPause);
  // Paused speech still counts as speaking, as it has not ended.
  EXPECT_TRUE(voice.isSpeaking());

  // Held while either voice holds the shared output.
  voice.resume();
  testsupport::waitFor([] { return false; }, 300);
  // One voice has resumed but the other still holds the output, so nothing moves yet.
  EXPECT_EQ(events.size(), countAtPause);
  other.resume();
  ASSERT_TRUE(voice.waitUntilDone(15000));
  EXPECT_GT(events.size(), countAtPause);
  // Exactly one End shows that pausing neither finished the speech early nor started it a second
  // time.
  ASSERT_EQ(ofKind(SpeechEvent::Kind::End).size(), 1u);
  EXPECT_EQ(events.back().event.kind, SpeechEvent::Kind::End);
}

TEST_F(SpeechVoiceTest, SpeakWithPurgeReplacesAndQueuedSpeechPlaysInOrder) {
  SpeechVoice voice(VoiceKind::Sapi5);
  record(voice);
  const auto dropped = voice.speak(kLongText);
  // The second argument purges what came before; the next call leaves it out and therefore queues
  // behind this one.
  const auto first = voice.speak("One.", true);
  const auto second = voice.speak("Two.");
  ASSERT_TRUE(voice.waitUntilDone(10000));
  std::vector<std::pair<std::uint64_t, SpeechEvent::Kind>> bounds;
  for (const auto& r : events) {
    // Not even the start of the replaced speech may be reported.
    EXPECT_NE(r.event.stream, dropped);
    if (r.event.kind == SpeechEvent::Kind::AudioStart || r.event.kind == SpeechEvent::Kind::End)
      bounds.emplace_back(r.event.stream, r.event.kind);
  }
  // The second speech starts only after the first has ended, so the pairs do not interleave.
  const decltype(bounds) expected = {{first, SpeechEvent::Kind::AudioStart},
                                     {first, SpeechEvent::Kind::End},
                                     {second, SpeechEvent::Kind::AudioStart},
                                     {second, SpeechEvent::Kind::End}};
  EXPECT_EQ(bounds, expected);
}

TEST_F(SpeechVoiceTest, WaitUntilDoneKeepsItsBound) {
  SpeechVoice voice(VoiceKind::Sapi5);
  voice.speak(kLongText);
  const auto before = Clock::now();
  // False means that the time ran out; the speech itself goes on, as the check of isSpeaking below
  // shows.
  EXPECT_FALSE(voice.waitUntilDone(100));
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - before).count(), 1.0);
  EXPECT_TRUE(voice.isSpeaking());
  voice.purge();
  // With nothing left to say, even a bound of zero reports success.
  EXPECT_TRUE(voice.waitUntilDone(0));
}

TEST_F(SpeechVoiceTest, EmptyTextEndsWithoutAudio) {
  SpeechVoice voice(VoiceKind::Sapi5);
  record(voice);
  voice.speak("");
  ASSERT_TRUE(voice.waitUntilDone(3000));
  ASSERT_FALSE(events.empty());
  // A caller that waits for End is served for empty text too. Only the last event is checked, so
  // other events may come before it.
  EXPECT_EQ(events.back().event.kind, SpeechEvent::Kind::End);
}

TEST_F(SpeechVoiceTest, SelectionOutsideTheListFallsBackToTheFirst) {
  SpeechVoice voices(VoiceKind::Sapi5);
  const auto all = voices.getVoices();
  ASSERT_GE(all.size(), 2u);
  voices.selectVoiceByIndex(1);
  EXPECT_EQ(voices.currentVoice().id, all[1].id);
  // Voice indices start at zero, so the list's size is the first one outside. It falls back to
  // voice 0 instead of keeping voice 1, selected just before.
  for (int index : {static_cast<int>(all.size()), 1000, -1}) {
    voices.selectVoiceByIndex(index);
    EXPECT_EQ(voices.currentVoice().id, all[0].id) << index;
  }

  SpeechVoice modes(VoiceKind::Sapi4);
  ASSERT_GE(modes.modeCount(), 2);
  modes.selectMode(2);
  EXPECT_EQ(modes.currentMode(), 2);
  // Modes count from 1, unlike voices, so 0 and modeCount() + 1 are the nearest numbers outside
  // and both select mode 1.
  for (int mode : {0, modes.modeCount() + 1}) {
    modes.selectMode(mode);
    EXPECT_EQ(modes.currentMode(), 1) << mode;
  }
  // Asking for a name does not fall back as selecting does: outside the range it is empty.
  EXPECT_EQ(modes.modeName(0), "");
  EXPECT_EQ(modes.modeName(modes.modeCount() + 1), "");
}

TEST_F(SpeechVoiceTest, Sapi4KindReportsVisualsOfTheSameVisemes) {
  SpeechVoice voice(VoiceKind::Sapi4);
  voice.selectMode(2);
  std::vector<int> visemes;
  std::vector<SpeechVisual> visuals;
  QObject::connect(&voice, &SpeechVoice::visemeReached, &voice,
                   [&](int v, int, int) { visemes.push_back(v); });
  QObject::connect(&voice, &SpeechVoice::visualReached, &voice,
                   [&](const SpeechVisual& v) { visuals.push_back(v); });
  bool ended = false;
  QObject::connect(&voice, &SpeechVoice::speechEnded, &voice, [&] { ended = true; });
  voice.speak("Open wide, please.");
  ASSERT_TRUE(voice.waitUntilDone(10000));
  EXPECT_TRUE(ended);
  // Equal counts mean one visual per viseme, which lets the loop below pair them by index.
  ASSERT_EQ(visuals.size(), visemes.size());
  ASSERT_FALSE(visuals.empty());
  for (std::size_t i = 0; i < visuals.size(); ++i)
    EXPECT_EQ(visuals[i].jawOpen, visualForViseme(visemes[i]).jawOpen);
  // The closing viseme is the silent mouth, whose jaw is shut.
  EXPECT_EQ(visuals.back().jawOpen, 0);
}
