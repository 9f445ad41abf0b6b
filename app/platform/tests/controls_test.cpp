// Standard controls: values set from code run the handlers a user's change would.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

#include "platform/ColorValue.h"
#include "platform/ErrorReport.h"
#include "platform/windows/Controls.h"

TEST(Controls, CheckBoxClickRunsOnlyWhenTheValueChanges) {
  QWidget window;
  CheckBox box(&window, "POptions", "Check4");
  window.show();
  int clicks = 0;
  box.onClick([&] { ++clicks; });
  box.setValue(0);
  EXPECT_EQ(clicks, 0);
  box.setValue(1);
  box.setValue(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(box.Value(), 1);
  QTest::mouseClick(&box, Qt::LeftButton);  // a user's click: unchecked, handler runs
  EXPECT_EQ(box.Value(), 0);
  EXPECT_EQ(clicks, 2);
  EXPECT_THROW(box.setValue(3), RuntimeError);
}

TEST(Controls, OptionButtonClickRunsWheneverSetTrue) {
  QWidget window;
  OptionButton first(&window, "POptions", "Option3");
  OptionButton second(&window, "POptions", "Option4");
  std::vector<std::string> clicks;
  first.onClick([&] { clicks.push_back("3"); });
  second.onClick([&] { clicks.push_back("4"); });
  first.setValue(true);
  first.setValue(true);
  second.setValue(true);
  EXPECT_EQ(clicks, (std::vector<std::string>{"3", "3", "4"}));
  EXPECT_FALSE(first.Value());
  EXPECT_TRUE(second.Value());
  second.setValue(false);
  EXPECT_FALSE(second.Value());
}

TEST(Controls, TextBoxChangeAndProperties) {
  QWidget window;
  TextBox box(&window, "POptions", "Text2");
  std::vector<std::string> seen;
  box.onChange([&] { seen.push_back(box.Text()); });
  box.setText("Ann");
  box.setText("Ann");
  EXPECT_EQ(seen, std::vector<std::string>{"Ann"});
  QLineEdit* edit = box.findChild<QLineEdit*>();
  ASSERT_TRUE(edit);
  QTest::keyClicks(edit, "e");  // a user's typing runs Change too
  EXPECT_EQ(box.Text(), "Anne");
  EXPECT_EQ(seen.size(), 2u);

  box.setFontName("Comic Sans MS");
  box.setFontSize(9.75);
  box.setForeColor(static_cast<int32_t>(SystemColor::WindowText));
  EXPECT_EQ(box.FontName(), "Comic Sans MS");
  EXPECT_DOUBLE_EQ(box.FontSize(), 9.75);
  EXPECT_EQ(box.ForeColor(), -2147483640);
  box.setForeColor(0x0000FF);
  EXPECT_EQ(colorFromValue(static_cast<uint32_t>(box.ForeColor())), QColor(255, 0, 0));
  EXPECT_THROW(box.setFontSize(0), RuntimeError);

  TextBox multi(&window, "MainInterface", "Text1", true);
  multi.setText("one\r\ntwo");
  EXPECT_EQ(multi.Text(), "one\r\ntwo");
  multi.setLocked(true);
  EXPECT_TRUE(multi.Locked());
}

// A multi-line box holding a megabyte on one line without a blank, in a narrow window, shows
// it whole and wraps it anywhere (word wrapping such a run takes minutes); a text of words
// wraps at its words again, also after typing.
TEST(Controls, AHugeRunWithoutBlanksWrapsAnywhere) {
  QWidget window;
  window.resize(160, 200);
  TextBox box(&window, "MindEd", "Text1", true);
  box.setGeometry(0, 0, 150, 200);
  window.show();
  auto* editor = qobject_cast<QPlainTextEdit*>(box.editor());
  ASSERT_NE(editor, nullptr);
  const std::string huge(1 << 20, 'w');
  box.setText(huge);
  EXPECT_FALSE(window.grab().isNull());
  EXPECT_EQ(box.Text(), huge);
  EXPECT_EQ(editor->toPlainText().size(), qsizetype{1} << 20);
  EXPECT_EQ(editor->wordWrapMode(), QTextOption::WrapAnywhere);
  box.setText("Quiet evening talk");
  EXPECT_EQ(editor->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
  editor->moveCursor(QTextCursor::End);
  QTest::keyClicks(editor, QString(300, QLatin1Char('x')));
  EXPECT_EQ(editor->wordWrapMode(), QTextOption::WrapAnywhere);
}

// Text added to the end of a box reads, shows and wraps as the whole text set at once, and
// runs Change once; the added text is no step the user can undo.
TEST(Controls, AppendedTextIsTheWholeTextSetAtOnce) {
  const std::string run(200, 'w');
  const struct {
    const char* name;
    std::string start, tail;
    bool multiLine;
  } cases[] = {
      {"lines", "Ann: Hello.\r\n", "Mira: Hi Ann.\r\n", true},
      {"an empty box", "", "Ann: Hello.\r\n", true},
      {"a CR LF split by the end", "Ann: Hello.\r", "\nMira: Hi.", true},
      {"a run made too long at the end", "Ann: " + run, run + " Mira", true},
      {"a run after a box that wraps anywhere", std::string(300, 'x') + "\r\n", "Mira: Hi.", true},
      {"one line", "Ann", "e", false},
  };
  for (const auto& c : cases) {
    QWidget window;
    window.resize(160, 200);
    TextBox added(&window, "ChatLog", "Text1", c.multiLine);
    TextBox whole(&window, "ChatLog", "Text2", c.multiLine);
    added.setText(c.start);
    whole.setText(c.start + c.tail);
    int changes = 0;
    added.onChange([&] { ++changes; });
    added.appendText(c.tail);
    EXPECT_EQ(added.Text(), c.start + c.tail) << c.name;
    EXPECT_EQ(changes, 1) << c.name;
    if (!c.multiLine) {
      EXPECT_EQ(added.findChild<QLineEdit*>()->text(), QString::fromStdString(c.start + c.tail));
      continue;
    }
    auto* editor = qobject_cast<QPlainTextEdit*>(added.editor());
    auto* expected = qobject_cast<QPlainTextEdit*>(whole.editor());
    EXPECT_EQ(editor->toPlainText(), expected->toPlainText()) << c.name;
    EXPECT_EQ(editor->document()->blockCount(), expected->document()->blockCount()) << c.name;
    EXPECT_EQ(editor->wordWrapMode(), expected->wordWrapMode()) << c.name;
    EXPECT_FALSE(editor->document()->isUndoAvailable()) << c.name;
  }

  // The user's edit stays and the added line follows it; as after setText, there is nothing
  // left to undo.
  QWidget window;
  TextBox box(&window, "ChatLog", "Text1", true);
  box.setText("Ann: Hello.\r\n");
  auto* editor = qobject_cast<QPlainTextEdit*>(box.editor());
  editor->moveCursor(QTextCursor::End);
  QTest::keyClicks(editor, "note");
  box.appendText("\r\nMira: Hi.");
  EXPECT_EQ(box.Text(), "Ann: Hello.\r\nnote\r\nMira: Hi.");
  editor->undo();
  EXPECT_EQ(box.Text(), "Ann: Hello.\r\nnote\r\nMira: Hi.");
}
