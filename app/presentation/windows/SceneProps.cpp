// The scene properties window's controls, its load and its edits of the scene file.
#include "presentation/windows/SceneProps.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>

#include "core/DataFolder.h"
#include "core/Globals.h"
#include "core/windows/PersonalityArtwork.h"
#include "platform/DataPaths.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/Text1252.h"
#include "presentation/MainSpeech.h"
#include "presentation/SceneEntries.h"
#include "presentation/SceneFile.h"
#include "presentation/SkinFile.h"
#include "presentation/windows/PresentationNeighbours.h"
#include "presentation/windows/SceneManager.h"

using artwork::Twips;

namespace {

// Ties the current scene to a personality, a voice and a skin and switches its thirteen triggers,
// all of them kept as keys in the scene's text. Form_Load rereads that text and fills the labels
// and boxes from it; it also runs on a window already open when another scene is picked. The
// handlers pass an edit to EditCurrentScene, and those with a label then set it themselves,
// without a reload. Voices are identified by their row, so the order in which the list is filled
// matters. Headings and captions are painted, not controls, from the same tables that place the
// controls.
const char* const kNotAssociated = " Not Associated";
const char* const kAssociatedWords = "This Scene is currently Associated with:";
const int kWordsLeft = 8;    // pixels: where the lines' words begin
const int kWordsPoints = 8;  // their size
// The lines "This Scene is currently Associated with:", top and height in twips; a voice's
// name may take two lines.
constexpr std::pair<int, int> kPersonalityLine{400, 255}, kVoiceLine{5520, 465},
    kSkinLine{7230, 255};

QFont wordsFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(kWordsPoints);
  return font;
}

// Measures in the font paintEvent draws these words with. If the two fonts differed, the labels
// would overlap the words or stand away from them.
int wordsWidth(const char* words) {
  return QFontMetrics(wordsFont()).horizontalAdvance(QString::fromLatin1(words));
}

// An association's name shown whole: in the labels' font, over as many lines as the label
// holds, smaller when it needs to be.
void showAssociation(Caption& label, const std::string& name) {
  label.setCaption(name);
  label.setWordWrap(true);
  // Starts from the full size on every call, so a short name shown after a long one is large
  // again.
  QFont font = artwork::Font("MS Sans Serif", 8.25, true);
  const QString text = label.text();
  const QRect room = label.contentsRect();
  const auto fits = [&] {
    // Wrapping breaks only between words, so one long word can still be wider than the room; that
    // is why the width is tested as well as the height. The room comes from the label's geometry,
    // which must be set before the first call.
    const QRect needed = QFontMetrics(font).boundingRect(room, Qt::TextWordWrap, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
  };
  while (font.pointSizeF() > 5 && !fits()) font.setPointSizeF(font.pointSizeF() - 0.25);
  // Reached after at most 13 steps, from 8.25 down to 5 points; a name still too long at 5 is
  // shown at that size.
  label.setFont(font);
}

// The check boxes' places in twips: ideas 1 to 10, then love, ego and libido.
constexpr std::array<std::pair<int, int>, 13> kCheckPlaces = {{{540, 4065},
                                                               {1470, 4065},
                                                               {2400, 4065},
                                                               {3330, 4065},
                                                               {4245, 4065},
                                                               {540, 4335},
                                                               {1470, 4350},
                                                               {2400, 4335},
                                                               {3330, 4350},
                                                               {4245, 4335},
                                                               {1650, 3705},
                                                               {2505, 3675},
                                                               {3285, 3690}}};

}  // namespace

