// The land's builder panel offscreen over the real 3D layer (software renderer) and a small
// level in a Levels folder of its own, with the dialog service scripting every file choice:
// each tab's controls as a user works them, the level text after each change, the mouse editing
// through the panel's frame step and release, the guide box in a drawn frame, and a look at
// every tab (nothing cut off).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "core/Globals.h"
#include "model_files.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/ScriptedDialogs.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed/land/ImageCheck.h"
#include "threed/land/LandModels.h"
#include "threed/land/LevelFile.h"
#include "threed/land/WorldBuilder.h"
#include "threed/land/windows/BuilderPanel.h"

using namespace threed;

namespace {

void Picture(const QString& path, int width, int height, QColor colour = Qt::green) {
  ASSERT_TRUE(SolidPicture(path, width, height, colour));
}

// The picture box of the land's view: it keeps the last frame.
class FrameSurface : public ViewSurface {
 public:
  QImage frame;
  int pixelWidth() const override { return 160; }
  int pixelHeight() const override { return 120; }
  bool shown() const override { return true; }
  bool focused() const override { return false; }
  void showFrame(const QImage& f) override { frame = f; }
};

const std::string kLevelHead =
    "//SkyTexture\r\n#skytexture=sky.jpg\r\n//Landscape\r\n#heightmap=height.bmp\r\n"
    "#colormap=colours.jpg\r\n#landscapesize=8\r\n#landscapescale=1\r\n#landscapeheight=1\r\n";
const std::string kModelLines =
    "#square @ [10,0,20] , rot=[0,0,0] , scl=[1,1,1]  alpha=[false] invisible=[false] id=4\r\n"
    "#square @ [0,0,0] , rot=[0,0,0] , scl=[1,1,1]  alpha=[false] invisible=[false] id=42\r\n"
    "#square @ [1,1,1] , rot=[0,0,0] , scl=[1,1,1]  alpha=[false] invisible=[false] id=3\r\n";

class BuilderPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g = SharedGlobals{};
    g.DataRoot = root.path().toStdString() + "/";
    g.StartupComplete = true;
    dialogs = &ScriptedDialogs::install();
    ResetLandLevel();
    ResetBuilder();
    programRandom().setState(327680);
    levels = root.path() + "/Levels";
    ASSERT_TRUE(QDir().mkpath(levels));
    Picture(inLevels("sky.jpg"), 16, 16, Qt::blue);
    Picture(inLevels("colours.jpg"), 16, 16, Qt::darkGreen);
    Picture(inLevels("height.bmp"), 4, 4, Qt::black);
    for (const char* file : {"skysphere1.X", "grass1.x", "Flower1.dds"})
      ASSERT_TRUE(QFile::copy(ShippedLevels() + "/" + file, inLevels(file)));
    WriteFile(inLevels("square.x"), QByteArray::fromStdString(SquareModel()));
    EngineStart start = CreateEngine3D(Renderer::Software);
    ASSERT_NE(start.engine, nullptr) << start.failure;
    engine = std::move(start.engine);
  }
  void TearDown() override {
    ResetLandLevel();
    ResetBuilder();
  }
  // The land started on a level of `grass` and `models` lines, and the panel on it.
  void start(const std::string& grass = {}, const std::string& models = {}) {
    ASSERT_FALSE(files::writeWhole(
        inLevels("Sanctuary.lvl"),
        kLevelHead + "//Grass\r\n" + grass + "//Meshes\r\n" + models + "//Particles\r\n"));
    LoadLandGround(*engine, levels);
    panel = std::make_unique<BuilderPanel>();
    panel->landStarted(engine.get(), levels);
    EXPECT_TRUE(builder().BuilderPanelShown);
    EXPECT_TRUE(builder().RecordOnMouseUp);
    panel->onSelectionChanged = [this] { ++selectionChanges; };
    text = lastFile = levelFile();
  }
  QString inLevels(const QString& name) { return levels + "/" + name; }
  QString elsewhere(const QString& name) { return other.filePath(name); }
  std::string levelFile() { return files::readRequired(inLevels("Sanctuary.lvl")); }
  // The level text with `from` put in place of `to`, written whole (ending in one more CR LF).
  void expectChanged(const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    EXPECT_EQ(levelFile(), text + "\r\n");
    lastFile = levelFile();
  }
  void expectUnchanged() { EXPECT_EQ(levelFile(), lastFile); }
  void type(TextBox& box, const std::string& text) {
    auto* line = static_cast<QLineEdit*>(box.editor());
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, QString::fromStdString(text));
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs->shown())
      if (shown.kind == "message") texts.push_back(shown.text);
    return texts;
  }
  size_t fileDialogs() const {
    return std::count_if(dialogs->shown().begin(), dialogs->shown().end(),
                         [](const auto& shown) { return shown.kind == "file"; });
  }
  void choose(const QString& path) { dialogs->answerFile(path.toStdString()); }
  Id object(int32_t index) { return landLevel().Models[static_cast<size_t>(index)].object; }

  QTemporaryDir root, other;
  QString levels;
  ScriptedDialogs* dialogs = nullptr;
  std::unique_ptr<Engine3D> engine;
  std::unique_ptr<BuilderPanel> panel;
  std::string text;      // the level text as the land holds it
  std::string lastFile;  // the level file as last checked
  int selectionChanges = 0;
};

