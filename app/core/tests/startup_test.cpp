// The whole program started offscreen on an empty data root: the default data root installed,
// the splash window, the intro window, the engine fed in the start-up order, the personality in
// the engine, the windows shown; a second start counting the run; a missing or refused
// personality reported without leaving anything written under its name.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "core/Engine.h"
#include "core/personality/PersonalityLoadDisplay.h"
#include "core/tests/startup_fixture.h"
#include "core/windows/Intro.h"
#include "platform/DataPaths.h"
#include "platform/Files.h"
#include "platform/SpeechVoiceCatalogue.h"
#include "platform/tests/keep_screenshot.h"
#include "presentation/windows/SceneManager.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"

namespace {

// The engine feed of the start-up loader as the start-up order fixes it, for a first run of
// the default data (learning on, no word-relations library, no last replies yet).
const std::vector<std::string> kFeedExports = {"LoadXaroSettings",
                                               "SetTrivs1",
                                               "SetTrivs2",
                                               "SetTrivs3",
                                               "SetUsersName",
                                               "SetBotsName",
                                               "LoadDictionary",
                                               "SetWW3Multiplier",
                                               "LearningEnable",
                                               "LearningDisable",
                                               "ChangeTrivial1Value",
                                               "ChangeTrivial2Value",
                                               "ChangeTrivial3Value",
                                               "ChangeScopeValue",
                                               "SetFractalRelType",
                                               "LoadWW3",
                                               "LoadDT2",
                                               "LoadDT3",
                                               "LoadMemory",
                                               "LoadLastRawOutMessage"};

const std::vector<std::string> kFirstRunFeed = {
    "LoadXaroSettings",
    "SetTrivs1",
    "SetTrivs2",
    "SetTrivs3",
    "SetUsersName",
    "SetBotsName",
    "LoadDictionary",
    "SetWW3Multiplier",
    "LearningEnable",
    // the tuning window's load: its hidden scope slider takes the settings' scope
    "ChangeScopeValue",
    "ChangeTrivial1Value",
    "ChangeTrivial2Value",
    "ChangeTrivial3Value",
    "ChangeScopeValue",
    "SetFractalRelType",
    "LoadDT3",
    "LoadDT2",
    "LoadMemory",
};

// Counts the paint events of the widget it watches.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// Distinct colours in a picture, counted on a grid: a window that shows its pictures and
// controls has many, an empty one a handful.
int distinctColours(const QImage& picture) {
  std::vector<QRgb> seen;
  for (int y = 0; y < picture.height(); y += 7)
    for (int x = 0; x < picture.width(); x += 7)
      if (std::find(seen.begin(), seen.end(), picture.pixel(x, y)) == seen.end())
        seen.push_back(picture.pixel(x, y));
  return static_cast<int>(seen.size());
}

}  // namespace

