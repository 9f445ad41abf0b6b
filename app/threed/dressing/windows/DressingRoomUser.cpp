// The avatar's dressing room.
#include "threed/dressing/windows/DressingRoomUser.h"

#include <QCloseEvent>

#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"
#include "threed/characters/CharacterDressing.h"
#include "threed/land/windows/Morvek3D.h"

namespace {

// Lays out the avatar's room and passes its choices on through the shared dressing state.
// Garments, hair colour and hair style are written to the look; skin, hair colour and the jeans'
// effect on the body also go to the character object when there is one. The lists are filled once
// on loading, and closing the window unloads it.
constexpr const char* kWindow = "DressingRoomUser";
constexpr const char* kHairColours[] = {"Blond", "Red", "Brown", "Black"};

// Converts at 15 twips to the pixel, dropping remainders, so 870 becomes 58.
QRect Twips(int left, int top, int width, int height) {
  return QRect(left / 15, top / 15, width / 15, height / 15);
}

// Without a current item the result is an empty string, which the list handlers pass on unchecked.
std::string SelectedText(const QListWidget& list) {
  const QListWidgetItem* item = list.currentItem();
  return item ? text1252::fromQString(item->text()) : std::string();
}

}  // namespace

DressingRoomUser::DressingRoomUser()
    : Form(kWindow),
      Frame3(QStringLiteral("Boy"), this),
      LabelSkin(QStringLiteral("Skin"), &Frame3),
      LabelHairColor(QStringLiteral("Hair Color"), &Frame3),
      LabelHairType(QStringLiteral("Hair Type"), &Frame3),
      LabelIrisColor(QStringLiteral("Iris Color"), &Frame3),
      List1(&Frame3),
      List2(&Frame3),
      List3(&Frame3),
      Option1(&Frame3, kWindow, "Option1", QStringLiteral("Long Hair")),
      Option3(&Frame3, kWindow, "Option3", QStringLiteral("Short Hair")),
      Option2(&Frame3, kWindow, "Option2", QStringLiteral("Messy")),
      Check1(this, kWindow, "Check1", QStringLiteral("Jeans")),
      Check2(this, kWindow, "Check2", QStringLiteral("Jacket")),
      Check3(this, kWindow, "Check3", QStringLiteral("T-Shirt")),
      Check4(this, kWindow, "Check4", QStringLiteral("Sneakers")),
      Check5(this, kWindow, "Check5", QStringLiteral("Shoes")) {
  setWindowTitle(QStringLiteral("Dressing Room User"));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                 Qt::WindowTitleHint);
  // The design's width; its height ends below the garment switches, where its controls end.
  setFixedSize(7860 / 15, 2985 / 15);
  // The lists, captions and options are children of this frame, so their places are measured from
  // its corner. The garment switches belong to the window: they start at 158 pixels, below the
  // frame's end at 142.
  Frame3.setGeometry(Twips(270, 210, 7215, 1920));
  // The captions are a little wider than designed, so that this font's letters fit.
  LabelSkin.setGeometry(Twips(840, 240, 915, 255));
  LabelHairColor.setGeometry(Twips(2400, 240, 1155, 255));
  LabelHairType.setGeometry(Twips(4200, 240, 1155, 255));
  LabelIrisColor.setGeometry(Twips(5760, 240, 1155, 255));
  List1.setGeometry(Twips(180, 600, 1545, 1035));
  List2.setGeometry(Twips(2025, 600, 1545, 1035));
  List3.setGeometry(Twips(5490, 570, 1545, 1035));
  Option1.setGeometry(Twips(4035, 480, 1215, 495));
  Option3.setGeometry(Twips(4035, 840, 1215, 495));
  Option2.setGeometry(Twips(4035, 1200, 1095, 495));
  Check1.setGeometry(Twips(435, 2370, 870, 495));
  Check2.setGeometry(Twips(1620, 2370, 870, 495));
  Check3.setGeometry(Twips(2595, 2400, 870, 495));
  Check4.setGeometry(Twips(3540, 2400, 1110, 495));
  Check5.setGeometry(Twips(4665, 2400, 990, 495));
  List1.setObjectName(QStringLiteral("List1"));
  List2.setObjectName(QStringLiteral("List2"));
  List3.setObjectName(QStringLiteral("List3"));
  // The array order gives the garment numbers 1 to 5 and must match the one in Check_Click.
  CheckBox* checks[] = {&Check1, &Check2, &Check3, &Check4, &Check5};
  for (int i = 0; i < 5; ++i) {
    checks[i]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
    // The index is captured by value, since the loop variable is gone when a click arrives.
    checks[i]->onClick([this, i] { Check_Click(i + 1); });
  }
  Option1.setObjectName(QStringLiteral("Option1"));
  Option2.setObjectName(QStringLiteral("Option2"));
  Option3.setObjectName(QStringLiteral("Option3"));
  // The style numbers follow the options from top to bottom, not their names: Option3, "Short
  // Hair", is style 2 and Option2, "Messy", is style 3.
  Option1.onClick([this] { Option_Click(1); });
  Option3.onClick([this] { Option_Click(2); });
  Option2.onClick([this] { Option_Click(3); });
  connect(&List1, &QListWidget::itemClicked, this,
          [this] { errorreport::run(kWindow, "List1_Click", [this] { List1_Click(); }); });
  connect(&List2, &QListWidget::itemClicked, this,
          [this] { errorreport::run(kWindow, "List2_Click", [this] { List2_Click(); }); });
  // Each call places its second control right after its first, so the pairs form one chain and
  // must stay in this order.
  setTabOrder(&Option1, &Option2);
  setTabOrder(&Option2, &Option3);
  setTabOrder(&Option3, &List2);
  setTabOrder(&List2, &List1);
  setTabOrder(&List1, &List3);
  setTabOrder(&List3, &Check1);
  setTabOrder(&Check1, &Check2);
  setTabOrder(&Check2, &Check3);
  setTabOrder(&Check3, &Check4);
  setTabOrder(&Check4, &Check5);
}

