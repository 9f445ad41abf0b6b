// The painting window and its one procedure.
#include "online/windows/AiPainting.h"

// Builds a window around one sunken label and gives `controls` a callback that puts a finished
// image into it. MakePainting passes on those same controls.
AiPainting::AiPainting() : Form("AiPainting"), Picture4(this) {
  setObjectName(QStringLiteral("AiPainting"));
  setWindowTitle(QStringLiteral("Xaro's Paintings"));
  setStyleSheet(QStringLiteral("AiPainting { background: rgb(236, 233, 216); }"));
  setAttribute(Qt::WA_StyledBackground);
  resize(501, 310);
  Picture4.setGeometry(4, 4, 493, 293);
  Picture4.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Picture4.setFrameShape(QFrame::StyledPanel);
  Picture4.setFrameShadow(QFrame::Sunken);
  controls.showPainting = [this](const QImage& painting) {
    Picture4.setPixmap(QPixmap::fromImage(painting));
    // Draws at once instead of waiting for the event loop.
    Picture4.repaint();
  };
}

void AiPainting::MakePainting() { painting::MakePainting(controls); }
