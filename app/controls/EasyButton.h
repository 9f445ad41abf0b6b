// EasyButton: the program's owner-drawn picture button with an optional click sound. Its look
// comes from one picture of four strips stacked top to bottom: normal, hover and pressed looks
// and a mask (black: visible and hot; white: not part of the button; other colours: visible
// but not hot). Without a picture it draws a plain face with a flat frame, a raised bevel or a
// sunken bevel. A caption can be drawn over either face in nine placements. While the cursor
// is over a hot part a 10 ms timer polls the cursor, so the button notices when it leaves.
// Drawing goes into a back image that stays until it is drawn again.
#pragma once

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <vector>

class PropertyBag;
class QShortcut;

class EasyButton : public QWidget {
  Q_OBJECT

 public:
  enum Look { NormalLook = 0, HoverLook = 1, PressedLook = 2 };

  // A newly placed button: empty caption centred, no sound, grey face, the host's font.
  explicit EasyButton(QWidget* parent = nullptr);
  ~EasyButton() override;

  void AboutBox() {}  // the control set defines no about window

  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);
  int Align() const { return align_; }
  void setAlign(int align);
  int UseSound() const { return useSound_; }
  void setUseSound(int mode);
  QString SoundFileName() const { return soundFileName_; }
  void setSoundFileName(const QString& name);
  bool Enabled() const { return isEnabled(); }
  void setEnabled(bool enabled);
  uint32_t BackColor() const { return backColor_; }
  void setBackColor(uint32_t color);
  uint32_t ForeColor() const { return foreColor_; }
  void setForeColor(uint32_t color);
  QFont Font() const { return font(); }
  void setFont(const QFont& font);
  int MousePointer() const { return mousePointer_; }
  void setMousePointer(int shape);
  QImage MouseIcon() const { return mouseIcon_; }
  void setMouseIcon(const QImage& icon);
  QString AccessKey() const { return accessKey_; }
  void setAccessKey(const QString& keys);
  WId hwnd() { return winId(); }
  QImage Picture() const { return picture_; }
  void setPicture(const QImage& picture);

  // An unmasked picture button keeps no window shape, which costs a moving button dearly:
  // it paints only the parts of its picture that the white mask pixels leave in and passes
  // the pointer over the rest on to whatever lies beneath, as the shape would have.
  void setUnmasked(bool unmasked);
  bool isUnmasked() const { return unmasked_; }
  // The part of the button that is its own: the mask or, unmasked, the painted shape.
  QRegion outline() const { return unmasked_ ? outline_ : mask(); }

  // Makes the sound buffer the built-in click.
  void GetBytes();

  // The stored properties the host window keeps for the button.
  void ReadProperties(const PropertyBag& bag);
  void WriteProperties(PropertyBag& bag) const;

  // The text-drawing flags of a caption placement (DT_CENTER 1, DT_RIGHT 2, DT_VCENTER 4,
  // DT_BOTTOM 8); any value outside 0 to 8 gives top left (0).
  static int GetAlign(int align);
  // The built-in click: a 78-byte wave image.
  static const std::vector<uint8_t>& builtInClick();

  // Run-time state, read by hosts and tests.
  Look drawnLook() const { return Look(drawnState_); }
  bool isTracking() const { return timer1_.isActive(); }
  bool hasPicture() const { return hasPicture_; }
  const std::vector<uint8_t>& soundBytes() const { return soundBytes_; }
  QImage backImage() const { return backImage_; }

 Q_SIGNALS:
  void Click();
  void DblClick();
  void KeyDown(int& keyCode, int& shift);
  void KeyPress(int& keyAscii);
  void KeyUp(int& keyCode, int& shift);
  void MouseDown(int button, int shift, float x, float y);
  void MouseMove(int button, int shift, float x, float y);
  void MouseUp(int button, int shift, float x, float y);
  // The stored property with this key changed; the host's stored properties are out of date.
  void PropertyChanged(const QString& key);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  void DrawMouseOut();
  void DrawUp();
  void DrawDown();
  void drawLook(int look);
  void redrawCurrentLook();
  void clearBackImage();
  void drawCaption(const QRect& textRect);
  void paintStrip(int sourceRow);
  void Timer1_Timer();
  void AccessKeyPress();
  void UserControl_Click();
  void playClick();
  void loadSoundFile(const QString& name);
  void rebuildAccessKeys();
  bool reachesButton(QPointF position) const;
  bool passOnToBeneath(QMouseEvent* event);
  void hoverBeneath(QWidget* target, const QPointF& globalPosition);
  QWidget* widgetBeneath(QPoint position) const;
  int stripHeight() const;

  QRect textRect_;
  int pressedButton_ = 0;
  int drawnState_ = NormalLook;
  bool overHotPixel_ = false;
  int pictureHeight_ = 0;
  int pictureWidth_ = 0;
  QString caption_;
  int align_ = 0;
  bool hasPicture_ = false;
  std::vector<uint8_t> soundBytes_;
  int useSound_ = 0;
  QString soundFileName_;

  uint32_t backColor_ = 0x00C0C0C0;
  uint32_t foreColor_ = 0x80000012;
  int mousePointer_ = 0;
  QImage mouseIcon_;
  QString accessKey_;
  QImage picture_;
  QImage pictureSurface_;  // the picture the strips and the hot-pixel test are read from
  QImage backImage_;
  QTimer timer1_;
  std::vector<QShortcut*> accessShortcuts_;
  int heldButtons_ = 0;             // the buttons whose press this control took
  bool leftPressOnButton_ = false;  // a left press here that a release may turn into a click
  bool unmasked_ = false;
  QRegion outline_;                // unmasked: the shape the mask would have had
  QPointer<QWidget> passedPress_;  // unmasked: the widget beneath that took a press
  QPointer<QWidget> hovered_;      // unmasked: the widget beneath the pointer is over
};
