// The personality windows driven offscreen against the real engine: the chooser with its
// autosave, the new-personality window, the word-weight build with the engine's ParseWW3Map,
// and the reply correction window with its DONE! notice. Each window is also grabbed to a
// picture in the temporary folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "core/DataFolder.h"
#include "core/personality/NewPersonality.h"
#include "core/personality/PersonalityFiles.h"
#include "core/personality/WordWeightBuild.h"
#include "core/windows/LoadPersonality.h"
#include "core/windows/MsgReplace.h"
#include "core/windows/NewPers.h"
#include "core/windows/PersonalityArtwork.h"
#include "core/windows/WordWeights.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "settings_fixture.h"
#include "shell/windows/MainInterface.h"

namespace {

// A blank line closes an entry of a memory. A text that ends in exactly one of these comes through
// the load unchanged, so the tests can compare MemoryText with the very bytes they put in the
// file.
const std::string kBlank = "\r\n\r\n";

// The tests start with Mira loaded from real files under the fixture's temporary root, the engine
// switched on and the autosave interval at 2. They then drive the windows by clicks and set texts,
// and check the globals, the files on disk and the recorded message boxes.
class PersonalityWindows : public SettingsFixture {
 protected:
  // The order matters: the base fixture supplies the root, the folder has to exist before a file
  // goes into it, and both of Mira's files have to stand before she is loaded.
  void SetUp() override {
    SettingsFixture::SetUp();
    QDir(root.path()).mkpath("Personalities");
    g.UseCPPEngine = true;
    // The chooser's interval box shows this value, and the autosave counts its ticks against it.
    g.SavePersonalityValue = 2;
    put("Mira.mem", "Hello there." + kBlank);
    // Without related words the load would raise its missing DT2 message, which would then turn up
    // in the lists that messages() is compared with.
    put("Mira.dt2", "%cat{|dog|\r\n");
    ASSERT_TRUE(LoadPersonalityNamed("Mira"));
  }
  QString file(const std::string& name) { return DataPath("Personalities\\" + name); }
  // writeWhole hands back an error when it fails and nothing when it succeeds. A failed assertion
  // here marks the test as failed but leaves only this helper, so the test body runs on.
  void put(const std::string& name, const std::string& bytes) {
    ASSERT_FALSE(files::writeWhole(file(name), bytes).has_value());
  }
  // A file that cannot be read comes back as a marker text rather than an empty one, so a
  // comparison can tell a missing file from an empty file.
  std::string read(const std::string& name) {
    return files::readWhole(file(name)).value_or("<none>");
  }
  static void grab(QWidget& window, const char* name) {
    window.grab().save(QStringLiteral("/tmp/%1.png").arg(QLatin1String(name)));
  }
  // Returns the texts in the order the boxes came up, counted from the last dialogs->clear(). A
  // test that compares the whole list therefore also proves that no other box appeared.
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs->shown()) texts.push_back(shown.text);
    return texts;
  }
  static std::vector<std::string> listed(const QListWidget& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.count(); ++i) names.push_back(list.item(i)->text().toStdString());
    return names;
  }
};

using Texts = std::vector<std::string>;

// The personality windows' pale face: rising diagonals of one light purple 6 pixels apart over
// the gradient, under a darker frame, at every size (the frame alone at the smallest).
TEST(PersonalityArtwork, PaleFaceHasItsDiagonalsInsideItsFrame) {
  const QColor stripe(222, 206, 234), frame(180, 150, 200);
  // At 2 by 2 all pixels belong to the frame. At 7 by 5 the inside runs over x 1 to 5 and y 1 to
  // 3, so x + y lies between 2 and 8 and just the sum 6 gives a stripe: (5,1), (4,2) and (3,3).
  for (const QSize size : {QSize(2, 2), QSize(7, 5), QSize(61, 40)}) {
    const QImage face = artwork::paleFace(size).toImage();
    ASSERT_EQ(face.size(), size);
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) {
        // The frame wins over the diagonals: (0,0) has a sum divisible by 6 and still must have
        // the frame's colour.
        const bool onFrame = x == 0 || y == 0 || x == size.width() - 1 || y == size.height() - 1;
        const QColor at = face.pixelColor(x, y);
        if (onFrame)
          EXPECT_EQ(at, frame) << x << "," << y;
        else
          EXPECT_EQ(at == stripe, (x + y) % 6 == 0) << x << "," << y;
      }
    }
  }
}

