// The integer slider: property rules, layout, drawing, dragging with snapping, and the value tip.
#include "controls/ucSlider.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <limits>

#include "controls/ControlError.h"
#include "controls/EdgeDrawing.h"
#include "controls/InputCodes.h"
#include "controls/PointerShape.h"
#include "controls/PropertyBag.h"
#include "controls/ucSliderTip.h"
#include "platform/ColorValue.h"

namespace {
constexpr int kDefaultThumbSize = 16;
constexpr int kPictureRail = 99;
constexpr uint32_t kDefaultBackColor = 0x8000000F;
constexpr qint64 kInt32Min = std::numeric_limits<int32_t>::min();
constexpr qint64 kInt32Max = std::numeric_limits<int32_t>::max();

// Round to the nearest integer, halves to the even neighbour (2.5 gives 2, 7.5 gives 8).
double roundEven(double value) { return std::nearbyint(value); }

int clampToInt(double value) {
  if (!(value == value)) return 0;
  return int(std::clamp(value, double(kInt32Min), double(kInt32Max)));
}

// The rail edge for each rail style; -1 where no rail is drawn.
int railEdgeFor(int style) {
  switch (style) {
    case 0: return Edge::Sunken;
    case 1: return Edge::Raised;
    case 2: return Edge::SunkenOuter;
    case 3: return Edge::RaisedInner;
    case 4: return 0;
    default: return -1;
  }
}

controls::ErrorChoice sliderError(const QString& procedure, int number) {
  return controls::reportErrorUntilAnswered(
      {QStringLiteral("ucSlider"), procedure, number, controls::errorDescription(number)});
}
}  // namespace

ucSlider::ucSlider(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A new slider: the defaults of the fields, then the thumb to the minimum end.
  valueRange_ = max_ - min_;
  lastValue_ = value_;
  resetThumb();
}

ucSlider::~ucSlider() { ucSliderTip::close(); }

int ucSlider::thumbWidth() const {
  return thumbImage_.isNull() ? kDefaultThumbSize : thumbImage_.width();
}

int ucSlider::thumbHeight() const {
  return thumbImage_.isNull() ? kDefaultThumbSize : thumbImage_.height();
}

bool ucSlider::hasPictureRail() const { return railStyle_ == kPictureRail && !railImage_.isNull(); }

// ---- properties ----

void ucSlider::setEnabled(bool enabled) { enabled_ = enabled; }

void ucSlider::setBackColor(uint32_t color) {
  backColor_ = color;
  Refresh();
}

void ucSlider::setMousePointer(int shape) {
  if (shape < std::numeric_limits<int16_t>::min() || shape > std::numeric_limits<int16_t>::max()) {
    sliderError(QStringLiteral("MousePointer[Let]"), 6);
    return;
  }
  mousePointer_ = shape;
  applyPointerShape(this, mousePointer_, mouseIcon_);
}

void ucSlider::setMouseIcon(const QImage& icon) {
  mouseIcon_ = icon;
  applyPointerShape(this, mousePointer_, mouseIcon_);
}

void ucSlider::setValue(int newValue) {
  int value = newValue;
  if (value < min_) value = min_;
  if (value > max_) value = max_;
  value_ = value;
  if (value_ == lastValue_) return;
  if (!dragging_) placeThumbForValue();
  Refresh();
  lastValue_ = value_;
  Q_EMIT Change();
  // The handlers of Change may have assigned another value; the end tests read it afresh.
  if (value_ == max_) Q_EMIT ArrivedLast();
  if (value_ == min_) Q_EMIT ArrivedFirst();
}

void ucSlider::setMin(int newMin) {
  if (newMin >= max_ &&
      sliderError(QStringLiteral("Min[Let]"), 380) == controls::ErrorChoice::Abort)
    return;
  min_ = newMin;
  // The value follows to the new minimum; its placement still uses the old range.
  setValue(newMin);
  setValueRange(QStringLiteral("Min[Let]"));
}

void ucSlider::setMax(int newMax) {
  if (newMax <= min_ &&
      sliderError(QStringLiteral("Max[Let]"), 380) == controls::ErrorChoice::Abort)
    return;
  max_ = newMax;
  // The value is not pulled down: it may read above Max until the next assignment.
  setValueRange(QStringLiteral("Max[Let]"));
}

