// What the online windows share in placing and lettering their controls: a rectangle given in
// twips as the layouts give it, and the "Arial" of their captions.
#pragma once

#include <QFont>
#include <QRect>

namespace onlinewindows {

inline QRect twips(int left, int top, int width, int height) {
  return QRect(left / 15, top / 15, width / 15, height / 15);
}

inline QFont arial(double points, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace onlinewindows