TEST_F(StartupFixture, FirstStartInstallsTheDataRootAndFeedsTheEngineInOrder) {
  Splash& splash = start();
  EXPECT_TRUE(splash.isVisible());
  EXPECT_EQ(splash.Label1.text1252(), "Run Number 1");
  EXPECT_EQ(g.RunNumber, Variant(1));
  EXPECT_TRUE(g.StartingUp);
  for (const char* file : {"Data/Settings.dat", "Data/Mobypos.txt", "Data/Default-3.8.mtd",
                           "Personalities/Mira.mem", "Scenes/Mira.scn", "Skins/Mira.skn",
                           "Images/Mira/MiraBG.jpg", "Sounds/MagicBall/twang1.wav"})
    EXPECT_TRUE(files::fileExists(dataRoot() + file)) << file;
  // Typing is taken from the first moment; a sent line waits for the opening line.
  EXPECT_TRUE(g.TypedTurnsHeld);
  EXPECT_FALSE(forms::get<ChatWindow>().Text2.Locked());
  EXPECT_FALSE(forms::get<MainInterface>().isVisible());
  const QImage splashPicture = splash.grab().toImage();
  EXPECT_EQ(splashPicture.size(), QSize(770, 550));
  EXPECT_GT(distinctColours(splashPicture), 200);
  keepScreenshot(splash, "splash");

  // The default settings ask for the intro window first.
  splash.Image1.click();
  auto& intro = forms::get<Intro>();
  EXPECT_TRUE(intro.isVisible());
  EXPECT_FALSE(splash.isVisible());
  EXPECT_NE(intro.Text1.Text().find("Welcome to Morvek4Pro"), std::string::npos);
  EXPECT_TRUE(calls.empty());  // nothing reaches the engine before the start
  keepScreenshot(intro, "intro");
  intro.Image1.click();
  EXPECT_FALSE(intro.Image1.isEnabled());
  EXPECT_FALSE(intro.isVisible());
  // Neither is shown again: both are unloaded, their pictures given back.
  EXPECT_FALSE(forms::isLoaded<Intro>());
  EXPECT_FALSE(forms::isLoaded<Splash>());

  EXPECT_EQ(callsAmong(kFeedExports), kFirstRunFeed);
  // The settings reader's own engine call comes first; the first-run preset comes between the
  // learning switch and the trivial-word values.
  EXPECT_LT(firstCall("SetWW3MultiplierB"), firstCall("LoadXaroSettings"));
  EXPECT_GT(firstCall("ChangeMaximumRelevance"), firstCall("LearningEnable"));
  EXPECT_LT(firstCall("WordWeightsDisable"), firstCall("ChangeTrivial1Value"));
  EXPECT_TRUE(dialogs->shown().empty()) << messages().front();

  // The personality's memory is in the engine, and the windows are up.
  const std::string memory = engine::GetMemoryString();
  EXPECT_GT(memory.size(), 20000u);
  EXPECT_NE(memory.find("My name is Mira"), std::string::npos);
  EXPECT_EQ(memory.find("$ZIZEDE DERODODI VERSION 3.07"), memory.rfind("$ZIZEDE"));
  EXPECT_EQ(g.LoadedPersonality, "Mira");
  EXPECT_FALSE(g.StartingUp);
  EXPECT_EQ(g.Speaker, "Morvek");
  EXPECT_EQ(g.TrivCat1, Variant(5));
  auto& main = forms::get<MainInterface>();
  EXPECT_TRUE(main.isVisible());
  EXPECT_TRUE(forms::get<ChatWindow>().isVisible());
  EXPECT_TRUE(forms::get<SceneManager>().isVisible());
  EXPECT_EQ(main.size(), QSize(700, 528));
  EXPECT_TRUE(main.MainPic.hasPicture());
  EXPECT_FALSE(main.SkinPicture().isNull());
  EXPECT_TRUE(main.EasyButton5.hasPicture());
  EXPECT_EQ(g.BallSound3, "twang1");
  EXPECT_GT(distinctColours(main.grab().toImage()), 200);
  keepScreenshot(main, "main");
  keepScreenshot(forms::get<ChatWindow>(), "chat");
  keepScreenshot(forms::get<SceneManager>(), "scenes");
}

TEST_F(StartupFixture, SecondStartCountsTheRunAndSkipsTheFirstRunTuning) {
  startThroughIntro(start());
  // The exit saves the personality and the settings on its timer's ticks, then unloads every
  // window.
  forms::get<MainInterface>().close();
  ASSERT_TRUE(QTest::qWaitFor([] { return !forms::isLoaded<MainInterface>(); }, 30000));
  const std::string saved = readData("Data/Settings.dat");
  EXPECT_NE(saved.find("\r\nRunNum=2\r\n"), std::string::npos);
  EXPECT_NE(saved.find("\r\n38FirstOver=True\r\n"), std::string::npos);
  EXPECT_NE(readData("Personalities/Mira.mem").find("My name is Mira"), std::string::npos);

  resetProgram();
  Splash& splash = start();
  EXPECT_EQ(splash.Label1.text1252(), "Run Number 2");
  EXPECT_EQ(g.RunNumber, Variant(2));
  startThroughIntro(splash);
  const auto feed = callsAmong(kFeedExports);
  EXPECT_EQ(std::count(feed.begin(), feed.end(), "ChangeTrivial1Value"), 0);
  EXPECT_EQ(std::count(feed.begin(), feed.end(), "ChangeScopeValue"), 0);
  EXPECT_EQ(std::count(feed.begin(), feed.end(), "LoadMemory"), 1);
  EXPECT_NE(engine::GetMemoryString().find("My name is Mira"), std::string::npos);
  EXPECT_TRUE(forms::get<MainInterface>().isVisible());
}

