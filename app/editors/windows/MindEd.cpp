// The reply-tuning window: its face, its controls and their handlers.
#include "editors/windows/MindEd.h"

#include <QPainter>

#include "core/Globals.h"
#include "core/windows/PersonalityArtwork.h"
#include "core/windows/WordWeights.h"
#include "editors/TuningPresets.h"
#include "editors/windows/Related.h"
#include "editors/windows/SaveMindProf.h"
#include "online/windows/ImageEd.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Text1252.h"
#include "platform/windows/WindowScaling.h"

using replytuning::Slider;

namespace {

// Builds the fixed-size tuning window and passes what its controls report to replytuning and
// tuningpresets, which keep the values and the preset files. The constructor sets ranges, places
// and handlers and paints the background once into face_, which paintEvent then copies. Form_Load
// scales the window, lets replytuning::FillControls set the controls through the TuningControls
// overrides, and lists the presets in List2. LOAD, SAVE, DELETE and a list click all start from
// the name SelectedPreset reads from that list. Their file failures leave the handlers as
// RuntimeError.
constexpr const char* kWindow = "MindEd";
constexpr int kClientWidth = 719;
constexpr int kClientHeight = 434;

const char* const kMinimumRelevanceHelp =
    "A sentence in memory needs to return a value higher than this to even enter the running. "
    "Too low a value may return dumb answers. Too high a value may return no answers.";
const char* const kSameWordHelp = "Use this slider to make Morvek stay on topic.";
const char* const kRelatedWordHelp = "Use this slider to make Morvek talk about related topics.";
const char* const kRelevanceHelp =
    "The number to the left is the relevance for the last outputed sentence from Morvek using "
    "the current Dero Rozud settings.";
const char* const kReturnImmediatelyHelp =
    "Let Morvek know how long to think about your message. If she is done, then you can have her "
    "return her response immediately. Its good for big personalities that take a long time to "
    "process or if you want Morvek to respond in exact amounts of time. The more she processes "
    "the more of her memory is taken into account. If your just starting out 5 seconds is good. "
    "If your Morvek is huge! then you might want to consider balancing her thinking time with "
    "your patience.";

// The round question-mark icon of the help pictures.
QPixmap HelpIcon(QSize size) {
  // A new pixmap holds undefined pixels, so it is cleared to transparent first; the corners
  // outside the circle then let the window's face show through.
  QPixmap icon(size);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  // The circle takes the shorter side less 4 and is centred. For the 26 by 28 icons the side is 22
  // and the circle starts at (2, 3), which leaves room for the smoothed outline.
  const int side = std::min(size.width(), size.height()) - 4;
  const QRectF circle((size.width() - side) / 2.0, (size.height() - side) / 2.0, side, side);
  // The gradient's centre sits a fifth of the side up and left of the middle, 4.4 pixels for a
  // side of 22, so the light spot is off centre and the icon looks round.
  QRadialGradient fill(circle.center() - QPointF(side / 5.0, side / 5.0), side);
  fill.setColorAt(0, QColor(210, 180, 236));
  fill.setColorAt(1, artwork::kPurple);
  painter.setBrush(fill);
  painter.setPen(QPen(artwork::kPurple.darker(150), 1));
  painter.drawEllipse(circle);
  painter.setPen(Qt::white);
  painter.setFont(artwork::Font("Arial", 11, true));
  painter.drawText(circle, Qt::AlignCenter, QStringLiteral("?"));
  return icon;
}

}  // namespace

