// The picture windows offscreen: the picture window showing word and stock pictures with its
// links, the word-picture editor opened from the reply-tuning window, and the painting window
// composing fixture bitmaps, checked pixel by pixel.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "core/SystemHelpers.h"
#include "editors/windows/MindEd.h"
#include "keep_screenshot.h"
#include "online/PictureWindow.h"
#include "online/WordPictures.h"
#include "online/windows/AiPainting.h"
#include "online/windows/ImageEd.h"
#include "online/windows/ImageShow.h"
#include "platform/Files.h"
#include "platform/windows/Forms.h"
#include "turn_fixture.h"

namespace {

// Follows pictures from files on disk to the sizes and pixels of three windows: the reply picture,
// the word-picture editor and the painting. The fixture gives the program its own data root and
// replaces the pause and the browser with recorders that write to one list. A test first puts its
// pictures and word list under that root, then calls an entry point or clicks a control, and
// finally reads back widgets, globals and files. Windows and hooks belong to the whole program, so
// they are undone after each test.
class PictureWindowsTest : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    unloadWindows();
    // Set after the base set-up, so that this test's own folder is the one in force when a window
    // is built.
    g.DataRoot = root.path().toStdString() + "/";
    QDir(root.path()).mkpath("WordImages");
    QDir(root.path()).mkpath("Data/Fotolia/AiPaintingData");
    InstallPictureWindow();
    // Pauses are noted instead of waited for, in the same list as the opened addresses, so a test
    // can check their order. Both hooks capture this fixture and must be cleared before it is
    // destroyed.
    picturewindow::setPause([this](int ms) { opened.push_back("pause " + std::to_string(ms)); });
    systemhelpers::setUrlOpener([this](const QUrl& url) {
      opened.push_back(url.toString().toStdString());
      return true;
    });
  }
  void TearDown() override {
    // Windows go first, while the hooks and the base fixture's state are still in place.
    unloadWindows();
    picturewindow::setView(nullptr);
    picturewindow::setPause({});
    systemhelpers::setUrlOpener({});
    wordpictures::SetStockSearch({});
    TurnFixture::TearDown();
  }
  static void unloadWindows() {
    for (const char* name : {"ImageShow", "ImageEd", "AiPainting", "MindEd"})
      for (Form* form : forms::loaded())
        if (form->formName() == name) forms::unload(*form);
  }
  // A picture of two colours side by side.
  void picture(const QString& relative, QSize size, QColor left, QColor right) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(left);
    // The right half starts at width / 2: in a picture 300 wide, columns 0 to 149 have the left
    // colour and 150 to 299 the right one.
    for (int y = 0; y < size.height(); ++y)
      for (int x = size.width() / 2; x < size.width(); ++x) image.setPixel(x, y, right.rgb());
    ASSERT_TRUE(image.save(root.path() + "/" + relative));
  }

  QTemporaryDir root;
  std::vector<std::string> opened;
};

// A bitmap from rows of colour letters: r red, w white, m magenta, b blue, g green.
QImage Bitmap(const std::vector<std::string>& rows) {
  // The first row sets the width, so there must be at least one row and no later row may be
  // shorter.
  QImage image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
               QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const char c = rows[y][x];
      image.setPixel(x, y,
                     c == 'r'   ? qRgb(255, 0, 0)
                     : c == 'w' ? qRgb(255, 255, 255)
                     : c == 'm' ? qRgb(255, 0, 255)
                     : c == 'b' ? qRgb(0, 0, 255)
                                : qRgb(0, 255, 0));
    }
  return image;
}

}  // namespace

