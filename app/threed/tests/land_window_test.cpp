// The land window as a user meets it, offscreen: the program started on a fresh default data
// root with the real engine library, real speech and the real 3D layer, "Xaro 3D" from the main
// menu, the land of "Sanctuary" drawn, ordinary lines typed into the land's chat line and
// answered, her reply shown over the view and the sent line faded out, her lips moved by her
// voice, both full-body characters standing in the land and alive, the builder keys, and the
// window closed with the program still answering.
#include <QKeyEvent>
#include <QTest>
#include <algorithm>

#include "core/Views.h"
#include "core/turn/TurnDriver.h"
#include "core/windows/POptions.h"
#include "platform/tests/keep_screenshot.h"
#include "presentation/MainSpeech.h"
#include "presentation/tests/started_program_fixture.h"
#include "shell/windows/MainInterface.h"
#include "shell/windows/MainMenus.h"
#include "threed/characters/CharacterLook.h"
#include "threed/characters/CharacterModels.h"
#include "threed/dressing/windows/DressingRoom.h"
#include "threed/dressing/windows/DressingRoomUser.h"
#include "threed/irrlicht/IrrlichtEngine.h"
#include "threed/land/LandCharacters.h"
#include "threed/land/LandFrameLoop.h"
#include "threed/land/LandLevel.h"
#include "threed/land/LandModels.h"
#include "threed/land/LandState.h"
#include "threed/land/windows/BuilderPanel.h"
#include "threed/land/windows/Morvek3D.h"
#include "threed/views/RenderPass.h"
#include "threed/views/ThreeDState.h"

namespace {

class LandWindowTest : public StartedProgramFixture {
 protected:
  void TearDown() override {
    resetLand();
    StartedProgramFixture::TearDown();
    threed::ResetThreeD();
  }
  // The land's state as a new process starts it.
  static void resetLand() {
    g.Engine3DStarted = false;
    threed::ResetLand();
    threed::ResetLandLevel();
    threed::ResetBuilder();
    threed::ResetLandCharacters();
    threed::ResetCharacters();
  }
  static Morvek3D& land() { return forms::get<Morvek3D>(); }

  static bool turnOver() { return StartedProgramFixture::turnOver(land()); }