// Places come before pictures and the face, because button pictures, help icons and drawFace all
// read the size or position the controls have by then.
MindEd::MindEd()
    : Form(kWindow),
      ucSlider1(this),
      ucSlider5(this),
      ucSlider6(this),
      ucSlider7(this),
      ucSlider8(this),
      ucSlider9(this),
      ucSlider13(this),
      Check1(this, kWindow, "Check1"),
      Check2(this, kWindow, "Check2"),
      Text2(this, kWindow, "Text2"),
      Option1(this, kWindow, "Option1"),
      Option2(this, kWindow, "Option2"),
      Option3(this, kWindow, "Option3"),
      Command1(QStringLiteral("GetRecNumber"), this),
      Label1(this, "0.0"),
      Image6(this, kWindow, "Image6"),
      Image9(this, kWindow, "Image9"),
      Image10(this, kWindow, "Image10"),
      Picture15(this, kWindow, "Picture15"),
      Picture9(this, kWindow, "Picture9"),
      Picture14(this, kWindow, "Picture14"),
      Picture2(this, kWindow, "Picture2"),
      Picture3(this, kWindow, "Picture3"),
      List2(this),
      Text1(this, kWindow, "Text1", true),
      Image1(this, kWindow, "Image1"),
      Image2(this, kWindow, "Image2"),
      Image3(this, kWindow, "Image3"),
      Image4(this, kWindow, "Image4") {
  setObjectName(QString::fromLatin1(kWindow));
  setWindowTitle(QStringLiteral("MindTweak"));
  // The title-bar buttons are listed one by one so that no maximize button appears, which suits a
  // window of fixed size.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);

  // The sliders keep their design values (the lowest of each range) until the load.
  const struct {
    ucSlider* slider;
    // Used only to build the handler name for the error report, such as "ucSlider5_Change"; the
    // range and the tuned value are chosen by `which`.
    int number;
    Slider which;
    QRect place;
  } sliders[] = {
      {&ucSlider5, 5, Slider::MinimumRelevance, {29, 43, 176, 26}},
      {&ucSlider7, 7, Slider::SameWord, {28, 133, 176, 26}},
      {&ucSlider6, 6, Slider::RelatedWord, {30, 220, 176, 26}},
      {&ucSlider1, 1, Slider::MaximumRelevance, {493, 177, 176, 26}},
      {&ucSlider8, 8, Slider::Independence, {519, 200, 176, 26}},
      {&ucSlider13, 13, Slider::Scope, {514, 229, 176, 26}},
  };
  for (const auto& [slider, number, which, place] : sliders) {
    // The range comes from replytuning and is set before Change is connected, so nothing the
    // slider raises while it is being set up can reach SliderChanged and alter a tuning value.
    const replytuning::Range range = replytuning::SliderRange(which);
    slider->setMax(range.maximum);
    slider->setMin(range.minimum);
    slider->setOrientation(0);
    slider->setBackColor(0xF8ECF4);
    slider->setGeometry(place);
    const std::string procedure = "ucSlider" + std::to_string(number) + "_Change";
    // The lambda outlives this loop, so it keeps its own copies of the pointer, the enum value and
    // the name. The form `slider = slider` is there because C++17 does not let a lambda capture a
    // structured binding directly.
    connect(slider, &ucSlider::Change, this, [slider = slider, which = which, procedure] {
      runControlHandler(kWindow, procedure,
                        [slider, which] { replytuning::SliderChanged(which, slider->Value()); });
    });
  }
  // The maximum relevance, the independence and the scope are never shown.
  for (ucSlider* hidden : {&ucSlider1, &ucSlider8, &ucSlider13}) hidden->hide();
  // This slider is outside the table above: no Change handler is connected to it here, and
  // SliderOf has no case for it. At x -400 with a width of 100 it ends 300 pixels left of the
  // window.
  ucSlider9.setMax(30);
  ucSlider9.setMin(1);
  ucSlider9.setGeometry(-400, 0, 100, 26);  // outside the visible area, as designed

  Check1.setGeometry(314, 160, 12, 12);
  Check2.setGeometry(578, 412, 12, 12);
  // The small boxes carry no caption; a dark frame keeps them visible on the pale face.
  for (CheckBox* box : {&Check1, &Check2})
    box->setStyleSheet(QStringLiteral(
        "QCheckBox::indicator { width: 10px; height: 10px; border: 1px solid rgb(74, 28, 104);"
        " background: white; } QCheckBox::indicator:checked { background: rgb(112, 56, 150); }"));
  Text2.setGeometry(471, 398, 36, 24);
  Text2.setFontName("Arial");
  Text2.setFontSize(12);
  Text2.setFontBold(true);
  // The recursion and the record-number button lie below the window's bottom edge.
  Option1.setGeometry(363, 505, 14, 14);
  Option2.setGeometry(435, 506, 14, 14);
  Option3.setGeometry(506, 506, 14, 14);
  Command1.setGeometry(639, 493, 97, 33);
  Label1.setGeometry(51, 408, 65, 19);
  Label1.setFont(artwork::Font("MS Sans Serif", 12, true));
  Label1.setStyleSheet(QStringLiteral("color: rgb(55, 21, 94);"));

  const std::pair<PictureImage*, const char*> buttons[] = {
      {&Image6, "Related"}, {&Image9, "WordImage"}, {&Image10, "WordWeights"}, {&Image1, "LOAD"},
      {&Image2, "SAVE"},    {&Image3, "SAVE AS"},   {&Image4, "DELETE"}};
  Image6.setGeometry(313, 33, 163, 27);
  Image9.setGeometry(313, 72, 163, 32);
  Image10.setGeometry(307, 118, 163, 30);
  Image1.setGeometry(130, 275, 72, 22);
  Image2.setGeometry(129, 299, 72, 22);
  Image3.setGeometry(129, 327, 72, 22);
  Image4.setGeometry(128, 354, 72, 22);
  for (const auto& [button, caption] : buttons) {
    // The picture is made at the button's own size, so the geometry must be set first. The height
    // picks the lettering: the three editor buttons, 27 to 32 high, get size 10, and the four
    // preset buttons, 22 high, get size 8.
    button->setPicture(artwork::buttonPicture(button->size(), QString::fromLatin1(caption),
                                              button->height() > 24 ? 10 : 8));
    button->setCursor(Qt::PointingHandCursor);
  }
  const std::pair<PictureImage*, QPoint> helps[] = {{&Picture15, {223, 40}},
                                                    {&Picture9, {219, 129}},
                                                    {&Picture14, {216, 215}},
                                                    {&Picture2, {144, 399}},
                                                    {&Picture3, {668, 399}}};
  for (const auto& [icon, at] : helps) {
    // Only the corner differs between the help icons. The size set here is what HelpIcon reads on
    // the next line.
    icon->setGeometry(QRect(at, QSize(26, 28)));
    icon->setPicture(HelpIcon(icon->size()));
    icon->setCursor(Qt::PointingHandCursor);
  }
  List2.setGeometry(12, 276, 118, 95);
  List2.setSelectionMode(QAbstractItemView::SingleSelection);
  Text1.setGeometry(320, 282, 385, 88);
  Text1.setText(tuningpresets::kCurrentSettingsNote);

  Check1.onClick([this] { Check1_Click(); });
  Check2.onClick([this] { Check2_Click(); });
  Text2.onChange([this] { Text2_Change(); });
  Option1.onClick([] { replytuning::RecursionChosen(1); });
  Option2.onClick([] { replytuning::RecursionChosen(2); });
  Option3.onClick([] { replytuning::RecursionChosen(3); });
  // Command1 and List2 are plain Qt widgets that were given no window and control name, so their
  // connections pass both names to errorreport::run themselves.
  connect(&Command1, &QPushButton::clicked, this,
          [this] { errorreport::run(kWindow, "Command1_Click", [this] { Command1_Click(); }); });
  Image6.onClick([this] { Image6_Click(); });
  Image9.onClick([this] { Image9_Click(); });
  Image10.onClick([this] { Image10_Click(); });
  Image1.onClick([this] { Image1_Click(); });
  Image2.onClick([this] { Image2_Click(); });
  Image3.onClick([this] { Image3_Click(); });
  Image4.onClick([this] { Image4_Click(); });
  // itemClicked answers a click on a row, not a change of selection, so taking a row out and
  // clearing the selection in Image4_Click does not run List2_Click.
  connect(&List2, &QListWidget::itemClicked, this,
          [this] { errorreport::run(kWindow, "List2_Click", [this] { List2_Click(); }); });
  const std::pair<PictureImage*, const char*> helpTexts[] = {{&Picture15, kMinimumRelevanceHelp},
                                                             {&Picture9, kSameWordHelp},
                                                             {&Picture14, kRelatedWordHelp},
                                                             {&Picture2, kRelevanceHelp},
                                                             {&Picture3, kReturnImmediatelyHelp}};
  // Copying the bare pointer is enough: the help texts are constants that last as long as the
  // program, while the array of pairs ends with the constructor.
  for (const auto& [icon, text] : helpTexts)
    icon->onClick([text = text] { MsgBox(text, vbOKOnly); });
  // Comes last because the face is drawn around the controls where they now stand; a control moved
  // after this call would leave its label and frame behind.
  drawFace();
}