TEST_F(BuilderPanelTest, TheShippedLevelFillsThePanelWithoutRunningItsHandlers) {
  ASSERT_TRUE(QFile::remove(inLevels("square.x")));
  for (const QString& file : QDir(ShippedLevels()).entryList(QDir::Files)) {
    QFile::remove(inLevels(file));
    ASSERT_TRUE(QFile::copy(ShippedLevels() + "/" + file, inLevels(file)));
  }
  LoadLandGround(*engine, levels);
  const Id grass = landLevel().GrassCopies;
  BuilderPanel shipped;
  shipped.landStarted(engine.get(), levels);
  EXPECT_EQ(shipped.Text5.Text(), "2");
  EXPECT_EQ(shipped.Text6.Text(), "3");
  EXPECT_EQ(shipped.Text11.Text(), "30000");
  EXPECT_EQ(shipped.Check9.Value(), 1);
  // Ticking the switch at the start neither asks nor builds the grass again.
  EXPECT_TRUE(dialogs->shown().empty());
  EXPECT_EQ(landLevel().GrassCopies, grass);
  EXPECT_EQ(shipped.List2.count(), static_cast<int>(landLevel().ModelList.size()));
  EXPECT_EQ(shipped.List2.item(0)->text(), "pathstones.x id=219346");
  const auto available = shipped.List1.findItems(QStringLiteral("*"), Qt::MatchWildcard);
  EXPECT_EQ(available.size(), 12);  // the ten models, the grass blade and the sky sphere
  EXPECT_TRUE(shipped.Check12.isChecked() && shipped.Check13.isChecked() &&
              shipped.Check14.isChecked());
  EXPECT_TRUE(shipped.Option1.isChecked());
  EXPECT_TRUE(builder().EditPosition);
}

TEST_F(BuilderPanelTest, LandscapeSizeScaleAndHeightBoxes) {
  start();
  EXPECT_EQ(panel->Text5.Text(), "1");
  EXPECT_EQ(panel->Text6.Text(), "1");
  // A size button rebuilds and records, the same size again too.
  panel->Command6.click();
  EXPECT_EQ(landLevel().LandSize, 32);
  expectChanged("#landscapesize=8", "#landscapesize=32");
  const Id land = landLevel().Land;
  panel->Command6.click();
  EXPECT_NE(landLevel().Land, land);
  expectUnchanged();

  // Typing 12 stores 1, then 12; nothing else changes.
  type(panel->Text5, "12");
  EXPECT_EQ(landLevel().LandScale, 12);
  // A text that is no whole number resets the box to "1"; an empty box keeps the number.
  struct Case {
    std::string text;
    float stored;
    std::string shown;
  };
  // A scale beyond what the land can draw keeps the one stored.
  const Case cases[] = {{"2.5", 2, "2.5"}, {"3.5", 4, "3.5"}, {"-4", 4, "-4"},
                        {"x", 1, "1"},     {"", 1, ""},       {"9999999999", 1, "1"}};
  for (const Case& c : cases) {
    panel->Text5.setText(c.text);
    EXPECT_EQ(landLevel().LandScale, c.stored) << c.text;
    EXPECT_EQ(panel->Text5.Text(), c.shown) << c.text;
  }
  // "Set" with one says so, shows the nearest the land can draw and waits for the next click.
  type(panel->Text5, "40");
  panel->Command12.click();
  EXPECT_EQ(messages(), std::vector<std::string>{OutOfBoundsMessage(kLandScaleBound)});
  EXPECT_EQ(panel->Text5.Text(), "16");
  EXPECT_EQ(landLevel().LandScale, 16);
  expectUnchanged();
  dialogs->clear();
  type(panel->Text5, "3");
  type(panel->Text6, "7");
  EXPECT_EQ(landLevel().LandHeight, 7);
  expectUnchanged();
  panel->Command12.click();
  expectChanged("#landscapescale=1\r\n#landscapeheight=1",
                "#landscapescale=3\r\n#landscapeheight=7");
}