  // The pixels of the view's top band (where her reply stands) that differ between two frames.
  static int changedInReplyBand(const QImage& a, const QImage& b) {
    int changed = 0;
    for (int y = 25; y < 60; ++y)
      for (int x = 10; x < 400; ++x) changed += a.pixel(x, y) != b.pixel(x, y);
    return changed;
  }
};

TEST_F(LandWindowTest, XaroThreeDOpensTheLandWhereSheAnswersWhatIsTyped) {
  startAsAUser();
  EXPECT_FALSE(land().MainTimer.Enabled());  // the land not built yet: no blink, no smile
  MainMenus& menus = forms::get<MainMenus>();
  ASSERT_TRUE(menus.mnuMorvek3D->isVisible());
  ASSERT_TRUE(menus.mnuMorvek3D->isEnabled());
  menus.mnuMorvek3D->trigger();

  Morvek3D& window = land();
  ASSERT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), "Morvek 3D");
  EXPECT_EQ(window.Picture.size(), QSize(966, 731));
  EXPECT_EQ(window.Picture.geometry().bottom(), window.rect().bottom());
  EXPECT_TRUE(threed::land().LandBuilt);
  EXPECT_TRUE(g.Character3DOn);
  EXPECT_TRUE(window.MainTimer.Enabled());
  EXPECT_TRUE(window.CharAActivityTimer.Enabled());
  EXPECT_TRUE(threed::RenderPassRunning());
  EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shown().front().text;
  // The chat line's box is never seen; the picture covers the window.
  EXPECT_FALSE(window.rect().intersects(window.Text1.geometry()));
  EXPECT_EQ(window.Picture.y(), window.MenuBar.height());

  // The ground of "Sanctuary": a picture of many colours, not a black or empty frame.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Picture.frame().isNull(); }, 20000));
  const QImage ground = window.Picture.frame();
  EXPECT_EQ(ground.size(), QSize(966, 731));
  QSet<QRgb> colours;
  for (int y = 0; y < ground.height(); y += 16)
    for (int x = 0; x < ground.width(); x += 16) colours.insert(ground.pixel(x, y));
  EXPECT_GT(colours.size(), 50);
  keepScreenshot(window, "Morvek3D");

  // Her lips with her voice.
  float widestMouth = 0;
  // The voice outlives this test (its last reply may still sound in the tear-down), so the
  // connection ends with the test's own scope, not with the window.
  QObject listening;
  QObject::connect(&ProgramSpeech(), &MainSpeech::headMouth, &listening, [&](float, float) {
    widestMouth =
        std::max(widestMouth, threed::threeD().Engine->GetMorphWeight(threed::land().CharABody, 0));
  });

  const auto sentLineGone = [&] { return !window.Text2DTickerTimer1.Enabled(); };
  const std::string log = g.ChatTranscript;
  // Her opening line asked the user's name.
  typeLine(window.Text1, "Sam");
  // The sent line stands without its caret mark; the display count and the turn run.
  EXPECT_EQ(threed::land().LandInMessage.find('|'), std::string::npos);
  EXPECT_EQ(threed::land().LandInMessage, "Sam\r\n");
  EXPECT_TRUE(window.Text2DTickerTimer1.Enabled());
  EXPECT_FALSE(window.TextCursorTimer.Enabled());
  ASSERT_TRUE(QTest::qWaitFor(turnOver, 60000));
  EXPECT_FALSE(g.LastOutMessage.empty());
  EXPECT_EQ(g.OutMessage3D, g.LastOutMessage);
  EXPECT_EQ(window.Text1.Text(), "");
  const std::string added = g.ChatTranscript.substr(log.size());
  EXPECT_NE(added.find(": Sam.\r\n"), std::string::npos) << added;
  EXPECT_NE(added.find(g.LastOutMessage), std::string::npos) << added;
  EXPECT_GT(widestMouth, 0);
  // Her reply over the view.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return changedInReplyBand(ground, window.Picture.frame()) > 100; }, 5000));
  keepScreenshot(window, "Morvek3DReply");
  // The sent line goes after 50 ticks of 75 ms; on a busy machine the software renderer's
  // frames space the ticks out far more.
  ASSERT_TRUE(QTest::qWaitFor(sentLineGone, 60000));
  EXPECT_EQ(threed::land().LandInMessage, "");
  EXPECT_EQ(threed::land().LandInMessageFade, 50);

  // A few ordinary lines, each answered; each typed once the line before has gone (a key
  // typed while a sent line still shows is dropped).
  for (const char* line : {"I went for a walk by the sea today", "Do you like music?",
                           "My sister is coming to visit"}) {
    SCOPED_TRACE(line);
    const size_t before = g.ChatTranscript.size();
    typeLine(window.Text1, line);
    ASSERT_TRUE(QTest::qWaitFor(turnOver, 60000));
    ASSERT_TRUE(QTest::qWaitFor(sentLineGone, 60000));
    const std::string said = g.ChatTranscript.substr(before);
    EXPECT_NE(said.find(line), std::string::npos) << said;
    EXPECT_NE(said.find(g.LastOutMessage), std::string::npos) << said;
  }
  EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shown().front().text;

  // Closed, the window hides; the program goes on answering in its main window.
  window.close();
  EXPECT_FALSE(window.isVisible());
  MainInterface& main = forms::get<MainInterface>();
  const size_t before = g.ChatTranscript.size();
  typeLine(main.Text2, "Are you still there?");
  ASSERT_TRUE(QTest::qWaitFor([] { return !TurnRunning() && !g.TurnPending; }, 60000));
  EXPECT_NE(g.ChatTranscript.substr(before).find("Are you still there?"), std::string::npos);
}

