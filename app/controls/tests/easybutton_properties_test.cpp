// The button's properties: start values, stored keys and defaults, assignments, the sound
// buffer and the access key taken from the caption.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "control_test_support.h"
#include "controls/ControlError.h"
#include "controls/EasyButton.h"
#include "controls/PropertyBag.h"

namespace {

// Takes over the message handler for as long as it lives and keeps the texts and styles instead of
// showing them. The handler captures this, so the recorder must stay where it was made, and must
// be declared before the calls it is to watch.
struct MessageRecorder {
  MessageRecorder() {
    // The call hands back the handler it replaced. The destructor reinstalls that one, so a
    // recorder leaves nothing behind for the next test.
    previous = controls::setMessageHandler([this](const QString& text, const QString&, int style) {
      messages << text;
      styles.push_back(style);
    });
  }
  ~MessageRecorder() { controls::setMessageHandler(previous); }
  QStringList messages;
  std::vector<int> styles;
  controls::MessageHandler previous;
};

// Returns the full path inside the temporary directory. The local QFile closes, and so flushes,
// when the function returns, which lets the caller read the bytes back at once. The file lives
// only as long as the directory object.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  QString path = dir.filePath(name);
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
  return path;
}

// Copies the built-in click into a QByteArray, so that a test can put on disk a file whose content
// the button accepts as a wave image and can compare the loaded buffer with the original.
QByteArray clickBytes() {
  const auto& bytes = EasyButton::builtInClick();
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

TEST(EasyButtonProperties, NewButtonStartsPlain) {
  QWidget host;
  // An explicit font on the host gives the Font check below something to prove: the new button has
  // to report its parent's font.
  QFont hostFont(QStringLiteral("DejaVu Serif"), 11);
  host.setFont(hostFont);
  EasyButton button(&host);
  EXPECT_EQ(button.Caption(), "");
  EXPECT_EQ(button.Align(), 0);
  EXPECT_EQ(button.UseSound(), 0);
  EXPECT_EQ(button.SoundFileName(), "");
  EXPECT_TRUE(button.Enabled());
  EXPECT_EQ(button.BackColor(), 0x00C0C0C0u);
  EXPECT_EQ(button.ForeColor(), 0x80000012u);
  EXPECT_EQ(button.Font(), hostFont);
  EXPECT_EQ(button.MousePointer(), 0);
  EXPECT_EQ(button.AccessKey(), "");
  EXPECT_TRUE(button.Picture().isNull());
  EXPECT_TRUE(button.soundBytes().empty());
}

// Reading an empty store is not a no-op. The read defaults differ from the values a new button
// starts with: Align goes from 0 to 5, the caption from empty to "Command" and UseSound from 0 to
// 1.
TEST(EasyButtonProperties, EmptyStoreReadsTheDefaults) {
  EasyButton button;
  button.ReadProperties(PropertyBag());
  EXPECT_EQ(button.Align(), 5);
  EXPECT_EQ(button.Caption(), "Command");
  EXPECT_EQ(button.BackColor(), 0x00E0E0E0u);
  EXPECT_EQ(button.ForeColor(), 0u);
  EXPECT_TRUE(button.Enabled());
  EXPECT_EQ(button.MousePointer(), 0);
  EXPECT_EQ(button.UseSound(), 1);
  // Mode 1 read from the store fills the buffer with the built-in click, without a file name.
  EXPECT_EQ(button.soundBytes(), EasyButton::builtInClick());
  EXPECT_EQ(button.SoundFileName(), "");
  EXPECT_EQ(button.AccessKey(), "");
}

// A value whose start differs from its read default has to be written, or the copy would come back
// with the default. If Align were left out, for example, the copy would read 5 instead of 0.
TEST(EasyButtonProperties, NewButtonSavedAndReadBackKeepsItsStartValues) {
  EasyButton button;
  PropertyBag bag;
  button.WriteProperties(bag);
  // Both the set of keys and their order are compared. Enabled and MousePointer are absent because
  // their start values, true and 0, equal what a read of an empty store gives.
  EXPECT_EQ(bag.keys(),
            (QStringList{"Caption", "UseSound", "Align", "BackColor", "Font", "ForeColor"}));
  EasyButton copy;
  copy.ReadProperties(bag);
  EXPECT_EQ(copy.Caption(), "");
  EXPECT_EQ(copy.Align(), 0);
  EXPECT_EQ(copy.UseSound(), 0);
  EXPECT_TRUE(copy.soundBytes().empty());
  EXPECT_EQ(copy.BackColor(), 0x00C0C0C0u);
  EXPECT_EQ(copy.ForeColor(), 0x80000012u);
}

TEST(EasyButtonProperties, MainWindowButtonsAsStored) {
  PropertyBag bag;  // as the main window stores its five buttons, in lower case
  // Keys are found whatever their case. A case-sensitive lookup would miss these entries and fall
  // back to the defaults, UseSound 1 and Align 5, which the checks below would catch.
  bag.set("caption", QString());
  bag.set("usesound", 0);
  bag.set("align", 0);
  bag.set("backcolor", 0x00C0C0C0);
  bag.set("font", QFont(QStringLiteral("MS Sans Serif"), 8));
  // 0x80000012 is 2147483666, above the largest 32-bit int, so it is stored as a 64-bit number and
  // must come back as the same unsigned colour.
  bag.set("forecolor", qint64(0x80000012));
  EasyButton button;
  button.ReadProperties(bag);
  EXPECT_EQ(button.UseSound(), 0);
  EXPECT_EQ(button.Align(), 0);
  EXPECT_EQ(button.ForeColor(), 0x80000012u);
  EXPECT_EQ(button.Font().family(), "MS Sans Serif");
  EXPECT_TRUE(button.soundBytes().empty());
}

TEST(EasyButtonProperties, AccessKeyComesFromTheCaptionOnlyWhenReadEnabled) {
  struct Case {
    QString caption;
    bool enabled;
    QString accessKey;
  };
  // The stored "x" shows which source won. An ampersand in the caption of an enabled button
  // replaces it with the following character, case kept: "Save &as" gives "a". A trailing
  // ampersand has no follower and leaves the key empty. Without an ampersand, or with Enabled
  // false, "x" stays.
  const Case cases[] = {
      {"&Play", true, "P"}, {"&Play", false, "x"}, {"Save &as", true, "a"},
      {"End&", true, ""},   {"   ", true, "x"},    {"No key", true, "x"},
  };
  for (const Case& c : cases) {
    PropertyBag bag;
    bag.set("Caption", c.caption);
    bag.set("Enabled", c.enabled);
    bag.set("AccessKey", QStringLiteral("x"));
    EasyButton button;
    button.ReadProperties(bag);
    EXPECT_EQ(button.AccessKey(), c.accessKey)
        << c.caption.toStdString() << " enabled " << c.enabled;
  }
  EasyButton button;
  button.setCaption(QStringLiteral("&Quit"));
  EXPECT_EQ(button.AccessKey(), "") << "assigning a caption leaves the access key";
}

// The lists are compared in order, so each assignment has to signal exactly once, under its own
// key, and must not set off a signal for another property.
TEST(EasyButtonProperties, AssignmentsSignalTheirKeys) {
  EasyButton button;
  QStringList keys;
  QObject::connect(&button, &EasyButton::PropertyChanged, [&](const QString& key) { keys << key; });
  button.setCaption("A");
  button.setAlign(3);
  button.setUseSound(2);
  button.setAccessKey("k");
  button.setEnabled(false);
  button.setBackColor(0x00FF0000);
  button.setForeColor(0x000000FF);
  button.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
  button.setMousePointer(2);
  button.setMouseIcon(QImage(16, 16, QImage::Format_RGB32));
  // Even a null picture given to a button that has none is signalled.
  button.setPicture(QImage());
  EXPECT_EQ(keys, (QStringList{"Caption", "Align", "UseSound", "AccessKey", "Enabled", "BackColor",
                               "ForeColor", "Font", "MousePointer", "MouseIcon", "Picture"}));
  EXPECT_TRUE(button.soundBytes().empty()) << "UseSound neither fills nor clears the buffer";
}

TEST(EasyButtonProperties, GetAlignGivesTheTextFlags) {
  // The index is the Align value. The results combine as bits: 5 is 4 and 1, 9 is 8 and 1, 6 is 4
  // and 2, 10 is 8 and 2. Values outside 0 to 8 give 0, the same as Align 4.
  const int expected[] = {5, 1, 9, 4, 0, 8, 6, 2, 10};
  for (int align = 0; align <= 8; ++align) EXPECT_EQ(EasyButton::GetAlign(align), expected[align]);
  EXPECT_EQ(EasyButton::GetAlign(9), 0);
  EXPECT_EQ(EasyButton::GetAlign(-1), 0);
}

TEST(EasyButtonSound, StoredModeFillsTheBuffer) {
  QTemporaryDir dir;
  QString wave = writeFile(dir, "ding.wav", clickBytes());
  QString text = writeFile(dir, "fake.wav", "not a wave at all, just text pretending");
  struct Case {
    int mode;
    QString file;
    int modeAfter;
    bool filledWithFile;
  };
  // With mode 2 a blank file name drops the mode to 0, while a named file that is missing or
  // refused keeps mode 2 with an empty buffer. Mode 3 loads nothing, even from a good file.
  const Case cases[] = {
      {2, wave, 2, true},
      {2, "   ", 0, false},
      {2, "", 0, false},
      {2, text, 2, false},  // not a wave image: refused
      {2, dir.filePath("missing.wav"), 2, false},
      {3, wave, 3, false},
  };
  // Declared outside the loop, so that the final check covers all the cases together.
  MessageRecorder messages;
  for (const Case& c : cases) {
    PropertyBag bag;
    bag.set("UseSound", c.mode);
    bag.set("SoundFileName", c.file);
    EasyButton button;
    button.ReadProperties(bag);
    EXPECT_EQ(button.UseSound(), c.modeAfter) << c.file.toStdString();
    EXPECT_EQ(!button.soundBytes().empty(), c.filledWithFile) << c.file.toStdString();
  }
  EXPECT_TRUE(messages.messages.isEmpty()) << "reading stored properties shows no message";
}

TEST(EasyButtonSound, AssigningAFileName) {
  QTemporaryDir dir;
  QString wave = writeFile(dir, "ding.wav", clickBytes());
  // This text has RIFF at offset 0 and WAVE at offset 8 and is still refused below, so the two
  // tags alone do not make a wave image.
  QString text = writeFile(dir, "fake.wav", "RIFF....WAVEnothing");
  MessageRecorder messages;
  EasyButton button;
  QStringList keys;
  QObject::connect(&button, &EasyButton::PropertyChanged, [&](const QString& key) { keys << key; });

  button.setSoundFileName(wave);  // loads, but the mode stays 0
  EXPECT_EQ(button.SoundFileName(), wave);
  EXPECT_EQ(button.soundBytes(), EasyButton::builtInClick());
  EXPECT_EQ(button.UseSound(), 0);
  EXPECT_EQ(keys, QStringList{"SoundFileName"});

  button.setUseSound(2);
  // Drops the signal from setUseSound, so that the list below shows only what the missing file
  // causes.
  keys.clear();
  // A missing file resets the mode to 0 and the name to empty, but signals neither change; the
  // user gets one message instead.
  button.setSoundFileName(dir.filePath("gone.wav"));
  EXPECT_EQ(messages.messages, QStringList{"File not found"});
  EXPECT_EQ(messages.styles, std::vector<int>{16});
  EXPECT_EQ(button.UseSound(), 0);
  EXPECT_EQ(button.SoundFileName(), "");
  EXPECT_TRUE(keys.isEmpty());
  EXPECT_FALSE(button.soundBytes().empty()) << "the old buffer stays, silent while the mode is 0";

  button.setSoundFileName(text);
  EXPECT_TRUE(button.soundBytes().empty()) << "a file that is no wave image is refused";

  button.setUseSound(1);
  button.setSoundFileName(QString());
  EXPECT_EQ(button.UseSound(), 0);
  // The first entry comes from the refused text file, the second from setUseSound(1) and the last
  // from the empty name. The empty name also sets the mode back to 0, without a UseSound signal.
  EXPECT_EQ(keys, (QStringList{"SoundFileName", "UseSound", "SoundFileName"}));
}

}  // namespace

namespace {
TEST(EasyButtonLifetime, DestroyingAButtonRunsNoPendingEvents) {
  auto* button = new EasyButton;
  button->setUseSound(1);
  button->GetBytes();
  bool ran = false;
  // A zero timer fires only when events are processed, so it would reveal a destructor that spins
  // the event loop.
  QTimer::singleShot(0, [&] { ran = true; });
  delete button;
  EXPECT_FALSE(ran) << "the destructor must not run the event loop";
  // Proves that the timer really was pending, so the check above did not pass by accident. It also
  // lets the lambda run while the local it refers to still exists.
  QTest::qWait(1);
  EXPECT_TRUE(ran);
}
}  // namespace
