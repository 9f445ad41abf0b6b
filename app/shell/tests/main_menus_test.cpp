// The main menu and the main window's menu button, background click and load step, offscreen:
// the items as the user sees them, the window each opens (the same one when it is already
// open), the 3D and full-screen flags, the help document's path, the exit, and a real release
// on the menu button popping the menu and running the chosen item before it returns.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/Globals.h"
#include "core/SystemHelpers.h"
#include "core/windows/LoadPersonality.h"
#include "core/windows/NewPers.h"
#include "core/windows/POptions.h"
#include "editors/windows/Awareness.h"
#include "editors/windows/DefReply.h"
#include "editors/windows/ISay.h"
#include "editors/windows/MindEd.h"
#include "editors/windows/QuickPeek.h"
#include "editors/windows/Spellchecker.h"
#include "editors/windows/Trivials.h"
#include "editors/windows/ZavidurUdud.h"
#include "editors/windows/wordfreq.h"
#include "generation/windows/NLGKit.h"
#include "online/windows/DizevirEdod.h"
#include "platform/ScriptedDialogs.h"
#include "presentation/windows/SceneManager.h"
#include "shell/BallMotions.h"
#include "shell/windows/BallProps.h"
#include "shell/windows/ChatLog.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"
#include "shell/windows/MainMenus.h"
#include "shell/windows/ShellHooks.h"

namespace {

struct MainMenusTest : ::testing::Test {
  QTemporaryDir root;
  ScriptedDialogs* dialogs = nullptr;
  std::vector<QString> opened;

  void SetUp() override {
    g = SharedGlobals{};
    g.DataRoot = root.path().toStdString() + "/";
    for (const char* folder : {"Data", "Scenes", "Personalities", "Docs"})
      QDir(root.path()).mkpath(folder);
    writeFile(root.path() + "/Docs/Docs.html");
    dialogs = &ScriptedDialogs::install();
    systemhelpers::setUrlOpener([this](const QUrl& url) {
      opened.push_back(url.toLocalFile());
      return true;
    });
  }
  void TearDown() override { systemhelpers::setUrlOpener({}); }

  static void writeFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  static QAction* item(const char* name) {
    return forms::get<MainMenus>().Menu1.findChild<QAction*>(QString::fromLatin1(name));
  }
  bool messageShown(const std::string& text) const {
    for (const auto& shown : dialogs->shown())
      if (shown.text == text) return true;
    return false;
  }
};

}  // namespace

TEST_F(MainMenusTest, ItemsInOrderWithTheirCaptionsAndStates) {
  struct Item {
    const char* name;
    const char* caption;
    bool shown;
    bool enabled;
  };
  // Greyed: the items whose windows or modes are not part of the program yet.
  const std::vector<Item> items = {
      {"mnuMainOptions", "Main Options", true, true},
      {"mnuQuickPeek", "Settings Peek", true, true},
      {"mnuFullscreen", "Go Fullscreen", true, true},
      {"mnuPRO", "PRO", true, true},
      {"mnuAwareness", "Awareness", true, true},
      {"News1", "News", true, true},
      {"mnuMorvek3D", "Xaro 3D", true, true},
      {"Launch3D", "Heads 3D", true, true},
      {"mnuDizevirEdod", "Dizevir Edod", true, true},
      {"mnuChoosePersonality", "Choose Personality", true, true},
      {"mnuNewPersonality", "New Personality", true, true},
      {"mnuMorvekLand", "Dream Portal", true, true},
      {"mnuChatWindow", "Detach Chat Window", true, true},
      {"mnuMagicBall", "Magic Ball", true, true},
      {"NLGKitMenu", "NLG Kit", true, true},
      {"ISayMenu", "I Say You Say", true, true},
      {"mnuSpell", "SpellChecker", true, true},
      {"mnuTrivials", "Trivial Words", true, true},
      {"mnuDefReply", "Default Replies", true, true},
      {"mnuRelationTypes", "Relation Types", true, true},
      {"mnuAnalyzer", "Personality Analyzer", true, true},
      {"mnuReadText", "Read Text File", true, true},
      {"mnuChatLog", "Chat Log", true, true},
      {"mnuSceneManager", "Scene Manager", true, true},
      {"mnuHelp", "Help", true, true},
      {"mnuExitMorvek", "Exit", true, true},
  };
  MainMenus& menus = forms::get<MainMenus>();
  EXPECT_EQ(menus.windowTitle(), "menus");
  EXPECT_EQ(menus.Menu1.title(), "Menu1");
  const QList<QAction*> actions = menus.Menu1.actions();
  ASSERT_EQ(actions.size(), static_cast<qsizetype>(items.size()));
  for (size_t i = 0; i < items.size(); ++i) {
    const QAction* action = actions[static_cast<qsizetype>(i)];
    SCOPED_TRACE(items[i].name);
    EXPECT_EQ(action->objectName(), items[i].name);
    EXPECT_EQ(action->text(), items[i].caption);
    EXPECT_EQ(action->isVisible(), items[i].shown);
    EXPECT_EQ(action->isEnabled(), items[i].enabled);
    EXPECT_FALSE(action->isSeparator() || action->isCheckable() || action->menu());
    EXPECT_TRUE(action->shortcut().isEmpty());
  }
  EXPECT_FALSE(menus.isVisible());
}

