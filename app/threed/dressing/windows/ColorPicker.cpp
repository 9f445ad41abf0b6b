// The colour picker window.
#include "threed/dressing/windows/ColorPicker.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <cmath>

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"
#include "threed/characters/CharacterDressing.h"
#include "threed/dressing/ColourPickerPictures.h"

namespace {

// Turns mouse picks and typed numbers into one colour, which Picture4's back colour holds. A mouse
// pick runs through TakeColour, which sets that colour, and AfterPick, which copies it to
// CurrentColor and has RGBPicker refill the boxes and the bar. Typed numbers go the other way:
// Box_KeyDown reads the boxes and sets Picture4 and the bar, leaving CurrentColor and ColorParts
// alone. CheckAndChangeColor receives only a colour, so ShowColourPicker stores the item's name in
// the shared dressing state before the window shows.
constexpr const char* kWindow = "frmColorPicker";
constexpr int kClientWidth = 291, kClientHeight = 361;
constexpr uint32_t kWhite = 0xFFFFFF;

// Converts at 15 twips to the pixel. Each division drops its remainder, so the bar's width of 230
// becomes 15.
QRect Twips(int left, int top, int width, int height) {
  return QRect(left / 15, top / 15, width / 15, height / 15);
}

// Packs red into the low byte, green into the next and blue above it: 200, 100, 50 gives 0x3264C8.
// Nothing is masked, so a part outside 0 to 255 would spill into its neighbours.
uint32_t Rgb(int32_t red, int32_t green, int32_t blue) {
  return static_cast<uint32_t>(red | (green << 8) | (blue << 16));
}

}  // namespace

