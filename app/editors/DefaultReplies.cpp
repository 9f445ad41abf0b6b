// The default replies' shared texts and their engine setters.
#include "editors/DefaultReplies.h"

#include <stdexcept>

#include "core/Engine.h"
#include "core/Globals.h"

namespace defaultreplies {

namespace {

using Setter = void (*)(const std::string&);

// The engine setters of boxes 1 to 15.
constexpr Setter kSetters[kBoxes - 1] = {
    engine::SetDefaultReply1,  engine::SetDefaultReply2,  engine::SetDefaultReply3,
    engine::SetDefaultReply4,  engine::SetDefaultReply5,  engine::SetDefaultReply6,
    engine::SetDefaultReply7,  engine::SetDefaultReply8,  engine::SetDefaultReply9,
    engine::SetDefaultReply10, engine::SetDefaultQReply1, engine::SetDefaultQReply2,
    engine::SetDefaultQReply3, engine::SetDefaultQReply4, engine::SetDefaultQReply5};

}  // namespace

// Returns the global itself, so assigning to the result changes the stored text. Boxes 11 to 15
// map to question replies 1 to 5; a number without a box throws.
std::string& SharedText(int box) {
  if (box >= 1 && box <= 10) return g.DefaultReply(box);
  if (box >= 11 && box <= 15) return g.DefaultQReply(box - 10);
  if (box == kGuessPrefixBox) return g.DefaultQReplyB1;
  throw std::out_of_range("no default-reply box " + std::to_string(box));
}

// SharedText runs first, so a bad number throws before it can index the table. Box 11 uses entry
// 10, SetDefaultQReply1; the guess prefix has no setter and is only stored.
void Apply(int box, const std::string& text) {
  SharedText(box) = text;
  if (box != kGuessPrefixBox) kSetters[box - 1](text);
}

}  // namespace defaultreplies
