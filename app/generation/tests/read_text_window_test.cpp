// The text reader window offscreen: its library list, the buttons' messages and quiet refusals,
// adding and deleting files, reading a file and typed text aloud through the reply path with
// real speech (espeak-ng into SDL's dummy driver) and Stop purging it at once, the Markov spot,
// closing and opening it again from the main menu.
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "core/text/DreamTextFixes.h"
#include "generation/MarkovText.h"
#include "generation/windows/ReadText.h"
#include "generation_window_fixture.h"
#include "platform/tests/keep_screenshot.h"
#include "presentation/MainSpeech.h"
#include "shell/windows/MainInterface.h"
#include "shell/windows/MainMenus.h"

namespace {

// The window lists its library folder when it loads, so a test has to write its library files
// before the first call of reader().
class ReadTextTest : public GenerationWindowFixture {
 protected:
  void SetUp() override {
    GenerationWindowFixture::SetUp();
    g.Speaker = "Morvek";
    g.XSapiVers = 5;
    g.XSapi5Voice = 0;
  }
  QString library() const { return root.filePath(QStringLiteral("TextFiles")); }
  void libraryFile(const char* name, const std::string& text) {
    // mkpath also succeeds when the folder exists, so several files can be written in turn.
    // writeWhole gives a true value on failure, hence ASSERT_FALSE.
    QDir().mkpath(library());
    ASSERT_FALSE(files::writeWhole(library() + "/" + name, text));
  }
  // Loads the window on first use and gives the same one afterwards, until it is unloaded.
  ReadText& reader() { return forms::get<ReadText>(); }
  static std::vector<std::string> listed(const QListWidget& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.count(); ++i) names.push_back(list.item(i)->text().toStdString());
    return names;
  }
  // Goes by the exact text. With the same name listed twice, the first match becomes current.
  static void select(QListWidget& list, const std::string& name) {
    const auto found = list.findItems(QString::fromStdString(name), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty());
    list.setCurrentItem(found.front());
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs->shown()) texts.push_back(shown.text);
    return texts;
  }
};

// Opens the window through the main menu as a user would, with no library folder prepared, so the
// folder must come from the opening itself.
TEST_F(ReadTextTest, FirstOpeningMakesTheLibrary) {
  forms::get<MainMenus>().mnuReadText->trigger();
  EXPECT_TRUE(reader().isVisible());
  EXPECT_TRUE(QDir(library()).exists());
  EXPECT_EQ(reader().List1.count(), 0);
  EXPECT_EQ(reader().size(), QSize(799, 268));
  // Text2 receives the Markov output but lies outside the window's area; its text is reachable for
  // the program and the tests alone.
  EXPECT_FALSE(reader().rect().intersects(reader().Text2.geometry())) << "Text2 is not seen";
  for (QWidget* control : std::initializer_list<QWidget*>{&reader().List1, &reader().Text1,
                                                          &reader().Image1, &reader().Image7})
    EXPECT_TRUE(reader().rect().contains(control->geometry()))
        << control->objectName().toStdString();
  keepScreenshot(reader(), "read_text");
}

TEST_F(ReadTextTest, ListsTheTextFilesOnly) {
  libraryFile("a.txt", "A");
  libraryFile("b.txt", "B");
  libraryFile("c.doc", "C");
  auto names = listed(reader().List1);
  // Sorted because the order in which the folder is listed is not what this test is about.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "b.txt"}));
}

// Reading or deleting without a selected file brings a message. Reading typed text and the Markov
// spot, with Text1 empty, do nothing and say nothing.
TEST_F(ReadTextTest, ButtonsWithNothingToWorkOn) {
  reader().Image2.click();
  reader().Image4.click();
  EXPECT_EQ(messages(),
            (std::vector<std::string>{"Please select a text file to read from the list or add one.",
                                      "Please choose a file to delete from the list."}));
  // Drops the two messages so far, so that the check for no dialogs counts the quiet buttons
  // alone.
  dialogs->clear();
  // Marker texts: a button that wrongly went ahead would overwrite one of them.
  g.LastOutMessage = "untouched";
  reader().Text2.setText("kept");
  reader().Image5.click();
  reader().Image7.click();
  EXPECT_TRUE(dialogs->shown().empty());
  EXPECT_EQ(g.LastOutMessage, "untouched");
  EXPECT_EQ(reader().Text2.Text(), "kept");
}

