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

void ShapedForm::Apply() {
  const QImage& picture = picture_();
  if (picture.isNull() || !maskColor_) {
    window_.clearMask();
    return;
  }
  if (!window_.windowFlags().testFlag(Qt::FramelessWindowHint)) {
    const bool shown = window_.isVisible();
    window_.setWindowFlag(Qt::FramelessWindowHint, true);
    if (shown) window_.show();
  }
  const uint32_t value = *maskColor_;
  const QColor key(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
  window_.setMask(outlineOf(picture, key) & QRegion(window_.rect()));
}