// Builds the window without any scene data: the labels start as not associated, and the lists stay
// empty until Form_Load fills them. The fixed size comes first because the label widths below are
// computed from width().
SceneProps::SceneProps()
    : Form("SceneProps"),
      List1(this),
      Label1(this),
      Image1(this, "SceneProps", "Image1"),
      Picture1(this, "SceneProps", "Picture1"),
      Picture2(this, "SceneProps", "Picture2"),
      Label2(this),
      Combo1(this),
      Picture3(this, "SceneProps", "Picture3"),
      Label3(this),
      Picture5(this, "SceneProps", "Picture5"),
      Picture4(this, "SceneProps", "Picture4") {
  setWindowTitle(QStringLiteral("Scene Properties"));
  setFixedSize(Twips(0, 0, 6000, 8145).size());
  List1.setGeometry(Twips(240, 720, 2120, 2010));
  Image1.setGeometry(Twips(4050, 1005, 1935, 1455));
  Image1.setFrameShape(QFrame::Box);
  // The whole row, so voices' long names show whole; Disassociate goes below it.
  Combo1.setGeometry(Twips(1020, 6000, 4755, 315));
  Combo1.setEditable(true);
  // Typed text never becomes a row, which keeps each row number tied to its voice.
  Combo1.setInsertPolicy(QComboBox::NoInsert);
  // Small enough that "Choose Voice Assoc." fits the box whole.
  QFont small = Combo1.font();
  small.setPointSizeF(7.5);
  Combo1.setFont(small);
  Combo1.setEditText(QStringLiteral("Choose Voice Assoc."));
  // Each association's name follows its line's words and may take the rest of the line.
  for (auto [label, band] : {std::pair{&Label1, kPersonalityLine}, std::pair{&Label2, kVoiceLine},
                             std::pair{&Label3, kSkinLine}}) {
    // The label starts 4 pixels after the painted words: words 200 pixels wide would put it at 8 +
    // 200 + 4 = 212. Its width then leaves 6 pixels free at the window's right edge.
    const int left = kWordsLeft + wordsWidth(kAssociatedWords) + 4;
    const QRect line = Twips(0, band.first, 0, band.second);
    label->setGeometry(left, line.top(), width() - left - 6, line.height());
    showAssociation(*label, kNotAssociated);
  }
  struct Button {
    PictureImage& control;
    QRect place;
    const char* face;
    void (SceneProps::*click)();
  };
  const Button buttons[] = {
      {Picture1, Twips(2625, 1470, 1170, 345), "Associate", &SceneProps::Picture1_Click},
      {Picture2, Twips(2490, 1965, 1470, 345), "Disassociate", &SceneProps::Picture2_Click},
      {Picture3, Twips(4305, 6375, 1470, 345), "Disassociate", &SceneProps::Picture3_Click},
      {Picture5, Twips(2670, 7605, 1365, 360), "THIS SKIN", &SceneProps::Picture5_Click},
      {Picture4, Twips(4275, 7605, 1470, 345), "Disassociate", &SceneProps::Picture4_Click}};
  for (const Button& button : buttons) {
    button.control.setGeometry(button.place);
    button.control.setPicture(artwork::buttonPicture(button.place.size(), button.face, 8));
    button.control.setCursor(Qt::PointingHandCursor);
    // The method pointer is copied into the lambda, because the table of buttons is gone once the
    // constructor returns.
    button.control.onClick([this, click = button.click] { (this->*click)(); });
  }
  // Boxes are numbered from 1 but stored from 0, here and in kCheckPlaces: Check11 is entry 10,
  // the love box. The lambda keeps its own copy of the number.
  for (int number = 1; number <= 13; ++number) {
    auto& box = checks_[static_cast<size_t>(number - 1)];
    box = std::make_unique<CheckBox>(this, "SceneProps", "Check" + std::to_string(number));
    const auto [left, top] = kCheckPlaces[static_cast<size_t>(number - 1)];
    box->setGeometry(Twips(left, top, 225, 225));
    box->onClick([this, number] { Check_Click(number); });
  }
  // This signal comes from a choice by the user, not from changes made in code, so filling the box
  // in fillVoices does not edit the scene.
  connect(&Combo1, &QComboBox::activated, this,
          [this] { errorreport::run("SceneProps", "Combo1_Click", [this] { Combo1_Click(); }); });
}

