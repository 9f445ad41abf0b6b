// The news window "Morvek News": the feed list, the item list, the article picture, the
// picture buttons Pause/Resume, Stop, Browser, the 3D view switch and the avatar room, and the
// 3D head view in its right-hand part, seen while the window is widened for it. Its logic is
// NewsReader; the window offers it NewsWorld. Closing the window hides it; the next showing
// lists the feeds afresh.
#pragma once

#include <QListWidget>
#include <QPixmap>

#include "online/NewsReader.h"
#include "platform/Timer.h"
#include "platform/windows/Controls.h"
#include "platform/windows/Forms.h"
#include "platform/windows/PictureControls.h"
#include "threed/views/windows/ViewPictureBox.h"

// A picture button: on any mouse button down it shows its pressed look, on the button up
// nothing again; the click follows the up.
class PressedLookButton : public PictureImage {
  Q_OBJECT
 public:
  PressedLookButton(QWidget* parent, std::string name, const QPixmap& pressedLook);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  const QPixmap& pressedLook_;
};

class MorvekNews : public Form, private NewsWorld {
  Q_OBJECT
 public:
  // Outer widths of the window: narrow, and widened for the 3D view (set as they stand).
  static constexpr int kNarrowTwips = 7455;
  static constexpr int kWideTwips = 13590;

  MorvekNews();
  ~MorvekNews() override;
  void Form_Load() override;

  NewsReader& reader() { return reader_; }
  bool NewsPaused() const { return NewsPaused_; }

  // The hidden picture boxes: pressed and paused looks, and the default news picture.
  QPixmap Picture1, Picture2, Picture3, Picture4, Picture6, Picture7;

  PictureImage Background;
  QListWidget List2;         // the feeds
  QListWidget List1;         // the items of the chosen feed
  PictureImage Image4;       // the article picture
  PictureImage Image1;       // pause / resume
  PressedLookButton Image2;  // stop
  PressedLookButton Image3;  // browser
  PressedLookButton Image5;  // 3D view on / off
  PressedLookButton Image6;  // avatar room
  ViewPictureBox Picture5;   // the 3D head view "News3D"
  TextBox Text1;             // the page's plain text, below the client area
  Timer TimeOutTimer;

  void List2_Click() { reader_.List2_Click(); }
  void List1_Click() { reader_.List1_Click(); }
  void Image1_Click();
  void Image2_Click() { reader_.StopSpeaking(); }
  void Image3_Click();
  void Image5_Click();
  void Image6_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void setOuterWidth(int twips);
  void load3DView();
  void loadSteps();

  // NewsWorld
  void addFeed(const std::string& name) override;
  int selectedFeed() override;
  void clearItems() override;
  void addItem(const std::string& line) override;
  int selectedItem() override;
  void showPageText(const std::string& text) override;
  void showArticlePicture(const QImage& picture) override;
  void showDefaultPicture() override;
  void showNewsImage() override;
  void setTimeOutTimer(bool on) override;
  void showFetching(const std::string& what) override;
  void stopVoices() override;
  void publishAndSpeak() override;

  NewsReader reader_;
  bool NewsPaused_ = false;
  bool closed_ = false;
};
