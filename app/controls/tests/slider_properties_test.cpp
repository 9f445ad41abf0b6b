// The slider's property rules: clamping, event order, Min and Max checks, stored properties.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "control_test_support.h"
#include "controls/PropertyBag.h"
#include "controls/ucSlider.h"

namespace {
using controls::ErrorChoice;

// A horizontal slider 116 pixels long with the plain 16 x 16 thumb: a track of 100 pixels.
struct SliderFixture : ::testing::Test {
  // The watched signals are connected after the set-up, so the log holds only what a test itself
  // causes. With a track of 100 pixels and the default range of 10, one step of Value moves the
  // thumb 10 pixels.
  SliderFixture() {
    slider = std::make_unique<ucSlider>();
    slider->setOrientation(0);
    slider->resize(116, 16);
    log.watch(slider.get(), &ucSlider::Change, QStringLiteral("Change"));
    log.watch(slider.get(), &ucSlider::ArrivedFirst, QStringLiteral("ArrivedFirst"));
    log.watch(slider.get(), &ucSlider::ArrivedLast, QStringLiteral("ArrivedLast"));
  }
  std::unique_ptr<ucSlider> slider;
  EventLog log;
};

// These defaults stand in the field initialisers and again in ReadProperties and WriteProperties.
// A default changed in one place must change in all three, or an unsaved property comes back with
// another value.
TEST(SliderDefaults, NewSliderIsVerticalZeroToTenEnabledWithTip) {
  ucSlider slider;
  EXPECT_EQ(slider.Orientation(), 1);
  EXPECT_EQ(slider.Min(), 0);
  EXPECT_EQ(slider.Max(), 10);
  EXPECT_EQ(slider.Value(), 0);
  EXPECT_EQ(slider.RailStyle(), 0);
  EXPECT_TRUE(slider.Enabled());
  EXPECT_TRUE(slider.ShowValueTip());
  EXPECT_EQ(slider.BackColor(), 0x8000000Fu);
  EXPECT_EQ(slider.MousePointer(), 0);
}

TEST_F(SliderFixture, AssignmentsClampAndAnnounceOnlyChanges) {
  struct Case {
    int assigned;
    int expected;
    QStringList events;
  };
  // The rows run in order on one slider, so each depends on the one before. 20 clamps to 10 and is
  // announced; the following 10 equals the last announced value, and setValue returns before it
  // raises anything.
  const Case cases[] = {
      {5, 5, {"Change"}},
      {5, 5, {}},
      {20, 10, {"Change", "ArrivedLast"}},
      {10, 10, {}},
      {-3, 0, {"Change", "ArrivedFirst"}},
      {0, 0, {}},
      {7, 7, {"Change"}},
  };
  for (const Case& c : cases) {
    log.clear();
    slider->setValue(c.assigned);
    EXPECT_EQ(slider->Value(), c.expected) << "assigned " << c.assigned;
    EXPECT_EQ(log.events, c.events) << "assigned " << c.assigned;
  }
}

TEST_F(SliderFixture, AssignedValuePlacesTheThumbOnTheTrack) {
  slider->setValue(3);
  EXPECT_DOUBLE_EQ(slider->thumbLeft(), 30.0);
  ucSlider vertical;
  vertical.resize(16, 116);
  vertical.setValue(3);
  // The vertical minimum is at the bottom, so the offset is taken from the track's far end: 100 -
  // 100 * 3 / 10 = 70.
  EXPECT_DOUBLE_EQ(vertical.thumbTop(), 70.0);
  vertical.setValue(10);
  EXPECT_DOUBLE_EQ(vertical.thumbTop(), 0.0);
}

TEST_F(SliderFixture, RaisingMinMovesTheValueToIt) {
  slider->setValue(5);
  log.clear();
  // 5 already lies within 2..10, yet setMin assigns the new minimum to Value, so the value drops
  // to 2 and both events follow.
  slider->setMin(2);
  EXPECT_EQ(slider->Value(), 2);
  EXPECT_EQ(log.events, (QStringList{"Change", "ArrivedFirst"}));
  // The placement used the range before the change: (2 - 2) / 10.
  EXPECT_DOUBLE_EQ(slider->thumbLeft(), 0.0);
  // setMin stores the new range only after it has moved the value. This assignment uses it: 100 *
  // (10 - 2) / 8 = 100, where the old range of 10 would give 80.
  slider->setValue(10);
  EXPECT_DOUBLE_EQ(slider->thumbLeft(), 100.0);  // range is now 8
}

TEST_F(SliderFixture, LoweringMaxLeavesValueThumbAndEventsAlone) {
  slider->setValue(8);
  double thumb = slider->thumbLeft();
  log.clear();
  slider->setMax(5);
  EXPECT_EQ(slider->Max(), 5);
  EXPECT_EQ(slider->Value(), 8);
  EXPECT_DOUBLE_EQ(slider->thumbLeft(), thumb);
  EXPECT_TRUE(log.events.isEmpty());
  // 8 is clamped to 5 before it is compared with the last announced value, 8, so assigning the
  // value the slider already reads still counts as a change.
  slider->setValue(8);  // the next assignment clamps
  EXPECT_EQ(slider->Value(), 5);
}

TEST_F(SliderFixture, MinNotBelowMaxIsInvalidPropertyValue) {
  struct Case {
    ErrorChoice answer;
    bool stored;
  };
  // Each pass needs a fresh slider, because Ignore stores the refused Max of 0 while Abort leaves
  // it at 10.
  for (Case c : {Case{ErrorChoice::Ignore, true}, Case{ErrorChoice::Abort, false}}) {
    ucSlider s;
    ScriptedErrorReport report(c.answer);
    s.setMax(0);
    ASSERT_EQ(report.reported.size(), 1u);
    EXPECT_EQ(report.reported[0].number, 380);
    EXPECT_EQ(report.reported[0].object, "ucSlider");
    EXPECT_EQ(report.reported[0].procedure, "Max[Let]");
    EXPECT_EQ(s.Max() == 0, c.stored);
    // Min equal to Max is refused after either answer: 0 against 0 after Ignore, 10 against 10
    // after Abort.
    s.setMin(s.Max());
    EXPECT_EQ(report.reported.size(), 2u);
    EXPECT_EQ(report.reported[1].procedure, "Min[Let]");
  }
}

TEST_F(SliderFixture, RetryAsksAgainUntilAnotherAnswer) {
  int asked = 0;
  // Retry is answered twice and Ignore the third time, so the one assignment asks three times and
  // then stores Min.
  controls::ErrorHandler previous = controls::setErrorHandler([&](const controls::ControlError&) {
    return ++asked < 3 ? ErrorChoice::Retry : ErrorChoice::Ignore;
  });
  slider->setMin(10);
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(slider->Min(), 10);
  // The handler refers to the local counter, so it must be replaced before the test returns.
  controls::setErrorHandler(previous);
}

TEST_F(SliderFixture, MinEqualToMaxNeitherDividesByZeroNorLosesEvents) {
  ScriptedErrorReport report(ErrorChoice::Ignore);
  slider->setValue(4);
  slider->setMin(10);  // Min = Max = 10 after Ignore
  EXPECT_EQ(slider->Value(), 10);
  EXPECT_TRUE(std::isfinite(slider->thumbLeft()));
  log.clear();
  // The value moves to 3 while the range is still 0, which puts the thumb at offset 0. Setting Max
  // to 3 then makes the range 0 again.
  slider->setMin(3);
  slider->setMax(3);
  log.clear();
  slider->setValue(99);
  EXPECT_EQ(slider->Value(), 3);
  EXPECT_EQ(log.events, QStringList{});  // 3 was already announced by the Min assignment
  // -5 also clamps to 3, so setValue returns early and the thumb stays where the Min assignment
  // put it.
  slider->setValue(-5);
  EXPECT_DOUBLE_EQ(slider->thumbLeft(), 0.0);
}

TEST_F(SliderFixture, NestedAssignmentFromChangeRaisesItsOwnEventsFirst) {
  bool first = true;
  QObject::connect(slider.get(), &ucSlider::Change, [&] {
    if (first) {
      first = false;
      slider->setValue(10);
    }
  });
  // setValue records 3 as announced before it raises Change, so the nested 10 is compared with 3
  // and passes as a change of its own.
  slider->setValue(3);
  // The inner assignment announces 10 and arrives last; the outer end tests read 10 too.
  EXPECT_EQ(log.events, (QStringList{"Change", "Change", "ArrivedLast", "ArrivedLast"}));
  EXPECT_EQ(slider->Value(), 10);
}

TEST_F(SliderFixture, UnknownOrientationIsStoredAndNoLongerMovesTheThumb) {
  slider->setValue(5);
  double left = slider->thumbLeft(), top = slider->thumbTop();
  // Resetting, layout and placement act only on orientations 0 and 1; for 2 both coordinates keep
  // their last values while Value still changes.
  slider->setOrientation(2);
  slider->setValue(9);
  EXPECT_EQ(slider->Orientation(), 2);
  EXPECT_EQ(slider->Value(), 9);
  EXPECT_DOUBLE_EQ(slider->thumbLeft(), left);
  EXPECT_DOUBLE_EQ(slider->thumbTop(), top);
}

TEST(SliderStoredProperties, EmptyStoreGivesDefaultsAndDefaultsStoreNothing) {
  ucSlider slider;
  // A value other than the default shows that reading an empty store resets the field rather than
  // leaving it alone.
  slider.setValue(4);
  PropertyBag empty;
  slider.ReadProperties(empty);
  EXPECT_EQ(slider.Orientation(), 1);
  EXPECT_EQ(slider.Max(), 10);
  EXPECT_EQ(slider.Value(), 0);
  PropertyBag written;
  slider.WriteProperties(written);
  EXPECT_TRUE(written.keys().isEmpty());
}

TEST(SliderStoredProperties, WritesChangedKeysInOrderAndReadsThemBackWithoutEvents) {
  QImage thumb(15, 14, QImage::Format_RGB32), rail(113, 18, QImage::Format_RGB32);
  thumb.fill(Qt::red);
  rail.fill(Qt::blue);
  ucSlider source;
  source.setOrientation(0);
  source.setRailStyle(99);
  source.setSliderImage(thumb);
  source.setRailImage(rail);
  source.setMin(-5);
  source.setMax(50);
  // Value must come after Min and Max: setMin would overwrite it with -5, and under the old Max of
  // 10 it would clamp to 10.
  source.setValue(12);
  source.setBackColor(0x00FFC0C0);
  source.setShowValueTip(false);
  source.setEnabled(false);
  source.setMousePointer(4);
  PropertyBag bag;
  source.WriteProperties(bag);
  // The order is that of the writes in WriteProperties. MouseIcon is absent because it was left at
  // its default, a null image.
  EXPECT_EQ(bag.keys(),
            (QStringList{"BackColor", "Enabled", "MousePointer", "SliderImage", "Orientation",
                         "RailImage", "RailStyle", "ShowValueTip", "Min", "Max", "Value"}));
  EXPECT_EQ(bag.read("orientation", 1).toInt(), 0);  // keys match without regard to case

  ucSlider copy;
  EventLog log;
  log.watch(&copy, &ucSlider::Change, QStringLiteral("Change"));
  copy.ReadProperties(bag);
  EXPECT_EQ(copy.Orientation(), 0);
  EXPECT_EQ(copy.RailStyle(), 99);
  EXPECT_EQ(copy.Min(), -5);
  EXPECT_EQ(copy.Max(), 50);
  EXPECT_EQ(copy.Value(), 12);
  EXPECT_EQ(copy.BackColor(), 0x00FFC0C0u);
  EXPECT_FALSE(copy.ShowValueTip());
  EXPECT_FALSE(copy.Enabled());
  EXPECT_EQ(copy.MousePointer(), 4);
  EXPECT_EQ(copy.SliderImage(), thumb);
  EXPECT_EQ(copy.RailImage(), rail);
  copy.setValue(12);  // the value taken over counts as announced
  EXPECT_TRUE(log.events.isEmpty());
  PropertyBag again;
  copy.WriteProperties(again);
  EXPECT_EQ(again.keys(), bag.keys());
}

TEST(SliderStoredProperties, StoredValuesAreTakenAsStored) {
  PropertyBag bag;
  bag.set("min", 5);
  bag.set("max", 5);  // Min equal to Max: no range to divide by
  // Reading fills the fields directly, without the setters' checks, so 40 stays above Max until a
  // later assignment clamps it.
  bag.set("value", 40);
  ucSlider slider;
  slider.ReadProperties(bag);
  EXPECT_EQ(slider.Value(), 40);
  EXPECT_TRUE(std::isfinite(slider.thumbLeft()));
  EXPECT_TRUE(std::isfinite(slider.thumbTop()));
}

TEST(SliderStoredProperties, BadStoredNumbersAreReportedAndSkipped) {
  struct Case {
    const char* key;
    QVariant stored;
    int error;
  };
  // Text that is no number gives 13; a number outside the property's range gives 6. MousePointer
  // is held to 16 bits, so 40000 exceeds its limit of 32767.
  const Case cases[] = {
      {"Min", QStringLiteral("abc"), 13},
      {"Max", QVariant(qint64(1) << 40), 6},
      {"MousePointer", 40000, 6},
  };
  for (const Case& c : cases) {
    ScriptedErrorReport report(ErrorChoice::Ignore);
    PropertyBag bag;
    bag.set(c.key, c.stored);
    bag.set("Value", 7);
    ucSlider slider;
    slider.ReadProperties(bag);
    // Exactly one report also shows that the skipped key kept its earlier field value, from which
    // the range is still computed without an error.
    ASSERT_EQ(report.reported.size(), 1u) << c.key;
    EXPECT_EQ(report.reported[0].number, c.error) << c.key;
    EXPECT_EQ(report.reported[0].procedure, "UserControl_ReadProperties");
    EXPECT_EQ(slider.Value(), 7) << "the keys after the bad one are still read";
  }
}

}  // namespace