TEST_F(PictureWindowsTest, AWordPictureFillsTheWindow5500TwipsHighAndHidesTheStockControls) {
  picture("WordImages/cat.jpg", {800, 400}, Qt::darkGreen, Qt::yellow);
  g.WordImagesOn = true;
  // Each line is a file name, an equals sign and its words. The reply has to match on "kitten"
  // even though an exclamation mark follows it.
  g.WordImagesCfg = "\r\ncat.jpg= cat kitten\r\n=&@";
  wordpictures::ShowReplyPicture("I see a kitten!");
  ImageShow& window = forms::get<ImageShow>();
  ASSERT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), "ImageShow");
  // At 15 twips to the pixel, 5500 twips are 366.7 pixels, rounded to 367. The 800 x 400 picture
  // keeps its 2:1 shape, so its width is 11000 twips, or about 733 pixels.
  EXPECT_EQ(window.Image1.height(), 367);
  EXPECT_NEAR(window.Image1.width(), 733, 1);
  EXPECT_TRUE(window.Image1.isVisible());
  EXPECT_FALSE(window.Label1.isVisible());
  EXPECT_FALSE(window.Picture1.isVisible());
  EXPECT_GE(window.height(), window.Image1.height());
  EXPECT_NEAR(window.width(), window.Image1.width(), 30);
  EXPECT_TRUE(freeScreenArea().contains(window.frameGeometry()));
  // The point lies in the left, dark green half, which is (0, 128, 0). The tolerance allows for
  // the losses of JPEG and of scaling.
  const QColor shown = window.Image1.grab().toImage().pixelColor(10, 10);
  EXPECT_NEAR(shown.green(), 128, 4);
  EXPECT_LT(shown.red() + shown.blue(), 8);
  keepScreenshot(window, "ImageShow-word");
}

TEST_F(PictureWindowsTest, AStockPictureShowsTheServiceBarAndItsLinksOpenTheBrowser) {
  QDir(root.path()).mkpath("Data/Fotolia");
  picture("Data/Fotolia/123_F_456_pic.jpg", {300, 600}, Qt::blue, Qt::cyan);
  g.FotoliaOn = true;
  g.StockWebHost = "stock.example";
  g.StockPartner = "9";
  // Stands in for the online search: it leaves the picture's number in the global and returns the
  // name of a file already in the stock folder. The number 456 comes back in the links below.
  wordpictures::SetStockSearch([](const QString&) {
    g.FotoliaID = "456";
    return QStringLiteral("123_F_456_pic.jpg");
  });
  wordpictures::ShowReplyPicture("a blue sky");
  ImageShow& window = forms::get<ImageShow>();
  ASSERT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowTitle(), "FotoliaShow");
  EXPECT_TRUE(window.Label1.isVisible());
  EXPECT_TRUE(window.Label2.isVisible());
  EXPECT_EQ(window.Image1.height(), 367);
  EXPECT_NEAR(window.Image1.width(), 183, 1);
  // The slogan sits just above the picture's bottom edge.
  EXPECT_NEAR(window.Label2.geometry().bottom(), 367 - 3, 2);
  // The window is 377 pixels wide although the picture takes only about 183, so here the width
  // does not follow the picture.
  EXPECT_NEAR(window.width(), 5655 / 15, 30);
  keepScreenshot(window, "ImageShow-stock");

  QTest::mouseClick(&window.Label1, Qt::LeftButton);
  QTest::mouseClick(&window.Picture1, Qt::LeftButton);
  EXPECT_EQ(opened, (std::vector<std::string>{"http://stock.example/partner/9", "pause 1000",
                                              "http://stock.example/AddToShoppingcart/456/",
                                              "https://stock.example/id/456"}));
}