TEST_F(PersonalityWindows, ChooserListsPersonalitiesWithTheirNotes) {
  put("Bert.mem", "B1" + kBlank);
  // A name that merely contains .mem is no personality, so this one must be absent from the list
  // below.
  put("old.mem.bak", "");
  WritePersonalityNote("Mira", "Line one\r\nline two");
  WritePersonalityNote("Bert", "Bert's note");
  // The files and notes are written before the window is first asked for, so its first listing
  // already has them. Cleo's file comes later and is followed by an explicit ListPersonalities.
  auto& chooser = forms::get<LoadPersonality>();
  EXPECT_TRUE(g.HoldInitiative);
  EXPECT_EQ(listed(chooser.List1), (Texts{"Bert", "Mira"}));
  EXPECT_EQ(chooser.Label1.text1252(), "Mira");
  // Reading a note drops its line breaks, so the two lines run together in the box. The file keeps
  // them, as the check of Mira.not at the end shows.
  EXPECT_EQ(chooser.Text1.Text(), "Line oneline two");
  EXPECT_EQ(chooser.Text2.Text(), "2");
  EXPECT_TRUE(chooser.SavePersonalityTimer.Enabled());

  chooser.List1.setCurrentRow(0);
  EXPECT_EQ(chooser.Text1.Text(), "Bert's note");
  put("Cleo.mem", "C1" + kBlank);
  chooser.ListPersonalities();
  // The list is now Bert, Cleo, Mira, so row 1 is Cleo. Selecting a row changes the note shown but
  // loads nothing: Mira is still the current personality when the note is saved.
  chooser.List1.setCurrentRow(1);
  EXPECT_EQ(chooser.Text1.Text(), "");  // Cleo has no note
  // The note is stored for the personality whose note the box shows: the selected one.
  chooser.Text1.setText("About Cleo");
  // The answer is set before the click, because the question is asked and answered inside the
  // click.
  dialogs->answerMessage(vbYes);
  chooser.Image2.click();
  EXPECT_EQ(dialogs->shown().back().text, "Do you want to save the note for Cleo Personality?");
  EXPECT_EQ(dialogs->shown().back().caption, "Save Note?");
  EXPECT_EQ(read("Cleo.not"), "About Cleo\r\n");
  EXPECT_EQ(read("Mira.not"), "Line one\r\nline two\r\n");
  chooser.Show();
  grab(chooser, "LoadPersonality");
}

TEST_F(PersonalityWindows, ChooserLoadsTheChosenPersonalityAfterSavingTheCurrentOne) {
  put("Bert.mem", "B1" + kBlank);
  put("Bert.dt2", "%sun{|moon|\r\n");
  WritePersonalityNote("Bert", "Bert's note");
  auto& chooser = forms::get<LoadPersonality>();
  // Row -1 clears the selection, so the click has no name to work with and must stop at the
  // request to choose one.
  chooser.List1.setCurrentRow(-1);
  chooser.Image1.click();
  EXPECT_EQ(messages(), Texts{"Please choose a personality."});
  EXPECT_TRUE(chooser.SavePersonalityTimer.Enabled());

  chooser.List1.setCurrentRow(0);
  dialogs->clear();
  dialogs->answerMessage(vbNo);
  chooser.Image1.click();
  EXPECT_EQ(messages(), Texts{"Do you want to load Bert?"});
  EXPECT_EQ(g.CurrentPersonality, "Mira");
  EXPECT_TRUE(chooser.SavePersonalityTimer.Enabled());

  // This sentence exists only in the program's memory. Finding it in Mira.mem afterwards proves
  // that she was saved before Bert's text replaced hers.
  g.MemoryText += "Learned today." + kBlank;
  // With the interval at 2, a count of 2 means that the next tick would save. The load must set it
  // back to 0, so that the new personality gets a full interval.
  g.SavePersonalityCount = 2;
  dialogs->answerMessage(vbYes);
  chooser.Image1.click();
  // The memory already ends in a blank line and the save adds one more line break, so the file
  // ends in three.
  EXPECT_EQ(read("Mira.mem"), "Hello there." + kBlank + "Learned today." + kBlank + "\r\n");
  EXPECT_EQ(g.CurrentPersonality, "Bert");
  EXPECT_EQ(g.MemoryText, "B1" + kBlank);
  EXPECT_EQ(g.MatchWordsText, "%sun{|moon|\r\n");
  EXPECT_EQ(chooser.Label1.text1252(), "Bert");
  EXPECT_EQ(chooser.Text1.Text(), "Bert's note");
  EXPECT_EQ(g.SavePersonalityCount, 0);
  EXPECT_TRUE(chooser.SavePersonalityTimer.Enabled());
}

