// The head window and the Avatar Room offscreen, over the real 3D layer (Irrlicht's software
// renderer) and the shipped media: "Heads 3D" from the main menu, the head drawn in front of
// the beach picture and turned by a drag, the close sequence with "LastRun" and its return at
// the next start, and every control of the Avatar Room.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>

#include "core/Globals.h"
#include "core/SystemHelpers.h"
#include "core/settings/DefaultDataRoot.h"
#include "core/windows/LoadPersonality.h"
#include "core/windows/POptions.h"
#include "editors/windows/Awareness.h"
#include "editors/windows/MindEd.h"
#include "generation/windows/SubMind.h"
#include "online/windows/DizevirEdod.h"
#include "platform/Files.h"
#include "platform/ScriptedDialogs.h"
#include "platform/tests/keep_screenshot.h"
#include "platform/windows/Forms.h"
#include "shell/windows/ChatLog.h"
#include "shell/windows/ChatWindow.h"
#include "shell/windows/MainInterface.h"
#include "shell/windows/MainMenus.h"
#include "threed/ViewStart.h"
#include "threed/head/FaceProfiles.h"
#include "threed/head/HeadModel.h"
#include "threed/head/windows/Main3d.h"
#include "threed/head/windows/Options3D.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed/views/HeadView.h"
#include "threed/views/RenderPass.h"
#include "threed/views/ThreeDSetup.h"
#include "threed/views/ThreeDState.h"
#include "threed/views/windows/ViewPictureBox.h"

namespace {

using threed::threeD;

// A wait of `frames` passes of the render pass.
constexpr int frames(int count) { return count * threed::kRenderFrameMs * 10; }

class HeadWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::unloadAllExcept("");
    g = SharedGlobals{};
    g.DataRoot = root.path().toStdString() + "/";
    // The shipped media, as a first run installs them, without copying the pictures.
    const QString shipped = shippedDataFolder() + "/3DMedia";
    ASSERT_TRUE(QDir(shipped).exists()) << shipped.toStdString();
    QDir(root.path()).mkpath("3DMedia/Data/Profiles");
    for (const char* part : {"TSets", "Textures", "Interface"})
      ASSERT_TRUE(QFile::link(shipped + "/" + part, root.filePath(QString("3DMedia/") + part)));
    for (const QString& file : QDir(shipped + "/Data").entryList(QDir::Files))
      ASSERT_TRUE(QFile::link(shipped + "/Data/" + file, root.filePath("3DMedia/Data/" + file)));
    ASSERT_TRUE(QFile::copy(shipped + "/Data/Profiles/LastRun.3p1", profile("LastRun")));
    QFile(profile("LastRun")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    dialogs = &ScriptedDialogs::install();
    threed::setEngineMaker([] { return threed::CreateEngine3D(threed::Renderer::Software); });
    g.OpeningLineDone = true;
  }
  void TearDown() override {
    g.Engine3DStarted = false;
    g.AppClosing = true;
    forms::unloadAllExcept("");
    threed::ResetThreeD();
    threed::setEngineMaker(nullptr);
  }
  QString profile(const char* name) const {
    return root.filePath(QString("3DMedia/Data/Profiles/%1.3p1").arg(name));
  }
  Main3d& head() { return forms::get<Main3d>(); }
  Options3D& room() { return forms::get<Options3D>(); }
  // "Heads 3D" from the main menu; waits for the head's first frame.
  void launch() {
    forms::get<MainMenus>().Launch3D->trigger();
    ASSERT_NE(threeD().Engine, nullptr) << threeD().Failure;
    QTRY_VERIFY_WITH_TIMEOUT(!head().Picture1.frame().isNull(), frames(50));
  }
  float weight(const char* target) {
    for (size_t i = 0; i < threed::kMorphRows.size(); ++i)
      if (std::string(threed::kMorphRows[i].target) == target)
        return threeD().Engine->GetMorphWeight(threeD().HeadActor, static_cast<int>(i) - 1);
    return -1;
  }
  // The face's middle against the corner of the frame, which shows the beach.
  static double meanGrey(const QImage& frame, QRect area) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) sum += qGray(frame.pixel(x, y));
    return sum / (area.width() * area.height());
  }

  QTemporaryDir root;
  ScriptedDialogs* dialogs = nullptr;
};

