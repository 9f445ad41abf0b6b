// The general value: its text form and its conversions.
#include <gtest/gtest.h>

#include "core/Variant.h"
#include "platform/ErrorReport.h"

TEST(Variant, TextForms) {
  EXPECT_EQ(Variant().text(), "");
  EXPECT_EQ(Variant("Ann").text(), "Ann");
  EXPECT_EQ(Variant(8).text(), "8");
  EXPECT_EQ(Variant(2.5).text(), "2.5");
  EXPECT_EQ(Variant(-1).text(), "-1");
}

TEST(Variant, NumbersAndComparisons) {
  EXPECT_EQ(Variant().toInteger(), 0);  // never set counts as 0
  EXPECT_EQ(Variant("12.5").toInteger(), 12);
  // Halves go to the even neighbour, so 12.5 comes down to 12 while 13.5 goes up to 14; rounding
  // every half upwards would give 13 for the first.
  EXPECT_EQ(Variant("13.5").toInteger(), 14);
  EXPECT_TRUE(Variant("1").equals(1));
  EXPECT_TRUE(Variant(1).equals(1));
  EXPECT_FALSE(Variant("one").equals(1));
  try {
    Variant("abc").toInteger();
    FAIL();
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 13);
  }
  // 40000 is above 32767, the top of a signed 16-bit integer, so toInteger raises error 6 instead
  // of wrapping round; toLong below takes the same value.
  try {
    Variant(40000).toInteger();
    FAIL();
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), 6);
  }
  EXPECT_EQ(Variant(40000).toLong(), 40000);
}
