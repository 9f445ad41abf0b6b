// The relation-type picker offscreen on the recording engine: the list and its type numbers
// and texts, the first opening, picks that reach the engine and show a type's picture and
// note, saving notes, the large picture, hiding and reopening; and the shipped pictures the
// build computes for every type.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "core/settings/DefaultDataRoot.h"
#include "editors/RelationTypes.h"
#include "editors/windows/ZavidurUdud.h"
#include "keep_screenshot.h"
#include "platform/windows/Forms.h"
#include "turn_fixture.h"

namespace {

class RelationPickerTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    unloadWindows();
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("Data/Fractals");
    QDir(root.path()).mkpath("Images/Fractals");
    picture("001", Qt::red, 60);
    picture("036", Qt::green, 90);
    picture("117", Qt::blue, 120);
    note("001", "globe notes");
    note("117", "tuvel notes");
  }
  void TearDown() override {
    unloadWindows();
    TurnFixture::TearDown();
  }
  static void unloadWindows() {
    for (Form* form : forms::loaded())
      if (form->formName() == "ZavidurUdud" || form->formName() == "FractShow")
        forms::unload(*form);
  }
  void picture(const char* digits, Qt::GlobalColor colour, int width) {
    QImage image(width, 40, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(root.path() + "/Images/Fractals/Fractal" + digits + ".jpg", "JPG"));
  }
  void note(const char* digits, const std::string& text) {
    QFile file(root.path() + "/Data/Fractals/Fractal" + digits + ".dat");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }
  std::string noteFile(const char* digits) const {
    QFile file(root.path() + "/Data/Fractals/Fractal" + digits + ".dat");
    if (!file.open(QIODevice::ReadOnly)) return "(missing)";
    return file.readAll().toStdString();
  }
  ZavidurUdud& picker() { return forms::get<ZavidurUdud>(); }
  void pick(const char* entry) {
    const int row = picker().Combo1.findText(QString::fromLatin1(entry));
    ASSERT_GE(row, 0) << entry;
    picker().Combo1.setCurrentIndex(row);
    picker().Combo1_Click();
  }
  // The colour in the middle of a shown picture (the JPEG keeps it within a few steps).
  static QColor middleOf(const QPixmap& shown) {
    const QImage image = shown.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
  }

  QTemporaryDir root;
};

}  // namespace

TEST(RelationTypes, EntriesGiveTheirNumbersAndThreeDigitTexts) {
  struct Case {
    const char* entry;
    int type;
    const char* digits;
  };
  for (const Case& c :
       {Case{"Globe, RelType-1", 1, "001"}, Case{"Newton Variation 4, RelType-36", 36, "036"},
        Case{"Tuvel 12, RelType-117", 117, "117"}, Case{"Singularity, RelType-0", 0, "000"},
        Case{"z=z*z*z*z+c, RelType-10", 10, "010"}, Case{"z=z*z*z*z+c, RelType-11", 11, "011"}}) {
    SCOPED_TRACE(c.entry);
    EXPECT_NE(std::find_if(relationtypes::kEntries.begin(), relationtypes::kEntries.end(),
                           [&](const char* e) { return std::string(e) == c.entry; }),
              relationtypes::kEntries.end());
    EXPECT_EQ(relationtypes::TypeNumber(c.entry), c.type);
    EXPECT_EQ(relationtypes::ThreeDigitText(static_cast<int16_t>(c.type)), c.digits);
  }
  // The 63 numbers: 0 to 11, 18 to 25, 36 to 45, 62 to 78, 86 to 89, 102, 104, 108 to 117.
  std::set<int> expected;
  for (auto [from, to] : {std::pair{0, 11},
                          {18, 25},
                          {36, 45},
                          {62, 78},
                          {86, 89},
                          {102, 102},
                          {104, 104},
                          {108, 117}})
    for (int n = from; n <= to; ++n) expected.insert(n);
  std::set<int> found;
  for (const char* entry : relationtypes::kEntries) found.insert(*relationtypes::TypeNumber(entry));
  EXPECT_EQ(found, expected);
  EXPECT_EQ(std::string(relationtypes::kEntries[20]), "Newton Variation 4, RelType-36");
}

TEST_F(RelationPickerTest, FirstOpeningShowsTypeOneWithoutTellingTheEngine) {
  ZavidurUdud& w = picker();
  EXPECT_EQ(log(), "");
  EXPECT_EQ(g.CurrentFractal, 1);
  EXPECT_EQ(w.Combo1.count(), 63);
  EXPECT_EQ(w.Combo1.currentIndex(), -1);
  EXPECT_EQ(w.Combo1.currentText(), ZavidurUdud::kPrompt);
  // The prompt shows whole, to "Mind".
  const QLineEdit& prompt = *w.Combo1.lineEdit();
  EXPECT_LE(
      QFontMetrics(prompt.font()).horizontalAdvance(QString::fromLatin1(ZavidurUdud::kPrompt)) + 4,
      prompt.contentsRect().width());
  EXPECT_EQ(w.Text1.Text(), "globe notes");
  ASSERT_TRUE(w.Image1.hasPicture());
  EXPECT_GT(middleOf(w.Image1.Picture()).red(), 200);
  EXPECT_EQ(g.CurrentFractalPicture, g.DataRoot + "Images\\Fractals\\Fractal001");
  // Show large and save right away use type 1.
  w.Image3.click();
  ASSERT_TRUE(forms::isLoaded<FractShow>());
  FractShow& show = forms::get<FractShow>();
  EXPECT_TRUE(show.Visible());
  EXPECT_EQ(show.Picture1.pixmap().size(), QSize(60, 40));  // its own size, not stretched
  w.Text1.setText("first");
  w.Image2.click();
  EXPECT_EQ(noteFile("001"), "first\r\n");
}

