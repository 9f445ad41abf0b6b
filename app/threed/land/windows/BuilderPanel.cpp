// The builder panel of the land window; see BuilderPanel.h.
#include "threed/land/windows/BuilderPanel.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"
#include "threed/land/ImageCheck.h"
#include "threed/land/LandFrameLoop.h"
#include "threed/land/LandGrass.h"
#include "threed/land/LandLevel.h"
#include "threed/land/LandModels.h"
#include "threed/land/LevelFile.h"

using namespace threed;

namespace {

// The window name handed to the controls and to the error report, so that a failure is reported
// with its window and procedure.
constexpr const char* kWindow = "Morvek3D";
// The panel's size: 5430 by 10170 twips.
constexpr int kWidth = 362, kHeight = 678;

// A filter is a label, a bar and then the patterns, separated by semicolons.
constexpr const char* kHeightMapFilter = "Images Files (*.bmp;*.jpg)|*.bmp;*.jpg";
constexpr const char* kColorMapFilter = "Images Files (*.jpg)|*.jpg";
constexpr const char* kGrassStartFilter = "Images Files (*.bmp;*.jpg;*.dds)|*.bmp;*.jpg;*.dds";
constexpr const char* kBladeFilter = "Images Files (*.dds)|*.dds";
constexpr const char* kBladeNotInLevelsMessage =
    "Image is not in MyDocuments\\\\Morvek4Pro\\3DMedia\\Data\\Levels\\ folder.";

// A number box's whole number: the previous value for an empty box or one beyond what the land
// can draw (its "Set" says so), `reset` shown (which stores it again) for a text that is no
// 32-bit whole number.
template <typename Store>
void NumberBox(TextBox& box, const char* reset, const LevelBound& bound, Store store) {
  // An empty box is left alone so that the user can clear it and type afresh; the stored number
  // stays in force meanwhile.
  if (box.Text().empty()) return;
  const auto value = numbers::textToLong(box.Text());
  if (!value)
    box.setText(reset);
  else if (*value >= bound.low && *value <= bound.high)
    store(*value);
}

// Before a "Set": a box beyond what the land can draw gets the message and the nearest value
// the land can (shown, and so stored), and the set waits for the next click; true when every
// box is within its bound.
bool WithinBounds(std::initializer_list<std::pair<TextBox*, const LevelBound*>> boxes) {
  for (const auto& [box, bound] : boxes) {
    const auto value = numbers::textToLong(box->Text());
    // An empty or non-numeric box passes, because the set works from the stored number and not
    // from the text.
    if (!value || (*value >= bound->low && *value <= bound->high)) continue;
    MsgBox(OutOfBoundsMessage(*bound), vbOKOnly);
    // With a bound of 1 to 100, for example, 250 becomes 100. The function stops at the first box
    // outside its bound, so two such boxes take two clicks to correct.
    box->setText(numbers::formatWhole(std::clamp(*value, bound->low, bound->high)));
    return false;
  }
  return true;
}

// The label has no parent yet; the caller must add it to a layout, which hands it to the page.
QLabel* Caption(const char* text) { return new QLabel(QString::fromLatin1(text)); }

// A list without a current item gives a null pointer, turned here into the empty text that
// Command2_Click and SelectListedModel take as nothing chosen.
std::string Text(const QListWidgetItem* item) {
  return item ? item->text().toStdString() : std::string();
}

}  // namespace

