// The skins, the scenes and the chat windows as a user meets them: the whole program started on
// a fresh data root from the shipped settings and skin, the real windows offscreen, the scene
// list clicked with the mouse, skins picked in the skin chooser and the scene properties
// window's buttons pressed.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "core/settings/DefaultDataRoot.h"
#include "core/tests/startup_fixture.h"
#include "online/windows/MorvekNews.h"
#include "platform/tests/keep_screenshot.h"
#include "platform/tests/picture_difference.h"
#include "presentation/windows/SceneManager.h"
#include "presentation/windows/SceneProps.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"
#include "shell/windows/MainMenus.h"

namespace {

class SkinnedWindowsTest : public StartupFixture {
 protected:
  // Starts the program through its splash and intro windows and waits for the opening line,
  // after which the scene list loads scenes.
  void startProgram() {
    startThroughIntro(start());
    g.SpeechOff = true;
    ASSERT_TRUE(QTest::qWaitFor([] { return g.OpeningLineDone; }, 10000));
  }

  // Writes a file of the data root, before the start (a first run keeps it) or after it.
  void writeData(const QString& relative, const std::string& text) {
    const QString path = dataRoot() + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), qint64(text.size()));
  }

  // The shipped skin's text with the value of `key` replaced (a key absent is added).
  static std::string shippedSkinWith(const std::vector<std::pair<std::string, std::string>>& keys) {
    std::string text = "\r\n" + files::readWhole(shippedDataFolder() + "/Skins/Mira.skn").value();
    for (const auto& [key, value] : keys) {
      const size_t at = text.find("\r\n" + key + "=");
      if (at == std::string::npos) {
        text += key + "=" + value + "\r\n";
        continue;
      }
      const size_t start = at + 2 + key.size() + 1;
      text.replace(start, text.find("\r\n", start) - start, value);
    }
    return text.substr(2);
  }

  std::vector<std::string> errorBoxes() const {
    std::vector<std::string> boxes;
    for (const auto& shown : dialogs->shown())
      if (shown.text.rfind("Error ", 0) == 0) boxes.push_back(shown.text);
    return boxes;
  }

  static SceneManager& scenes() { return forms::get<SceneManager>(); }
  static MainInterface& main() { return forms::get<MainInterface>(); }
  static ChatWindow& chat() { return forms::get<ChatWindow>(); }

  // A click with the mouse on a row of the scene list.
  static void clickSceneRow(int row) {
    QListWidget& list = scenes().List1;
    const QRect place = list.visualItemRect(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
  }

  // The skin chooser's pick of `name`, as the user picks it from the open list.
  static void pickSkin(const QString& name) {
    QComboBox& chooser = scenes().Combo1;
    const int index = chooser.findText(name);
    ASSERT_GE(index, 0) << name.toStdString();
    chooser.setCurrentIndex(index);
    Q_EMIT chooser.activated(index);
  }

  std::string scene() const { return readData("Scenes/Mira.scn"); }
};

// The shipped settings name the skin without its extension: that is the skin in effect, so the
// scene properties' "THIS SKIN" associates it, and the scene reloads in it without an error.
TEST_F(SkinnedWindowsTest, ThisSkinAssociatesTheShippedSkinAndTheSceneReloadsInIt) {
  startProgram();
  scenes().Image3.click();
  SceneProps& properties = forms::get<SceneProps>();
  scenes().hueSlider().setValue(30);
  properties.Picture5.click();
  EXPECT_NE(scene().find("SkinAssoc=Mira;"), std::string::npos) << scene();
  EXPECT_EQ(scene().find("SkinAssoc=;"), std::string::npos);
  EXPECT_EQ(properties.Label3.text1252(), "Mira");

  clickSceneRow(0);
  EXPECT_EQ(errorBoxes(), std::vector<std::string>{});
  EXPECT_EQ(scenes().hueSlider().Value(), 30);
  EXPECT_EQ(g.SkinHue, 30);
  EXPECT_EQ(g.CurrentSkin, "Mira");
}

