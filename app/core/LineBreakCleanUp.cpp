// Line-break clean-up of the knowledge editors' files.
#include "core/LineBreakCleanUp.h"

#include "core/TextFunctions.h"

std::string LineBreakCleanUp(std::string_view text) {
  std::string result = ReplaceAll(text, "\r\r", "\r");
  result = ReplaceAll(result, "\n\n", "\n");
  return ReplaceAll(result, "\r\n\r\n", "\r\n");
}