// Both characters as the land builds them from the shipped media: standing on the ground,
// drawn in their skins where they stand, her clips running, the saved look on her.
TEST_F(LandWindowTest, BothCharactersStandOnTheLandDrawnAndAlive) {
  startAsAUser();
  forms::get<MainMenus>().mnuMorvek3D->trigger();
  Morvek3D& window = land();
  threed::Engine3D& engine = *threed::threeD().Engine;
  const threed::LandState& state = threed::land();
  ASSERT_NE(state.CharAActor, 0);
  ASSERT_NE(state.CharBActor, 0);
  ASSERT_NE(state.CharABody, 0);
  EXPECT_EQ(state.CharAState, threed::kStandingIdling);
  EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shown().front().text;
  for (const threed::Id actor : {state.CharAActor, state.CharBActor}) {
    const threed::Vector3 at = engine.GetActorPosition(actor);
    EXPECT_FLOAT_EQ(at.y, engine.HeightAt(threed::landLevel().Land, at.x, at.z)) << actor;
  }
  // The shipped look is worn and the dressing rooms reach the live characters.
  ASSERT_NE(threed::dressing().characters, nullptr);
  EXPECT_EQ(threed::characters().CharATextureName, threed::dressing().look.CharATextureName);
  // He wears his jeans: the part of his body under them is hidden, her body is not.
  ASSERT_TRUE(threed::dressing().look.CharBWear[0]);
  EXPECT_EQ(engine.GetMaterialValues(threed::characters().CharABodyMaterial).opacity, 0);
  EXPECT_EQ(engine.GetMaterialValues(threed::characters().SkinMaterial).opacity, 1);

  // Her clip runs on the render pass's clock.
  const float clipFrame = engine.GetActorFrame(state.CharAActor);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return engine.GetActorFrame(state.CharAActor) != clipFrame; }, 10000));

  // Where they stand: the frame with them against the same view of the ground alone.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Picture.frame().isNull(); }, 20000));
  const QImage withThem = window.Picture.frame();
  keepScreenshot(window, "Morvek3DCharacters");
  const auto shown = threed::LandCharacterHooks();
  threed::setLandCharacters({nullptr, [](threed::Engine3D&) {}});
  const QImage before = window.Picture.frame();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.Picture.frame() != before; }, 20000));
  const QImage ground = window.Picture.frame();
  threed::setLandCharacters(shown);
  int changed = 0, dark = 0;
  std::vector<int> columns(static_cast<size_t>(withThem.width()));
  for (int y = 0; y < withThem.height(); ++y)
    for (int x = 0; x < withThem.width(); ++x) {
      if (withThem.pixel(x, y) == ground.pixel(x, y)) continue;
      ++changed;
      ++columns[static_cast<size_t>(x)];
      dark += QColor(withThem.pixel(x, y)).value() < 20;
    }
  // Two figures in the middle of the view, not black shapes; she is the one on the right (the
  // avatar stands beside her on her left), a column of a hundred changed pixels or more (the
  // wind moves a leaf or two elsewhere).
  EXPECT_GT(changed, 3000);
  EXPECT_LT(dark, changed / 10);
  int right = withThem.width() - 1;
  while (right > 0 && columns[static_cast<size_t>(right)] < 100) --right;
  int left = right;
  while (left > 0 && columns[static_cast<size_t>(left - 1)] >= 100) --left;
  EXPECT_GT(right, withThem.width() / 2);
  EXPECT_LT(left, withThem.width() * 3 / 4);
  // Her outline is the unbroken run of rows, from her feet up, with more than a tuft's worth of
  // changed pixels: a plant stirring above her head is no part of her.
  std::vector<int> rows(static_cast<size_t>(withThem.height()));
  for (int y = 0; y < withThem.height(); ++y)
    for (int x = left; x <= right; ++x)
      rows[static_cast<size_t>(y)] += withThem.pixel(x, y) != ground.pixel(x, y);
  const auto ofHer = [&](int y) { return rows[static_cast<size_t>(y)] >= 6; };
  int bottom = withThem.height() - 1;
  while (bottom > 0 && !ofHer(bottom)) --bottom;
  int top = bottom;
  while (top > 0 && ofHer(top - 1)) --top;
  ASSERT_GT(bottom - top, 100);
  // Her head faces the camera: her face's skin below her hair, in the top eighth of her.
  int head = 0, face = 0;
  for (int y = top; y < top + (bottom - top) / 8; ++y)
    for (int x = left; x <= right; ++x) {
      if (withThem.pixel(x, y) == ground.pixel(x, y)) continue;
      const QColor c(withThem.pixel(x, y));
      ++head;
      face += c.red() > 170 && c.green() > 120 && c.blue() > 90 && c.red() > c.green() &&
              c.green() > c.blue();
    }
  EXPECT_GT(face, head / 4) << face << " of " << head;
}

