// The generation kit window "NLG Kit": processing the personality's memory into word-pair
// tables, switching generated sentences into the chat, the master-list search and the chosen
// list, and pushing either list into the engine's memory. Closing it unloads it and stops a
// running master-list search; its next opening rebuilds the controls from the program's
// values and the kit's kept state.
#pragma once

#include <QFrame>
#include <QListWidget>
#include <QPushButton>

#include "generation/KitView.h"
#include "platform/Timer.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"

class NLGKit : public Form, public KitView {
  Q_OBJECT
 public:
  NLGKit();
  ~NLGKit() override;
  void Form_Load() override;
  void Form_Unload() override;

  // Processing section.
  Caption Label2;        // heading
  QPushButton Command5;  // "?"
  Caption Label3;        // status line
  QPushButton Command1;  // "Process NLG Kit"
  Caption Label1;        // step line
  QPushButton Command2;  // "Help"
  // Chat section.
  Caption Label7;                          // heading
  CheckBox Check1;                         // "Use NLG Kit to chat"
  QPushButton Command8;                    // "?"
  OptionButton Option1, Option2, Option3;  // "Always", "Every other", "Random Integer"
  TextBox Text1;                           // the N of "Random Integer"
  Caption Label6;                          // "Master Scan Depth:"
  TextBox Text2;                           // scan depth
  QPushButton Command14;                   // "?"
  // List section.
  Caption Label8;          // heading
  Caption Label9;          // "Master List"
  QPushButton Command9;    // "?"
  QPushButton Command3;    // "Process"
  QPushButton Command4;    // "Stop"
  QPushButton Command6;    // "Clear"
  Caption Label4, Label5;  // search read-outs
  CheckBox Check4;         // "Use Master List in chat"
  QFrame Frame1;
  OptionButton Option4, Option5;  // "Use Alone", "Use Memory too"
  QPushButton Command11;          // "?"
  QListWidget List1;              // the master list
  TextBox Text3;                  // the sentence to copy
  Caption Label10;                // "Chosen List"
  QPushButton Command13;          // "?"
  QPushButton Command7;           // down arrow: copy to the chosen list
  CheckBox Check2;                // "Use Chosen List in chat"
  QFrame Frame2;
  OptionButton Option6, Option7;  // "Use Alone", "Use Memory too"
  QPushButton Command12;          // "?"
  QListWidget List2;              // the chosen list
  QPushButton Command15;          // "Delete"
  QPushButton Command16;          // "Clear"
  Timer Timer1;                   // table progress, 10 ms
  Timer Timer2;                   // search clock, 1 s
  TextBox Text5;                  // link diagrams, outside the client area

  void Check1_Click();
  void Check2_Click();
  void Check4_Click();
  void Command1_Click();
  void Command3_Click();
  void Command4_Click();
  void Command6_Click();
  void Command7_Click();
  void Command15_Click();
  void Command16_Click();
  void List1_Click();
  void List2_Click();
  void Option1_Click();
  void Option2_Click();
  void Option3_Click();
  void Option4_Click();
  void Option5_Click();
  void Option6_Click();
  void Option7_Click();
  void Text1_Change();
  void Text2_Change();
  void Timer1_Timer();
  void Timer2_Timer();

  // KitView.
  void SetProgressTimer(bool on) override { Timer1.setEnabled(on); }
  void SetStepCaption(const std::string& caption) override { Label1.setCaption(caption); }
  void SetStatusCaption(const std::string& caption) override { Label3.setCaption(caption); }
  void ShowDiagram(const std::string& diagram) override { Text5.setText(diagram); }
  void SetSearchClock(bool on) override { Timer2.setEnabled(on); }
  void AddMasterEntry(const std::string& sentence) override;
  void ShowMasterList(const std::vector<std::string>& entries) override;
  void ShowChosenList(const std::vector<std::string>& entries) override;
  void SetCountCaption(const std::string& caption) override { Label4.setCaption(caption); }
  void SetRateCaption(const std::string& caption) override { Label5.setCaption(caption); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void listBoxClick(bool master);
  void listOptionClick(bool master, bool alone);
  void connectButton(QPushButton& button, const char* name, void (NLGKit::*handler)());
  void connectHelp(QPushButton& button, const char* name, const char* text);
};
