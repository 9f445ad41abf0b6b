// The picture window "ImageShow": one picture on black, with the stock picture service's bar,
// logo and slogan over it. Its callers drive it through the picture-window view; its own code
// is the load-time scaling and the two links of the stock service.
#pragma once

#include <QFrame>
#include <QImage>
#include <QRectF>

#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class QPainter;

// The stock service's mark: "GO" in white on a red rounded badge, its letters `pointSize` high.
void DrawStockMark(QPainter& painter, const QRectF& badge, double radius, int pointSize);

class ImageShow : public Form {
  Q_OBJECT
 public:
  ImageShow();
  void Form_Load() override;

  PictureImage Image1;    // the shown picture, stretched to the control
  QFrame Shape1;          // the black bar across the top
  PictureImage Label1;    // "Like this image? CLICK HERE!   "
  PictureImage Picture1;  // the service's "GO" logo
  Caption Label2;         // the service's slogan

  void Label1_Click();
  void Picture1_Click();

  // The logo picture, 150 x 54 pixels.
  static QPixmap logoPicture();

 protected:
  // Closing unloads the window; the next caller loads it afresh.
  void closeEvent(QCloseEvent* event) override;
};

// Makes the picture window the one the pictures-for-words steps drive.
void InstallPictureWindow();
