// The picture controls of the program's windows: an image control (a picture or none, with
// click and pointer-move handlers), a picture box (a picture that other controls copy from)
// and a label (a caption). Handlers run under the standard error report as window.Name_Event.
// A window's outline can be cut from its picture's key colour.
#pragma once

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <functional>
#include <string>

class PictureImage : public QLabel {
  Q_OBJECT
 public:
  PictureImage(QWidget* parent, std::string window, std::string name);

  const QPixmap& Picture() const { return picture_; }
  // Shows `picture` scaled to the control; an empty picture clears the control, so what lies
  // under it shows through.
  void setPicture(const QPixmap& picture);
  void clearPicture() { setPicture(QPixmap()); }
  bool hasPicture() const { return !picture_.isNull(); }
  bool Enabled() const { return isEnabled(); }

  void onClick(std::function<void()> handler) { click_ = std::move(handler); }
  void onMouseMove(std::function<void()> handler) { mouseMove_ = std::move(handler); }
  // Runs the click handler as a click on the control would (a disabled control ignores it).
  void click();

 protected:
  // Draws only the part of the picture that needs it: a ball moving over the picture
  // repaints a few pixels, not the whole picture.
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void refresh();
  std::string window_;
  std::string name_;
  QPixmap picture_;
  std::function<void()> click_;
  std::function<void()> mouseMove_;
};

// A caption shown in a window; the caption is the program's Windows-1252 text.
class Caption : public QLabel {
  Q_OBJECT
 public:
  Caption(QWidget* parent, const std::string& caption = {});
  std::string text1252() const;
  void setCaption(const std::string& caption);
};

// The outline of a picture: every pixel that is not the key colour. The default key colour is
// magenta (255, 0, 255), the mask colour of the system's shaped windows.
QRegion outlineOf(const QImage& picture, QColor key = QColor(255, 0, 255));

// Calls `paint` with each rectangle of `region`, the painter clipped to that rectangle alone,
// and leaves the painter unclipped. A widget repainting small scattered patches (the magic
// balls moving over the scene) paints each patch by itself: painted through the whole region
// at once, the clip's many spans hand every fill to the painter's thread pool.
void paintEachPart(QPainter& painter, const QRegion& region,
                   const std::function<void(const QRect& part)>& paint);
