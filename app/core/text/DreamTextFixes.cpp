// Dream text fixes: plain substring replacements, on purpose not limited to whole words.
#include "core/text/DreamTextFixes.h"

#include <array>

#include "core/TextFunctions.h"

std::string ChangeYouForUser(std::string_view text, std::string_view usersName) {
  const std::string name(usersName);
  std::string result = ReplaceAllNoCase(text, "yourself", name);
  result = ReplaceAllNoCase(result, "your", name + "'s");
  return ReplaceAllNoCase(result, "you", name);
}

std::string FinalDreamOutFixes(std::string& text) {
  constexpr std::array<std::string_view, 6> kQuestionWords = {"why", "what",  "when",
                                                              "who", "where", "how "};
  for (std::string_view word : kQuestionWords)
    if (ContainsNoCase(text, word)) text = ReplaceAll(text, ".", "?");
  if (text.find("I are") != std::string::npos) text = ReplaceAllNoCase(text, "I are", "I am");
  return text;
}

std::string OnlyLetters(std::string_view text) {
  constexpr std::string_view kKept = " abcdefghijklmnopqrstuvwxyz1234567890!?.,\r\n";
  constexpr std::string_view kPauses = "!?.,\n";
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\r\n") == 0) {
      // A line that ends without a pause of its own gets one: "garden.", an empty line or the
      // start of the text need none.
      const size_t last = result.find_last_not_of(' ');
      if (last != std::string::npos && kPauses.find(result[last]) == std::string_view::npos)
        result += ", ";
      result += "\r\n";
      ++i;
      continue;
    }
    if (kKept.find(LowerChar(text[i])) != std::string_view::npos) result += text[i];
  }
  return result;
}
