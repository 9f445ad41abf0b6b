// The word-picture editor: opening, choosing a picture, SAVE and the two switches.
#include "online/windows/ImageEd.h"

#include <QCloseEvent>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include "core/Globals.h"
#include "core/windows/PersonalityArtwork.h"
#include "online/PictureWindow.h"
#include "online/WordPictures.h"
#include "online/windows/ImageShow.h"
#include "platform/DataPaths.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"

namespace {

// Lets the user pick a picture from a folder, see it, edit the words that belong to it and save
// them. Form_Load reads the list file, fills the list and shows the first picture with its words;
// a click in the list does the same for another one. The chosen name is kept in
// g.SelectedWordImage and the list text in g.WordImagesCfg, both shared with the rest of the
// program. The two check boxes write straight to global flags, and saving goes through
// wordpictures.
constexpr const char* kWindow = "ImageEd";

int Pixels(int twips) { return static_cast<int>(twipsToPixels(twips) + 0.5); }

// Lays a translucent dark tint over the ordinary SAVE face, so both looks share size and lettering
// and the swap on a press does not shift the caption.
QPixmap PressedLook(QSize size) {
  QPixmap picture = artwork::buttonPicture(size, QStringLiteral("SAVE"));
  QPainter painter(&picture);
  painter.fillRect(picture.rect(), QColor(40, 10, 60, 70));
  return picture;
}

}  // namespace

ImageEd::ImageEd()
    : Form(kWindow),
      Check3(this, kWindow, "Check3"),
      Check1(this, kWindow, "Check1"),
      List1(this),
      Image1(this, kWindow, "Image1"),
      Text1(this, kWindow, "Text1"),
      Picture1(this, kWindow, "Picture1"),
      Picture2(this, kWindow, "Picture2"),
      Picture3(this, kWindow, "Picture3"),
      background_(background()) {
  setObjectName(QString::fromLatin1(kWindow));
  setWindowTitle(QStringLiteral("Image Editor"));
  resize(Pixels(9435), Pixels(5055));
  Check3.setGeometry(Pixels(135), Pixels(255), Pixels(210), Pixels(240));
  Check1.setGeometry(Pixels(120), Pixels(660), Pixels(180), Pixels(210));
  List1.setGeometry(Pixels(585), Pixels(1095), Pixels(1785), Pixels(2985));
  Image1.setGeometry(Pixels(3195), Pixels(225), Pixels(5850), Pixels(4065));
  Text1.setGeometry(Pixels(2670), Pixels(4425), Pixels(5490), Pixels(405));
  // All three buttons are given the same size, so a look drawn for one fits the others.
  Picture1.setGeometry(Pixels(8385), Pixels(4470), 70, 40);
  Picture2.setGeometry(Pixels(8340), Pixels(3540), 70, 40);
  Picture3.setGeometry(Pixels(8385), Pixels(2685), 70, 40);
  Picture2.setPicture(PressedLook(Picture2.size()));
  Picture3.setPicture(artwork::buttonPicture(Picture3.size(), QStringLiteral("SAVE")));
  // Picture3 must have its picture by now, since the visible button starts with a copy of it. The
  // two hidden boxes serve as stores for the looks that eventFilter swaps in.
  Picture1.setPicture(Picture3.Picture());
  Picture2.hide();
  Picture3.hide();
  Picture1.setCursor(Qt::PointingHandCursor);
  Picture1.installEventFilter(this);

  Check3.onClick([this] { Check3_Click(); });
  Check1.onClick([this] { Check1_Click(); });
  // itemClicked answers to the user's clicks, not to rows filled in by code, which is why
  // Form_Load shows the first picture itself.
  connect(&List1, &QListWidget::itemClicked, this,
          [this] { errorreport::run(kWindow, "List1_Click", [this] { List1_Click(); }); });
  Picture1.onClick([this] { Picture1_Click(); });
  placeAt(QPoint(Pixels(4470), Pixels(3585)));
}