TEST_F(RelationPickerTest, PicksReachTheEngineAndShowTheTypesPictureAndNote) {
  ZavidurUdud& w = picker();
  w.Text1.setText("unsaved edit of type 1");
  pick("Newton Variation 4, RelType-36");
  EXPECT_EQ(log(), "RelType:36;");
  EXPECT_EQ(g.CurrentFractal, 36);
  EXPECT_EQ(w.Text1.Text(), "");  // 036 has no note: the box stays empty
  EXPECT_GT(middleOf(w.Image1.Picture()).green(), 200);
  EXPECT_EQ(noteFile("001"), "globe notes");  // the edit is lost, the file unchanged
  pick("Tuvel 12, RelType-117");
  EXPECT_EQ(w.Text1.Text(), "tuvel notes");
  pick("Singularity, RelType-0");
  EXPECT_EQ(log(), "RelType:36;RelType:117;RelType:0;");
  EXPECT_EQ(g.CurrentFractalPicture, g.DataRoot + "Images\\Fractals\\Fractal000");

  // No picture 000: the pick is reported, the engine already has the type, and Ignore goes
  // on with the note.
  ASSERT_FALSE(dialogs_->shown().empty());
  EXPECT_EQ(dialogs_->shown().back().text.substr(0, 8), "Error 53");
  EXPECT_FALSE(w.Image1.hasPicture());
  EXPECT_EQ(w.Text1.Text(), "");

  // Saving replaces the whole note; a second save leaves only the second text.
  pick("Newton Variation 4, RelType-36");
  w.Text1.setText("one");
  w.Image2.click();
  w.Text1.setText("two");
  w.Image2.click();
  EXPECT_EQ(noteFile("036"), "two\r\n");
  // Show large follows the pick.
  w.Image3.click();
  EXPECT_EQ(forms::get<FractShow>().Picture1.pixmap().size(), QSize(90, 40));
  keepScreenshot(forms::get<FractShow>(), "relation-picture");
}

TEST_F(RelationPickerTest, NotesNeedTheirFolderAndTheLargePictureItsFile) {
  ZavidurUdud& w = picker();
  ASSERT_TRUE(QDir(root.path() + "/Data/Fractals").removeRecursively());
  dialogs_->clear();
  w.Text1.setText("nowhere to go");
  w.Image2.click();
  ASSERT_EQ(dialogs_->shown().size(), 1u);
  EXPECT_EQ(dialogs_->shown()[0].text.substr(0, 8), "Error 76");
  EXPECT_FALSE(QDir(root.path() + "/Data/Fractals").exists());  // never made here

  ASSERT_TRUE(QFile::remove(root.path() + "/Images/Fractals/Fractal001.jpg"));
  dialogs_->clear();
  w.Image3.click();
  EXPECT_TRUE(forms::get<FractShow>().Visible());  // opened before the picture fails
  ASSERT_EQ(dialogs_->shown().size(), 1u);
  EXPECT_EQ(dialogs_->shown()[0].text.substr(0, 8), "Error 53");
}

TEST_F(RelationPickerTest, HidingAndReopeningKeepsWhatWasShown) {
  ZavidurUdud& w = picker();
  w.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  pick("Tuvel 12, RelType-117");
  w.Text1.setText("edited, not saved");
  keepScreenshot(w, "relation-picker");
  w.Image4.click();
  EXPECT_FALSE(w.Visible());
  w.close();
  EXPECT_TRUE(forms::isLoaded<ZavidurUdud>());
  w.Show();
  EXPECT_EQ(&picker(), &w);
  EXPECT_EQ(w.Combo1.currentText(), "Tuvel 12, RelType-117");
  EXPECT_EQ(w.Text1.Text(), "edited, not saved");
  EXPECT_EQ(g.CurrentFractal, 117);
  EXPECT_EQ(log(), "RelType:117;");
}

TEST(RelationTypePictures, EveryTypeHasAPictureOfItsOwn) {
  std::set<QByteArray> seen;
  for (const char* entry : relationtypes::kEntries) {
    const std::string digits = relationtypes::ThreeDigitText(*relationtypes::TypeNumber(entry));
    const QString path =
        shippedDataFolder() + "/Images/Fractals/Fractal" + QString::fromStdString(digits) + ".jpg";
    const QImage image(path);
    ASSERT_FALSE(image.isNull()) << path.toStdString();
    EXPECT_EQ(image.size(), QSize(800, 600)) << digits;
    seen.insert(QCryptographicHash::hash(
        QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
        QCryptographicHash::Md5));
  }
  EXPECT_EQ(seen.size(), relationtypes::kEntries.size());  // no two types look the same
}

// "Show Large" shows the shipped picture at its own size, and it fills the window edge to edge.
TEST_F(RelationPickerTest, ShowLargeFillsItsWindowWithTheShippedPicture) {
  g.DataRoot = shippedDataFolder().toStdString() + "/";  // only read
  picker().Image3.click();
  FractShow& show = forms::get<FractShow>();
  ASSERT_TRUE(show.Visible());
  const QSize picture = show.Picture1.pixmap().size();
  EXPECT_GE(picture.width(), show.width());
  EXPECT_GE(picture.height(), show.height());
  const QImage shot = show.grab().toImage();
  const QColor grey = show.palette().color(QPalette::Window);
  for (const QPoint corner : {QPoint(shot.width() - 2, shot.height() - 2),
                              QPoint(shot.width() - 2, 1), QPoint(1, shot.height() - 2)})
    EXPECT_NE(shot.pixelColor(corner), grey) << corner.x() << "," << corner.y();
  keepScreenshot(show, "fractal-show");
}
