// The owner-drawn picture button: looks, hover tracking, picture and mask, click sound and
// stored properties.
#include "controls/EasyButton.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <cmath>
#include <limits>

#include "controls/ClickSound.h"
#include "controls/ControlError.h"
#include "controls/EdgeDrawing.h"
#include "controls/InputCodes.h"
#include "controls/PointerShape.h"
#include "controls/PropertyBag.h"
#include "controls/WaveImage.h"
#include "platform/ColorValue.h"

namespace {
constexpr uint32_t kFrameColor = 0x00CFCFCF;
constexpr qint64 kInt32Min = std::numeric_limits<int32_t>::min();
constexpr qint64 kInt32Max = std::numeric_limits<int32_t>::max();

// The integer nearest to v, halves to the even neighbour.
int nearest(double v) { return int(std::nearbyint(v)); }

bool hasNonBlank(const QString& text) {
  for (QChar c : text)
    if (c != QLatin1Char(' ')) return true;
  return false;
}

Qt::Alignment alignmentFromFlags(int flags) {
  Qt::Alignment horizontal = (flags & 1)   ? Qt::AlignHCenter
                             : (flags & 2) ? Qt::AlignRight
                                           : Qt::AlignLeft;
  Qt::Alignment vertical = (flags & 4)   ? Qt::AlignVCenter
                           : (flags & 8) ? Qt::AlignBottom
                                         : Qt::AlignTop;
  return horizontal | vertical;
}

// Ten stereo frames of unsigned 8-bit samples at 8000 Hz, 1.25 ms, as a complete wave image.
constexpr uint8_t kBuiltInClick[78] = {
    'R',  'I',  'F',  'F',  70,   0,    0,    0,    'W',  'A',  'V',  'E',  'f',  'm',
    't',  ' ',  18,   0,    0,    0,    1,    0,                          // PCM
    2,    0,                                                              // stereo
    0x40, 0x1F, 0,    0,                                                  // 8000 samples per second
    0x80, 0x3E, 0,    0,                                                  // 16000 bytes per second
    2,    0,                                                              // block align
    8,    0,                                                              // bits per sample
    0,    0,                                                              // no extra format bytes
    'f',  'a',  'c',  't',  4,    0,    0,    0,    10,   0,    0,    0,  // ten sample frames
    'd',  'a',  't',  'a',  20,   0,    0,    0,    0x83, 0x83, 0xA9, 0xA9, 0x5A, 0x5A,
    0x00, 0x00, 0x00, 0x00, 0x51, 0x51, 0xCE, 0xCE, 0x7D, 0x7D, 0x6E, 0x6E, 0x5A, 0x5A};

std::vector<uint8_t> readWholeFile(const QString& name, bool* ok) {
  QFile file(name);
  *ok = file.open(QIODevice::ReadOnly);
  if (!*ok) return {};
  QByteArray data = file.readAll();
  *ok = file.error() == QFileDevice::NoError;
  return std::vector<uint8_t>(data.begin(), data.end());
}
}  // namespace

EasyButton::EasyButton(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  timer1_.setInterval(10);
  connect(&timer1_, &QTimer::timeout, this, &EasyButton::Timer1_Timer);
}

// The picture is a value the button owns and the sound is decoded from a copy when it plays,
// so nothing must be waited for here.
EasyButton::~EasyButton() = default;

const std::vector<uint8_t>& EasyButton::builtInClick() {
  static const std::vector<uint8_t> bytes(std::begin(kBuiltInClick), std::end(kBuiltInClick));
  return bytes;
}

int EasyButton::GetAlign(int align) {
  static const int kFlags[] = {5, 1, 9, 4, 0, 8, 6, 2, 10};
  return align >= 0 && align <= 8 ? kFlags[align] : 0;
}

int EasyButton::stripHeight() const { return nearest(pictureHeight_ / 4.0); }

// ---- properties ----

void EasyButton::setCaption(const QString& caption) {
  caption_ = caption;
  Q_EMIT PropertyChanged(QStringLiteral("Caption"));
  redrawCurrentLook();
}

void EasyButton::setAlign(int align) {
  align_ = align;
  redrawCurrentLook();
  Q_EMIT PropertyChanged(QStringLiteral("Align"));
}