QPixmap ImageEd::background() {
  QPixmap face = artwork::paleFace(QSize(628, 370));
  QPainter painter(&face);
  painter.setRenderHint(QPainter::Antialiasing);
  artwork::drawLettering(painter, QRect(28, 14, 150, 20), QStringLiteral("On/Off"), 10, true,
                         Qt::AlignLeft | Qt::AlignVCenter);
  // The stock service's mark beside its switch.
  DrawStockMark(painter, QRectF(26, 40, 30, 20), 5, 8);
  artwork::drawLettering(painter, QRect(60, 40, 140, 20), QStringLiteral("Stock pictures"), 9, true,
                         Qt::AlignLeft | Qt::AlignVCenter);
  artwork::drawLettering(painter, QRect(39, 56, 119, 16), QStringLiteral("Your pictures"), 8, false,
                         Qt::AlignLeft | Qt::AlignBottom);
  artwork::drawLettering(painter, QRect(100, 295, 74, 27), QStringLiteral("Words:"), 10, true,
                         Qt::AlignRight | Qt::AlignVCenter);
  // At 15 twips to the pixel Image1's full area is 390 x 271 at (213, 15), so this panel leaves a
  // 2-pixel border on every side.
  artwork::drawPanel(painter, QRect(211, 13, 394, 275));
  artwork::drawBand(painter, QRect(8, 280, 160, 12), QStringLiteral("Pictures for Words"), 7);
  return face;
}

void ImageEd::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, background_);
}

bool ImageEd::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &Picture1) {
    if (event->type() == QEvent::MouseButtonPress) Picture1.setPicture(Picture2.Picture());
    if (event->type() == QEvent::MouseButtonRelease) Picture1.setPicture(Picture3.Picture());
  }
  // Passes on the base class's answer instead of returning true, so that changing the look does
  // not itself swallow the press or release that makes up a click.
  return Form::eventFilter(watched, event);
}

void ImageEd::closeEvent(QCloseEvent* event) {
  event->accept();
  // Unloading comes last: nothing here touches the window or the event after it.
  forms::unload(*this);
}

// Each wrapped step stands alone, so a failure in one still lets the next run. The order matters:
// the file is read before the words are looked up, and the list is filled before its first entry
// is selected.
void ImageEd::Form_Load() {
  using errorreport::trySilently;
  trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  trySilently([] { wordpictures::ReadListFile(); });
  trySilently([this] {
    List1.clear();
    List1.addItems(wordpictures::PictureNames());
  });
  trySilently([this] {
    // An empty folder clears the selection, so no name from an earlier showing remains.
    // showPicture is then skipped, while the word lookup still runs with the empty name.
    g.SelectedWordImage =
        List1.count() > 0 ? text1252::fromQString(List1.item(0)->text()) : std::string();
  });
  if (!g.SelectedWordImage.empty()) trySilently([this] { showPicture(g.SelectedWordImage); });
  trySilently([this] { lookUpWords(g.SelectedWordImage); });
  trySilently([this] {
    Check3.setValue(g.WordImagesOn ? 1 : 0);
    Check1.setValue(g.FotoliaOn ? 1 : 0);
  });
  wordpictures::TidyListFile();
}

void ImageEd::showPicture(const std::string& name) {
  // Hidden until the new picture is loaded and sized, so a failed load leaves no earlier picture
  // on view.
  Image1.hide();
  const auto path = paths::childPath(wordpictures::pictureFolder(), name);
  // A name that gives no path ends as a null image, so it raises the same error 481 as an
  // unreadable file. Form_Load swallows that error; a list click passes it to errorreport::run.
  const QImage picture = path ? QImageReader(*path).read() : QImage();
  if (picture.isNull()) throw RuntimeError(481, "Invalid picture");
  Image1.setPicture(QPixmap::fromImage(picture));
  // The size takes the file's dots per metre into account as well as its pixels. The result is in
  // twips and is converted below.
  const QSize twips = picturewindow::EditorPictureSize(
      picturewindow::NaturalSize(picture.size(), picture.dotsPerMeterX(), picture.dotsPerMeterY()));
  Image1.resize(Pixels(twips.width()), Pixels(twips.height()));
  Image1.show();
}

// A list file written by hand may lack the leading line break that the load puts in front
// only later; its first record still has its words.
void ImageEd::lookUpWords(const std::string& name) {
  const std::string text = wordpictures::WithLeadingBreak(g.WordImagesCfg);
  // A picture without a record gets an empty text box rather than the words of the one before.
  Text1.setText(wordpictures::RecordWords(text, name).value_or(std::string()));
}

void ImageEd::List1_Click() {
  QListWidgetItem* item = List1.currentItem();
  // Without a current row, the selection, picture and words stay as they are.
  if (!item) return;
  g.SelectedWordImage = text1252::fromQString(item->text());
  showPicture(g.SelectedWordImage);
  lookUpWords(g.SelectedWordImage);
}

void ImageEd::Picture1_Click() { wordpictures::SaveRecord(Text1.Text()); }

void ImageEd::Check3_Click() { g.WordImagesOn = Check3.Value() == 1; }

void ImageEd::Check1_Click() { g.FotoliaOn = Check1.Value() == 1; }
