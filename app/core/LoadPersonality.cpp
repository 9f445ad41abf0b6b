// The personality chooser's controls, its load and the autosave-interval handler.
#include "core/LoadPersonality.h"

#include <QDir>

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "platform/Numbers.h"

// Lists the saved personalities and keeps the autosave interval in g.SavePersonalityValue, which
// the text box both shows and edits.
LoadPersonality::LoadPersonality()
    : Form("LoadPersonality"),
      List1(this),
      Text2(this, "LoadPersonality", "Text2"),
      SavePersonalityTimer(this, "LoadPersonality", "SavePersonalityTimer", 60000, false) {
  setWindowTitle(QStringLiteral("Personalities"));
  resize(300, 360);
  List1.setGeometry(8, 8, 284, 300);
  Text2.setGeometry(8, 320, 60, 24);
  Text2.onChange([this] { Text2_Change(); });
}

void LoadPersonality::Form_Load() {
  List1.clear();
  const QDir folder(DataPath("Personalities"));
  // Dropping four characters removes the ".mem" ending, so "Fox.mem" is listed as "Fox".
  for (const QString& file : folder.entryList({QStringLiteral("*.mem")}, QDir::Files, QDir::Name))
    List1.addItem(file.left(file.size() - 4));
  Text2.setText(numbers::formatWhole(g.SavePersonalityValue));
}

void LoadPersonality::Text2_Change() {
  if (const auto minutes = numbers::textToInteger(Text2.Text())) {
    g.SavePersonalityValue = *minutes;
    return;
  }
  // An emptied box stays empty so that a new number can be typed; other unreadable text becomes
  // "2".
  if (!Text2.Text().empty()) Text2.setText("2");
  g.SavePersonalityValue = 2;
}