// The render pass sleeps while the head stands as drawn, and each thing that changes the view
// wakes it: the change shows in the picture, then the pass sleeps again.
TEST_F(HeadWindowsTest, RenderPassSleepsUntilSomethingChangesTheView) {
  launch();
  ViewPictureBox& box = head().Picture1;
  const auto changedPixels = [](const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 16) ++changed;
    return changed;
  };
  threed::Engine3D& engine = *threeD().Engine;
  const threed::Id viewport = threeD().ViewportHead;
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"the mouth", [] { threed::HeadMouth(0.9f, 0.2f, 120); }},
      {"a blink", [] { threed::HeadBlink(4); }},
      {"the eyes open", [] { threed::HeadBlink(1); }},
      {"the head turned",
       [&] {
         engine.SetActorRotation(threeD().HeadActor, {0, 25, 0});
         engine.SetMeshRotation(threeD().HeadMesh, {0, 25, 0});
       }},
      {"the camera",
       [&] {
         threed::Vector3 at = engine.GetCameraPosition(viewport);
         at.z += at.z > 0 ? -3 : 3;
         engine.SetCameraPosition(viewport, at);
       }},
      {"the hair's colour", [] { threed::LoadHairColor("black"); }},
      {"the window resized", [this] { head().resize(head().width() + 40, head().height() + 24); }},
      {"the window shown again after the eyes closed",
       [this] {
         head().hide();
         threed::HeadBlink(4);
         head().show();
       }},
  };
  for (const Case& c : cases) {
    QTRY_VERIFY_WITH_TIMEOUT(threed::RenderPassAsleep(), frames(50));
    EXPECT_TRUE(threed::RenderPassRunning()) << c.what;
    const QImage before = box.frame().copy();
    c.change();
    QTRY_VERIFY2_WITH_TIMEOUT(changedPixels(box.frame(), before) > 20, c.what, frames(50));
    EXPECT_EQ(box.frame().size(), box.size()) << c.what;
  }
  QTRY_VERIFY_WITH_TIMEOUT(threed::RenderPassAsleep(), frames(50));
  // The mouse over the picture wakes it too: dragging turns the head.
  box.setFocus();
  const QImage before = box.frame().copy();
  const QPoint middle = box.rect().center();
  QTest::mousePress(&box, Qt::LeftButton, {}, middle);
  QTest::mouseMove(&box, middle + QPoint(30, 0));
  QTRY_VERIFY_WITH_TIMEOUT(changedPixels(box.frame(), before) > 20, frames(50));
  QTest::mouseRelease(&box, Qt::LeftButton, {}, middle + QPoint(30, 0));
}

// A lip-sync glide is drawn by the render pass's ticks alone: a painting of the picture that
// comes between the viseme and the next tick draws no frame of its own, which the tick would
// draw again at once.
TEST_F(HeadWindowsTest, AGlideIsDrawnOnTheTicksNotByAPainting) {
  launch();
  ViewPictureBox& box = head().Picture1;
  QTRY_VERIFY_WITH_TIMEOUT(threed::RenderPassAsleep(), frames(50));
  const qint64 shown = box.frame().cacheKey();
  threed::HeadMouth(0.9f, 0.2f, 120, 40);  // a third of it sounded already
  box.repaint();
  EXPECT_EQ(box.frame().cacheKey(), shown) << "the painting drew the glide";
  QTRY_VERIFY_WITH_TIMEOUT(box.frame().cacheKey() != shown, frames(50));
  QTRY_COMPARE_WITH_TIMEOUT(weight("Face1Ahh"), 0.9f, frames(50));
}

