// The trivial-word editor window.
#include "editors/windows/Trivials.h"

#include <QPainter>

#include "core/Globals.h"
#include "core/windows/PersonalityArtwork.h"
#include "editors/TrivialLists.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"

namespace {
// Edits three word lists side by side, with one set of handlers that takes the list number 1 to 3
// instead of one handler per control. The constructor builds the columns in a loop and binds each
// button to its list number; ListOf, EntryOf and SliderOf turn that number into the control. Adds,
// deletes and moves go to triviallists first, and fill then shows the result from ShownEntries, so
// the list boxes hold no data of their own. A slider writes straight into triviallists::Weight.
constexpr const char* kWindow = "Trivials";
constexpr int kColumnWidth = 190;
// List numbers start at 1. Columns are 190 wide and start 220 apart, so lists 1 to 3 begin at 16,
// 236 and 456, with a gap of 30 between neighbours that holds the arrows.
int ColumnLeft(int list) { return 16 + (list - 1) * 220; }
}  // namespace

Trivials::Trivials()
    : Form(kWindow),
      ucSlider1(this),
      ucSlider2(this),
      ucSlider3(this),
      List1(this),
      List2(this),
      List3(this),
      Text1(this, kWindow, "Text1"),
      Text2(this, kWindow, "Text2"),
      Text3(this, kWindow, "Text3"),
      Picture1(this, kWindow, "Picture1"),
      Picture2(this, kWindow, "Picture2"),
      Picture3(this, kWindow, "Picture3"),
      Picture4(this, kWindow, "Picture4"),
      Picture5(this, kWindow, "Picture5"),
      Picture6(this, kWindow, "Picture6"),
      Picture7(this, kWindow, "Picture7"),
      Picture8(this, kWindow, "Picture8"),
      Picture9(this, kWindow, "Picture9"),
      Picture10(this, kWindow, "Picture10"),
      lists_{&List1, &List2, &List3},
      entries_{&Text1, &Text2, &Text3},
      sliders_{&ucSlider1, &ucSlider2, &ucSlider3} {
  setObjectName(QString::fromLatin1(kWindow));
  setWindowTitle(QStringLiteral("ZereRevaz"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(676, 430);
  PictureImage* adds[] = {&Picture1, &Picture2, &Picture3};
  PictureImage* deletes[] = {&Picture4, &Picture5, &Picture6};
  for (int list = 1; list <= 3; ++list) {
    const int left = ColumnLeft(list);
    ucSlider& slider = SliderOf(list);
    slider.setMax(10);
    slider.setMin(0);
    slider.setOrientation(0);
    slider.setBackColor(0xF8ECF4);
    slider.setGeometry(left, 40, kColumnWidth, 26);
    ListOf(list).setGeometry(left, 88, kColumnWidth, 254);
    ListOf(list).setSelectionMode(QAbstractItemView::SingleSelection);
    EntryOf(list).setGeometry(left, 352, 110, 24);
    PictureImage* add = adds[list - 1];
    PictureImage* remove = deletes[list - 1];
    add->setGeometry(left + 116, 352, kColumnWidth - 116, 24);
    remove->setGeometry(left, 388, kColumnWidth, 26);
    add->setPicture(artwork::buttonPicture(add->size(), QStringLiteral("ADD WORD"), 8));
    remove->setPicture(
        artwork::buttonPicture(remove->size(), QStringLiteral("DELETE SELECTED"), 8));
    for (PictureImage* button : {add, remove}) button->setCursor(Qt::PointingHandCursor);
    // The list number is captured by value, because the loop variable changes and is gone by the
    // time a click arrives.
    add->onClick([this, list] { AddWord_Click(list); });
    remove->onClick([this, list] { DeleteSelected_Click(list); });
    const std::string procedure = "ucSlider" + std::to_string(list) + "_Change";
    // The slider is a member of the window, so the reference to it outlives this loop turn; the
    // list number and procedure name are locals and must be copied.
    connect(&slider, &ucSlider::Change, this, [&slider, list, procedure] {
      runControlHandler(kWindow, procedure,
                        [&slider, list] { triviallists::Weight(list) = slider.Value(); });
    });
  }
  // The arrows between neighbouring lists: the upper one to the left, the lower one to the
  // right.
  const struct {
    PictureImage* button;
    int source, target, top;
  } arrows[] = {{&Picture7, 2, 1, 190},
                {&Picture8, 1, 2, 230},
                {&Picture9, 3, 2, 190},
                {&Picture10, 2, 3, 230}};
  for (const auto& [button, source, target, top] : arrows) {
    // Centres the arrow in the gap between its two columns. For lists 1 and 2 the left edge is 1 *
    // 220 - 11 = 209, so the 24 wide button covers 209 to 233 in the gap from 206 to 236.
    button->setGeometry(std::min(source, target) * 220 - 11, top, 24, 26);
    button->setPicture(artwork::buttonPicture(
        button->size(), target < source ? QStringLiteral("<") : QStringLiteral(">"), 11));
    button->setCursor(Qt::PointingHandCursor);
    // The copies are named afresh because C++17 does not let a lambda capture structured bindings
    // directly. They also have to outlive the local arrows table.
    button->onClick([this, source = source, target = target] { Move_Click(source, target); });
  }
  face_ = artwork::paleFace(size());
  QPainter painter(&face_);
  for (int list = 1; list <= 3; ++list) {
    const int left = ColumnLeft(list);
    artwork::drawBand(painter, QRect(left, 8, kColumnWidth, 26),
                      QStringLiteral("Category %1").arg(list), 10);
    artwork::drawLettering(painter, QRect(left, 68, 40, 14), QStringLiteral("0"), 7, true,
                           Qt::AlignLeft | Qt::AlignVCenter);
    artwork::drawLettering(painter, QRect(left + kColumnWidth - 40, 68, 40, 14),
                           QStringLiteral("10"), 7, true, Qt::AlignRight | Qt::AlignVCenter);
    artwork::drawPanel(painter, ListOf(list).geometry().adjusted(-2, -2, 2, 2));
  }
}

void Trivials::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, face_);
}