// Every window item works before the opening line; picking it again shows the same window.
TEST_F(MainMenusTest, EachItemShowsItsOneWindowAgainWhenAlreadyOpen) {
  struct Case {
    const char* item;
    std::function<Form&()> window;
  };
  const std::vector<Case> cases = {
      {"mnuMainOptions", []() -> Form& { return forms::get<POptions>(); }},
      {"mnuPRO", []() -> Form& { return forms::get<MindEd>(); }},
      {"mnuAwareness", []() -> Form& { return forms::get<Awareness>(); }},
      {"mnuDizevirEdod", []() -> Form& { return forms::get<DizevirEdod>(); }},
      {"mnuChoosePersonality", []() -> Form& { return forms::get<LoadPersonality>(); }},
      {"mnuNewPersonality", []() -> Form& { return forms::get<NewPers>(); }},
      {"mnuChatLog", []() -> Form& { return forms::get<ChatLog>(); }},
      {"mnuSceneManager", []() -> Form& { return forms::get<SceneManager>(); }},
      {"NLGKitMenu", []() -> Form& { return forms::get<NLGKit>(); }},
      {"ISayMenu", []() -> Form& { return forms::get<ISay>(); }},
      {"mnuSpell", []() -> Form& { return forms::get<Spellchecker>(); }},
      {"mnuMagicBall", []() -> Form& { return forms::get<BallProps>(); }},
      {"mnuTrivials", []() -> Form& { return forms::get<Trivials>(); }},
      {"mnuDefReply", []() -> Form& { return forms::get<DefReply>(); }},
      {"mnuRelationTypes", []() -> Form& { return forms::get<ZavidurUdud>(); }},
      {"mnuAnalyzer", []() -> Form& { return forms::get<wordfreq>(); }},
      {"mnuQuickPeek", []() -> Form& { return forms::get<QuickPeek>(); }},
  };
  g.OpeningLineDone = false;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.item);
    item(test.item)->trigger();
    Form& window = test.window();
    EXPECT_TRUE(window.isVisible());
    const size_t loaded = forms::loaded().size();
    window.lower();
    item(test.item)->trigger();
    EXPECT_EQ(&test.window(), &window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(forms::loaded().size(), loaded);
    window.hide();
  }
}

TEST_F(MainMenusTest, DetachChatWindowItemDetachesTheChat) {
  MainInterface& main = forms::get<MainInterface>();
  ChatWindow& chat = forms::get<ChatWindow>();
  main.Text2.setText("half typed");
  item("mnuChatWindow")->trigger();
  EXPECT_TRUE(chat.isVisible());
  EXPECT_EQ(chat.Text2.Text(), "half typed");
  EXPECT_FALSE(main.Text2.isVisibleTo(&main));
  chat.Image2_Click();  // docks again
}