void SceneProps::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, artwork::paleFace(size()));
  const auto heading = [&](int top, const char* text) {
    artwork::drawBand(painter, Twips(120, top, 5760, 285), QString::fromLatin1(text), 9);
  };
  const auto words = [&](QRect area, const char* text, int flags) {
    artwork::drawLettering(painter, area, QString::fromLatin1(text), 8, false, flags);
  };
  const int right = Qt::AlignRight | Qt::AlignVCenter;
  const int left = Qt::AlignLeft | Qt::AlignVCenter;
  const auto associatedWords = [&](std::pair<int, int> band) {
    const QRect line = Twips(0, band.first, 0, band.second);
    painter.setFont(wordsFont());
    painter.setPen(artwork::kPurple);
    painter.drawText(QRect(kWordsLeft, line.top(), width(), line.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(kAssociatedWords));
  };
  heading(60, "Choose which Personality to Associate with.");
  associatedWords(kPersonalityLine);
  heading(3060, "Alternate Triggers");
  const char* const drives[] = {"Love", "Ego", "Libido"};
  for (int drive = 0; drive < 3; ++drive) {
    const auto [x, y] = kCheckPlaces[static_cast<size_t>(10 + drive)];
    // The caption begins 30 twips after the 225-wide box. It is 255 high and starts 15 above the
    // box, so both share the same centre line.
    words(Twips(x + 255, y - 15, 700, 255), drives[drive], left);
  }
  for (int idea = 0; idea < 10; ++idea) {
    const auto [x, y] = kCheckPlaces[static_cast<size_t>(idea)];
    // For the first idea the caption runs from 540 + 255 = 795 to 1445, just short of the next box
    // at 1470.
    words(Twips(x + 255, y - 15, 650, 255), ("Idea" + std::to_string(idea + 1)).c_str(), left);
  }
  artwork::drawLettering(painter, Twips(240, 4680, 5520, 255),
                         QStringLiteral("These triggers act only while the Scenes window's "
                                        "Triggers box is checked."),
                         7, false);
  heading(5220, "Voice Association");
  associatedWords(kVoiceLine);
  words(Twips(240, 6030, 720, 255), "Voice:", right);
  heading(6750, "Skin Association");
  associatedWords(kSkinLine);
  words(Twips(240, 7650, 2370, 255), "Set New Association:", right);
}

// Closing unloads the window. SceneManager asks forms::isLoaded after a scene pick to decide
// whether it must call Form_Load itself.
void SceneProps::closeEvent(QCloseEvent* event) {
  event->accept();
  forms::unload(*this);
}