// Paints labels, bands and frames into face_ from the geometry of the controls, so most labels
// follow when a place in the constructor changes.
void MindEd::drawFace() {
  face_ = artwork::paleFace(size());
  QPainter painter(&face_);
  // Defaults to bold, left-aligned lettering centred vertically; the panel's long text is the one
  // call that turns bold off.
  const auto letter = [&](QRect area, const char* text, int points,
                          int flags = Qt::AlignLeft | Qt::AlignVCenter, bool bold = true) {
    artwork::drawLettering(painter, area, QString::fromLatin1(text), points, bold, flags);
  };
  artwork::drawBand(painter, QRect(0, 0, 300, 22), QStringLiteral("Reply Tuning"), 10);
  // Each visible slider: its name above it, its range under its ends.
  const std::tuple<const ucSlider*, const char*, const char*> sliders[] = {
      {&ucSlider5, "Minimum Relevance", "150"},
      {&ucSlider7, "Stay On Topic", "50"},
      {&ucSlider6, "Related Topics", "50"}};
  for (const auto& [slider, name, maximum] : sliders) {
    // For ucSlider5 at (29, 43), 176 by 26, the name starts at y 25. QRect::bottom() is 68, the
    // last row inside, so the range figures start at y 71, and the right one covers x 164 to 203.
    // These figures are literals, so a change to SliderRange must be repeated here.
    letter(QRect(slider->x(), slider->y() - 18, slider->width(), 16), name, 9);
    // The panel reaches 2 pixels past the slider on each side. The control covers the middle,
    // which leaves a rim as its frame; the list, the note and the read-out are framed in the same
    // way.
    artwork::drawPanel(painter, slider->geometry().adjusted(-2, -2, 2, 2));
    letter(QRect(slider->x(), slider->geometry().bottom() + 3, 40, 14), "0", 7);
    letter(QRect(slider->geometry().right() - 40, slider->geometry().bottom() + 3, 40, 14), maximum,
           7, Qt::AlignRight | Qt::AlignVCenter);
  }
  // The label starts 6 pixels right of the box. Being 18 high and starting 3 above a box of 12, it
  // shares the box's middle line at y 166.
  letter(QRect(Check1.geometry().right() + 6, Check1.y() - 3, 200, 18), "ENABLE WordWeights", 9);
  // The right-hand panel: what the window tunes.
  const QRect panel(500, 33, 205, 215);
  // The hidden sliders' places overlap this panel, so showing one of them would cover part of it.
  artwork::drawPanel(painter, panel);
  artwork::drawBand(painter, QRect(panel.x() + 2, panel.y() + 2, panel.width() - 4, 40),
                    QStringLiteral("MindTweak"), 16);
  // The text starts 50 pixels down the panel, at y 83, clear of the band that ends at y 74.
  letter(panel.adjusted(12, 50, -12, -8),
         "Tune how Morvek picks her replies from her memory: how relevant a sentence must be, "
         "how closely she keeps to the words you used and how far she follows related words. "
         "Presets keep a set of these values under a name.",
         8, Qt::AlignLeft | Qt::AlignTop, false);
  letter(QRect(List2.x(), List2.y() - 18, List2.width(), 16), "Presets", 9);
  artwork::drawPanel(painter, List2.geometry().adjusted(-2, -2, 2, 2));
  letter(QRect(Text1.x(), Text1.y() - 18, Text1.width(), 16), "Notes", 9);
  artwork::drawPanel(painter, Text1.geometry().adjusted(-2, -2, 2, 2));
  letter(QRect(Label1.x() - 40, Label1.y() - 20, 150, 18), "Last Relevance", 9);
  artwork::drawPanel(painter, Label1.geometry().adjusted(-3, -2, 3, 2));
  // Right-aligned in a 146-wide area that starts 150 left of the box, so the words end 4 pixels
  // before it whatever their length.
  letter(QRect(Text2.x() - 150, Text2.y(), 146, Text2.height()), "Maximum Seconds to Process", 8,
         Qt::AlignRight | Qt::AlignVCenter);
  letter(QRect(Check2.x() - 62, Check2.y() - 20, 160, 16), "Return immediately if Done", 7,
         Qt::AlignLeft | Qt::AlignVCenter);
}