TEST_F(PersonalityWindows, ChooserRefusesAMemoryFileThatIsGone) {
  put("Bert.mem", "B1" + kBlank);
  auto& chooser = forms::get<LoadPersonality>();
  // The file goes after the chooser has listed it, so row 0 still offers Bert. The load question
  // is answered with yes first, and only then does the missing file come to light.
  QFile::remove(file("Bert.mem"));
  chooser.List1.setCurrentRow(0);
  dialogs->answerMessage(vbYes);
  chooser.Image1.click();
  EXPECT_EQ(messages().back(), "Personality file is missing!");
  EXPECT_EQ(g.CurrentPersonality, "Mira");
  EXPECT_EQ(g.LoadedPersonality, "Mira");
  // The refusal must not create the file it missed, and the timer must run on, since Mira is still
  // loaded and still needs her autosave.
  EXPECT_FALSE(files::fileExists(file("Bert.mem")));
  EXPECT_TRUE(chooser.SavePersonalityTimer.Enabled());
}

TEST_F(PersonalityWindows, AutosaveEveryIntervalPlusOneTicksAlsoWhenClosed) {
  auto& chooser = forms::get<LoadPersonality>();
  chooser.Show();
  chooser.close();
  EXPECT_TRUE(chooser.SavePersonalityTimer.Enabled());
  g.MemoryText = "Autosaved." + kBlank;
  // With the interval at 2 the first two ticks just raise the count and leave the file as it was.
  // The third one saves and sets the count back to 0.
  chooser.SavePersonalityTimer.fire();
  chooser.SavePersonalityTimer.fire();
  EXPECT_EQ(read("Mira.mem"), "Hello there." + kBlank);
  chooser.SavePersonalityTimer.fire();
  EXPECT_EQ(read("Mira.mem"), "Autosaved." + kBlank + "\r\n");
  EXPECT_EQ(g.SavePersonalityCount, 0);
}

// A text put into the interval box, the interval the program then holds, and what the box shows
// afterwards. The last two differ where the box keeps text that is not the stored number.
struct IntervalCase {
  std::string typed;
  int32_t value;
  std::string shown;
};

TEST_F(PersonalityWindows, AutosaveIntervalBox) {
  auto& chooser = forms::get<LoadPersonality>();
  for (const IntervalCase& entry :
       {IntervalCase{"5", 5, "5"}, IntervalCase{"0", 0, "0"}, IntervalCase{"-3", -3, "-3"},
        IntervalCase{"abc", 2, "2"}, IntervalCase{"7", 7, "7"}, IntervalCase{"", 2, ""},
        IntervalCase{"2.5", 2, "2.5"}, IntervalCase{"3.5", 4, "3.5"},
        IntervalCase{"40000", 2, "2"}}) {
    chooser.Text2.setText(entry.typed);
    EXPECT_EQ(g.SavePersonalityValue, entry.value) << entry.typed;
    EXPECT_EQ(chooser.Text2.Text(), entry.shown) << entry.typed;
  }
  // With 0 every tick saves.
  chooser.Text2.setText("0");
  g.MemoryText = "Every tick." + kBlank;
  chooser.SavePersonalityTimer.fire();
  EXPECT_EQ(read("Mira.mem"), "Every tick." + kBlank + "\r\n");
}

