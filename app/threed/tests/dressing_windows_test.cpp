// The dressing rooms and the colour picker driven offscreen as a user drives them: each control's
// effect on the look and, through the 3D layer's recording fake, on the characters (which actor,
// morph, material and texture a change reaches).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "core/settings/DefaultDataRoot.h"
#include "platform/ColorValue.h"
#include "platform/tests/keep_screenshot.h"
#include "threed/characters/CharacterDressing.h"
#include "threed/dressing/ColourPickerPictures.h"
#include "threed/dressing/windows/ColorPicker.h"
#include "threed/dressing/windows/DressingRoom.h"
#include "threed/dressing/windows/DressingRoomUser.h"
#include "threed_fixture.h"

namespace {

using threed::Id;

// Wires an EngineCharacterLook to a recording engine, so that a test can work a control and then
// compare the calls and routines it led to with exact text. The picker and both rooms share the
// global dressing state, which TearDown puts back to its defaults for the next test.
class DressingWindows : public ThreeDFixture {
 protected:
  void SetUp() override {
    // The base set-up has to run first, because data() builds its path on the inherited root.
    ThreeDFixture::SetUp();
    for (const char* folder : {"Girls", "Boys"}) QDir().mkpath(data() + folder);
    // Empty files will do, as the lists show names alone. notes.txt must stay out of the list, and
    // Zed.grl2 is expected as "Zed.", its name less the last four characters.
    for (const char* file : {"Girls/Nadia.grl", "Girls/Zed.grl2", "Girls/notes.txt",
                             "Boys/Brask.boy", "Boys/Okon.boy"})
      QFile(data() + file).open(QIODevice::WriteOnly);
    QFile::copy(shippedDataFolder() + "/3DMedia/Data/skirt1.jpg", data() + "skirt1.jpg");
    // Each part gets its own number, so a recorded call tells which part it reached:
    // SetMorphWeight(4, ...) is the sweater, SetMaterialOpacity(11, ...) the bra.
    parts.body = 1, parts.bra = 2, parts.panties = 3, parts.sweater = 4, parts.skirt = 5;
    parts.jeans = 6, parts.longHair = 7, parts.necklace = 8;
    parts.braMaterial = 11, parts.pantiesMaterial = 12, parts.skirtMaterial = 13;
    parts.avatarGroup3Material = 14;
    // Textures made during a test are numbered from 100, well clear of the parts' 1 to 14, so a
    // 100 in a recorded call is the first new texture.
    recorder.nextId = 100;
    const auto routine = [this](const char* name) {
      return [this, name](const std::string& argument) {
        routines.push_back(std::string(name) + "(" + argument + ")");
      };
    };
    // The look has to see later changes to parts: the hue test sets skirtTexture after this point
    // and expects DeleteTexture(42).
    look = std::make_unique<threed::EngineCharacterLook>(
        recorder, recorder, parts,
        threed::CharacterRoutines{routine("ChangeGirlTextures"), routine("ChangeGirlHair"),
                                  routine("ChangeBoyTextures"), routine("ChangeBoyHair")});
    // The global state gets a bare pointer while the fixture keeps ownership, so TearDown must
    // clear it before the look is destroyed.
    threed::dressing().characters = look.get();
  }
  // The order matters: the windows are unloaded and their deferred deletes run while the look
  // still exists, then the state drops its pointer to the look, and the fixture's members are
  // destroyed only after that.
  void TearDown() override {
    forms::unloadAllExcept("");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    threed::dressing() = threed::DressingState{};
    ThreeDFixture::TearDown();
  }
  QString data() const { return root.path() + "/3DMedia/Data/"; }
  static QStringList Items(const QListWidget& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
    return items;
  }
  // Returns a reference to the live look, so a value read through it after an action shows what
  // that action did.
  threed::CharacterAppearance& state() { return threed::dressing().look; }