TEST_F(HeadWindowsTest, HeadsThreeDShowsTheHeadInFrontOfTheBeachWithTheRoomAndTheChat) {
  // Before the opening line the item does nothing.
  g.OpeningLineDone = false;
  forms::get<MainMenus>().Launch3D->trigger();
  EXPECT_FALSE(forms::isLoaded<Main3d>());
  EXPECT_FALSE(g.Engine3DReady);
  EXPECT_EQ(g.Scene3DMode, "");
  g.OpeningLineDone = true;
  launch();
  EXPECT_EQ(g.Scene3DMode, "mainmenu");
  EXPECT_TRUE(g.Engine3DStarted);
  EXPECT_TRUE(head().isVisible());
  EXPECT_TRUE(room().isVisible());
  EXPECT_TRUE(forms::get<ChatWindow>().isVisible());
  EXPECT_EQ(head().windowTitle(), "morvek 3D");
  EXPECT_EQ(room().windowTitle(), "Avatar Room");
  // The hair style she wears ("LastRun": natural) is marked from the room's first showing.
  EXPECT_TRUE(room().Option1.isChecked());
  EXPECT_FALSE(room().Option2.isChecked() || room().Option3.isChecked());
  EXPECT_TRUE(threed::RenderPassRunning());
  EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shown().front().text;
  // All three on the screen (the desktop test, on a large one, places them side by side).
  const QRect screen = freeScreenArea();
  for (const QWidget* window : {static_cast<QWidget*>(&head()), static_cast<QWidget*>(&room()),
                                static_cast<QWidget*>(&forms::get<ChatWindow>())})
    EXPECT_TRUE(screen.contains(window->geometry())) << window->windowTitle().toStdString();

  // The picture fills the window below the menu, and the frame the picture.
  const QImage frame = head().Picture1.frame();
  EXPECT_EQ(frame.size(), head().Picture1.size());
  EXPECT_EQ(head().Picture1.geometry().bottom(), head().height() - 1);
  EXPECT_GE(head().Picture1.y(), head().MenuBar.sizeHint().height());
  // The sky of the beach in the corner (light blue), the head in the middle (not the sky).
  const QColor sky = frame.pixelColor(8, 8);
  EXPECT_GT(sky.blue(), sky.red() + 30) << sky.name().toStdString();
  const QRect middle(frame.width() / 2 - 10, frame.height() / 2 - 10, 20, 20);
  const QColor face = frame.pixelColor(middle.center());
  EXPECT_GT(face.red(), face.blue()) << face.name().toStdString();
  EXPECT_GT(meanGrey(frame, middle), 40) << "no black frame";
  keepScreenshot(head(), "head_window");
  keepScreenshot(room(), "avatar_room");

  // The picture follows the window's size, and the next frame the picture.
  head().resize(700, 520);
  EXPECT_EQ(head().Picture1.size(), QSize(700, 520 - head().Picture1.y()));
  QTRY_COMPARE_WITH_TIMEOUT(head().Picture1.frame().size(), head().Picture1.size(), frames(20));

  // A second "Heads 3D" builds nothing again.
  const threed::Id actor = threeD().HeadActor;
  forms::get<MainMenus>().Launch3D->trigger();
  EXPECT_EQ(threeD().HeadActor, actor);
}

TEST_F(HeadWindowsTest, DraggingTheHeadTurnsItAndItsHair) {
  launch();
  head().activateWindow();
  QTRY_VERIFY_WITH_TIMEOUT(head().isActiveWindow(), frames(20));
  {
    ViewPictureBox& box = head().Picture1;
    const QPoint from = box.rect().center();
    QTest::mousePress(&box, Qt::LeftButton, {}, from);
    ASSERT_TRUE(box.hasFocus());
    QTest::mouseMove(&box, from + QPoint(20, 5));
    QTRY_COMPARE_WITH_TIMEOUT(threeD().Engine->GetActorRotation(threeD().HeadActor).y, 20.0f,
                              frames(20));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, from + QPoint(20, 5));
  }
  const threed::Vector3 turn = threeD().Engine->GetActorRotation(threeD().HeadActor);
  EXPECT_EQ(turn.x, 5.0f);
  EXPECT_EQ(threeD().Engine->GetMeshRotation(threeD().HeadMesh), turn);
  EXPECT_NEAR(weight("Face1LookLeft"), 20.0f / 45, 1e-6);
  // Released, the mouse moves nothing.
  QTest::mouseMove(&head().Picture1, head().Picture1.rect().center() + QPoint(60, 0));
  QTest::qWait(frames(3));
  EXPECT_EQ(threeD().Engine->GetActorRotation(threeD().HeadActor), turn);
}