bool ucSlider::setValueRange(const QString& procedure) {
  qint64 range = qint64(max_) - qint64(min_);
  if (range < kInt32Min || range > kInt32Max) {
    sliderError(procedure, 6);
    return false;
  }
  valueRange_ = int(range);
  return true;
}

void ucSlider::setOrientation(int orientation) {
  orientation_ = orientation;
  resetThumb();
  layOut();
}

void ucSlider::setRailStyle(int style) {
  railStyle_ = style;
  layOut();
}

void ucSlider::setSliderImage(const QImage& image) {
  thumbImage_ = image;
  layOut();
}

void ucSlider::setRailImage(const QImage& image) {
  railImage_ = image;
  layOut();
}

void ucSlider::setShowValueTip(bool show) { showValueTip_ = show; }

// ---- stored properties ----

void ucSlider::ReadProperties(const PropertyBag& bag) {
  const QString procedure = QStringLiteral("UserControl_ReadProperties");
  // Reads one number; a failing key is reported and, on Ignore, skipped. False on Abort.
  auto readNumber = [&](const char* key, qint64 fallback, qint64 lowest, qint64 highest,
                        auto apply) {
    for (;;) {
      PropertyBag::Number number =
          bag.readNumber(QString::fromLatin1(key), fallback, lowest, highest);
      if (number.error == 0) {
        apply(number.value);
        return true;
      }
      controls::ErrorChoice choice =
          controls::reportError({QStringLiteral("ucSlider"), procedure, number.error,
                                 controls::errorDescription(number.error)});
      if (choice == controls::ErrorChoice::Abort) return false;
      if (choice == controls::ErrorChoice::Ignore) return true;
    }
  };
  auto asInt = [](int& field) { return [&field](qint64 v) { field = int(v); }; };

  // Colours are stored as signed or as unsigned 32-bit numbers; both mean the same bits.
  if (!readNumber("BackColor", kDefaultBackColor, kInt32Min, 0xFFFFFFFFll,
                  [this](qint64 v) { backColor_ = uint32_t(v); }))
    return;
  if (!readNumber("MousePointer", 0, std::numeric_limits<int16_t>::min(),
                  std::numeric_limits<int16_t>::max(), asInt(mousePointer_)))
    return;
  mouseIcon_ = bag.read(QStringLiteral("MouseIcon"), QImage()).value<QImage>();
  applyPointerShape(this, mousePointer_, mouseIcon_);
  enabled_ = bag.readBool(QStringLiteral("Enabled"), true);
  if (!readNumber("Orientation", 1, kInt32Min, kInt32Max, asInt(orientation_))) return;
  if (!readNumber("RailStyle", 0, kInt32Min, kInt32Max, asInt(railStyle_))) return;
  showValueTip_ = bag.readBool(QStringLiteral("ShowValueTip"), true);
  if (!readNumber("Min", 0, kInt32Min, kInt32Max, asInt(min_))) return;
  if (!readNumber("Max", 10, kInt32Min, kInt32Max, asInt(max_))) return;
  if (!readNumber("Value", 0, kInt32Min, kInt32Max, asInt(value_))) return;
  thumbImage_ = bag.read(QStringLiteral("SliderImage"), QImage()).value<QImage>();
  railImage_ = bag.read(QStringLiteral("RailImage"), QImage()).value<QImage>();
  setValueRange(procedure);
  lastValue_ = value_;
  // Both coordinates, whatever the orientation; the host's sizing lays the slider out again.
  double trackX = width() - thumbWidth(), trackY = height() - thumbHeight();
  thumbLeft_ = trackOffsetFor(value_, trackX);
  thumbTop_ = trackY - trackOffsetFor(value_, trackY);
}

void ucSlider::WriteProperties(PropertyBag& bag) const {
  bag.write(QStringLiteral("BackColor"), int32_t(backColor_), int32_t(kDefaultBackColor));
  bag.write(QStringLiteral("Enabled"), enabled_, true);
  bag.write(QStringLiteral("MouseIcon"), mouseIcon_, QImage());
  bag.write(QStringLiteral("MousePointer"), mousePointer_, 0);
  bag.write(QStringLiteral("SliderImage"), thumbImage_, QImage());
  bag.write(QStringLiteral("Orientation"), orientation_, 1);
  bag.write(QStringLiteral("RailImage"), railImage_, QImage());
  bag.write(QStringLiteral("RailStyle"), railStyle_, 0);
  bag.write(QStringLiteral("ShowValueTip"), showValueTip_, true);
  bag.write(QStringLiteral("Min"), min_, 0);
  bag.write(QStringLiteral("Max"), max_, 10);
  bag.write(QStringLiteral("Value"), value_, 0);
}