  threed::RecordingEngine recorder;
  threed::CharacterParts parts;
  std::unique_ptr<threed::EngineCharacterLook> look;
  std::vector<std::string> routines;
};

// The colour picker.

TEST(ColourPickerPictures, TheColourFieldsBandsAndColours) {
  const QImage field = threed::ColourField();
  ASSERT_EQ(field.size(), QSize(175, 186));
  // Hue bands: 2 pixels wide at 0, 12, 24, 36 and 48, else 3.
  const std::pair<int, int> columns[] = {{0, 0},   {1, 0},   {2, 1},    {34, 11}, {35, 12},
                                         {36, 12}, {37, 13}, {172, 59}, {174, 59}};
  for (const auto& [x, band] : columns) EXPECT_EQ(threed::HueBandAt(x), band) << x;
  // Saturation bands: 7 pixels high at 4, 8, 12, 17, 21 and 25, else 6.
  const std::pair<int, int> rows[] = {{0, 0},  {5, 0},  {6, 1},    {23, 3},   {24, 4},
                                      {30, 4}, {31, 5}, {179, 28}, {180, 29}, {185, 29}};
  for (const auto& [y, band] : rows) EXPECT_EQ(threed::SaturationBandAt(y), band) << y;
  // The top row runs through the pure colours; each column fades to a middle grey.
  const auto column = [](int band) {
    int x = 0;
    while (threed::HueBandAt(x) < band) ++x;
    return x;
  };
  EXPECT_EQ(field.pixel(0, 0), qRgb(255, 0, 0));
  // Sixty bands go round the colour circle, 6 degrees to a band: band 10 is 60 degrees, yellow,
  // and band 20 is 120 degrees, green.
  EXPECT_EQ(field.pixel(column(10), 0), qRgb(255, 255, 0));
  EXPECT_EQ(field.pixel(column(20), 0), qRgb(0, 255, 0));
  EXPECT_EQ(field.pixel(column(30), 0), qRgb(0, 255, 255));
  EXPECT_EQ(field.pixel(column(40), 0), qRgb(0, 0, 255));
  // Row 5 is the last row of saturation band 0, so the colour is still pure.
  EXPECT_EQ(field.pixel(column(50), 5), qRgb(255, 0, 255));
  // Row 185 is in band 29, so the saturation is 1 - 29/30. Around the middle of 127.5 that gives
  // 131.75 for red and 123.25 for the others, rounded to 132 and 123.
  EXPECT_EQ(field.pixel(0, 185), qRgb(132, 123, 123));  // saturation 1/30
  // Hue band 15 is 90 degrees. Row 90 lies in saturation band 14, so the expected saturation is 1
  // - 14/30, about 0.53.
  EXPECT_EQ(field.pixel(column(15), 90),
            threed::HlsToRgb(90, 0.5, 1 - threed::SaturationBandAt(90) / 30.0));
}

TEST(ColourPickerPictures, TheShadeStripRunsLightToDarkInStepsOf16) {
  const QImage strip = threed::ShadeStrip();
  ASSERT_EQ(strip.size(), QSize(200, 17));
  // The outermost pixels form a black border, which is why the samples below keep to x from 1 to
  // 198 and y from 1 to 15.
  for (QPoint p : {QPoint(0, 0), QPoint(199, 16), QPoint(100, 0), QPoint(0, 8)})
    EXPECT_EQ(strip.pixel(p), qRgb(0, 0, 0));
  for (int x = 1; x < 199; x += 7) {
    const QRgb top = strip.pixel(x, 1), bottom = strip.pixel(x, 15);
    // The sums compare brightness whatever the hue: an average of at least 160 a channel at the
    // top, and at most 96 at the bottom.
    EXPECT_GE(qRed(top) + qGreen(top) + qBlue(top), 3 * 160) << x;
    EXPECT_LE(qRed(bottom) + qGreen(bottom) + qBlue(bottom), 3 * 96) << x;
    for (int y = 1; y < 16; ++y)
      for (int c : {qRed(strip.pixel(x, y)), qGreen(strip.pixel(x, y)), qBlue(strip.pixel(x, y))})
        EXPECT_EQ(c % 16, 0);
  }
  const QRgb left = strip.pixel(1, 8), middle = strip.pixel(100, 8);
  EXPECT_GT(qRed(left), qBlue(left));      // orange-red
  EXPECT_GT(qBlue(middle), qRed(middle));  // cyan to blue half way round
}

TEST_F(DressingWindows, ThePickerOpensWhiteAndAClickOnTheFieldColoursTheItem) {
  ShowColourPicker("bra");
  frmColorPicker& picker = forms::get<frmColorPicker>();
  EXPECT_EQ(picker.windowTitle(), "Color Picker");
  EXPECT_EQ(picker.Picture4.BackColor(), 0xFFFFFFu);
  EXPECT_EQ(picker.txtR.Text(), "255");
  EXPECT_EQ(picker.Light.Picture().pixel(5, 100), qRgb(255, 255, 255));
  keepScreenshot(picker, "color_picker");

  const QPoint at(40, 60);
  // The colour is read from the picture before the click, so the expectations follow the field
  // itself and not a fixed number.
  const QRgb under = picker.Picker1.Picture().pixel(at);
  QTest::mouseClick(&picker.Picker1, Qt::LeftButton, {}, at);
  EXPECT_EQ(picker.Picture4.BackColor(), valueFromColor(QColor(under)));
  EXPECT_EQ(picker.txtR.Text(), std::to_string(qRed(under)));
  EXPECT_EQ(picker.txtG.Text(), std::to_string(qGreen(under)));
  EXPECT_EQ(picker.txtB.Text(), std::to_string(qBlue(under)));
  // The marker stands at the very point clicked, not at the corner of its colour band.
  EXPECT_EQ(picker.Picker1.Marker(), at);
  // The look keeps a colour as the decimal text of its value, and an empty text means that none
  // was applied.
  EXPECT_EQ(state().CharABraColor, std::to_string(valueFromColor(QColor(under))));
  // Actor 2 is the bra and 100 the first texture made in this test, so one click makes and sets a
  // single texture.
  EXPECT_EQ(recorder.callsStartingWith({"SetActorTexture"}),
            std::vector<std::string>{"SetActorTexture(2, 100, 0)"});
  // The value bar: the blue ramp under the picked red and green, growing downwards.
  const QImage bar = picker.Light.Picture();
  EXPECT_EQ(qRed(bar.pixel(5, 10)), qRed(under));
  EXPECT_EQ(qGreen(bar.pixel(5, 10)), qGreen(under));
  // Blue grows by 15/13 a row: row 10 gives 150 / 13 = 11 and row 150 gives 2250 / 13 = 173 in
  // whole numbers, with 2 allowed for rounding.
  EXPECT_NEAR(qBlue(bar.pixel(5, 10)), 10 * 15 / 13, 2);
  EXPECT_NEAR(qBlue(bar.pixel(5, 150)), 150 * 15 / 13, 2);
  keepScreenshot(picker, "color_picker_picked");
}

TEST_F(DressingWindows, OnlyTheLeftButtonPicks) {
  ShowColourPicker("bra");
  frmColorPicker& picker = forms::get<frmColorPicker>();
  QTest::mouseClick(&picker.Picker1, Qt::RightButton, {}, QPoint(40, 60));
  QTest::mouseClick(&picker.Picture3, Qt::RightButton, {}, QPoint(40, 8));
  // A press is enough here, because a swatch acts on the press and not on the release.
  QTest::mousePress(picker.Picture1[5].get(), Qt::RightButton);
  EXPECT_EQ(picker.Picture4.BackColor(), 0xFFFFFFu);
  EXPECT_TRUE(state().CharABraColor.empty());
}

TEST_F(DressingWindows, ASwatchAppliesAndRemovesTheMarkerTheBarOnlyPreviews) {
  ShowColourPicker("beads");
  frmColorPicker& picker = forms::get<frmColorPicker>();
  QTest::mouseClick(&picker.Picker1, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mousePress(picker.Picture1[5].get(), Qt::LeftButton);  // FF0000 in the second row
  QTest::mouseRelease(picker.Picture1[5].get(), Qt::LeftButton);
  // Red sits in the lowest byte of a colour value, so the swatch FF0000 reads as 0x0000FF, kept in
  // the look as "255".
  EXPECT_EQ(picker.Picture4.BackColor(), 0x0000FFu);
  EXPECT_EQ(state().CharABeadsColor, "255");
  EXPECT_FALSE(picker.Picker1.Marker());

  // A drag on the bar takes its colour, applies nothing and leaves a marker where it is.
  QTest::mouseClick(&picker.Picker1, Qt::LeftButton, {}, QPoint(10, 10));
  // The click on the field above applied a colour; it is noted here to show that the drag leaves
  // it alone.
  const std::string applied = state().CharABeadsColor;
  const QRgb onTheBar = picker.Light.Picture().pixel(5, 120);
  // A move event names no button as its cause; the left button held down is given in the set of
  // buttons, as in a real drag.
  QMouseEvent drag(QEvent::MouseMove, QPointF(5, 120), QPointF(5, 120), Qt::NoButton,
                   Qt::LeftButton, {});
  QCoreApplication::sendEvent(&picker.Light, &drag);
  EXPECT_EQ(picker.Picture4.BackColor(), valueFromColor(QColor(onTheBar)));
  EXPECT_EQ(state().CharABeadsColor, applied);
  EXPECT_TRUE(picker.Picker1.Marker());
}

// One row of the Enter test: the texts typed in the three boxes, the box that gets the key, and
// what the preview and the red box must show afterwards.
struct EnterCase {
  const char* name;
  const char* red;
  const char* green;
  const char* blue;
  int box;  // Enter in 0 red, 1 green, 2 blue
  bool refused;
  uint32_t preview;  // after Enter
  const char* redAfter;
};

TEST_F(DressingWindows, EnterInABoxChecksItAndPreviewsTheTypedColour) {
  // Previews have blue in the high byte: green 16 and blue 32 give 0x201000. A refused number
  // leaves the white the picker opened with, and a red of 300 counts as 255 in the preview while
  // its box keeps "300".
  const EnterCase cases[] = {
      {"green above 255", "10", "256", "20", 1, true, 0xFFFFFF, "10"},
      {"a red of 300 counts as 255", "300", "255", "0", 1, false, 0x00FFFF, "300"},
      {"an empty box", "1", "", "2", 1, true, 0xFFFFFF, "1"},
      {"letters", "1", "x", "2", 1, true, 0xFFFFFF, "1"},
      {"an empty red is 0", "", "16", "32", 2, false, 0x201000, "0"},
  };
  for (const EnterCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShowColourPicker("toes");
    frmColorPicker& picker = forms::get<frmColorPicker>();
    picker.txtR.setText(c.red);
    picker.txtG.setText(c.green);
    picker.txtB.setText(c.blue);
    TextBox& box = c.box == 1 ? picker.txtG : picker.txtB;
    // Emptied for each case, so that the count below is of this case's messages alone.
    dialogs->clear();
    QTest::keyClick(box.editor(), Qt::Key_Return);
    EXPECT_EQ(dialogs->shown().size(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_EQ(dialogs->shown()[0].text, kPickerNumberRefused);
      // The refused box is set to "0", while the red box keeps what was typed in it.
      EXPECT_EQ(box.Text(), "0");
    }
    EXPECT_EQ(picker.Picture4.BackColor(), c.preview);
    EXPECT_EQ(picker.txtR.Text(), c.redAfter);
    EXPECT_TRUE(state().CharAToeColor.empty());  // typing applies nothing
    // Unloading makes the next case start with a fresh white picker; otherwise the last preview
    // would carry over.
    forms::unload(picker);
  }
}

TEST_F(DressingWindows, OkAppliesAndClosesCancelKeepsWhatWasApplied) {
  ShowColourPicker("fingers");
  QTest::mouseClick(&forms::get<frmColorPicker>().cmdOk, Qt::LeftButton);
  // Nothing was picked, so OK applies the white shown on opening: 0xFFFFFF is 16777215.
  EXPECT_EQ(state().CharAFingerColor, "16777215");
  EXPECT_FALSE(forms::isLoaded<frmColorPicker>());

  ShowColourPicker("string");
  frmColorPicker& picker = forms::get<frmColorPicker>();
  EXPECT_EQ(picker.Picture4.BackColor(), 0xFFFFFFu);             // afresh
  QTest::mousePress(picker.Picture1[26].get(), Qt::LeftButton);  // black
  QTest::mouseClick(&picker.Command2, Qt::LeftButton);
  // The swatch applied black at once and cancelling does not take it back. "0" is black, unlike
  // the empty text of a colour never set.
  EXPECT_EQ(state().CharANecklaceColor, "0");
  EXPECT_FALSE(forms::isLoaded<frmColorPicker>());
}

TEST_F(DressingWindows, TheWidthToggleWidensNarrowsAndWidens) {
  ShowColourPicker("bra");
  frmColorPicker& picker = forms::get<frmColorPicker>();
  std::vector<int> widths;
  for (int i = 0; i < 3; ++i) {
    QTest::mouseClick(&picker.Command3, Qt::LeftButton);
    // The frame's width is turned from pixels into twips at 15 to the pixel, the unit of the two
    // constants.
    widths.push_back(windowFrameSize(picker).width() * 15);
  }
  EXPECT_EQ(widths, (std::vector<int>{kPickerWideTwips, kPickerNarrowTwips, kPickerWideTwips}));
}

// The companion's dressing room.

TEST_F(DressingWindows, TheRoomListsPresetsAndColoursAndShowsThreeStoredSliders) {
  // The values must be in the look before the room opens, since opening is when the sliders take
  // them.
  state().CharABraAlpha = 40;
  state().CharAPantiesAlpha = 60;
  state().CharAChestMorph = 20;
  state().CharAHipMorph = 70;
  ShowDressingRoom();
  DressingRoom& room = forms::get<DressingRoom>();
  QStringList presets = Items(room.List1);
  // Sorted because the order in which the folder is listed is not what this test checks.
  presets.sort();
  EXPECT_EQ(presets, (QStringList{"Nadia", "Zed."}));
  EXPECT_EQ(Items(room.List2),
            (QStringList{"Blond", "Red", "Brown", "Black", "Blue", "Pink", "Jade"}));
  EXPECT_EQ(room.slider(1).Value(), 40);
  EXPECT_EQ(room.slider(2).Value(), 60);
  EXPECT_EQ(room.slider(3).Value(), 20);
  // The look holds 70 for the hips, yet slider 8 opens at 0: sliders 1, 2 and 3 are the ones
  // filled on opening.
  EXPECT_EQ(room.slider(8).Value(), 0);
  EXPECT_TRUE(recorder.calls.empty());  // setting positions runs no slider work
  EXPECT_FALSE(room.check(4).isVisible());
  EXPECT_FALSE(room.check(7).isVisible());
  keepScreenshot(room, "dressing_room");
}

TEST_F(DressingWindows, EachSliderKeepsItsPositionAndReachesTheCharacter) {
  ShowDressingRoom();
  DressingRoom& room = forms::get<DressingRoom>();
  struct Move {
    int slider, position;
    std::vector<std::string> calls;
  };
  // A position is a percentage: 35 becomes an opacity of 0.35. A body shape also reaches the
  // clothes and hair that must follow it, so 50 on the chest slider sets 0.5 on the body, bra,
  // long hair and sweater, in that order.
  const Move moves[] = {
      {1, 0, {"SetMaterialOpacity(11, 0)"}},
      {2, 35, {"SetMaterialOpacity(12, 0.35)"}},
      {7, 0, {"SetMaterialOpacity(13, 0)"}},
      {3,
       50,
       {"SetMorphWeight(1, \"CharAChest\", 0.5)", "SetMorphWeight(2, \"CharABra1Big\", 0.5)",
        "SetMorphWeight(7, \"CharALongHairBigTits\", 0.5)",
        "SetMorphWeight(4, \"GirlSweaterMorph1\", 0.5)"}},
      {4, 10, {"SetMorphWeight(1, \"CharALumira\", 0.1)"}},
      {8,
       25,
       {"SetMorphWeight(1, \"CharAHips\", 0.25)", "SetMorphWeight(6, \"GirlJeansMorph1\", 0.25)",
        "SetMorphWeight(3, \"GirlPanties1Morph1\", 0.25)",
        "SetMorphWeight(5, \"GirlskirtMorph1\", 0.25)",
        "SetMorphWeight(4, \"GirlSweaterHips\", 0.25)"}},
      {9, 100, {"SetMorphWeight(1, \"CharAElfEars\", 1)"}},
  };
  // Both flags start true, so that finding them false later proves that an opacity of 0 cleared
  // them.
  state().CharAWear[4] = state().CharAWear[8] = true;
  // These two sliders must first leave 0, or moving them to 0 below would be no change. The calls
  // are cleared before each move, so this step cannot affect the comparison.
  room.slider(1).setPosition(50);
  room.slider(7).setPosition(50);
  for (const Move& move : moves) {
    recorder.calls.clear();
    room.slider(move.slider).setFocus();
    room.slider(move.slider).setValue(move.position);  // as the user's drag sets it
    EXPECT_EQ(recorder.calls, move.calls) << move.slider;
  }
  // A reference and not a copy: the checks after the key press below rely on seeing the new values
  // through it.
  const threed::CharacterAppearance& look = state();
  EXPECT_EQ(look.CharABraAlpha, 0);
  EXPECT_FALSE(look.CharAWear[8]);  // the bra at 0 is not shown
  EXPECT_EQ(look.CharAPantiesAlpha, 35);
  EXPECT_FALSE(look.CharAWear[4]);  // nor the skirt
  EXPECT_EQ(look.CharAChestMorph, 50);
  EXPECT_EQ(look.CharALumiraMorph, 10);
  EXPECT_EQ(look.CharAHipMorph, 25);
  EXPECT_EQ(look.CharAElfEarsMorph, 100);
  // A key on the bra slider moves it and shows the bra again.
  QTest::keyClick(&room.slider(1), Qt::Key_Right);
  // The key takes the slider from 0 to 1, and any opacity above 0 is expected to put the bra's
  // flag back.
  EXPECT_EQ(look.CharABraAlpha, 1);
  EXPECT_TRUE(look.CharAWear[8]);
}

TEST_F(DressingWindows, TheSkirtsHueChangesOnAMouseRelease) {
  ShowDressingRoom();
  DressingRoom& room = forms::get<DressingRoom>();
  // Gives the skirt an earlier texture, so that the test can see it deleted when the new one is
  // made.
  parts.skirtTexture = 42;
  room.slider(6).setPosition(30);
  EXPECT_TRUE(recorder.calls.empty());
  QTest::keyClick(&room.slider(6), Qt::Key_Right);  // keys change nothing until a release
  EXPECT_TRUE(recorder.calls.empty());
  EXPECT_EQ(state().CharASkirtHue, 0);
  QTest::mouseRelease(&room.slider(6), Qt::LeftButton);
  const int hue = room.slider(6).Value();
  // The position of 30 set by code plus one step of the key. The release takes the slider's
  // position as it then is.
  EXPECT_EQ(hue, 31);
  EXPECT_EQ(state().CharASkirtHue, hue);
  // The old texture goes first, then the recoloured picture becomes texture 100 and is set on
  // actor 5, the skirt.
  EXPECT_EQ(recorder.calls,
            (std::vector<std::string>{"DeleteTexture(42)", "CreateTexture(picture, \"\")",
                                      "SetActorTexture(5, 100, -1)"}));
  // No temporary picture may be left in the data folder once the hue has changed.
  EXPECT_FALSE(QFile::exists(data() + "skirttemp.bmp"));
}

TEST_F(DressingWindows, GarmentSwitchesSetTheirFlagsUnlessTheRoomIsBeingFilled) {
  ShowDressingRoom();
  DressingRoom& room = forms::get<DressingRoom>();
  state().CharAChestMorph = 30;
  // Box n sets flag n - 1. Boxes 4 and 7 are left out because the room does not show them, and 9
  // to 11 choose the hair.
  const std::pair<int, size_t> boxes[] = {{1, 0}, {2, 1}, {3, 2}, {5, 4}, {6, 5}, {8, 7}};
  for (const auto& [box, flag] : boxes) {
    QTest::mouseClick(&room.check(box), Qt::LeftButton);
    EXPECT_TRUE(state().CharAWear[flag]) << box;
    QTest::mouseClick(&room.check(box), Qt::LeftButton);
    EXPECT_FALSE(state().CharAWear[flag]) << box;
  }
  // The sweater takes the body's chest each time it is put on, not when taken off.
  EXPECT_EQ(recorder.calls,
            std::vector<std::string>{"SetMorphWeight(4, \"GirlSweaterMorph1\", 0.3)"});
  // The value 2 is neither on nor off, and it must not count as putting the garment on.
  room.check(1).setValue(2);  // greyed by code
  EXPECT_FALSE(state().CharAWear[0]);
  // While this flag is set the boxes may change without touching the look: flag 1 stays false, the
  // hair variant stays 1 and no hair routine runs.
  threed::dressing().DressingRoomFilling = true;
  room.check(2).setValue(1);
  room.check(10).setValue(1);
  threed::dressing().DressingRoomFilling = false;
  EXPECT_FALSE(state().CharAWear[1]);
  EXPECT_EQ(state().CharAVariant, 1);
  EXPECT_TRUE(routines.empty());
}

TEST_F(DressingWindows, AHairStyleSwitchActsAsOneChoice) {
  ShowDressingRoom();
  DressingRoom& room = forms::get<DressingRoom>();
  state().CharAHairColor = "pink";
  QTest::mouseClick(&room.check(9), Qt::LeftButton);
  QTest::mouseClick(&room.check(11), Qt::LeftButton);
  // Boxes 9, 10 and 11 stand for variants 1, 2 and 3.
  EXPECT_EQ(state().CharAVariant, 3);
  EXPECT_EQ(room.check(9).Value(), 0);
  EXPECT_EQ(room.check(10).Value(), 0);
  EXPECT_EQ(room.check(11).Value(), 1);
  // Two clicks give two calls: clearing box 9 by code when box 11 is ticked must not run the hair
  // routine a third time.
  EXPECT_EQ(routines, (std::vector<std::string>{"ChangeGirlHair(pink)", "ChangeGirlHair(pink)"}));
  // Clicking the ticked box clears it and applies its style again.
  QTest::mouseClick(&room.check(11), Qt::LeftButton);
  EXPECT_EQ(state().CharAVariant, 3);
  EXPECT_EQ(room.check(11).Value(), 0);
  EXPECT_EQ(routines.size(), 3u);
}

TEST_F(DressingWindows, ListsApplyThePresetAndTheHairColour) {
  ShowDressingRoom();
  DressingRoom& room = forms::get<DressingRoom>();
  // Clicks the middle of a row as a user would. visualItemRect gives viewport coordinates, so the
  // event goes to the viewport and not to the list itself.
  const auto click = [](QListWidget& list, int row) {
    list.setCurrentRow(row);
    const QRect place = list.visualItemRect(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
  };
  click(room.List2, 4);
  // Looked up by name, since the presets' order is not fixed.
  const int nadia = Items(room.List1).indexOf("Nadia");
  click(room.List1, nadia);
  // Row 4 of the colours is "Blue", passed on in lower case, while the preset's name is passed on
  // as it is listed.
  EXPECT_EQ(routines,
            (std::vector<std::string>{"ChangeGirlHair(blue)", "ChangeGirlTextures(Nadia)"}));
  EXPECT_EQ(state().CharAHairColor, "blue");
  EXPECT_EQ(state().CharATextureName, "Nadia");
}

TEST_F(DressingWindows, AColourButtonNamesItsItemAndShowsThePicker) {
  ShowDressingRoom();
  DressingRoom& room = forms::get<DressingRoom>();
  threed::dressing().DressingRoomFilling = true;  // the buttons do not look at it
  // In the order of the buttons: button 1 names the bra and button 6 the beads.
  const char* words[] = {"bra", "panties", "fingers", "toes", "string", "beads"};
  for (int n = 1; n <= 6; ++n) {
    QTest::mouseClick(&room.command(n), Qt::LeftButton);
    EXPECT_EQ(threed::dressing().ColorItem, words[n - 1]);
    EXPECT_TRUE(forms::get<frmColorPicker>().isVisible());
  }
  threed::dressing().DressingRoomFilling = false;
  // The picker stays open across the six buttons and colours the item named last, so the beads
  // take the swatch and the bra stays without a colour.
  QTest::mousePress(forms::get<frmColorPicker>().Picture1[5].get(), Qt::LeftButton);
  EXPECT_EQ(state().CharABeadsColor, "255");
  EXPECT_TRUE(state().CharABraColor.empty());
}

TEST_F(DressingWindows, FillingTheRoomFromTheLookRunsNoWork) {
  threed::CharacterAppearance& look = state();
  look.CharABraAlpha = 10, look.CharAPantiesAlpha = 20, look.CharAChestMorph = 30;
  look.CharAHipMorph = 40, look.CharAElfEarsMorph = 50, look.CharASkirtHue = 60;
  look.CharASkirtAlpha = 70, look.CharALumiraMorph = 80, look.CharAVariant = 2;
  look.CharAWear = {true, false, true, false, true, false, false, true, true};
  // Registered and then emptied again around a direct call, so that the function is in place
  // during the filling but not left behind for later tests.
  threed::setDressingRoomUpdate(UpdateDressingRoom);
  UpdateDressingRoom();
  threed::setDressingRoomUpdate({});
  DressingRoom& room = forms::get<DressingRoom>();
  // Filling creates the room when it is not loaded but does not show it.
  EXPECT_FALSE(room.isVisible());
  const std::pair<int, int> sliders[] = {{1, 10}, {2, 20}, {3, 30}, {8, 40},
                                         {9, 50}, {6, 60}, {7, 70}, {4, 80}};
  for (const auto& [n, position] : sliders) EXPECT_EQ(room.slider(n).Value(), position) << n;
  // Boxes up to 8 follow flag n - 1, so flag 7 ticks box 8. Variant 2 ticks box 10 and leaves 9
  // and 11 clear.
  const std::pair<int, int> checks[] = {{1, 1}, {2, 0}, {3, 1},  {5, 1},  {6, 0},
                                        {8, 1}, {9, 0}, {10, 1}, {11, 0}, {4, 0}};
  for (const auto& [n, value] : checks) EXPECT_EQ(room.check(n).Value(), value) << n;
  EXPECT_TRUE(recorder.calls.empty());
  EXPECT_TRUE(routines.empty());
  EXPECT_EQ(look.CharAWear[0], true);
  EXPECT_FALSE(threed::dressing().DressingRoomFilling);

  // Closed and opened again: three sliders from the look, the others at 0.
  room.close();
  // Closing leaves the window to a deferred delete, which has to be run here before the room
  // counts as unloaded.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(forms::isLoaded<DressingRoom>());
  ShowDressingRoom();
  EXPECT_EQ(forms::get<DressingRoom>().slider(3).Value(), 30);
  // The look still holds 70 for the skirt, but opening does not fill slider 7 as
  // UpdateDressingRoom does.
  EXPECT_EQ(forms::get<DressingRoom>().slider(7).Value(), 0);
}

// The avatar's dressing room.

TEST_F(DressingWindows, TheAvatarsRoomOpensClearedAndDressesHim) {
  state().CharBWear[0] = true;
  ShowDressingRoomUser();
  DressingRoomUser& room = forms::get<DressingRoomUser>();
  QStringList presets = Items(room.List1);
  presets.sort();
  EXPECT_EQ(presets, (QStringList{"Brask", "Okon"}));
  EXPECT_EQ(Items(room.List2), (QStringList{"Blond", "Red", "Brown", "Black"}));
  EXPECT_EQ(room.List3.count(), 0);
  EXPECT_EQ(room.Check1.Value(), 0);  // though he wears jeans
  keepScreenshot(room, "dressing_room_user");

  QTest::mouseClick(&room.Check1, Qt::LeftButton);
  EXPECT_TRUE(state().CharBWear[0]);
  QTest::mouseClick(&room.Check1, Qt::LeftButton);
  EXPECT_FALSE(state().CharBWear[0]);
  // Ticking the jeans makes material 14 invisible, and clearing them brings it back to full
  // opacity.
  EXPECT_EQ(recorder.calls,
            (std::vector<std::string>{"SetMaterialOpacity(14, 0)", "SetMaterialOpacity(14, 1)"}));
  CheckBox* others[] = {&room.Check2, &room.Check3, &room.Check4, &room.Check5};
  for (size_t i = 0; i < 4; ++i) {
    QTest::mouseClick(others[i], Qt::LeftButton);
    EXPECT_TRUE(state().CharBWear[i + 1]) << i;
  }
  EXPECT_EQ(recorder.calls.size(), 2u);  // only the jeans hide his body

  // The option numbers and the styles do not run alike: the second option gives style 3 and the
  // third gives style 2. Option 1 comes last, so that choosing it is a real change.
  const std::pair<OptionButton*, int> styles[] = {
      {&room.Option2, 3}, {&room.Option3, 2}, {&room.Option1, 1}};
  for (const auto& [option, style] : styles) {
    // Six pixels from the left edge and half way down, the click lands on the round button rather
    // than on the empty space beside the text.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    EXPECT_EQ(state().BoyHairStyle, style);
  }
  room.List2.setCurrentRow(1);
  // The signal is sent directly, so the current row is set first, as a real click would have done.
  Q_EMIT room.List2.itemClicked(room.List2.item(1));
  room.List1.setCurrentRow(Items(room.List1).indexOf("Okon"));
  Q_EMIT room.List1.itemClicked(room.List1.currentItem());
  EXPECT_EQ(routines, (std::vector<std::string>{"ChangeBoyHair(red)", "ChangeBoyTextures(Okon)"}));
  EXPECT_EQ(state().CharBTextureName, "");  // the file keeps the preset it read
}

}  // namespace
