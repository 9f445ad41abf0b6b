// The head's mouth between two lip-sync shapes: its jaw ("Face1Ahh") and rounded-lip
// ("Face1Ooh") weights glide from where they stood to the next shape over a stretch of audio
// time, eased at both ends, so that each weight moves one way only from the start of a glide to
// its end and the view shows every step between the shapes that can be seen. Times are
// milliseconds on one steady clock that the caller chooses.
#pragma once

namespace threed {

// The least change of a weight that is worth a frame while a glide moves: a whole unit of the
// jaw's weight moves its farthest vertex about 16 pixels at the head window's default size, so
// a step below this moves nothing by more than a sixth of a pixel.
inline constexpr float kSmallestSeenStep = 0.01f;

struct MouthWeights {
  float ahh = 0;
  float ooh = 0;
  bool operator==(const MouthWeights&) const = default;
};

class MouthGlide {
 public:
  // From `from` to `to` over `lengthMs`, begun at `startMs` (which may lie before now: the
  // audio that reached the shape has already played that long). A length of 0 or less jumps.
  void start(MouthWeights from, MouthWeights to, double startMs, double lengthMs);
  // Where the weights stand at `nowMs`: `from` before the start, `to` from the end on.
  MouthWeights at(double nowMs) const;
  // The glide has not reached its end by `nowMs`.
  bool moving(double nowMs) const;
  // For a caller that sets the weights on a clock's ticks (to at(nowMs) whenever this says so):
  // true while the glide moves and a weight has changed by kSmallestSeenStep or more since the
  // weights it last said were due, and once more past its end, so that the shape it reaches is
  // set too; false from then on.
  bool due(double nowMs);
  // Stands still at `weights`.
  void stop(MouthWeights weights);
  MouthWeights target() const { return to_; }

 private:
  MouthWeights from_, to_;
  MouthWeights handedOut_;  // the weights at the last time due() said yes
  double startMs_ = 0, lengthMs_ = 0;
  bool endSet_ = true;  // the weights at the end were handed out
};

}  // namespace threed