// "Heads 3D" and "Xaro 3D" are tried with their windows (threed/tests/head_windows_test.cpp,
// land_window_test.cpp).
TEST_F(MainMenusTest, ThreeDItemsWaitForTheOpeningLine) {
  struct Case {
    const char* name;
    void (MainMenus::*handler)();
    const char* mode;
    bool showsChatWindow;
    bool showsNotice;
  };
  const std::vector<Case> cases = {
      {"Dream Portal", &MainMenus::mnuMorvekLand_Click, "morvekland", false, true},
  };
  MainMenus& menus = forms::get<MainMenus>();
  ChatWindow& chat = forms::get<ChatWindow>();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    chat.hide();
    dialogs->clear();
    g.OpeningLineDone = false;
    g.Scene3DMode.clear();
    g.Engine3DStarted = false;
    (menus.*test.handler)();
    EXPECT_EQ(g.Scene3DMode, "");
    EXPECT_FALSE(g.Engine3DStarted);
    EXPECT_FALSE(chat.isVisible());
    EXPECT_TRUE(dialogs->shown().empty());

    g.OpeningLineDone = true;
    g.Scene3DLoaded = true;  // a built scene changes none of these steps
    (menus.*test.handler)();
    EXPECT_EQ(g.Scene3DMode, test.mode);
    EXPECT_TRUE(g.Engine3DStarted);
    EXPECT_EQ(chat.isVisible(), test.showsChatWindow);
    ASSERT_EQ(dialogs->shown().size(), test.showsNotice ? 1u : 0u);
    if (test.showsNotice) {
      EXPECT_EQ(dialogs->shown()[0].text, "MorvekLand v1.01");
      EXPECT_EQ(dialogs->shown()[0].caption, kProgramTitle);
      EXPECT_EQ(dialogs->shown()[0].style, vbOKOnly);
    }
  }
  chat.hide();
}

// Whatever the 3D engine and the hint setting, the render loop is told to stop and the mode
// is marked on, also before the opening line.
TEST_F(MainMenusTest, GoFullscreenStopsTheRenderLoopAndMarksTheMode) {
  for (const bool engineReady : {false, true})
    for (const bool skipInfo : {false, true}) {
      g = SharedGlobals{};
      g.Engine3DStarted = true;
      g.Engine3DReady = engineReady;
      g.DoNotShowFullscreenInfo = skipInfo;
      forms::get<MainMenus>().mnuFullscreen_Click();
      EXPECT_FALSE(g.Engine3DStarted);
      EXPECT_TRUE(g.FullscreenActive);
      EXPECT_EQ(g.Engine3DReady, engineReady);
      EXPECT_EQ(g.DoNotShowFullscreenInfo, skipInfo);
    }
}

TEST_F(MainMenusTest, HelpOpensTheDocumentBelowTheDataRoot) {
  const QString document = QFileInfo(root.path()).canonicalFilePath() + "/Docs/Docs.html";
  const std::string folder = root.path().toStdString();
  // With and without a separator at the root's end: never a second one.
  for (const std::string& dataRoot : {folder, folder + "/", folder + "\\"}) {
    SCOPED_TRACE(dataRoot);
    opened.clear();
    g.DataRoot = dataRoot;
    item("mnuHelp")->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], document);
  }
  EXPECT_TRUE(dialogs->shown().empty());

  // The shipped name is found whatever its letter case on disk.
  QTemporaryDir other;
  QDir(other.path()).mkpath("DOCS");
  writeFile(other.path() + "/DOCS/docs.HTML");
  opened.clear();
  g.DataRoot = other.path().toStdString();
  item("mnuHelp")->trigger();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QFileInfo(other.path()).canonicalFilePath() + "/DOCS/docs.HTML");

  // A missing document: the browser's own warning, nothing opened.
  QDir(other.path() + "/DOCS").removeRecursively();
  opened.clear();
  item("mnuHelp")->trigger();
  EXPECT_TRUE(opened.empty());
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_EQ(dialogs->shown()[0].caption, "Browser Unavailable");
}

TEST_F(MainMenusTest, ExitItemStartsTheProgramsExit) {
  MainInterface& main = forms::get<MainInterface>();
  int ended = 0, spoken = 0;
  MainInterface::setProgramEnd([&] { ++ended; });
  const auto publishAndSpeak = shellhooks::PublishAndSpeak;
  shellhooks::PublishAndSpeak = [&] { ++spoken; };
  g.UsersName = "Ann";
  item("mnuExitMorvek")->trigger();
  EXPECT_TRUE(g.AppClosing);
  EXPECT_TRUE(main.Timer9.Enabled());
  EXPECT_EQ(spoken, 1);
  EXPECT_EQ(ended, 0);
  // A further close request ends the exit at once; the next test loads a fresh main window.
  forms::unload(main);
  EXPECT_EQ(ended, 1);
  shellhooks::PublishAndSpeak = publishAndSpeak;
  MainInterface::setProgramEnd([] {});  // the counter above goes out of scope
}