// A scene whose association names no skin (left empty by older versions) or a skin that is
// gone has no association: it reloads without an error, in the skin the windows wear.
TEST_F(SkinnedWindowsTest, AnEmptyOrMissingAssociationIsNoAssociation) {
  startProgram();
  const std::string original = scene();
  for (const std::string association : {"SkinAssoc=;", "SkinAssoc=Gone;"}) {
    SCOPED_TRACE(association);
    dialogs->clear();
    writeData("Scenes/Mira.scn", association + "\r\nSkinHue=40;\r\n" + original);
    clickSceneRow(0);
    EXPECT_EQ(errorBoxes(), std::vector<std::string>{});
    EXPECT_FALSE(g.SceneSkinAssociated);
    EXPECT_EQ(g.MainWindowSkinImage, "MiraMain.png");
    EXPECT_EQ(scenes().hueSlider().Value(), 40);
  }
  // The properties window shows no association for the empty one, and says nothing.
  writeData("Scenes/Mira.scn", "SkinAssoc=;\r\n" + original);
  dialogs->clear();
  scenes().Image3.click();
  EXPECT_EQ(forms::get<SceneProps>().Label3.text1252(), " Not Associated");
  EXPECT_TRUE(messages().empty());
}

// A skin whose own "Skin=" line is empty is saved by the name it was picked by.
TEST_F(SkinnedWindowsTest, ASkinWithAnEmptyNameIsSavedByItsFileName) {
  writeData("Skins/Plain.skn", shippedSkinWith({{"Skin", ""}}));
  startProgram();
  pickSkin("Plain");
  EXPECT_EQ(errorBoxes(), std::vector<std::string>{});
  forms::get<MainMenus>().mnuExitMorvek->trigger();
  ASSERT_TRUE(QTest::qWaitFor([] { return !forms::isLoaded<MainInterface>(); }, 30000));
  EXPECT_EQ(errorBoxes(), std::vector<std::string>{});
  EXPECT_NE(readData("Data/Settings.dat").find("\r\nSkin=Plain\r\n"), std::string::npos);
}

// Without a skin's pictures the main window keeps the window system's frame, and its menu,
// minimise and exit buttons show faces of their own.
TEST_F(SkinnedWindowsTest, WithoutASkinTheMainWindowKeepsItsFrameAndButtons) {
  writeData("Skins/Mira.skn", "Skin=Mira\r\n");
  startProgram();
  MainInterface& window = main();
  keepScreenshot(window, "main-without-skin");
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  for (PictureImage* button :
       {&window.menuButton(), &window.minimizeButton(), &window.exitButton()}) {
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->hasPicture());
    EXPECT_TRUE(window.rect().contains(button->geometry()));
  }
  // The shipped skin then cuts the outline; a skin without pictures gives the frame back.
  writeData("Skins/Mira.skn", files::readWhole(shippedDataFolder() + "/Skins/Mira.skn").value());
  writeData("Skins/Bare.skn", "Skin=Bare\r\n");
  scenes().Form_Load();
  pickSkin("Mira");
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_FALSE(window.menuButton().hasPicture()) << "the skin's picture draws it";
  window.setSkinPicture(QImage());
  window.ShapedForm1.Apply();
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(window.menuButton().hasPicture());

  window.exitButton().click();
  EXPECT_TRUE(g.AppClosing);
}

// Numbers of a skin file that no window or control can take are refused with the error
// report; the place they would have set stays on the screen.
TEST_F(SkinnedWindowsTest, PlacesBeyondWhatAWindowCanTakeAreRefused) {
  struct Case {
    const char* skin;
    std::vector<std::pair<std::string, std::string>> keys;
    std::function<QWidget&()> control;
  };
  const std::vector<Case> cases = {
      {"Low",
       {{"ConsolePauseButtonY", "-2147483649"}, {"ConsolePauseButtonHeight", "0"}},
       []() -> QWidget& { return main().pauseButton(); }},
      {"Wide",
       {{"ChatWindowXaroTextWidth", "3000000000"}},
       []() -> QWidget& { return chat().replyBox(); }},
      {"Far",
       {{"MainWindowExitButtonX", "2147483647"}},
       []() -> QWidget& { return main().exitButton(); }},
      {"Tall", {{"SceneWindowHeight", "1E+30"}}, []() -> QWidget& { return scenes(); }},
  };
  for (const Case& skin : cases)
    writeData(QStringLiteral("Skins/%1.skn").arg(skin.skin), shippedSkinWith(skin.keys));
  startProgram();
  for (const Case& skin : cases) {
    SCOPED_TRACE(skin.skin);
    dialogs->clear();
    pickSkin(skin.skin);
    const std::vector<std::string> boxes = errorBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front().rfind("Error 6", 0), 0u) << boxes.front();
    const QRect place = skin.control().geometry();
    for (const int edge : {place.left(), place.top(), place.width(), place.height()})
      EXPECT_LE(std::abs(edge), 32767);
  }
}