// The builder panel at the window's left edge: a model added from the level folder and dragged
// over the land with the first button, recorded at the release, is where it was left after the
// program is closed and started again.
TEST_F(LandWindowTest, TheBuilderPanelPlacesAModelTheNextStartFinds) {
  startAsAUser();
  forms::get<MainMenus>().mnuMorvek3D->trigger();
  Morvek3D& window = land();
  BuilderPanel& panel = window.SSTab1;
  ASSERT_TRUE(panel.isVisible());
  EXPECT_EQ(panel.geometry().topLeft(), QPoint(0, window.Picture.y()));
  EXPECT_LE(panel.geometry().bottom(), window.height());
  const QList<QListWidgetItem*> bench = panel.List1.findItems("bench.x", Qt::MatchExactly);
  ASSERT_EQ(bench.size(), 1);
  panel.List1.setCurrentItem(bench.front());
  const size_t placed = threed::landLevel().ModelList.size();
  panel.Command2.click();
  ASSERT_EQ(threed::landLevel().ModelList.size(), placed + 1);
  // Chosen in "Objects in Scene", the model takes the camera.
  QListWidgetItem* entry = panel.List2.item(panel.List2.count() - 1);
  QTest::mouseClick(panel.List2.viewport(), Qt::LeftButton, {},
                    panel.List2.visualItemRect(entry).center());
  EXPECT_EQ(threed::land().SelectedObjectKind, "Model");
  const threed::PlacedModel& model = threed::landLevel().Models[threed::landLevel().SelectedModel];
  threed::Engine3D& engine = *threed::threeD().Engine;
  const auto place = [&] {
    return model.line.actor ? engine.GetActorPosition(model.object)
                            : engine.GetMeshPosition(model.object);
  };
  const threed::Vector3 added = place();

  // A drag with the first button over the view, frame by frame, then the release.
  QWidget& view = window.Picture;
  QPoint at(480, 500);
  QTest::mousePress(&view, Qt::LeftButton, {}, at);
  for (int step = 0; step < 20 && place() == added; ++step) {
    at += QPoint(6, 4);
    QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    QTest::qWait(200);
  }
  QTest::mouseRelease(&view, Qt::LeftButton, {}, at);
  const threed::Vector3 moved = place();
  ASSERT_FALSE(moved == added);
  EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shown().front().text;

  // The program closed with the land open, then started again as a new process would: the land
  // opened from the menu holds the model where it was left.
  const int32_t id = model.line.id;
  ASSERT_GT(id, 0);
  forms::get<MainInterface>().close();
  ASSERT_TRUE(QTest::qWaitFor([] { return !forms::isLoaded<MainInterface>(); }, 30000));
  resetLand();
  threed::ResetThreeD();
  resetProgram();
  startAsAUser();
  forms::get<MainMenus>().mnuMorvek3D->trigger();
  ASSERT_TRUE(threed::land().LandBuilt);
  const threed::PlacedModel* found = nullptr;
  for (const int32_t slot : threed::landLevel().ModelList)
    if (threed::landLevel().Models[slot].line.id == id) found = &threed::landLevel().Models[slot];
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->line.name, "bench");
  threed::Engine3D& again = *threed::threeD().Engine;
  const threed::Vector3 there = found->line.actor ? again.GetActorPosition(found->object)
                                                  : again.GetMeshPosition(found->object);
  EXPECT_NEAR(there.x, moved.x, 0.01);
  EXPECT_NEAR(there.z, moved.z, 0.01);
  EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shown().front().text;
}