TEST_F(ReadTextTest, AddCopiesAndListsEvenTwice) {
  reader();
  const QString outside = root.filePath(QStringLiteral("story.txt"));
  ASSERT_FALSE(files::writeWhole(outside, "First version."));
  reader().Image1.click();  // cancelled
  EXPECT_EQ(reader().List1.count(), 0);
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_EQ(dialogs->shown()[0].kind, "file");

  // The answer must be waiting before the click, as the file dialog takes it at once. Each click
  // needs an answer of its own; without one the dialog counts as cancelled, as above.
  dialogs->answerFile(outside.toStdString());
  reader().Image1.click();
  EXPECT_EQ(files::readWhole(library() + "/story.txt"), "First version.");
  ASSERT_FALSE(files::writeWhole(outside, "Second version."));
  dialogs->answerFile(outside.toStdString());
  reader().Image1.click();
  EXPECT_EQ(files::readWhole(library() + "/story.txt"), "Second version.");
  // Adding a file of the same name overwrites the copy in the library, yet the list gets a second
  // line, so two lines stand for one file.
  EXPECT_EQ(listed(reader().List1), (std::vector<std::string>{"story.txt", "story.txt"}));

  // A name without ".txt" is copied and listed for this run only.
  const QString notes = root.filePath(QStringLiteral("notes.md"));
  ASSERT_FALSE(files::writeWhole(notes, "n"));
  dialogs->answerFile(notes.toStdString());
  reader().Image1.click();
  // Two lines for story.txt and one for notes.md.
  EXPECT_EQ(reader().List1.count(), 3);
  EXPECT_TRUE(files::fileExists(library() + "/notes.md"));
  // The next load lists the folder afresh, which merges the double line and leaves out the name
  // without ".txt".
  forms::unload(reader());
  EXPECT_EQ(listed(reader().List1), (std::vector<std::string>{"story.txt"}));
}

TEST_F(ReadTextTest, DeleteRemovesFileAndLine) {
  libraryFile("gone.txt", "x");
  libraryFile("stay.txt", "y");
  select(reader().List1, "gone.txt");
  reader().Image4.click();
  EXPECT_FALSE(files::fileExists(library() + "/gone.txt"));
  EXPECT_EQ(listed(reader().List1), (std::vector<std::string>{"stay.txt"}));
  EXPECT_TRUE(dialogs->shown().empty());

  // A file gone from the folder: the error report, and Ignore still removes its line.
  QFile::remove(library() + "/stay.txt");
  select(reader().List1, "stay.txt");
  reader().Image4.click();
  // An ASSERT because the next line reads the first dialog, which must exist.
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_NE(dialogs->shown()[0].text.find("ReadText.Image4_Click"), std::string::npos);
  EXPECT_EQ(reader().List1.count(), 0);
}