// Clears before reading, so the list box stays empty when ShownEntries throws. The refill also
// drops the selection, and the next delete or move needs a new one.
void Trivials::fill(int list) {
  ListOf(list).clear();
  for (const std::string& entry : triviallists::ShownEntries(list))
    ListOf(list).addItem(text1252::toQString(entry));
}

void Trivials::Form_Load() {
  // Every step skips a failure silently.
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  // Each list has its own silent step, so one that cannot be read does not keep the others from
  // filling. The sliders below follow the same rule.
  for (int list = 1; list <= 3; ++list) errorreport::trySilently([&] { fill(list); });
  for (int list = 1; list <= 3; ++list)
    errorreport::trySilently(
        [&] { SliderOf(list).setValue(triviallists::Weight(list).toInteger()); });
}

// ADD WORD: the word takes the list's empty lines, the file and the engine get the list.
void Trivials::AddWord_Click(int list) {
  const std::string word = EntryOf(list).Text();
  if (word.empty()) return;
  if (const auto problem = triviallists::AddProblem(list, word)) {
    MsgBox(*problem, vbExclamation);
    return;
  }
  const auto failure = triviallists::AddWord(list, word);
  if (failure) throw RuntimeError(failure->number, failure->description);
  // Reached only when the word was added. After a refusal or a failure the entry box keeps the
  // word, so the user can correct it or try again.
  fill(list);
  EntryOf(list).setText("");
}

// DELETE SELECTED: every line that is the selected entry goes; the engine keeps its copy
// until the next add to this list or the next start.
std::string Trivials::selected(int list) {
  // Single selection mode allows at most one item here. The empty string stands for no selection,
  // and both callers treat it as nothing to do.
  const QList<QListWidgetItem*> items = ListOf(list).selectedItems();
  return items.isEmpty() ? std::string() : text1252::fromQString(items.front()->text());
}

void Trivials::DeleteSelected_Click(int list) {
  const std::string entry = selected(list);
  if (entry.empty()) return;
  const auto failure = triviallists::DeleteEntry(list, entry);
  if (failure) throw RuntimeError(failure->number, failure->description);
  fill(list);
}

// An arrow: the selected word moves to the neighbouring list; neither list reaches the engine.
void Trivials::Move_Click(int source, int target) {
  const std::string word = selected(source);
  if (word.empty()) return;
  if (const auto problem = triviallists::AddProblem(target, word)) {
    MsgBox(*problem, vbExclamation);
    return;
  }
  const auto failure = triviallists::MoveWord(source, target, word);
  // Both lists are refilled before a failure is thrown, since a move concerns two lists and may
  // have changed one of them. Add and delete concern a single list and throw before their refill.
  fill(target);
  fill(source);
  if (failure) throw RuntimeError(failure->number, failure->description);
  if (source == 2 && target == 3) Text3.setText("");
}