// Builds the pages and connects the handlers, but has no engine or level folder yet; landStarted
// supplies both. Handlers that reach the engine therefore test `engine_` first. The controls are
// members laid out by address, while the pages are created with new and belong to the tab widget.
BuilderPanel::BuilderPanel(QWidget* parent)
    : QTabWidget(parent),
      Text6(nullptr, kWindow, "Text6"),
      Text5(nullptr, kWindow, "Text5"),
      Check2(nullptr, kWindow, "Check2", QStringLiteral("Alpha Flag")),
      Check12(nullptr, kWindow, "Check12", QStringLiteral("X")),
      Check13(nullptr, kWindow, "Check13", QStringLiteral("Y")),
      Check14(nullptr, kWindow, "Check14", QStringLiteral("Z")),
      Text13(nullptr, kWindow, "Text13"),
      Text14(nullptr, kWindow, "Text14"),
      Text15(nullptr, kWindow, "Text15"),
      Option1(nullptr, kWindow, "Option1", QStringLiteral("Position")),
      Option2(nullptr, kWindow, "Option2", QStringLiteral("Rotation")),
      Option3(nullptr, kWindow, "Option3", QStringLiteral("Scale")),
      Check9(nullptr, kWindow, "Check9", QStringLiteral("Populate Grass Automatically")),
      Text11(nullptr, kWindow, "Text11") {
  setObjectName(QStringLiteral("SSTab1"));
  // All six tab captions in the panel's width.
  setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 5px; }"));
  setUsesScrollButtons(false);
  // Opaque all over, beside its tabs too: the view under it is never seen through it, so the
  // view's frames leave the panel as it is.
  setAutoFillBackground(true);
  resize(kWidth, kHeight);

  // "Landscape"
  auto* landscape = new QWidget;
  auto* landscapeLayout = new QVBoxLayout(landscape);
  landscapeLayout->addWidget(&Command9);
  landscapeLayout->addWidget(&Command7);
  auto* frame1 = new QGridLayout(&Frame1);
  frame1->addWidget(Caption("Size"), 0, 0);
  auto* sizes = new QHBoxLayout;
  for (QPushButton* size : {&Command4, &Command5, &Command6}) sizes->addWidget(size);
  frame1->addLayout(sizes, 1, 0, 1, 3);
  frame1->addWidget(Caption("HeightTexture Value"), 2, 0);
  frame1->addWidget(&Text6, 2, 1);
  frame1->addWidget(Caption("Landscape Scale"), 3, 0);
  frame1->addWidget(&Text5, 3, 1);
  // The button spans the rows of both number boxes, because Command12_Click applies the height and
  // the scale together.
  frame1->addWidget(&Command12, 2, 2, 2, 1);
  frame1->addWidget(&Command3, 4, 0, 1, 3);
  frame1->setColumnStretch(1, 1);
  landscapeLayout->addWidget(&Frame1);
  landscapeLayout->addStretch();
  addTab(landscape, QStringLiteral("Landscape"));

  // "Models"
  auto* models = new QWidget;
  auto* modelsLayout = new QGridLayout(models);
  modelsLayout->addWidget(Caption("Objects Available"), 0, 0);
  modelsLayout->addWidget(Caption("Objects in Scene"), 0, 1);
  modelsLayout->addWidget(&List1, 1, 0);
  modelsLayout->addWidget(&List2, 1, 1);
  modelsLayout->addWidget(&Command2, 2, 0);
  modelsLayout->addWidget(&Command14, 2, 1);
  modelsLayout->addWidget(&Check2, 3, 0);
  modelsLayout->addWidget(&SCLabel15, 3, 1);
  modelsLayout->addWidget(&SCLabel4, 4, 0, 1, 2);
  auto* axes = new QHBoxLayout;
  for (CheckBox* axis : {&Check12, &Check13, &Check14}) axes->addWidget(axis);
  modelsLayout->addLayout(axes, 5, 0, 1, 2);
  auto* values = new QGridLayout;
  TextBox* boxes[] = {&Text13, &Text14, &Text15};
  QPushButton* sets[] = {&Command25, &Command26, &Command27};
  const char* rows[] = {"X", "Y", "Z"};
  // One index ties together a value box, its set button and its axis switch: axis 1 means Text14,
  // Command26 and Check13. The object names and reported procedure names are built from the same
  // index, so the three arrays must stay in x, y, z order.
  for (int axis = 0; axis < 3; ++axis) {
    values->addWidget(Caption(rows[axis]), axis, 0);
    values->addWidget(boxes[axis], axis, 1);
    values->addWidget(sets[axis], axis, 2);
    boxes[axis]->setObjectName(QStringLiteral("Text%1").arg(13 + axis));
    connect(sets[axis], &QPushButton::clicked, this, [this, axis] {
      runControlHandler(kWindow, "Command" + std::to_string(25 + axis) + "_Click",
                        [this, axis] { SetButton_Click(axis); });
    });
    CheckBox* check = axis == 0 ? &Check12 : axis == 1 ? &Check13 : &Check14;
    check->onClick([this, axis] { Axis_Click(axis); });
  }
  values->setColumnStretch(1, 1);
  modelsLayout->addLayout(values, 6, 0, 1, 2);
  auto* frame9 = new QVBoxLayout(&Frame9);
  const std::pair<OptionButton*, EditMode> options[] = {
      {&Option1, EditMode::Position}, {&Option2, EditMode::Rotation}, {&Option3, EditMode::Scale}};
  for (const auto& [option, mode] : options) {
    frame9->addWidget(option);
    // The mode is copied into the handler, because `mode` refers to an entry of a local array that
    // is gone by the time of a click.
    option->onClick([this, m = mode] { Option_Click(m); });
  }
  modelsLayout->addWidget(&Frame9, 7, 0);
  // The read-outs of the value being edited, beside the modes.
  auto* readouts = new QVBoxLayout;
  for (QLabel* readout : {&SCLabel1, &SCLabel2, &SCLabel3}) readouts->addWidget(readout);
  modelsLayout->addLayout(readouts, 7, 1);
  modelsLayout->addWidget(Caption("Particles"), 8, 0);
  modelsLayout->addWidget(&List3, 9, 0, 1, 2);
  // Spare height goes to the two list rows, two parts to the model lists and one to the particles.
  modelsLayout->setRowStretch(1, 2);
  modelsLayout->setRowStretch(9, 1);
  addTab(models, QStringLiteral("Models"));

  // "Actors"
  auto* actors = new QWidget;
  auto* actorsLayout = new QVBoxLayout(actors);
  auto* actorSettings = new QGroupBox(QStringLiteral("Actor Settings"));
  (new QVBoxLayout(actorSettings))->addWidget(&SCLabel7);
  actorsLayout->addWidget(actorSettings);
  actorsLayout->addStretch();
  addTab(actors, QStringLiteral("Actors"));
  addTab(new QWidget, QStringLiteral("Trees"));

  // "Grass"
  auto* grass = new QWidget;
  auto* grassLayout = new QVBoxLayout(grass);
  auto* frame4 = new QGridLayout(&Frame4);
  frame4->addWidget(&Check9, 0, 0, 1, 3);
  frame4->addWidget(Caption("Grass Amount"), 1, 0);
  frame4->addWidget(&Text11, 1, 1);
  frame4->addWidget(&Command13, 1, 2);
  frame4->addWidget(&Command10, 2, 0, 1, 3);
  frame4->addWidget(&Command11, 3, 0, 1, 3);
  grassLayout->addWidget(&Frame4);
  grassLayout->addStretch();
  addTab(grass, QStringLiteral("Grass"));
  addTab(new QWidget, QStringLiteral("Lights"));

  // Every button's handler runs under the error report, as the boxes' do.
  struct Button {
    QPushButton* button;
    const char* procedure;
    void (BuilderPanel::*handler)();
  };
  const Button buttons[] = {{&Command3, "Command3_Click", &BuilderPanel::Command3_Click},
                            {&Command7, "Command7_Click", &BuilderPanel::Command7_Click},
                            {&Command9, "Command9_Click", &BuilderPanel::Command9_Click},
                            {&Command12, "Command12_Click", &BuilderPanel::Command12_Click},
                            {&Command10, "Command10_Click", &BuilderPanel::Command10_Click},
                            {&Command11, "Command11_Click", &BuilderPanel::Command11_Click},
                            {&Command13, "Command13_Click", &BuilderPanel::Command13_Click},
                            {&Command2, "Command2_Click", &BuilderPanel::Command2_Click},
                            {&Command14, "Command14_Click", &BuilderPanel::Command14_Click}};
  // The whole entry is captured by value, since the table is local to the constructor and the
  // clicks come later.
  for (const Button& b : buttons)
    connect(b.button, &QPushButton::clicked, this, [this, b] {
      runControlHandler(kWindow, b.procedure, [this, b] { (this->*b.handler)(); });
    });
  const std::pair<QPushButton*, int> sizeButtons[] = {
      {&Command4, 8}, {&Command5, 16}, {&Command6, 32}};
  // The index gives the reported name and the entry gives the size: the second button, with i = 1,
  // reports as Command5_Click and asks for 16 chunks.
  for (int i = 0; i < 3; ++i)
    connect(sizeButtons[i].first, &QPushButton::clicked, this,
            [this, i, c = sizeButtons[i].second] {
              runControlHandler(kWindow, "Command" + std::to_string(4 + i) + "_Click",
                                [this, c] { SizeButton_Click(c); });
            });
  Text5.onChange([this] { Text5_Change(); });
  Text6.onChange([this] { Text6_Change(); });
  Text11.onChange([this] { Text11_Change(); });
  Check9.onClick([this] { Check9_Click(); });
  Check2.onClick([this] { Check2_Click(); });
  connect(&List2, &QListWidget::itemClicked, this,
          [this] { runControlHandler(kWindow, "List2_Click", [this] { List2_Click(); }); });
  List1.setObjectName(QStringLiteral("List1"));
  List2.setObjectName(QStringLiteral("List2"));
}