// ---- position and value ----

// Offset of a value's thumb position from the minimum end, for a track of the given length.
// A range of 0 (Min equal to Max, which stored data or an ignored error can leave) puts every
// value at the minimum end instead of dividing by zero.
double ucSlider::trackOffsetFor(int value, double track) const {
  if (valueRange_ == 0) return 0;
  return track * (double(value) - double(min_)) / double(valueRange_);
}

void ucSlider::placeThumbForValue() {
  if (orientation_ == 0) {
    thumbLeft_ = trackOffsetFor(value_, width() - thumbWidth());
  } else if (orientation_ == 1) {
    double track = height() - thumbHeight();
    thumbTop_ = track - trackOffsetFor(value_, track);
  }
}

int ucSlider::positionToValue() {
  if (orientation_ != 0 && orientation_ != 1) return 0;
  bool horizontal = orientation_ == 0;
  double track = horizontal ? width() - thumbWidth() : height() - thumbHeight();
  double& position = horizontal ? thumbLeft_ : thumbTop_;
  if (track == 0) {
    position = 0;  // no track: the value is 0 before clamping
    return 0;
  }
  double along = horizontal ? position : track - position;
  int value = clampToInt(roundEven(along / track * valueRange_ + min_));
  double offset = trackOffsetFor(value, track);
  position = horizontal ? offset : track - offset;
  return value;
}

void ucSlider::resetThumb() {
  if (orientation_ == 0) {
    thumbLeft_ = 0;
    thumbTop_ = 0;
  } else if (orientation_ == 1) {
    thumbLeft_ = 0;
    thumbTop_ = height() - thumbHeight();
  }
}

// ---- layout and drawing ----

void ucSlider::layOut() {
  if (orientation_ != 0 && orientation_ != 1) {
    Refresh();
    return;
  }
  bool horizontal = orientation_ == 0;
  int thumbW = thumbWidth(), thumbH = thumbHeight();
  int railW = railImage_.width(), railH = railImage_.height();
  bool pictureRail = hasPictureRail();

  // Outer size: a picture rail fixes both; a plain slider keeps its length, its thickness is
  // the thumb's. Resizing may lay the slider out again first; the result is the same.
  if (pictureRail) {
    if (horizontal)
      resize(railW + 4, thumbH < railH ? railH : thumbH);
    else
      resize(thumbW < railW ? railW : thumbW, railH + 4);
  } else if (horizontal) {
    resize(width() == 0 ? thumbW : width(), thumbH);
  } else {
    resize(thumbW, height() == 0 ? thumbH : height());
  }

  // Across the track: centred on a picture rail that is thicker than the thumb.
  if (horizontal)
    thumbTop_ = (pictureRail && thumbH < railH) ? (railH - thumbH) / 2 : 0;
  else
    thumbLeft_ = (pictureRail && thumbW < railW) ? (railW - thumbW) / 2 : 0;

  placeThumbForValue();

  // The groove: 4 pixels thick on the thumb's centre line, 2 pixels beyond the centre's ends.
  if (horizontal) {
    int top = (thumbH - 4) / 2, left = thumbW / 2 - 2;
    railRect_ = QRect(left, top, width() - thumbW + 4, 4);
  } else {
    int top = thumbH / 2 - 2, left = (thumbW - 4) / 2;
    railRect_ = QRect(left, top, 4, height() - thumbH + 4);
  }
  Refresh();
}

