// The companion's dressing room.
#include "threed/dressing/windows/DressingRoom.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"
#include "threed/characters/CharacterDressing.h"
#include "threed/dressing/windows/ColorPicker.h"
#include "threed/land/windows/Morvek3D.h"

namespace {

// Builds the room's controls from tables and carries each choice into the shared look and, when a
// character object exists, on to it. Every handler allows for that object being null, so the look
// can be edited without it. UpdateDressingRoom works the other way and sets the controls from the
// look. Two guards stop such settings from coming back as user input: RoomSlider's own flag for
// the sliders and DressingRoomFilling for the switches.
constexpr const char* kWindow = "DressingRoom";

// One slider and its caption. The frame is a pointer to a member, so the table can exist before
// any window does; the constructor resolves it against its own object. The place is measured from
// the frame, or from the window for nullptr.
struct SliderRow {
  int number;
  const char* caption;
  QGroupBox DressingRoom::*frame;  // nullptr: on the window
  QRect place;                     // the slider; its caption stands above it
};
// Rows may stand in any order, because the number and not the position chooses the slot in
// Sliders. Number 5 has no row and is made separately.
const SliderRow kSliders[] = {
    {1, "Bra", &DressingRoom::FrameTransparency, {10, 40, 136, 24}},
    {2, "Panties", &DressingRoom::FrameTransparency, {10, 98, 136, 24}},
    {6, "Hue", &DressingRoom::FrameSkirt, {12, 38, 180, 24}},
    {7, "Transparency", &DressingRoom::FrameSkirt, {208, 38, 180, 24}},
    {3, "Breast Size", nullptr, {8, 470, 196, 24}},
    {4, "Lumira Face Morph", nullptr, {212, 470, 196, 24}},
    {8, "Butt Size", nullptr, {8, 522, 196, 24}},
    {9, "Elf Ears", nullptr, {212, 522, 196, 24}},
};

// Unlike a slider row this one carries no number: its position in the table gives it, so the row
// at index 4 is Check5. Moving a row would tie its caption to another garment or hair style.
struct CheckRow {
  const char* caption;
  QGroupBox DressingRoom::*frame;
  QRect place;
};
// Check1 to Check11.
const CheckRow kChecks[] = {
    {" Jeans", nullptr, {8, 164, 66, 22}},
    {"Sneakers", nullptr, {76, 164, 84, 22}},
    {"Sweater", nullptr, {162, 164, 78, 22}},
    {"TShirt On", nullptr, {10, 164, 80, 22}},
    {"Skirt On", &DressingRoom::FrameSkirt, {12, 68, 90, 22}},
    {"Marriage Ring", nullptr, {242, 164, 112, 22}},
    {"Dress", nullptr, {10, 164, 60, 22}},
    {"Horns", nullptr, {354, 164, 60, 22}},
    {"Long Hair", &DressingRoom::FrameGirl, {276, 30, 110, 22}},
    {"Bobbed", &DressingRoom::FrameGirl, {276, 60, 110, 22}},
    {"Curly Hair", &DressingRoom::FrameGirl, {276, 90, 110, 22}},
};

constexpr const char* kButtons[] = {"Bra",       "Panties",         "Finger Nails",
                                    "Toe Nails", "Necklace String", "Necklace Beads"};
// Runs parallel to kButtons: Command3, "Finger Nails", passes index 2, "fingers". Both lists must
// keep the same order.
constexpr const char* kItems[] = {"bra", "panties", "fingers", "toes", "string", "beads"};
constexpr const char* kHairColours[] = {"Blond", "Red", "Brown", "Black", "Blue", "Pink", "Jade"};

// Gives an empty string when the list has no current item.
std::string SelectedText(const QListWidget& list) {
  const QListWidgetItem* item = list.currentItem();
  return item ? text1252::fromQString(item->text()) : std::string();
}

// Maps a slider's 0 to 100 onto 0 to 1, so 35 becomes 0.35. The divisor is a double because
// whole-number division would give 0 for everything below 100.
float Weight(int position) { return static_cast<float>(position / 100.0); }

}  // namespace

