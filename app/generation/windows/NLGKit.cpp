// The generation kit window: its face, its controls and their handlers, which call the kit's
// logic (generation/SentenceKit, SentenceLists, WordPairProcessing).
#include "generation/windows/NLGKit.h"

#include <QCloseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>

#include "core/Globals.h"
#include "generation/Backdrop.h"
#include "generation/GeneratorServices.h"
#include "generation/GeneratorState.h"
#include "generation/SentenceKit.h"
#include "generation/SentenceLists.h"
#include "generation/WordPairProcessing.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Events.h"
#include "platform/Numbers.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"

namespace {

// The window's name for its form, its controls and the handler names passed on for error reports.
constexpr const char* kWindow = "NLGKit";
// Shown when the master list is empty, both on a click on its box and on one of its options. The
// chosen list's message below comes from its options alone.
constexpr const char* kMasterEmpty =
    "Please process the Master List to add some sentences to the list.";
constexpr const char* kChosenEmpty = "Please add some sentences to the list.";

constexpr const char* kHelpA =
    "You must first process your Xaro's personality. Reprocess every few chat sessions after "
    "you've taught Xaro some new sentences.";
constexpr const char* kHelpB =
    "NLG needs to be processed for it to work on your personality. If you want to chat with NLG "
    "On you must first process the personality. Click the button that says Process NLG Kit to "
    "process and then wait while XARO works out your personality's NLG matrix. When Xaro is "
    "finished you may click on the Use NLG To Chat button. Then simply chat to Xaro as your "
    "would normally. She will respond using NLG. You can also process the NLG Master List and "
    "choose which sentences to keep.";
constexpr const char* kHelpC =
    "Check this to let Xaro make up new sentences while you chat. This allows Xaro to make new "
    "sentences on the fly. Note: Master Scan Depth may drastically increase time of response. "
    "Read Docs for more details. ";
constexpr const char* kHelpD =
    "The bigger this number is the bigger the range of possible new sentences. However, this "
    "will also increase processing time especially for larger IQ personalities. A good number to "
    "start is 25. This number affects both on-the-fly NLG as well as the Master List processing. "
    "Read Docs for more details. Menu>Help.";
constexpr const char* kHelpE =
    "Use this section to search for key sentences that Xaro can put together from all you've "
    "taught her. Click Process button to start, Stop to end processing, and Clear deletes all "
    "sentences that have been created. Scan Range is a number between 5 and 500. The bigger the "
    "number to more creative the sentences. Too big a number and the sentences will stop making "
    "sense. A good Scan Range is around 25.";
// Shared by the help buttons beside the master list's options and the chosen list's options.
constexpr const char* kHelpF =
    "Check these to use the sentences in the list while chatting. If Use Alone is checked Xaro "
    "will use only these sentences in her Memory to chat. If Add to Memory is checked Xaro will "
    "use these sentences plus her normal memory.";
constexpr const char* kHelpG =
    "Use the down arrow button to populate the Chosen List from the Master List.";

// The three sections of the face, in pixels of the 931 x 910 client area.
const QRect kProcessSection(10, 10, 911, 128);
// The sections are stacked with gaps of 10 pixels: 10 + 128 + 10 puts this one at 148, and 148 +
// 128 + 10 puts the next at 286. That one ends at 900, which leaves 10 pixels below it.
const QRect kChatSection(10, 148, 911, 128);
const QRect kListSection(10, 286, 911, 614);

// Replaces whatever the list showed, so an empty vector leaves it empty. The entries are in the
// program's 1252 text and are converted for Qt one by one.
void fillList(QListWidget& list, const std::vector<std::string>& entries) {
  list.clear();
  for (const std::string& entry : entries) list.addItem(text1252::toQString(entry));
}

}  // namespace

