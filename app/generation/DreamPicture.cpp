// Drawing the dream view with QPainter.
#include "generation/DreamPicture.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "generation/Backdrop.h"
#include "platform/DataPaths.h"
#include "platform/Numbers.h"
#include "platform/Text1252.h"

namespace {

int TextWidth(const QFontMetrics& metrics, const std::string& text) {
  return metrics.horizontalAdvance(text1252::toQString(text));
}

int ColourPart(float fraction) {
  return std::clamp(static_cast<int>(std::lround(fraction * 255.0f)), 0, 255);
}

}  // namespace

QFont DreamFont() {
  QFont font(text1252::toQString(g.BotFontDreamName));
  const auto size = numbers::toInteger(g.BotFontDreamSize);
  font.setPointSize(std::max<int>(1, size.value_or(36)));
  font.setBold(g.BotFontDreamBold);
  font.setItalic(g.BotFontDreamItalic);
  font.setUnderline(g.BotFontDreamUnderline);
  return font;
}

QColor DreamColor() {
  return QColor(ColourPart(g.BotFontDreamColorR), ColourPart(g.BotFontDreamColorG),
                ColourPart(g.BotFontDreamColorB));
}

QImage LoadDreamBackground() {
  if (g.DreamLandImagePath.empty()) return {};
  return QImage(paths::nativePath(g.DreamLandImagePath));
}

std::optional<std::string> WordWrapText(const std::string& text, const QFont& font, int width) {
  const QFontMetrics metrics(font);
  if (text.empty() || TextWidth(metrics, text) <= width) return text;
  if (text.find(' ') == std::string::npos) return std::nullopt;
  std::string wrapped;
  std::string line;
  size_t from = 0;
  while (from <= text.size()) {
    const size_t blank = text.find(' ', from);
    const bool last = blank == std::string::npos;
    const std::string word = text.substr(from, last ? std::string::npos : blank - from);
    const std::string piece = last ? word : word + " ";
    if (!line.empty() && TextWidth(metrics, line + word) > width) {
      wrapped += line + "\r\n";
      line.clear();
    }
    line += piece;
    if (last) break;
    from = blank + 1;
  }
  return wrapped + line;
}

void DrawDreamView(QPainter& painter, QSize size, const QImage& background,
                   const std::string& wrapped, const QFont& font, const QColor& colour) {
  const QRect whole(QPoint(0, 0), size);
  if (background.isNull()) {
    PaintBackdrop(painter, whole, QColor(12, 10, 40), QColor(70, 40, 110));
  } else {
    painter.drawImage(whole, background);
  }
  if (wrapped.empty()) return;
  QString text = text1252::toQString(wrapped);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  painter.setFont(font);
  painter.setPen(colour);
  const QRect block = QFontMetrics(font).boundingRect(QRect(0, 0, 100000, 100000),
                                                      Qt::AlignLeft | Qt::AlignTop, text);
  const QRect placed(size.width() / 2 - block.width() / 2, size.height() / 2 - block.height() / 2,
                     block.width(), block.height());
  painter.drawText(placed, Qt::AlignLeft | Qt::AlignTop, text);
}