// A click on a scene of the list loads it, also when it is the current row already.
TEST_F(SkinnedWindowsTest, AClickOnTheCurrentSceneLoadsItAgain) {
  startProgram();
  ASSERT_EQ(scenes().ListCount(), 1);
  const std::string original = scene();
  for (const int hue : {40, 60}) {
    writeData("Scenes/Mira.scn", "SkinHue=" + std::to_string(hue) + ";\r\n" + original);
    clickSceneRow(0);
    EXPECT_EQ(scenes().List1.currentRow(), 0);
    EXPECT_EQ(scenes().hueSlider().Value(), hue);
  }
}

// The scene properties window shows each voice's name whole beside its line, and the voice
// chooser shows the chosen name from its start, whole where the row has room for it.
TEST_F(SkinnedWindowsTest, ScenePropertiesShowsVoiceNamesWhole) {
  startProgram();
  scenes().Image3.click();
  SceneProps& properties = forms::get<SceneProps>();
  QComboBox& chooser = properties.Combo1;
  ASSERT_GT(chooser.count(), 0);
  keepScreenshot(properties, "scene-properties");
  for (int index = 0; index < chooser.count(); ++index) {
    const QString name = chooser.itemText(index);
    SCOPED_TRACE(name.toStdString());
    chooser.setCurrentIndex(index);
    Q_EMIT chooser.activated(index);
    const Caption& label = properties.Label2;
    EXPECT_EQ(label.text(), name);
    const QRect room = label.contentsRect();
    const QRect needed = label.fontMetrics().boundingRect(room, Qt::TextWordWrap, name);
    EXPECT_LE(needed.width(), room.width());
    EXPECT_LE(needed.height(), room.height());
    EXPECT_GE(label.font().pointSizeF(), 6.5) << "small enough to read";
    EXPECT_TRUE(properties.rect().contains(label.geometry()));
    const QLineEdit& edit = *chooser.lineEdit();
    EXPECT_EQ(edit.cursorPosition(), 0);
    EXPECT_LE(edit.fontMetrics().horizontalAdvance(name), edit.contentsRect().width() - 4);
  }
  // Nothing of the window lies over another.
  const QWidget* const controls[] = {&properties.Label2, &chooser, &properties.Picture3};
  for (const QWidget* one : controls)
    for (const QWidget* other : controls) {
      if (one != other) {
        EXPECT_FALSE(one->geometry().intersects(other->geometry()));
      }
    }
}

// The docked console's input box lies whole inside the console frame and inside the window's
// outline, and is tall enough for a line of its font: at the start's size and at every size
// the size slider gives, one step of its thumb after another, from the largest the screen
// holds down to the smallest (one step below the start's is 632 x 477).
TEST_F(SkinnedWindowsTest, TheDockedInputBoxIsWhole) {
  startProgram();
  chat().Image2.click();  // back to the main window
  MainInterface& window = main();
  ASSERT_TRUE(window.inputBox().isVisible());
  keepScreenshot(window, "docked-console");
  const auto whole = [&]() -> ::testing::AssertionResult {
    const QRect box = window.inputBox().geometry();
    const QRect frame = window.chatPanel().geometry();
    if (!window.inputBox().isVisible()) return ::testing::AssertionFailure() << "hidden";
    if (!frame.contains(box)) return ::testing::AssertionFailure() << "outside the frame";
    if (!window.rect().contains(frame)) return ::testing::AssertionFailure() << "frame cut off";
    if (!window.mask().isEmpty() && !(QRegion(box) - window.mask()).isEmpty())
      return ::testing::AssertionFailure() << "outside the outline";
    if (box.height() < window.inputBox().fontMetrics().height() + 4)
      return ::testing::AssertionFailure() << "too low for a line";
    return ::testing::AssertionSuccess();
  };
  EXPECT_TRUE(whole());
  EXPECT_EQ(window.chatPanel().pos(), QPoint(207, 430));  // the skin's place

  ucSlider& slider = scenes().sizeSlider();
  const int step = (slider.Max() - slider.Min()) / (slider.width() - slider.thumbWidth()) + 1;
  std::vector<int> values{632};
  for (int value = slider.Max(); value >= slider.Min(); value -= step) values.push_back(value);
  values.push_back(slider.Min());
  for (const int value : values) {
    slider.setValue(value);
    EXPECT_TRUE(whole()) << value << ": " << window.width() << " x " << window.height();
  }
  // The release lays out the scene picture and loads the scene again: the console stays whole.
  slider.setValue(632);
  const QPoint thumb(static_cast<int>(slider.thumbLeft()) + slider.thumbWidth() / 2,
                     static_cast<int>(slider.thumbTop()) + slider.thumbHeight() / 2);
  QTest::mousePress(&slider, Qt::LeftButton, {}, thumb);
  QTest::mouseRelease(&slider, Qt::LeftButton, {}, thumb);
  EXPECT_EQ(window.size(), QSize(632, 477));
  EXPECT_TRUE(whole());
  keepScreenshot(window, "docked-console-632");
  // Back at the start's size the console is where the skin puts it.
  slider.setValue(700);
  EXPECT_EQ(window.chatPanel().pos(), QPoint(207, 430));
}

