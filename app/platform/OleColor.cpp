// System colours map onto the application palette's roles.
#include "platform/OleColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace olecolor {

QColor toQColor(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  if (bits & 0x80000000u) {
    // Read at each call, so a changed palette shows in the next conversion.
    const QPalette palette = QGuiApplication::palette();
    // Only the low byte selects the role: 0x80000008 gives 8, the text colour.
    switch (bits & 0xFF) {
      case 5: return palette.color(QPalette::Base);                // window background
      case 8: return palette.color(QPalette::Text);                // window text
      case 15: return palette.color(QPalette::Button);             // button face
      case 18: return palette.color(QPalette::ButtonText);         // button text
      case 13: return palette.color(QPalette::Highlight);          // highlight
      case 14: return palette.color(QPalette::HighlightedText);    // highlighted text
      default: return palette.color(QPalette::WindowText);
    }
  }
  // Red is the lowest byte: 0x00FF8040 gives red 64, green 128, blue 255.
  return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                static_cast<int>((bits >> 16) & 0xFF));
}

// Alpha is dropped and the high bit stays clear, so a system colour sent through toQColor comes
// back as a plain RGB value.
int32_t fromQColor(const QColor& colour) {
  return static_cast<int32_t>(static_cast<uint32_t>(colour.red()) |
                              (static_cast<uint32_t>(colour.green()) << 8) |
                              (static_cast<uint32_t>(colour.blue()) << 16));
}

}  // namespace olecolor
