// The picture window and the view through which the pictures-for-words steps drive it.
#include "online/windows/ImageShow.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include "core/windows/PersonalityArtwork.h"
#include "online/PictureWindow.h"
#include "online/windows/OnlineNeighbours.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"

namespace {

// Shows one picture on black with a stock service's bar, links and slogan, and lets other code
// drive it without knowing the window class. InstallPictureWindow registers a view object, and
// each call on that view fetches the window through forms::get and changes its controls. Sizes
// cross this interface in twips and become pixels here. Clicks on the two links go the other way,
// to picturewindow::StockLinkClicked. Closing unloads the window, so the view keeps no reference
// to it between calls.
constexpr const char* kWindow = "ImageShow";
constexpr const char* kLinkCaption = "Like this image? CLICK HERE!   ";
constexpr const char* kSlogan = "FOTOLIA! The leader in hirez stock photography.";

// Arial bold 11.25 point, made smaller where the screen's font is wider than `width` allows.
QFont StockFont(const QString& text, int width) {
  QFont font = artwork::Font("Arial", 11.25, true);
  // Shrinks in quarter points and stops at 6 even if the text is still too wide: from 11.25 that
  // is at most 21 steps.
  while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(text) > width)
    font.setPointSizeF(font.pointSizeF() - 0.25);
  return font;
}

// White lettering on black, the look of the window's labels, within `width` pixels.
QPixmap Lettering(QSize size, const QString& text, int width) {
  // `width` only limits the font. The picture keeps its full `size`, and the text is drawn in all
  // of it.
  QPixmap picture(size);
  picture.fill(Qt::black);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(Qt::white);
  painter.setFont(StockFont(text, width));
  painter.drawText(picture.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
  return picture;
}

// Positive values round to the nearest pixel. The cast cuts toward zero, so a negative offset of
// exactly -4.0 becomes -3.
int Pixels(int twips) { return static_cast<int>(twipsToPixels(twips) + 0.5); }

}  // namespace

ImageShow::ImageShow()
    : Form(kWindow),
      Image1(this, kWindow, "Image1"),
      Shape1(this),
      Label1(this, kWindow, "Label1"),
      Picture1(this, kWindow, "Picture1"),
      Label2(this, kSlogan) {
  setObjectName(QString::fromLatin1(kWindow));
  setWindowTitle(QString::fromLatin1(kWindow));
  // A plain QWidget subclass needs this attribute for Qt to paint the style sheet's background.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral("ImageShow { background: black; }"));
  resize(Pixels(5535), Pixels(5565));
  Image1.setGeometry(0, 0, Pixels(3000), Pixels(2415));
  // Created after Image1 and before the two links, so Qt stacks the bar above the picture and
  // below the links. It is much wider than the initial window because setWindowSize does not
  // stretch it.
  Shape1.setGeometry(0, Pixels(-60), Pixels(11325), Pixels(540));
  Shape1.setStyleSheet(QStringLiteral("background: black; border: none;"));
  Label1.setGeometry(Pixels(60), Pixels(105), Pixels(4620), Pixels(375));
  // The caption ends where the logo begins.
  Label1.setPicture(
      Lettering(Label1.size(), QString::fromLatin1(kLinkCaption), Pixels(3240 - 60) - 4));
  // The caption is drawn as a picture, so its text is given separately for screen readers.
  Label1.setAccessibleName(QString::fromLatin1(kLinkCaption));
  Label1.setCursor(Qt::PointingHandCursor);
  Picture1.setGeometry(Pixels(3240), Pixels(-210), Pixels(2205), Pixels(675));
  Picture1.setPicture(logoPicture());
  Picture1.setCursor(Qt::PointingHandCursor);
  Label2.setGeometry(0, Pixels(5280), Pixels(11400), Pixels(300));
  // The slogan fits the narrowest stock picture window.
  Label2.setFont(StockFont(QString::fromLatin1(kSlogan), Pixels(5535) - 8));
  Label2.setAutoFillBackground(true);
  Label2.setStyleSheet(QStringLiteral("color: white; background: black;"));
  Label1.onClick([this] { Label1_Click(); });
  Picture1.onClick([this] { Picture1_Click(); });
  // Cuts out the badge with 2 pixels to spare on each side: it is drawn at (90, 16) and is 54 x
  // 36, so the cut starts at (88, 14) and is 58 x 40.
  setWindowIcon(QIcon(logoPicture().copy(88, 14, 58, 40)));
  placeAt(QPoint(Pixels(12720), Pixels(5280)));
}