// The skinned chat window's buttons show the skin's faces alone; the pause button, paused,
// shows the skin's lit face at the skin's hue with the skin's button around it.
TEST_F(SkinnedWindowsTest, TheChatButtonsShowOneFaceAtTheSkinsHue) {
  startProgram();
  ChatWindow& window = chat();
  ASSERT_TRUE(window.isVisible());
  const auto shown = [&](QWidget& button) {
    return window.grab(button.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
  };
  const auto skin = [&](QWidget& button) {
    return window.SkinPicture().copy(button.geometry()).convertToFormat(QImage::Format_RGB32);
  };
  for (QWidget* button :
       {static_cast<QWidget*>(&window.Image3), static_cast<QWidget*>(&window.Image5)})
    EXPECT_LE(LargestDifference(shown(*button), skin(*button)), 2);

  window.Image5.click();
  ASSERT_TRUE(g.ChatPaused);
  keepScreenshot(window, "chat-paused");
  const QImage paused = shown(window.Image5);
  const QPoint corner(1, 1), centre(paused.width() / 2, paused.height() / 2);
  EXPECT_GT(LargestDifference(paused, skin(window.Image5)), 40) << "the lit face shows";
  EXPECT_LE(LargestDifference(paused.copy(QRect(corner, QSize(2, 2))),
                              skin(window.Image5).copy(QRect(corner, QSize(2, 2)))),
            2)
      << "no rectangle of another colour around it";

  // A new hue recolours the lit face with the rest of the skin.
  SceneManager& scenesWindow = scenes();
  scenesWindow.hueSlider().setValue(50);
  scenesWindow.ucSlider2_MouseUp();
  ASSERT_TRUE(QTest::qWaitFor([] { return g.SkinHue == 50; }, 5000));
  const QImage recoloured = shown(window.Image5);
  EXPECT_GT(LargestDifference(recoloured.copy(QRect(centre, QSize(3, 3))),
                              paused.copy(QRect(centre, QSize(3, 3)))),
            20);
  EXPECT_LE(LargestDifference(recoloured.copy(QRect(corner, QSize(2, 2))),
                              skin(window.Image5).copy(QRect(corner, QSize(2, 2)))),
            2);
}

// The news picture that a feed's pick shows on the main window stands, in the shipped scene,
// where it covers nothing the user looks at or reaches for: the title with the window's
// buttons, her face, the user's avatar and the docked console.
TEST_F(SkinnedWindowsTest, TheNewsPictureOfTheShippedSceneCoversNothing) {
  startProgram();
  chat().Image2.click();  // the console docked
  forms::get<MainMenus>().News1->trigger();
  MorvekNews& news = forms::get<MorvekNews>();
  const QRect row = news.List2.visualItemRect(news.List2.item(0));
  QTest::mouseClick(news.List2.viewport(), Qt::LeftButton, {}, row.center());
  MainInterface& window = main();
  ASSERT_TRUE(window.NewsImage.isVisibleTo(&window));
  keepScreenshot(window, "news-picture");
  const QRect picture = window.NewsImage.geometry();
  EXPECT_TRUE(window.rect().contains(picture));
  const int titleBottom = window.menuButton().geometry().bottom() + 4;
  const std::vector<std::pair<const char*, QRect>> spots = {
      {"the title", QRect(0, 0, window.width(), titleBottom)},
      {"her face", window.MorvekBlink.geometry().united(window.MorvekMouth.geometry())},
      {"the user's avatar", window.UserBlink.geometry().united(window.UserMouth.geometry())},
      {"the console", window.chatPanel().geometry()}};
  for (const auto& [name, spot] : spots)
    EXPECT_FALSE(picture.intersects(spot))
        << name << " at " << spot.x() << "," << spot.y() << " " << spot.width() << "x"
        << spot.height() << "; the picture at " << picture.x() << "," << picture.y();
}

}  // namespace