TEST_F(PersonalityWindows, NewPersonalityWritesItsStartingFilesAndLoadsIt) {
  auto& window = forms::get<NewPers>();
  window.Show();
  grab(window, "NewPers");
  // An empty name is passed over silently, with neither a message nor a file.
  window.Picture2.click();  // empty name
  EXPECT_TRUE(dialogs->shown().empty());
  EXPECT_FALSE(files::fileExists(file("Anna.mem")));

  // Mira's unsaved sentence, the talkative mode, the running timer and the open chooser are set up
  // here so that their changes show below: she is saved first, the mode and timer go off, and the
  // chooser lists Anna.
  g.MemoryText += "Mira learned this." + kBlank;
  g.Talkative = true;
  forms::get<MainInterface>().Timer3.setEnabled(true);
  forms::get<LoadPersonality>();
  window.Text2.setText("Anna");
  window.Picture2.click();
  const std::string memory = read("Anna.mem");
  // The sum of the parts: 4 for the opening blank line, 11 + 4 + 5 + 4 + 12 for the three
  // sentences and the blank lines between them, 12 for six line breaks, 29 for the version line
  // and 8 for the last four breaks.
  EXPECT_EQ(memory.size(), 89u);
  EXPECT_EQ(memory,
            "\r\n\r\nI love you.\r\n\r\nKiss.\r\n\r\nYou love me.\r\n\r\n\r\n\r\n\r\n\r\n"
            "$ZIZEDE DERODODI VERSION 3.07\r\n\r\n\r\n\r\n");
  // The related words hold nothing but blank lines, yet the file has to exist: the load reports a
  // missing one, and the last check allows just the training message.
  EXPECT_EQ(read("Anna.dt2"), "\r\n\r\n");
  EXPECT_EQ(read("Mira.mem"), "Hello there." + kBlank + "Mira learned this." + kBlank + "\r\n");
  EXPECT_EQ(g.CurrentPersonality, "Anna");
  // The file keeps the version line and its extra breaks, while the load's cleaning takes them out
  // of the text in use.
  EXPECT_EQ(g.MemoryText, "\r\n\r\nI love you.\r\n\r\nKiss.\r\n\r\nYou love me.\r\n\r\n");
  EXPECT_EQ(g.RelVar.text(), "5");
  EXPECT_EQ(g.RelVar2.text(), "95");
  EXPECT_EQ(g.DefaultReply1, "I am learning.");
  EXPECT_EQ(g.DefaultReply10, "I understand now.");
  EXPECT_FALSE(g.Talkative);
  EXPECT_FALSE(forms::get<MainInterface>().Timer3.Enabled());
  EXPECT_EQ(g.Speaker, "Morvek");
  EXPECT_EQ(g.Elaborate, "1");
  EXPECT_EQ(listed(forms::get<LoadPersonality>().List1), (Texts{"Anna", "Mira"}));
  EXPECT_EQ(forms::get<LoadPersonality>().Label1.text1252(), "Anna");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(messages(), Texts{"You may now begin to train your personality."});
}

TEST_F(PersonalityWindows, NewPersonalityAsksBeforeReplacingAndRefusesPaths) {
  auto& window = forms::get<NewPers>();
  window.Text2.setText("Mira");
  // Answering no must leave both of the existing files byte for byte as they were.
  dialogs->answerMessage(vbNo);
  window.Picture2.click();
  EXPECT_EQ(messages(), Texts{"The personality Mira exists already. Do you want to replace it?"});
  EXPECT_EQ(read("Mira.mem"), "Hello there." + kBlank);
  EXPECT_EQ(read("Mira.dt2"), "%cat{|dog|\r\n");

  for (const std::string& name :
       std::vector<std::string>{"../Evil", ".hidden", "a/b", std::string(300, 'n')}) {
    // Each name starts with an empty record, so the single message counted belongs to it. After
    // the loop the record still holds the message for the last name, the one that is too long.
    dialogs->clear();
    window.Text2.setText(name);
    window.Picture2.click();
    ASSERT_EQ(dialogs->shown().size(), 1u) << name;
    EXPECT_EQ(dialogs->shown()[0].text.find("Error"), std::string::npos) << name;
    EXPECT_EQ(g.CurrentPersonality, "Mira") << name;
  }
  EXPECT_NE(dialogs->shown()[0].text.find("at most 64 characters"), std::string::npos);
  // From the Personalities folder "../Evil" leads one level up, so this is where its memory would
  // have landed.
  EXPECT_FALSE(QFile::exists(DataPath("Evil.mem")));
  // A long name cut to a shorter one would still contain "nnn", so this also rules out a file
  // under a shortened name.
  EXPECT_EQ(QDir(DataPath("Personalities")).entryList(QDir::Files).filter("nnn"), QStringList());
}

