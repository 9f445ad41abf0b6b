// The personality analyzer's controls and handlers. The long runs (the analysis, the sorts'
// table text) let the window's events run every few milliseconds, so the window repaints and can
// be closed meanwhile; its buttons are held until the run ends, so no run starts inside another.
#include "editors/windows/wordfreq.h"

#include <QCloseEvent>

#include "core/Globals.h"
#include "core/text/ChatTurnBindings.h"
#include "core/windows/PersonalityArtwork.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Events.h"
#include "platform/windows/WindowScaling.h"

using artwork::Font;
using artwork::Twips;

namespace {
// Runs one word table through a fixed-size window. GO fills table_ from the text box, the sorts
// reorder it in place, and after each of these showcount renders it back into the same box; reset
// empties it and brings the memory text back. Long steps go through whileBusy, and their callbacks
// reach pump, which is where clicks, repaints and a close get in. A close is noticed through
// StopPars, which keepGoing reads after pumping.
constexpr const char* kWindow = "wordfreq";
// Progress callbacks may come far more often than this; a callback 5 ms after the last event run
// does nothing, one at 15 ms lets events run again.
constexpr int kPumpEveryMs = 15;
}  // namespace

// The buttons, bar and labels are members that also have this window as parent. Members are
// destroyed before the base class, so each leaves the child list before Qt would delete it.
wordfreq::wordfreq()
    : Form(kWindow),
      main(this, kWindow, "main", true),
      parsebutton(QStringLiteral("GO"), this),
      Resetbutton(QStringLiteral("Reset"), this),
      freqbutton(QStringLiteral("Sort by Freq"), this),
      lengthbutton(QStringLiteral("Sort by Length"), this),
      Search(QStringLiteral("Search"), this),
      Command1(QStringLiteral("MOBY"), this),
      prog(this),
      Label1(QStringLiteral("One moment please... this may take  up to a few minutes depending on "
                            "the size of your personality."),
             this),
      Label2(this) {
  setObjectName(QString::fromLatin1(kWindow));
  setWindowTitle(QStringLiteral("Personality Analyzer"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(Twips(0, 0, 8010, 4545).size());
  main.setGeometry(Twips(105, 255, 7815, 3375));
  main.setFontName("Courier New");
  main.setFontSize(8.25);
  main.setText(" ");
  parsebutton.setGeometry(Twips(120, 4200, 615, 255));
  // Lies almost exactly over GO, so only one of the two may be visible: parsebutton_Click swaps
  // them one way and reset() the other.
  Resetbutton.setGeometry(Twips(135, 4200, 615, 255));
  freqbutton.setGeometry(Twips(840, 4200, 1455, 255));
  lengthbutton.setGeometry(Twips(2400, 4200, 1215, 255));
  Search.setGeometry(Twips(3720, 4200, 855, 255));
  Command1.setGeometry(Twips(4560, 4155, 990, 285));
  prog.setGeometry(Twips(5610, 4200, 2325, 255));
  prog.setRange(0, 100);
  prog.setTextVisible(false);
  Label1.setGeometry(Twips(285, 45, 7140, 315));
  Label1.setWordWrap(false);
  Label2.setGeometry(Twips(5895, 3750, 1215, 225));
  for (QPushButton* button :
       {&parsebutton, &Resetbutton, &freqbutton, &lengthbutton, &Search, &Command1})
    button->setFont(Font("MS Sans Serif", 8.25));
  for (QLabel* label : {&Label1, &Label2}) label->setFont(Font("MS Sans Serif", 8.25));
  // Sorting and resetting have no use before GO has filled the table. The list type is spelled out
  // because buttons and a label have no common type to deduce.
  for (QWidget* hidden :
       std::initializer_list<QWidget*>{&Resetbutton, &freqbutton, &lengthbutton, &Search, &Label1})
    hidden->hide();

  const auto wire = [this](QPushButton& button, const char* procedure,
                           void (wordfreq::*handler)()) {
    // The window as context object ends the connection with it. The procedure name is captured as
    // a bare pointer, so pass string literals.
    connect(&button, &QPushButton::clicked, this, [this, procedure, handler] {
      runControlHandler(kWindow, procedure, [this, handler] { (this->*handler)(); });
    });
  };
  wire(parsebutton, "parsebutton_Click", &wordfreq::parsebutton_Click);
  wire(freqbutton, "freqbutton_Click", &wordfreq::freqbutton_Click);
  wire(lengthbutton, "lengthbutton_Click", &wordfreq::lengthbutton_Click);
  wire(Resetbutton, "Resetbutton_Click", &wordfreq::Resetbutton_Click);
  wire(Search, "Search_Click", &wordfreq::Search_Click);
  wire(Command1, "Command1_Click", &wordfreq::Command1_Click);
}

// Failing steps of the load are passed over.
void wordfreq::Form_Load() {
  // Each step has its own guard, so a failed scaling still leaves the text loaded.
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  errorreport::trySilently([this] { prog.hide(); });
  errorreport::trySilently([this] { main.setText(wordcount::WithoutMemoryTrailer(g.MemoryText)); });
}

// Closing stops a run in progress; the window is unloaded once no run can still call it.
void wordfreq::closeEvent(QCloseEvent* event) {
  // Set before the unload: this event can arrive inside pump() of a running step, and keepGoing()
  // reads the flag as soon as the pump returns.
  StopPars = true;
  event->accept();
  forms::unload(*this);
}

void wordfreq::pump() {
  // The timer is invalid until the first pump, so the first call services events at once.
  if (!sincePump_.isValid() || sincePump_.elapsed() >= kPumpEveryMs) {
    DoEvents();
    // Restarted after DoEvents, so time spent in the events does not count towards the interval.
    sincePump_.restart();
  }
}

bool wordfreq::keepGoing() {
  // Pumping first lets a close handled in this very call stop the run now and not one callback
  // later.
  pump();
  return !StopPars;
}

void wordfreq::whileBusy(const std::function<void()>& step, bool showWait) {
  const QList<QPushButton*> buttons{&parsebutton,  &Resetbutton, &freqbutton,
                                    &lengthbutton, &Search,      &Command1};
  // The pump delivers clicks too; an enabled button could start a second run that changes table_
  // under the first.
  for (QPushButton* button : buttons) button->setEnabled(false);
  if (showWait) Label1.show();
  // A destructor does the release, so the buttons come back even when the step throws. It holds
  // references, so it must be declared after the button list, which is then destroyed later.
  struct Release {
    const QList<QPushButton*>& buttons;
    QLabel& label;
    ~Release() {
      for (QPushButton* button : buttons) button->setEnabled(true);
      label.hide();
    }
  } release{buttons, Label1};
  step();
}

void wordfreq::parsebutton_Click() {
  whileBusy([this] {
    freqbutton.show();
    lengthbutton.show();
    Search.show();
    parsebutton.hide();
    Resetbutton.show();
    // Cleared before the run, or a stop left from earlier would end the analysis at its first
    // check.
    StopPars = false;
    parse(main.Text());
  });
}

void wordfreq::parse(const std::string text) {
  // Analyse fills table_ directly and asks keepGoing() whether to carry on.
  const wordcount::Analysis analysis =
      wordcount::Analyse(text, table_, [this] { return keepGoing(); });
  // A stopped run leaves the box's text alone, since only showcount() would replace it.
  if (analysis.stopped) {
    prog.hide();
    return;
  }
  // Only a notice: the words that did fit are still shown afterwards.
  if (analysis.wordsNotStored > 0)
    MsgBox("The word table holds " + std::to_string(wordcount::kWordCapacity) +
               " different words. " + std::to_string(analysis.wordsNotStored) +
               " occurrences of words met after it was full were not counted.",
           vbExclamation);
  showcount();
}

void wordfreq::showcount() {
  prog.setValue(0);
  prog.show();
  bool stopped = false;
  const std::string text = wordcount::TableText(table_.entries(), [&](int percent) {
    // TableText cannot be aborted from here, so after a stop the remaining callbacks return at
    // once, without pumping, and the finished text is thrown away below.
    if (stopped) return;
    prog.setValue(percent);
    stopped = !keepGoing();
  });
  if (stopped) {
    prog.hide();
    return;
  }
  main.setText(text);
  prog.hide();
  prog.setValue(0);
  main.show();
  Label1.hide();
}

void wordfreq::freqbutton_Click() {
  whileBusy([this] {
    // The new order stays in table_, so a later MOBY run takes its entries in that order as well.
    table_.sortByFrequency();
    showcount();
  });
}

void wordfreq::lengthbutton_Click() {
  whileBusy([this] {
    table_.sortByLength();
    showcount();
  });
}

void wordfreq::Resetbutton_Click() { reset(); }

void wordfreq::reset() {
  main.setText(g.MemoryText);
  Resetbutton.hide();
  // Without this the sorts' table and MOBY's would still be that of the earlier text.
  table_.clear();
  parsebutton.show();
  Search.hide();
  freqbutton.hide();
  lengthbutton.hide();
}

void wordfreq::Search_Click() {
  const std::string search = InputBox("Enter search string:");
  // Searches what the box shows now: the table text after GO, the memory text after Reset.
  const auto found = wordcount::FindText(main.Text(), search);
  if (!found) {
    MsgBox("Not found.", vbOKOnly);
    return;
  }
  // The selection length is the search text's byte count, with the found offset as its start.
  main.setSelection(static_cast<int>(*found), static_cast<int>(search.size()));
  main.SetFocus();
}

void wordfreq::Command1_Click() {
  // No wait message here; the running entry number in Label2 shows the progress.
  whileBusy([this] { WordFlagEm(); }, false);
}

void wordfreq::WordFlagEm() {
  const std::string text = wordcount::PartOfSpeechText(
      table_.entries(),
      [](const std::string& word) { return GetWordFlags(word).value_or(std::string()); },
      [this](std::size_t entry) {
        Label2.setText(QString::number(entry));
        // Lets the new number be painted. StopPars is not read in this run.
        pump();
      });
  // The failure comes back as a value and is thrown here, so it reaches the handler wrapper set up
  // in the constructor.
  if (const auto failure = wordcount::WritePartOfSpeechFile(text))
    throw RuntimeError(failure->number, failure->description);
}