// Copies the prepared face only; the controls are child widgets and paint themselves on top.
void MindEd::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, face_);
}

void MindEd::Form_Load() {
  // Every step skips a failure silently.
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
  // Passes the window as TuningControls, so the values in force arrive through SetSlider,
  // SetDelayText and the other overrides.
  replytuning::FillControls(*this);
  // Removes the "0.0" given in the constructor; the read-out stays blank until showLastRelevance
  // supplies a value.
  errorreport::trySilently([this] { Label1.setCaption(""); });
  // Names are appended without clearing the list, so this must run once for each window object; a
  // second run would list every preset twice.
  errorreport::trySilently([this] {
    for (const std::string& name : tuningpresets::ListPresets())
      List2.addItem(text1252::toQString(name));
  });
}

ucSlider& MindEd::SliderOf(Slider slider) {
  switch (slider) {
    case Slider::MaximumRelevance: return ucSlider1;
    case Slider::MinimumRelevance: return ucSlider5;
    case Slider::RelatedWord: return ucSlider6;
    case Slider::SameWord: return ucSlider7;
    case Slider::Independence: return ucSlider8;
    case Slider::Scope: return ucSlider13;
  }
  // Reached only by a value outside the six cases above; the function must still return a
  // reference, and the minimum relevance slider serves.
  return ucSlider5;
}