TEST_F(PersonalityWindows, NewPersonalityReplacesTheWholeSetOfTheOldOne) {
  put("Ben.mem", "Old words." + kBlank);
  put("Ben.dt2", "%old{|words|\r\n");
  // Files left over from the old Ben would be read by the next load as the new one's word web,
  // tables or note, so the whole set has to go.
  for (const char* extension : {".dt3", ".lg1", ".lg2", ".lg3", ".lgs", ".lgq", ".not"})
    put(std::string("Ben") + extension, "old");
  auto& window = forms::get<NewPers>();
  window.Text2.setText("Ben");
  dialogs->answerMessage(vbYes);
  window.Picture2.click();
  EXPECT_EQ(g.CurrentPersonality, "Ben");
  EXPECT_EQ(read("Ben.mem"), StartingMemoryText() + "\r\n");
  EXPECT_EQ(read("Ben.dt2"), "\r\n\r\n");
  for (const char* extension : {".dt3", ".lg1", ".lg2", ".lg3", ".lgs", ".lgq", ".not"})
    EXPECT_FALSE(QFile::exists(file(std::string("Ben") + extension))) << extension;
  EXPECT_TRUE(g.DT3Text.empty());
  EXPECT_TRUE(g.LG1Text.empty());
}

class WordWeightWindow : public PersonalityWindows {
 protected:
  // The engine's input is removed once counted: a build leaves no pair file behind.
  static bool pairFileLeft() { return QFile::exists(DataPath("Data\\Mira.w3tmp")); }
};

TEST_F(WordWeightWindow, BuildsTheMapWithTheEngine) {
  auto& window = forms::get<WordWeights>();
  EXPECT_EQ(window.Label1.text1252(), "Ready");
  g.MemoryText = "I love you, you love me." + kBlank;
  window.Image1.click();
  EXPECT_EQ(window.Label1.text1252(), "Done!");
  // The words that count here are love, you, you and love; "I" and "me" give no pairs. Each of the
  // four is paired with the other three in order, which makes 12 lines, and counting equal lines
  // gives the 2, 4, 4 and 2 checked below.
  EXPECT_EQ(CollectWordPairs(g.MemoryText, false),
            "love-you\r\nlove-you\r\nlove-love\r\nyou-love\r\nyou-you\r\nyou-love\r\n"
            "you-love\r\nyou-you\r\nyou-love\r\nlove-love\r\nlove-you\r\nlove-you\r\n");
  EXPECT_FALSE(pairFileLeft());
  EXPECT_EQ(g.DT3Text, read("Mira.dt3"));
  EXPECT_NE(g.DT3Text.find("love-love 2\r\r\nlove-you 4\r\r\nyou-love 4\r\r\nyou-you 2\r\r\n"),
            std::string::npos)
      << g.DT3Text;
  EXPECT_EQ(g.DT3Text.front(), ' ');  // the empty line's count comes first
  window.Show();
  grab(window, "WordWeights");
}

TEST_F(WordWeightWindow, EmptyMemoryStillGivesAMap) {
  auto& window = forms::get<WordWeights>();
  // A memory without any words is no failure: the build still runs to its end, writes the map file
  // and reports that it is done.
  g.MemoryText.clear();
  window.ParseNewWW3();
  EXPECT_FALSE(pairFileLeft());
  EXPECT_FALSE(g.DT3Text.empty());
  EXPECT_EQ(g.DT3Text, read("Mira.dt3"));
  EXPECT_EQ(window.Label1.text1252(), "Done!");
}

TEST_F(WordWeightWindow, TwoItemBuildAndMissingFolder) {
  auto& window = forms::get<WordWeights>();
  g.MemoryText = "How are you" + kBlank + "Hello there." + kBlank;
  window.ParseNewWW3B();
  // The later item leads: Hello is paired with there from its own item, then with How and are from
  // the item before it. The three lines take 13 + 11 + 11 = 35 characters.
  EXPECT_EQ(CollectWordPairs(g.MemoryText, true).substr(0, 35),
            "Hello-there\r\nHello-How\r\nHello-are\r\n");
  EXPECT_FALSE(pairFileLeft());
  EXPECT_TRUE(QFile::exists(DataPath("Personalities\\Mira.dt3")));
  // A pair file that cannot be written is reported; the map stays.
  const std::string before = g.DT3Text;
  // With its folder gone the pair file cannot be written, so the build fails before there is a new
  // map to take the old one's place.
  QDir(DataPath("Data")).removeRecursively();
  window.ParseNewWW3();
  EXPECT_NE(dialogs->shown().back().text.find("MorvekGIRL.WordWeights.ParseNewWW3"),
            std::string::npos);
  EXPECT_EQ(g.DT3Text, before);
}

