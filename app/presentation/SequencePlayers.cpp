// The trigger picture, misc sequence and main animation players.
#include "presentation/SequencePlayers.h"

#include <algorithm>

#include "core/Globals.h"
#include "platform/ErrorReport.h"
#include "platform/Events.h"

namespace {

// Moves the scene's animated pictures on by at most one position per timer tick, drawing through a
// shared helper that raises its error before the old picture is replaced. Positions count from 1
// up to a stored frame count plus one, so the players compare with that sum. A sequence pauses by
// stopping its own timer and starting a pause timer, whose ticks are counted until the two are
// swapped back. Position, direction and pause count live in the globals `g`, so a stopped sequence
// resumes from where it stood.
void show(SceneWorld& world, ScenePicture picture, const FrameList& list, int position,
          const char* key) {
  const QImage frame = list.Overlay(position, key);
  if (frame.isNull()) throw RuntimeError(35600, "Index out of bounds");
  world.setPicture(picture, frame);
}

void showMisc(SceneWorld& world, int position) {
  show(world, ScenePicture::MiscPic, world.imageLists().ImageList12, position, "MSC");
  g.MiscAnimShownFrame = position;
}

void showExtra(SceneWorld& world, int position) {
  show(world, ScenePicture::MiscPic, world.imageLists().ImageList13, position, "MSC");
  g.MiscAnimShownFrame = position;
}

void pauseMisc(SceneWorld& world) {
  // The count must restart at zero because pauseOver tests for equality: a leftover count beyond
  // the length would step past it.
  g.MiscDelayTicks = 0;
  world.setTimerEnabled(SceneTimer::Timer6, true);
  world.setTimerEnabled(SceneTimer::Timer5, false);
}

bool extraDueAt(const char* point) { return g.ExtraArmed && g.ExtraPoint == point; }

void finishExtra() {
  g.ExtraFrame = 0;
  g.ExtraArmed = false;
}

// One step of the extra animation; true when its last frame has just been shown.
bool stepExtra(SceneWorld& world) {
  // From ExtraFrame 0 and with ExtraFrames at 3, four calls show positions 1 to 4 and the fourth
  // returns true. MiscFrame stays put meanwhile, which brings the next tick back to the same
  // branch.
  g.ExtraFrame = static_cast<int16_t>(g.ExtraFrame + 1);
  showExtra(world, g.ExtraFrame);
  return g.ExtraFrame == g.ExtraFrames + 1;
}

// The extra animation at the sequence's start: afterwards the sequence's frame 01 comes back
// and the sequence stops.
void extraAtStart(SceneWorld& world) {
  if (!stepExtra(world)) return;
  show(world, ScenePicture::MiscPic, world.imageLists().ImageList12, 1, "MSC");
  finishExtra();
  world.setTimerEnabled(SceneTimer::Timer5, false);
}

void loopTick(SceneWorld& world) {
  const int last = g.MiscFrames + 1;
  int16_t& m = g.MiscFrame;
  if (m == 1 && extraDueAt("Start")) return extraAtStart(world);
  if (m == last && extraDueAt("End")) {
    if (stepExtra(world)) {
      finishExtra();
      world.setTimerEnabled(SceneTimer::Timer5, false);
    }
    return;
  }
  // The increment follows the wrap, so a repeat begins at 2: with MiscFrames at 4 the positions
  // run 2, 3, 4, 5, 2.
  if (m == last) m = 1;
  m = static_cast<int16_t>(m + 1);
  showMisc(world, m);
  // MiscDelayAt counts from 0, and -1 turns it off: a value of 3 pauses on position 4.
  if (g.MiscDelayAt != -1 && m == g.MiscDelayAt + 1) return pauseMisc(world);
  if (m == last && g.MiscDelay != 0 && g.MiscDelayPoint == "End") return pauseMisc(world);
  // With MiscRandom set, a round halts once position 2 is drawn, unless a pause above has already
  // returned. Both timers go off, so neither is left to restart the other.
  if (m == 2 && g.MiscRandom != 0) {
    world.setTimerEnabled(SceneTimer::Timer5, false);
    world.setTimerEnabled(SceneTimer::Timer6, false);
  }
}

void pongTick(SceneWorld& world) {
  const int last = g.MiscFrames + 1;
  int16_t& m = g.MiscFrame;
  if (m == 2 && extraDueAt("Start")) return extraAtStart(world);
  if (m == last && extraDueAt("End")) {
    // The bounce goes on after the extra animation.
    if (stepExtra(world)) finishExtra();
    return;
  }
  if (m == last && g.ExtraFrame == 0 && g.MiscDelayPoint == "End" && g.MiscDelay != 0) {
    pauseMisc(world);
    // Stepping back from the last position keeps the tick after the pause from pausing again. With
    // MiscFrames at 4, position 5 stays on screen, MiscFrame becomes 4 and the next tick shows 3.
    m = g.MiscFrames;
    g.MiscDirection = "Close";
    return;
  }
  // This pause does not return. Unless position 1 is also the last, the same tick goes on to draw
  // position 2, which stays up during the pause, and resuming from 2 does not pause again.
  if (m == 1 && g.MiscDelayPoint == "Start") pauseMisc(world);
  if (m == last) {
    g.MiscDirection = "Close";
    if (g.MiscDelay != 0) {
      pauseMisc(world);
      m = g.MiscFrames;
      return;
    }
  }
  if (m == 1 && g.MiscRandom != 0 && g.MiscDelay != 0)
    world.setTimerEnabled(SceneTimer::Timer5, false);
  if (m <= 1) g.MiscDirection = "Open";
  if (g.MiscDirection == "Open") {
    m = static_cast<int16_t>(m + 1);
    showMisc(world, m);
  } else if (g.MiscDirection == "Close") {
    m = static_cast<int16_t>(m - 1);
    showMisc(world, m);
  }
}

void showMain(SceneWorld& world, int position) {
  show(world, ScenePicture::MainPic, world.imageLists().ImageList14, position, "MSC");
}

void pauseMain(SceneWorld& world) {
  g.MainAnimDelayTicks = 0;
  world.setTimerEnabled(SceneTimer::Timer10, true);
  world.setTimerEnabled(SceneTimer::Timer7, false);
}

int mainFrame() { return static_cast<int>(g.MainAnimFrame.toLong()); }

// Counts a pause of `length` seconds: true when it is over.
bool pauseOver(int16_t& ticks, int16_t length) {
  // A zero length is over at the first tick without counting; a length of 3 is over at the third.
  if (length == 0) return true;
  ticks = static_cast<int16_t>(ticks + 1);
  return ticks == length;
}

}  // namespace

