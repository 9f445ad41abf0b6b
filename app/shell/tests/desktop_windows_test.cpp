// The main window, the scene window and the chat window on a desktop: the whole program on a
// virtual X server with a window manager (scripts/run-x-test), driven as a user
// drives it, with the pointer (xdotool) and with the window manager restoring a window as a
// taskbar does. The size slider is dragged with the pointer; the windows must stay on the
// screen, keep their places and leave each other's title bars free; minimised windows come
// back with the chat in sight.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "core/tests/startup_fixture.h"
#include "editors/windows/ISay.h"
#include "editors/windows/ISayEdit.h"
#include "generation/windows/DreamOptions.h"
#include "generation/windows/ReadText.h"
#include "generation/windows/SubMind.h"
#include "platform/tests/x_input.h"
#include "presentation/windows/SceneManager.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"
#include "shell/windows/MainMenus.h"
#include "threed/dressing/windows/DressingRoom.h"
#include "threed/dressing/windows/DressingRoomUser.h"
#include "threed/land/windows/Morvek3D.h"

namespace {

// How long the window manager may take to carry out a request.
constexpr int kWindowManagerMs = 10000;

class DesktopWindowsTest : public StartupFixture {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
      GTEST_SKIP() << "needs an X server with a window manager";
    StartupFixture::SetUp();
  }

  void startProgram() {
    startThroughIntro(start());
    g.SpeechOff = true;
    ASSERT_TRUE(QTest::qWaitFor([] { return g.OpeningLineDone; }, 10000));
    ASSERT_TRUE(
        QTest::qWaitFor([] { return onScreen(main()) && onScreen(scenes()); }, kWindowManagerMs));
  }

  static bool onScreen(QWidget& window) {
    return window.isVisible() && !window.isMinimized() && window.windowHandle() &&
           window.windowHandle()->isExposed();
  }

  static void xdotool(const QStringList& arguments) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0)
        << arguments.join(' ').toStdString();
  }
  static QString id(const QWidget& window) { return QString::number(window.winId()); }

  // Presses the left button at `start` (global), moves by `moves` in steps and releases.
  static void drag(QPoint start, const std::vector<int>& moves) {
    const auto to = [](QPoint at) {
      xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
      QTest::qWait(30);  // the pointer's events reach the program
    };
    to(start);
    xdotool({"mousedown", "1"});
    QTest::qWait(30);
    for (const int move : moves) to(start + QPoint(move, 0));
    xdotool({"mouseup", "1"});
    QTest::qWait(100);
  }

  // The centre of the size slider's thumb when it stands `left` pixels from the slider's
  // left end (by default where it stands now), on the screen.
  static QPoint thumbCentre(std::optional<double> left = std::nullopt) {
    ucSlider& slider = scenes().sizeSlider();
    const int x = static_cast<int>(left.value_or(slider.thumbLeft())) + slider.thumbWidth() / 2;
    return slider.mapToGlobal(QPoint(x, slider.height() / 2));
  }

  static QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  // A window's title bar: its frame from the top down to below its title buttons.
  static QRect titleBar(QWidget& window, std::initializer_list<QWidget*> buttons) {
    int bottom = window.frameGeometry().top();
    for (QWidget* button : buttons)
      bottom = std::max(bottom, button->mapToGlobal(QPoint(0, button->height())).y());
    return QRect(window.frameGeometry().topLeft(), QPoint(window.frameGeometry().right(), bottom));
  }

  // The program's windows from the bottom of the window manager's stack to its top.
  static std::vector<WId> stackingOrder() {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"});
    xprop.waitForFinished();
    const QString list = QString::fromLatin1(xprop.readAllStandardOutput()).section('#', 1);
    std::vector<WId> order;
    for (const QString& id : list.split(',', Qt::SkipEmptyParts))
      order.push_back(static_cast<WId>(id.trimmed().toULongLong(nullptr, 16)));
    return order;
  }

  // No window on screen lies over the title bar of one below it.
  static ::testing::AssertionResult TitleBarsFree() {
    struct Shown {
      const char* name;
      QWidget* window;
      QRect bar;
    };
    std::vector<Shown> shown;
    MainInterface& m = main();
    shown.push_back(
        {"main", &m, titleBar(m, {&m.menuButton(), &m.minimizeButton(), &m.exitButton()})});
    shown.push_back(
        {"scenes", &scenes(), titleBar(scenes(), {&scenes().Image1, &scenes().Image2})});
    if (onScreen(chat()))
      shown.push_back({"chat", &chat(), titleBar(chat(), {&chat().Image1, &chat().Image2})});
    const std::vector<WId> order = stackingOrder();
    const auto level = [&](const QWidget* window) {
      return std::find(order.begin(), order.end(), window->winId()) - order.begin();
    };
    for (const Shown& one : shown)
      for (const Shown& other : shown)
        if (one.window != other.window && level(other.window) > level(one.window) &&
            other.window->frameGeometry().intersects(one.bar))
          return ::testing::AssertionFailure()
                 << other.name << " covers the title bar of " << one.name;
    return ::testing::AssertionSuccess();
  }

  static MainInterface& main() { return forms::get<MainInterface>(); }
  static SceneManager& scenes() { return forms::get<SceneManager>(); }
  static ChatWindow& chat() { return forms::get<ChatWindow>(); }
};