// The close sequence: the pass stops unless the dream window still shows its view, the chat
// goes back to the main window (the offscreen screen is under 1000 pixels high), "LastRun"
// keeps the look, and the next run's head comes back with it.
TEST_F(HeadWindowsTest, ClosingKeepsTheLookForTheNextStart) {
  launch();
  room().slider(5).setValue(40);
  room().slider(8).setValue(-35);
  EXPECT_NEAR(weight("Face1Smile"), 0.4, 1e-6);
  EXPECT_NEAR(weight("Face1Thin"), 0.35, 1e-6);
  room().Image1.click();  // black hair
  forms::get<SubMind>().Show();
  head().close();
  EXPECT_FALSE(head().isVisible());
  EXPECT_TRUE(g.Engine3DStarted) << "the dream view still needs the pass";
  forms::get<SubMind>().hide();
  head().Show();
  head().close();
  EXPECT_FALSE(g.Engine3DStarted);
  EXPECT_FALSE(forms::get<ChatWindow>().isVisible());
  EXPECT_TRUE(forms::get<MainInterface>().inputBox().isVisibleTo(&forms::get<MainInterface>()));
  const std::string saved = files::readWhole(profile("LastRun")).value_or("");
  EXPECT_NE(saved.find("HairColor=black\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Happy=40\r\nSad=0\r\nMad=0\r\nThin=35\r\nFat=0\r\n"), std::string::npos)
      << saved;
  QTRY_VERIFY_WITH_TIMEOUT(!threed::RenderPassRunning(), frames(5));

  // The next run: a new engine and a new head from "LastRun".
  forms::unloadAllExcept("");
  threed::ResetThreeD();
  g.Engine3DReady = g.Scene3DLoaded = false;
  launch();
  EXPECT_EQ(room().slider(5).Value(), 40);
  EXPECT_EQ(room().slider(8).Value(), -35);
  EXPECT_NEAR(weight("Face1Smile"), 0.4, 1e-6);
  EXPECT_EQ(threeD().CurrentHairColor, "black");
}