RoomSlider::RoomSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setRange(0, 100);
  setSingleStep(1);
  setPageStep(5);
  // Testing onScroll matters as well as the flag: calling an empty std::function throws, and
  // Slider5 never gets a handler.
  connect(this, &QSlider::valueChanged, this, [this] {
    if (!settingFromCode_ && onScroll) onScroll();
  });
}

// Qt emits valueChanged inside setValue, so the flag has to be up before the call and down only
// after it. A position outside 0 to 100 is brought into the range by QSlider.
void RoomSlider::setPosition(int position) {
  settingFromCode_ = true;
  setValue(position);
  settingFromCode_ = false;
}

// The base class goes first, so the slider has ended its drag when the handler reads the position.
void RoomSlider::mouseReleaseEvent(QMouseEvent* event) {
  QSlider::mouseReleaseEvent(event);
  if (onMouseUp) onMouseUp();
}

DressingRoom::DressingRoom()
    : Form(kWindow),
      FrameColours(QStringLiteral("Change Color"), this),
      FrameTransparency(QStringLiteral("Transparency"), this),
      FrameSkirt(QStringLiteral("Skirt"), this),
      FrameGirl(QStringLiteral("Girl"), this),
      List1(&FrameGirl),
      List2(&FrameGirl) {
  setWindowTitle(QStringLiteral(" "));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                 Qt::WindowTitleHint);
  setFixedSize(6240 / 15, 8385 / 15);
  FrameColours.setGeometry(8, 8, 236, 148);
  FrameTransparency.setGeometry(252, 8, 156, 148);
  FrameSkirt.setGeometry(8, 194, 400, 98);
  FrameGirl.setGeometry(8, 300, 400, 142);
  List1.setObjectName(QStringLiteral("List1"));
  List2.setObjectName(QStringLiteral("List2"));
  List1.setGeometry(12, 24, 130, 108);
  List2.setGeometry(150, 24, 110, 108);
  for (int i = 0; i < 6; ++i) {
    auto& button = Commands[static_cast<size_t>(i)];
    // The button has a Qt parent and a unique_ptr owner. That works because the arrays are
    // declared after the frames and so are destroyed first; a frame destroyed earlier would delete
    // the button itself and leave the pointer to delete it again.
    button = std::make_unique<QPushButton>(QString::fromLatin1(kButtons[i]), &FrameColours);
    button->setObjectName(QStringLiteral("Command%1").arg(i + 1));
    button->setGeometry(8 + (i % 2) * 112, 24 + (i / 2) * 40, 108, 32);
    const int n = i + 1;
    connect(button.get(), &QPushButton::clicked, this, [this, n] {
      errorreport::run(kWindow, "Command" + std::to_string(n) + "_Click",
                       [this, n] { Command_Click(n); });
    });
  }
  size_t caption = 0;
  for (const SliderRow& row : kSliders) {
    QWidget* parent = row.frame ? static_cast<QWidget*>(&(this->*row.frame)) : this;
    // The slider is stored by number, its caption by row: "Hue", the third row, becomes Sliders[5]
    // and Captions[2].
    auto& made = Sliders[static_cast<size_t>(row.number - 1)];
    made = std::make_unique<RoomSlider>(parent);
    made->setObjectName(QStringLiteral("Slider%1").arg(row.number));
    made->setGeometry(row.place);
    auto& label = Captions[caption++];
    label = std::make_unique<QLabel>(QString::fromLatin1(row.caption), parent);
    label->setGeometry(row.place.left(), row.place.top() - 18, row.place.width(), 16);
    const int n = row.number;
    made->onScroll = [this, n] {
      errorreport::run(kWindow, "Slider" + std::to_string(n) + "_Scroll",
                       [this, n] { Slider_Scroll(n); });
    };
  }
  // Slider5 is not on the window's face; it stays at 0.
  Sliders[4] = std::make_unique<RoomSlider>(this);
  // Slider5 is made although unseen because slider() dereferences its slot without a null test.
  Sliders[4]->setObjectName(QStringLiteral("Slider5"));
  Sliders[4]->hide();
  // Has to come after the loop that makes the sliders.
  slider(6).onMouseUp = [this] {
    errorreport::run(kWindow, "Slider6_MouseUp", [this] { Slider6_MouseUp(); });
  };
  for (int i = 0; i < 11; ++i) {
    const CheckRow& row = kChecks[i];
    QWidget* parent = row.frame ? static_cast<QWidget*>(&(this->*row.frame)) : this;
    const std::string name = "Check" + std::to_string(i + 1);
    auto& box = Checks[static_cast<size_t>(i)];
    box = std::make_unique<CheckBox>(parent, kWindow, name, QString::fromLatin1(row.caption));
    box->setObjectName(QString::fromStdString(name));
    box->setGeometry(row.place);
    const int n = i + 1;
    box->onClick([this, n] { n <= 8 ? Check_Click(n) : Hair_Click(n); });
  }
  // Check4 and Check7 lie over the place of Check1, which stays visible.
  check(4).hide();
  check(7).hide();
  connect(&List1, &QListWidget::itemClicked, this,
          [this] { errorreport::run(kWindow, "List1_Click", [this] { List1_Click(); }); });
  connect(&List2, &QListWidget::itemClicked, this,
          [this] { errorreport::run(kWindow, "List2_Click", [this] { List2_Click(); }); });
}

