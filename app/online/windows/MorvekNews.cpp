// The news window: its pictures drawn here, its controls placed from the layout in twips, and
// each handler one step into the reader or the 3D view.
#include "online/windows/MorvekNews.h"

#include <QCloseEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "core/Globals.h"
#include "core/SystemHelpers.h"
#include "core/Views.h"
#include "generation/windows/SubMind.h"
#include "online/windows/OnlineNeighbours.h"
#include "online/windows/WindowLayout.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"
#include "presentation/MainSpeech.h"
#include "presentation/MouthShapes.h"
#include "threed/ViewStart.h"
#include "threed/head/FaceProfiles.h"
#include "threed/head/HeadModel.h"
#include "threed/head/windows/Options3D.h"
#include "threed/views/HeadView.h"
#include "threed/views/RenderPass.h"
#include "threed/views/ThreeDSetup.h"
#include "threed/views/ThreeDState.h"

namespace {

using onlinewindows::arial;
using onlinewindows::twips;

constexpr const char* kWindow = "MorvekNews";
const QString kCaption = QStringLiteral("Morvek News");
constexpr int kFrameTwips = MorvekNews::kNarrowTwips - 7335;  // outer less client width
const QSize kNewsImageSize(243, 171);

// The voice objects of the program.
MainSpeech& speech() { return ProgramSpeech(); }

// Her mouth at rest, smiling or not.
void mouthAtRest() {
  MainSpeech& voices = speech();
  voices.Mouths.MorvekMouth = g.SmileActive != 0 ? kCharacterMouthRestSmiling : kCharacterMouthRest;
  Q_EMIT voices.mouthChanged();
}

// The 3D head window or the dream window shows a view of the running 3D engine.
bool otherViewsShown() {
  return threed::HeadViewShown() || (forms::isLoaded<SubMind>() && forms::get<SubMind>().Visible());
}

// Her reply display and speech: the story (or the time-out) shown and spoken as her reply.
void speakAsHerReply() { views::reply().sayReply(); }

// A button face: a rounded bar in `top`/`bottom` with its caption.
void drawFace(QPainter& painter, const QRect& area, const QColor& top, const QColor& bottom,
              const QString& caption) {
  const QRectF face = QRectF(area).adjusted(1.5, 1.5, -1.5, -1.5);
  QLinearGradient shade(face.topLeft(), face.bottomLeft());
  shade.setColorAt(0, top);
  shade.setColorAt(1, bottom);
  QPainterPath rounded;
  rounded.addRoundedRect(face, 7, 7);
  painter.fillPath(rounded, shade);
  painter.setPen(QPen(top.lighter(150), 1));
  painter.drawPath(rounded);
  painter.setPen(Qt::white);
  painter.setFont(arial(9, true));
  painter.drawText(area, Qt::AlignCenter, caption);
}

// A look of `size` with the face in the band from `top` of `height` (all of it by default).
QPixmap face(QSize size, const QColor& top, const QColor& bottom, const char* caption,
             int bandTop = 0, int bandHeight = -1) {
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRect band(0, bandTop, size.width(), bandHeight < 0 ? size.height() : bandHeight);
  drawFace(painter, band, top, bottom, QString::fromLatin1(caption));
  return picture;
}

const QColor kFaceTop(70, 120, 200), kFaceBottom(30, 58, 120);
const QColor kPressedTop(230, 150, 50), kPressedBottom(160, 80, 20);

// The feed symbol: a dot and two arcs in an orange square.
void drawFeedSymbol(QPainter& painter, const QRectF& box) {
  QPainterPath square;
  square.addRoundedRect(box, 5, 5);
  painter.fillPath(square, QColor(240, 130, 30));
  painter.setPen(QPen(Qt::white, box.width() / 9, Qt::SolidLine, Qt::RoundCap));
  const QPointF corner = box.bottomLeft() + QPointF(box.width() * 0.22, -box.height() * 0.22);
  painter.setBrush(Qt::white);
  painter.drawEllipse(corner, box.width() / 14, box.width() / 14);
  painter.setBrush(Qt::NoBrush);
  for (const double radius : {0.38, 0.62}) {
    const double r = box.width() * radius;
    painter.drawArc(QRectF(corner.x() - r, corner.y() - r, 2 * r, 2 * r), 0, 90 * 16);
  }
}

// The window's face: the news title, the frames of the two lists and the drawn buttons.
QPixmap background(QSize size, const QRect& feeds, const QRect& items,
                   const std::array<std::pair<QRect, const char*>, 4>& buttons) {
  QPixmap picture(size);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, QColor(22, 36, 70));
  sky.setColorAt(1, QColor(8, 14, 32));
  painter.fillRect(picture.rect(), sky);
  drawFeedSymbol(painter, QRectF(14, 14, 40, 40));
  painter.setPen(Qt::white);
  painter.setFont(arial(20, true));
  painter.drawText(QRect(64, 8, 240, 36), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Morvek News"));
  painter.setPen(QColor(170, 195, 235));
  painter.setFont(arial(9));
  painter.drawText(QRect(64, 42, 240, 60), Qt::AlignLeft | Qt::TextWordWrap,
                   QStringLiteral("Pick a feed, then a story: she reads it to you."));
  painter.setFont(arial(9, true));
  painter.drawText(QRect(feeds.left(), feeds.top() - 20, feeds.width(), 18),
                   Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Feeds"));
  painter.setPen(QPen(QColor(110, 150, 220), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(feeds).adjusted(-3, -3, 3, 3), 4, 4);
  painter.drawRoundedRect(QRectF(items).adjusted(-3, -3, 3, 3), 4, 4);
  for (const auto& [area, caption] : buttons)
    drawFace(painter, area, kFaceTop, kFaceBottom, QString::fromLatin1(caption));
  return picture;
}

// The default news picture: a globe under the word NEWS.
QPixmap defaultNewsPicture() {
  QPixmap picture(148, 100);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient back(0, 0, 0, 100);
  back.setColorAt(0, QColor(40, 80, 150));
  back.setColorAt(1, QColor(12, 26, 60));
  painter.fillRect(picture.rect(), back);
  QRadialGradient globe(QPointF(58, 52), 40);
  globe.setColorAt(0, QColor(120, 200, 255));
  globe.setColorAt(1, QColor(20, 80, 170));
  painter.setBrush(globe);
  painter.setPen(QPen(QColor(200, 230, 255), 1.2));
  const QRectF round(44, 26, 60, 60);
  painter.drawEllipse(round);
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(round.adjusted(16, 0, -16, 0));
  painter.drawLine(QPointF(44, 56), QPointF(104, 56));
  painter.setPen(Qt::white);
  painter.setFont(arial(14, true));
  painter.drawText(QRect(0, 2, 148, 24), Qt::AlignCenter, QStringLiteral("NEWS"));
  return picture;
}

}  // namespace

PressedLookButton::PressedLookButton(QWidget* parent, std::string name, const QPixmap& pressedLook)
    : PictureImage(parent, kWindow, std::move(name)), pressedLook_(pressedLook) {}

void PressedLookButton::mousePressEvent(QMouseEvent* event) {
  setPicture(pressedLook_);
  event->accept();
}

void PressedLookButton::mouseReleaseEvent(QMouseEvent* event) {
  clearPicture();
  PictureImage::mouseReleaseEvent(event);
}

MorvekNews::MorvekNews()
    : Form(kWindow),
      Background(this, kWindow, "Background"),
      List2(this),
      List1(this),
      Image4(this, kWindow, "Image4"),
      Image1(this, kWindow, "Image1"),
      Image2(this, "Image2", Picture2),
      Image3(this, "Image3", Picture3),
      Image5(this, "Image5", Picture6),
      Image6(this, "Image6", Picture7),
      Picture5(this, threed::kNewsView),
      Text1(this, kWindow, "Text1", true),
      TimeOutTimer(this, kWindow, "TimeOutTimer", 1000, false),
      reader_(*this) {
  setWindowTitle(kCaption);
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
  setFixedSize(7335 / 15, 6420 / 15);
  List2.setObjectName(QStringLiteral("List2"));
  List1.setObjectName(QStringLiteral("List1"));
  List2.setGeometry(twips(195, 2235, 2580, 3960));
  List1.setGeometry(twips(2865, 2280, 4125, 3630));
  List1.setFont(arial(8.25, true));
  Image4.setGeometry(twips(4725, 90, 2220, 1500));
  Image1.setGeometry(twips(2070, 1755, 1455, 555));
  Image2.setGeometry(twips(3540, 1785, 1065, 405));
  Image3.setGeometry(twips(4665, 1785, 1455, 405));
  Image5.setGeometry(twips(6180, 1785, 1065, 405));
  Image6.setGeometry(twips(8220, 180, 2025, 405));
  Picture5.setGeometry(twips(7740, 765, 5535, 5550));
  Text1.setGeometry(twips(360, 6600, 15195, 4170));
  Image1.setToolTip(QStringLiteral("Pause/Resume Xaro from reading the News."));
  Image2.setToolTip(QStringLiteral("Stop Xaro from reading the News"));
  Image3.setToolTip(
      QStringLiteral("Launch the article with your internet browser. ie: Internet Explorer"));
  Image5.setToolTip(QStringLiteral("Open/Close the 3D Avatar News"));
  for (PictureImage* button :
       {&Image1, static_cast<PictureImage*>(&Image2), static_cast<PictureImage*>(&Image3),
        static_cast<PictureImage*>(&Image5), static_cast<PictureImage*>(&Image6)})
    button->setCursor(Qt::PointingHandCursor);

  // The looks of the hidden picture boxes.
  Picture1 = face(Image1.size(), kPressedTop, kPressedBottom, "Resume", Image2.y() - Image1.y(),
                  Image2.height());
  Picture2 = face(Image2.size(), kPressedTop, kPressedBottom, "Stop");
  Picture3 = face(Image3.size(), kPressedTop, kPressedBottom, "Browser");
  Picture6 = face(Image5.size(), kPressedTop, kPressedBottom, "Loading");
  Picture7 = face(Image6.size(), kPressedTop, kPressedBottom, "Avatar Room");
  Picture4 = defaultNewsPicture();

  // The wide part's background reaches past the narrow window, for the 3D view.
  const int wideClient = (kWideTwips - kFrameTwips) / 15;
  Background.setGeometry(0, 0, wideClient, height());
  // The faces in one row, as high as the stop button's (the pause button's area reaches over
  // the item list's frame); the 3D switch gets a face too, so a user finds it.
  const auto inRow = [this](const QRect& area) {
    return QRect(area.left(), Image2.geometry().top(), area.width(), Image2.height());
  };
  Background.setPicture(background(Background.size(), List2.geometry(), List1.geometry(),
                                   {{{inRow(Image1.geometry()), "Pause"},
                                     {inRow(Image2.geometry()), "Stop"},
                                     {inRow(Image3.geometry()), "Browser"},
                                     {inRow(Image5.geometry()), "3D"}}}));
  Background.lower();
  Picture5.setStyleSheet(QStringLiteral("background: white; border: 1px solid #555;"));

  connect(&List2, &QListWidget::itemClicked, this,
          [this] { errorreport::run(kWindow, "List2_Click", [this] { List2_Click(); }); });
  connect(&List1, &QListWidget::itemClicked, this,
          [this] { errorreport::run(kWindow, "List1_Click", [this] { List1_Click(); }); });
  Image1.onClick([this] { Image1_Click(); });
  Image2.onClick([this] { Image2_Click(); });
  Image3.onClick([this] { Image3_Click(); });
  Image5.onClick([this] { Image5_Click(); });
  Image6.onClick([this] { Image6_Click(); });
  TimeOutTimer.onTimer([this] { reader_.TimeOutTimer_Timer(); });
}

MorvekNews::~MorvekNews() = default;

void MorvekNews::Form_Load() {
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  loadSteps();
}

// What every load of the window does: the feeds listed, the default picture beside the
// character. Each step is tried whatever the one before did.
void MorvekNews::loadSteps() {
  errorreport::trySilently([this] {
    List2.clear();
    List1.clear();
    reader_.PopulateFeeds();
  });
  errorreport::trySilently([this] {
    Image4.setPicture(Picture4);
    neighbours::of<OnlineNeighbours>().newsPicture().setPixmap(
        Picture4.scaled(kNewsImageSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  });
}

void MorvekNews::showEvent(QShowEvent* event) {
  Form::showEvent(event);
  if (!closed_) return;
  closed_ = false;
  loadSteps();
}

// Closing hides the window and the news picture beside the character; the reading goes on.
// The 3D view is switched off with it and a paused reading resumes, so nothing stays held
// by a window that is gone.
void MorvekNews::closeEvent(QCloseEvent* event) {
  errorreport::trySilently([] { neighbours::of<OnlineNeighbours>().newsPicture().hide(); });
  if (g.Closing3DView) errorreport::trySilently([this] { Image5_Click(); });
  if (NewsPaused_) errorreport::trySilently([this] { Image1_Click(); });
  if (!otherViewsShown()) g.Engine3DStarted = false;
  closed_ = true;
  Form::closeEvent(event);
}

void MorvekNews::setOuterWidth(int twipsWide) {
  setFixedWidth((twipsWide - kFrameTwips) / 15);
  if (isVisible()) keepOnScreen();
}

void MorvekNews::Image1_Click() {
  if (NewsPaused_) {
    errorreport::trySilently([this] { Image1.clearPicture(); });
    errorreport::trySilently([] { speech().Voice().resume(); });
    errorreport::trySilently([] { speech().DirectSS1().resume(); });
    NewsPaused_ = false;
    return;
  }
  errorreport::trySilently([this] { Image1.setPicture(Picture1); });
  errorreport::trySilently([] { speech().Voice().pause(); });
  errorreport::trySilently([] { speech().DirectSS1().pause(); });
  errorreport::trySilently(mouthAtRest);
  NewsPaused_ = true;
}

void MorvekNews::Image3_Click() {
  if (!reader_.CurrentRSSLink().empty())
    OpenBrowser(reader_.CurrentRSSLink());
  else
    MsgBox("You need to select a news article please.", vbOKOnly);
}

void MorvekNews::Image5_Click() {
  if (!g.OpeningLineDone) return;
  if (!g.Closing3DView) {
    g.Closing3DView = true;
    if (g.Scene3DLoaded) setOuterWidth(kWideTwips);
    g.Scene3DMode = "news";
    g.Engine3DStarted = true;
    load3DView();
    return;
  }
  g.Closing3DView = false;
  if (!otherViewsShown()) {
    g.Engine3DStarted = false;
    threed::Save3DSettings();
  }
  setOuterWidth(kNarrowTwips);
}

// The news view: the engine set up and the head built when they are not yet, the window
// widened, and the render pass started, which draws the head into Picture5 while it shows.
void MorvekNews::load3DView() {
  setOuterWidth(kWideTwips);
  threed::ForgetDrawnViews();
  threed::Load3DScene();
}

void MorvekNews::Image6_Click() { forms::get<Options3D>().Show(); }

// NewsWorld.
void MorvekNews::addFeed(const std::string& name) { List2.addItem(text1252::toQString(name)); }
int MorvekNews::selectedFeed() { return List2.currentRow(); }
void MorvekNews::clearItems() { List1.clear(); }
void MorvekNews::addItem(const std::string& line) { List1.addItem(text1252::toQString(line)); }
int MorvekNews::selectedItem() { return List1.currentRow(); }
void MorvekNews::showPageText(const std::string& text) { Text1.setText(text); }

void MorvekNews::showArticlePicture(const QImage& picture) {
  const QPixmap shown = QPixmap::fromImage(picture);
  Image4.setPicture(shown);
  neighbours::of<OnlineNeighbours>().newsPicture().setPixmap(
      shown.scaled(kNewsImageSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void MorvekNews::showDefaultPicture() {
  Image4.setPicture(Picture4);
  neighbours::of<OnlineNeighbours>().newsPicture().setPixmap(
      Picture4.scaled(kNewsImageSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void MorvekNews::showNewsImage() {
  QLabel& picture = neighbours::of<OnlineNeighbours>().newsPicture();
  picture.resize(kNewsImageSize);
  picture.show();
  picture.raise();
}

void MorvekNews::setTimeOutTimer(bool on) { TimeOutTimer.setEnabled(on); }

// The caption says what is being fetched, and the pointer shows the wait over the window.
void MorvekNews::showFetching(const std::string& what) {
  if (what.empty()) {
    setWindowTitle(kCaption);
    unsetCursor();
    return;
  }
  setWindowTitle(kCaption + QStringLiteral(" - fetching ") + text1252::toQString(what) +
                 QStringLiteral("..."));
  setCursor(Qt::BusyCursor);
}

void MorvekNews::stopVoices() {
  // Purged rather than handed a blank to say: a paused voice would hold the blank, and the
  // reply's wait with it, until it is resumed.
  errorreport::trySilently([] { speech().Voice().purge(); });
  errorreport::trySilently([] { speech().DirectSS1().purge(); });
  errorreport::trySilently(mouthAtRest);
  errorreport::trySilently(threed::HeadMouthAtRest);
}

void MorvekNews::publishAndSpeak() { speakAsHerReply(); }