TEST_F(BuilderPanelTest, LandscapePictureButtonsCheckThenChangeTheLand) {
  start();
  // Cancelled: nothing.
  panel->Command7.click();
  EXPECT_EQ(fileDialogs(), 1u);
  EXPECT_EQ(dialogs->shown().back().folder, QDir::toNativeSeparators(levels).toStdString());
  expectUnchanged();
  // Refused: its message, nothing else.
  Picture(inLevels("odd.jpg"), 100, 64);
  choose(inLevels("odd.jpg"));
  panel->Command7.click();
  EXPECT_EQ(messages(), std::vector<std::string>{kNotPowerOfTwoMessage});
  expectUnchanged();
  // Picked elsewhere with a namesake: accepted, recorded by name.
  Picture(inLevels("meadow.jpg"), 16, 16, Qt::yellow);
  Picture(elsewhere("meadow.jpg"), 16, 16, Qt::white);
  choose(elsewhere("meadow.jpg"));
  panel->Command7.click();
  expectChanged("#colormap=colours.jpg", "#colormap=meadow.jpg");
  EXPECT_EQ(engine->TexturePicture(landLevel().ColorMapTextureIds[1]).pixelColor(1, 1),
            QColor(Qt::white));
  // Without a namesake: the folder message.
  Picture(elsewhere("lost.jpg"), 16, 16);
  choose(elsewhere("lost.jpg"));
  panel->Command9.click();
  EXPECT_EQ(messages().back(), kNotInLevelsMessage);
  // The sky, in capitals.
  Picture(inLevels("DUSK.JPG"), 32, 16, Qt::magenta);
  choose(inLevels("DUSK.JPG"));
  panel->Command9.click();
  expectChanged("#skytexture=sky.jpg", "#skytexture=DUSK.JPG");
  // The height map rebuilds the terrain from its copy and records nothing.
  Picture(inLevels("hills.bmp"), 8, 8, Qt::white);
  choose(inLevels("hills.bmp"));
  panel->Command3.click();
  EXPECT_GT(engine->HeightAt(landLevel().Land, 0, 0), 200);
  expectUnchanged();
}

