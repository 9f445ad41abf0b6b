// The standard error box and its Abort, Retry and Ignore; scripted dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/ErrorReport.h"
#include "platform/ScriptedDialogs.h"
#include "platform/windows/WidgetDialogs.h"

// Makes small procedures fail and checks the box that appears, the effect of its answer and what
// still runs afterwards. Most tests install scripted dialogs, queue the answers before the failure
// and then read back the boxes shown. The last test puts up the real widget box and answers it
// with a key press.
TEST(ErrorReport, ShowsTheSystemsTextWithAbortRetryIgnore) {
  auto& dialogs = ScriptedDialogs::install();
  dialogs.answerMessage(vbIgnore);
  errorreport::run("Module1", "SaveSettings", [] { throw RuntimeError(53, "File not found", 12); });
  ASSERT_EQ(dialogs.shown().size(), 1u);
  const auto& box = dialogs.shown()[0];
  EXPECT_EQ(box.text,
            "Error 53\r\nFile not found\r\nLocation: MorvekGIRL.Module1.SaveSettings\r\nLine 12");
  // The low three bits of the style hold the button set; the mask drops the icon and
  // default-button bits.
  EXPECT_EQ(box.style & 7, vbAbortRetryIgnore);
  EXPECT_EQ(buttonsOf(box.style), (std::vector<MsgBoxResult>{vbAbort, vbRetry, vbIgnore}));
}

TEST(ErrorReport, RetryRunsTheProcedureAgainAndIgnoreReturns) {
  auto& dialogs = ScriptedDialogs::install();
  // Answers are used in the order queued: Retry leads to the second run, whose failure takes
  // Ignore and returns, hence two runs and two boxes.
  dialogs.answerMessage(vbRetry);
  dialogs.answerMessage(vbIgnore);
  int runs = 0;
  bool finished = false;
  errorreport::run("Splash", "Image1_Click", [&] {
    ++runs;
    throw RuntimeError(6, "Overflow");
    finished = true;
  });
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(finished);
  EXPECT_EQ(dialogs.shown().size(), 2u);
}

TEST(ErrorReport, StepsRetryOrSkipTheFailingStepOnly) {
  auto& dialogs = ScriptedDialogs::install();
  dialogs.answerMessage(vbIgnore);
  std::vector<int> done;
  const errorreport::Steps step("Module1", "SaveSettings");
  step(1, [&] { done.push_back(1); });
  step(2, [&] { throw RuntimeError(6, "Overflow"); });
  step(3, [&] { done.push_back(3); });
  EXPECT_EQ(done, (std::vector<int>{1, 3}));
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_NE(dialogs.shown()[0].text.find("Line 2"), std::string::npos);

  // One answer is enough, as the second attempt succeeds and shows no box.
  dialogs.answerMessage(vbRetry);
  int attempts = 0;
  step(4, [&] {
    if (++attempts == 1) throw RuntimeError(61, "Disk full");
  });
  EXPECT_EQ(attempts, 2);
}

TEST(ErrorReport, AbortSavesAndEndsTheProgram) {
  auto& dialogs = ScriptedDialogs::install();
  std::vector<std::string> order;
  errorreport::setExitSave([&] {
    order.push_back("save");
    // A failure inside the abort's own save shows no further box.
    errorreport::run("Module1", "SavePersonality",
                     [] { throw RuntimeError(75, "Path/File access error"); });
  });
  // Recording the end instead of ending the process lets the test see ProgramAborted thrown
  // afterwards.
  errorreport::setProgramEnd([&] { order.push_back("end"); });
  dialogs.answerMessage(vbAbort);
  bool continued = false;
  EXPECT_THROW(
      errorreport::run("Module1", "X",
                       [&] { throw RuntimeError(5, "Invalid procedure call or argument"); }),
      ProgramAborted);
  EXPECT_FALSE(continued);
  EXPECT_EQ(order, (std::vector<std::string>{"save", "end"}));
  EXPECT_EQ(dialogs.shown().size(), 1u);
  // Both hooks hold references to this test's local variables and would outlive them, so they are
  // cleared before the test returns.
  errorreport::setExitSave({});
  errorreport::setProgramEnd({});
}

TEST(ErrorReport, OtherExceptionsAreReportedToo) {
  auto& dialogs = ScriptedDialogs::install();
  errorreport::run("Module1", "Y", [] { throw std::runtime_error("boom"); });
  ASSERT_EQ(dialogs.shown().size(), 1u);
  // Searching backwards from position 0 can match only at the very start, so this tests the
  // beginning of the text and leaves the location after it open.
  EXPECT_EQ(dialogs.shown()[0].text.rfind("Error 51\r\nInternal error: boom", 0), 0u);
  EXPECT_TRUE(errorreport::trySilently([] {}));
  EXPECT_FALSE(errorreport::trySilently([] { throw RuntimeError(6, "Overflow"); }));
}

TEST(ScriptedDialogs, AnswerWithoutAPerson) {
  auto& dialogs = ScriptedDialogs::install();
  dialogs.answerInput(std::string("Ann"));
  EXPECT_EQ(InputBox("Your name?"), "Ann");
  EXPECT_EQ(InputBox("Again?"), "");  // nothing scripted: cancelled
  EXPECT_EQ(MsgBox("Personality file is missing!"), vbOK);
  EXPECT_EQ(MsgBox("Save?", vbYesNo + vbQuestion), vbYes);  // default button
  dialogs.answerFile(std::string("/tmp/a.scn"));
  EXPECT_EQ(dialogs.fileDialog({"Open", "Scenes (*.scn)|*.scn", "", "", false}), "/tmp/a.scn");
  // Two input boxes, two message boxes and one file dialog were recorded in order of showing, so
  // index 2 is the first message box.
  ASSERT_EQ(dialogs.shown().size(), 5u);
  EXPECT_EQ(dialogs.shown()[2].caption, "ZediDaza");
  EXPECT_EQ(dialogs.shown()[2].text, "Personality file is missing!");
}

// Enter on the real error box answers Ignore: a key pressed by habit never ends the program.
TEST(ErrorReport, EnterOnTheRealBoxIgnores) {
  installDialogService(std::make_unique<WidgetDialogs>());
  QString defaultButton;
  // Queued before the failure because the real box blocks inside run(); the timer fires from the
  // box's own event loop, once it is the active modal widget.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // Read before the key press, which closes the box.
    defaultButton = box->defaultButton()->text();
    QTest::keyClick(box, Qt::Key_Return);
  });
  int runs = 0;
  errorreport::run("SceneManager", "ChooseSkin", [&] {
    ++runs;
    throw RuntimeError(53, "File not found");
  });
  EXPECT_EQ(runs, 1);
  // The ampersand marks the button's shortcut key and is part of the text that Qt returns.
  EXPECT_EQ(defaultButton, QStringLiteral("&Ignore"));
  // Replaces the widget service, so that a later dialog in this process does not wait for a
  // person.
  ScriptedDialogs::install();
}
