// The render pass on its frame clock, and the drawing of each view.
#include "threed/views/RenderPass.h"

#include <QSize>
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/Globals.h"
#include "platform/Timer.h"
#include "threed/irrlicht/ScreenLayer.h"
#include "threed/views/HeadView.h"
#include "threed/views/TextWrap.h"
#include "threed/views/ThreeDSetup.h"
#include "threed/views/ThreeDState.h"

namespace threed {
namespace {

DreamViewSource*& dreamSource() {
  static DreamViewSource* source = nullptr;
  return source;
}

std::function<void()>& landFrame() {
  static std::function<void()> frame;
  return frame;
}

// A view that is drawn on every tick while it is seen, whatever the layer reports: the land
// runs its own frame and the dream view follows its window's sentence.
bool PolledViewSeen(const Engine3D& engine) {
  for (const char* name : {kLandView, kDreamView}) {
    const ViewSurface* view = engine.View(name);
    if (view && view->seen()) return true;
  }
  return false;
}

// The pass's clock: one timer on a frame clock, so passes come at most once a frame. A tick
// after which nothing is left to move puts it to sleep until something changes what a view
// shows (WakeRenderPass).
struct PassClock {
  FrameClock clock{kRenderFrameMs};
  Timer timer{nullptr, "RenderLoop", "FrameTimer", 1, false};
  bool asleep = false;
  PassClock() {
    timer.setFrameClock(&clock);
    timer.onTimer([this] {
      if (!g.Engine3DStarted) {
        timer.setEnabled(false);
        return;
      }
      // The mouth moves on the clock's ticks only: a picture box's painting, which runs a pass
      // too, would otherwise draw a second frame for each one shown.
      const bool mouthMoved = StepHeadMouth();
      RenderPass();
      if (!mouthMoved && nothingToMove()) {
        asleep = true;
        timer.setEnabled(false);
      }
    });
  }
  // Every view is drawn as it stands and nothing runs by itself.
  bool nothingToMove() const {
    const ThreeDState& state = threeD();
    if (!state.Engine) return false;
    if (PolledViewSeen(*state.Engine)) return false;
    // A view that cannot be seen waits for its window's exposure to wake the clock.
    const Engine3D& head = *state.HeadEngine();
    const auto waiting = [&head](const char* name, Id viewport) {
      const ViewSurface* view = head.View(name);
      return view && view->seen() && head.SceneChanged(viewport);
    };
    return !waiting(kHeadView, state.ViewportHead) && !waiting(kNewsView, state.ViewportNews);
  }
};
// Made once and kept to the end, like the frame clocks of the windows.
PassClock& passClock() {
  static auto* clock = new PassClock;
  return *clock;
}

// What a drawn view showed, to tell whether it must be drawn again.
struct Drawn {
  int width = -1, height = -1;
  std::string text;
  Id background = 0;
  int fonts = -1;
  Colour4 colour;
  bool operator==(const Drawn& o) const {
    return width == o.width && height == o.height && text == o.text && background == o.background &&
           fonts == o.fonts && colour == o.colour;
  }
};
Drawn& drawnDream() {
  static Drawn drawn;
  return drawn;
}
Drawn& drawnHead(bool news) {
  static Drawn head, newsView;
  return news ? newsView : head;
}

int Fonts(const ScreenTextInput& engine) {
  const auto* screen = dynamic_cast<const ScreenLayer*>(&engine);
  return screen ? screen->fontGeneration() : 0;
}

constexpr Colour4 kPictureAsItIs{-1, -2, -2, -2};

void DrawBackground(ScreenTextInput& engine, Id texture, int width, int height) {
  engine.DrawTexture(texture, 1, 1, static_cast<float>(width), static_cast<float>(height),
                     kPictureAsItIs, kPictureAsItIs, kPictureAsItIs, kPictureAsItIs, 0, 0, 1, 1);
}

// The head view or the news view: the head over its background.
void DrawHeadView(Engine3D& engine, Id viewport, const char* name, bool news) {
  const ThreeDState& state = threeD();
  ViewSurface* surface = engine.View(name);
  if (!surface || !surface->seen() || !state.Head3DLoaded) return;
  if (surface->focused()) HeadTurn(engine, engine, state.HeadActor, state.HeadMesh);
  Drawn now;
  now.width = surface->pixelWidth();
  now.height = surface->pixelHeight();
  now.background = state.BackgroundTextureId;
  if (now == drawnHead(news) && !engine.SceneChanged(viewport)) return;
  drawnHead(news) = now;
  engine.SetCurrentViewport(viewport);
  engine.Clear(false);
  DrawBackground(engine, state.BackgroundTextureId, now.width, now.height);
  engine.DrawActor(state.HeadActor, true);
  engine.DrawMesh(state.HeadMesh);
  engine.Present();
}

std::string FittedFontName() { return std::string(kDreamFont) + " fitted"; }

// Whole lines of `text` from its start, as many as fit `height` in `font`.
std::string LinesThatFit(ScreenTextInput& engine, const std::string& text, Id font, int height) {
  std::string kept = text;
  while (engine.MeasureText(kept, font).height() > height) {
    const size_t end = kept.rfind("\r\n");
    if (end == std::string::npos) return kept;
    kept.erase(end);
  }
  return kept;
}

// The dream font as the dream settings name it now (the dream options change them): made
// again when they differ from those it was last made from.
void FollowDreamSettings(ScreenTextInput& engine) {
  struct Made {
    const ScreenTextInput* engine = nullptr;
    std::string name;
    float size = 0;
    bool bold = false, italic = false, underline = false;
    bool operator==(const Made& o) const {
      return engine == o.engine && name == o.name && size == o.size && bold == o.bold &&
             italic == o.italic && underline == o.underline;
    }
  };
  static Made made;
  const Made now{&engine,
                 g.BotFontDreamName,
                 g.BotFontDreamSize,
                 g.BotFontDreamBold,
                 g.BotFontDreamItalic,
                 g.BotFontDreamUnderline};
  if (now == made) return;
  made = now;
  engine.CreateFont(kDreamFont, g.BotFontDreamName, DreamFontSize(g.BotFontDreamSize),
                    g.BotFontDreamBold, g.BotFontDreamUnderline, g.BotFontDreamItalic);
}

}  // namespace

void ForgetDrawnViews() {
  drawnDream() = Drawn{};
  drawnHead(false) = Drawn{};
  drawnHead(true) = Drawn{};
}

void setDreamViewSource(DreamViewSource* source) { dreamSource() = source; }
void setLandFrame(std::function<void()> frame) { landFrame() = std::move(frame); }

void RenderLoop() {
  PassClock& clock = passClock();
  clock.asleep = false;
  if (!clock.timer.Enabled()) clock.timer.setEnabled(true);
  if (ThreeDState& state = threeD(); state.Engine)
    for (Engine3D* engine : {state.Engine.get(), state.HeadEngine()})
      if (auto* screen = dynamic_cast<ScreenLayer*>(engine))
        screen->setChangeListener(WakeRenderPass);
}

void WakeRenderPass() {
  PassClock& clock = passClock();
  if (!clock.asleep) return;
  clock.asleep = false;
  if (g.Engine3DStarted) clock.timer.setEnabled(true);
}

bool RenderPassAsleep() { return passClock().asleep && g.Engine3DStarted; }

bool RenderPassRunning() {
  const PassClock& clock = passClock();
  return clock.timer.Enabled() || (clock.asleep && g.Engine3DStarted);
}

void RenderPass() {
  ThreeDState& state = threeD();
  if (!state.Engine) return;
  Engine3D& head = *state.HeadEngine();
  DrawHeadView(head, state.ViewportHead, kHeadView, false);
  DrawHeadView(head, state.ViewportNews, kNewsView, true);
  DrawDreamView(false);
  ViewSurface* land = state.Engine->View(kLandView);
  if (land && land->seen() && landFrame()) landFrame()();
}

void HeadTurn(ScreenTextInput& input, MeshesActors& shapes, Id headActor, Id headMesh) {
  const MouseState mouse = input.GetMouseState();
  Vector3 turn = shapes.GetActorRotation(headActor);
  if (!mouse.buttons[0]) return;
  turn.x = std::clamp(turn.x + static_cast<float>(mouse.dy), -45.0f, 45.0f);
  turn.y += static_cast<float>(mouse.dx);
  if (turn.y > 180)
    turn.y = -180;
  else if (turn.y < -180)
    turn.y = 180;
  shapes.SetActorRotation(headActor, turn);
  shapes.SetMeshRotation(headMesh, turn);
  if (turn.y > 0 && turn.y < 30) shapes.SetMorphWeight(headActor, "Face1LookLeft", turn.y / 45);
  if (turn.y < 0 && turn.y > -30) shapes.SetMorphWeight(headActor, "Face1LookRight", -turn.y / 45);
}

FittedText FitDreamText(ScreenTextInput& engine, const std::string& text, int width, int height,
                        const std::function<void()>& emptySentenceBox) {
  const int16_t wrapWidth = static_cast<int16_t>(std::clamp(width - 200, -32768, 32767));
  FittedText fitted;
  fitted.font = engine.FontIndex(kDreamFont);
  fitted.text = WordWrapText(engine, text, kDreamFont, wrapWidth, emptySentenceBox);
  QSizeF size = engine.MeasureText(fitted.text, fitted.font);
  // Too tall: smaller sizes of the dream font, then only the lines that fit.
  int fontSize = DreamFontSize(g.BotFontDreamSize);
  constexpr int kSmallest = 8;
  while (size.height() > height && fontSize > kSmallest) {
    const double shrink = std::sqrt(height / size.height());
    fontSize = std::max(kSmallest, std::min(fontSize - 1, static_cast<int>(fontSize * shrink)));
    const std::string name = FittedFontName();
    const Id known = engine.FontIndex(name);
    const auto* screen = dynamic_cast<const ScreenLayer*>(&engine);
    if (known < 0 || !screen || screen->font(known).pointSize() != fontSize)
      engine.CreateFont(name, g.BotFontDreamName, fontSize, g.BotFontDreamBold,
                        g.BotFontDreamUnderline, g.BotFontDreamItalic);
    fitted.font = engine.FontIndex(name);
    fitted.text = WordWrapText(engine, text, name, wrapWidth, emptySentenceBox);
    size = engine.MeasureText(fitted.text, fitted.font);
  }
  if (size.height() > height) {
    fitted.text = LinesThatFit(engine, fitted.text, fitted.font, height);
    size = engine.MeasureText(fitted.text, fitted.font);
  }
  fitted.width = static_cast<float>(size.width());
  fitted.height = static_cast<float>(size.height());
  return fitted;
}

void DrawDreamView(bool force) {
  ThreeDState& state = threeD();
  DreamViewSource* source = dreamSource();
  if (!state.Engine || !source) return;
  Engine3D& engine = *state.Engine;
  ViewSurface* surface = engine.View(kDreamView);
  if (!surface || !surface->seen()) return;
  FollowDreamSettings(engine);
  Drawn now;
  now.width = surface->pixelWidth();
  now.height = surface->pixelHeight();
  now.text = source->dreamText();
  now.background = state.DreamBackgroundTexture;
  now.fonts = Fonts(engine);
  now.colour = Colour4{g.BotFontDreamColorR, g.BotFontDreamColorG, g.BotFontDreamColorB, 1};
  if (!force && now == drawnDream()) return;
  engine.SetCurrentViewport(state.ViewportDream);
  engine.Clear(false);
  DrawBackground(engine, state.DreamBackgroundTexture, now.width, now.height);
  engine.BeginTextBatch(false);
  const FittedText text = FitDreamText(engine, now.text, now.width, now.height,
                                       [source] { source->emptySentenceBox(); });
  source->keepWrappedText(text.text);
  state.DreamTextFont = text.font;
  engine.DrawText(text.text, static_cast<float>(now.width) / 2 - text.width / 2,
                  static_cast<float>(now.height) / 2 - text.height / 2, now.colour, text.font);
  engine.EndTextBatch();
  engine.Present();
  now.fonts = Fonts(engine);  // a fitted size made now does not call for another drawing
  drawnDream() = now;
}

}  // namespace threed
