// The dream window and the dream options offscreen: opened from the main menu, the dream
// timer started by the turn's dream step and ticking on the real engine, the dream view drawn
// (background and wrapped sentence) and looked at, the word wrap, closing, the about box, and
// the font, colour and background choices.
#include <QPainter>
#include <QTest>

#include "core/Engine.h"
#include "core/settings/DefaultDataRoot.h"
#include "generation/DreamPicture.h"
#include "generation/Dreamer.h"
#include "generation/windows/DreamOptions.h"
#include "generation/windows/SubMind.h"
#include "generation_window_fixture.h"
#include "platform/tests/file_dialog_listing.h"
#include "platform/tests/keep_screenshot.h"
#include "platform/tests/picture_difference.h"
#include "shell/windows/MainInterface.h"
#include "shell/windows/MainMenus.h"

namespace {

const std::string sep = "\r\n\r\n";

class DreamWindowsTest : public GenerationWindowFixture {
 protected:
  void SetUp() override {
    GenerationWindowFixture::SetUp();
    dreamState() = DreamState{};
    g.BotFontDreamName = "DejaVu Sans";
    g.BotFontDreamSize = 20;
    g.BotFontDreamColorR = g.BotFontDreamColorG = g.BotFontDreamColorB = 1.0f;
    g.DreamerType = "O";
    engine::NiallRemove();
  }
  SubMind& dream() { return forms::get<SubMind>(); }
  MainInterface& main() { return forms::get<MainInterface>(); }
  // A picture of one colour saved as `name` in the data root; its path.
  std::string picture(const char* name, QColor colour) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = root.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(image.save(path));
    return path.toStdString();
  }
  static QImage single(QColor colour) {
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(colour);
    return image;
  }
  // Pixels of the dream view that are the text colour (white).
  static int whitePixels(const QImage& image, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (qGray(image.pixel(x, y)) > 200) ++count;
    return count;
  }
};

TEST_F(DreamWindowsTest, DreamPortalOpensTheWindowAndTurnsStartTheDreams) {
  g.OpeningLineDone = true;
  g.DreamLandImagePath = picture("dark.bmp", QColor(20, 30, 90));
  // The learner ends a walk at the first word it learnt: the first record fed starts with a
  // word of its own, the others with several.
  g.MemoryText = "first" + sep + "x" + sep + "y" + sep + "once a moon dreamed";
  for (int i = 0; i < 8; ++i)
    for (const char* line : {"the moon sings over the sea", "a sea sleeps under the moon",
                             "my dream flies over the hills", "we sing with the stars"})
      g.MemoryText += sep + line;
  g.MemoryText += sep;
  forms::get<MainMenus>().mnuMorvekLand->trigger();
  ASSERT_TRUE(dream().isVisible());
  EXPECT_EQ(dream().windowTitle(), "MorvekLand");
  EXPECT_FALSE(dream().rect().intersects(dream().Text1.geometry())) << "Text1 lies outside";
  // The view fills the window below its menu bar.
  EXPECT_EQ(dream().Picture1.geometry(), QRect(0, dream().MenuBar.height(), dream().width(),
                                               dream().height() - dream().MenuBar.height()));
  EXPECT_FALSE(main().DreamlandTimer.Enabled()) << "no turn has ended yet";

  DreamLandMovement();  // the end of a chat turn
  EXPECT_TRUE(main().DreamlandTimer.Enabled());
  EXPECT_EQ(main().DreamlandTimer.Interval(), kDreamTickMs);
  // The timer's own ticks: the first sentence comes on the 26th.
  QTRY_VERIFY_WITH_TIMEOUT(!main().Text11.Text().empty(), 27 * kDreamTickMs + 5000);
  const std::string made = dream().Text1.Text();
  EXPECT_GT(made.size(), 2u);
  EXPECT_EQ(main().Text11.Text(), dreamState().DreamText + "\r\n");
  EXPECT_NE(dreamState().DreamTextWrapped, "");
  main().DreamlandTimer.setEnabled(false);

  // The view: the background in the corners, the sentence in the middle.
  const QImage view = dream().Picture1.grab().toImage();
  EXPECT_LE(LargestDifference(view.copy(3, 3, 1, 1), single(QColor(20, 30, 90))), 2);
  EXPECT_EQ(whitePixels(view, QRect(0, 0, 40, 40)), 0);
  EXPECT_GT(whitePixels(view, QRect(view.width() / 4, view.height() / 3, view.width() / 2,
                                    view.height() / 3)),
            20);
  keepScreenshot(dream(), "dream_window");

  // Closing only hides it; the dreams go on.
  g.Engine3DStarted = true;
  dream().close();
  EXPECT_FALSE(dream().isVisible());
  EXPECT_TRUE(forms::isLoaded<SubMind>());
  EXPECT_FALSE(g.Engine3DStarted);
  main().DreamlandTimer.setEnabled(true);
  for (int i = 0; i < 25; ++i) main().DreamlandTimer.fire();
  const bool longSentence = dream().Text1.Text().size() > 2;
  EXPECT_EQ(std::count(main().Text11.Text().begin(), main().Text11.Text().end(), '\n'),
            longSentence ? 2 : 1);
  main().DreamlandTimer.setEnabled(false);
  // With the window hidden a turn leaves the timer alone.
  DreamLandMovement();
  EXPECT_FALSE(main().DreamlandTimer.Enabled());
}

