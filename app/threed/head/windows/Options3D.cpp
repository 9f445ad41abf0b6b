// The Avatar Room window.
#include "threed/head/windows/Options3D.h"

#include <QCloseEvent>
#include <QDir>
#include <QPainter>

#include "core/Globals.h"
#include "platform/DataPaths.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "threed/head/FaceProfiles.h"
#include "threed/head/HeadModel.h"
#include "threed/views/ThreeDState.h"

namespace {

// Builds the Avatar Room's controls and turns clicks, list choices and slider moves into calls on
// the head's logic. The constructor places and wires the controls, Form_Load gives them their
// pictures, list entries and current slider values, and the handlers then act on what the user
// picks. The chosen texture set, hair model and hair colour are kept in the shared threeD() state,
// not here. Values travel the other way too, from the logic to the sliders and hair options, and
// those updates must not set off the handlers again.
constexpr const char* kWindow = "Options3D";
constexpr int kWidth = 650, kHeight = 343;
// The sliders' back colour (red in the lowest byte), the room's paper.
constexpr uint32_t kSliderBack = 227 | (209 << 8) | (196 << 16);
constexpr int kRailStyle = 99;

// The sliders' places (left, top), slider 1 first.
constexpr QPoint kSliderPlaces[10] = {{177, 42}, {178, 94}, {178, 145}, {178, 200}, {28, 42},
                                      {28, 94},  {28, 145}, {30, 200},  {176, 259}, {30, 259}};
constexpr int kColourLefts[5] = {325, 357, 390, 423, 455};

// A file that is missing or unreadable gives a null QImage, not an exception, so the callers test
// isNull().
QImage InterfacePicture(const char* file) {
  return QImage(paths::underRoot(g.DataRoot, std::string("3DMedia\\Interface\\") + file));
}

// The names of the plain files of `folder` that match `pattern`, less their last four
// characters, in the order the folder lists them.
void FillList(QListWidget& list, const char* folder, const char* pattern) {
  const QDir dir(paths::underRoot(g.DataRoot, folder));
  // Both patterns name a dot and three characters, so cutting four turns "Ildara.tst" into
  // "Ildara", the bare name that LoadTextureSet expects.
  for (const QString& name :
       dir.entryList({QString::fromLatin1(pattern)}, QDir::Files, QDir::Unsorted))
    list.addItem(name.left(name.size() - 4));
}

// Qt can keep an item current after its selection is gone, so both are checked. An empty result
// means that nothing is selected.
std::string SelectedText(const QListWidget& list) {
  const QListWidgetItem* item = list.currentItem();
  return item && item->isSelected() ? text1252::fromQString(item->text()) : std::string();
}

}  // namespace