void TriggerPictureTick(SceneWorld& world) {
  const int last = g.TriggerFrames + 1;
  int16_t& frame = g.TriggerFrame;
  const FrameList& list = world.imageLists().ImageList1;
  // The state gives the direction of the next run. With TriggerFrames at 4, a run from position 1
  // draws 2 to 5, flips the state and stops Timer13; the next start then draws 4 down to 1.
  if (g.TriggerState == "Open") {
    if (frame == last) return;
    frame = static_cast<int16_t>(frame + 1);
    show(world, ScenePicture::TriggerPic, list, frame, "TRG");
    if (frame == last) {
      g.TriggerState = "Closed";
      world.setTimerEnabled(SceneTimer::Timer13, false);
    }
  } else if (g.TriggerState == "Closed") {
    if (frame == 1 || frame == 0) return;
    frame = static_cast<int16_t>(frame - 1);
    show(world, ScenePicture::TriggerPic, list, frame, "TRG");
    if (frame == 1) {
      g.TriggerState = "Open";
      world.setTimerEnabled(SceneTimer::Timer13, false);
    }
  }
}

void MiscSequenceTick(SceneWorld& world) {
  if (g.MiscLoopMode == "Loop")
    loopTick(world);
  else if (g.MiscLoopMode == "Pong" || g.MiscLoopMode.empty())
    pongTick(world);
}

void MiscPauseTick(SceneWorld& world) {
  // A running Timer5 means the sequence has already resumed, so the pause gives way whatever its
  // count.
  if (world.timerEnabled(SceneTimer::Timer5)) {
    world.setTimerEnabled(SceneTimer::Timer6, false);
    return;
  }
  if (!pauseOver(g.MiscDelayTicks, g.MiscDelay)) return;
  world.setTimerEnabled(SceneTimer::Timer5, true);
  world.setTimerEnabled(SceneTimer::Timer6, false);
}