DressingRoom::~DressingRoom() = default;

// The sliders go through setPosition, so loading the room sends nothing to the character.
void DressingRoom::Form_Load() {
  scaleWindow(*this, screenScaleFactors());
  for (const std::string& name : threed::ListedNames("3DMedia\\Data\\Girls", "*.grl*"))
    List1.addItem(text1252::toQString(name));
  for (const char* colour : kHairColours) List2.addItem(QString::fromLatin1(colour));
  const threed::CharacterAppearance& look = threed::dressing().look;
  slider(1).setPosition(look.CharABraAlpha);
  slider(2).setPosition(look.CharAPantiesAlpha);
  slider(3).setPosition(look.CharAChestMorph);
}

void DressingRoom::List1_Click() {
  if (auto* characters = threed::dressing().characters)
    characters->ChangeGirlTextures(SelectedText(List1));
  threed::dressing().look.CharATextureName = SelectedText(List1);
}

// The list shows "Blond" but the look and the character get "blond".
void DressingRoom::List2_Click() {
  threed::CharacterAppearance& look = threed::dressing().look;
  look.CharAHairColor = threed::LowerCase(SelectedText(List2));
  if (auto* characters = threed::dressing().characters)
    characters->ChangeGirlHair(look.CharAHairColor);
}

// Writes the raw position to the look and the 0 to 1 weight to the character. The bra at 35 gives
// CharABraAlpha 35, CharAWear[8] true and opacity 0.35; at 0 the slot turns false. The skirt
// shares slot 4 with Check5, while slot 8 lies beyond the switches' 0 to 7.
void DressingRoom::Slider_Scroll(int n) {
  using threed::BodyShape;
  using threed::Opacity;
  threed::CharacterAppearance& look = threed::dressing().look;
  threed::CharacterLook* characters = threed::dressing().characters;
  const int p = slider(n).Value();
  const float w = Weight(p);
  const auto opacity = [&](Opacity material) {
    if (characters) characters->SetOpacity(material, w);
  };
  const auto shape = [&](BodyShape body) {
    if (characters) characters->SetShape(body, w);
  };
  switch (n) {
    case 1:
      look.CharABraAlpha = p;
      look.CharAWear[8] = p > 0;
      opacity(Opacity::Bra);
      break;
    case 2:
      look.CharAPantiesAlpha = p;
      opacity(Opacity::Panties);
      break;
    case 7:
      look.CharASkirtAlpha = p;
      look.CharAWear[4] = p > 0;
      opacity(Opacity::Skirt);
      break;
    case 3:
      shape(BodyShape::Chest);
      // The sweater is shaped along with the chest, so the two keep the same weight.
      if (characters) characters->SetSweaterShape(w);
      look.CharAChestMorph = p;
      break;
    case 4:
      look.CharALumiraMorph = p;
      shape(BodyShape::Face);
      break;
    case 8:
      shape(BodyShape::Hips);
      look.CharAHipMorph = p;
      break;
    case 9:
      shape(BodyShape::ElfEars);
      look.CharAElfEarsMorph = p;
      break;
    // Slider 6 lands here while it moves; Slider6_MouseUp applies its hue on release.
    default: break;
  }
}