// The controls are members and also Qt children of the form. Members are destroyed before the
// QWidget base, and each leaves its parent as it goes, so Qt does not delete them a second time.
Options3D::Options3D()
    : Form("Options3D"),
      List1(this),
      List2(this),
      Text1(this, kWindow, "Text1"),
      Option1(this, kWindow, "Option1"),
      Option2(this, kWindow, "Option2"),
      Option3(this, kWindow, "Option3"),
      Image1(this, kWindow, "Image1"),
      Image2(this, kWindow, "Image2"),
      Image3(this, kWindow, "Image3"),
      Image4(this, kWindow, "Image4"),
      Image5(this, kWindow, "Image5"),
      Image6(this, kWindow, "Image6"),
      Image7(this, kWindow, "Image7"),
      Image8(this, kWindow, "Image8"),
      Image9(this, kWindow, "Image9") {
  setWindowTitle(QStringLiteral("LOADING..."));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint);
  setFixedSize(kWidth, kHeight);
  List1.setObjectName(QStringLiteral("List1"));
  List2.setObjectName(QStringLiteral("List2"));
  List1.setGeometry(337, 44, 104, 121);
  List2.setGeometry(482, 55, 97, 121);
  Text1.setGeometry(531, 181, 70, 18);
  OptionButton* options[] = {&Option1, &Option2, &Option3};
  const QPoint optionPlaces[] = {{365, 175}, {365, 200}, {366, 225}};
  for (int i = 0; i < 3; ++i) {
    options[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
    options[i]->setGeometry(QRect(optionPlaces[i], QSize(13, 13)));
    // `i` is captured by value because the handler runs long after the loop; it is the row in
    // kHairModels, so the options must stay in that table's order.
    options[i]->onClick([this, i] { HairModel_Click(i); });
  }
  PictureImage* colours[] = {&Image1, &Image2, &Image3, &Image4, &Image5};
  for (int i = 0; i < 5; ++i) {
    colours[i]->setGeometry(kColourLefts[i], i == 1 ? 248 : 249, 29, 27);
    // The index is the row in kHairColours: Image4 passes 3, which is blond.
    colours[i]->onClick([this, i] { HairColour_Click(i); });
  }
  Image6.setGeometry(455, 176, 72, 26);
  Image7.setGeometry(580, 64, 72, 26);
  Image8.setGeometry(581, 90, 72, 26);
  Image9.setGeometry(533, 237, 109, 45);
  Image6.onClick([this] { Image6_Click(); });
  Image7.onClick([this] { Image7_Click(); });
  Image8.onClick([this] { Image8_Click(); });
  Image9.onClick([this] { Image9_Click(); });
  PictureImage* areas[] = {&Image1, &Image2, &Image3, &Image4, &Image5,
                           &Image6, &Image7, &Image8, &Image9};
  for (int i = 0; i < 9; ++i) {
    areas[i]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    areas[i]->setCursor(Qt::PointingHandCursor);
  }
  connect(&List1, &QListWidget::itemClicked, this,
          [this] { errorreport::run(kWindow, "List1_Click", [this] { List1_Click(); }); });
  connect(&List2, &QListWidget::itemClicked, this,
          [this] { errorreport::run(kWindow, "List2_Click", [this] { List2_Click(); }); });
  for (int n = 1; n <= 10; ++n) {
    // Sliders are numbered from 1 as in the head's logic, while the array and kFaceSliders count
    // from 0: slider 8 is element 7.
    auto& made = Sliders[static_cast<size_t>(n - 1)];
    made = std::make_unique<ucSlider>(this);
    made->setObjectName(QStringLiteral("ucSlider%1").arg(n));
    made->setOrientation(0);
    const threed::FaceSliderRow& row = threed::kFaceSliders[static_cast<size_t>(n - 1)];
    made->setMax(row.maximum);
    made->setMin(row.minimum);
    made->setBackColor(kSliderBack);
    made->setRailStyle(kRailStyle);
    made->setGeometry(QRect(kSliderPlaces[n - 1], QSize(117, 18)));
    // Connected only after the range is set, so a Change raised by setMax or setMin cannot reach
    // the head.
    connect(made.get(), &ucSlider::Change, this, [this, n] {
      errorreport::run(kWindow, "ucSlider" + std::to_string(n) + "_Change",
                       [this, n] { Slider_Change(n); });
    });
  }
  setTabOrder(&List1, &Option1);
  setTabOrder(&Option1, &Option2);
  setTabOrder(&Option2, &Option3);
  setTabOrder(&Option3, &List2);
  setTabOrder(&List2, Text1.editor());
}

Options3D::~Options3D() = default;

// Each step that fails is skipped quietly: a missing picture leaves the paper plain, a missing
// folder an empty list.
void Options3D::Form_Load() {
  errorreport::trySilently([this] { background_ = InterfacePicture("AvatarRoom.bmp"); });
  errorreport::trySilently([this] {
    const QImage rail = InterfacePicture("SliderRail.bmp");
    const QImage thumb = InterfacePicture("SliderThumb.bmp");
    for (auto& made : Sliders) {
      if (!rail.isNull()) made->setRailImage(rail);
      if (!thumb.isNull()) made->setSliderImage(thumb);
    }
  });
  // The logic holds the true values and the sliders only copy them. Without the blocker, setValue
  // could raise Change and send the value straight back through Slider_Change.
  for (int n = 1; n <= 10; ++n) {
    QSignalBlocker quiet(slider(n));
    slider(n).setValue(threed::FaceSlider(n));
  }
  errorreport::trySilently([this] { FillList(List1, "3DMedia\\TSets", "*.tst*"); });
  errorreport::trySilently([this] { FillList(List2, "3DMedia\\Data\\Profiles", "*.3p1*"); });
}

