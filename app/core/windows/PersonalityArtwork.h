// The artwork of the personality windows, drawn at run time: a pale patterned face with dark
// purple lettering, purple bands, framed panels and raised button faces, so the chooser, the
// new-personality window, the word-weight window and the reply correction windows share one look.
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

namespace artwork {

// A place given in twips (15 to the pixel), in pixels.
QRect Twips(int left, int top, int width, int height);
// A font of the windows' designs.
QFont Font(const char* family, double points, bool bold = false);

inline const QColor kPurple{74, 28, 104};
inline const QColor kBand{112, 56, 150};

// A pale face with a fine diagonal pattern, of the given size in pixels.
QPixmap paleFace(QSize size);
// A purple band with white lettering, wrapped inside `area`.
void drawBand(QPainter& painter, const QRect& area, const QString& text, int pointSize = 8);
// Dark purple lettering, centred in `area` unless `flags` say otherwise.
void drawLettering(QPainter& painter, const QRect& area, const QString& text, int pointSize,
                   bool bold = true, int flags = 0x0084 /* Qt::AlignCenter */);
// A raised button face with its caption.
void drawButtonFace(QPainter& painter, const QRect& area, const QString& caption,
                    int pointSize = 10);
// A picture of the given size holding a raised button face, for a picture button.
QPixmap buttonPicture(QSize size, const QString& caption, int pointSize = 10);
// The face of a small naming window: the prompt and, under it, the request for plain names.
QPixmap namingFace(QSize size, const QString& prompt);
// A sunken frame around a panel of the face.
void drawPanel(QPainter& painter, const QRect& area);
// A thin framed word, like the small Delete buttons.
QPixmap framedWord(QSize size, const QString& word, bool arrowUnderRight = false);

}  // namespace artwork