TEST_F(PictureWindowsTest, TheEditorListsShowsCleansAndSaves) {
  picture("WordImages/a.jpg", {400, 300}, Qt::red, Qt::white);
  picture("WordImages/ba.jpg", {200, 400}, Qt::blue, Qt::white);
  // writeWhole gives a false value on success. The entry for gone.jpg has no picture file, so
  // opening the editor must drop it from both the list and the file.
  ASSERT_FALSE(files::writeWhole(wordpictures::listFilePath(),
                                 "ba.jpg= tail words\r\na.jpg= first words\r\ngone.jpg= old\r\n"));
  // Opened from the reply-tuning window.
  forms::get<MindEd>().Image9.click();
  ImageEd& editor = forms::get<ImageEd>();
  ASSERT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.windowTitle(), "Image Editor");
  ASSERT_EQ(editor.List1.count(), 2);
  // The order of the list is not assumed: whichever picture comes first must be the selected one,
  // with its words shown, including the blank after the equals sign.
  const std::string first = editor.List1.item(0)->text().toStdString();
  EXPECT_EQ(g.SelectedWordImage, first);
  EXPECT_EQ(editor.Text1.Text(), first == "a.jpg" ? " first words" : " tail words");
  EXPECT_TRUE(editor.Image1.isVisible());
  EXPECT_EQ(files::readWhole(wordpictures::listFilePath()),
            "\r\nba.jpg= tail words\r\na.jpg= first words\r\n\r\n");

  // Choose a.jpg: 400 x 300 pixels is shown 5099 x 3825 twips.
  const auto items = editor.List1.findItems("a.jpg", Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1);
  // Selecting the item from code is followed by a direct call of the click handler, which loads
  // the picture and its words.
  editor.List1.setCurrentItem(items[0]);
  editor.List1_Click();
  // 5099 / 15 is 339.9, rounded to 340, and 3825 / 15 is 255.
  EXPECT_EQ(editor.Image1.size(), QSize(340, 255));
  EXPECT_EQ(editor.Text1.Text(), " first words");
  editor.Text1.setText("red  apple");
  QTest::mouseClick(&editor.Picture1, Qt::LeftButton);
  // Saving reduces the double blank to one and puts one blank after the equals sign. The line of
  // ba.jpg must stay as it was, although "a.jpg=" is also the end of "ba.jpg=".
  EXPECT_EQ(files::readWhole(wordpictures::listFilePath()),
            "\r\nba.jpg= tail words\r\na.jpg= red apple\r\n\r\n");

  EXPECT_FALSE(g.WordImagesOn);
  QTest::mouseClick(&editor.Check3, Qt::LeftButton);
  QTest::mouseClick(&editor.Check1, Qt::LeftButton);
  EXPECT_TRUE(g.WordImagesOn);
  EXPECT_TRUE(g.FotoliaOn);
  keepScreenshot(editor, "ImageEd");

  // Closing unloads it; opening again keeps the switches.
  editor.close();
  // The reference taken above must not be used from here on. The window fetched next is a new one,
  // so the switches have to come from state kept outside the window.
  EXPECT_FALSE(forms::isLoaded<ImageEd>());
  forms::get<MindEd>().Image9.click();
  EXPECT_EQ(forms::get<ImageEd>().Check3.Value(), 1);
  EXPECT_EQ(forms::get<ImageEd>().Check1.Value(), 1);
}

TEST_F(PictureWindowsTest, AnEmptyFolderListsNothingAndSaveOnlyTidiesTheFile) {
  ASSERT_FALSE(files::writeWhole(wordpictures::listFilePath(), "\r\n\r\n=&@"));
  ImageEd& editor = forms::get<ImageEd>();
  EXPECT_EQ(editor.List1.count(), 0);
  EXPECT_EQ(g.SelectedWordImage, "");
  editor.Text1.setText("words");
  editor.Picture1_Click();
  // With no picture selected the typed words are not stored. Only the line breaks change: the two
  // at the start become one, and one is added at the end.
  EXPECT_EQ(files::readWhole(wordpictures::listFilePath()), "\r\n=&@\r\n");
  EXPECT_TRUE(dialogs_->shown().empty());
}

