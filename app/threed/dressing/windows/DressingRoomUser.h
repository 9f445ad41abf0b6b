// The avatar's dressing room: five garment switches, his skin preset (List1), hair colour
// (List2) and three hair styles. Every change goes at once to the look (dressing()) and through
// it to the avatar in the land; the boxes and options start cleared at every opening, and
// closing the window unloads it. The "Iris Color" list stays empty.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"

class DressingRoomUser : public Form {
  Q_OBJECT
 public:
  DressingRoomUser();
  ~DressingRoomUser() override;
  void Form_Load() override;

  QGroupBox Frame3;
  QLabel LabelSkin, LabelHairColor, LabelHairType, LabelIrisColor;
  QListWidget List1, List2, List3;
  OptionButton Option1, Option3, Option2;  // long, short, messy
  CheckBox Check1, Check2, Check3, Check4, Check5;

  void Check_Click(int n);  // Check1_Click ... Check5_Click
  void List1_Click();
  void List2_Click();
  void Option_Click(int style);  // Option1_Click 1, Option3_Click 2, Option2_Click 3

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// Shows the avatar's dressing room (the land window's "Dressing Room User").
void ShowDressingRoomUser();
