// The personality analyzer "Personality Analyzer": the memory text of the loaded personality in
// a text box, split into words and counted on "GO", shown as a table that can be sorted by count
// or by length and searched, and written with each word's part-of-speech flags to
// "Data\localPOS.txt" on "MOBY". It changes nothing else.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <functional>

#include "editors/WordFrequency.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"

class wordfreq : public Form {
  Q_OBJECT
 public:
  wordfreq();
  void Form_Load() override;

  TextBox main;              // the text to analyse; after an analysis the table text
  QPushButton parsebutton;   // "GO"
  QPushButton Resetbutton;   // "Reset"
  QPushButton freqbutton;    // "Sort by Freq"
  QPushButton lengthbutton;  // "Sort by Length"
  QPushButton Search;        // "Search"
  QPushButton Command1;      // "MOBY"
  QProgressBar prog;         // progress while the table text is built
  QLabel Label1;             // the wait message
  QLabel Label2;             // the number of the entry "MOBY" wrote last

  // The stop switch of the long runs; closing the window sets it.
  bool StopPars = false;

  void parsebutton_Click();
  void freqbutton_Click();
  void lengthbutton_Click();
  void Resetbutton_Click();
  void Search_Click();
  void Command1_Click();

  const wordcount::WordTable& table() const { return table_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Works on its own copy of the text, which the user may edit while it runs.
  void parse(const std::string text);
  void showcount();
  void reset();
  void WordFlagEm();
  // Lets the window's events run, at most every few milliseconds.
  void pump();
  // pump(), then false once StopPars is set.
  bool keepGoing();
  // Runs a long step with the buttons held and, when asked, the wait message shown.
  void whileBusy(const std::function<void()>& step, bool showWait = true);

  wordcount::WordTable table_;
  QElapsedTimer sincePump_;
};