void SceneProps::Form_Load() {
  // While this is set, Check_Click returns at once, so setting the boxes below cannot write
  // triggers back into the scene.
  loading_ = true;
  // Every step of the load is skipped without a message when it fails, and no step writes
  // the scene file: opening the window only shows what the file holds.
  errorreport::trySilently([this] {
    // Cleared before the folder is read, so a failed read leaves an empty list and not old names.
    List1.clear();
    List1.addItems(NamesOfFiles(DataPath("Personalities"), QStringLiteral("*.mem*")));
  });
  errorreport::trySilently([this] {
    // The pointer is null until the main window has been made; Image1 then keeps the picture it
    // has.
    if (PictureImage* scene = neighbours::of<PresentationNeighbours>().madeScenePicture())
      Image1.setPicture(scene->Picture());
  });
  // Has to come before the lookups below, which all work on g.SceneText. If the read fails, they
  // go on with the text as it stands.
  errorreport::trySilently([] { sceneentries::ReadCurrentScene(); });
  const std::string& text = g.SceneText;
  showAssociation(Label1, SceneValue(text, "Associated=").value_or(kNotAssociated));
  // Both numbers stay 0 when their key is missing or holds no whole number. They become a row only
  // further down, once the voice names are there.
  int voiceNumber = 0, voiceVersion = 0;
  if (const auto voice = SceneValue(text, "Voice="))
    voiceNumber = SceneWhole(*voice).value_or(0);
  else
    showAssociation(Label2, kNotAssociated);
  if (const auto version = SceneValue(text, "VoiceVers="))
    voiceVersion = SceneWhole(*version).value_or(0);
  // Set first, so the label also reads this way when the key is missing or empty or the skin is
  // not found.
  showAssociation(Label3, kNotAssociated);
  // An empty association (written by older versions) is no association.
  if (const auto skin = SceneValue(text, "SkinAssoc="); skin && !skin->empty()) {
    if (skin::exists(*skin))
      showAssociation(Label3, *skin);
    else
      MsgBox("The Skin that this Scene is associated with was not found on your hard drive.");
  }
  // The boxes show the file's triggers; a box of the scene shown before is cleared.
  for (int number = 1; number <= 13; ++number) {
    // Only a key with the value 1 checks the box; for Check1 that is TriggerKey(0) followed by
    // "=1".
    const std::string on = sceneentries::TriggerKey(number - 1) + "=1";
    Check(number).setValue(SceneHasKey(text, on) ? 1 : 0);
  }
  // Must run before the next step, which looks the voice's name up in VoiceNames. Each step fails
  // on its own, so trouble with the speech engines does not stop the load.
  errorreport::trySilently([this] { fillVoices(); });
  errorreport::trySilently([&] {
    const int modeCount = ProgramSpeech().DirectSS1().modeCount();
    int position = -1;
    // Turns the stored number back into a row. Version 4 voices come first and count from 1,
    // version 5 voices follow and count from 0. With 3 modes, number 2 of version 4 is row 1, and
    // number 0 of version 5 is row 3.
    if (voiceVersion == 4) position = voiceNumber - 1;
    if (voiceVersion == 5) position = modeCount + voiceNumber;
    // Row 200 is the last one VoiceNames can hold. A row within that limit but past the installed
    // voices shows an empty name.
    if (position < 0 || position > 200) return;
    showAssociation(Label2, static_cast<size_t>(position) < VoiceNames.size()
                                ? VoiceNames[static_cast<size_t>(position)]
                                : std::string());
  });
  loading_ = false;
  // The box is empty when no voice is installed, and also when fillVoices failed before adding its
  // first row.
  if (Combo1.count() == 0)
    MsgBox("No Speech Engines Found! Please Install SAPI4 or SAPI5 voices!", vbCritical, "Error!!");
}

// Fills the box and VoiceNames in one shared order, the DirectSS1 modes and then the Voice()
// voices. Form_Load and Combo1_Click both count on that order.
void SceneProps::fillVoices() {
  Combo1.clear();
  VoiceNames.clear();
  auto& speech = ProgramSpeech();
  // All names are collected before the first is added, so an engine that throws midway leaves the
  // box and VoiceNames empty, not half filled.
  std::vector<std::string> names;
  for (int mode = 1; mode <= speech.DirectSS1().modeCount(); ++mode)
    names.push_back(speech.DirectSS1().modeName(mode));
  for (const auto& token : speech.Voice().getVoices()) names.push_back(token.description);
  for (const std::string& name : names) {
    Combo1.addItem(text1252::toQString(name));
    // The test lets one more name in at size 200, so the list ends at 201 names, rows 0 to 200.
    // The box itself takes every voice.
    if (VoiceNames.size() <= 200) VoiceNames.push_back(name);
  }
  // Comes after the rows are added, because the first row added to an empty combo box becomes
  // current and puts its own name into the text.
  Combo1.setEditText(QStringLiteral("Choose Voice Assoc."));
  // The text shows from its start, and the open list is as wide as its longest name.
  Combo1.lineEdit()->setCursorPosition(0);
  Combo1.view()->setMinimumWidth(Combo1.view()->sizeHintForColumn(0) + 24);
}