DressingRoomUser::~DressingRoomUser() = default;

// Every step that fails is skipped: a missing "Boys" folder leaves the list empty.
void DressingRoomUser::Form_Load() {
  // Scaling and listing are guarded separately, so a failure in one does not stop the other. The
  // hair colours are added in either case.
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  errorreport::trySilently([this] {
    for (const std::string& name : threed::ListedNames("3DMedia\\Data\\Boys", "*.boy*"))
      List1.addItem(text1252::toQString(name));
  });
  for (const char* colour : kHairColours) List2.addItem(QString::fromLatin1(colour));
}

// Garment n goes to slot n - 1 of CharBWear, and a value other than 0 or 1 is ignored. For the
// jeans the opacity is the reverse of the switch: 0 hides that part of the body while they are
// worn, and 1 brings it back when they come off.
void DressingRoomUser::Check_Click(int n) {
  CheckBox* checks[] = {&Check1, &Check2, &Check3, &Check4, &Check5};
  const int value = checks[n - 1]->Value();
  if (value != 0 && value != 1) return;
  threed::DressingState& state = threed::dressing();
  state.look.CharBWear[static_cast<size_t>(n - 1)] = value == 1;
  // The jeans cover group 3 of his body.
  if (n == 1 && state.characters)
    state.characters->SetOpacity(threed::Opacity::AvatarGroup3, value == 1 ? 0.0f : 1.0f);
}

// The skin name goes straight to the character and is not kept in the look, so without a character
// object a click does nothing.
void DressingRoomUser::List1_Click() {
  if (auto* characters = threed::dressing().characters)
    characters->ChangeBoyTextures(SelectedText(List1));
}

// Stores the colour in lower case, "Brown" as "brown", then hands over the stored value, so the
// look and the character agree.
void DressingRoomUser::List2_Click() {
  threed::CharacterAppearance& look = threed::dressing().look;
  look.BoyHairColorInUse = threed::LowerCase(SelectedText(List2));
  if (auto* characters = threed::dressing().characters)
    characters->ChangeBoyHair(look.BoyHairColorInUse);
}

// Takes 1 to 3 and changes the look alone; no character method is called from here.
void DressingRoomUser::Option_Click(int style) {
  threed::dressing().look.BoyHairStyle = static_cast<int16_t>(style);
}

// Unloading drops the filled lists along with the window, so Form_Load adds to empty ones at the
// next opening.
void DressingRoomUser::closeEvent(QCloseEvent* event) {
  event->accept();
  forms::unload(*this);
}

void ShowDressingRoomUser() { ShowBesideLandWindow(forms::get<DressingRoomUser>()); }