TEST_F(HeadWindowsTest, AvatarRoomChangesTheHeadAndKeepsItsProfiles) {
  launch();
  Options3D& r = room();
  EXPECT_EQ(r.size(), QSize(650, 343));
  QStringList sets, profiles;
  for (int i = 0; i < r.List1.count(); ++i) sets << r.List1.item(i)->text();
  for (int i = 0; i < r.List2.count(); ++i) profiles << r.List2.item(i)->text();
  sets.sort();
  EXPECT_EQ(sets, QStringList({"Amara", "Ildara", "Linnea", "Nadia", "Soraya"}));
  EXPECT_EQ(profiles, QStringList({"LastRun"}));

  // Texture set, hair model and colour, each taken from the list or the click area.
  r.List1.setCurrentItem(r.List1.findItems("Nadia", Qt::MatchExactly).front());
  Q_EMIT r.List1.itemClicked(r.List1.currentItem());
  EXPECT_EQ(threeD().CurrentTextureSet, "Nadia");
  QTest::mouseClick(&r.Option3, Qt::LeftButton, {}, QPoint(6, 6));
  EXPECT_EQ(threeD().CurrentHairModel, "curly");
  EXPECT_TRUE(r.Option3.isChecked());
  QTest::mouseClick(&r.Image5, Qt::LeftButton);
  EXPECT_EQ(threeD().CurrentHairColor, "pink");
  EXPECT_EQ(threeD().CurrentHairModel, "curly") << "a colour keeps the model";

  // Sliders weight their morphs; slider 8 has two sides.
  r.slider(1).setValue(33);
  EXPECT_NEAR(weight("Face1Asian"), 0.33, 1e-6);
  r.slider(8).setValue(45);
  EXPECT_NEAR(weight("Face1Fat"), 0.45, 1e-6);
  EXPECT_EQ(threed::FaceSlider(8), 45);

  // Save as: a refused name, then "Face2"; the list gains it once.
  dialogs->clear();
  r.Text1.setText("my face");
  QTest::mouseClick(&r.Image6, Qt::LeftButton);
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_EQ(dialogs->shown()[0].text, threed::kProfileNameRefused);
  EXPECT_EQ(r.Text1.Text(), "my face");
  for (int twice = 0; twice < 2; ++twice) {
    r.Text1.setText("Face2");
    QTest::mouseClick(&r.Image6, Qt::LeftButton);
  }
  EXPECT_EQ(r.Text1.Text(), "");
  EXPECT_EQ(r.List2.findItems("Face2", Qt::MatchExactly).size(), 1);
  const std::string saved = files::readWhole(profile("Face2")).value_or("");
  EXPECT_NE(saved.find("TextureSet=Nadia\r\nHairColor=pink\r\nHairModel=curly\r\nAsian=33\r\n"),
            std::string::npos)
      << saved;

  // Choosing a profile fills the name box only; loading applies it.
  r.slider(1).setValue(0);
  QListWidgetItem* face2 = r.List2.findItems("Face2", Qt::MatchExactly).front();
  r.List2.setCurrentItem(face2);
  Q_EMIT r.List2.itemClicked(face2);
  EXPECT_EQ(r.Text1.Text(), "Face2");
  EXPECT_EQ(r.slider(1).Value(), 0);
  QTest::mouseClick(&r.Image7, Qt::LeftButton);
  EXPECT_EQ(r.slider(1).Value(), 33);
  EXPECT_NEAR(weight("Face1Asian"), 0.33, 1e-6);

  // Delete: the file and the entry go; the head keeps its look.
  QTest::mouseClick(&r.Image8, Qt::LeftButton);
  EXPECT_FALSE(QFile::exists(profile("Face2")));
  EXPECT_TRUE(r.List2.findItems("Face2", Qt::MatchExactly).isEmpty());
  EXPECT_EQ(r.slider(1).Value(), 33);
  ASSERT_EQ(dialogs->shown().size(), 1u) << dialogs->shown().back().text;

  // The background: a cancelled dialog changes nothing, a chosen picture replaces it.
  const std::string before = threeD().BackgroundImagePath;
  dialogs->answerFile(std::nullopt);
  QTest::mouseClick(&r.Image9, Qt::LeftButton);
  EXPECT_EQ(threeD().BackgroundImagePath, before);
  QImage red(64, 48, QImage::Format_RGB32);
  red.fill(Qt::red);
  const QString picture = root.filePath("red.bmp");
  ASSERT_TRUE(red.save(picture));
  dialogs->answerFile(picture.toStdString());
  QTest::mouseClick(&r.Image9, Qt::LeftButton);
  EXPECT_EQ(threeD().BackgroundImagePath, picture.toStdString());
  QTRY_VERIFY_WITH_TIMEOUT(head().Picture1.frame().pixelColor(8, 8) == QColor(Qt::red), frames(20));
  // A picture that cannot be read is said once and the red one stays.
  const QString broken = root.filePath("broken.jpg");
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("no picture in here");
  file.close();
  const size_t shownBefore = dialogs->shown().size();
  dialogs->answerFile(broken.toStdString());
  QTest::mouseClick(&r.Image9, Qt::LeftButton);
  // The file dialog, then one message naming the picture.
  ASSERT_EQ(dialogs->shown().size(), shownBefore + 2);
  EXPECT_EQ(dialogs->shown().back().kind, "message");
  EXPECT_NE(dialogs->shown().back().text.find("broken.jpg"), std::string::npos)
      << dialogs->shown().back().text;
  EXPECT_EQ(threeD().BackgroundImagePath, picture.toStdString());
  QTest::qWait(frames(3));
  EXPECT_EQ(head().Picture1.frame().pixelColor(8, 8), QColor(Qt::red));

  // Closing only hides it, with its lists and sliders.
  r.close();
  EXPECT_FALSE(r.isVisible());
  EXPECT_TRUE(forms::isLoaded<Options3D>());
  EXPECT_EQ(r.slider(1).Value(), 33);
  int messages = 0;
  for (const auto& shown : dialogs->shown()) messages += shown.kind == "message";
  EXPECT_EQ(messages, 2);
}