void SceneProps::Check_Click(int number) {
  if (loading_) return;
  const bool on = Check(number).Value() == 1;
  // Box numbers 1 to 13 become trigger indexes 0 to 12, the same indexes Form_Load uses to read
  // them. The result of SetTrigger is passed on as the result of the edit.
  sceneentries::EditCurrentScene(
      [&](std::string& text) { return sceneentries::SetTrigger(text, number - 1, on); });
}

void SceneProps::Combo1_Click() {
  const int entry = Combo1.currentIndex();
  if (entry < 0) return;
  // The mode count tells where the second group of voices begins. With 3 modes, row 1 has to read
  // back in Form_Load as number 2 of version 4, and row 4 as number 1 of version 5.
  const int modes = ProgramSpeech().DirectSS1().modeCount();
  sceneentries::EditCurrentScene([&](std::string& text) {
    sceneentries::AssociateVoice(text, entry, modes);
    return true;
  });
  showAssociation(Label2, text1252::fromQString(Combo1.currentText()));
  // The chosen name shows from its start.
  Combo1.lineEdit()->setCursorPosition(0);
}

void SceneProps::Picture1_Click() {
  // There is no current item until the user picks one, and Form_Load clears the list, so after a
  // load a personality has to be picked again. No pick and an empty name end in the same message.
  const QListWidgetItem* item = List1.currentItem();
  const std::string name = item ? text1252::fromQString(item->text()) : std::string();
  if (name.empty()) {
    MsgBox("Please choose a Personality from the list box.");
    return;
  }
  sceneentries::EditCurrentScene([&](std::string& text) {
    sceneentries::AssociatePersonality(text, name);
    return true;
  });
  showAssociation(Label1, name);
  MsgBox("Scene '" + g.CurrentScene.text() + "' is now associated with '" + name + "'.\r\n" +
         "Please reload the scene for changes to take effect.");
}

void SceneProps::Picture2_Click() {
  sceneentries::EditCurrentScene([](std::string& text) {
    sceneentries::DissociatePersonality(text);
    return true;
  });
  // Set whether or not the scene had a personality before.
  showAssociation(Label1, kNotAssociated);
}

void SceneProps::Picture3_Click() {
  sceneentries::EditCurrentScene([](std::string& text) {
    sceneentries::DissociateVoice(text);
    return true;
  });
  showAssociation(Label2, kNotAssociated);
  // Only the scene's text and the label have changed here; this handler selects no other voice,
  // hence the request to the user.
  MsgBox(
      "You have disassociated the voice. However, for safety, you must manually select a new "
      "voice or set the default voice in Main Options window.");
}

void SceneProps::Picture4_Click() {
  // Carries the outcome out of the edit. The lambda writes it by reference, so it is read only
  // after EditCurrentScene has returned. A refused edit returns false, and the label keeps the
  // skin's name.
  bool locked = false;
  sceneentries::EditCurrentScene([&](std::string& text) {
    locked = !sceneentries::DissociateSkin(text);
    return !locked;
  });
  if (locked) {
    MsgBox("This skin cannot be disassociated, it is locked.");
    return;
  }
  showAssociation(Label3, kNotAssociated);
}

void SceneProps::Picture5_Click() {
  // Only a skin that is there is associated: the scene file never names an empty skin.
  const std::string skin = g.ActiveSkin.empty() ? g.CurrentSkin : g.ActiveSkin;
  if (!skin::exists(skin)) return;
  // The hue slider's present value, from 0 to 100, is stored along with the skin's name.
  const int hue = forms::get<SceneManager>().ucSlider2.Value();
  sceneentries::EditCurrentScene([&](std::string& text) {
    sceneentries::AssociateSkin(text, skin, hue);
    return true;
  });
  showAssociation(Label3, skin);
}
