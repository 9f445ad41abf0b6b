// A picture box that shows a 3D view: it attaches itself to a viewport's name, shows each frame
// the layer presents, gathers the mouse's movement and buttons for the layer's input, and shows
// a plain notice in place of the picture when the 3D engine could not be created.
#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QSet>
#include <QWidget>
#include <QWindow>
#include <string>

#include "threed/irrlicht/Engine3D.h"

class ViewPictureBox : public QWidget, public threed::ViewSurface {
  Q_OBJECT
 public:
  ViewPictureBox(QWidget* parent, std::string viewportName);
  ~ViewPictureBox() override;
  const QImage& frame() const { return frame_; }

  int pixelWidth() const override { return width(); }
  int pixelHeight() const override { return height(); }
  bool shown() const override { return isVisible(); }
  bool seen() const override;
  bool focused() const override { return hasFocus(); }
  void showFrame(const QImage& frame) override;
  // Only `changed` is copied and painted again.
  void showFramePart(const QImage& frame, const QRect& changed) override;
  threed::MouseState takeMouse() override;
  bool keyHeld(int keyCode) const override { return keys_.contains(keyCode); }

 protected:
  // Runs before each painting of the box (a view that draws itself on demand draws here).
  virtual void beforePaint() {}
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QRegion uncovered() const;
  bool painting_ = false;
  // The window whose exposure the box follows, and whether it was last reported covered.
  QPointer<QWindow> watched_;
  bool covered_ = false;
  std::string name_;
  QImage frame_;
  threed::MouseState mouse_;
  QSet<int> keys_;  // DirectInput codes of the keys held
  QPoint last_;
  bool tracking_ = false;
};