// The size slider dragged with the pointer: the main window follows it both ways, stays on the
// screen with its title buttons in reach, comes back to its place and size, and the other
// windows leave its title bar free.
TEST_F(DesktopWindowsTest, TheSizeSliderResizesTheMainWindowWithinTheScreenBothWays) {
  startProgram();
  MainInterface& window = main();
  const QRect first = window.frameGeometry();
  const double firstMark = scenes().sizeSlider().thumbLeft();
  const QRect area = screenArea();
  for (const std::vector<int>& moves :
       {std::vector<int>{5, 10, 20}, std::vector<int>{10, 20, 33}, std::vector<int>{40, 80, 200}}) {
    SCOPED_TRACE(moves.back());
    drag(thumbCentre(), moves);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.width() > first.width(); }, kWindowManagerMs));
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    EXPECT_TRUE(area.contains(
        QRect(window.exitButton().mapToGlobal(QPoint(0, 0)), window.exitButton().size())));
    EXPECT_TRUE(QTest::qWaitFor([] { return bool(TitleBarsFree()); }, kWindowManagerMs))
        << TitleBarsFree().message();
    // Back to the first mark (the scene window may have moved): the first size at the first
    // place.
    const QPoint from = thumbCentre();
    drag(from, {-moves.back() / 2, thumbCentre(firstMark).x() - from.x()});
    // A pixel of the thumb is this many of the slider's values.
    const ucSlider& slider = scenes().sizeSlider();
    const int step = (slider.Max() - slider.Min()) / (slider.width() - slider.thumbWidth()) + 1;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          const QRect now = window.frameGeometry();
          return now.topLeft() == first.topLeft() && std::abs(now.width() - first.width()) <= step;
        },
        kWindowManagerMs))
        << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
  }
}

// The main window's minimise button takes all three windows down; restored from outside the
// program (as a taskbar restores it), every way back shows the chat.
TEST_F(DesktopWindowsTest, RestoredFromOutsideTheWindowsBringTheChatBack) {
  startProgram();
  ASSERT_TRUE(QTest::qWaitFor([] { return onScreen(chat()); }, kWindowManagerMs));
  auto& menus = forms::get<MainMenus>();
  const auto minimiseAndRestore = [&] {
    main().minimizeButton().click();
    // Gone from the screen: the window manager has iconified them.
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return !main().windowHandle()->isExposed() && !chat().windowHandle()->isExposed(); },
        kWindowManagerMs));
    xdotool({"windowactivate", id(main())});
    ASSERT_TRUE(QTest::qWaitFor([] { return onScreen(main()); }, kWindowManagerMs));
    // The windows that went down with it come back with it.
    EXPECT_TRUE(
        QTest::qWaitFor([] { return onScreen(chat()) && onScreen(scenes()); }, kWindowManagerMs));
  };

  minimiseAndRestore();

  // "Detach Chat Window" shows the chat window.
  minimiseAndRestore();
  menus.mnuChatWindow->trigger();
  // The menu takes the chat window down and shows it again: it is on the screen anew once the
  // window manager has given it the focus (until then it may still count as exposed from
  // before, and its new showing would come after the next minimise).
  EXPECT_TRUE(QTest::qWaitFor([] { return onScreen(chat()) && chat().isActiveWindow(); },
                              kWindowManagerMs));
  EXPECT_FALSE(main().inputBox().isVisible());

  // The scene window closed and reopened from the menu comes back, and so does the chat.
  minimiseAndRestore();
  scenes().Image2.click();
  menus.mnuSceneManager->trigger();
  EXPECT_TRUE(
      QTest::qWaitFor([] { return onScreen(scenes()) && onScreen(chat()); }, kWindowManagerMs));
}

