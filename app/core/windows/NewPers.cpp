// The new-personality window's face, controls and handlers.
#include "core/windows/NewPers.h"

#include <QPainter>
#include <QPlainTextEdit>

#include "core/Globals.h"
#include "core/Views.h"
#include "core/personality/NewPersonality.h"
#include "core/personality/PersonalityFiles.h"
#include "core/windows/LoadPersonality.h"
#include "core/windows/PersonalityArtwork.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/windows/WindowScaling.h"

using artwork::Twips;

// Builds the window in which the user names and creates a personality, and carries the advice text
// it displays. The constructor lays out the controls and paints the background into a pixmap that
// paintEvent copies to the screen. The create button checks the name, asks before replacing an
// existing personality, saves the loaded one, creates the new one and then brings the personality
// chooser up to date. That order matters, because nothing may change until the user has agreed.
// This constant is visible to other sources because the header declares it extern first; a
// namespace-level const would otherwise be private to this one.
const char* const kNewPersonalityAdvice =
    "Congratulations! You're about to create a new personality!\r\n\r\n"
    "A new personality starts with an empty memory. It knows only three little sentences, and "
    "everything else it will ever say it learns from you. It learns by suggestion: what you tell "
    "it, it keeps, and when you later say something that reminds it of what it has heard, it "
    "answers with what it learned. The first hours you spend with it shape its character for a "
    "long time, so take them slowly and speak to it the way you would like it to speak to "
    "you.\r\n\r\n"
    "Good first statements are short and clear. For example:\r\n"
    "   My name is Anna.\r\n"
    "   I like to walk in the forest.\r\n"
    "   The sky is blue today.\r\n"
    "   I am happy when you talk to me.\r\n"
    "   Music makes me feel calm.\r\n"
    "Tell it about the things you love, about your day and about yourself. Answer its questions "
    "with whole sentences; every sentence you write becomes part of its memory.\r\n\r\n"
    "You can also teach it which words belong together. Type a word, an equals sign and another "
    "word with no blanks around the sign, for example forest=woods. From then on the personality "
    "knows that forest relates to woods, and a sentence about the woods can remind it of what you "
    "told it about the forest. You may write the same thing as a sentence: forest relates to "
    "woods. Relations go both ways, so you need to teach each pair only once. Phrases work too: "
    "ice cream=dessert.\r\n\r\n"
    "Follow one train of thought at a time. If you talk about cooking, stay with cooking for a "
    "while before you move on to the weather or to your work. A personality that hears about ten "
    "subjects in ten lines gets confused and answers at random; one that hears about one subject "
    "for a while learns how the sentences of that subject fit together.\r\n\r\n"
    "Praise its first good replies. When it says something that fits, tell it so: Yes, that is "
    "right. Good. I like that. When it says something that does not fit, do not scold it; simply "
    "tell it the right thing, or correct its last replies with the reply correction window, and "
    "go on.\r\n\r\n"
    "Be patient. In the first days many replies will be the default replies, such as I am "
    "learning. or Tell me more. That is normal: the personality has little to choose from yet. "
    "After a few hundred sentences it begins to surprise you, and after a few thousand it has a "
    "character of its own.\r\n\r\n"
    "The personality's level is shown in the options window: the number there is the size of its "
    "memory in thousands of characters. Watch it grow as you talk. Every few weeks, build its word "
    "weights from the reply tuning window, so that it keeps track of the subjects you "
    "share.\r\n\r\n"
    "Type the name of your new personality in the box below and click Create. The name is also "
    "the name of its files, so use letters, digits and blanks. Have fun!";