TEST_F(BuilderPanelTest, GrassSwitchStartsTheGrassOnceAndThenShowsAndHidesIt) {
  start();
  EXPECT_EQ(panel->Check9.Value(), 0);
  EXPECT_EQ(panel->Text11.Text(), "");
  // Without a grass section the grass buttons and "Set" do nothing.
  for (QPushButton* button : {&panel->Command10, &panel->Command11, &panel->Command13})
    button->click();
  EXPECT_TRUE(dialogs->shown().empty());
  expectUnchanged();
  EXPECT_EQ(landLevel().GrassCopies, 0);
  // Before the opening line: only the switch.
  g.StartupComplete = false;
  panel->Check9.click();
  EXPECT_TRUE(landLevel().GrassOn);
  EXPECT_TRUE(dialogs->shown().empty());
  panel->Check9.click();
  g.StartupComplete = true;
  // Cancelled: the switch stays on, nothing is built.
  panel->Check9.click();
  EXPECT_EQ(messages(), std::vector<std::string>{"Please select a texture for grass placement."});
  EXPECT_EQ(fileDialogs(), 1u);
  EXPECT_TRUE(landLevel().GrassOn);
  EXPECT_EQ(landLevel().GrassCopies, 0);
  expectUnchanged();
  panel->Check9.click();
  // Picked: the grass stands, the box shows 5000, the three lines are written.
  Picture(elsewhere("place.jpg"), 64, 64, Qt::red);
  choose(elsewhere("place.jpg"));
  panel->Check9.click();
  EXPECT_NE(landLevel().GrassCopies, 0);
  EXPECT_EQ(panel->Text11.Text(), "5000");
  expectChanged("//Grass\r\n", "//Grass\r\n#grasstexture=Flower1.dds\r\n#grassplacetexture=" +
                                   elsewhere("place.jpg").toStdString() +
                                   "\r\n#grasscount=5000\r\n");
  // Now off and on again without a dialog.
  dialogs->clear();
  panel->Check9.click();
  EXPECT_FALSE(landLevel().GrassOn);
  panel->Check9.click();
  EXPECT_TRUE(landLevel().GrassOn);
  EXPECT_TRUE(dialogs->shown().empty());

  // The amount: letters reset to 5000; Set rebuilds and records.
  type(panel->Text11, "abc");
  EXPECT_EQ(panel->Text11.Text(), "5000");
  type(panel->Text11, "1200");
  expectUnchanged();
  panel->Command13.click();
  EXPECT_LT(landLevel().GrassPlacedCount, 1200);
  expectChanged("#grasscount=5000", "#grasscount=1200");

  // An amount the land cannot draw is said at "Set"; the largest it can is built at the next.
  dialogs->clear();
  type(panel->Text11, "2000000000");
  EXPECT_EQ(landLevel().GrassCount, 20000) << "the last amount typed that the land can draw";
  panel->Command13.click();
  EXPECT_EQ(messages(), std::vector<std::string>{OutOfBoundsMessage(kGrassCountBound)});
  EXPECT_EQ(panel->Text11.Text(), "100000");
  expectUnchanged();
  panel->Command13.click();
  EXPECT_EQ(landLevel().GrassCount, 100000);
  EXPECT_GT(landLevel().GrassPlacedCount, 1200);
  expectChanged("#grasscount=1200", "#grasscount=100000");
  EXPECT_EQ(messages().size(), 1u);

  // The blade picture: refused without a namesake, its full path recorded with one.
  WriteFile(elsewhere("petal.dds"), DdsFile(4, 4, std::vector<QColor>(16, Qt::white), 32));
  choose(elsewhere("petal.dds"));
  panel->Command10.click();
  EXPECT_EQ(messages().back(),
            "Image is not in MyDocuments\\\\Morvek4Pro\\3DMedia\\Data\\Levels\\ folder.");
  expectUnchanged();
  WriteFile(inLevels("petal.dds"), DdsFile(4, 4, std::vector<QColor>(16, Qt::white), 32));
  choose(elsewhere("petal.dds"));
  panel->Command10.click();
  expectChanged("#grasstexture=Flower1.dds",
                "#grasstexture=" + elsewhere("petal.dds").toStdString());

  // The placement picture goes through the picture check.
  Picture(inLevels("field.bmp"), 64, 32, Qt::red);
  choose(inLevels("field.bmp"));
  panel->Command11.click();
  expectChanged("#grassplacetexture=" + elsewhere("place.jpg").toStdString(),
                "#grassplacetexture=" + inLevels("field.bmp").toStdString());
}

