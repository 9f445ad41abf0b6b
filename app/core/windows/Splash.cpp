// The splash window's load, hover effect and start.
#include "core/windows/Splash.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/SystemHelpers.h"
#include "core/settings/DefaultDataRoot.h"
#include "core/settings/SettingsLookup.h"
#include "core/startup/StartupLoader.h"
#include "core/windows/CoreNeighbours.h"
#include "core/windows/Intro.h"
#include "platform/CrashHandler.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/windows/WindowScaling.h"

namespace {

// Read through an image, so the picture is not kept in the picture cache as well: the window
// is unloaded after the start, and its pictures go with it.
QPixmap shippedPicture(const char* relative) {
  return QPixmap::fromImage(
      QImage(shippedDataFolder() + QLatin1Char('/') + QLatin1String(relative)));
}

}  // namespace

// Form_Initialize: the crash handler is installed when the start-up object is created.
Splash::Splash()
    : Form("Splash"),
      Image1(this, "Splash", "Image1"),
      Picture1(this, "Splash", "Picture1"),
      Image2(this, "Splash", "Image2"),
      Label1(this),
      Label3(this, "v4.72"),
      Timer1(this, "Splash", "Timer1", 100, false) {
  installCrashHandler();
  setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
  setWindowTitle(QStringLiteral("Morvek4Pro"));
  setMouseTracking(true);
  background_ = shippedPicture("Images/Splash/Splash.png");
  resize(770, 550);
  if (!background_.isNull()) setMask(outlineOf(background_.toImage()));
  const QPixmap start = shippedPicture("Images/Splash/Start.png");
  Image1.setGeometry(14, 235, 312, 118);
  Image1.setPicture(start);
  Image1.setCursor(Qt::PointingHandCursor);
  Picture1.setGeometry(14, 235, 312, 118);
  Picture1.setPicture(start);
  Picture1.hide();
  Image2.setGeometry(707, 19, 43, 40);
  Image2.setCursor(Qt::PointingHandCursor);
  const QString captionStyle = QStringLiteral("color: #f0e4ff; background: transparent;");
  Label1.setGeometry(28, 408, 130, 19);
  Label1.setStyleSheet(captionStyle);
  Label3.setGeometry(28, 505, 130, 19);
  Label3.setStyleSheet(captionStyle);
  Image1.onMouseMove([this] { Image1_MouseMove(); });
  Image1.onClick([this] { Image1_Click(); });
  Image2.onClick([this] { Image2_Click(); });
  Timer1.onTimer([this] { Timer1_Timer(); });
}

void Splash::Form_Load() {
  // Until the window shows, a failing statement is reported; from the scaling on, skipped.
  const errorreport::Steps step("Splash", "Form_Load");
  step(1, [] { g.DocumentsFolder = fGetSpecialFolder(5); });
  step(2, [] { g.DataRoot = g.DocumentsFolder + "/Morvek4Pro/"; });
  step(3, [] { InstallDefaultDataRoot(g.DataRoot); });
  // Before anything reads the data root: what a rewrite cut short by a crash left behind.
  errorreport::trySilently([] { files::removeTemporaries(QString::fromStdString(g.DataRoot)); });
  // Until the opening line the input boxes hold what is typed rather than refuse it: a line
  // typed in the first seconds waits in its box and runs once the opening line has ended.
  step(4, [] { g.TypedTurnsHeld = true; });
  step(6, [] { g.StartingUp = true; });
  step(7, [this] { Show(); });
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  errorreport::trySilently([this] { readRunNumber(); });
}

void Splash::readRunNumber() {
  const auto settings = files::readWhole(DataPath("Data\\Settings.dat"));
  if (!settings) return;
  const settings::Lookup runNumber = settings::lookUp(*settings, "RunNum=");
  if (runNumber.found == settings::Found::Absent) return;
  // A value that cannot be cut (no CR LF after it) is the empty text, read as 0.
  g.RunNumber = runNumber.value;
  Label1.setCaption("Run Number " + runNumber.value);
  if (runNumber.value.empty()) {
    g.RunNumber = 0;
  } else if (const auto number = numbers::textToInteger(runNumber.value)) {
    g.RunNumber = static_cast<int>(*number);
  }
}

void Splash::Image1_MouseMove() {
  startPictureHot_ = true;
  Image1.setPicture(Picture1.Picture());
}

void Splash::Form_MouseMove() {
  if (startPictureHot_) {
    Image1.setPicture(Picture1.Picture());
    Timer1.setEnabled(true);
  } else {
    Image1.clearPicture();
  }
}

void Splash::Timer1_Timer() {
  hoverTicks_ = hoverTicks_.number().value_or(0) + 1;
  if (hoverTicks_.equals(2)) {
    Image1.clearPicture();
    Timer1.setEnabled(false);
    startPictureHot_ = false;
    hoverTicks_ = 0;
  }
}

void Splash::Image1_Click() {
  std::string settingsText;
  const errorreport::Steps step("Splash", "Image1_Click");
  step(1, [&] { settingsText = files::readRequired(DataPath("Data\\Settings.dat")); });
  step(2, [&] {
    if (settings::switchOn(settingsText, "Intro=True")) g.ShowIntro = true;
    if (settings::switchOn(settingsText, "Intro=False")) g.ShowIntro = false;
  });
  if (g.ShowIntro) {
    step(3, [] { forms::get<Intro>().Show(); });
    step(4, [this] { Hide(); });
  } else {
    step(5, [] { LoadSettings(); });
    step(6, [] { neighbours::of<CoreNeighbours>().showMainWindow(); });
    step(7, [this] { Hide(); });
    step(8, [] { neighbours::of<CoreNeighbours>().giveKeyboardToInput(); });
  }
  // Never shown again: unloaded, it gives back its pictures and its window's buffer.
  if (!isVisible()) forms::unload(*this);
}

// Ends the program at once: no window's unload handling runs and nothing is saved.
void Splash::Image2_Click() { QCoreApplication::exit(0); }

void Splash::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (background_.isNull()) {
    painter.fillRect(rect(), QColor(58, 32, 104));
    return;
  }
  painter.drawPixmap(rect(), background_);
}

void Splash::mouseMoveEvent(QMouseEvent* event) {
  errorreport::run("Splash", "Form_MouseMove", [this] { Form_MouseMove(); });
  event->accept();
}