// Any index other than 0 or 1 gives Option3.
OptionButton& Options3D::hairOption(int index) {
  return index == 0 ? Option1 : index == 1 ? Option2 : Option3;
}

void Options3D::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The same red, green and blue as kSliderBack, so the sliders blend in when the picture is
  // absent; change the two together.
  if (background_.isNull())
    painter.fillRect(rect(), QColor(227, 209, 196));
  else
    painter.drawImage(rect(), background_);
}

// Hidden while the program runs; the exit sequence closes it for good.
void Options3D::closeEvent(QCloseEvent* event) {
  if (g.AppClosing) {
    event->accept();
    return;
  }
  // Ignoring the event stops Qt from closing the window, so it has to be hidden explicitly. The
  // controls keep their contents for the next showing.
  event->ignore();
  Hide();
}

void Options3D::List1_Click() {
  const std::string set = SelectedText(List1);
  if (set.empty()) return;
  // The name is recorded only on success. After a failure the head still wears its old set, and
  // CurrentTextureSet goes on naming that one.
  if (threed::LoadTextureSet(set)) threed::threeD().CurrentTextureSet = set;
}

// A click only copies the name into the box, ready for saving over that profile; loading waits for
// Image7.
void Options3D::List2_Click() {
  const std::string name = SelectedText(List2);
  if (!name.empty()) Text1.setText(name);
}

void Options3D::HairModel_Click(int index) {
  // Must be set before the call, because LoadHairModel rebuilds the hair texture for
  // CurrentHairModel. For index 1 the state becomes "bobbed", then the bobbed mesh is loaded and
  // coloured in CurrentHairColor.
  threed::threeD().CurrentHairModel = threed::kHairModels[static_cast<size_t>(index)].model;
  threed::LoadHairModel(index);
}

void Options3D::HairColour_Click(int index) {
  threed::ThreeDState& state = threed::threeD();
  // Stored as well as applied, so that a later change of hair model keeps this colour.
  state.CurrentHairColor = threed::kHairColours[static_cast<size_t>(index)].colour;
  threed::LoadHairColor(state.CurrentHairColor);
}

// Save as: letters and digits only; the name joins the list when it is new; the box empties.
void Options3D::Image6_Click() {
  const std::string name = Text1.Text();
  if (!threed::IsProfileName(name)) {
    MsgBox(threed::kProfileNameRefused, vbOKOnly);
    return;
  }
  if (name.empty()) return;
  const QString shown = text1252::toQString(name);
  // Saving under a name already listed adds no second row. The comparison respects letter case.
  if (List2.findItems(shown, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
    List2.addItem(shown);
  threed::SaveFaceProfile(name);
  Text1.setText("");
}

// The profile comes from the selected row, not from the name box.
void Options3D::Image7_Click() { threed::Load3DFaceProfile(SelectedText(List2)); }

void Options3D::Image8_Click() {
  const std::string name = SelectedText(List2);
  if (name.empty()) return;
  threed::DeleteFaceProfile(name);
  // takeItem hands ownership of the item to the caller, hence the delete. The empty-name check
  // above guarantees that a current row exists.
  delete List2.takeItem(List2.currentRow());
}

void Options3D::Image9_Click() {
  FileDialogRequest request;
  request.filter = kBackgroundFilter;
  const auto chosen = dialogs().fileDialog(request);
  // A cancelled dialog leaves the present background in place.
  if (!chosen || chosen->empty()) return;
  threed::ChangeBackground(*chosen);
}

// Reached by changes made on the slider itself. When the logic moves a slider through
// showFaceSlider, signals are blocked, so the two cannot call each other in a circle.
void Options3D::Slider_Change(int n) { threed::SetFaceSlider(n, slider(n).Value()); }