// The head window's menu opens the companion's editors and the help page of the data root.
TEST_F(HeadWindowsTest, MenuOpensTheEditorsAndTheHelpPage) {
  for (const char* folder : {"Data", "Scenes", "Personalities", "Docs"})
    QDir(root.path()).mkpath(folder);
  QFile help(root.filePath("Docs/Docs.html"));
  ASSERT_TRUE(help.open(QIODevice::WriteOnly));
  help.close();
  std::vector<QString> opened;
  systemhelpers::setUrlOpener([&](const QUrl& url) {
    opened.push_back(url.toLocalFile());
    return true;
  });
  launch();
  room().hide();
  struct Case {
    QAction* Main3d::*item;
    std::function<QWidget&()> window;
  };
  const Case cases[] = {
      {&Main3d::ARoom, []() -> QWidget& { return forms::get<Options3D>(); }},
      {&Main3d::MainOptions, []() -> QWidget& { return forms::get<POptions>(); }},
      {&Main3d::Aware, []() -> QWidget& { return forms::get<Awareness>(); }},
      {&Main3d::pro, []() -> QWidget& { return forms::get<MindEd>(); }},
      {&Main3d::mnuDizevirEdod, []() -> QWidget& { return forms::get<DizevirEdod>(); }},
      {&Main3d::Pers, []() -> QWidget& { return forms::get<LoadPersonality>(); }},
      {&Main3d::chatlog1, []() -> QWidget& { return forms::get<ChatLog>(); }},
  };
  QStringList captions;
  for (QAction* item : head().menu3d.actions()) captions << item->text();
  EXPECT_EQ(captions, QStringList({"Avatar Room", "Main Options", "Awareness", "PRO",
                                   "Dizevir Edod", "Choose Personality", "Chat Log", "Help"}));
  for (const Case& test : cases) {
    QAction* item = head().*test.item;
    SCOPED_TRACE(item->text().toStdString());
    item->trigger();
    EXPECT_TRUE(test.window().isVisible());
    test.window().hide();
  }
  head().help->trigger();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QFileInfo(root.filePath("Docs/Docs.html")).canonicalFilePath());
  systemhelpers::setUrlOpener({});
  int messages = 0;
  for (const auto& shown : dialogs->shown()) messages += shown.kind == "message";
  EXPECT_EQ(messages, 0) << dialogs->shown().front().text;
}

// The main window's menu picture: a press stops the pass under a shown head window, so the menu
// opens over a still view, and the pass starts again after the menu, but not in full screen.
TEST_F(HeadWindowsTest, MenuPictureStopsAndRestartsThePass) {
  launch();
  MainInterface& main = forms::get<MainInterface>();
  QTest::mousePress(&main.menuButton(), Qt::LeftButton);
  EXPECT_FALSE(g.Engine3DStarted);
  QTRY_VERIFY_WITH_TIMEOUT(!threed::RenderPassRunning(), frames(5));
  for (const bool fullScreen : {true, false}) {
    SCOPED_TRACE(fullScreen);
    g.FullscreenActive = fullScreen;
    MenuPictureUp();
    EXPECT_EQ(g.Engine3DStarted, !fullScreen);
    EXPECT_EQ(threed::RenderPassRunning(), !fullScreen);
  }
  head().hide();
  MenuPictureDown();
  EXPECT_TRUE(g.Engine3DStarted) << "no shown 3D window to stop for";
}

