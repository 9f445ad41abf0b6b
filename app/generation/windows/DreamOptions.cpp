// The dream options window.
#include "generation/windows/DreamOptions.h"

#include <QCloseEvent>
#include <QLinearGradient>
#include <QPainter>

#include "core/Globals.h"
#include "generation/Backdrop.h"
#include "generation/DreamPicture.h"
#include "generation/windows/SubMind.h"
#include "platform/DataPaths.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"

namespace {

// The two choices are centred in the 260 by 140 window: 20 + 220 + 20 pixels across and,
// downwards, 22 + 40 + 16 + 40 + 22.
const QRect kFontChoice(20, 22, 220, 40);
const QRect kBackgroundChoice(20, 78, 220, 40);

// The dream view shows a changed font, colour or background at once.
void refreshDreamView(bool background) {
  // Without a loaded dream view there is nothing to repaint. The new values already stand in the
  // globals by the time this is called.
  if (!forms::isLoaded<SubMind>()) return;
  auto& dream = forms::get<SubMind>();
  // Just a new picture needs the background reloaded. After a font or colour change a repaint is
  // enough.
  if (background) dream.Picture1.reloadBackground();
  dream.Picture1.update();
}

}  // namespace

DreamOptions::DreamOptions()
    : Form("DreamOptions"),
      Image1(this, "DreamOptions", "Image1"),
      Image2(this, "DreamOptions", "Image2") {
  setWindowTitle(QStringLiteral("Dream Options"));
  setFixedSize(260, 140);
  Image1.setGeometry(kFontChoice);
  Image2.setGeometry(kBackgroundChoice);
  for (PictureImage* area : {&Image1, &Image2}) area->setCursor(Qt::PointingHandCursor);
  Image1.onClick([this] { Image1_Click(); });
  Image2.onClick([this] { Image2_Click(); });
}

void DreamOptions::Form_Load() {
  // A failure while scaling is swallowed, so the dreamer type below is still set.
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  g.DreamerType = "P";
}

void DreamOptions::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintBackdrop(painter, rect(), QColor(20, 16, 60), QColor(80, 50, 120));
  QFont font = painter.font();
  font.setPointSize(13);
  font.setBold(true);
  painter.setFont(font);
  // The boxes are painted at the click areas' own geometry instead of the constants, so what is
  // seen and what reacts to a click stay together if the areas are moved or resized.
  for (const auto& [area, caption] : {std::pair{Image1.geometry(), "Change Font"},
                                      std::pair{Image2.geometry(), "Change Background"}}) {
    painter.setPen(QColor(200, 190, 255));
    painter.setBrush(QColor(255, 255, 255, 30));
    // An outline one pixel wide reaches a pixel past the rectangle's right and bottom edges.
    // Taking one off each keeps it inside the area.
    painter.drawRoundedRect(area.adjusted(0, 0, -1, -1), 8, 8);
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignCenter, QString::fromLatin1(caption));
  }
}

void DreamOptions::closeEvent(QCloseEvent* event) {
  // Qt's own close is refused and the form is unloaded through the forms module instead.
  event->ignore();
  forms::unload(*this);
}

// The font dialog, then the colour: a cancelled font dialog ends the choice silently; the
// colour dialog starts from the dream colour, and its cancel keeps that colour (the chosen
// font still applies).
void DreamOptions::Image1_Click() {
  QFont initial(text1252::toQString(g.BotFontDreamName));
  // Qt accepts just sizes above zero, so with no stored size the dialog opens at the default one.
  if (g.BotFontDreamSize > 0) initial.setPointSizeF(g.BotFontDreamSize);
  initial.setBold(g.BotFontDreamBold);
  initial.setItalic(g.BotFontDreamItalic);
  initial.setUnderline(g.BotFontDreamUnderline);
  errorreport::trySilently([&] {
    const auto chosen = dialogs().fontDialog(initial);
    if (!chosen) return;
    // Both dialogs are done before the first global changes. An error in either one leaves the old
    // font and colour complete.
    const auto colour = dialogs().colorDialog(DreamColor());
    g.BotFontDreamName = text1252::fromQString(chosen->family());
    g.BotFontDreamSize = static_cast<float>(chosen->pointSizeF());
    g.BotFontDreamBold = chosen->bold();
    g.BotFontDreamUnderline = chosen->underline();
    g.BotFontDreamItalic = chosen->italic();
    if (colour) {
      // Colour parts are stored from 0 to 1 instead of 0 to 255: a red of 51 becomes 0.2.
      g.BotFontDreamColorR = static_cast<float>(colour->red()) / 255.0f;
      g.BotFontDreamColorG = static_cast<float>(colour->green()) / 255.0f;
      g.BotFontDreamColorB = static_cast<float>(colour->blue()) / 255.0f;
    }
    refreshDreamView(false);
  });
}

// The dialog keeps its file name: a cancel after an earlier choice applies that file again.
void DreamOptions::Image2_Click() {
  std::string folder = g.DataRoot + "\\3DMedia\\Textures\\MorvekLand";
  FileDialogRequest request;
  request.filter = "Images Files (*.bmp;*.jpg)|*.bmp;*.jpg";
  request.initialFolder = text1252::fromQString(paths::nativePath(folder));
  request.fileName = cd1FileName_;
  if (const auto chosen = dialogs().fileDialog(request)) cd1FileName_ = *chosen;
  // Empty here means a cancel with no earlier choice, and the present background stays.
  if (cd1FileName_.empty()) return;
  g.DreamLandImagePath = cd1FileName_;
  refreshDreamView(true);
}
