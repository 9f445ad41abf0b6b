// The painting window "Xaro's Paintings": the painting the companion composes from two stored
// bitmaps. Nothing in the program opens it; MakePainting draws into it without showing it.
#pragma once

#include <QLabel>

#include "online/Painting.h"
#include "platform/windows/Forms.h"

class AiPainting : public Form {
  Q_OBJECT
 public:
  AiPainting();

  QLabel Picture4;                      // the painting, at its own size from the top-left corner
  painting::PaintingControls controls;  // the imaging controls and the base layers

  void MakePainting();
};
