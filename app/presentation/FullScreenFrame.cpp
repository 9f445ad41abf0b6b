// The frames of the full-screen mode. Every picture is scaled to its screen size when the scene
// is loaded, so a frame only copies pictures and draws two short texts.
#include "presentation/FullScreenFrame.h"

#include <QFontMetricsF>
#include <algorithm>

#include "core/Globals.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"

// Paints the full-screen scene and reacts to the mouse and keys between frames. ScaleFullScene
// makes screen-size copies of the pictures; PaintFullScreenFrame combines them with the frame
// numbers and the two texts. The layer switches and text positions live in the shared fullScreen
// state: keys and mouse steps change them, and the painter reads them at each frame and writes the
// clamped positions back. FullCoordsChanged carries a drag over to the later mouse step that saves
// it.
bool FullCoordsChanged = false;

namespace {

constexpr int kWrapWidth = 400;

// Every value other than 4 counts as 5, so the mouth is then chosen by viseme.
int VersionOf(const Variant& version) { return version.equals(4) ? 4 : 5; }

QImage ScaledTo(const QImage& picture, const QRectF& place) {
  // toAlignedRect rounds outward to whole pixels: a place from 1 to 100.5 becomes 1 to 101, so the
  // picture is 100 pixels wide.
  const QSize size = place.toAlignedRect().size();
  if (picture.isNull() || size.isEmpty()) return {};
  return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Splits at CR LF. An empty text gives one empty line, which is why the callers test for an empty
// text first.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    start = end + 2;
  }
}

double Width(const QFontMetricsF& metrics, const std::string& text) {
  return metrics.horizontalAdvance(text1252::toQString(text));
}

void DrawLayerFrame(QPainter& painter, const FullScreenScaled::Layer& layer, int frame) {
  // Callers may pass any number: -1 from PictureForBlink, or a frame beyond those loaded, draws
  // nothing.
  if (frame < 0 || frame >= static_cast<int>(layer.frames.size())) return;
  const QImage& picture = layer.frames[static_cast<size_t>(frame)];
  if (!picture.isNull()) painter.drawImage(layer.place.topLeft(), picture);
}

// A mouth layer: the mouth at rest, and over it the speaker's mouth picture.
void DrawMouth(QPainter& painter, const FullScreenScaled::Layer& layer, bool speaking, int version,
               const FullScreenFrameNumbers& numbers) {
  DrawLayerFrame(painter, layer, 0);
  if (!speaking) return;
  if (version == 5) {
    const int mouth = MouthForViseme(numbers.viseme);
    if (mouth >= 0) DrawLayerFrame(painter, layer, mouth);
  } else {
    // Slot 0 is the mouth at rest, so shapes 1 to 6 index the slots directly, and shape 0 just
    // draws the rest picture again.
    DrawLayerFrame(painter, layer, numbers.mouthShape);
  }
}

void DrawText(QPainter& painter, const std::string& wrapped, const QFont& font, QPointF corner,
              const FullScreenFont& style) {
  if (wrapped.empty()) return;
  painter.setFont(font);
  painter.setPen(QColor::fromRgbF(std::clamp(style.red, 0.0f, 1.0f),
                                  std::clamp(style.green, 0.0f, 1.0f),
                                  std::clamp(style.blue, 0.0f, 1.0f)));
  const QFontMetricsF metrics(font);
  // drawText places the baseline, so the ascent is added to make the corner the block's top left.
  // With y 100, ascent 12 and line spacing 15, the baselines are 112 and 127.
  double y = corner.y() + metrics.ascent();
  for (const std::string& line : Lines(wrapped)) {
    painter.drawText(QPointF(corner.x(), y), text1252::toQString(line));
    y += metrics.lineSpacing();
  }
}

}  // namespace

FullScreenFrameNumbers CurrentFrameNumbers() {
  FullScreenFrameNumbers numbers;
  numbers.viseme = g.VisemeFrame;
  numbers.mouthShape = g.MouthShape;
  numbers.companionBlink = g.BlinkLevel;
  numbers.userBlink = g.UserBlinkLevel;
  numbers.main = g.MiscAnimShownFrame;
  numbers.trigger = g.TriggerFrame;
  numbers.speaker = g.Speaker;
  numbers.companionVersion = VersionOf(g.XSapiVers);
  numbers.userVersion = VersionOf(g.USapiVers);
  return numbers;
}

int MouthForViseme(int visemeFrame) {
  // Entry 0 only fills the table so that a frame number can index it directly; valid frames start
  // at 1. Frame 15 gives picture 5, and frame 22 gives 0, the rest picture.
  static constexpr std::array<int, 23> kMouths = {-1, 0, 4, 4, 3, 3, 2, 2, 6, 6, 4, 6,
                                                  3,  3, 6, 5, 1, 6, 2, 1, 1, 2, 0};
  return visemeFrame >= 1 && visemeFrame <= 22 ? kMouths[static_cast<size_t>(visemeFrame)] : -1;
}