// Builds the whole window before anything can use it: controls, layout, default settings, then
// handlers, and last the registration as the kit's view. Options 4 to 7 are children of the two
// frames, so Frame1 and Frame2 have to be constructed before them. Saved settings and the lists
// are not read here but in Form_Load.
NLGKit::NLGKit()
    : Form(kWindow),
      Label2(this, "Use this part first to process your NLG Data."),
      Command5(QStringLiteral("?"), this),
      Label3(this),
      Command1(QStringLiteral("Process NLG Kit"), this),
      Label1(this),
      Command2(QStringLiteral("Help"), this),
      Label7(this, "Use this part if you want to use NLG while you chat."),
      Check1(this, kWindow, "Check1", QStringLiteral("Use NLG Kit to chat")),
      Command8(QStringLiteral("?"), this),
      Option1(this, kWindow, "Option1", QStringLiteral("Always")),
      Option2(this, kWindow, "Option2", QStringLiteral("Every other")),
      Option3(this, kWindow, "Option3", QStringLiteral("Random Integer")),
      Text1(this, kWindow, "Text1"),
      Label6(this, "Master Scan Depth:"),
      Text2(this, kWindow, "Text2"),
      Command14(QStringLiteral("?"), this),
      Label8(this,
             "Use this part to generate new sentences. Then decide if you want to keep them."),
      Label9(this, "Master List"),
      Command9(QStringLiteral("?"), this),
      Command3(QStringLiteral("Process"), this),
      Command4(QStringLiteral("Stop"), this),
      Command6(QStringLiteral("Clear"), this),
      Label4(this),
      Label5(this),
      Check4(this, kWindow, "Check4", QStringLiteral("Use Master List in chat")),
      Frame1(this),
      Option4(&Frame1, kWindow, "Option4", QStringLiteral("Use Alone")),
      Option5(&Frame1, kWindow, "Option5", QStringLiteral("Use Memory too")),
      Command11(QStringLiteral("?"), this),
      List1(this),
      Text3(this, kWindow, "Text3"),
      Label10(this, "Chosen List"),
      Command13(QStringLiteral("?"), this),
      Command7(this),
      Check2(this, kWindow, "Check2", QStringLiteral("Use Chosen List in chat")),
      Frame2(this),
      Option6(&Frame2, kWindow, "Option6", QStringLiteral("Use Alone")),
      Option7(&Frame2, kWindow, "Option7", QStringLiteral("Use Memory too")),
      Command12(QStringLiteral("?"), this),
      List2(this),
      Command15(QStringLiteral("Delete"), this),
      Command16(QStringLiteral("Clear"), this),
      Timer1(this, kWindow, "Timer1", 10),
      Timer2(this, kWindow, "Timer2", 1000),
      Text5(this, kWindow, "Text5", true) {
  setWindowTitle(QStringLiteral("NLG Kit"));
  setFixedSize(931, 910);

  // White lettering on the dark face; lists and boxes keep their light fields.
  QPalette face = palette();
  face.setColor(QPalette::WindowText, Qt::white);
  setPalette(face);
  QFont heading = font();
  heading.setPointSizeF(11);
  heading.setBold(true);
  QFont caption = font();
  caption.setBold(true);
  // The section headings lie on the painted bands, so their own background stays transparent.
  for (Caption* label : {&Label2, &Label7, &Label8}) {
    label->setFont(heading);
    label->setAttribute(Qt::WA_TranslucentBackground);
  }
  for (Caption* label : {&Label9, &Label10, &Label6}) label->setFont(caption);
  Label3.setWordWrap(true);
  Label6.setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  Label2.setGeometry(24, 18, 840, 28);
  Command5.setGeometry(880, 18, 30, 28);
  Command1.setGeometry(24, 56, 170, 34);
  Command2.setGeometry(204, 56, 90, 34);
  Label3.setGeometry(310, 52, 600, 42);
  Label1.setGeometry(24, 100, 886, 28);

  Label7.setGeometry(24, 156, 840, 28);
  Command8.setGeometry(880, 156, 30, 28);
  Check1.setGeometry(24, 194, 300, 28);
  Option1.setGeometry(24, 232, 110, 28);
  Option2.setGeometry(140, 232, 130, 28);
  Option3.setGeometry(276, 232, 150, 28);
  Text1.setGeometry(430, 232, 64, 28);
  Label6.setGeometry(540, 232, 160, 28);
  Text2.setGeometry(706, 232, 64, 28);
  Command14.setGeometry(780, 232, 30, 28);

  Label8.setGeometry(24, 294, 840, 28);
  Command9.setGeometry(880, 294, 30, 28);
  Label9.setGeometry(24, 330, 200, 24);
  Command3.setGeometry(24, 360, 100, 32);
  Command4.setGeometry(132, 360, 100, 32);
  Command6.setGeometry(240, 360, 100, 32);
  Label4.setGeometry(356, 356, 554, 20);
  Label5.setGeometry(356, 376, 554, 20);
  Check4.setGeometry(24, 404, 230, 30);
  Frame1.setGeometry(262, 400, 300, 36);
  // Positions inside a frame count from the frame's corner. With Frame1 at 262, 400 this option
  // stands at 272, 404 in the window, level with Check4.
  Option4.setGeometry(10, 4, 120, 28);
  Option5.setGeometry(140, 4, 150, 28);
  Command11.setGeometry(572, 404, 30, 28);
  List1.setGeometry(24, 444, 886, 170);
  Text3.setGeometry(24, 622, 820, 30);
  Command7.setGeometry(852, 622, 58, 30);
  Label10.setGeometry(24, 664, 200, 24);
  Command13.setGeometry(880, 662, 30, 28);
  Check2.setGeometry(24, 694, 230, 30);
  Frame2.setGeometry(262, 690, 300, 36);
  Option6.setGeometry(10, 4, 120, 28);
  Option7.setGeometry(140, 4, 150, 28);
  Command12.setGeometry(572, 694, 30, 28);
  List2.setGeometry(24, 734, 886, 120);
  Command15.setGeometry(24, 862, 100, 32);
  Command16.setGeometry(132, 862, 100, 32);
  // The diagram box lies outside the client area: it is read, never seen.
  Text5.setGeometry(960, 0, 400, 200);

  for (QFrame* frame : {&Frame1, &Frame2}) {
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
  }
  Command7.setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  Command7.setToolTip(QStringLiteral("Add to the Chosen List"));
  // The defaults are set before the handlers are connected further down. Set afterwards, they
  // could run handlers such as Text2_Change, which would put 25 into g.NLGScanDepth before
  // Form_Load had shown the stored value.
  Option1.setChecked(true);
  Option5.setChecked(true);
  Option7.setChecked(true);
  Text2.setText("25");
  for (QWidget* control : std::initializer_list<QWidget*>{
           &Command5, &Command1, &Command2, &Command8, &Command14, &Command9, &Command3, &Command4,
           &Command6, &Command11, &Command13, &Command7, &Command12, &Command15, &Command16})
    control->setCursor(Qt::PointingHandCursor);

  // The handler's name is passed as text as well as by pointer: the text names the button and goes
  // to runControlHandler with each click.
  connectButton(Command1, "Command1_Click", &NLGKit::Command1_Click);
  connectButton(Command3, "Command3_Click", &NLGKit::Command3_Click);
  connectButton(Command4, "Command4_Click", &NLGKit::Command4_Click);
  connectButton(Command6, "Command6_Click", &NLGKit::Command6_Click);
  connectButton(Command7, "Command7_Click", &NLGKit::Command7_Click);
  connectButton(Command15, "Command15_Click", &NLGKit::Command15_Click);
  connectButton(Command16, "Command16_Click", &NLGKit::Command16_Click);
  connectHelp(Command5, "Command5_Click", kHelpA);
  connectHelp(Command2, "Command2_Click", kHelpB);
  connectHelp(Command8, "Command8_Click", kHelpC);
  connectHelp(Command14, "Command14_Click", kHelpD);
  connectHelp(Command9, "Command9_Click", kHelpE);
  connectHelp(Command11, "Command11_Click", kHelpF);
  connectHelp(Command12, "Command12_Click", kHelpF);
  connectHelp(Command13, "Command13_Click", kHelpG);
  Check1.onClick([this] { Check1_Click(); });
  Check2.onClick([this] { Check2_Click(); });
  Check4.onClick([this] { Check4_Click(); });
  Option1.onClick([this] { Option1_Click(); });
  Option2.onClick([this] { Option2_Click(); });
  Option3.onClick([this] { Option3_Click(); });
  Option4.onClick([this] { Option4_Click(); });
  Option5.onClick([this] { Option5_Click(); });
  Option6.onClick([this] { Option6_Click(); });
  Option7.onClick([this] { Option7_Click(); });
  Text1.onChange([this] { Text1_Change(); });
  Text2.onChange([this] { Text2_Change(); });
  Timer1.onTimer([this] { Timer1_Timer(); });
  Timer2.onTimer([this] { Timer2_Timer(); });
  // The lists are plain Qt widgets, so their clicks are wrapped in runControlHandler here by hand.
  // A click on the entry that is already current counts too, since itemClicked does not need the
  // selection to change.
  connect(&List1, &QListWidget::itemClicked, this,
          [this] { runControlHandler(kWindow, "List1_Click", [this] { List1_Click(); }); });
  connect(&List2, &QListWidget::itemClicked, this,
          [this] { runControlHandler(kWindow, "List2_Click", [this] { List2_Click(); }); });
  // Registered last, so whoever reaches the window through kitView() finds its controls built and
  // connected.
  setKitView(this);
}

