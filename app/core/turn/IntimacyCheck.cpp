// The word lists of the trigger picture and the check.
#include "core/turn/IntimacyCheck.h"

#include <QByteArray>
#include <cmath>
#include <initializer_list>

#include "core/Globals.h"
#include "core/Views.h"

namespace {

// Decides from a reply's text what happens to the trigger picture, and works out the size of the
// still one. TriggerPictureFor asks HoldsTriggerWord for a hit and turns it into one of four
// outcomes, depending on whether animation frames are in use. The switches, idea texts and frame
// count are read from the shared state, and nothing here changes them.
constexpr std::initializer_list<const char*> kRomantic = {
    "cuddl", "love",    "care", "together", "baby",    "rose",     "kiss",
    "hand",  "massage", "neck", "romantic", "romance", "give you", " hug"};
constexpr std::initializer_list<const char*> kSelfReference = {"I ",   " I ", " I.",  "Me ", " me ",
                                                               " me.", "My ", " my ", " me,"};
constexpr std::initializer_list<const char*> kExplicit = {
    "cock",    "pussy", "penis", "vagina", "cum",    "fuck",   "sex",  "pump",  "horny", "tits",
    "naughty", "dick",  " anal", "orgasm", "nipple", "breast", " ass", "dildo", "clit"};

// Only the entry is lowered here, so the caller must pass a reply already in lower case. Blanks
// count: " hug" is found in "a hug" but not in "thug".
bool holds(const QByteArray& reply, const std::string& entry) {
  return reply.contains(QByteArray::fromStdString(entry).toLower());
}

bool holdsAny(const QByteArray& reply, std::initializer_list<const char*> entries) {
  for (const char* entry : entries)
    if (holds(reply, entry)) return true;
  return false;
}

}  // namespace

bool HoldsTriggerWord(const std::string& reply) {
  const QByteArray lower = QByteArray::fromStdString(reply).toLower();
  if (g.LoveTrigger && holdsAny(lower, kRomantic)) return true;
  if (g.EgoTrigger && holdsAny(lower, kSelfReference)) return true;
  if (g.LibidoTrigger && holdsAny(lower, kExplicit)) return true;
  // Ideas are numbered from 1, their switches from 0.
  for (int idea = 1; idea <= 10; ++idea)
    if (g.IdeaTrigger[idea - 1] && holds(lower, g.IdeaText(idea).text())) return true;
  return false;
}

PictureSize FitToWidth(PictureSize picture, double mainPictureWidth) {
  if (picture.width <= 0) return picture;
  // A 400 by 225 picture for a width of 200 has scale 0.5; the height 112.5 becomes 112, as halves
  // round to even by default.
  const double scale = mainPictureWidth / picture.width;
  return {static_cast<int>(std::nearbyint(picture.width * scale)),
          static_cast<int>(std::nearbyint(picture.height * scale))};
}

TriggerPicture TriggerPictureFor(const std::string& reply) {
  const bool hit = g.AltPictureAvailable && g.AutoTrig && HoldsTriggerWord(reply);
  const bool animated = g.TriggerFrames > -1 && g.OpeningLineDone;
  if (animated) return hit ? TriggerPicture::Open : TriggerPicture::Closed;
  // Without animation a miss closes nothing.
  return hit ? TriggerPicture::Still : TriggerPicture::Unchanged;
}