// Frames 0 and 1 share picture 0, and frames 2 to 4 give pictures 1 to 3, which matches the four
// slots of a blink layer.
int PictureForBlink(int blinkFrame) {
  if (blinkFrame == 0 || blinkFrame == 1) return 0;
  if (blinkFrame >= 2 && blinkFrame <= 4) return blinkFrame - 1;
  return -1;
}

FullScreenScaled ScaleFullScene(const FullScreenState& state) {
  FullScreenScaled scaled;
  scaled.screen = state.screen;
  const auto placement = PlaceFullBackground(state.screen, state.background.size());
  // Without a background or screen size there is no scale to place layers by. The result then
  // holds only the screen size, and the painter shows the texts on black.
  if (!placement) return scaled;
  scaled.backgroundPlace = placement->background;
  scaled.background = ScaledTo(state.background, placement->background);
  for (int index = 0; index < kFullLayerCount; ++index) {
    const FullScreenLayer& layer = state.layers[static_cast<size_t>(index)];
    FullScreenScaled::Layer& out = scaled.layers[static_cast<size_t>(index)];
    // A layer switched off is scaled too: F2 may switch it on in any frame.
    if (layer.frames.empty()) continue;
    out.place = PlaceFullLayer(*placement, layer.rect, static_cast<FullLayer>(index));
    // Null frames are kept as null entries, so a frame number still finds its own picture when an
    // earlier file is missing.
    for (const QImage& frame : layer.frames) out.frames.push_back(ScaledTo(frame, out.place));
  }
  return scaled;
}

QFont MakeFullScreenFont(const FullScreenFont& style) {
  QFont font(text1252::toQString(style.name));
  // The style's size is used in pixels, and setPixelSize needs a value above 0.
  font.setPixelSize(std::max(1, style.pointSize()));
  font.setBold(style.bold);
  font.setItalic(style.italic);
  font.setUnderline(style.underline);
  return font;
}

std::string WrapFullScreenText(const std::string& text, const QFont& font, int width,
                               const std::function<void()>& emptyBox) {
  const QFontMetricsF metrics(font);
  if (Width(metrics, text) <= width) return text;
  if (text.find(' ') == std::string::npos) {
    if (emptyBox) emptyBox();
    return {};
  }
  std::vector<std::string> words;
  size_t start = 0;
  for (;;) {
    const size_t blank = text.find(' ', start);
    if (blank == std::string::npos) {
      // A text that ends in a blank leaves start at its end, so no empty last word is added.
      if (start < text.size()) words.push_back(text.substr(start));
      break;
    }
    // The blank counts in the word's width, so a line can break although its visible part alone
    // would fit.
    words.push_back(text.substr(start, blank - start + 1));  // the word with its blank
    start = blank + 1;
  }
  std::string wrapped, line;
  for (const std::string& word : words) {
    // Words are added while the line fits: at width 400, three words of 150 give a line of 300 and
    // then one of 150. The test for an empty line keeps a too wide first word from producing an
    // empty line before it.
    if (!line.empty() && Width(metrics, line + word) > width) {
      wrapped += line + "\r\n";
      line.clear();
    }
    line += word;
  }
  return wrapped + line;
}

QSizeF MeasureFullScreenText(const std::string& wrapped, const QFont& font) {
  if (wrapped.empty()) return {};
  const QFontMetricsF metrics(font);
  double width = 0;
  const std::vector<std::string> lines = Lines(wrapped);
  for (const std::string& line : lines) width = std::max(width, Width(metrics, line));
  return {width, metrics.lineSpacing() * static_cast<double>(lines.size())};
}

void FullScreenMouseStep(const FullScreenMouse& mouse) {
  FullScreenTextPositions& text = fullScreen.text;
  // The save is tested before the drags below, so it happens in the first step that finds both
  // buttons up. Clearing the flag before saving means a failed save is reported once and not at
  // every step; the next drag sets it again.
  if (FullCoordsChanged && !mouse.button1 && !mouse.button2) {
    FullCoordsChanged = false;
    if (const auto failure = SaveTextCoords(text))
      errorreport::report("Full3D", "Timer1_Timer",
                          RuntimeError(failure->number, failure->description));
  }
  // The movement is added without limits here; PaintFullScreenFrame brings the position of a
  // non-empty text back onto the screen.
  if (mouse.button2) {
    text.inX += static_cast<float>(mouse.movement.x());
    text.inY += static_cast<float>(mouse.movement.y());
    FullCoordsChanged = true;
  }
  if (mouse.button1) {
    text.outX += static_cast<float>(mouse.movement.x());
    text.outY += static_cast<float>(mouse.movement.y());
    FullCoordsChanged = true;
  }
}

