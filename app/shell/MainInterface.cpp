// The main window's controls as designed, its skin picture, dragging, voice set-up and exit.
#include "shell/MainInterface.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "core/Globals.h"
#include "core/PersonalityFiles.h"
#include "core/SettingsWriter.h"
#include "core/SystemHelpers.h"
#include "platform/ErrorReport.h"
#include "presentation/SoundChannels.h"

// Builds the main window at a fixed layout and runs its skin, dragging and exit. A skin picture is
// kept in its original form and scaled to the window on each change of picture or size; the scaled
// copy is what gets painted and what gives the window its outline. Mouse presses record an offset
// that later moves use. The exit image closes the window, which leads through closeEvent to saving
// and then to the end of the program.
MainInterface::MainInterface()
    : Form("MainInterface"),
      Text1(this, "MainInterface", "Text1", true),
      Text2(this, "MainInterface", "Text2", true),
      MainPic(this, "MainInterface", "MainPic"),
      Image1(this, "MainInterface", "Image1"),
      Image2(this, "MainInterface", "Image2"),
      Image3(this, "MainInterface", "Image3"),
      EasyButton1(this),
      EasyButton2(this),
      EasyButton3(this),
      EasyButton4(this),
      EasyButton5(this),
      Timer3(this, "MainInterface", "Timer3", 1000, false),
      Timer16(this, "MainInterface", "Timer16", 0, false),
      Timer18(this, "MainInterface", "Timer18", 0, false),
      Timer14(this, "MainInterface", "Timer14", 100, false) {
  setWindowTitle(QStringLiteral("Morvek4Pro"));
  setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
  resize(700, 528);
  MainPic.setGeometry(47, 44, 607, 433);
  Text1.setGeometry(47, 484, 607, 0);
  Text1.hide();  // the replies show in the chat window; the box keeps them for the turn
  Text2.setGeometry(47, 486, 607, 30);
  Image1.setGeometry(673, 9, 25, 23);
  Image2.setGeometry(643, 8, 26, 23);
  Image3.setGeometry(551, 7, 84, 30);
  for (PictureImage* area : {&Image1, &Image2, &Image3}) area->setCursor(Qt::PointingHandCursor);
  for (EasyButton* ball : {&EasyButton1, &EasyButton2, &EasyButton3, &EasyButton4, &EasyButton5})
    ball->hide();
  Image1.onClick([this] { Image1_Click(); });
  Image2.onClick([this] { Image2_Click(); });
  Timer14.onTimer([this] { Timer14_Timer(); });
  Speech.WindowsVersion = &WindowsVersion;
}

// Polls the channels marked playing once, then stops; the marks stay as they are.
void MainInterface::Timer14_Timer() {
  for (int channel = 0; channel < SoundChannels::kChannelCount; ++channel)
    if (ProgramSounds().SoundPlaying[channel]) IsSoundDone(channel);
  Timer14.setEnabled(false);
}

void MainInterface::Form_Load() {}

void MainInterface::setSkinPicture(const QImage& picture) {
  skinPicture_ = picture;
  applySkinPicture();
}

void MainInterface::applySkinPicture() {
  // Without a skin the mask must go too, or the window would stay cut to the previous outline.
  if (skinPicture_.isNull()) {
    scaledSkin_ = QPixmap();
    clearMask();
  } else {
    const QImage scaled =
        skinPicture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaledSkin_ = QPixmap::fromImage(scaled);
    // The outline is taken from the scaled image, not the original, so that the mask matches the
    // painted pixels.
    setMask(outlineOf(scaled));
  }
  update();
}

void MainInterface::Image1_Click() { close(); }

void MainInterface::Image2_Click() { showMinimized(); }

void MainInterface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (scaledSkin_.isNull()) {
    painter.fillRect(rect(), QColor(46, 28, 82));
    return;
  }
  painter.drawPixmap(0, 0, scaledSkin_);
}

void MainInterface::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  // The size comparison avoids the costly smooth scaling when the scaled copy already fits.
  // Scaling starts from skinPicture_ each time, so repeated resizes do not add up blur.
  if (!skinPicture_.isNull() && scaledSkin_.size() != size()) applySkinPicture();
}

// The frameless window is dragged by its skin.
void MainInterface::mousePressEvent(QMouseEvent* event) {
  // Keeps the grab point relative to the window's corner. With the window at 100, 100 and a press
  // at 130, 120 the offset is 30, 20, so a move to 200, 150 puts the corner at 170, 130.
  if (event->button() == Qt::LeftButton)
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void MainInterface::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton)
    move(event->globalPosition().toPoint() - dragOffset_);
}

void MainInterface::closeEvent(QCloseEvent* event) {
  // Self-talk is stopped first so that its timer cannot begin a new turn during the exit.
  Timer3.setEnabled(false);
  errorreport::run("MainInterface", "Form_Unload", [] {
    // The personality is saved first; an exception from it leaves the lambda before SaveSettings
    // is reached.
    SavePersonality();
    SaveSettings();
  });
  event->accept();
  QCoreApplication::quit();
}
