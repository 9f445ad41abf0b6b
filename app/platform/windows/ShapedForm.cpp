// The outline of a shaped window over QWidget::setMask, and the drag that stands in for the
// frame it loses.
#include "platform/windows/ShapedForm.h"

#include <QMouseEvent>

#include "platform/windows/PictureControls.h"

namespace {

// Moves a frameless window with the left button held on its background.
class PictureDrag : public QObject {
 public:
  explicit PictureDrag(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_ || !window_.windowFlags().testFlag(Qt::FramelessWindowHint))
      return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
      return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
      grab_ = mouse->globalPosition().toPoint() - window_.frameGeometry().topLeft();
      dragging_ = true;
    } else if (type == QEvent::MouseMove && dragging_ && (mouse->buttons() & Qt::LeftButton)) {
      window_.move(mouse->globalPosition().toPoint() - grab_);
    } else if (type == QEvent::MouseButtonRelease) {
      dragging_ = false;
    }
    return false;
  }

 private:
  QWidget& window_;
  QPoint grab_;
  bool dragging_ = false;
};

}  // namespace

ShapedForm::ShapedForm(QWidget& window, std::function<const QImage&()> picture,
                       std::optional<uint32_t> maskColor, Drag drag)
    : window_(window), picture_(std::move(picture)), maskColor_(maskColor) {
  if (drag == Drag::ByPicture) dragger_ = new PictureDrag(window);
}

ShapedForm::~ShapedForm() = default;

// The frame's own hints would keep the window framed: a frameless window keeps only its kind,
// and gets back all its hints with its frame.
void ShapedForm::setFrameless(bool frameless) {
  const bool shown = window_.isVisible();
  if (frameless) {
    framedFlags_ = window_.windowFlags();
    window_.setWindowFlags((framedFlags_ & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
  } else {
    window_.setWindowFlags(framedFlags_);
  }
  if (shown) window_.show();
}

void ShapedForm::Apply() {
  const QImage& picture = picture_();
  if (picture.isNull() || !maskColor_) {
    window_.clearMask();
    // A window that lost its picture gets back the frame its outline took.
    if (tookFrame_) {
      setFrameless(false);
      tookFrame_ = false;
    }
    return;
  }
  if (!window_.windowFlags().testFlag(Qt::FramelessWindowHint)) {
    setFrameless(true);
    tookFrame_ = true;
  }
  const uint32_t value = *maskColor_;
  const QColor key(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
  window_.setMask(outlineOf(picture, key) & QRegion(window_.rect()));
}