void MindEd::SetSlider(Slider slider, int32_t value) { SliderOf(slider).setValue(value); }

// `recursion` must be 1 to 3. It is used unchecked as an index after subtracting 1, so 2 picks
// options[1], which is Option2.
void MindEd::ChooseRecursion(int recursion) {
  OptionButton* options[] = {&Option1, &Option2, &Option3};
  options[recursion - 1]->setValue(true);
}

void MindEd::Check1_Click() { replytuning::WordWeightsClicked(Check1.Value()); }

void MindEd::Check2_Click() { replytuning::ReturnImmediatelyClicked(Check2.Value()); }

void MindEd::Text2_Change() {
  // An empty result leaves the box exactly as typed; otherwise the returned text takes the place
  // of the typed one.
  if (const auto replacement = replytuning::MessageDelayEdited(Text2.Text()))
    Text2.setText(*replacement);
}

void MindEd::Command1_Click() { MsgBox(replytuning::RecordNumberText(), vbOKOnly); }

void MindEd::Image6_Click() { forms::get<Related>().Show(); }

void MindEd::Image9_Click() { forms::get<ImageEd>().Show(); }

void MindEd::Image10_Click() { forms::get<WordWeights>().Show(); }

// Single selection means the first selected item is the only one. The text is converted back from
// the form Form_Load gave it, so the file functions get the name as ListPresets returned it. An
// empty string means no row is selected.
std::string MindEd::SelectedPreset() const {
  const QList<QListWidgetItem*> selected = List2.selectedItems();
  return selected.isEmpty() ? std::string() : text1252::fromQString(selected.front()->text());
}

