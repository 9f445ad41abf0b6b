// The dream text's font and colour as the dream settings give them (the 3D layer draws the
// dream view with them).
#pragma once

#include <QColor>
#include <QFont>

// The dream font from the dream settings; its size rounded to a whole number, halves to even.
QFont DreamFont();
// The dream text colour from the three dream colour fractions.
QColor DreamColor();
