// Windows-1252 bytes to QString and back.
#include <gtest/gtest.h>

#include "platform/Text1252.h"

// Pins the conversion by a full round trip, by known typographic characters and by characters the
// code page lacks.
TEST(Text1252, EveryByteRoundTrips) {
  std::string all;
  for (int byte = 1; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
  EXPECT_EQ(text1252::fromQString(text1252::toQString(all)), all);
}

TEST(Text1252, TypographicBytesAreTheirCharacters) {
  EXPECT_EQ(text1252::toQString("\x80"), QString(QChar(0x20AC)));
  EXPECT_EQ(text1252::toQString("caf\xE9"), QStringLiteral("caf\u00E9"));
  EXPECT_EQ(text1252::fromQString(QStringLiteral("\u201Chi\u201D")), "\x93hi\x94");
}

TEST(Text1252, MissingCharactersBecomeQuestionMarks) {
  EXPECT_EQ(text1252::fromQString(QStringLiteral("a\u65E5b")), "a?b");
  // The emoji is one character but two UTF-16 units in the QString, and still gives a single
  // question mark.
  EXPECT_EQ(text1252::fromQString(QString::fromUtf8("x\xF0\x9F\x98\x80y")), "x?y");
}