// Windows open on the screen: the splash and the intro centred, the intro draggable by its
// page, every window of the start inside the screen's free area, framed windows without a
// maximise button.
TEST_F(StartupFixture, WindowsOpenOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  Splash& splash = start();
  EXPECT_EQ(splash.frameGeometry().center(), area.center());
  splash.Image1.click();
  Intro& intro = forms::get<Intro>();
  EXPECT_EQ(intro.frameGeometry().center(), area.center());
  const QPoint placed = intro.pos();
  QTest::mousePress(&intro, Qt::LeftButton, {}, QPoint(5, 5));
  QMouseEvent drag(QEvent::MouseMove, QPointF(25, 15), intro.mapToGlobal(QPointF(25, 15)),
                   Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(&intro, &drag);
  EXPECT_EQ(intro.pos(), placed + QPoint(20, 10));
  intro.Image1.click();
  for (QWidget* window : std::initializer_list<QWidget*>{
           &forms::get<MainInterface>(), &forms::get<SceneManager>(), &forms::get<ChatWindow>()}) {
    if (!window->isVisible()) continue;
    const QRect frame = window->frameGeometry();
    if (frame.width() <= area.width() && frame.height() <= area.height())
      EXPECT_TRUE(area.contains(frame))
          << window->metaObject()->className() << " " << frame.x() << "," << frame.y() << " "
          << frame.width() << "x" << frame.height() << " in " << area.width() << "x"
          << area.height();
    else
      EXPECT_TRUE(area.contains(frame.topLeft())) << window->metaObject()->className();
    if (!(window->windowFlags() & Qt::FramelessWindowHint))
      EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint)
          << window->metaObject()->className();
  }
}

TEST_F(StartupFixture, IntroTurnedOffStartsStraightAway) {
  Splash& splash = start();
  auto settings = readData("Data/Settings.dat");
  settings.replace(settings.find("Intro=True"), 10, "Intro=False");
  ASSERT_FALSE(files::writeWhole(dataRoot() + "Data/Settings.dat", settings));
  splash.Image1.click();
  EXPECT_FALSE(forms::isLoaded<Intro>());
  EXPECT_TRUE(forms::get<MainInterface>().isVisible());
  EXPECT_FALSE(splash.isVisible());
  EXPECT_FALSE(forms::isLoaded<Splash>());
}

// Settings saved by an editor with LF or with CR line ends start the program just as CR LF
// ones do, with nothing to report, and the exit writes them back with CR LF.
TEST_F(StartupFixture, SettingsWithLfOrCrLineEndsStartWholeAndAreSavedWithCrLf) {
  const auto rawSettings = [this] {
    QFile file(dataRoot() + "Data/Settings.dat");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
  };
  for (const std::string lineEnd : {"\n", "\r"}) {
    SCOPED_TRACE(lineEnd == "\n" ? "LF" : "CR");
    start();  // installs the data root
    resetProgram();
    std::string settings;
    for (const char c : rawSettings()) {
      if (c == '\n') continue;
      settings += c == '\r' ? lineEnd : std::string(1, c);
    }
    QFile file(dataRoot() + "Data/Settings.dat");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(settings.data(), static_cast<qint64>(settings.size()));
    file.close();

    Splash& splash = start();
    EXPECT_EQ(splash.Label1.text1252(), "Run Number 1");
    startThroughIntro(splash);
    EXPECT_EQ(messages(), std::vector<std::string>{});
    EXPECT_EQ(g.CurrentPersonality, "Mira");
    EXPECT_EQ(g.CurrentSkin, "Mira");
    EXPECT_NE(engine::GetMemoryString().find("My name is Mira"), std::string::npos);
    forms::get<MainInterface>().close();
    ASSERT_TRUE(QTest::qWaitFor([] { return !forms::isLoaded<MainInterface>(); }, 30000));
    const std::string saved = rawSettings();
    for (const char* line : {"Personality=Mira\r\n", "\r\nSkin=Mira\r\n", "\r\nRunNum=2\r\n"})
      EXPECT_NE(saved.find(line), std::string::npos) << line;
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\r'),
              std::count(saved.begin(), saved.end(), '\n'));
    for (size_t at = saved.find('\n'); at != std::string::npos; at = saved.find('\n', at + 1))
      ASSERT_EQ(saved[at - 1], '\r') << at;
    resetProgram();
    QDir(dataRoot()).removeRecursively();
  }
}