TEST_F(BuilderPanelTest, ModelsAreLoadedChosenEditedRecordedAndDeleted) {
  start({}, kModelLines);
  ASSERT_EQ(panel->List2.count(), 3);
  EXPECT_EQ(panel->List2.item(1)->text(), "square.x id=42");
  QStringList available;
  for (int i = 0; i < panel->List1.count(); ++i) available << panel->List1.item(i)->text();
  EXPECT_EQ(available, (QStringList{"grass1.x", "skysphere1.X", "square.x"}));

  // Nothing highlighted: the message; the alpha flag is cleared.
  panel->Check2.setValue(1);
  panel->Command2.click();
  EXPECT_EQ(messages(), std::vector<std::string>{"Please select an object file from the list."});
  EXPECT_EQ(panel->Check2.Value(), 0);
  // square.x highlighted: a new model at the origin, selected, listed and recorded.
  panel->List1.setCurrentRow(2);
  panel->Check2.setValue(1);
  panel->Command2.click();
  ASSERT_EQ(panel->List2.count(), 4);
  EXPECT_EQ(landLevel().SelectedModel, 4);
  const std::string id = std::to_string(landLevel().Models[4].line.id);
  EXPECT_EQ(panel->List2.item(3)->text().toStdString(), "square.x id=" + id);
  EXPECT_EQ(panel->Check2.Value(), 0);
  expectChanged("//Particles\r\n",
                "//Particles\r\n#square @ [0,0,0] , rot=[0,0,0] , scl=[1,1,1]  alpha=[false] "
                "invisible=[false] id=" +
                    id + "\r\n");

  // Choosing the second entry.
  panel->List2.setCurrentRow(1);
  QTest::mouseClick(panel->List2.viewport(), Qt::LeftButton, {},
                    panel->List2.visualItemRect(panel->List2.item(1)).center());
  EXPECT_EQ(landLevel().SelectedModel, 2);
  EXPECT_EQ(builder().SelectionKind, "Model");
  EXPECT_EQ(panel->SCLabel15.text(), "MESH ID: 2");
  EXPECT_EQ(panel->SCLabel4.text(), "square.x");
  EXPECT_EQ(panel->SCLabel7.text(), "Model Not Actor");
  EXPECT_GE(selectionChanges, 2);

  // Rotation: 45 typed in row Y turns it; recorded at the next release over the land.
  panel->Option2.click();
  type(panel->Text14, "45");
  panel->Command26.click();
  EXPECT_EQ(engine->GetMeshRotation(object(2)), (Vector3{0, 45, 0}));
  expectUnchanged();
  panel->mouseReleased();
  expectChanged("rot=[0,0,0] , scl=[1,1,1]  alpha=[false] invisible=[false] id=42",
                "rot=[0,45,0] , scl=[1,1,1]  alpha=[false] invisible=[false] id=42");

  // The mouse: "Position", a drag with the first button at heading 180, then the release.
  panel->Option1.click();
  EXPECT_TRUE(builder().EditPosition);
  EXPECT_FALSE(builder().EditRotation);
  panel->frame(180, {4, 6, true, false});
  EXPECT_EQ(panel->SCLabel1.text(), "PositionX: -4");
  EXPECT_EQ(panel->SCLabel3.text(), "PositionZ: 6");
  panel->mouseReleased();
  expectChanged("#square @ [0,0,0] , rot=[0,45,0]", "#square @ [-4,0,6] , rot=[0,45,0]");
  // "X" cleared: rotation leaves x alone.
  panel->Check12.click();
  EXPECT_FALSE(builder().AxisX);
  panel->Option2.click();
  panel->frame(0, {10, 0, true, false});
  EXPECT_EQ(engine->GetMeshRotation(object(2)), (Vector3{0, 55, 10}));

  // Hidden: no editing, the camera back on the companion.
  panel->setShown(false);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(builder().SelectionKind, "CharA");
  panel->frame(0, {10, 0, true, false});
  EXPECT_EQ(engine->GetMeshRotation(object(2)), (Vector3{0, 55, 10}));
  panel->setShown(true);

  // Deleting the highlighted first entry: the others stay, in order.
  panel->List2.setCurrentRow(0);
  panel->Command14.click();
  ASSERT_EQ(panel->List2.count(), 3);
  EXPECT_EQ(panel->List2.item(0)->text(), "square.x id=42");
  EXPECT_EQ(landLevel().ModelList, (std::vector<int32_t>{2, 3, 4}));
  EXPECT_EQ(landLevel().SelectedModel, 0);
  EXPECT_EQ(builder().SelectionKind, "CharA");
  expectChanged(
      "#square @ [10,0,20] , rot=[0,0,0] , scl=[1,1,1]  alpha=[false] "
      "invisible=[false] id=4\r\n",
      "");
  // Nothing highlighted: nothing.
  panel->List2.setCurrentRow(-1);
  panel->Command14.click();
  EXPECT_EQ(panel->List2.count(), 3);

  // At the next start the model stands where the last release left it (the later, unrecorded
  // turn is gone), and the deleted one is gone.
  ResetLandLevel();
  LoadLandGround(*engine, levels);
  ASSERT_EQ(landLevel().ModelList.size(), 3u);
  EXPECT_EQ(landLevel().Models[1].line.id, 42);
  EXPECT_EQ(engine->GetMeshPosition(object(1)), (Vector3{-4, 0, 6}));
  EXPECT_EQ(engine->GetMeshRotation(object(1)), (Vector3{0, 45, 0}));
  EXPECT_EQ(landLevel().Models[3].line.id, std::stoi(id));
}

