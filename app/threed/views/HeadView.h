// The head's view between the windows that show it and the render pass: the closing rules of
// the windows that show a view (when the render pass is told to stop), and what lip-sync and
// the blink do to the head.
#pragma once

namespace threed {

// The head window's picture is on screen.
bool HeadViewShown();
// The head window closes: the render pass is told to stop unless the dream window is shown or
// the news window's 3D view is on (Closing3DView).
void HeadWindowClosing(bool dreamWindowShown);
// The dream window closes: the render pass is told to stop unless the head window is shown or
// the news window's 3D view is on.
void DreamWindowClosing();

// The head's mouth from the companion's lip-sync: "Face1Ahh" (jaw open) and "Face1Ooh" (rounded
// lips) glide from where they stand to (ahh, ooh) over `glideMs` of audio time, of which
// `playedMs` have already sounded, while the head is on (Head3DOn) and the render pass is wanted
// (Engine3DStarted). A glide's weights are set from the render pass's next tick on; with no
// glide left (0 ms, or all of it sounded) they are set at once.
void HeadMouth(float ahh, float ooh, int glideMs = 0, int playedMs = 0);
// Each tick of the render pass's clock: the mouth's weights for now while it glides, and the
// shape it reached at the first tick past its end; false (and nothing set) when it stands still.
bool StepHeadMouth();
// The mouth closed when speech ends or is stopped: both weights 0 whenever a head exists, and
// no glide goes on.
void HeadMouthAtRest();
// The blink's step `frame` (1 open to 5 closed) on "Face1Blink" while the head is loaded and
// the render pass is wanted: 1 gives 0, 2 gives 0.33, 3 gives 0.66, 4 gives 1; other steps
// leave the weight.
void HeadBlink(int frame);

}  // namespace threed