void EasyButton::setUseSound(int mode) {
  useSound_ = mode;  // the buffer is neither filled nor cleared
  Q_EMIT PropertyChanged(QStringLiteral("UseSound"));
}

void EasyButton::setSoundFileName(const QString& name) {
  if (name.isEmpty()) {
    useSound_ = 0;
    soundFileName_.clear();
    Q_EMIT PropertyChanged(QStringLiteral("SoundFileName"));
    return;
  }
  if (!QFileInfo(name).isFile()) {
    controls::showMessage(QStringLiteral("File not found"), controls::kCriticalMessage);
    useSound_ = 0;
    soundFileName_.clear();
    return;
  }
  soundFileName_ = name;
  loadSoundFile(name);
  Q_EMIT PropertyChanged(QStringLiteral("SoundFileName"));
}

// Reads a sound file into the buffer. A file that is not a well-formed wave image empties the
// buffer, so it is never handed to the sound output; a file that cannot be read leaves it.
void EasyButton::loadSoundFile(const QString& name) {
  bool ok = false;
  std::vector<uint8_t> bytes = readWholeFile(name, &ok);
  if (!ok) return;
  if (isWellFormedWave(bytes))
    soundBytes_ = std::move(bytes);
  else
    soundBytes_.clear();
}

void EasyButton::setEnabled(bool enabled) {
  QWidget::setEnabled(enabled);
  redrawCurrentLook();
  Q_EMIT PropertyChanged(QStringLiteral("Enabled"));
}

void EasyButton::setBackColor(uint32_t color) {
  backColor_ = color;
  Q_EMIT PropertyChanged(QStringLiteral("BackColor"));
  redrawCurrentLook();
}

void EasyButton::setForeColor(uint32_t color) {
  foreColor_ = color;
  Q_EMIT PropertyChanged(QStringLiteral("ForeColor"));
  redrawCurrentLook();
}

void EasyButton::setFont(const QFont& font) {
  QWidget::setFont(font);
  Q_EMIT PropertyChanged(QStringLiteral("Font"));
  redrawCurrentLook();
}

void EasyButton::setMousePointer(int shape) {
  mousePointer_ = shape;
  applyPointerShape(this, mousePointer_, mouseIcon_);
  Q_EMIT PropertyChanged(QStringLiteral("MousePointer"));
}

void EasyButton::setMouseIcon(const QImage& icon) {
  mouseIcon_ = icon;
  applyPointerShape(this, mousePointer_, mouseIcon_);
  Q_EMIT PropertyChanged(QStringLiteral("MouseIcon"));
}

void EasyButton::setAccessKey(const QString& keys) {
  accessKey_ = keys;
  rebuildAccessKeys();
  Q_EMIT PropertyChanged(QStringLiteral("AccessKey"));
}

void EasyButton::rebuildAccessKeys() {
  for (QShortcut* shortcut : accessShortcuts_) delete shortcut;
  accessShortcuts_.clear();
  for (QChar key : accessKey_) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | int(key.toUpper().unicode())), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &EasyButton::AccessKeyPress);
    accessShortcuts_.push_back(shortcut);
  }
}

void EasyButton::setPicture(const QImage& picture) {
  picture_ = picture;
  Q_EMIT PropertyChanged(QStringLiteral("Picture"));
  clearMask();
  outline_ = QRegion();
  if (picture.isNull()) {
    hasPicture_ = false;  // the plain looks show from the next drawing on
    return;
  }
  pictureHeight_ = std::min(picture.height(), 32767);
  pictureWidth_ = std::min(picture.width(), 32767);
  pictureSurface_ = picture.convertToFormat(QImage::Format_RGB32);
  resize(pictureWidth_, stripHeight());
  clearBackImage();
  // The mask strip shapes the button: its white pixels are not part of it.
  paintStrip(nearest(pictureHeight_ * 3 / 4.0));
  const QRegion shape(
      QBitmap::fromImage(backImage_.createMaskFromColor(qRgb(255, 255, 255), Qt::MaskInColor)));
  if (unmasked_)
    outline_ = shape;
  else
    setMask(shape);
  paintStrip(0);
  if (hasNonBlank(caption_)) drawCaption(QRect(0, 0, width(), height()));
  hasPicture_ = true;
  update();
}