TEST_F(BuilderPanelTest, TheGuideBoxIsDrawnAroundTheChosenModel) {
  // A square turned into a diamond: its box stands round it, its corners on the black.
  start({},
        "#square @ [0,0,0] , rot=[0,0,45] , scl=[20,20,20]  alpha=[false] "
        "invisible=[false] id=4\r\n");
  FrameSurface surface;
  const Id viewport = engine->CreateViewport("morvek3DB");
  engine->AttachView("morvek3DB", &surface);
  engine->SetCameraPosition(viewport, {0, 0, -100});
  engine->SetCameraLookAt(viewport, {0, 0, 0});
  const auto draw = [&] {
    engine->SetCurrentViewport(viewport);
    engine->Clear(false);
    engine->DrawMesh(object(1));
    panel->frame(0, {});
    engine->Present();
    return surface.frame;
  };
  const QImage plain = draw();
  landLevel().SelectedModel = 1;
  const QImage boxed = draw();
  ASSERT_EQ(plain.size(), boxed.size());
  // The outline adds light pixels round the diamond, and only there: the centre and the
  // frame's corners keep.
  int lit = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x)
      if (plain.pixel(x, y) != boxed.pixel(x, y)) {
        EXPECT_GT(qGray(boxed.pixel(x, y)), qGray(plain.pixel(x, y)));
        ++lit;
      }
  EXPECT_GT(lit, 100);
  for (const QPoint p : {QPoint(80, 60), QPoint(2, 2), QPoint(157, 117)})
    EXPECT_EQ(plain.pixel(p), boxed.pixel(p));
  boxed.save(QDir::tempPath() + "/morvek-builder-guide-box.png");
}

TEST_F(BuilderPanelTest, EveryTabShowsItsControlsWhole) {
  start({}, kModelLines);
  panel->show();
  ASSERT_EQ(panel->count(), 6);
  const QStringList captions = {"Landscape", "Models", "Actors", "Trees", "Grass", "Lights"};
  for (int tab = 0; tab < panel->count(); ++tab) {
    EXPECT_EQ(panel->tabText(tab), captions[tab]);
    panel->setCurrentIndex(tab);
    QWidget* page = panel->widget(tab);
    QApplication::processEvents();
    for (QWidget* control : page->findChildren<QWidget*>()) {
      if (!control->isVisible()) continue;
      const QRect inPage(control->mapTo(page, QPoint(0, 0)), control->size());
      EXPECT_TRUE(page->rect().contains(inPage))
          << captions[tab].toStdString() << ": " << control->metaObject()->className();
      // Every caption whole.
      if (auto* label = qobject_cast<QLabel*>(control)) {
        EXPECT_GE(label->width(), label->minimumSizeHint().width())
            << captions[tab].toStdString() << ": " << label->text().toStdString();
      }
      if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 8)
            << captions[tab].toStdString() << ": " << button->text().toStdString();
      }
    }
    const QRect tabRect = panel->tabBar()->tabRect(tab);
    EXPECT_TRUE(panel->rect().contains(tabRect.translated(panel->tabBar()->pos())))
        << captions[tab].toStdString();
    panel->grab().save(QDir::tempPath() + QString("/morvek-builder-%1.png").arg(captions[tab]));
  }
}

}  // namespace
