// The intro window's load, its switch and its start.
#include "core/windows/Intro.h"

#include <QMouseEvent>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/settings/DefaultDataRoot.h"
#include "core/settings/SettingsRepair.h"
#include "core/startup/StartupLoader.h"
#include "core/windows/CoreNeighbours.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/windows/WindowScaling.h"

Intro::Intro()
    : Form("Intro"),
      Text1(this, "Intro", "Text1", true),
      Check1(this, "Intro", "Check1", QStringLiteral("Do not show this page again")),
      Image1(this, "Intro", "Image1") {
  setWindowTitle(QStringLiteral("Welcome to Morvek4Pro"));
  resize(560, 470);
  // The window's shape comes from its picture: magenta is the shaping control's mask colour.
  setWindowFlags(Qt::FramelessWindowHint | Qt::Window);
  background_ = introBackground(size());
  setMask(outlineOf(background_));
  Text1.setGeometry(24, 24, 512, 290);
  Text1.setFontName("DejaVu Sans");
  Text1.setFontSize(10.5);
  Text1.setLocked(true);
  Check1.setGeometry(24, 326, 512, 22);
  Check1.setStyleSheet(QStringLiteral("color: #f4eaff;"));
  Image1.setGeometry(124, 352, 312, 118);
  // Not kept in the picture cache: the picture goes with the window when it is unloaded.
  Image1.setPicture(
      QPixmap::fromImage(QImage(shippedDataFolder() + QStringLiteral("/Images/Splash/Start.png"))));
  Image1.setCursor(Qt::PointingHandCursor);
  Check1.onClick([this] { Check1_Click(); });
  Image1.onClick([this] { Image1_Click(); });
}

void Intro::Form_Load() {
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  std::string text;
  errorreport::trySilently([&] {
    if (auto file = files::readWhole(DataPath("Data\\Intro.dat")))
      text = settings::boundedValue(std::move(*file), "intro", "text", settings::kLongestText);
  });
  errorreport::trySilently([&] { Text1.setText(text); });
}

void Intro::Check1_Click() {
  if (Check1.Value() == 1) g.ShowIntro = false;
  if (Check1.Value() == 0) g.ShowIntro = true;
}

void Intro::Image1_Click() {
  // Disabled first, so a second click cannot start the program twice.
  Image1.setEnabled(false);
  LoadSettings();
  neighbours::of<CoreNeighbours>().showMainWindow();
  Hide();
  neighbours::of<CoreNeighbours>().giveKeyboardToInput();
  // Shown once per run: unloaded, it gives back its pictures and its window's buffer.
  forms::unload(*this);
}

QImage Intro::introBackground(QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(QColor(255, 0, 255));
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing, false);
  QLinearGradient fill(0, 0, 0, size.height());
  fill.setColorAt(0, QColor(70, 40, 116));
  fill.setColorAt(1, QColor(150, 70, 140));
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawRoundedRect(QRect(QPoint(0, 0), size), 28, 28);
  return picture;
}

void Intro::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, background_);
}

void Intro::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) grab_ = event->globalPosition().toPoint() - pos();
}

void Intro::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - grab_);
}