NLGKit::~NLGKit() {
  // Another window may have registered itself since. The view is cleared just when it still points
  // here, so that a newer one is not lost and no pointer to this object remains.
  if (kitView() == this) setKitView(nullptr);
}

// Gives the button its object name, the part before the underscore ("Command1_Click" names
// Command1), and runs the handler through runControlHandler on each click. The lambda keeps the
// name pointer and not a copy, so the text must outlive the button, as string literals do.
void NLGKit::connectButton(QPushButton& button, const char* name, void (NLGKit::*handler)()) {
  button.setObjectName(QString::fromLatin1(name).section('_', 0, 0));
  connect(&button, &QPushButton::clicked, this,
          [this, name, handler] { runControlHandler(kWindow, name, [&] { (this->*handler)(); }); });
}

// Works like connectButton, but the click just shows a text. The pointer to the text is kept as
// well, so it must stay valid as long as the button; the constants above do.
void NLGKit::connectHelp(QPushButton& button, const char* name, const char* text) {
  button.setObjectName(QString::fromLatin1(name).section('_', 0, 0));
  connect(&button, &QPushButton::clicked, this,
          [name, text] { runControlHandler(kWindow, name, [text] { MsgBox(text, vbOKOnly); }); });
}

void NLGKit::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintBackdrop(painter, rect(), QColor(28, 36, 72), QColor(52, 30, 82));
  for (const QRect& section : {kProcessSection, kChatSection, kListSection}) {
    painter.setPen(QColor(255, 255, 255, 60));
    painter.setBrush(QColor(255, 255, 255, 22));
    painter.drawRoundedRect(section, 8, 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 30));
    // A second, slightly stronger layer over the top 38 pixels makes the heading band. The heading
    // labels start 8 pixels below a section's top and are 28 high, so they end inside it.
    painter.drawRoundedRect(QRect(section.left(), section.top(), section.width(), 38), 8, 8);
  }
}