// The main window grown by the size slider (to about 1262 x 952, where no other window fits
// beside it) covers no more of the other windows than the screen makes it: the chat window
// moves out from under it with its boxes in sight. A chat docked in the console stays docked
// through the size change.
TEST_F(DesktopWindowsTest, AfterTheSizeSliderNoWindowLiesUnderTheMainWindow) {
  startProgram();
  ASSERT_TRUE(QTest::qWaitFor([] { return onScreen(chat()); }, kWindowManagerMs));
  const auto inSight = [](QWidget& box) {
    const QRect place(box.mapToGlobal(QPoint(0, 0)), box.size());
    return !place.intersects(main().frameGeometry()) && !place.intersects(scenes().frameGeometry());
  };
  const auto uncovered = [&] {
    return !main().frameGeometry().intersects(scenes().frameGeometry()) &&
           inSight(chat().replyBox()) && inSight(chat().inputBox());
  };
  const auto places = [] {
    std::string text;
    for (QWidget* window : std::initializer_list<QWidget*>{&main(), &scenes(), &chat()}) {
      const QRect frame = window->frameGeometry();
      text += std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " " +
              std::to_string(frame.width()) + "x" + std::to_string(frame.height()) + "; ";
    }
    return text;
  };
  ASSERT_TRUE(uncovered()) << places();
  const int first = main().width();
  drag(thumbCentre(), {10, 20, 33});  // to about 1262 x 952
  ASSERT_TRUE(QTest::qWaitFor([&] { return main().width() > first + 400; }, kWindowManagerMs))
      << main().width();
  EXPECT_TRUE(QTest::qWaitFor(uncovered, kWindowManagerMs)) << places();
  EXPECT_TRUE(TitleBarsFree()) << TitleBarsFree().message();

  // Docked, the chat stays in the console through the next size change.
  chat().Image2.click();
  ASSERT_TRUE(QTest::qWaitFor([] { return !chat().isVisible(); }, kWindowManagerMs));
  const int grown = main().width();
  drag(thumbCentre(), {-10, -20, -40});
  ASSERT_TRUE(QTest::qWaitFor([&] { return main().width() < grown; }, kWindowManagerMs));
  QTest::qWait(200);  // the release's scene reload
  EXPECT_FALSE(chat().isVisible());
  EXPECT_TRUE(main().inputBox().isVisible());
}