// Fills the panel from the land level, so the level must be loaded first. The engine is kept as a
// plain pointer and has to outlive its use here. The lists are cleared before they are filled, so
// a second start does not double them.
void BuilderPanel::landStarted(Engine3D* engine, const QString& levels) {
  engine_ = engine;
  levels_ = levels;
  const LandLevelState& s = landLevel();
  // While this is set Check9_Click returns at once, so ticking the grass box from here neither
  // changes GrassOn nor asks for a placement picture.
  landLoading_ = true;
  Text5.setText(numbers::formatSingle(s.LandScale));
  Text6.setText(numbers::formatSingle(s.LandHeight));
  if (s.GrassOn) {
    Text11.setText(numbers::formatWhole(s.GrassCount));
    Check9.setValue(1);
  }
  landLoading_ = false;
  List1.clear();
  // The pattern accepts any file name containing ".x", not just names that end in it; folders are
  // left out and the names are sorted.
  for (const QString& file :
       QDir(levels).entryList({QStringLiteral("*.x*")}, QDir::Files, QDir::Name))
    List1.addItem(file);
  List2.clear();
  // Rows are added in ModelList order, so row n of the list is entry n of ModelList.
  // Command14_Click relies on this when it deletes by row number.
  for (const int32_t index : s.ModelList)
    List2.addItem(QString::fromStdString(ModelListEntry(index)));
  for (CheckBox* axis : {&Check12, &Check13, &Check14}) axis->setValue(1);
  Option1.setValue(true);
  PopulateWBData();
  // The panel is shown when the land opens.
  builder().BuilderPanelShown = true;
  setVisible(true);
}

