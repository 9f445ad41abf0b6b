// The notice shown while a large memory loads.
#include "core/windows/MemoryLoadNotice.h"

#include <QVBoxLayout>

#include "core/personality/PersonalityLoadDisplay.h"
#include "platform/Events.h"
#include "platform/Text1252.h"
#include "platform/windows/Forms.h"

namespace {
constexpr int kLongestWaitForScreenMs = 300;
}  // namespace

MemoryLoadNotice::MemoryLoadNotice()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("Morvek4Pro"));
  setObjectName(QStringLiteral("MemoryLoadNotice"));
  setStyleSheet(QStringLiteral(
      "#MemoryLoadNotice { background: #3b2350; border: 1px solid #c77dd8; }"
      "QLabel { color: white; font-size: 11pt; }"
      "QProgressBar { border: 1px solid #c77dd8; border-radius: 4px; background: #2a1838;"
      " height: 10px; }"
      "QProgressBar::chunk { background: #e35fae; border-radius: 3px; }"));
  setAttribute(Qt::WA_StyledBackground);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 18);
  layout->setSpacing(12);
  text_.setAlignment(Qt::AlignCenter);
  bar_.setRange(0, 0);  // no share of the work is known: the bar moves to and fro
  bar_.setTextVisible(false);
  layout->addWidget(&text_);
  layout->addWidget(&bar_);
  setFixedWidth(360);
}

void MemoryLoadNotice::showFor(const std::string& name, int64_t bytes) {
  const double megabytes = static_cast<double>(bytes) / (1024.0 * 1024.0);
  text_.setText(QStringLiteral("Loading %1's memory (%2 MB)...")
                    .arg(text1252::toQString(name))
                    .arg(megabytes, 0, 'f', megabytes < 10 ? 1 : 0));
  adjustSize();
  const QRect area = freeScreenArea();
  move(area.center() - rect().center());
  painted_ = false;
  show();
  raise();
  // The window manager maps the notice some passes of the event loop later: it is on the
  // screen before the load's first long step starts.
  events::waitUntil([this] { return painted_; }, kLongestWaitForScreenMs);
}

void MemoryLoadNotice::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  painted_ = true;
}

MemoryLoadNotice& memoryLoadNotice() {
  static MemoryLoadNotice* notice = new MemoryLoadNotice;  // lives as long as the program
  return *notice;
}

void InstallMemoryLoadNoticeWindow() {
  InstallMemoryLoadNotice([](bool loading, const std::string& name, int64_t bytes) {
    if (loading)
      memoryLoadNotice().showFor(name, bytes);
    else
      memoryLoadNotice().hide();
  });
}
