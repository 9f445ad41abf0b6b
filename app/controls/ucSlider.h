// ucSlider: the program's integer slider. A rail and a thumb, horizontal or vertical; the user
// drags the thumb and the host window's code sets and reads Value. Every assignment to Value
// brings it into Min..Max and announces a change with Change, then ArrivedLast at Max and
// ArrivedFirst at Min. While a drag is in progress the shared value tip shows the value beside
// the thumb. Drawing goes into a retained surface that stays until the next Refresh.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

class PropertyBag;

class ucSlider : public QWidget {
  Q_OBJECT

 public:
  // A new slider: vertical, 0 to 10, value 0, enabled, tip on, thumb at the minimum end.
  explicit ucSlider(QWidget* parent = nullptr);
  ~ucSlider() override;

  // Enabled is the slider's own flag, not the widget's: a disabled slider starts no drag but
  // still raises Click on a left release over it, so the widget itself stays enabled.
  bool Enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  uint32_t BackColor() const { return backColor_; }
  void setBackColor(uint32_t color);
  int MousePointer() const { return mousePointer_; }
  void setMousePointer(int shape);
  QImage MouseIcon() const { return mouseIcon_; }
  void setMouseIcon(const QImage& icon);
  int Max() const { return max_; }
  void setMax(int newMax);
  int Min() const { return min_; }
  void setMin(int newMin);
  int Value() const { return value_; }
  void setValue(int newValue);
  int Orientation() const { return orientation_; }
  void setOrientation(int orientation);
  int RailStyle() const { return railStyle_; }
  void setRailStyle(int style);
  QImage SliderImage() const { return thumbImage_; }
  void setSliderImage(const QImage& image);
  QImage RailImage() const { return railImage_; }
  void setRailImage(const QImage& image);
  bool ShowValueTip() const { return showValueTip_; }
  void setShowValueTip(bool show);

  // The stored properties the host window keeps for the slider.
  void ReadProperties(const PropertyBag& bag);
  void WriteProperties(PropertyBag& bag) const;

  // Draws rail and thumb (and, while dragging with the tip on, the tip) into the surface.
  void Refresh();

  // Run-time state, read by hosts and tests.
  bool isDragging() const { return dragging_; }
  double thumbLeft() const { return thumbLeft_; }
  double thumbTop() const { return thumbTop_; }
  int thumbWidth() const;
  int thumbHeight() const;
  QRect railRect() const { return railRect_; }  // the groove drawn when the rail is no picture

 Q_SIGNALS:
  void Click();
  void ArrivedFirst();
  void ArrivedLast();
  void Change();
  void MouseDown(int shift);
  void MouseUp(int shift);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool hasPictureRail() const;
  bool setValueRange(const QString& procedure);
  double trackOffsetFor(int value, double track) const;
  void placeThumbForValue();
  void layOut();
  void dragTo(float x, float y);
  int positionToValue();
  void resetThumb();
  void showTip();

  // Run-time state.
  bool dragging_ = false;
  float grabX_ = 0, grabY_ = 0;
  QRect railRect_;
  double thumbLeft_ = 0, thumbTop_ = 0;
  int valueRange_ = 10;
  int lastValue_ = 0;

  // Properties.
  bool enabled_ = true;
  int orientation_ = 1;
  int railStyle_ = 0;
  bool showValueTip_ = true;
  int min_ = 0;
  int max_ = 10;
  int value_ = 0;
  uint32_t backColor_ = 0x8000000F;
  int mousePointer_ = 0;
  QImage mouseIcon_;
  QImage thumbImage_;
  QImage railImage_;

  QImage surface_;  // the retained drawing surface
};