void NLGKit::closeEvent(QCloseEvent* event) {
  // Closing goes through forms::unload, as Qt's own handling of the event is refused.
  event->ignore();
  forms::unload(*this);
}

// Each setting is restored in a step of its own, so one that fails leaves its control at the
// default and the rest still load. The two lists come last.
void NLGKit::Form_Load() {
  using errorreport::trySilently;
  trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  trySilently([this] { Label3.setCaption(TableStatusCaption(AnyTableFile())); });
  trySilently([this] { Check1.setValue(g.UseNLGKit ? 1 : 0); });
  trySilently([this] {
    // With none of the three flags set, Option1 stays chosen from the constructor.
    if (g.NLGOption1) Option1.setValue(true);
    if (g.NLGOption2) Option2.setValue(true);
    if (g.NLGOption3) Option3.setValue(true);
  });
  trySilently([this] { Check4.setValue(generatorState().ChatWithNLG1 ? 1 : 0); });
  trySilently([this] { Check2.setValue(generatorState().ChatWithNLG2 ? 1 : 0); });
  trySilently([this] { Text1.setText(numbers::formatWhole(g.NLGRandom)); });
  trySilently([this] { Text2.setText(numbers::formatWhole(g.NLGScanDepth)); });
  // Loading does more than fill the list on screen: it also sets the list text in the generator
  // state, which the check boxes and options test for emptiness and push to the engine. The same
  // holds for the chosen list on the next line.
  trySilently([this] { ShowMasterList(ListNLGSentences1()); });
  trySilently([this] { ShowChosenList(ListNLGSentences2()); });
}