void ucSlider::Refresh() {
  if (surface_.size() != size()) surface_ = QImage(size(), QImage::Format_RGB32);
  if (!surface_.isNull()) {
    surface_.fill(colorFromValue(backColor_));
    QPainter painter(&surface_);
    const int railLeft = railRect_.x(), railTop = railRect_.y();
    const int railRight = railLeft + railRect_.width(), railBottom = railTop + railRect_.height();
    if (railStyle_ == kPictureRail) {
      if (!railImage_.isNull()) {
        if (orientation_ == 0)
          painter.drawImage(2, (height() - railImage_.height()) / 2, railImage_);
        else if (orientation_ == 1)
          painter.drawImage((width() - railImage_.width()) / 2, 2, railImage_);
      }
    } else if (int edge = railEdgeFor(railStyle_); edge > 0) {
      drawEdge(painter, railLeft, railTop, railRight, railBottom, edge);
    }

    int left = int(roundEven(thumbLeft_)), top = int(roundEven(thumbTop_));
    if (!thumbImage_.isNull()) {
      painter.drawImage(left, top, thumbImage_);
    } else {
      int right = left + thumbWidth(), bottom = top + thumbHeight();
      painter.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)),
                       colorFromValue(SystemColor::ButtonFace));
      drawEdge(painter, left, top, right, bottom, Edge::Raised);
    }
  }
  update();
  if (showValueTip_ && dragging_) showTip();
}

void ucSlider::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (surface_.size() != size()) painter.fillRect(rect(), colorFromValue(backColor_));
  painter.drawImage(0, 0, surface_);
}

void ucSlider::resizeEvent(QResizeEvent*) { layOut(); }

void ucSlider::showEvent(QShowEvent*) { Refresh(); }

// ---- mouse ----

void ucSlider::mousePressEvent(QMouseEvent* event) {
  if (!enabled_ || mouseButtonCode(event->button()) != 1) return;
  dragging_ = true;
  float x = float(event->position().x()), y = float(event->position().y());
  float left = float(thumbLeft_), top = float(thumbTop_);
  bool onThumb =
      left <= x && x < left + float(thumbWidth()) && top <= y && y < top + float(thumbHeight());
  if (onThumb) {
    grabX_ = x - left;
    grabY_ = y - top;
  } else {
    // A press off the thumb brings the thumb's centre under the pointer at once.
    grabX_ = float(thumbWidth() / 2);
    grabY_ = float(thumbHeight() / 2);
    dragTo(x, y);
  }
  if (showValueTip_) showTip();
  Q_EMIT MouseDown(shiftCode(event->modifiers()));
}

void ucSlider::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) dragTo(float(event->position().x()), float(event->position().y()));
}

void ucSlider::dragTo(float x, float y) {
  if (orientation_ == 0) {
    float d = x - grabX_, track = float(width() - thumbWidth());
    thumbLeft_ = d < 0 ? 0 : (d > track ? track : d);
  } else if (orientation_ == 1) {
    float d = y - grabY_, track = float(height() - thumbHeight());
    thumbTop_ = d < 0 ? 0 : (d > track ? track : d);
  }
  // Snaps the thumb to its value's place; redraw and events only when the value changed.
  setValue(positionToValue());
}

void ucSlider::mouseReleaseEvent(QMouseEvent* event) {
  float x = float(event->position().x()), y = float(event->position().y());
  if (mouseButtonCode(event->button()) == 1 && x >= 0 && x < width() && y >= 0 && y < height())
    Q_EMIT Click();
  if (dragging_) Q_EMIT MouseUp(shiftCode(event->modifiers()));
  dragging_ = false;
  ucSliderTip::close();
}

// ---- value tip ----

void ucSlider::showTip() {
  QRect screenRect(mapToGlobal(QPoint(0, 0)), size());
  ucSliderTip* tip = ucSliderTip::open();
  QSize label = tip->setText(QString::number(value_));
  int w = label.width(), h = label.height();
  int x = 0, y = 0;
  if (orientation_ == 0) {
    // Centred over the thumb, its bottom edge 2 pixels above the thumb's top.
    x = int(roundEven(screenRect.left() + thumbLeft_ + (thumbWidth() - w - 4) / 2));
    y = int(roundEven(screenRect.top() + thumbTop_ - h - 5));
  } else if (orientation_ == 1) {
    // Left of the thumb, centred on its height.
    x = int(roundEven(screenRect.left() + thumbLeft_ - w - 6));
    y = int(roundEven(screenRect.top() + thumbTop_ + (thumbHeight() - h - 4) / 2));
  }
  // The tip is not kept inside the screen.
  tip->setGeometry(x, y, w + 4, h + 3);
  tip->show();
  tip->raise();
}
