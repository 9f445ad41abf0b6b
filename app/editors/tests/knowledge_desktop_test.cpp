// The knowledge editors on a real X server with a window manager, driven by xdotool: what only
// a desktop's order of activation, focus and key events shows. The rule and spelling lists
// select no row that their user did not pick, when they open and after their edit window's
// save, so Delete and Edit then do nothing; and the release of the Enter key that closed a file
// dialog is no entry of the related-words editor's relation box.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

#include "core/Engine.h"
#include "editors/RelatedWordsEditor.h"
#include "editors/windows/ISay.h"
#include "editors/windows/ISayEdit.h"
#include "editors/windows/MindEd.h"
#include "editors/windows/Related.h"
#include "editors/windows/SpellEdit.h"
#include "editors/windows/Spellchecker.h"
#include "knowledge_fixture.h"
#include "platform/tests/x_input.h"
#include "platform/windows/WidgetDialogs.h"
#include "shell/windows/MainMenus.h"

namespace {

constexpr int kWait = 20000;  // ms; a bound, not a delay: every wait ends at its event

// Scripted message boxes, recorded, but the real file dialogs, which the test answers by
// typing into them as a person does.
class RealFileDialogs : public ScriptedDialogs {
 public:
  std::optional<std::string> fileDialog(const FileDialogRequest& request) override {
    return WidgetDialogs().fileDialog(request);
  }
};

class Desktop : public KnowledgeFixture {
 protected:
  void SetUp() override {
    KnowledgeFixture::SetUp();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "runs under scripts/run-x-test";
  }

  // Waits until the window is active and the input sent so far has been handled.
  static bool activeAndSettled(QWidget& window) {
    return QTest::qWaitForWindowActive(&window, kWait) && settle();
  }
  // Sends a key that changes nothing (Shift) to the active window and waits for its release:
  // the X server delivers input in order, so everything sent before has been handled then.
  static bool settle() {
    xinput::EventCounter releases(*qApp, QEvent::KeyRelease);
    return xinput::key("shift") && QTest::qWaitFor([&] { return releases.count() > 0; }, kWait);
  }
  // A click on a button (a picture area), waited for until it has been handled.
  static bool clickButton(QWidget& button) {
    xinput::EventCounter releases(button, QEvent::MouseButtonRelease);
    return xinput::click(button) && QTest::qWaitFor([&] { return releases.count() > 0; }, kWait);
  }
  static int selectedRow(const QListWidget& list) {
    const auto selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.front());
  }
  static bool nothingSelected(const QListWidget& left, const QListWidget& right) {
    return left.selectedItems().isEmpty() && right.selectedItems().isEmpty() &&
           left.currentRow() < 0 && right.currentRow() < 0;
  }

  // Opens a list window from its menu entry, then: Delete finds nothing picked; a row the user
  // clicks is selected in both lists; Edit opens it, its window's Save hides the edit window,
  // and back in the list window no row is selected and Delete again does nothing.
  template <typename ListWindow, typename EditWindow>
  void checkOnlyPickedRowsAreActedOn(QAction* menuEntry, PictureImage ListWindow::*deleteButton,
                                     PictureImage ListWindow::*editButton,
                                     const std::vector<std::string>& listed) {
    menuEntry->trigger();
    ListWindow& w = forms::get<ListWindow>();
    ASSERT_TRUE(activeAndSettled(w));
    ASSERT_EQ(rows(w.List1), listed);
    EXPECT_TRUE(nothingSelected(w.List1, w.List2)) << "on opening";

    ASSERT_TRUE(clickButton(w.*deleteButton));
    EXPECT_EQ(rows(w.List1), listed) << "Delete acted on a row nobody picked";

    const QRect second = w.List1.visualItemRect(w.List1.item(1));
    ASSERT_TRUE(xinput::click(*w.List1.viewport(), second.center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return selectedRow(w.List2) == 1; }, kWait));
    EXPECT_EQ(selectedRow(w.List1), 1);

    ASSERT_TRUE(clickButton(w.*editButton));
    EditWindow& edit = forms::get<EditWindow>();
    ASSERT_TRUE(activeAndSettled(edit));
    ASSERT_TRUE(xinput::click(edit.Command1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !edit.isVisible(); }, kWait));
    ASSERT_TRUE(activeAndSettled(w));
    EXPECT_EQ(rows(w.List1), listed);
    EXPECT_TRUE(nothingSelected(w.List1, w.List2)) << "after the edit window's save";

    ASSERT_TRUE(clickButton(w.*deleteButton));
    ASSERT_TRUE(clickButton(w.*editButton));
    EXPECT_EQ(rows(w.List1), listed) << "Delete acted on a row nobody picked";
    EXPECT_TRUE(messages().empty());
  }
};

