// The settings peek window.
#include "editors/windows/QuickPeek.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>

#include "platform/ErrorReport.h"
#include "platform/windows/WindowScaling.h"

QuickPeek::QuickPeek() : Form("QuickPeek"), Text1(this, "QuickPeek", "Text1", true) {
  setObjectName(QStringLiteral("QuickPeek"));
  setWindowTitle(QStringLiteral("QuickPeek"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  // The designed box reaches past the client area's right and bottom edges; here it fills the
  // client area, so no line is cut off at the right.
  setFixedSize(315, 300);
  Text1.setGeometry(0, -1, 315, 301);
  Text1.setFontName("Verdana");
  Text1.setFontSize(12);
  Text1.setFontBold(true);
  // The box has no scroll bars.
  if (auto* edit = Text1.findChild<QPlainTextEdit*>()) {
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
}

void QuickPeek::Form_Load() {
  errorreport::trySilently([this] {
    scaleWindow(*this, screenScaleFactors());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      move(screen->availableGeometry().center() - rect().center());
  });
}

void QuickPeek::closeEvent(QCloseEvent* event) {
  event->accept();
  forms::unload(*this);
}