void FullScreenKeyPressed(FullScreenKey key, FullScreenFrameWorld& world) {
  switch (key) {
    case FullScreenKey::Escape:
      if (!g.FullscreenActive) return;
      world.leaveFullScreen();
      g.FullscreenActive = false;
      // EnterFullScreen cleared Engine3DStarted. It is set again, before the render pass starts,
      // only when the head view is shown or Closing3DView is set.
      if (world.headViewShown() || g.Closing3DView) {
        g.Engine3DStarted = true;
        world.enterRenderLoop();
      }
      return;
    case FullScreenKey::F2:
      // The switch holds until the next scene load, where LoadLayer sets it again from the plan.
      fullScreen.layers[static_cast<int>(FullLayer::CompanionBlink)].on = true;
      return;
    case FullScreenKey::F3:
      fullScreen.layers[static_cast<int>(FullLayer::CompanionBlink)].on = false;
      return;
    case FullScreenKey::Down:
    case FullScreenKey::Up: {
      const bool down = key == FullScreenKey::Down;
      // The ends of the list do not wrap around: with 5 scenes, Down at index 4 and Up at index 0
      // change nothing and load nothing.
      if (down ? g.SceneListIndex >= world.sceneCount() - 1 : g.SceneListIndex <= 0) return;
      g.SceneListIndex = static_cast<int16_t>(g.SceneListIndex + (down ? 1 : -1));
      // CurrentScene must be set before the loads, because LoadFullScene finds the scene file
      // through it.
      g.CurrentScene = world.sceneAt(g.SceneListIndex);
      world.loadScene();
      LoadFullScene(world);
      return;
    }
  }
}

void PaintFullScreenFrame(QPainter& painter, const FullScreenScaled& scaled,
                          const FullScreenFonts& fonts, const FullScreenFrameNumbers& numbers,
                          const std::string& typed, const std::string& reply,
                          const std::function<void()>& emptyTypedBox) {
  const std::string typedLines = WrapFullScreenText(typed, fonts.in, kWrapWidth, emptyTypedBox);
  const std::string replyLines = WrapFullScreenText(reply, fonts.out, kWrapWidth, emptyTypedBox);

  painter.fillRect(QRect(QPoint(0, 0), scaled.screen), Qt::black);
  if (!scaled.background.isNull())
    painter.drawImage(scaled.backgroundPlace.topLeft(), scaled.background);
  // The explicit return type keeps this a reference; without it each call would copy the layer and
  // its list of frames.
  const auto layer = [&](FullLayer which) -> const FullScreenScaled::Layer& {
    return scaled.layers[static_cast<size_t>(which)];
  };
  // The layers' switches as the keys leave them, read at every frame.
  const auto on = [](FullLayer which) { return fullScreen.layer(which).on; };
  // Drawing order is stacking order: the sequences lie under the mouths, and the blinks come last.
  // The sequence numbers are 1-based with 0 for none, hence the test and the minus 1.
  if (on(FullLayer::Main) && numbers.main > 0)
    DrawLayerFrame(painter, layer(FullLayer::Main), numbers.main - 1);
  if (on(FullLayer::Trigger) && numbers.trigger > 0)
    DrawLayerFrame(painter, layer(FullLayer::Trigger), numbers.trigger - 1);
  if (on(FullLayer::CompanionMouth))
    DrawMouth(painter, layer(FullLayer::CompanionMouth), numbers.speaker == "Morvek",
              numbers.companionVersion, numbers);
  if (on(FullLayer::UserMouth))
    DrawMouth(painter, layer(FullLayer::UserMouth), numbers.speaker == "User", numbers.userVersion,
              numbers);
  if (on(FullLayer::UserBlink))
    DrawLayerFrame(painter, layer(FullLayer::UserBlink), PictureForBlink(numbers.userBlink));
  if (on(FullLayer::CompanionBlink))
    DrawLayerFrame(painter, layer(FullLayer::CompanionBlink),
                   PictureForBlink(numbers.companionBlink));

  FullScreenTextPositions& text = fullScreen.text;
  // The size is measured on the wrapped lines, so wrapping has to come before the clamping.
  const QPointF in = KeepTextOnScreen({text.inX, text.inY},
                                      MeasureFullScreenText(typedLines, fonts.in), scaled.screen);
  const QPointF out = KeepTextOnScreen({text.outX, text.outY},
                                       MeasureFullScreenText(replyLines, fonts.out), scaled.screen);
  // An empty text keeps its position.
  if (!typedLines.empty()) {
    // Storing the clamped corner makes the next drag start where the text is seen and not from a
    // point off the screen.
    text.inX = static_cast<float>(in.x());
    text.inY = static_cast<float>(in.y());
  }
  if (!replyLines.empty()) {
    text.outX = static_cast<float>(out.x());
    text.outY = static_cast<float>(out.y());
  }
  painter.setRenderHint(QPainter::TextAntialiasing);
  DrawText(painter, typedLines, fonts.in, in, fullScreen.settings.user);
  DrawText(painter, replyLines, fonts.out, out, fullScreen.settings.bot);
}