// A shipped media folder of the data root made a real folder (links to the shipped files), so
// a test can change one file in it as a user would.
void OwnFolder(const QString& rootPath, const QString& part) {
  const QString folder = rootPath + "/3DMedia/" + part;
  const QString shipped = QFileInfo(folder).symLinkTarget();
  ASSERT_FALSE(shipped.isEmpty());
  ASSERT_TRUE(QFile::remove(folder));
  ASSERT_TRUE(QDir().mkpath(folder));
  for (const QString& file : QDir(shipped).entryList(QDir::Files))
    ASSERT_TRUE(QFile::link(shipped + "/" + file, folder + "/" + file));
}

// The seven textures the head wears, each still a loaded picture.
std::vector<threed::Id> WornTextures() {
  std::vector<threed::Id> worn;
  threed::Engine3D& engine = *threeD().Engine;
  for (int group = 0; group < 7; ++group) {
    const threed::Id id = engine.GetActorTexture(threeD().HeadActor, group);
    worn.push_back(engine.TexturePicture(id).isNull() ? 0 : id);
  }
  return worn;
}

// A set naming a missing skin picture, and a missing hair colour: the error box comes up while
// the pass draws the head (its own event loop), and the head keeps the last good look.
TEST_F(HeadWindowsTest, APictureThatFailsToLoadKeepsTheLookTheHeadWore) {
  OwnFolder(root.path(), "TSets");
  OwnFolder(root.path(), "Textures");
  const QString linnea = root.filePath("3DMedia/TSets/Linnea.tst");
  std::string set = files::readWhole(linnea).value_or("");
  const size_t skin = set.find("SkinTexture=");
  ASSERT_NE(skin, std::string::npos);
  set.replace(skin, set.find("\r\n", skin) - skin, "SkinTexture=NoSuchSkin.jpg");
  ASSERT_TRUE(QFile::remove(linnea));
  ASSERT_FALSE(files::writeWhole(linnea, set));
  ASSERT_TRUE(QFile::remove(root.filePath("3DMedia/Textures/HBrown.jpg")));
  launch();
  const std::vector<threed::Id> before = WornTextures();
  ASSERT_EQ(std::count(before.begin(), before.end(), 0), 0);
  const threed::Id hair = threeD().HairTextureId;
  const std::string setWorn = threeD().CurrentTextureSet;

  std::vector<std::vector<threed::Id>> duringBox;
  dialogs->whileMessageShown([&] {
    duringBox.push_back(WornTextures());
    const auto drawn = head().Picture1.frame().cacheKey();
    QTRY_VERIFY_WITH_TIMEOUT(head().Picture1.frame().cacheKey() != drawn, frames(20));
  });
  Options3D& r = room();
  r.List1.setCurrentItem(r.List1.findItems("Linnea", Qt::MatchExactly).front());
  Q_EMIT r.List1.itemClicked(r.List1.currentItem());
  QTest::mouseClick(&r.Image2, Qt::LeftButton);  // brown hair
  dialogs->whileMessageShown(nullptr);

  ASSERT_EQ(dialogs->shown().size(), 2u);
  EXPECT_NE(dialogs->shown()[0].text.find("Error 53"), std::string::npos);
  for (const auto& worn : duringBox) EXPECT_EQ(worn, before);
  EXPECT_EQ(WornTextures(), before);
  EXPECT_EQ(threeD().CurrentTextureSet, setWorn);
  EXPECT_EQ(threeD().HairTextureId, hair);
  EXPECT_FALSE(threeD().Engine->TexturePicture(hair).isNull());
}

