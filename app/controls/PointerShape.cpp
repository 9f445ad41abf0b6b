// Pointer-shape numbers to cursors.
#include "controls/PointerShape.h"

#include <QCursor>
#include <QPixmap>
#include <QWidget>

// Sets a widget's cursor from a shape number, clearing the widget's own cursor for 0 and for
// numbers with no shape, so that it shows its parent's.
void applyPointerShape(QWidget* widget, int shape, const QImage& customPointer) {
  static const Qt::CursorShape kShapes[] = {
      Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
      Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
      Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,
      Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor};
  // With a null picture 99 falls through both tests, since the table ends at 15, and the cursor is
  // unset.
  if (shape == 99 && !customPointer.isNull())
    widget->setCursor(QCursor(QPixmap::fromImage(customPointer)));
  else if (shape > 0 && shape < int(std::size(kShapes)))
    widget->setCursor(kShapes[shape]);
  else
    widget->unsetCursor();
}