// Covers the whole path of a reading: file text, cleaned reply, reply box and real speech. The
// text is long enough that the voice is still busy when Stop comes after 400 ms.
TEST_F(ReadTextTest, ReadsAFileAloudAsHerReplyAndStopPurgesAtOnce) {
  const std::string text =
      "Once upon a time, there was a little robot.\r\nIt liked to read stories aloud to "
      "everyone it met, for hours and hours, without ever stopping for a rest.";
  libraryFile("tale.txt", text);
  // Loaded beforehand so that its reply box is there to receive the text.
  MainInterface& main = forms::get<MainInterface>();
  select(reader().List1, "tale.txt");
  // The spy has to be connected before the reading starts, or it would miss the purge.
  QSignalSpy purged(&ProgramSpeech().Voice(), &platform::SpeechVoice::speechPurged);
  bool speakingWhenStopped = false;
  // Queued before Image2 is clicked, since that click holds the test until the reading is over.
  // The state of the voice is taken before Stop is pressed; the flag starts as false, so a timer
  // that never ran would fail the test too.
  QTimer::singleShot(400, &reader(), [&] {
    speakingWhenStopped = ProgramSpeech().Voice().isSpeaking();
    reader().Image3.click();
  });
  reader().Image2.click();  // returns when the reading has ended
  EXPECT_TRUE(speakingWhenStopped);
  EXPECT_FALSE(ProgramSpeech().Voice().isSpeaking());
  // A purge proves that the speech was cut off and did not merely run to its end.
  EXPECT_GE(purged.count(), 1);
  EXPECT_TRUE(g.HoldInitiative);
  EXPECT_EQ(g.LastOutMessage, OnlyLetters(text));
  // The line's own full stop is its pause: no comma joins it.
  EXPECT_NE(g.LastOutMessage.find("robot.\r\nIt"), std::string::npos);
  EXPECT_EQ(g.LastOutMessage.find(".,"), std::string::npos);
  EXPECT_EQ(main.replyBox().Text(), g.LastOutMessage);

  // Typed text, with all voices off: shown, not spoken; the box keeps what was typed.
  g.SpeechOff = true;
  reader().Text1.setText("Hello & welcome!");
  reader().Image5.click();
  // The ampersand is dropped and the blanks on both sides of it stay, which leaves two in a row.
  EXPECT_EQ(g.LastOutMessage, "Hello  welcome!");
  EXPECT_EQ(main.replyBox().Text(), "Hello  welcome!");
  EXPECT_EQ(reader().Text1.Text(), "Hello & welcome!");
  EXPECT_FALSE(ProgramSpeech().Voice().isSpeaking());
  reader().Image6.click();
  EXPECT_EQ(reader().Text1.Text(), "");
  // Stop with nothing spoken does no harm.
  reader().Image3.click();
  // Polls for up to five seconds while events are handled, instead of expecting the voice to be
  // silent at the very moment of the click.
  QTRY_VERIFY_WITH_TIMEOUT(!ProgramSpeech().Voice().isSpeaking(), 5000);
}

// The window draws from its own random source, so the test checks the form of the text and not its
// exact words.
TEST_F(ReadTextTest, MarkovSpotWritesFromTheTypedText) {
  reader().Text1.setText("The cat sat. The dog sat.");
  reader().Text2.setText("old output");
  reader().Image7.click();
  const std::string written = reader().Text2.Text();
  EXPECT_EQ(written.find("old"), std::string::npos);
  // Guards the first character and the last three that are read below.
  ASSERT_GE(written.size(), 3u);
  EXPECT_TRUE(written[0] >= 'A' && written[0] <= 'Z') << written;
  // In this source the end can follow nothing but a period, and the writer puts two blanks after a
  // period.
  EXPECT_EQ(written.substr(written.size() - 3), ".  ");
  // Words of the source only, each after one blank, a period after none.
  for (size_t at = 0; at < written.size();) {
    // find gives npos after the last blank; min turns that into the end of the text, so the last
    // word is still checked.
    const size_t end = std::min(written.find(' ', at), written.size());
    std::string word = written.substr(at, end - at);
    // "sat." becomes "sat" here. The second blank after a period gives an empty word, which is let
    // through below.
    if (!word.empty() && word.back() == '.') word.pop_back();
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(word.empty() || word == "the" || word == "cat" || word == "dog" || word == "sat")
        << written;
    at = end + 1;
  }

  // Closing hides it with everything kept.
  reader().Text1.setText("kept text");
  reader().close();
  EXPECT_FALSE(reader().isVisible());
  // Closing this window hides it and doesn't unload it, so the menu brings back the same window
  // with both boxes as they were.
  ASSERT_TRUE(forms::isLoaded<ReadText>());
  forms::get<MainMenus>().mnuReadText->trigger();
  EXPECT_TRUE(reader().isVisible());
  EXPECT_EQ(reader().Text1.Text(), "kept text");
  EXPECT_EQ(reader().Text2.Text(), written);
}

}  // namespace