TEST_F(WordWeightWindow, ClickDuringABuildIsIgnored) {
  auto& window = forms::get<WordWeights>();
  // The memory has to be long enough for the build to service events while it is still under way.
  for (int i = 0; i < 200; ++i)
    g.MemoryText += "walking the dog by the river " + std::to_string(i) + kBlank;
  // If the timer did not run at all, this marker would still pass the check against "Done!". The
  // building flag and the check for the progress text catch that case.
  std::string labelAfterNestedClick = "<not clicked>";
  bool buildingThen = false;
  // The timer is armed before the outer click and can fire only when events are processed, which
  // the build does as it goes. The inner click therefore lands in the middle of the outer one.
  QTimer::singleShot(0, &window, [&] {
    buildingThen = window.Building();
    window.Image1.click();
    labelAfterNestedClick = window.Label1.text1252();
  });
  window.Image1.click();
  EXPECT_TRUE(buildingThen);
  EXPECT_NE(labelAfterNestedClick, "Done!");
  EXPECT_NE(labelAfterNestedClick.find("left to go."), std::string::npos) << labelAfterNestedClick;
  EXPECT_EQ(window.Label1.text1252(), "Done!");
  EXPECT_FALSE(window.Building());
}

TEST_F(WordWeightWindow, SliderSetsTheWeight) {
  // The weight is set before the window is first asked for, so the slider must take its position
  // from it. Moving the slider then writes the other way.
  g.Weight = 3;
  auto& window = forms::get<WordWeights>();
  EXPECT_EQ(window.ucSlider1.Value(), 3);
  window.ucSlider1.setValue(7);
  EXPECT_EQ(g.Weight, 7);
}

// Three replies are fed in one after another, so the rows are full when a test starts: the oldest
// in Text6, the next in Text7 and the newest in Text13.
class ReplyCorrectionWindow : public PersonalityWindows {
 protected:
  void SetUp() override {
    PersonalityWindows::SetUp();
    g.Elaborate = "1";
    for (const char* reply : {"I like cats.", "Dogs bark.", "Birds sing."}) {
      g.LastOutMessage = reply;
      PopulateReplaceMem();
    }
  }
  MsgReplace& window() { return forms::get<MsgReplace>(); }
};

TEST_F(ReplyCorrectionWindow, RowsMoveUpAndOpeningResetsTheSelection) {
  EXPECT_EQ(window().Text6.Text(), "I like cats.");
  EXPECT_EQ(window().Text7.Text(), "Dogs bark.");
  EXPECT_EQ(window().Text13.Text(), "Birds sing.");
  EXPECT_FALSE(window().isVisible());
  g.Elaborate = "2";
  g.LastOutMessage = "One. Two.";
  PopulateReplaceMem(true, "Two.");
  EXPECT_EQ(window().Text6.Text(), "Dogs bark.");
  EXPECT_EQ(window().Text7.Text(), "Two.");
  EXPECT_EQ(window().Text13.Text(), "One. Two.");
  g.Elaborate = "x";
  PopulateReplaceMem();
  EXPECT_EQ(window().Text13.Text(), "One. Two.");

  // A ticked box and a typed text are left in the hidden window, so that the checks after Open
  // show a real reset.
  window().Check3.setValue(1);
  window().Text8.setText("typed");
  // Opening must stop this timer and closing must start it again. The restart depends on the
  // talkative mode; the delete test closes the window with the mode off and the timer stays off.
  g.Talkative = true;
  forms::get<MainInterface>().Timer3.setEnabled(true);
  window().Open();
  EXPECT_TRUE(window().isVisible());
  EXPECT_TRUE(g.HoldInitiative);
  EXPECT_FALSE(forms::get<MainInterface>().Timer3.Enabled());
  EXPECT_EQ(window().Check3.Value() + window().Check4.Value() + window().Check6.Value(), 0);
  EXPECT_EQ(window().Text8.Text(), "");
  grab(window(), "MsgReplace");
  window().Image1.click();
  EXPECT_FALSE(window().isVisible());
  EXPECT_TRUE(forms::get<MainInterface>().Timer3.Enabled());
}