void EasyButton::setUnmasked(bool unmasked) {
  if (unmasked == unmasked_) return;
  unmasked_ = unmasked;
  // Unmasked, what lies outside the shape shows through, so the button no longer paints
  // every pixel it covers.
  setAttribute(Qt::WA_OpaquePaintEvent, !unmasked);
  if (unmasked) {
    outline_ = mask();
    clearMask();
  } else {
    if (!outline_.isEmpty()) setMask(outline_);
    outline_ = QRegion();
    passedPress_ = nullptr;
  }
  update();
}

void EasyButton::GetBytes() { soundBytes_ = builtInClick(); }

// ---- stored properties ----

void EasyButton::ReadProperties(const PropertyBag& bag) {
  // A key that cannot be read leaves its property as it was.
  auto readNumber = [&](const char* key, qint64 fallback, qint64 lowest, qint64 highest,
                        auto apply) {
    PropertyBag::Number number =
        bag.readNumber(QString::fromLatin1(key), fallback, lowest, highest);
    if (number.error == 0) apply(number.value);
  };
  QFont hostFont = parentWidget() ? parentWidget()->font() : QApplication::font();

  readNumber("Align", 5, kInt32Min, kInt32Max, [this](qint64 v) { align_ = int(v); });
  caption_ = bag.read(QStringLiteral("Caption"), QStringLiteral("Command")).toString();
  QVariant font = bag.read(QStringLiteral("Font"), hostFont);
  if (font.canConvert<QFont>()) QWidget::setFont(font.value<QFont>());
  readNumber("BackColor", 0x00E0E0E0, kInt32Min, 0xFFFFFFFFll,
             [this](qint64 v) { backColor_ = uint32_t(v); });
  readNumber("ForeColor", 0, kInt32Min, 0xFFFFFFFFll,
             [this](qint64 v) { foreColor_ = uint32_t(v); });
  QWidget::setEnabled(bag.readBool(QStringLiteral("Enabled"), true));
  setPicture(bag.read(QStringLiteral("Picture"), QImage()).value<QImage>());
  setMouseIcon(bag.read(QStringLiteral("MouseIcon"), QImage()).value<QImage>());
  readNumber("MousePointer", 0, std::numeric_limits<int16_t>::min(),
             std::numeric_limits<int16_t>::max(), [this](qint64 v) { mousePointer_ = int(v); });
  applyPointerShape(this, mousePointer_, mouseIcon_);
  accessKey_ = bag.read(QStringLiteral("AccessKey"), QString()).toString();
  readNumber("UseSound", 1, kInt32Min, kInt32Max, [this](qint64 v) { useSound_ = int(v); });
  soundFileName_ = bag.read(QStringLiteral("SoundFileName"), QString()).toString();

  if (useSound_ == 1) {
    GetBytes();
  } else if (useSound_ == 2) {
    if (soundFileName_.trimmed().isEmpty())
      useSound_ = 0;
    else
      loadSoundFile(soundFileName_);
  }

  textRect_ = QRect(0, 0, width(), height());
  if (!hasPicture_) DrawMouseOut();
  if (isEnabled() && hasNonBlank(caption_)) {
    drawCaption(textRect_);
    update();
    // The caption's first "&" names the access key, replacing the stored one.
    int amp = caption_.indexOf(QLatin1Char('&'));
    if (amp >= 0) accessKey_ = caption_.mid(amp + 1, 1);
  }
  rebuildAccessKeys();
}

void EasyButton::WriteProperties(PropertyBag& bag) const {
  bag.write(QStringLiteral("Caption"), caption_, QStringLiteral("Command"));
  bag.write(QStringLiteral("UseSound"), useSound_, 1);
  bag.write(QStringLiteral("SoundFileName"), soundFileName_, QString());
  bag.write(QStringLiteral("Align"), align_, 5);
  bag.write(QStringLiteral("Picture"), picture_, QImage());
  bag.write(QStringLiteral("BackColor"), int32_t(backColor_), int32_t(0x00E0E0E0));
  bag.set(QStringLiteral("Font"), font());  // written even when it is the host's font
  bag.write(QStringLiteral("ForeColor"), int32_t(foreColor_), int32_t(0));
  bag.write(QStringLiteral("MouseIcon"), mouseIcon_, QImage());
  bag.write(QStringLiteral("MousePointer"), mousePointer_, 0);
  bag.write(QStringLiteral("Enabled"), isEnabled(), true);
  bag.write(QStringLiteral("AccessKey"), accessKey_, QString());
}

