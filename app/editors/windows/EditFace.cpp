// The edit windows' face.
#include "editors/windows/EditFace.h"

#include <QPainter>

#include "core/windows/PersonalityArtwork.h"

// Paints a window-sized pixmap with a panel reaching two pixels beyond each box on every side and
// recolours the labels in place, so the boxes must already have their geometry.
QPixmap EditFace(QWidget& window, std::initializer_list<const QWidget*> boxes,
                 std::initializer_list<QLabel*> labels) {
  QPixmap face = artwork::paleFace(window.size());
  QPainter painter(&face);
  for (const QWidget* box : boxes)
    artwork::drawPanel(painter, box->geometry().adjusted(-2, -2, 2, 2));
  painter.end();
  for (QLabel* label : labels) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, artwork::kPurple);
    label->setPalette(palette);
  }
  return face;
}