NewPers::NewPers()
    : Form("NewPers"),
      Text1(this, "NewPers", "Text1", true),
      Text2(this, "NewPers", "Text2"),
      Picture1(this, "NewPers", "Picture1"),
      Picture2(this, "NewPers", "Picture2") {
  setWindowTitle(QStringLiteral("New Personality"));
  setFixedSize(8100 / kTwipsPerPixel, 4665 / kTwipsPerPixel);
  Text1.setGeometry(Twips(135, 150, 7880, 2340));
  Text1.setFontName("MS Sans Serif");
  Text1.setFontSize(12);
  Text1.setFontBold(true);
  Text1.setText(kNewPersonalityAdvice);
  Text1.setLocked(true);
  // The advice wraps at the box's width, as a multi-line box with only a vertical scroll bar.
  if (auto* advice = Text1.findChild<QPlainTextEdit*>()) {
    // findChild gives null if the box is not built on a QPlainTextEdit; the wrapping is then
    // simply left as it is.
    advice->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    advice->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  Text2.setGeometry(Twips(5610, 3465, 1815, 375));
  Text2.setFontName("MS Sans Serif");
  Text2.setFontSize(13.5);
  Picture1.setGeometry(Twips(5100, 4050, 1200, 495));
  Picture2.setGeometry(Twips(6765, 4050, 1200, 495));
  for (PictureImage* button : {&Picture1, &Picture2}) {
    QPixmap face(button->size());
    // A new QPixmap holds undefined pixels, so it is cleared before the button face is drawn;
    // parts the drawing leaves out let the window's background through.
    face.fill(Qt::transparent);
    QPainter painter(&face);
    artwork::drawButtonFace(
        painter, face.rect(),
        button == &Picture1 ? QStringLiteral("Close") : QStringLiteral("Create"), 11);
    // The painter must let go of the pixmap before it is handed to the button, since Qt does not
    // want a pixmap copied while it is being painted on.
    painter.end();
    button->setPicture(face);
    button->setCursor(Qt::PointingHandCursor);
  }
  Picture1.onClick([this] { Picture1_Click(); });
  Picture2.onClick([this] { Picture2_Click(); });

  // Uses size(), so it has to come after setFixedSize; the pixmap then matches the window exactly,
  // 540 by 311 at 15 twips to the pixel.
  face_ = artwork::paleFace(size());
  QPainter painter(&face_);
  // The same rectangle as Text1, grown by 2 pixels on each side so that the panel's edge shows
  // around the advice box. Change the two together.
  artwork::drawPanel(painter, Twips(135, 150, 7880, 2340).adjusted(-2, -2, 2, 2));
  artwork::drawLettering(
      painter, QRect(12, 176, 340, 40),
      QStringLiteral("Start from an empty memory and raise a character of your own."), 9, true,
      Qt::AlignLeft | Qt::AlignVCenter);
  // Given in pixels but lined up with Text2: at 15 twips to the pixel the name box starts at (374,
  // 231) and is 25 high, and this right-aligned label ends at x = 370 on the same row.
  artwork::drawLettering(painter, QRect(150, 231, 220, 25),
                         QStringLiteral("New personality's name:"), 10, true,
                         Qt::AlignRight | Qt::AlignVCenter);
}

void NewPers::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, face_);
}

void NewPers::Form_Load() {
  errorreport::trySilently([this] { scaleWindow(*this, screenScaleFactors()); });
}

// Hides the window and keeps its state, so a name typed but not used is still in the box the next
// time.
void NewPers::Picture1_Click() { Hide(); }

void NewPers::Picture2_Click() {
  const std::string name = Text2.Text();
  // An empty box is ignored without a message, and the window stays open.
  if (name.empty()) return;
  // The name also becomes a file name, so it is checked before anything looks for or writes files
  // under it. The problem text is shown as it is, and the user can correct the name.
  if (const auto problem = PersonalityNameProblem(name)) {
    MsgBox(*problem);
    return;
  }
  // The question is asked just when the name is taken. Any answer but Yes returns with nothing
  // saved, created or hidden.
  if (PersonalityExists(name) &&
      MsgBox("The personality " + name + " exists already. Do you want to replace it?",
             vbYesNo + vbQuestion, "Replace?") != vbYes)
    return;
  // The personality that was loaded keeps what it learned since its last save.
  errorreport::trySilently([] { SavePersonality(); });
  // Must follow the save above, which is meant for the personality loaded until now. A failed save
  // is passed over and creation goes ahead; an exception thrown here, however, leaves this handler
  // with the window still open.
  CreatePersonality(name);
  // Stops the character from speaking by itself while the new memory is nearly empty; g.Talkative
  // is not changed here.
  views::settings().setSelfTalk(false);
  LoadPersonality& chooser = forms::get<LoadPersonality>();
  // Listed after the creation so that the new personality is included. The label takes its name
  // from g.CurrentPersonality, not from the text box, and so shows what the program regards as
  // loaded.
  chooser.ListPersonalities();
  chooser.Label1.setCaption(g.CurrentPersonality);
  // Hidden before the message, so the user is not left with the creation window behind it.
  Hide();
  MsgBox("You may now begin to train your personality.");
}
