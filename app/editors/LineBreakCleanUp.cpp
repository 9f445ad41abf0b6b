// Line-break clean-up of the knowledge editors' files.
#include "editors/LineBreakCleanUp.h"

#include "core/TextFunctions.h"

namespace morvek {

std::string LineBreakCleanUp(std::string_view text) {
  std::string result = ReplaceAll(text, "\r\r", "\r");
  result = ReplaceAll(result, "\n\n", "\n");
  return ReplaceAll(result, "\r\n\r\n", "\r\n");
}

}  // namespace morvek