TEST_F(DreamWindowsTest, LongSentenceIsWrappedAndCentred) {
  dream().resize(700, 420);
  dream().Show();
  dreamState().DreamText =
      "The moon sings over the sea while the stars keep watch and the night holds its breath.";
  dream().drawDreamView();
  const std::string wrapped = dreamState().DreamTextWrapped;
  EXPECT_NE(wrapped.find("\r\n"), std::string::npos);
  const QFontMetrics metrics(DreamFont());
  size_t from = 0;
  while (from < wrapped.size()) {
    const size_t end = std::min(wrapped.find("\r\n", from), wrapped.size());
    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(wrapped.substr(from, end - from))),
              (dream().Picture1.width() - 200) + metrics.horizontalAdvance(' '));
    from = end + 2;
  }
  const QImage view = dream().Picture1.grab().toImage();
  const int left = whitePixels(view, QRect(0, 0, 100, view.height()));
  const int right = whitePixels(view, QRect(view.width() - 100, 0, 100, view.height()));
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, 0);
  EXPECT_GT(whitePixels(view, view.rect()), 100);
  keepScreenshot(dream(), "dream_window_wrapped");
}

TEST_F(DreamWindowsTest, SentenceTooWideToWrapEmptiesTheSentenceBox) {
  dream().resize(260, 200);
  dream().Show();
  dream().Text1.setText("Unbreakablewordthatisfartoowide");
  dreamState().DreamText = "Unbreakablewordthatisfartoowideeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee";
  dream().drawDreamView();
  EXPECT_EQ(dream().Text1.Text(), "");
  EXPECT_EQ(dreamState().DreamTextWrapped, "");
}

// At the shipped dream font a long sentence is made smaller until it fits the view: nothing
// of it lies under the menu bar or past the window's bottom.
TEST_F(DreamWindowsTest, LongSentenceAtTheShippedFontFitsBelowTheMenu) {
  g.BotFontDreamName = "DejaVu Serif";
  g.BotFontDreamSize = 36;
  g.BotFontDreamItalic = true;
  g.DreamLandImagePath = picture("dark.bmp", QColor(20, 30, 90));
  dream().resize(640, 420);
  dream().Show();
  dreamState().DreamText =
      "I dreamed that the moon came down to the sea and asked the waves where the ships had "
      "gone, and the waves said that every ship was a wish that someone had sent out into the "
      "night to find its way home again before the morning light.";
  dream().drawDreamView();
  const QImage window = dream().grab().toImage();
  const int menu = dream().MenuBar.height();
  EXPECT_EQ(whitePixels(window, QRect(0, menu, window.width(), 2)), 0) << "no text at the top";
  EXPECT_EQ(whitePixels(window, QRect(0, window.height() - 3, window.width(), 3)), 0)
      << "no text at the bottom";
  EXPECT_GT(whitePixels(window, QRect(0, menu, window.width(), window.height() - menu)), 500);
  const std::string& wrapped = dreamState().DreamTextWrapped;
  EXPECT_NE(wrapped.find("morning light."), std::string::npos) << "all of it, in a smaller size";
  keepScreenshot(dream(), "dream_window_long_sentence");
}