// The flag and the widget's visibility change together, because the frame step and the mouse
// release test the flag and not the widget.
void BuilderPanel::setShown(bool shown) {
  builder().BuilderPanelShown = shown;
  setVisible(shown);
  if (!shown) {
    // Hiding hands the camera back to the companion but keeps SelectedModel. When the panel is
    // shown again the guide box returns, while the camera stays on the companion until a model is
    // chosen.
    builder().SelectionKind = "CharA";
    if (onSelectionChanged) onSelectionChanged();
  }
}

void BuilderPanel::frame(float cameraHeading, const BuilderMouse& mouse) {
  if (!engine_) return;
  // The one engine object fills both the shapes and the views role. The labels are touched just
  // when an edit produced read-outs, so the last values stay visible between drags.
  if (const auto shown = WorldBuilderFuncs(*engine_, *engine_, cameraHeading, mouse))
    showReadouts(*shown);
}

void BuilderPanel::mouseReleased() {
  if (engine_) report("Form_MouseUp", RecordOnMouseRelease(*engine_, levels_));
}

// Reports the failures one by one. An empty list reports nothing, so handlers can pass an
// operation's result straight in.
void BuilderPanel::report(const char* procedure, const Failures& failures) {
  for (const files::Failure& failure : failures)
    errorreport::report(kWindow, procedure, RuntimeError(failure.number, failure.description));
}

void BuilderPanel::showReadouts(const Readouts& shown) {
  QLabel* labels[] = {&SCLabel1, &SCLabel2, &SCLabel3};
  for (size_t i = 0; i < 3; ++i) labels[i]->setText(QString::fromStdString(shown[i]));
}

// Handlers call this after the selection has changed, so that the listener finds the new
// SelectedModel and SelectionKind. The callback may be unset.
void BuilderPanel::selectionChanged() {
  if (onSelectionChanged) onSelectionChanged();
}