TEST_F(ReplyCorrectionWindow, SelectingAndCopying) {
  window().Open();
  window().Picture15.click();
  EXPECT_EQ(messages(), Texts{"Please select a comment by clicking on its checkbox"});
  window().Check3.setValue(1);
  EXPECT_EQ(window().Text8.Text(), "I like cats.");
  // Ticking one row clears the other and copies its reply into Text8. Clearing a box by hand
  // copies nothing, so edited text survives it.
  window().Check4.setValue(1);
  EXPECT_EQ(window().Check3.Value(), 0);
  EXPECT_EQ(window().Text8.Text(), "Dogs bark.");
  window().Text8.setText("edited");
  window().Check4.setValue(0);
  EXPECT_EQ(window().Text8.Text(), "edited");
  window().Check6.setValue(1);
  window().Text8.setText("edited again");
  // With a row ticked, the button copies its reply again over whatever was typed.
  window().Picture15.click();
  EXPECT_EQ(window().Text8.Text(), "Birds sing.");
}

TEST_F(ReplyCorrectionWindow, DoItOnTheOldestRowRewritesTheMemory) {
  // The match ignores case, and the correction contains the old sentence itself. Each place must
  // be replaced once, without searching the inserted text again, or the memory would grow with
  // each pass.
  g.MemoryText = "I LIKE CATS." + kBlank + "You said i like cats. and more" + kBlank;
  window().Open();
  // The box is ticked before the text is typed, because ticking fills Text8 with the old reply and
  // would overwrite the correction.
  window().Check3.setValue(1);
  window().Text8.setText("I like cats and I like cats.");
  window().Image2.click();
  EXPECT_EQ(g.MemoryText, "I like cats and I like cats." + kBlank +
                              "You said I like cats and I like cats. and more" + kBlank);
  EXPECT_FALSE(window().isVisible());
  EXPECT_TRUE(forms::get<Done>().isVisible());
  grab(forms::get<Done>(), "Done");
  // DONE! stays until it is clicked.
  g.LastOutMessage = "Next reply.";
  PopulateReplaceMem();
  EXPECT_TRUE(forms::get<Done>().isVisible());
  QTest::mouseClick(&forms::get<Done>(), Qt::LeftButton);
  EXPECT_FALSE(forms::get<Done>().isVisible());
}

TEST_F(ReplyCorrectionWindow, OtherRowsAndEmptyCorrectionsLeaveTheMemory) {
  g.MemoryText = "Dogs bark." + kBlank;
  window().Open();
  // The memory does contain this row's reply, yet only the oldest row rewrites it. The window
  // still closes with its notice.
  window().Check4.setValue(1);
  window().Text8.setText("Dogs bark loudly.");
  window().Image2.click();
  EXPECT_EQ(g.MemoryText, "Dogs bark." + kBlank);
  EXPECT_TRUE(forms::get<Done>().isVisible());
  // The notice from the first part is put away, so that the check after the empty correction
  // speaks of the second click alone.
  forms::get<Done>().Hide();

  window().Open();
  window().Check3.setValue(1);
  window().Text8.setText("");
  window().Image2.click();
  EXPECT_FALSE(forms::get<Done>().isVisible());
  EXPECT_FALSE(window().isVisible());

  // With the engine off the oldest row still rewrites the memory.
  g.UseCPPEngine = false;
  g.MemoryText = "I like cats." + kBlank;
  window().Open();
  window().Check3.setValue(1);
  window().Text8.setText("I love cats.");
  window().Image2.click();
  EXPECT_EQ(g.MemoryText, "I love cats." + kBlank);
  EXPECT_TRUE(forms::get<Done>().isVisible());
}

TEST_F(ReplyCorrectionWindow, DeleteNeedsAReply) {
  g.Talkative = false;
  forms::get<MainInterface>().Timer3.setEnabled(false);
  g.LastOutMessage = "";
  // Three empty replies push the fixture's three out of the rows, so the delete button finds
  // nothing to delete and the window must stay open without a notice.
  PopulateReplaceMem();
  PopulateReplaceMem();
  PopulateReplaceMem();
  window().Open();
  window().Picture12.click();
  EXPECT_TRUE(window().isVisible());
  EXPECT_FALSE(forms::get<Done>().isVisible());
  g.LastOutMessage = "Birds sing.";
  PopulateReplaceMem();
  window().Picture19.click();
  EXPECT_FALSE(window().isVisible());
  EXPECT_TRUE(forms::get<Done>().isVisible());
  EXPECT_FALSE(forms::get<MainInterface>().Timer3.Enabled());
}

}  // namespace
