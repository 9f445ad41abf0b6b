// The picture window's sizing and its stock links.
#include "online/PictureWindow.h"

#include <QByteArray>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "core/SystemHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Text1252.h"

namespace picturewindow {
namespace {

// A null object: with it installed, callers such as ShowPictureFile run their whole sequence
// without a null check. Its loadPicture answers an invalid QSize, -1 by -1, whose halves LayoutFor
// truncates to 0.
class NoWindow : public PictureWindowView {
 public:
  void setCaption(const std::string&) override {}
  void setStockControlsVisible(bool) override {}
  void showWindow() override {}
  void setPictureVisible(bool) override {}
  QSize loadPicture(const QString&) override { return {}; }
  void setPictureSize(int, int) override {}
  void setWindowSize(int, int) override {}
  int sloganHeight() const override { return 0; }
  void setSloganTop(int) override {}
  void focusReplyInput() override {}
};

NoWindow& noWindow() {
  static NoWindow none;
  return none;
}

// Hands out the pointer itself by reference so that setView can assign through it; it is never
// null.
PictureWindowView*& current() {
  static PictureWindowView* view = &noWindow();
  return view;
}

std::function<void(int)>& pauseFunction() {
  static std::function<void(int)> pause = [](int ms) { QThread::msleep(ms); };
  return pause;
}

bool hostNoticeShown = false;

// An id from the service's page goes into an address path: everything but letters, digits
// and "-._~" is percent-encoded, so it cannot end the path or start a query.
std::string PathPart(const std::string& id) {
  return QUrl::toPercentEncoding(text1252::toQString(id)).toStdString();
}

}  // namespace

PictureWindowView& view() { return *current(); }

// The view is not owned. Whoever installs one must call setView(nullptr) before destroying it,
// which puts the do-nothing view back.
void setView(PictureWindowView* newView) { current() = newView ? newView : &noWindow(); }

QSize NaturalSize(QSize pixels, int dotsPerMeterX, int dotsPerMeterY) {
  // 2540 hundredths of a millimetre to the inch; a picture without a density is 96 dpi.
  const auto himetric = [](int count, int dotsPerMeter) {
    // 3780 dots per metre round to 96 dpi. Densities under 20 round to 0, and the lower bound of 1
    // in the next line then prevents a division by zero.
    const long dotsPerInch = dotsPerMeter > 0 ? std::lround(dotsPerMeter * 0.0254) : 96;
    return static_cast<int>(std::lround(count * 2540.0 / std::max(dotsPerInch, 1L)));
  };
  return {himetric(pixels.width(), dotsPerMeterX), himetric(pixels.height(), dotsPerMeterY)};
}

// A natural size of 21167 by 15875 has the halves 10583 and 7937; scaled to 5500 high, the picture
// is 7333 wide and the window 7333 by 5925.
PictureLayout LayoutFor(QSize natural, bool stockPicture) {
  PictureLayout layout;
  const int halfWidth = natural.width() / 2;
  const int halfHeight = natural.height() / 2;
  layout.pictureHeight = kPictureHeight;
  layout.pictureWidth =
      halfHeight > 0 ? static_cast<int>(halfWidth / (halfHeight / double(kPictureHeight))) : 0;
  layout.windowHeight = layout.pictureHeight + kWindowExtraHeight;
  layout.windowWidth = layout.pictureWidth;
  // Only the window is widened: a stock picture 4124 wide keeps that width inside a window of
  // 5655.
  if (stockPicture && layout.windowWidth < kStockWindowMinWidth)
    layout.windowWidth = kStockWindowMinWidth;
  return layout;
}

QSize EditorPictureSize(QSize natural) {
  constexpr int kEditorHeight = 3825;
  int width = natural.width() / 2;
  int height = natural.height() / 2;
  // Smaller pictures are not enlarged. Halves of 10583 by 7937 become 5100 by 3825; the width must
  // be computed first, while height still holds the old value.
  if (height > kEditorHeight) {
    width = static_cast<int>(width / (height / double(kEditorHeight)));
    height = kEditorHeight;
  }
  return {width, height};
}

void ShowPictureFile(const QString& path, bool stockPicture) {
  PictureWindowView& window = view();
  window.showWindow();
  // Hidden until the end, so the new picture is not seen at the previous picture's size.
  window.setPictureVisible(false);
  const PictureLayout layout = LayoutFor(window.loadPicture(path), stockPicture);
  window.setPictureSize(layout.pictureWidth, layout.pictureHeight);
  if (stockPicture) window.setSloganTop(kPictureHeight - window.sloganHeight() - 45);
  window.setWindowSize(layout.windowWidth, layout.windowHeight);
  window.setPictureVisible(true);
}

std::string StockLinkAddress(StockLink link, const std::string& host, const std::string& id) {
  if (link == StockLink::AddToCart)
    return "http://" + host + "/AddToShoppingcart/" + PathPart(id) + "/";
  return "https://" + host + "/id/" + PathPart(id);
}

std::string PartnerAddress(const std::string& host, const std::string& partner) {
  return "http://" + host + "/partner/" + PathPart(partner);
}

void setPause(std::function<void(int)> pause) {
  // An empty function restores the sleeping default. The missing-host notice may then appear once
  // more.
  pauseFunction() = pause ? std::move(pause) : [](int ms) { QThread::msleep(ms); };
  hostNoticeShown = false;
}

void StockLinkClicked(StockLink link) {
  if (!g.FotoliaOn) return;
  // Returning here leaves FotoliaFirst alone, so the partner page is still due on the first click
  // after a host is set.
  if (g.StockWebHost.empty()) {
    if (!hostNoticeShown)
      MsgBox(
          "The stock picture service has no web address yet, so its pages cannot be opened. "
          "Set it as StockWebHost= in Data\\Settings.dat.",
          vbInformation);
    hostNoticeShown = true;
    return;
  }
  if (!g.FotoliaFirst) {
    OpenBrowser(PartnerAddress(g.StockWebHost, g.StockPartner));
    g.FotoliaFirst = true;
    pauseFunction()(1000);
  }
  OpenBrowser(StockLinkAddress(link, g.StockWebHost, g.FotoliaID));
}

}  // namespace picturewindow
