// A picture box of the 2D scene that shows one frame at its own size from its top-left
// corner, as a picture box shows its picture: the players hand it ready composites, so
// showing a frame copies no pixels and scales nothing.
#pragma once

#include <QImage>
#include <QLabel>

class FramePicture : public QLabel {
 public:
  explicit FramePicture(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  void setFrame(const QImage& frame) {
    frame_ = frame;
    update();
  }
  const QImage& frame() const { return frame_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QImage frame_;
};