frmColorPicker::frmColorPicker()
    : Form(kWindow),
      Picker1(this),
      Light(this),
      Picture3(this),
      Frame1(QStringLiteral("RGB"), this),
      LabelRed(QStringLiteral("Red"), &Frame1),
      LabelGreen(QStringLiteral("Green"), &Frame1),
      LabelBlue(QStringLiteral("Blue"), &Frame1),
      txtR(&Frame1, kWindow, "txtR"),
      txtG(&Frame1, kWindow, "txtG"),
      txtB(&Frame1, kWindow, "txtB"),
      Label1(QStringLiteral("Selected Color"), this),
      Picture4(this),
      cmdOk(QStringLiteral("&OK"), this),
      Command2(QStringLiteral("&Cancel"), this),
      Command3(QStringLiteral(">>"), this) {
  setWindowTitle(QStringLiteral("Color Picker"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                 Qt::WindowTitleHint);
  setFixedSize(kClientWidth, kClientHeight);
  Picker1.setObjectName(QStringLiteral("Picker1"));
  Light.setObjectName(QStringLiteral("Light"));
  Picture3.setObjectName(QStringLiteral("Picture3"));
  Picture4.setObjectName(QStringLiteral("Picture4"));
  Picker1.setGeometry(Twips(90, 120, 2685, 2850));
  Light.setGeometry(Twips(2850, 120, 230, 2850));
  Picture3.setGeometry(Twips(90, 3015, 3000, 255));
  // The RGB frame ends above the preview's caption, which the stored layout lets overlap it.
  Frame1.setGeometry(6, 225, 201, 54);
  const QLabel* labels[] = {&LabelRed, &LabelGreen, &LabelBlue};
  TextBox* boxes[] = {&txtR, &txtG, &txtB};
  const int lefts[] = {195, 1170, 2130};
  for (int i = 0; i < 3; ++i) {
    const_cast<QLabel*>(labels[i])->setGeometry(lefts[i] / 15, 14, 40, 14);
    boxes[i]->setGeometry(lefts[i] / 15, 29, 38, 19);
    boxes[i]->editor()->installEventFilter(this);
  }
  Label1.setGeometry(6, 280, 105, 16);
  Picture4.setGeometry(Twips(90, 4455, 2985, 435));
  cmdOk.setGeometry(Twips(90, 4980, 1215, 375));
  Command2.setGeometry(Twips(1410, 4980, 1215, 375));
  // Below the client area in the stored layout; here beside Cancel, where the mouse reaches it.
  Command3.setGeometry(182, 332, 25, 25);
  // Fifteen rows of three: i % 3 picks the column, i / 3 the row's top. Swatch 7 stands in column
  // 1 of row 2, at 3600 twips or 240 pixels from the left.
  for (size_t i = 0; i < Picture1.size(); ++i) {
    auto& swatch = Picture1[i];
    swatch = std::make_unique<PickBox>(this);
    swatch->setObjectName(QStringLiteral("Picture1_%1").arg(i));
    swatch->setGeometry(
        Twips(3240 + 360 * static_cast<int>(i % 3), threed::kPaletteRowTops[i / 3], 255, 255));
    swatch->setBackColor(threed::kPaletteColours[i]);
    const int index = static_cast<int>(i);
    swatch->onPress = [this, index](Qt::MouseButton button, QPoint) {
      errorreport::run(kWindow, "Picture1_MouseDown", [&] { Picture1_MouseDown(index, button); });
    };
    swatch->onMove = [this, index](Qt::MouseButtons buttons, QPoint) {
      errorreport::run(kWindow, "Picture1_MouseMove", [&] { Picture1_MouseMove(index, buttons); });
    };
  }
  // The field's, the strip's and the bar's handlers skip a failing step without a word.
  const auto quietly = [](const std::function<void()>& step) { errorreport::trySilently(step); };
  // The helper is captured by value because it is a local of the constructor, which the handlers
  // outlive.
  Picker1.onMove = [=, this](Qt::MouseButtons b, QPoint p) {
    quietly([&] { Picker1_MouseMove(b, p); });
  };
  Picker1.onRelease = [=, this](Qt::MouseButton b, QPoint p) {
    quietly([&] { Picker1_MouseUp(b, p); });
  };
  Picture3.onMove = [=, this](Qt::MouseButtons b, QPoint p) {
    quietly([&] { Picture3_MouseMove(b, p); });
  };
  Picture3.onRelease = [=, this](Qt::MouseButton b, QPoint p) {
    quietly([&] { Picture3_MouseUp(b, p); });
  };
  Light.onMove = [=, this](Qt::MouseButtons b, QPoint p) {
    quietly([&] { Light_MouseMove(b, p); });
  };
  connect(&cmdOk, &QPushButton::clicked, this,
          [this] { errorreport::run(kWindow, "cmdOk_Click", [this] { cmdOk_Click(); }); });
  connect(&Command2, &QPushButton::clicked, this,
          [this] { errorreport::run(kWindow, "Command2_Click", [this] { Command2_Click(); }); });
  connect(&Command3, &QPushButton::clicked, this,
          [this] { errorreport::run(kWindow, "Command3_Click", [this] { Command3_Click(); }); });
  setTabOrder(txtR.editor(), txtG.editor());
  setTabOrder(txtG.editor(), txtB.editor());
  setTabOrder(txtB.editor(), &cmdOk);
  setTabOrder(&cmdOk, &Command2);
  setTabOrder(&Command2, &Command3);
}

frmColorPicker::~frmColorPicker() = default;

void frmColorPicker::Form_Load() {
  Picker1.setPicture(threed::ColourField());
  Picture3.setPicture(threed::ShadeStrip());
  // RGBPicker and Box_KeyDown draw into the picture Light already holds, so it needs one of the
  // bar's full size, 15 by 190 pixels, before the first pick.
  QImage bar(Light.width(), Light.height(), QImage::Format_RGB32);
  bar.fill(Qt::white);
  Light.setPicture(bar);
  Picture4.setBackColor(kWhite);
  for (TextBox* b : {&txtR, &txtG, &txtB}) b->setText("255");
}

TextBox& frmColorPicker::box(int n) { return n == 0 ? txtR : n == 1 ? txtG : txtB; }

// Without a colour the preview stays as it was. The callers go on to AfterPick all the same, which
// then works from the kept colour.
void frmColorPicker::TakeColour(std::optional<uint32_t> colour) {
  if (colour) Picture4.setBackColor(*colour);
}

// Steps 4 to 6 of every mouse pick: the colour kept, split and shown on the bar.
void frmColorPicker::AfterPick() {
  CurrentColor = Picture4.BackColor();
  RGBPicker();
}

// ColorParts[3] takes the whole colour and slots 0 to 2 its red, green and blue: 0x3264C8 gives
// 200, 100 and 50. A failed conversion counts as 0, black.
void frmColorPicker::RGBPicker() {
  ColorParts[3] = numbers::toLong(CurrentColor).value_or(0);
  ColorParts[0] = ColorParts[3] & 0xFF;
  ColorParts[1] = (ColorParts[3] >> 8) & 0xFF;
  ColorParts[2] = (ColorParts[3] >> 16) & 0xFF;
  txtR.setText(numbers::formatWhole(ColorParts[0]));
  txtG.setText(numbers::formatWhole(ColorParts[1]));
  txtB.setText(numbers::formatWhole(ColorParts[2]));
  // The ramp holds red and green and runs blue through i. It replaces a ramp over another
  // component that Box_KeyDown may have left.
  QImage bar = Light.Picture();
  threed::DrawRamp(bar, [&](int i) { return Rgb(ColorParts[0], ColorParts[1], i); });
  Light.setPicture(bar);
}

void frmColorPicker::Picker1_MouseMove(Qt::MouseButtons buttons, QPoint at) {
  // The whole set of held buttons is compared, so a drag with left and right down together is
  // ignored.
  if (buttons != Qt::LeftButton) return;
  Picker1.clearMarker();
  TakeColour(Picker1.ColourAt(at));
  AfterPick();
}

// Does what a move does and then colours the item, a step the moves leave out. The marker goes on
// last, at the release point, even when no colour was found there.
void frmColorPicker::Picker1_MouseUp(Qt::MouseButton button, QPoint at) {
  if (button != Qt::LeftButton) return;
  TakeColour(Picker1.ColourAt(at));
  AfterPick();
  threed::CheckAndChangeColor(Picture4.BackColor());
  Picker1.setMarker(at);
}

void frmColorPicker::Picture3_MouseMove(Qt::MouseButtons buttons, QPoint at) {
  if (buttons != Qt::LeftButton) return;
  Picker1.clearMarker();
  TakeColour(Picture3.ColourAt(at));
  AfterPick();
}

void frmColorPicker::Picture3_MouseUp(Qt::MouseButton button, QPoint at) {
  if (button != Qt::LeftButton) return;
  Picker1.clearMarker();
  TakeColour(Picture3.ColourAt(at));
  AfterPick();
  threed::CheckAndChangeColor(Picture4.BackColor());
}

// The bar has no release handler, so a colour picked here reaches the item when OK is pressed.
void frmColorPicker::Light_MouseMove(Qt::MouseButtons buttons, QPoint at) {
  if (buttons != Qt::LeftButton) return;
  TakeColour(Light.ColourAt(at));
  AfterPick();
}

void frmColorPicker::Picture1_MouseDown(int index, Qt::MouseButton button) {
  if (button != Qt::LeftButton) return;
  Picker1.clearMarker();
  TakeColour(Picture1[static_cast<size_t>(index)]->BackColor());
  AfterPick();
  threed::CheckAndChangeColor(Picture4.BackColor());
}

void frmColorPicker::Picture1_MouseMove(int index, Qt::MouseButtons buttons) {
  if (buttons != Qt::LeftButton) return;
  Picker1.clearMarker();
  TakeColour(Picture1[static_cast<size_t>(index)]->BackColor());
  AfterPick();
}

// Checks the edited box first, then builds the preview from all three. Enter after typing 300
// brings the message, puts 0 in the box and leaves preview and bar untouched. The item is not
// coloured here; OK does that from the preview.
void frmColorPicker::Box_KeyDown(int edited) {
  const auto value = numbers::parseNumber(box(edited).Text());
  if (!value || *value > 255) {
    MsgBox(kPickerNumberRefused, vbInformation + vbOKOnly);
    box(edited).setText("0");
    return;
  }
  for (int n = 0; n < 3; ++n)
    if (box(n).Text().empty()) box(n).setText("0");
  // A component that is no number leaves the preview as it is; one above 255 counts as 255,
  // one below 0 as 0.
  const auto component = [this](int n) -> std::optional<int32_t> {
    const auto read = numbers::textToInteger(box(n).Text());
    if (!read) return std::nullopt;
    return std::clamp<int32_t>(*read, 0, 255);
  };
  const auto red = component(0), green = component(1), blue = component(2);
  if (!red || !green || !blue) return;
  Picture4.setBackColor(Rgb(*red, *green, *blue));
  QImage bar = Light.Picture();
  // The edited component runs with i while the other two stay fixed: Enter in the green box with
  // 200, 100, 50 draws Rgb(200, i, 50).
  threed::DrawRamp(bar, [&](int i) {
    std::array<int32_t, 3> parts = {*red, *green, *blue};
    parts[static_cast<size_t>(edited)] = i;
    return Rgb(parts[0], parts[1], parts[2]);
  });
  Light.setPicture(bar);
}

void frmColorPicker::Box_GotFocus(int n) {
  TextBox& focused = box(n);
  focused.setSelection(focused.SelStart(), static_cast<int>(focused.Text().size()));
}

void frmColorPicker::cmdOk_Click() {
  threed::CheckAndChangeColor(Picture4.BackColor());
  forms::unload(*this);
}

// Cancel takes nothing back: a colour already given to the item by a release or a swatch stays.
void frmColorPicker::Command2_Click() { forms::unload(*this); }

// Toggles between outer widths of 366 and 221 pixels. setFixedSize takes the width without the
// frame, so the frame's share comes off first: a frame of 16 pixels in all leaves 350 or 205. Any
// outer width other than 366 goes to 366. The swatches start at 216 pixels, beyond the narrow
// width.
void frmColorPicker::Command3_Click() {
  const int frameExtra = windowFrameSize(*this).width() - width();
  const int outer = windowFrameSize(*this).width();
  const int target =
      outer == kPickerWideTwips / 15 ? kPickerNarrowTwips / 15 : kPickerWideTwips / 15;
  setFixedSize(target - frameExtra, height());
}

// Runs before the editor handles the event. The base class's answer is returned even after a
// handler has run, so Enter and focus are not swallowed here.
bool frmColorPicker::eventFilter(QObject* watched, QEvent* event) {
  for (int n = 0; n < 3; ++n) {
    if (watched != box(n).editor()) continue;
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter)
        errorreport::trySilently([&] { Box_KeyDown(n); });
    } else if (event->type() == QEvent::FocusIn) {
      errorreport::run(kWindow, "txt_GotFocus", [&] { Box_GotFocus(n); });
    }
  }
  return Form::eventFilter(watched, event);
}

// Any close unloads the window: the next opening starts afresh.
void frmColorPicker::closeEvent(QCloseEvent* event) {
  event->accept();
  forms::unload(*this);
}

// The item is named before the window is fetched. A picker already on screen keeps its place and
// just changes its item.
void ShowColourPicker(const std::string& item, const QWidget* beside) {
  threed::dressing().ColorItem = item;
  frmColorPicker& picker = forms::get<frmColorPicker>();
  if (beside && !picker.isVisible()) picker.placeBeside(*beside);
  picker.Show();
}