// The land window's menu opens both dressing rooms; what is changed there shows on the live
// characters in the land.
TEST_F(LandWindowTest, TheMenuOpensTheDressingRoomsThatDressTheLiveCharacters) {
  startAsAUser();
  forms::get<MainMenus>().mnuMorvek3D->trigger();
  Morvek3D& window = land();
  EXPECT_EQ(window.mnuMenu.title(), "Menu");
  EXPECT_EQ(window.mnuDressingRoom->text(), "Dressing Room Xaro");
  EXPECT_EQ(window.mnuDressingRoomUser->text(), "Dressing Room User");
  threed::Engine3D& engine = *threed::threeD().Engine;
  const threed::Id body = threed::land().CharABody;
  const auto frameDrawn = [&window] {
    const QImage before = window.Picture.frame();
    return QTest::qWaitFor([&] { return window.Picture.frame() != before; }, 20000);
  };

  window.mnuDressingRoom->trigger();
  DressingRoom& room = forms::get<DressingRoom>();
  ASSERT_TRUE(room.isVisible());
  // Her chest slider (the third) moves her body's morph target.
  const int chest = room.slider(3).Value();
  room.slider(3).setFocus();
  QTest::keyClick(&room.slider(3), chest < 100 ? Qt::Key_Right : Qt::Key_Left);
  EXPECT_NE(room.slider(3).Value(), chest);
  EXPECT_FLOAT_EQ(engine.GetMorphWeight(body, 6), room.slider(3).Value() / 100.0f);
  // A garment switched on is drawn from the next frame on.
  const bool skirt = threed::characters().CharAWear5;
  room.check(5).click();
  ASSERT_TRUE(frameDrawn());
  EXPECT_NE(threed::characters().CharAWear5, skirt);
  // A hair colour from her list.
  ASSERT_GT(room.List2.count(), 1);
  const std::string hair = threed::characters().HairColorCharA;
  for (int row = 0; row < room.List2.count(); ++row) {
    QListWidgetItem* item = room.List2.item(row);
    if (item->text().toLower().toStdString() == hair) continue;
    QTest::mouseClick(room.List2.viewport(), Qt::LeftButton, {},
                      room.List2.visualItemRect(item).center());
    break;
  }
  EXPECT_NE(threed::characters().HairColorCharA, hair);

  window.mnuDressingRoomUser->trigger();
  DressingRoomUser& user = forms::get<DressingRoomUser>();
  ASSERT_TRUE(user.isVisible());
  // His short hair is drawn from the next frame on.
  user.Option3.click();
  ASSERT_TRUE(frameDrawn());
  EXPECT_EQ(threed::characters().CharBVariant, threed::dressing().look.BoyHairStyle);
  EXPECT_NE(threed::characters().CharBVariant, 1);
  EXPECT_TRUE(dialogs->shown().empty()) << dialogs->shown().front().text;
}

TEST_F(LandWindowTest, TheChatLineShowsItsCaretDropsAKeyOverASentLineAndIgnoresTheOptions) {
  startAsAUser();
  g.UseCPPEngine = false;  // Enter arms the turn, which then runs no turn
  Morvek3D& window = land();
  window.Show();
  QWidget* editor = window.Text1.editor();
  editor->setFocus();
  QTest::keyClicks(editor, "hello");
  EXPECT_EQ(g.TypedText3D, "hello");
  EXPECT_EQ(threed::land().LandInMessage, "hello|");
  QTest::keyClick(editor, Qt::Key_Left);
  EXPECT_EQ(threed::land().LandInMessage, "hell|o");
  // The caret mark blinks with the 500 ms timer.
  ASSERT_TRUE(window.TextCursorTimer.Enabled());
  window.TextCursorTimer.fire();
  window.TextCursorTimer.fire();
  EXPECT_EQ(threed::land().LandInMessage.find('|') == std::string::npos, !g.CursorShown3D);

  // Enter with the options window open still starts the turn, and shows no request.
  forms::get<POptions>().Show();
  QTest::keyClick(editor, Qt::Key_End);
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_TRUE(dialogs->shown().empty());
  EXPECT_TRUE(window.Timer25.Enabled());
  EXPECT_TRUE(window.Text2DTickerTimer1.Enabled());
  EXPECT_EQ(g.InMessage, "hello\r\n");
  forms::get<POptions>().Hide();
  window.Timer25.fire();
  window.Timer25.fire();
  EXPECT_FALSE(window.Timer25.Enabled());

  // While the sent line shows, a key in the emptied box blanks it at once; the first key typed
  // after that is dropped and the caret mark alone is drawn.
  window.Text1.setText("");
  window.Text2DTickerTimer1.fire();
  EXPECT_EQ(threed::land().LandInMessageFade, 49);
  QTest::keyClick(editor, Qt::Key_Shift);
  EXPECT_EQ(threed::land().LandInMessage, "");
  EXPECT_TRUE(window.Text2DTickerTimer1.Enabled());
  QTest::keyClick(editor, 'x');
  EXPECT_EQ(threed::land().LandInMessage, "|");
  EXPECT_EQ(window.Text1.Text(), "");
  EXPECT_FALSE(window.Text2DTickerTimer1.Enabled());
  EXPECT_EQ(threed::land().LandInMessageFade, 50);
  QTest::keyClick(editor, 'y');
  EXPECT_EQ(threed::land().LandInMessage, "y|");
}

