// The face of the small edit windows of the rule and spelling lists, in the look of the list
// windows beside them: the pale patterned face, a sunken panel around each box and dark purple
// lettering.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <initializer_list>

// Draws the face for `window` at its present size and letters its labels to match.
QPixmap EditFace(QWidget& window, std::initializer_list<const QWidget*> boxes,
                 std::initializer_list<QLabel*> labels);
