// The library switch: loading the library into the engine when it is ticked.
#include "online/windows/DizevirEdod.h"

#include "core/DataFolder.h"
#include "core/Engine.h"
#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"

DizevirEdod::DizevirEdod()
    : Form("DizevirEdod"), Check1(this, "DizevirEdod", "Check1"), ucSlider4(this) {
  setWindowTitle(QStringLiteral("DizevirEdod"));
  resize(479, 271);
  Check1.setGeometry(12, 186, 12, 12);
  ucSlider4.setGeometry(107, 176, 117, 33);
  ucSlider4.setMin(0);
  ucSlider4.setMax(10);
  Check1.onClick([this] { Check1_Click(); });
}

void DizevirEdod::Check1_Click() {
  if (Check1.Value() != 1) {
    g.DizevirEdodOn = false;
    engine::SetFractalRelType(0);
    return;
  }
  const QString path = DataPath("Data\\tdat1.dt4");
  if (files::fileExists(path)) {
    auto text = files::readWhole(path);
    if (!text) throw RuntimeError(75, "Path/File access error");
    g.WordRelationsText = text->size() >= 2 ? text->substr(0, text->size() - 2) : *text;
    engine::LoadWW3(g.WordRelationsText);
    engine::SetFractalRelType(1);
    g.DizevirEdodOn = true;
  } else {
    engine::SetFractalRelType(0);
    g.DizevirEdodOn = false;
    Check1.setValue(0);
    MsgBox(
        "Dizevir Edod is missing. Please download a new version by clicking the 'Check For "
        "Update' button below.");
  }
}