void ImageShow::Form_Load() {
  // A failure in scaling is swallowed, and the window then still opens.
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
}

void ImageShow::Label1_Click() {
  picturewindow::StockLinkClicked(picturewindow::StockLink::AddToCart);
}

void ImageShow::Picture1_Click() {
  picturewindow::StockLinkClicked(picturewindow::StockLink::PicturePage);
}

// Leaves its own pen, brush and font set on the painter. A caller that goes on drawing must set
// what it needs, as logoPicture does with pen and font.
void DrawStockMark(QPainter& painter, const QRectF& badge, double radius, int pointSize) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(226, 36, 40));
  painter.drawRoundedRect(badge, radius, radius);
  painter.setPen(Qt::white);
  painter.setFont(artwork::Font("Arial", pointSize, true));
  painter.drawText(badge, Qt::AlignCenter, QStringLiteral("GO"));
}

QPixmap ImageShow::logoPicture() {
  QPixmap picture(150, 54);
  picture.fill(Qt::black);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The control stands partly above the window's top edge: the mark sits in its lower part.
  DrawStockMark(painter, QRectF(90, 16, 54, 36), 12, 18);
  painter.setPen(Qt::white);
  painter.setFont(artwork::Font("Arial", 9, true));
  // The line break puts the words on two lines. Their right edge is x = 86, 4 pixels short of the
  // badge.
  painter.drawText(QRectF(4, 16, 82, 36), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("stock\nphotos"));
  return picture;
}

void ImageShow::closeEvent(QCloseEvent* event) {
  event->accept();
  forms::unload(*this);
}

namespace {

// The view over the window: every call loads the window on first use.
class ImageShowView : public picturewindow::PictureWindowView {
 public:
  void setCaption(const std::string& caption) override {
    window().setWindowTitle(text1252::toQString(caption));
  }
  void setStockControlsVisible(bool visible) override {
    // The slogan, bar and both links are switched together, so the window shows either all of the
    // service's controls or just the picture.
    ImageShow& shown = window();
    for (QWidget* control : std::initializer_list<QWidget*>{&shown.Label1, &shown.Label2,
                                                            &shown.Picture1, &shown.Shape1})
      control->setVisible(visible);
  }
  void showWindow() override { window().Show(); }
  void setPictureVisible(bool visible) override { window().Image1.setVisible(visible); }
  // Sets the picture and returns its natural size without resizing anything; the caller chooses
  // the size through setPictureSize and setWindowSize.
  QSize loadPicture(const QString& path) override {
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull()) {
      // The old picture is removed before the error is thrown, so a failed load cannot leave it
      // under the new caption.
      window().Image1.clearPicture();
      throw RuntimeError(481, "Invalid picture");
    }
    window().Image1.setPicture(QPixmap::fromImage(picture));
    return picturewindow::NaturalSize(picture.size(), picture.dotsPerMeterX(),
                                      picture.dotsPerMeterY());
  }
  void setPictureSize(int widthTwips, int heightTwips) override {
    window().Image1.resize(Pixels(widthTwips), Pixels(heightTwips));
  }
  void setWindowSize(int widthTwips, int heightTwips) override {
    ImageShow& shown = window();
    // The requested size is the outer one, so the frame is taken off to get the client area: 400
    // pixels outside with a 16-pixel frame leaves 384. The height never goes below Image1's, so
    // setPictureSize has to be called before this.
    const QSize frame = windowFrameSize(shown) - shown.size();
    // A shown window's size is fixed; each picture sets it anew and keeps it on the screen.
    shown.setFixedSize(std::max(Pixels(widthTwips) - frame.width(), 1),
                       std::max(Pixels(heightTwips) - frame.height(), shown.Image1.height()));
    shown.placeAt(shown.frameGeometry().topLeft());
  }
  int sloganHeight() const override {
    // Converted back to twips, the unit in which setSloganTop takes its position.
    return static_cast<int>(pixelsToTwips(window().Label2.height()));
  }
  void setSloganTop(int topTwips) override { window().Label2.move(0, Pixels(topTwips)); }
  void focusReplyInput() override { neighbours::of<OnlineNeighbours>().focusInputBox(); }

 private:
  // Looked up on every call rather than stored, because closeEvent unloads the window and a kept
  // reference would dangle.
  static ImageShow& window() { return forms::get<ImageShow>(); }
};

}  // namespace

void InstallPictureWindow() {
  // Static because setView receives its address, so the object must outlive this call. Calling
  // again registers the same object.
  static ImageShowView view;
  picturewindow::setView(&view);
}
