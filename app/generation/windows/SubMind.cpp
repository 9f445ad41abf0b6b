// The dream window.
#include "generation/windows/SubMind.h"

#include <QCloseEvent>
#include <algorithm>

#include "core/Globals.h"
#include "generation/windows/DreamOptions.h"
#include "generation/windows/GenerationNeighbours.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "threed/views/HeadView.h"
#include "threed/views/ThreeDSetup.h"

const char* const kDreamAboutText =
    "MorvekLand v0.9\r\n\r\nThis is the beginning of Morvek's dream Ai. This is a first version "
    "still being heavily tested. You can chat to Morvek while having this window open and see "
    "what her subconscious is dreaming about or you can just watch her spin dreams. These are "
    "just dreams and reflect who your Morvek is. Sometimes they don't make sense at all but very "
    "often they do. Its her subconscious - her ghost. Watch for her \"ghost\" and see if your "
    "Morvek has one. ;-)";

const char* const kDreamWaitingText =
    "Your Morvek is not dreaming yet. Chat with her: after your next line her subconscious "
    "starts to spin its dreams here.";

DreamPictureBox::DreamPictureBox(QWidget* parent) : ViewPictureBox(parent, threed::kDreamView) {
  setObjectName(QStringLiteral("Picture1"));
}

void DreamPictureBox::reloadBackground() {
  threed::EnsureDreamView();
  threed::LoadDreamBackground();
  update();
}

void DreamPictureBox::beforePaint() {
  threed::EnsureDreamView();
  threed::DrawDreamView(false);
}

SubMind::SubMind()
    : Form("SubMind"),
      Picture1(this),
      Text1(this, "SubMind", "Text1", true),
      Label1(this, kDreamWaitingText),
      MenuBar(this),
      mnuMain(QStringLiteral("Menu"), this) {
  setWindowTitle(QStringLiteral("MorvekLand"));
  resize(640, 420);
  Text1.setGeometry(-4000, -4000, 200, 40);
  Label1.setObjectName(QStringLiteral("Label1"));
  Label1.setWordWrap(true);
  Label1.setAlignment(Qt::AlignCenter);
  Label1.setAttribute(Qt::WA_TranslucentBackground);
  Label1.setStyleSheet(QStringLiteral("color: rgb(220, 214, 255); font-size: 13pt;"));
  Label1.setVisible(dreamState().DreamText.empty());
  mnuMain.setObjectName(QStringLiteral("mnuMain"));
  mnuOptions = mnuMain.addAction(QStringLiteral("Options"));
  mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
  mnuAbout = mnuMain.addAction(QStringLiteral("About"));
  mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
  MenuBar.addMenu(&mnuMain);
  connect(mnuOptions, &QAction::triggered, this, [this] {
    errorreport::run("SubMind", "mnuOptions_Click", [this] { mnuOptions_Click(); });
  });
  connect(mnuAbout, &QAction::triggered, this,
          [this] { errorreport::run("SubMind", "mnuAbout_Click", [this] { mnuAbout_Click(); }); });
  setDreamWorld(this);
  threed::setDreamViewSource(this);
}

SubMind::~SubMind() {
  threed::setDreamViewSource(nullptr);
  setDreamWorld(nullptr);
}

void SubMind::Form_Load() {}

// The view lies below the menu bar, so the dream text is never drawn under the menu.
void SubMind::Form_Resize() {
  const int menu = MenuBar.sizeHint().height();
  MenuBar.setGeometry(0, 0, width(), menu);
  Picture1.setGeometry(0, menu, width(), std::max(0, height() - menu));
  // The hint fills the lower part of the view, clear of the menu bar.
  Label1.setGeometry(40, menu + (height() - menu) * 2 / 3 - 40, std::max(0, width() - 80), 80);
  Label1.raise();
  drawDreamView();
}

void SubMind::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  errorreport::run("SubMind", "Form_Resize", [this] { Form_Resize(); });
}

// Never unloaded: the close hides the window and ends the render loop unless the head window
// or the news window's 3D view still wants it.
void SubMind::closeEvent(QCloseEvent* event) {
  event->ignore();
  errorreport::run("SubMind", "Form_Unload", [this] {
    threed::DreamWindowClosing();
    Hide();
  });
}

void SubMind::mnuAbout_Click() { MsgBox(kDreamAboutText, vbOKOnly); }
// The options open beside the dream window, so they do not cover the dream.
void SubMind::mnuOptions_Click() {
  auto& options = forms::get<DreamOptions>();
  if (!options.isVisible()) options.placeBeside(*this);
  options.Show();
}

void SubMind::appendDreamLog(const std::string& line) {
  neighbours::of<GenerationNeighbours>().appendDreamLog(line);
}

// The dream timer and the speech events draw the dream view at once.
void SubMind::drawDreamView() {
  if (!Visible()) return;
  Label1.setVisible(dreamState().DreamText.empty());
  threed::EnsureDreamView();
  threed::DrawDreamView(true);
}

std::string SubMind::dreamText() { return dreamState().DreamText; }
void SubMind::keepWrappedText(const std::string& wrapped) {
  dreamState().DreamTextWrapped = wrapped;
}

void SubMind::setDreamTimer(bool on) { neighbours::of<GenerationNeighbours>().setDreamTimer(on); }
