// The picture window "ImageShow" as its callers drive it: the view the window implements, the
// sizes of a shown picture and what a click on the stock service's controls opens.
#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <string>

namespace picturewindow {

// The picture window. Touching it loads it, hidden, on first use. Sizes are in twips.
class PictureWindowView {
 public:
  virtual ~PictureWindowView() = default;
  virtual void setCaption(const std::string& caption) = 0;
  // The stock controls: the black bar, its label, the logo and the slogan.
  virtual void setStockControlsVisible(bool visible) = 0;
  // Shows the window modeless and without an owner; an open window stays open.
  virtual void showWindow() = 0;
  virtual void setPictureVisible(bool visible) = 0;
  // Loads the picture file and answers its natural size in hundredths of a millimetre; a file
  // that cannot be read or is no picture is a run-time error.
  virtual QSize loadPicture(const QString& path) = 0;
  virtual void setPictureSize(int widthTwips, int heightTwips) = 0;
  // The window's outer size, frame and title included.
  virtual void setWindowSize(int widthTwips, int heightTwips) = 0;
  virtual int sloganHeight() const = 0;
  virtual void setSloganTop(int topTwips) = 0;
  // The input focus to the chat window's input box when that window is shown, else to the
  // main window's.
  virtual void focusReplyInput() = 0;
};

// The program's picture window; a view that does nothing until the windows install theirs.
PictureWindowView& view();
void setView(PictureWindowView* view);

// The size of a shown picture and of its window.
struct PictureLayout {
  int pictureWidth = 0;
  int pictureHeight = 0;
  int windowWidth = 0;
  int windowHeight = 0;
};
constexpr int kPictureHeight = 5500;
constexpr int kWindowExtraHeight = 425;
constexpr int kStockWindowMinWidth = 5655;
// From the picture's natural size in hundredths of a millimetre: half of it taken as twips,
// then scaled to 5500 twips high; the stock pictures' window is at least 5655 twips wide.
PictureLayout LayoutFor(QSize natural, bool stockPicture);
// The word-picture editor's size for a picture, in twips: half its natural size, at most
// 3825 twips high with the width scaled alike.
QSize EditorPictureSize(QSize natural);
// A picture's natural size in hundredths of a millimetre from its pixels and density.
QSize NaturalSize(QSize pixels, int dotsPerMeterX, int dotsPerMeterY);

// Loads and shows the picture file in the window (hide, load, size, window size, show).
void ShowPictureFile(const QString& path, bool stockPicture);

// The stock service's two links: the add-to-cart page (the label) and the picture's page
// (the logo).
enum class StockLink { AddToCart, PicturePage };
// A click on one of them: nothing while the stock search is off; the partner page first on
// the installation's very first click, then the link's page for the last stock picture.
void StockLinkClicked(StockLink link);
// The address of a link for a picture id, and of the partner page.
std::string StockLinkAddress(StockLink link, const std::string& host, const std::string& id);
std::string PartnerAddress(const std::string& host, const std::string& partner);
// How long the first click waits between the partner page and the link's page, and how it
// waits (tests replace it); the wait holds the window thread.
void setPause(std::function<void(int ms)> pause);

}  // namespace picturewindow