// The window goes along as TuningControls so that the loaded values can be shown in its controls.
void MindEd::LoadMindProfile(const std::string& name) { replytuning::LoadMindProfile(name, *this); }

void MindEd::showLastRelevance(const std::string& text) { Label1.setCaption(text); }

// A click shows the preset's note; its values wait for LOAD.
void MindEd::List2_Click() {
  const std::string name = SelectedPreset();
  if (name.empty()) return;
  const tuningpresets::FileText file = tuningpresets::ReadPresetFile(name);
  if (file.failure) throw RuntimeError(file.failure->number, file.failure->description);
  const tuningpresets::Note note = tuningpresets::ReadNote(file.text, name);
  // A note that starts but never ends is raised as error 5, and the note box is left alone.
  if (note.state == tuningpresets::Note::State::Unterminated)
    throw RuntimeError(5, "Invalid procedure call or argument");
  // In any other state, Text1 keeps the text it had.
  if (note.state == tuningpresets::Note::State::Present) Text1.setText(note.text);
}

// No test for an empty name here, unlike SAVE and DELETE: with no row selected,
// replytuning::LoadMindProfile receives the empty string.
void MindEd::Image1_Click() { LoadMindProfile(SelectedPreset()); }

// SAVE: the values in force over the selected preset's file; a failed write is reported and
// never announced as saved.
void MindEd::Image2_Click() {
  const std::string name = SelectedPreset();
  if (name.empty()) return;
  if (name == tuningpresets::kBuiltInPreset) {
    MsgBox("Can't save over Default! Make a new one by clicking Save As.", vbOKOnly);
    return;
  }
  const tuningpresets::FileText file = tuningpresets::ReadPresetFile(name);
  if (file.failure) throw RuntimeError(file.failure->number, file.failure->description);
  // The new text is built in memory from the file's old text, the values in force and the note
  // box. The file is not touched until WritePresetFile, so a failure up to here leaves the preset
  // as it was.
  const tuningpresets::Overwritten result = tuningpresets::WithPresetOverwritten(
      file.text, name, replytuning::CurrentPresetValues(), Text1.Text());
  if (result.failure) throw RuntimeError(result.failure->number, result.failure->description);
  // No failure and no text means there is nothing to write, so the handler ends without a message.
  if (!result.text) return;
  if (const auto failure = tuningpresets::WritePresetFile(name, *result.text))
    throw RuntimeError(failure->number, failure->description);
  MsgBox("Your profile has been saved.", vbOKOnly);
}

void MindEd::Image3_Click() {
  SaveMindProf& window = forms::get<SaveMindProf>();
  // Emptied before showing, so a name typed on an earlier visit is not offered again.
  window.Text1.setText("");
  window.Show();
}

// DELETE: the selected preset's file, then its list entry.
void MindEd::Image4_Click() {
  const std::string name = SelectedPreset();
  if (name == tuningpresets::kBuiltInPreset) {
    MsgBox("Can't delete Defaults.", vbOKOnly);
    return;
  }
  if (name.empty()) return;
  // The file goes first: if that fails, the throw skips the lines below and the list still shows
  // the preset.
  if (const auto failure = tuningpresets::DeletePresetFile(name))
    throw RuntimeError(failure->number, failure->description);
  // takeItem hands the item to the caller, so it must be deleted here. front() is valid because a
  // non-empty name means that a row is selected.
  delete List2.takeItem(List2.row(List2.selectedItems().front()));
  // Qt can move the selection to a neighbouring row when the current one goes. Clearing it keeps a
  // second DELETE click from removing a preset the user did not pick.
  List2.clearSelection();
}