// ---- drawing ----

void EasyButton::clearBackImage() {
  if (backImage_.size() != size()) backImage_ = QImage(size(), QImage::Format_RGB32);
  backImage_.fill(colorFromValue(backColor_));
}

void EasyButton::paintStrip(int sourceRow) {
  if (backImage_.size() != size()) clearBackImage();
  QPainter painter(&backImage_);
  painter.drawImage(QPoint(0, 0), pictureSurface_,
                    QRect(0, sourceRow, pictureWidth_, stripHeight()));
}

void EasyButton::drawCaption(const QRect& textRect) {
  textRect_ = textRect;
  if (backImage_.isNull()) return;
  QPainter painter(&backImage_);
  painter.setFont(font());
  painter.setPen(colorFromValue(isEnabled() ? foreColor_ : SystemColor::GrayText));
  // An ampersand underlines the character after it; two in a row show one.
  painter.drawText(textRect,
                   int(alignmentFromFlags(GetAlign(align_))) | Qt::TextSingleLine |
                       Qt::TextShowMnemonic | Qt::TextDontClip,
                   caption_);
}

void EasyButton::drawLook(int look) {
  int w = width(), h = height();
  if (hasPicture_) {
    int row = look == NormalLook  ? 0
              : look == HoverLook ? nearest(pictureHeight_ / 4.0)
                                  : nearest(2 * pictureHeight_ / 4.0);
    paintStrip(row);
  } else {
    clearBackImage();
    QPainter painter(&backImage_);
    if (look == NormalLook) {
      QColor frame = colorFromValue(kFrameColor);
      painter.fillRect(QRect(0, 0, w, 1), frame);
      painter.fillRect(QRect(0, h - 1, w, 1), frame);
      painter.fillRect(QRect(0, 0, 1, h), frame);
      painter.fillRect(QRect(w - 1, 0, 1, h), frame);
    } else {
      // Raised for the hover look, sunken for the pressed look; the bottom and right lines
      // are drawn last and own the corners they share.
      QColor light = colorFromValue(SystemColor::Highlight3D),
             dark = colorFromValue(SystemColor::DarkShadow3D);
      QColor first = look == HoverLook ? light : dark, second = look == HoverLook ? dark : light;
      drawLineExclusive(painter, 0, 0, w - 1, 0, first);
      drawLineExclusive(painter, 0, 0, 0, h - 1, first);
      drawLineExclusive(painter, 0, h - 1, w, h - 1, second);
      drawLineExclusive(painter, w - 1, 0, w - 1, h - 1, second);
    }
  }
  if (hasNonBlank(caption_))
    drawCaption(look == PressedLook ? QRect(1, 1, w, h) : QRect(0, 0, w, h));
  update();
  drawnState_ = look;
}

void EasyButton::DrawMouseOut() { drawLook(NormalLook); }

void EasyButton::DrawUp() {
  if (drawnState_ != HoverLook) drawLook(HoverLook);
}

void EasyButton::DrawDown() {
  if (drawnState_ != PressedLook) drawLook(PressedLook);
}

void EasyButton::redrawCurrentLook() {
  clearBackImage();
  drawLook(drawnState_ == NormalLook  ? NormalLook
           : drawnState_ == HoverLook ? HoverLook
                                      : PressedLook);
}

void EasyButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (unmasked_ && hasPicture_) painter.setClipRegion(outline_);
  if (backImage_.size() != size()) painter.fillRect(rect(), colorFromValue(backColor_));
  painter.drawImage(0, 0, backImage_);
}

void EasyButton::resizeEvent(QResizeEvent*) {
  if (hasPicture_) {
    // A picture button always keeps the size of one strip.
    if (size() != QSize(pictureWidth_, stripHeight())) resize(pictureWidth_, stripHeight());
    return;
  }
  clearBackImage();
  DrawMouseOut();
}

