// The word wrap over the engine's text measure (the recording fake measures 10 pixels a
// character), its kept results, and the two colour conversions.
#include <gtest/gtest.h>

#include "threed/views/TextWrap.h"
#include "threed_fixture.h"

namespace {

class TextWrapTest : public ThreeDFixture {
 protected:
  void SetUp() override {
    ThreeDFixture::SetUp();
    threed::Init3DEngine();
  }
  std::string wrap(const std::string& text, int16_t width) {
    return threed::WordWrapText(*fake, text, "dreamoutmessage", width, [this] { ++emptied; });
  }
  int emptied = 0;
};

TEST_F(TextWrapTest, Cases) {
  struct Case {
    const char* text;
    int16_t width;
    const char* wrapped;
    bool empties;
  };
  const Case cases[] = {
      {"", 0, "", false},
      {"", -1, "", true},                   // below zero even the empty text is too wide
      {"abcde", 50, "abcde", false},        // fits exactly
      {"ab\r\ncd", 20, "ab\r\ncd", false},  // its own line breaks untouched
      {"unbreakable", 50, "", true},
      {"aa bb cc", 60, "aa bb \r\ncc", false},
      {"aa bb cc dd", 30, "aa \r\nbb \r\ncc \r\ndd", false},
      {"  aa bb", 50, "  aa \r\nbb", false},  // leading blanks stay on the first line
      // A word wider than the width stands alone on its line and the wrap goes on.
      {"a verylongword b", 50, "a \r\nverylongword \r\nb", false},
      {"verylongword b c", 50, "verylongword \r\nb c", false},
      {"one two three", -100, "one \r\ntwo \r\nthree", false},
  };
  for (const Case& c : cases) {
    threed::ForgetWrappedTexts();
    emptied = 0;
    EXPECT_EQ(wrap(c.text, c.width), c.wrapped) << c.text << " in " << c.width;
    EXPECT_EQ(emptied, c.empties ? 1 : 0) << c.text << " in " << c.width;
  }
}

TEST_F(TextWrapTest, KeptWhileTextFontAndWidthAreUnchanged) {
  const std::string text = "the moon sings over the sea";
  const std::string first = wrap(text, 80);
  const int measured = fake->measures;
  EXPECT_GT(measured, 0);
  EXPECT_EQ(wrap(text, 80), first);
  EXPECT_EQ(fake->measures, measured) << "measured once";
  EXPECT_NE(wrap(text, 120), first);
  EXPECT_GT(fake->measures, measured);
  const int again = fake->measures;
  fake->CreateFont("dreamoutmessage", "DejaVu Serif", 20, false, false, false);
  wrap(text, 120);
  EXPECT_GT(fake->measures, again) << "a new font is measured anew";
  // A kept text that empties the box empties it every time it is asked for.
  emptied = 0;
  wrap("unbreakable", 20);
  wrap("unbreakable", 20);
  EXPECT_EQ(emptied, 2);
}

TEST(ColourConversionTest, ColorCodeToRGB) {
  struct Case {
    int32_t code;
    float red, green, blue;
  };
  const Case cases[] = {
      {0x0000FF, 1, 0, 0},
      {0xFF0000, 0, 0, 1},
      {0x808080, 128 / 255.0f, 128 / 255.0f, 128 / 255.0f},
      {0x7F123456, 0x56 / 255.0f, 0x34 / 255.0f, 0x12 / 255.0f},  // the top byte ignored
      {-1, -1 / 255.0f, 0, 0},
  };
  for (const Case& c : cases) {
    float red = 9, green = 9, blue = 9;
    ColorCodeToRGB(c.code, red, green, blue);
    EXPECT_FLOAT_EQ(red, c.red) << c.code;
    EXPECT_FLOAT_EQ(green, c.green) << c.code;
    EXPECT_FLOAT_EQ(blue, c.blue) << c.code;
  }
}

TEST(ColourConversionTest, Dialog2RGB) {
  struct Case {
    double value;
    int32_t red, green, blue;
  };
  const Case cases[] = {
      {255, 255, 0, 0},
      {16711680, 0, 0, 255},
      {0x123456, 0x56, 0x34, 0x12},
      {-1, 255, 255, 255},
  };
  for (const Case& c : cases) {
    int32_t red = -9, green = -9, blue = -9;
    Dialog2RGB(c.value, red, green, blue);
    EXPECT_EQ(std::vector<int32_t>({red, green, blue}),
              std::vector<int32_t>({c.red, c.green, c.blue}))
        << c.value;
  }
  int32_t red = -9, green = -9, blue = -9;
  EXPECT_TRUE(Dialog2RGB(std::string("16711680"), red, green, blue));
  EXPECT_EQ(std::vector<int32_t>({red, green, blue}), std::vector<int32_t>({0, 0, 255}));
  red = green = blue = -9;
  EXPECT_FALSE(Dialog2RGB(std::string("blue"), red, green, blue));
  EXPECT_EQ(red, -9);
}

}  // namespace