// Without "LastRun" the first start reports the missing file once; after Ignore the head still
// wears its texture set, not a white face.
TEST_F(HeadWindowsTest, AMissingLastRunStillGivesTheHeadItsFace) {
  ASSERT_TRUE(QFile::remove(profile("LastRun")));
  launch();
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_NE(dialogs->shown()[0].text.find("Error 53"), std::string::npos);
  const std::vector<threed::Id> worn = WornTextures();
  EXPECT_EQ(std::count(worn.begin(), worn.end(), 0), 0);
  EXPECT_EQ(threeD().CurrentTextureSet, threed::kDefaultTextureSet);
  EXPECT_EQ(threeD().CurrentHairModel, "natural");
  const QImage frame = head().Picture1.frame();
  const QColor face = frame.pixelColor(frame.width() / 2, frame.height() / 2);
  EXPECT_GT(face.red() - face.blue(), 25)
      << "skin, not a white face: " << face.name().toStdString();
}

// Exit with the head window open saves the head's look as closing the window would.
TEST_F(HeadWindowsTest, ExitWithTheHeadOpenKeepsItsLook) {
  launch();
  room().slider(5).setValue(40);
  room().Image1.click();  // black hair
  MainInterface& main = forms::get<MainInterface>();
  main.Image1_Click();
  for (int tick = 1; tick <= 9 && forms::isLoaded<MainInterface>(); ++tick) main.Timer9.fire();
  const std::string saved = files::readWhole(profile("LastRun")).value_or("");
  EXPECT_NE(saved.find("HairColor=black\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Happy=40\r\n"), std::string::npos) << saved;
}

// A minimised head window is not drawn, though its head changes; restored, it shows the change.
TEST_F(HeadWindowsTest, AMinimisedHeadWindowIsNotDrawn) {
  launch();
  head().showMinimized();
  QTRY_VERIFY_WITH_TIMEOUT(head().isMinimized(), frames(5));
  QTest::qWait(frames(2));
  const qint64 before = head().Picture1.frame().cacheKey();
  room().slider(5).setValue(80);  // she smiles: the scene changed
  QTest::qWait(frames(10));
  EXPECT_EQ(head().Picture1.frame().cacheKey(), before);
  head().showNormal();
  QTRY_VERIFY_WITH_TIMEOUT(head().Picture1.frame().cacheKey() != before, frames(20));
}

// A texture set with no picture keys, chosen twice, is said once and the head keeps its look;
// a missing head model is said once, and no hair floats where the head should be.
TEST_F(HeadWindowsTest, ASetWithoutPicturesAndAMissingHeadAreSaidOnce) {
  OwnFolder(root.path(), "TSets");
  ASSERT_FALSE(files::writeWhole(root.filePath("3DMedia/TSets/Empty.tst"), "Comment=none\r\n"));
  launch();
  const std::vector<threed::Id> worn = WornTextures();
  Options3D& r = room();
  r.List1.addItem("Empty");
  for (int twice = 0; twice < 2; ++twice) {
    r.List1.setCurrentItem(r.List1.findItems("Empty", Qt::MatchExactly).front());
    Q_EMIT r.List1.itemClicked(r.List1.currentItem());
  }
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_NE(dialogs->shown()[0].text.find("\"Empty\" names no pictures"), std::string::npos)
      << dialogs->shown()[0].text;
  EXPECT_EQ(WornTextures(), worn);
  EXPECT_NE(threeD().CurrentTextureSet, "Empty");

  // The next run, without the head's model.
  forms::unloadAllExcept("");
  threed::ResetThreeD();
  g.Engine3DReady = g.Scene3DLoaded = false;
  dialogs->clear();
  ASSERT_TRUE(QFile::remove(root.filePath("3DMedia/Data/B1.tva")));
  forms::get<MainMenus>().Launch3D->trigger();
  QTRY_VERIFY_WITH_TIMEOUT(!head().Picture1.frame().isNull(), frames(50));
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_NE(dialogs->shown()[0].text.find("B1.tva"), std::string::npos) << dialogs->shown()[0].text;
  EXPECT_EQ(threeD().HeadMesh, 0) << "no hair without a head";
  QTest::mouseClick(&room().Option2, Qt::LeftButton, {}, QPoint(6, 6));
  QTest::mouseClick(&room().Image2, Qt::LeftButton);
  EXPECT_EQ(dialogs->shown().size(), 1u);
}

}  // namespace