// ---- mouse, keys and hover tracking ----

// Where the mask leaves the button out, the pointer reaches what lies beneath instead.
bool EasyButton::reachesButton(QPointF position) const {
  const QRegion shape = outline();
  return !hasPicture_ || shape.isEmpty() || shape.contains(position.toPoint());
}

// Unmasked, the pointer outside the shape goes on to the widget beneath, and so does the rest
// of a press that widget took, as the window system sends them past a shaped button.
bool EasyButton::passOnToBeneath(QMouseEvent* event) {
  if (!unmasked_) return false;
  QWidget* target = passedPress_;
  if (!target) {
    if (event->type() == QEvent::MouseButtonRelease || heldButtons_ != 0 ||
        reachesButton(event->position())) {
      hoverBeneath(nullptr, event->globalPosition());
      return false;
    }
    target = widgetBeneath(mapToParent(event->position().toPoint()));
    hoverBeneath(target, event->globalPosition());
    if (!target) return false;
  }
  const bool press =
      event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
  if (press) passedPress_ = target;
  QMouseEvent passed(event->type(), target->mapFromGlobal(event->globalPosition()),
                     event->scenePosition(), event->globalPosition(), event->button(),
                     event->buttons(), event->modifiers(), event->pointingDevice());
  QApplication::sendEvent(target, &passed);
  if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton)
    passedPress_ = nullptr;
  return true;
}

// Over the part outside the shape the pointer is over the widget beneath: it hears the pointer
// come and go, and the pointer takes its shape.
void EasyButton::hoverBeneath(QWidget* target, const QPointF& globalPosition) {
  if (target == hovered_) return;
  if (hovered_) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(hovered_, &leave);
  }
  hovered_ = target;
  if (target) {
    const QPointF inside = target->mapFromGlobal(globalPosition);
    QEnterEvent enter(inside, target->window()->mapFromGlobal(globalPosition), globalPosition);
    QApplication::sendEvent(target, &enter);
    setCursor(target->cursor());
  } else {
    applyPointerShape(this, mousePointer_, mouseIcon_);
  }
}

void EasyButton::leaveEvent(QEvent*) { hoverBeneath(nullptr, {}); }

void EasyButton::wheelEvent(QWheelEvent* event) {
  QWidget* target = unmasked_ && !reachesButton(event->position())
                        ? widgetBeneath(mapToParent(event->position().toPoint()))
                        : nullptr;
  if (!target) {
    event->ignore();
    return;
  }
  QWheelEvent passed(target->mapFromGlobal(event->globalPosition()), event->globalPosition(),
                     event->pixelDelta(), event->angleDelta(), event->buttons(), event->modifiers(),
                     event->phase(), event->inverted(), event->source(), event->pointingDevice());
  QApplication::sendEvent(target, &passed);
  event->setAccepted(passed.isAccepted());
}

// The topmost widget under a point of the parent, leaving this button out: a sibling or one
// of its children, or else the parent itself. Siblings are in stacking order, topmost last.
QWidget* EasyButton::widgetBeneath(QPoint position) const {
  QWidget* parent = parentWidget();
  if (!parent) return nullptr;
  const QObjectList& siblings = parent->children();
  for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
    auto* sibling = qobject_cast<QWidget*>(*it);
    if (!sibling || sibling == this || sibling->isWindow() || !sibling->isVisible() ||
        sibling->testAttribute(Qt::WA_TransparentForMouseEvents))
      continue;
    const QPoint inside = sibling->mapFromParent(position);
    if (!sibling->rect().contains(inside)) continue;
    const auto* button = qobject_cast<const EasyButton*>(sibling);
    if (button ? !button->reachesButton(inside)
               : !sibling->mask().isEmpty() && !sibling->mask().contains(inside))
      continue;
    QWidget* inner = sibling->childAt(inside);
    return inner ? inner : sibling;
  }
  return parent;
}