// A personality that is missing, or named by a path instead of a file name, is reported; the
// program starts without it and the exit writes no memory under that name.
TEST_F(StartupFixture, MissingOrRefusedPersonalityIsReportedAndNeverWritten) {
  for (const std::string name : {"Nobody", "../Data/Settings", "..\\Data\\Settings"}) {
    SCOPED_TRACE(name);
    Splash& splash = start();
    auto settings = readData("Data/Settings.dat");
    settings.replace(settings.find("Personality=Mira"), 16, "Personality=" + name);
    settings.replace(settings.find("Intro=True"), 10, "Intro=False");
    ASSERT_FALSE(files::writeWhole(dataRoot() + "Data/Settings.dat", settings));
    const std::string settingsBefore = readData("Data/Settings.dat");
    splash.Image1.click();
    EXPECT_EQ(messages(), std::vector<std::string>{"Personality file is missing!"});
    EXPECT_TRUE(forms::get<MainInterface>().isVisible());
    EXPECT_EQ(engine::GetMemoryString().find("Mira"), std::string::npos);
    // The exit's saves run on its timer's ticks: look once they all have, when every window
    // is unloaded.
    forms::get<MainInterface>().close();
    ASSERT_TRUE(QTest::qWaitFor([] { return !forms::isLoaded<MainInterface>(); }, 30000));
    EXPECT_NE(readData("Data/Settings.dat").find("\r\nRunNum=2\r\n"), std::string::npos);
    EXPECT_FALSE(files::fileExists(dataRoot() + "Personalities/Nobody.mem"));
    EXPECT_FALSE(files::fileExists(dataRoot() + "Data/Settings.mem"));
    EXPECT_NE(readData("Data/Settings.dat").find("Personality=" + name), std::string::npos);
    resetProgram();
    QDir(dataRoot()).removeRecursively();
  }
}

// On the default data the engine answers ordinary lines from Mira's memory (or with one of the
// settings' default replies), never with nothing.
TEST_F(StartupFixture, EngineAnswersOrdinaryLinesFromTheDefaultPersonality) {
  startThroughIntro(start());
  std::string known = readData("Personalities/Mira.mem") + readData("Data/Settings.dat");
  const auto lower = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  known = lower(known);
  const char* lines[] = {"Hello Mira",
                         "How are you today?",
                         "What do you like to do?",
                         "I like music",
                         "Do you have a cat?",
                         "Tell me about yourself",
                         "What is your favourite colour?",
                         "I feel sad today",
                         "Do you dream at night?",
                         "Goodbye for now"};
  // A search with too few candidates waits for the host's ForceReturn, as the turn's timer
  // gives it.
  QTimer force;
  QObject::connect(&force, &QTimer::timeout, [] { engine::ForceReturn(); });
  force.start(100);
  for (const char* line : lines) {
    engine::DeliverMessage(line);
    const std::string reply = engine::GetFinalOutMessage();
    SCOPED_TRACE(std::string(line) + " -> " + reply);
    ASSERT_GT(reply.size(), 3u);
    // The reply's opening words, as the memory (with what it learned) or the settings hold them.
    const std::string opening = lower(reply.substr(0, std::min<size_t>(reply.size(), 12)));
    EXPECT_NE((known + lower(engine::GetMemoryString())).find(opening.substr(1)),
              std::string::npos);
  }
}

// With HOME unset or empty the data root lies in the home the password database names; with
// no home folder that can be written to the program refuses to start and says why.
TEST_F(StartupFixture, HomeUnsetOrEmptyFallsBackToThePasswordDatabase) {
  const QString passwordHome = home.path();
  paths::setPasswordHomeLookup([passwordHome] { return passwordHome; });
  for (const bool unset : {true, false}) {
    SCOPED_TRACE(unset ? "unset" : "empty");
    if (unset)
      qunsetenv("HOME");
    else
      qputenv("HOME", "");
    Splash* splash = startOrRefuse();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(g.DataRoot, home.path().toStdString() + "/Documents/Morvek4Pro/");
    EXPECT_TRUE(files::fileExists(dataRoot() + "Data/Settings.dat"));
    resetProgram();
  }
  paths::setPasswordHomeLookup({});
}