TEST_F(MainMenusTest, ReleasingTheMenuButtonPopsTheMenuAndRunsThePickedItem) {
  MainInterface& main = forms::get<MainInterface>();
  main.move(0, 0);
  main.show();
  forms::get<ChatLog>().hide();
  const QPoint release(10, 12);
  const QPoint expected = main.Image3.mapToGlobal(release);
  QPoint popped;
  bool sawMenu = false;
  // Picks "Chat Log" with a real click once the menu is up.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    sawMenu = true;
    popped = menu->pos();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item("mnuChatLog")).center());
  });
  // Whatever happens, no menu outlives the test.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { forms::get<MainMenus>().Menu1.close(); });
  guard.start(5000);

  QTest::mousePress(&main.Image3, Qt::RightButton, {}, release);
  QTest::mouseRelease(&main.Image3, Qt::RightButton, {}, release);
  EXPECT_TRUE(sawMenu);
  EXPECT_EQ(popped, expected);
  EXPECT_TRUE(forms::get<ChatLog>().isVisible());  // ran before the release returned
  EXPECT_FALSE(forms::get<MainMenus>().Menu1.isVisible());
  EXPECT_FALSE(g.HoldInitiative);  // the button's press is no background click

  // Closed without a choice: nothing runs.
  forms::get<ChatLog>().hide();
  QTimer::singleShot(0, [] {
    if (QWidget* menu = QApplication::activePopupWidget()) QTest::keyClick(menu, Qt::Key_Escape);
  });
  QTest::mouseRelease(&main.Image3, Qt::LeftButton, {}, release);
  EXPECT_FALSE(forms::get<ChatLog>().isVisible());
  EXPECT_FALSE(forms::get<MainMenus>().Menu1.isVisible());
  main.hide();
}

TEST_F(MainMenusTest, BackgroundClickMovesTheSwarmTargetAndHoldsTheInitiative) {
  MainInterface& main = forms::get<MainInterface>();
  main.move(0, 0);
  main.show();
  const QPoint place = main.pos();
  // A press on a control is not the background.
  QTest::mousePress(&main.MainPic, Qt::LeftButton, {}, QPoint(20, 20));
  QTest::mouseRelease(&main.MainPic, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_FALSE(g.HoldInitiative);
  EXPECT_EQ(g.Men(1).TargetX, 0);
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    g.HoldInitiative = false;
    QTest::mousePress(&main, button, {}, QPoint(7, 200));
    QTest::mouseRelease(&main, button, {}, QPoint(7, 200));
    EXPECT_EQ(g.Men(1).TargetX, 7);
    EXPECT_EQ(g.Men(1).TargetY, 200);
    EXPECT_TRUE(g.HoldInitiative);
    EXPECT_EQ(main.pos(), place);
  }
  EXPECT_EQ(g.Men(2).TargetX, 0);  // only the lead element
  // Halves go to the even neighbour.
  main.Form_MouseDown(2, 10.5, 11.5);
  EXPECT_EQ(g.Men(1).TargetX, 10);
  EXPECT_EQ(g.Men(1).TargetY, 12);
  main.hide();
}

// Ball 1's spiral starts at 30 degrees, the others' at 0, every spiral counter at 1; on this
// screen nothing is rescaled and the window is left 500 pixels high.
TEST_F(MainMenusTest, LoadStepSetsTheSpiralStartAndTheClientHeight) {
  MainInterface window;
  const QRect picture = window.MainPic.geometry(), input = window.Text2.geometry();
  const int width = window.width();
  const QFont font = window.Text2.font();
  window.Form_Load();
  for (int ball = 1; ball <= 5; ++ball) {
    EXPECT_EQ(window.Balls(ball).ring.RingAngle, ball == 1 ? 30 : 0);
    EXPECT_EQ(window.Balls(ball).ring.RingTicks, 1);
  }
  EXPECT_EQ(g.BallSpeedX, 1);
  EXPECT_EQ(g.BallSpeedY, 1);
  EXPECT_EQ(window.height(), 500);
  EXPECT_EQ(window.width(), width);
  EXPECT_EQ(window.MainPic.geometry(), picture);
  EXPECT_EQ(window.Text2.geometry(), input);
  EXPECT_EQ(window.Text2.font(), font);
  EXPECT_DOUBLE_EQ(RAD(180), 3.14159265358979);
}
