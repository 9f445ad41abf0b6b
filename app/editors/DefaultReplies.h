// The default replies as the default-replies editor edits them: sixteen boxes, the ten replies
// to comments (`DefaultReply1` .. `DefaultReply10`), the five replies to questions
// (`DefaultQReply1` .. `DefaultQReply5`) and the prefix of a guessed answer (`DefaultQReplyB1`).
// Each edit is stored in its shared text at once and, for the fifteen replies, handed to the
// engine's copy; the settings file takes them at exit.
#pragma once

#include <string>

namespace defaultreplies {

inline constexpr int kBoxes = 16;
// The box of the guess prefix, which no engine export takes.
inline constexpr int kGuessPrefixBox = 16;

// The shared text that box `box` (1 to 16) edits.
std::string& SharedText(int box);

// A box's change (Text1_Change .. Text16_Change): the shared text takes the box's whole text,
// unchanged, and the engine takes it too unless it is the guess prefix.
void Apply(int box, const std::string& text);

}  // namespace defaultreplies