TEST_F(DreamWindowsTest, AboutAndOptionsFromTheMenu) {
  dream().mnuAbout->trigger();
  ASSERT_EQ(dialogs->shown().size(), 1u);
  EXPECT_EQ(dialogs->shown()[0].text.rfind("MorvekLand v0.9\r\n\r\nThis is the beginning", 0), 0u);
  EXPECT_NE(dialogs->shown()[0].text.find("Watch for her \"ghost\""), std::string::npos);
  EXPECT_EQ(dialogs->shown()[0].caption, kProgramTitle);

  dream().mnuOptions->trigger();
  ASSERT_TRUE(forms::isLoaded<DreamOptions>());
  EXPECT_TRUE(forms::get<DreamOptions>().isVisible());
  EXPECT_EQ(forms::get<DreamOptions>().windowTitle(), "Dream Options");
  EXPECT_EQ(g.DreamerType, "P");
  keepScreenshot(forms::get<DreamOptions>(), "dream_options");
  forms::get<DreamOptions>().close();
  EXPECT_FALSE(forms::isLoaded<DreamOptions>()) << "closing unloads it";
  g.DreamerType = "O";
  dream().mnuOptions->trigger();
  EXPECT_EQ(g.DreamerType, "P");
}

TEST_F(DreamWindowsTest, FontAndColourChoice) {
  DreamOptions& options = forms::get<DreamOptions>();
  // Cancelled: nothing changes.
  options.Image1.click();
  EXPECT_EQ(g.BotFontDreamName, "DejaVu Sans");
  EXPECT_EQ(g.BotFontDreamColorR, 1.0f);

  struct Case {
    double size;
    std::optional<QColor> colour;
    int created;
    QColor stored;
  };
  const Case cases[] = {
      {36.5, QColor(255, 128, 0), 36, QColor(255, 128, 0)},
      {37.5, QColor(0, 0, 255), 38, QColor(0, 0, 255)},
      {12, std::nullopt, 12, QColor(0, 0, 255)},  // no colour picked: the colour stays
  };
  for (const auto& c : cases) {
    QFont chosen(QStringLiteral("DejaVu Serif"));
    chosen.setPointSizeF(c.size);
    chosen.setBold(true);
    chosen.setItalic(true);
    dialogs->answerFont(chosen);
    dialogs->answerColour(c.colour);
    options.Image1.click();
    EXPECT_EQ(g.BotFontDreamName, "DejaVu Serif");
    EXPECT_FLOAT_EQ(g.BotFontDreamSize, static_cast<float>(c.size));
    EXPECT_TRUE(g.BotFontDreamBold);
    EXPECT_TRUE(g.BotFontDreamItalic);
    EXPECT_FALSE(g.BotFontDreamUnderline);
    EXPECT_EQ(DreamFont().pointSize(), c.created);
    EXPECT_EQ(DreamColor(), c.stored);
  }
}

TEST_F(DreamWindowsTest, BackgroundChoiceKeepsTheDialogsFileName) {
  const std::string green = picture("green.jpg", QColor(0, 200, 0));
  dream().Show();
  DreamOptions& options = forms::get<DreamOptions>();
  g.DreamLandImagePath = "unchanged";
  options.Image2.click();  // cancelled on its first use
  EXPECT_EQ(g.DreamLandImagePath, "unchanged");

  dialogs->answerFile(green);
  options.Image2.click();
  EXPECT_EQ(g.DreamLandImagePath, green);
  const QImage view = dream().Picture1.grab().toImage();
  const QColor corner = view.pixelColor(2, 2);
  EXPECT_LT(corner.red(), 30);
  EXPECT_GT(corner.green(), 170);

  // A later cancel applies the kept file again.
  g.DreamLandImagePath = "changed meanwhile";
  options.Image2.click();
  EXPECT_EQ(g.DreamLandImagePath, green);
}

// "Change Background" on the shipped data with the real file dialog: it opens in the dream
// backgrounds' folder and lists its pictures.
TEST_F(DreamWindowsTest, BackgroundDialogListsTheShippedPictures) {
  g.DataRoot = shippedDataFolder().toStdString() + "/";  // only read
  dream().Show();
  DreamOptions& options = forms::get<DreamOptions>();
  installDialogService(std::make_unique<WidgetDialogs>());
  QString folder;
  const QStringList listed = filedialoglisting::listedBy([&] { options.Image2.click(); }, &folder);
  ScriptedDialogs::install();
  EXPECT_TRUE(folder.endsWith("3DMedia/Textures/MorvekLand")) << folder.toStdString();
  QStringList pictures;
  for (int number = 1; number <= 7; ++number)
    pictures << QStringLiteral("DreamBackground%1.jpg").arg(number);
  EXPECT_EQ(listed.join(", ").toStdString(), pictures.join(", ").toStdString());
}

}  // namespace