void EasyButton::mouseMoveEvent(QMouseEvent* event) {
  if (passOnToBeneath(event)) return;
  QPointF at = event->position();
  if (event->buttons() == Qt::NoButton && !reachesButton(at)) {
    event->ignore();
    return;
  }
  if (hasPicture_) {
    QPoint pixel(nearest(at.x()), nearest(at.y() + pictureHeight_ * 3 / 4.0));
    overHotPixel_ = pictureSurface_.valid(pixel) && (pictureSurface_.pixel(pixel) & 0xFFFFFF) == 0;
  } else {
    overHotPixel_ = true;
  }
  if (overHotPixel_ && !timer1_.isActive()) timer1_.start();
  Q_EMIT MouseMove(mouseButtonsMask(event->buttons()), shiftCode(event->modifiers()), float(at.x()),
                   float(at.y()));
}

void EasyButton::Timer1_Timer() {
  QPoint cursor = mapFromGlobal(QCursor::pos());
  // Both limits are inclusive: the column and row just past the button still count as inside.
  bool inside =
      cursor.x() >= 0 && cursor.y() >= 0 && cursor.x() <= width() && cursor.y() <= height();
  if (hasPicture_ && !overHotPixel_) inside = false;
  if (inside) {
    if (pressedButton_ == 1)
      DrawDown();
    else
      DrawUp();
  } else if (pressedButton_ == 1) {
    DrawUp();  // pressed but off the button: tracking goes on until the button is let go
  } else {
    timer1_.stop();
    DrawMouseOut();
  }
}

void EasyButton::mousePressEvent(QMouseEvent* event) {
  if (passOnToBeneath(event)) return;
  QPointF at = event->position();
  if (!reachesButton(at)) {
    event->ignore();
    return;
  }
  pressedButton_ = mouseButtonCode(event->button());
  heldButtons_ |= pressedButton_;
  if (pressedButton_ == 1) leftPressOnButton_ = true;
  Q_EMIT MouseDown(pressedButton_, shiftCode(event->modifiers()), float(at.x()), float(at.y()));
}

void EasyButton::mouseDoubleClickEvent(QMouseEvent* event) {
  if (passOnToBeneath(event)) return;
  // The second press of a double click: the toolkit reports DblClick instead of a press and a
  // click, so the release that follows makes no click.
  if (!reachesButton(event->position())) {
    event->ignore();
    return;
  }
  pressedButton_ = mouseButtonCode(event->button());
  heldButtons_ |= pressedButton_;
  leftPressOnButton_ = false;
  Q_EMIT DblClick();
}

void EasyButton::mouseReleaseEvent(QMouseEvent* event) {
  if (passOnToBeneath(event)) return;
  QPointF at = event->position();
  int button = mouseButtonCode(event->button());
  // A release belongs to the control that took the press; a press outside the mask went
  // to what lies beneath.
  if (!(heldButtons_ & button)) {
    event->ignore();
    return;
  }
  heldButtons_ &= ~button;
  if (overHotPixel_ && pressedButton_ == 1) DrawUp();
  pressedButton_ = 0;
  Q_EMIT MouseUp(button, shiftCode(event->modifiers()), float(at.x()), float(at.y()));
  bool click =
      button == 1 && leftPressOnButton_ && rect().contains(at.toPoint()) && reachesButton(at);
  if (button == 1) leftPressOnButton_ = false;
  if (click) UserControl_Click();
}

void EasyButton::UserControl_Click() {
  // On a picture only the black mask pixels are hot; a click elsewhere is ignored.
  if (!overHotPixel_ && hasPicture_) return;
  playClick();
  Q_EMIT Click();
}

void EasyButton::AccessKeyPress() {
  playClick();
  Q_EMIT Click();
}

void EasyButton::playClick() {
  if (useSound_ > 0 && !soundBytes_.empty()) ClickSound::play(soundBytes_);
}

void EasyButton::keyPressEvent(QKeyEvent* event) {
  int keyCode = virtualKeyCode(event->key()), shift = shiftCode(event->modifiers());
  Q_EMIT KeyDown(keyCode, shift);
  QString text = event->text();
  if (!text.isEmpty() && text.at(0).unicode() < 256) {
    int keyAscii = text.at(0).unicode();
    Q_EMIT KeyPress(keyAscii);
  }
}

void EasyButton::keyReleaseEvent(QKeyEvent* event) {
  int keyCode = virtualKeyCode(event->key()), shift = shiftCode(event->modifiers());
  Q_EMIT KeyUp(keyCode, shift);
}
