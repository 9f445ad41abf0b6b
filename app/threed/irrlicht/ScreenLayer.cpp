// The backend-independent half of the 3D layer.
#include "threed/irrlicht/ScreenLayer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/Text1252.h"

namespace threed {

std::string LowerName(const std::string& name) {
  std::string lower = name;
  // The character is taken as unsigned because std::tolower is undefined for the negative values a
  // plain char can hold.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

QColor ToQColor(Colour4 colour) {
  // A negative component becomes 255, the rest are rounded and clamped: 0.5 gives 128 and 1.2
  // gives 306, cut to 255.
  const auto part = [](float f) {
    return f < 0 ? 255 : std::clamp(static_cast<int>(std::lround(f * 255.0f)), 0, 255);
  };
  return QColor(part(colour.r), part(colour.g), part(colour.b), part(colour.a));
}

namespace {

// Text without a line break, even empty text, still yields one line, and a trailing break adds an
// empty last one.
QStringList Lines(const std::string& text) {
  QString all = text1252::toQString(text);
  all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return all.split(QLatin1Char('\n'));
}

}  // namespace

// Only the pointer is kept, so a surface must be detached, by passing null under the same name,
// before it is destroyed.
void ScreenLayer::AttachView(const std::string& viewportName, ViewSurface* surface) {
  if (surface)
    views_[LowerName(viewportName)] = surface;
  else
    views_.erase(LowerName(viewportName));
  changed();
}

ViewSurface* ScreenLayer::View(const std::string& viewportName) const {
  const auto found = views_.find(LowerName(viewportName));
  return found == views_.end() ? nullptr : found->second;
}

// If several surfaces qualify, the first in the order of the lower-case names wins.
ViewSurface* ScreenLayer::focusedView() const {
  for (const auto& [name, surface] : views_)
    if (surface->shown() && surface->focused()) return surface;
  return nullptr;
}

Id ScreenLayer::CreateFont(const std::string& name, const std::string& family, int size, bool bold,
                           bool underline, bool italic) {
  QFont font(text1252::toQString(family));
  font.setPointSize(std::max(1, size));
  font.setBold(bold);
  font.setUnderline(underline);
  font.setItalic(italic);
  ++fontGeneration_;
  changed();
  // A known name keeps its id and only its font is replaced, so ids already handed out stay good
  // and show the new font.
  const auto known = fontNames_.find(LowerName(name));
  if (known != fontNames_.end()) {
    fonts_[known->second - 1] = font;
    return known->second;
  }
  fonts_.push_back(font);
  const Id index = static_cast<Id>(fonts_.size());
  fontNames_[LowerName(name)] = index;
  return index;
}

Id ScreenLayer::FontIndex(const std::string& name) const {
  const auto found = fontNames_.find(LowerName(name));
  return found == fontNames_.end() ? -1 : found->second;
}

QFont ScreenLayer::font(Id index) const {
  // Ids start at 1, so the -1 that FontIndex gives for an unknown name ends here as a default
  // QFont.
  if (index < 1 || index > static_cast<Id>(fonts_.size())) return QFont();
  return fonts_[index - 1];
}

QSizeF ScreenLayer::MeasureText(const std::string& text, Id index) const {
  const QFontMetricsF metrics(font(index));
  const QStringList lines = Lines(text);
  qreal width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  if (text.empty()) return QSizeF(0, 0);
  // The last line counts with its full height, the others with the line spacing: three lines at
  // spacing 20 and height 17 measure 57.
  return QSizeF(width, metrics.lineSpacing() * (lines.size() - 1) + metrics.height());
}

void ScreenLayer::BeginTextBatch(bool) { batch_.clear(); }

// The font is kept as an id and looked up when the batch is drawn, so a font redefined in between
// changes this text too.
void ScreenLayer::DrawText(const std::string& text, float x, float y, Colour4 colour, Id index) {
  batch_.push_back({text, x, y, colour, index});
}

void ScreenLayer::EndTextBatch() {}

void ScreenLayer::drawTextBatch(QImage& frame, const QRegion& clip) {
  if (batch_.empty()) return;
  QPainter painter(&frame);
  // An empty region means no clipping, not that nothing is drawn.
  if (!clip.isEmpty()) painter.setClipRegion(clip);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (const TextItem& item : batch_) {
    const QFont itemFont = font(item.font);
    const QFontMetricsF metrics(itemFont);
    painter.setFont(itemFont);
    painter.setPen(ToQColor(item.colour));
    // QPainter places text by its baseline, so the ascent is added to make the item's y the top of
    // its first line.
    qreal y = item.y + metrics.ascent();
    for (const QString& line : Lines(item.text)) {
      painter.drawText(QPointF(item.x, y), line);
      y += metrics.lineSpacing();
    }
  }
  // Emptied once drawn, so a second call without new text leaves the frame untouched.
  batch_.clear();
}

void ScreenLayer::InitInput(bool, bool mouse) { mouse_ = mouse; }

MouseState ScreenLayer::GetMouseState() {
  ViewSurface* view = mouse_ ? focusedView() : nullptr;
  return view ? view->takeMouse() : MouseState{};
}

bool ScreenLayer::KeyPressed(int keyCode) {
  ViewSurface* view = focusedView();
  return view && view->keyHeld(keyCode);
}

}  // namespace threed