// A search running when the window goes would go on unseen, writing the master list's file:
// closing the window stops it (at its next candidate).
void NLGKit::Form_Unload() {
  // The view is withdrawn at unload and not just in the destructor, so a search that is still
  // winding down no longer finds this window through kitView().
  if (kitView() == this) setKitView(nullptr);
  if (generatorState().SearchRunning) generatorState().StopProcessing1 = true;
}

// Adds one entry at the end without reading the list again, so entries already shown keep their
// place and selection.
void NLGKit::AddMasterEntry(const std::string& sentence) {
  List1.addItem(text1252::toQString(sentence));
}
void NLGKit::ShowMasterList(const std::vector<std::string>& entries) { fillList(List1, entries); }
void NLGKit::ShowChosenList(const std::vector<std::string>& entries) { fillList(List2, entries); }

void NLGKit::Check1_Click() {
  // Switching off touches nothing but its own flag. Switching on also unticks the two list boxes,
  // as chatting with the kit and chatting from a list exclude each other; listBoxClick unticks
  // Check1 in turn.
  if (Check1.Value() != 1) {
    g.UseNLGKit = false;
    return;
  }
  g.UseNLGKit = true;
  Check2.setValue(0);
  Check4.setValue(0);
}

// The two list boxes share one rule: the master list (Check4) refuses an empty list.
void NLGKit::listBoxClick(bool master) {
  GeneratorState& state = generatorState();
  CheckBox& box = master ? Check4 : Check2;
  // A reference to the list text in the state, not a copy, so the handler works with what the list
  // holds at the moment of the click.
  const std::string& list = master ? state.NLGSentenceList : state.NLGChosenList;
  bool& member = master ? state.ChatWithNLG1 : state.ChatWithNLG2;
  if (box.Value() == 1) {
    // An empty master list stops here, before its flag is set and before anything reaches the
    // engine. An empty chosen list passes and is pushed as it is.
    if (master && list.empty()) {
      MsgBox(kMasterEmpty, vbOKOnly);
      return;
    }
    member = true;
    (master ? Check2 : Check4).setValue(0);
    Check1.setValue(0);
    // The option beside the box decides how the list is pushed: true for the list alone, false for
    // the list together with the memory. Clicks on the options made earlier take effect here.
    if ((master ? Option4 : Option6).Value()) PushListToEngine(list, true);
    if ((master ? Option5 : Option7).Value()) PushListToEngine(list, false);
    return;
  }
  // The flag is cleared before the test for an empty list, so switching off counts even when the
  // message appears.
  member = false;
  if (master && list.empty()) {
    MsgBox(kMasterEmpty, vbOKOnly);
    return;
  }
  // Reached when a box was unticked: the engine goes back to its memory without a list.
  ReturnPlainMemory();
}

void NLGKit::Check2_Click() { listBoxClick(false); }
void NLGKit::Check4_Click() { listBoxClick(true); }

// Handles a change between "Use Alone" and "Use Memory too" for either list. Unlike listBoxClick
// it refuses an empty chosen list as well as an empty master list. The list is pushed again just
// when its box is ticked; otherwise the choice waits in the option until listBoxClick reads it.
void NLGKit::listOptionClick(bool master, bool alone) {
  const GeneratorState& state = generatorState();
  const std::string& list = master ? state.NLGSentenceList : state.NLGChosenList;
  if (list.empty()) {
    MsgBox(master ? kMasterEmpty : kChosenEmpty, vbOKOnly);
    return;
  }
  if ((master ? Check4 : Check2).Value() == 1) PushListToEngine(list, alone);
}

// The three option handlers keep exactly one of the flags true. Form_Load chooses the option from
// these flags when the window opens again.
void NLGKit::Option1_Click() {
  g.NLGOption1 = true;
  g.NLGOption2 = g.NLGOption3 = false;
}
void NLGKit::Option2_Click() {
  g.NLGOption2 = true;
  g.NLGOption1 = g.NLGOption3 = false;
}
void NLGKit::Option3_Click() {
  g.NLGOption3 = true;
  g.NLGOption1 = g.NLGOption2 = false;
}
// The first argument picks the list, true for the master list. The second says whether the list is
// used alone.
void NLGKit::Option4_Click() { listOptionClick(true, true); }
void NLGKit::Option5_Click() { listOptionClick(true, false); }
void NLGKit::Option6_Click() { listOptionClick(false, true); }
void NLGKit::Option7_Click() { listOptionClick(false, false); }

