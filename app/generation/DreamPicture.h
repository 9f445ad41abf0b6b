// The dream view's picture: the dream background stretched over the view and the newest dream
// sentence, wrapped to the view's width less 200 pixels, centred as one block in the dream
// font and colour. The dream window paints it; tests draw it into an image.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <optional>
#include <string>

class QPainter;

// The dream font from the dream settings; its size rounded to a whole number, halves to even.
QFont DreamFont();
// The dream text colour from the three dream colour fractions.
QColor DreamColor();
// The dream background picture of DreamLandImagePath (null when it cannot be read).
QImage LoadDreamBackground();

// `text` broken at blanks into lines joined by CR LF, each line keeping the blank after its
// last word and no wider than `width` pixels where a single word allows (a word wider than
// that stands alone on its line); the text itself when it fits. Nothing when the text has no
// blank and is too wide.
std::optional<std::string> WordWrapText(const std::string& text, const QFont& font, int width);

// The wrap width of a dream view `viewWidth` pixels wide.
inline int DreamWrapWidth(int viewWidth) { return viewWidth - 200; }

// Draws the view: the background (or a night gradient when there is none) over `size`, then
// `wrapped` centred in `font` and `colour`.
void DrawDreamView(QPainter& painter, QSize size, const QImage& background,
                   const std::string& wrapped, const QFont& font, const QColor& colour);
