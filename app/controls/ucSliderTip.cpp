// The shared value tip of the sliders.
#include "controls/ucSliderTip.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPointer>

#include "controls/EdgeDrawing.h"
#include "platform/ColorValue.h"

namespace {
QPointer<ucSliderTip>& sharedTip() {
  static QPointer<ucSliderTip> tip;
  return tip;
}

const QColor kTipBackground(192, 192, 255);
}  // namespace

ucSliderTip::ucSliderTip()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
  setObjectName(QStringLiteral("ucSliderTip"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  QFont windowFont(QStringLiteral("Tahoma"));
  windowFont.setPointSizeF(8.25);
  setFont(windowFont);
  lblTip_ = new QLabel(this);
  lblTip_->setObjectName(QStringLiteral("lblTip"));
  QFont labelFont(QStringLiteral("Arial"), 9);
  labelFont.setBold(true);
  labelFont.setItalic(true);
  lblTip_->setFont(labelFont);
  lblTip_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblTip_->setAutoFillBackground(false);
  lblTip_->setMargin(0);
  QPalette palette = lblTip_->palette();
  palette.setColor(QPalette::WindowText, colorFromValue(SystemColor::WindowText));
  lblTip_->setPalette(palette);
  lblTip_->setGeometry(2, 1, 31, 21);
}

ucSliderTip* ucSliderTip::open() {
  if (!sharedTip()) sharedTip() = new ucSliderTip;
  return sharedTip();
}

ucSliderTip* ucSliderTip::current() { return sharedTip(); }

void ucSliderTip::close() { delete sharedTip().data(); }

QSize ucSliderTip::setText(const QString& text) {
  // The label sizes itself to its caption in its own font, so no digit is ever cut off.
  QFontMetrics metrics(lblTip_->font());
  QSize size(metrics.horizontalAdvance(text), metrics.height());
  lblTip_->setText(text);
  lblTip_->resize(size);
  lblTip_->repaint();
  return size;
}

void ucSliderTip::resizeEvent(QResizeEvent*) {
  // A raised one-pixel frame: light top row and left column, dark right column and bottom
  // row; the dark lines are drawn last, so they own the top-right and bottom-left corners.
  surface_ = QImage(size(), QImage::Format_RGB32);
  surface_.fill(kTipBackground);
  QPainter painter(&surface_);
  int w = width(), h = height();
  QColor light = colorFromValue(SystemColor::Highlight3D),
         dark = colorFromValue(SystemColor::DarkShadow3D);
  drawLineExclusive(painter, 0, 0, w, 0, light);
  drawLineExclusive(painter, 0, 0, 0, h, light);
  drawLineExclusive(painter, w - 1, 0, w - 1, h, dark);
  drawLineExclusive(painter, 0, h - 1, w, h - 1, dark);
  update();
}

void ucSliderTip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (surface_.size() != size()) painter.fillRect(rect(), kTipBackground);
  painter.drawImage(0, 0, surface_);
}