TEST_F(Desktop, TheRuleListActsOnlyOnARuleItsUserPicked) {
  writeData("ISayYouSay.dat", "\r\nbanana#yellow\r\napple#fruit%pie\r\n\r\n");
  checkOnlyPickedRowsAreActedOn<ISay, ISayEdit>(forms::get<MainMenus>().ISayMenu, &ISay::Image3,
                                                &ISay::Image2, {"apple", "banana"});
  EXPECT_EQ(g.ISayRules.ISayTable[1][0], "apple");
}

TEST_F(Desktop, TheSpellingListActsOnlyOnAPairItsUserPicked) {
  writeData("Spellchecker.dat", "\r\nteh#the\r\nwich#which\r\n\r\n");
  checkOnlyPickedRowsAreActedOn<Spellchecker, SpellEdit>(forms::get<MainMenus>().mnuSpell,
                                                         &Spellchecker::Image2,
                                                         &Spellchecker::Image1, {"teh", "wich"});
  EXPECT_EQ(g.Spelling.RightSpellings[1], "which");
}

// "kettle=teapot" and Enter teach a relation; then Save Excel and Load Excel, each with a path
// typed into the file dialog and Enter. The dialog closes on the key's press, and the key's
// release, once the editor is active again, lands in the relation box, which has the focus
// again: it is no Enter typed there.
TEST_F(Desktop, TheEnterThatClosesAFileDialogIsNoEntryOfTheRelationBox) {
  auto* service = new RealFileDialogs;
  installDialogService(std::unique_ptr<DialogService>(service));
  dialogs = service;
  g.UseCPPEngine = true;
  g.MatchWordsText = "%dog{|cat|\r\n";
  engine::LoadDT2(g.MatchWordsText);
  forms::get<MindEd>().Image6.click();  // the PRO window's Related button
  Related& w = forms::get<Related>();
  ASSERT_TRUE(activeAndSettled(w));

  ASSERT_TRUE(xinput::click(*w.Text3.editor()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.Text3.editor()->hasFocus(); }, kWait));
  ASSERT_TRUE(xinput::type("kettle=teapot"));
  ASSERT_TRUE(xinput::key("Return"));
  ASSERT_TRUE(
      QTest::qWaitFor([] { return g.MatchWordsText.find("kettle") != std::string::npos; }, kWait));
  EXPECT_EQ(w.Text3.Text(), "");

  const QString csv = root.path() + "/related.csv";
  // Answers the file dialog once it is up: the path typed into its name box, then Enter.
  QTimer answerer;
  bool answered = false;
  QString startFolder;
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (answered || !dialog || !dialog->isActiveWindow()) return;
    answered = true;
    startFolder = dialog->directory().absolutePath();
    xinput::type(csv);
    xinput::xdotool({"keydown", "Return"});  // held, as a person holds a key
  });
  answerer.start(50);

  for (PictureImage* button : {&w.Image4, &w.Image3}) {  // Save Excel, then Load Excel
    SCOPED_TRACE(button == &w.Image4 ? "Save Excel" : "Load Excel");
    answered = false;
    ASSERT_TRUE(xinput::click(*button));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return answered && !QApplication::activeModalWidget() && w.isActiveWindow(); },
        kWait));
    // The press closed the dialog; the key comes up over the editor.
    ASSERT_TRUE(xinput::xdotool({"keyup", "Return"}));
    ASSERT_TRUE(settle());
    EXPECT_EQ(startFolder, QDir(root.path()).absolutePath()) << "the data root";
    // Load Excel asks before it replaces the related words; nothing asks for an "=".
    for (const std::string& shown : messages())
      EXPECT_NE(shown, relatededitor::kNeedsEquals) << "the dialog's Enter reached the box";
    EXPECT_EQ(w.Text3.Text(), "");
  }
  EXPECT_NE(files::readWhole(csv).value_or("").find("kettle"), std::string::npos);
  EXPECT_NE(g.MatchWordsText.find("kettle"), std::string::npos);

  // Enter typed into the box itself still asks for the "=".
  ASSERT_TRUE(xinput::click(*w.Text3.editor()));
  ASSERT_TRUE(xinput::type("kettle"));
  ASSERT_TRUE(xinput::key("Return"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs->shown().empty(); }, kWait));
  EXPECT_EQ(messages(), std::vector<std::string>{relatededitor::kNeedsEquals});
}

}  // namespace