TEST_F(PictureWindowsTest, APaintingLaysThePlainPictureOverTheZPicture) {
  const QString folder = root.path() + "/Data/Fotolia/AiPaintingData/";
  ASSERT_TRUE(Bitmap({"wmrr", "rrrr", "rrrr", "rrrr"}).save(folder + "skyZ.bmp"));
  // Twice the size: laid over the Z picture pixel for pixel at half size.
  ASSERT_TRUE(Bitmap({"wwwwwwww", "wwwwwwww", "wwwwwwww", "wwwwwwww", "wwwwbbww", "wwwwbbww",
                      "wwwwwwmm", "wwwwwwmm"})
                  .save(folder + "boat_z.bmp"));
  AiPainting& window = forms::get<AiPainting>();
  window.MakePainting();
  EXPECT_FALSE(window.isVisible());
  const QImage painting = window.Picture4.pixmap().toImage();
  ASSERT_EQ(painting.size(), QSize(4, 4));
  // Each 2 x 2 block of the larger picture covers one pixel. Blue in columns 4 and 5 of rows 4 and
  // 5 lands on (2, 2), and magenta in columns 6 and 7 of rows 6 and 7 on (3, 3). Its white lets
  // the Z picture through, whose own white and magenta in the top row survive.
  const std::vector<std::string> expected = {"wmrr", "rrrr", "rrbr", "rrrm"};
  // The format is made equal first, because images in different formats do not compare as equal.
  EXPECT_EQ(painting.convertToFormat(QImage::Format_RGB32), Bitmap(expected));

  // The Z picture went to FX1, the other to FX2; the work controls are empty again.
  EXPECT_EQ(window.controls.FX1.Picture().size(), QSize(4, 4));
  EXPECT_EQ(window.controls.FX2.Picture().size(), QSize(8, 8));
  EXPECT_TRUE(window.controls.Work1.Picture().isNull());
  EXPECT_TRUE(window.controls.Work2.Picture().isNull());
  EXPECT_TRUE(window.controls.Work3.Picture().isNull());
  using painting::MergeValues;
  const MergeValues magentaBase{false, 2, 0, true, 16711935, 100, 100};
  const MergeValues whiteBase{false, 2, 0, true, 16777215, 100, 100};
  auto overlay = [](MergeValues values) {
    values.overlayNext = true;
    return values;
  };
  // The record of merges outlasts the pictures in the work controls. Each merge is followed by one
  // with the same values and overlayNext set; the first control has a white pair and then a
  // magenta pair.
  EXPECT_EQ(
      window.controls.Work1.merges(),
      (std::vector<MergeValues>{whiteBase, overlay(whiteBase), magentaBase, overlay(magentaBase)}));
  EXPECT_EQ(window.controls.Work2.merges(),
            (std::vector<MergeValues>{magentaBase, overlay(magentaBase)}));
  EXPECT_EQ(window.controls.Work3.merges(),
            (std::vector<MergeValues>{whiteBase, overlay(whiteBase)}));
  EXPECT_TRUE(dialogs_->shown().empty());
  keepScreenshot(window, "AiPainting");
}

TEST_F(PictureWindowsTest, PaintingNamesSplitByAnUpperCaseZ) {
  const QString folder = root.path() + "/Data/Fotolia/AiPaintingData/";
  // The files stay empty because only their names are looked at. A lower-case z counts as plain,
  // and note.txt belongs to neither list.
  for (const char* name : {"aZ.bmp", "bz.bmp", "c.bmp", "note.txt"}) {
    QFile file(folder + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const painting::PaintingNames names = painting::ListNames(folder);
  EXPECT_EQ(names.withZ, QStringList{"aZ.bmp"});
  QStringList plain = names.plain;
  plain.sort();
  EXPECT_EQ(plain, (QStringList{"bz.bmp", "c.bmp"}));
}

TEST_F(PictureWindowsTest, APaintingWithoutPicturesReportsAndKeepsGoing) {
  AiPainting& window = forms::get<AiPainting>();
  window.MakePainting();
  ASSERT_EQ(dialogs_->shown().size(), 2u);  // neither kind of picture can be loaded
  EXPECT_NE(dialogs_->shown()[0].text.find("MakePainting"), std::string::npos);
  EXPECT_TRUE(window.controls.FX1.Picture().isNull());
}