void MainAnimationTick(SceneWorld& world) {
  const int last = g.MainAnimLastFrame + 1;
  int a = mainFrame();
  const auto store = [&] { g.MainAnimFrame = a; };
  if (g.MainAnimLoop == "Loop") {
    // Wrapping to 0 before the increment keeps position 1 in the round, unlike in loopTick: with
    // MainAnimLastFrame at 4 the positions run 4, 5, 1, 2.
    if (a == last) a = 0;
    ++a;
    store();
    showMain(world, a);
    if (g.MainAnimDelay != 0 && ((a == 1 && g.MainAnimDelayPoint == "Start") ||
                                 (a == last && g.MainAnimDelayPoint == "End")))
      pauseMain(world);
    return;
  }
  if (g.MainAnimLoop != "Pong") return;
  if (a == last) {
    g.MainAnimDirection = "Close";
    if (g.MainAnimDelay != 0) {
      g.MainAnimDelayTicks = 0;
      if (g.MainAnimDelayPoint == "End") {
        // The position leaves the end before the pause; otherwise the tick after it would pause
        // here again.
        --a;
        store();
        pauseMain(world);
        return;
      }
    }
  }
  // Storing 2 prevents a second pause on resuming. The last condition keeps an animation whose
  // only position is 1, with no delay, from being moved past its end.
  if (a == 1 && g.MainAnimDelayPoint == "Start" && !(a == last && g.MainAnimDelay == 0)) {
    g.MainAnimDirection = "Open";
    a = 2;
    store();
    pauseMain(world);
    return;
  }
  if (a == 1) g.MainAnimDirection = "Open";
  // Opening draws and then counts, closing counts and then draws. The stored position is therefore
  // one ahead of the picture while opening (3 is drawn, 4 is stored) and equal to it while
  // closing.
  if (g.MainAnimDirection == "Open") {
    if (a == 0) a = 1;
    store();
    showMain(world, a);
    ++a;
  } else if (g.MainAnimDirection == "Close") {
    --a;
    store();
    showMain(world, a);
  }
  store();
  if (a == 1 && (g.MainAnimR.number().value_or(0) != 0 || g.SensorOption))
    world.setTimerEnabled(SceneTimer::Timer7, false);
}

void MainAnimationPauseTick(SceneWorld& world) {
  // Unlike MiscPauseTick, this leaves Timer10 running and the count untouched while the animation
  // moves.
  if (world.timerEnabled(SceneTimer::Timer7)) return;
  if (!pauseOver(g.MainAnimDelayTicks, g.MainAnimDelay)) return;
  world.setTimerEnabled(SceneTimer::Timer7, true);
  world.setTimerEnabled(SceneTimer::Timer10, false);
}

int MainAnimationTalkWaitMs(const SceneWorld& world) {
  const bool moves = g.MainAnimLoop == "Loop" || g.MainAnimLoop == "Pong";
  int interval = world.timerInterval(SceneTimer::Timer7);
  // Random speed changes may slow the animation down to its slowest frame time.
  if (g.MainAnimRS.number().value_or(0) > 0)
    interval = std::max(interval, static_cast<int>(g.MainAnimRSSMax.number().value_or(0)));
  if (!moves || interval <= 0) return 0;
  // Pong needs both directions, hence the doubled ticks. With MainAnimLastFrame 4, a 100 ms
  // interval and a delay of 2, Pong gives 2 * 6 * 100 + 4000 + 1000 = 6200 ms.
  const long long ticks = (g.MainAnimLoop == "Loop" ? 1LL : 2LL) * (g.MainAnimLastFrame + 2);
  const long long wait = ticks * interval + 2LL * g.MainAnimDelay * 1000 + 1000;
  return static_cast<int>(std::min<long long>(wait, kLongestTalkWaitMs));
}

void HoldMainAnimationForTalk(SceneWorld& world, int frame) {
  // The wait has to come first, since only a running Timer7 moves the frame. Its outcome is not
  // checked: after a timeout the animation is stopped wherever it stands.
  events::waitUntil([frame] { return g.MainAnimFrame.equals(frame); },
                    MainAnimationTalkWaitMs(world));
  world.setTimerEnabled(SceneTimer::Timer7, false);
  // Timer10 has to stop too, or the end of a pause would switch Timer7 back on.
  world.setTimerEnabled(SceneTimer::Timer10, false);
  world.setPictureVisible(ScenePicture::MorvekMouth, true);
  if (g.SceneHasUserMouth == "True") world.setPictureVisible(ScenePicture::UserMouth, true);
}