TEST_F(StartupFixture, NoWritableHomeRefusesToStart) {
  QFile notAFolder(home.path() + "/file");
  ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
  struct Case {
    QByteArray variable;
    QString passwordHome;
  };
  for (const Case& place : {Case{"", ""}, Case{"", home.path() + "/missing"},
                            Case{(home.path() + "/file").toLocal8Bit(), home.path()}}) {
    SCOPED_TRACE(place.variable.toStdString() + " " + place.passwordHome.toStdString());
    qputenv("HOME", place.variable);
    paths::setPasswordHomeLookup([&] { return place.passwordHome; });
    EXPECT_EQ(startOrRefuse(), nullptr);
    EXPECT_FALSE(forms::isLoaded<Splash>());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].find("Morvek4Pro cannot start: "), 0u) << messages()[0];
    EXPECT_NE(messages()[0].find("Set HOME to a folder you can write to"), std::string::npos);
    EXPECT_TRUE(g.DataRoot.empty());
    resetProgram();
  }
  paths::setPasswordHomeLookup({});
}

// The shipped settings name a female voice for Mira, and the first run keeps a female one.
TEST_F(StartupFixture, MiraSpeaksWithAFemaleVoice) {
  startThroughIntro(start());
  const auto& voices = platform::defaultVoiceCatalogue().tokens();
  ASSERT_GE(g.XSapi5Voice, 0);
  ASSERT_LT(static_cast<size_t>(g.XSapi5Voice), voices.size());
  EXPECT_EQ(voices[static_cast<size_t>(g.XSapi5Voice)].gender, platform::VoiceGender::Female)
      << voices[static_cast<size_t>(g.XSapi5Voice)].description;
}

// A memory large enough for its loading notice reaches the engine once the main window has
// been painted: the windows come up at the click, the engine is fed in the same order (the last
// replies after the memory), and the opening line, and a line typed before it, wait for the
// memory.
TEST_F(StartupFixture, LargeMemoryLoadsOnceTheMainWindowIsPainted) {
  Splash& splash = start();
  std::string memory = "My name is Mira.\r\n\r\n";
  for (int day = 0; memory.size() < size_t{MemoryLoadScope::kNoticedMemoryBytes}; ++day)
    memory += "I remember day " + std::to_string(day) + ": we walked by the river and counted " +
              std::to_string(day * 7) + " stones.\r\n\r\n";
  ASSERT_FALSE(files::writeWhole(dataRoot() + "Personalities/Mira.mem", memory));
  ASSERT_FALSE(files::writeWhole(dataRoot() + "Data/LastRawOutMsgs.dat", "Hello again.\r\n\r\n"));
  auto& main = forms::get<MainInterface>();
  PaintCounter mainPaints;
  main.installEventFilter(&mainPaints);
  int paintsBeforeLoad = -1;
  bool openingBeforeLoad = true;
  engine::setCallObserver([&](const char* name) {
    calls.emplace_back(name);
    if (std::string(name) != "LoadMemory") return;
    paintsBeforeLoad = mainPaints.paints;
    openingBeforeLoad = g.OpeningLineDone;
  });

  startThroughIntro(splash);
  EXPECT_TRUE(main.isVisible());
  EXPECT_TRUE(forms::get<ChatWindow>().isVisible());
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "LoadMemory"), 0);
  EXPECT_TRUE(g.MemoryLoading);
  g.SpeechOff = true;
  ChatWindow& chat = forms::get<ChatWindow>();
  typeLine(chat.Text2, "Ann");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return g.OpeningLineDone && g.UsersName.text() == "Ann" && !g.TurnPending; }, 60000));
  main.removeEventFilter(&mainPaints);
  EXPECT_GT(paintsBeforeLoad, 0);
  EXPECT_FALSE(openingBeforeLoad);
  // The start's feed, then the typed turn's calls.
  std::vector<std::string> feed = kFirstRunFeed;
  feed.push_back("LoadLastRawOutMessage");
  std::vector<std::string> fed = callsAmong(kFeedExports);
  ASSERT_GT(fed.size(), feed.size());
  fed.resize(feed.size());
  EXPECT_EQ(fed, feed);
  EXPECT_TRUE(dialogs->shown().empty()) << messages().front();
  EXPECT_FALSE(g.MemoryLoading);
  EXPECT_EQ(g.LoadedPersonality, "Mira");
  EXPECT_NE(engine::GetMemoryString().find("I remember day 30000: we walked"), std::string::npos);
  EXPECT_TRUE(g.PersonalityFileText.empty());
  EXPECT_EQ(chat.Text2.Text(), "");
}