void DressingRoom::Slider6_MouseUp() { threed::ApplySkirtHue(slider(6).Value()); }

// Garment n sits in slot n - 1, and a value other than 0 or 1 changes nothing. Putting on the
// sweater shapes it again from the stored chest position, so 40 gives 0.4.
void DressingRoom::Check_Click(int n) {
  threed::DressingState& state = threed::dressing();
  if (state.DressingRoomFilling) return;
  const int value = check(n).Value();
  if (value == 1) {
    state.look.CharAWear[static_cast<size_t>(n - 1)] = true;
    if (n == 3 && state.characters)
      state.characters->SetSweaterShape(Weight(state.look.CharAChestMorph));
  } else if (value == 0) {
    state.look.CharAWear[static_cast<size_t>(n - 1)] = false;
  }
}

// Check9 to Check11 stand for variants 1 to 3. The variant is stored first because ChangeGirlHair
// is passed the colour alone.
void DressingRoom::Hair_Click(int n) {
  threed::DressingState& state = threed::dressing();
  if (state.DressingRoomFilling) return;
  state.look.CharAVariant = static_cast<int16_t>(n - 8);
  if (state.characters) state.characters->ChangeGirlHair(state.look.CharAHairColor);
  // Clearing the other two switches can run Hair_Click for them; without the flag that would
  // overwrite the variant just chosen.
  state.DressingRoomFilling = true;
  for (int other = 9; other <= 11; ++other)
    if (other != n) check(other).setValue(0);
  state.DressingRoomFilling = false;
}

void DressingRoom::Command_Click(int n) { ShowColourPicker(kItems[n - 1], this); }

void DressingRoom::closeEvent(QCloseEvent* event) {
  event->accept();
  forms::unload(*this);
}

void UpdateDressingRoom() {
  threed::DressingState& state = threed::dressing();
  DressingRoom& room = forms::get<DressingRoom>();
  const threed::CharacterAppearance& look = state.look;
  // Raised before the first switch is set and lowered after the last, so neither Check_Click nor
  // Hair_Click writes back to the look being read.
  state.DressingRoomFilling = true;
  room.slider(1).setPosition(look.CharABraAlpha);
  room.slider(2).setPosition(look.CharAPantiesAlpha);
  room.slider(3).setPosition(look.CharAChestMorph);
  for (int n : {1, 2, 3, 5, 6, 8})
    room.check(n).setValue(look.CharAWear[static_cast<size_t>(n - 1)] ? 1 : 0);
  room.slider(8).setPosition(look.CharAHipMorph);
  room.slider(9).setPosition(look.CharAElfEarsMorph);
  room.slider(6).setPosition(look.CharASkirtHue);
  room.slider(7).setPosition(look.CharASkirtAlpha);
  room.slider(4).setPosition(look.CharALumiraMorph);
  // All three are cleared first, then one is ticked: variant 2 ticks Check10. A variant outside 1
  // to 3 leaves them all unticked.
  for (int n = 9; n <= 11; ++n) room.check(n).setValue(0);
  if (look.CharAVariant >= 1 && look.CharAVariant <= 3)
    room.check(8 + look.CharAVariant).setValue(1);
  state.DressingRoomFilling = false;
}

void ShowDressingRoom() { ShowBesideLandWindow(forms::get<DressingRoom>()); }