// The tool windows open beside what they belong to, clear of what the user looks at and reaches
// for: Mira's face (her eyes and mouth on the main window), the MENU button, the chat window,
// and in the land window its characters (the middle of its view).
TEST_F(DesktopWindowsTest, ToolWindowsOpenClearOfHerFaceTheMenuAndTheChat) {
  {
    QDir().mkpath(dataRoot() + "Data");
    QFile rules(dataRoot() + "Data/ISayYouSay.dat");
    ASSERT_TRUE(rules.open(QIODevice::WriteOnly));
    rules.write("\r\nhow are you#fine thanks\r\n");
  }
  startProgram();
  ASSERT_TRUE(QTest::qWaitFor([] { return onScreen(chat()); }, kWindowManagerMs));
  const auto onTheScreen = [](const QWidget& control) {
    return QRect(control.mapToGlobal(QPoint(0, 0)), control.size());
  };
  MainInterface& m = main();
  const QRect face = onTheScreen(m.MorvekBlink).united(onTheScreen(m.MorvekMouth));
  ASSERT_TRUE(face.isValid() && m.frameGeometry().contains(face));
  struct Spot {
    const char* name;
    QRect place;
  };
  std::vector<Spot> spots{{"her face", face},
                          {"the MENU button", onTheScreen(m.menuButton())},
                          {"the chat window", chat().frameGeometry()}};
  const auto placedClear = [&](QWidget& window, const char* name,
                               const QWidget* owner) -> ::testing::AssertionResult {
    if (!QTest::qWaitFor([&] { return onScreen(window); }, kWindowManagerMs))
      return ::testing::AssertionFailure() << name << " not shown";
    const QRect frame = window.frameGeometry();
    for (const Spot& spot : spots)
      if (frame.intersects(spot.place))
        return ::testing::AssertionFailure() << name << " covers " << spot.name;
    if (owner && frame.intersects(owner->frameGeometry()))
      return ::testing::AssertionFailure() << name << " covers the window it belongs to";
    return ::testing::AssertionSuccess();
  };
  auto& menus = forms::get<MainMenus>();

  menus.ISayMenu->trigger();
  ISay& rules = forms::get<ISay>();
  ASSERT_TRUE(placedClear(rules, "I Say You Say", nullptr));
  ASSERT_GT(rules.List1.count(), 0);
  QTest::mouseClick(rules.List1.viewport(), Qt::LeftButton, {},
                    rules.List1.visualItemRect(rules.List1.item(0)).center());
  rules.Image2.click();
  EXPECT_TRUE(placedClear(forms::get<ISayEdit>(), "I Say You Say Edit", &rules));

  menus.mnuReadText->trigger();
  EXPECT_TRUE(placedClear(forms::get<ReadText>(), "Read Text", nullptr));

  menus.mnuMorvekLand->trigger();
  SubMind& dream = forms::get<SubMind>();
  EXPECT_TRUE(placedClear(dream, "the dream window", nullptr));
  dream.mnuOptions->trigger();
  EXPECT_TRUE(placedClear(forms::get<DreamOptions>(), "Dream Options", &dream));

  // The land window is larger than any free part of the screen: it keeps clear of the MENU
  // button, and its dressing rooms of its characters.
  menus.mnuMorvek3D->trigger();
  Morvek3D& land = forms::get<Morvek3D>();
  spots = {{"the MENU button", onTheScreen(m.menuButton())}};
  EXPECT_TRUE(placedClear(land, "the land window", nullptr));
  const QRect view = onTheScreen(land.Picture);
  spots = {
      {"the land's characters", QRect(view.center() - QPoint(view.width() / 8, view.height() / 4),
                                      QSize(view.width() / 4, view.height() / 2))}};
  land.mnuDressingRoom->trigger();
  EXPECT_TRUE(placedClear(forms::get<DressingRoom>(), "Dressing Room Xaro", nullptr));
  land.mnuDressingRoomUser->trigger();
  EXPECT_TRUE(placedClear(forms::get<DressingRoomUser>(), "Dressing Room User", nullptr));
}

// An Enter pressed in the chat window's input box counts when its release comes while another
// window of the program has taken the keyboard (as the window manager hands it to a window
// that a reply's end shows or raises): the line goes out then, not joined to the next one.
TEST_F(DesktopWindowsTest, AnEnterReleasedWhileAnotherWindowHasTheKeyboardSendsTheLine) {
  startProgram();
  ASSERT_TRUE(QTest::qWaitFor([] { return onScreen(chat()); }, kWindowManagerMs));
  ChatWindow& window = chat();
  xdotool({"windowactivate", "--sync", id(window)});
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window, kWindowManagerMs));
  window.inputBox().SetFocus();
  ASSERT_TRUE(xinput::type("hello there"));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return window.inputBox().Text() == "hello there"; }, kWindowManagerMs));
  xinput::EventCounter presses(*window.inputBox().editor(), QEvent::KeyPress);
  xdotool({"keydown", "Return"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return presses.count() > 0; }, kWindowManagerMs));
  xdotool({"windowactivate", "--sync", id(main())});
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main(), kWindowManagerMs));
  xdotool({"keyup", "Return"});
  EXPECT_TRUE(QTest::qWaitFor(
      [] { return g.ChatTranscript.find("hello there") != std::string::npos; }, 20000))
      << "the line stayed in the box: " << chat().inputBox().Text();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.inputBox().Text().empty(); }, 20000));
}

}  // namespace