// A text that KitNumber refuses is replaced by "3" in the box, but an empty box is left empty so
// that a new number can be typed. In both cases the value in use is 3: clearing the box shows
// nothing and sets g.NLGRandom to 3.
void NLGKit::Text1_Change() {
  if (const auto number = KitNumber(Text1.Text())) {
    g.NLGRandom = *number;
    return;
  }
  if (!Text1.Text().empty()) Text1.setText("3");
  g.NLGRandom = 3;
}

// Here a text that is no usable number stays in the box as typed, and just the value falls back to
// 25, the same number the constructor puts in the box.
void NLGKit::Text2_Change() { g.NLGScanDepth = KitNumber(Text2.Text()).value_or(25); }

// The three table steps, one after the other, each reported on its own: Retry runs the
// failing step again, Ignore goes on with the next. A click while they run is ignored.
void NLGKit::Command1_Click() {
  // The steps get DoEvents, so clicks still arrive while a table is being built. Without this test
  // a second click would start its own round of steps inside the first.
  if (generatorState().TablesBusy) return;
  const errorreport::Steps step(kWindow, "Command1_Click");
  // The order gives pair, start and end table. The window passes itself to each step as the
  // display for its captions and progress timer.
  for (int table = 1; table <= 3; ++table)
    step(table, [this, table] { ProcessWeightSystem(g.MemoryText, table, this, DoEvents); });
}

// This click does not return until the search is over. The search services events between
// candidates, and that is how the Stop button's click gets through. Pressing Process again during
// a search changes nothing, because TestNLG refuses to run inside itself.
void NLGKit::Command3_Click() { TestNLG(ProgramGeneratorServices()); }
// Just asks for the stop. The search sees the flag at its next check and ends on its own, so it
// can still finish its bookkeeping.
void NLGKit::Command4_Click() { generatorState().StopProcessing1 = true; }

void NLGKit::Command6_Click() {
  // Stops the tick that raises SentFindCounter1 before the list is cleared.
  Timer2.setEnabled(false);
  ClearMasterList();
  List1.clear();
}

void NLGKit::Command7_Click() {
  // An empty box adds nothing, so no empty record reaches the list's file.
  if (Text3.Text().empty()) return;
  // The entry goes to the list on screen and to the stored list, which have to stay alike. Repeats
  // are not filtered: adding a sentence twice stores two records, and one Delete removes both.
  List2.addItem(text1252::toQString(Text3.Text()));
  AddToChosenList(Text3.Text());
}

void NLGKit::Command15_Click() {
  // Works from the text remembered at the last click in List2, not from the current row. An empty
  // text, or one no longer in the list, returns false and leaves the display as it is.
  if (!DeleteFromChosenList(generatorState().List2Selected)) return;
  List2.clear();
  // Shown anew from the file and not by removing one row, because deleting takes out all records
  // equal to the text.
  ShowChosenList(ListNLGSentences2());
}

void NLGKit::Command16_Click() {
  // Empties the display here and the stored list, with its file, in the call below.
  List2.clear();
  ClearChosenList();
}

void NLGKit::List1_Click() {
  if (QListWidgetItem* item = List1.currentItem())
    Text3.setText(text1252::fromQString(item->text()));
}

void NLGKit::List2_Click() {
  if (QListWidgetItem* item = List2.currentItem())
    generatorState().List2Selected = text1252::fromQString(item->text());
}

void NLGKit::Timer1_Timer() {
  const GeneratorState& state = generatorState();
  // Steps outside 1 to 3 have no caption, so the label keeps its text. The step number stays at 3
  // after the last table, so it does not tell whether a build is running; the progress timer's
  // switch does that.
  if (state.NLGStep < 1 || state.NLGStep > 3) return;
  // In step 2 at a progress of 140 this reads "Step 2A: 140". The "B" captions come from the build
  // itself.
  Label3.setCaption("Step " + std::to_string(state.NLGStep) +
                    "A: " + numbers::formatWhole(state.NLGProgress));
}

// Counts the ticks of Timer2 until Command6 switches the timer off.
void NLGKit::Timer2_Timer() { ++generatorState().SentFindCounter1; }