TEST_F(LandWindowTest, TheBuilderKeysShowAndHideThePanelAndGiveTheCameraBackToHer) {
  startAsAUser();
  forms::get<MainMenus>().mnuMorvek3D->trigger();
  Morvek3D& window = land();
  QWidget* editor = window.Text1.editor();
  const auto press = [editor](Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(editor, &event);
  };
  const auto release = [editor](Qt::Key key) {
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(editor, &event);
  };
  EXPECT_TRUE(window.builderPanelShown());  // shown when the window opens
  EXPECT_TRUE(window.SSTab1.isVisible());
  press(Qt::Key_F6);
  release(Qt::Key_F6);
  EXPECT_FALSE(window.builderPanelShown());
  EXPECT_FALSE(window.SSTab1.isVisible());
  EXPECT_FALSE(threed::land().BuilderMode);
  EXPECT_EQ(threed::land().SelectedObjectKind, "CharA");
  // The frame's camera step sets the builder mode again.
  threed::RenderLoopMorvek3D(20);
  EXPECT_TRUE(threed::land().BuilderMode);
  press(Qt::Key_F5);
  release(Qt::Key_F5);
  press(Qt::Key_F12);
  release(Qt::Key_F12);
  EXPECT_FALSE(window.builderPanelShown());  // one after the other: nothing
  press(Qt::Key_F5);
  press(Qt::Key_F12);
  EXPECT_TRUE(window.builderPanelShown());
  EXPECT_TRUE(window.SSTab1.isVisible());
  release(Qt::Key_F12);
  release(Qt::Key_F5);
}

// The builder panel lies over the view's left edge: the land's frames do not paint it again,
// only a change of its own does.
TEST_F(LandWindowTest, TheLandsFramesLeaveTheBuilderPanelUnpainted) {
  startAsAUser();
  forms::get<MainMenus>().mnuMorvek3D->trigger();
  Morvek3D& window = land();
  ASSERT_TRUE(window.SSTab1.isVisible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Picture.frame().isNull(); }, 20000));
  // Counts the paintings of a widget and, for the panel, of every part of it; `passes` counts
  // the view's frames during which some part of the panel was painted.
  struct Paintings : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      count += event->type() == QEvent::Paint;
      return false;
    }
  } panel;
  struct Frames : QObject {
    const Paintings& panel;
    int count = 0, passes = 0, panelSeen = 0;
    explicit Frames(const Paintings& p) : panel(p) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() != QEvent::Paint) return false;
      ++count;
      if (panel.count != panelSeen) ++passes;
      panelSeen = panel.count;
      return false;
    }
  } picture(panel);
  window.Picture.installEventFilter(&picture);
  window.SSTab1.installEventFilter(&panel);
  for (QWidget* part : window.SSTab1.findChildren<QWidget*>()) part->installEventFilter(&panel);
  // The paintings the opening left pending come later on a loaded machine: the panel must fall
  // quiet for half a second while the frames go on (it never does when each frame paints it).
  const auto quiet = [&] {
    const int before = panel.count;
    QTest::qWait(500);
    return panel.count == before;
  };
  ASSERT_TRUE(QTest::qWaitFor(quiet, 20000)) << "the panel is painted with every frame";
  picture.count = picture.passes = 0;
  picture.panelSeen = panel.count;
  // Her clips run: the view shows new frames. A stray exposure from the window manager may
  // paint the panel once; a frame that paints it would do so at every frame.
  ASSERT_TRUE(QTest::qWaitFor([&] { return picture.count >= 10; }, 20000));
  EXPECT_LE(picture.passes, 1) << "over " << picture.count << " frames";
  panel.count = 0;
  // A tab chosen paints the panel.
  window.SSTab1.setCurrentIndex(4);
  EXPECT_TRUE(QTest::qWaitFor([&] { return panel.count > 0; }, 5000));
}

}  // namespace