// Opens in the level folder and returns an empty text when the dialog gives no file, which callers
// take as a cancel.
std::string BuilderPanel::choosePicture(const char* filter) {
  FileDialogRequest request;
  request.filter = filter;
  request.initialFolder = QDir::toNativeSeparators(levels_).toStdString();
  return dialogs().fileDialog(request).value_or(std::string());
}

// The steps shared by the picture buttons: choose a file, have it checked, then pass it to
// `update`. A cancelled dialog or a refused picture ends here, before the land is touched.
// `procedure` names the button in the error report.
void BuilderPanel::loadPicture(const char* procedure, const char* filter,
                               Failures (*update)(LevelRoles, const QString&, const QString&)) {
  if (!engine_) return;
  const QString path = QString::fromStdString(choosePicture(filter));
  if (path.isEmpty()) return;
  if (const auto refusal = ImageIsValid(levels_, path)) {
    MsgBox(*refusal, vbOKOnly);
    return;
  }
  report(procedure, update(*engine_, levels_, path));
}

void BuilderPanel::Command3_Click() {
  loadPicture("Command3_Click", kHeightMapFilter, &UpdateLandHeightMap);
}
void BuilderPanel::Command7_Click() {
  loadPicture("Command7_Click", kColorMapFilter, &UpdateLandColorMap);
}
void BuilderPanel::Command9_Click() {
  loadPicture("Command9_Click", kHeightMapFilter, &UpdateSkyTexture);
}
void BuilderPanel::Command11_Click() {
  // Tested before the dialog opens, so the user is not asked for a picture that no grass section
  // could take.
  if (!HasGrassSection()) return;
  loadPicture("Command11_Click", kHeightMapFilter, &UpdateGrassPlaceTexture);
}

void BuilderPanel::SizeButton_Click(int chunks) {
  if (!engine_) return;
  landLevel().LandSize = chunks;
  report("Command4_Click", UpdateLandSize(*engine_, levels_, chunks));
  // Runs after the land has its new size, because the ground under the characters may have changed
  // height. Failures have been reported by then and do not stop it.
  SetCharactersOnLand(*engine_, *engine_);
}

// Typing changes just the stored number; the land itself follows when Command12_Click applies it.
// The height box works the same way.
void BuilderPanel::Text5_Change() {
  NumberBox(Text5, "1", kLandScaleBound,
            [](int32_t v) { landLevel().LandScale = static_cast<float>(v); });
}
void BuilderPanel::Text6_Change() {
  NumberBox(Text6, "1", kLandHeightBound,
            [](int32_t v) { landLevel().LandHeight = static_cast<float>(v); });
}
void BuilderPanel::Text11_Change() {
  NumberBox(Text11, "5000", kGrassCountBound, [](int32_t v) { landLevel().GrassCount = v; });
}

void BuilderPanel::Command12_Click() {
  // The boxes are checked, but the update below takes the stored values. With one box empty, the
  // last number stored for it is applied.
  if (!engine_ || !WithinBounds({{&Text5, &kLandScaleBound}, {&Text6, &kLandHeightBound}})) return;
  const LandLevelState& s = landLevel();
  report("Command12_Click", UpdateLandScale(*engine_, levels_, s.LandScale, s.LandHeight));
  SetCharactersOnLand(*engine_, *engine_);
}

void BuilderPanel::Check9_Click() {
  if (landLoading_) return;
  LandLevelState& s = landLevel();
  // 1 and 0 switch the grass on and off; any other value, such as the grey state, keeps the
  // present setting.
  s.GrassOn = Check9.Value() == 1 ? true : Check9.Value() == 0 ? false : s.GrassOn;
  // The question is for a land that has started, has grass switched on and has no placement
  // texture yet. GrassOn is already stored at this point, so cancelling the dialog leaves it on.
  if (!g.StartupComplete || !s.GrassOn || s.GrassPlaceTextureId != 0 || !engine_) return;
  MsgBox("Please select a texture for grass placement.", vbOKOnly);
  const std::string path = choosePicture(kGrassStartFilter);
  if (path.empty()) return;
  Failures failures;
  if (StartGrassSection(*engine_, levels_, QString::fromStdString(path), failures))
    Text11.setText(numbers::formatWhole(s.GrassCount));
  // Reported whether or not the section started, as `failures` is filled separately from the
  // returned result.
  report("Check9_Click", failures);
}

void BuilderPanel::Command10_Click() {
  if (!engine_ || !HasGrassSection()) return;
  const std::string path = choosePicture(kBladeFilter);
  if (path.empty()) return;
  // Blade pictures have their own rule, a file of the same name among the levels, which is why
  // this handler does not go through loadPicture.
  if (!HasLevelsNamesake(levels_, QString::fromStdString(path))) {
    MsgBox(kBladeNotInLevelsMessage, vbOKOnly);
    return;
  }
  report("Command10_Click",
         UpdateGrassBladeTexture(*engine_, levels_, QString::fromStdString(path)));
}

void BuilderPanel::Command13_Click() {
  // The order matters: the bounds check can show a message and rewrite the box, so it comes last,
  // once there is an engine and a grass section to apply the count to.
  if (engine_ && HasGrassSection() && WithinBounds({{&Text11, &kGrassCountBound}}))
    report("Command13_Click", UpdateGrassCount(*engine_, levels_));
}

void BuilderPanel::Command2_Click() {
  // Recording is off while the model loads, so a mouse release meanwhile does not record. Every
  // branch below runs on to the line that turns it back on; an early return added in between would
  // leave recording off.
  builder().RecordOnMouseUp = false;
  const std::string file = Text(List1.currentItem());
  if (file.empty()) {
    MsgBox("Please select an object file from the list.", vbOKOnly);
  } else if (engine_) {
    // Growth of ModelList is the sign that a model was really added. Then its last entry is the
    // new model, and appending it to the list keeps the rows in step with ModelList.
    const size_t listed = landLevel().ModelList.size();
    report("Command2_Click", LoadNewMeshWorldBuilder(*engine_, levels_, file));
    if (landLevel().ModelList.size() > listed) {
      List2.addItem(QString::fromStdString(ModelListEntry(landLevel().ModelList.back())));
      selectionChanged();
    }
  }
  builder().RecordOnMouseUp = true;
  Check2.setValue(0);
}

void BuilderPanel::Command14_Click() {
  const int entry = List2.currentRow();
  // The current row is -1 when the list has none.
  if (entry < 0) return;
  report("Command14_Click", DeleteListedModel(levels_, entry));
  // takeItem removes the row but leaves the item to the caller, so it must be deleted here.
  // DeleteListedModel has removed the same entry from ModelList, and dropping the row keeps the
  // two lists aligned.
  delete List2.takeItem(entry);
  selectionChanged();
}

void BuilderPanel::SetButton_Click(int axis) {
  TextBox* boxes[] = {&Text13, &Text14, &Text15};
  if (!engine_) return;
  // A refusal leaves the typed text in the box for the user to correct. Empty or non-numeric text,
  // or no selected model, is passed over without a message.
  if (const auto refusal = SetSelectedComponent(*engine_, *engine_, axis, boxes[axis]->Text()))
    MsgBox(*refusal, vbOKOnly);
}

void BuilderPanel::Check2_Click() {
  if (!engine_) return;
  // The grey state, which only code can give, records the model as it is.
  const int value = Check2.Value();
  report("Check2_Click", value == 2 ? RecordCurrentLevelSettings(*engine_, levels_)
                                    : SetSelectedAlpha(*engine_, levels_, value == 1));
}

void BuilderPanel::List2_Click() {
  // Without a matching model the selection, the labels and the camera stay as they were.
  if (!engine_ || !SelectListedModel(Text(List2.currentItem()))) return;
  const Readouts labels = SelectionLabels(*engine_);
  SCLabel15.setText(QString::fromStdString(labels[0]));
  SCLabel4.setText(QString::fromStdString(labels[1]));
  SCLabel7.setText(QString::fromStdString(labels[2]));
  selectionChanged();
}

void BuilderPanel::Option_Click(EditMode mode) { SetEditMode(mode); }

void BuilderPanel::Axis_Click(int axis) {
  CheckBox* boxes[] = {&Check12, &Check13, &Check14};
  bool* switches[] = {&builder().AxisX, &builder().AxisY, &builder().AxisZ};
  const int value = boxes[axis]->Value();
  // The grey state leaves the switch unchanged. Both arrays are in x, y, z order, so axis 2 reads
  // Check14 and writes AxisZ.
  if (value == 0 || value == 1) *switches[axis] = value == 1;
}
