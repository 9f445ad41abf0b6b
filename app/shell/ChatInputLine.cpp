// The typed line's clean-up steps, in the order the turn runs them.
#include "shell/ChatInputLine.h"

namespace {

// Turns typed text into the line a turn runs on, falling back to the previous reply when too
// little is left. The copy for the raw field is taken before any punctuation changes. Replacement
// resumes after the inserted text, so one pass never rescans its own output.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

PreparedLine PrepareTypedLine(const std::string& typed, const std::string& previousReply,
                              const std::function<void(std::string&)>& spellCheck) {
  std::string line;
  for (char c : typed)
    if (c != '\n' && c != '\r') line += c;
  if (line.size() <= 1) line = previousReply;
  spellCheck(line);
  // The fallback is spell-checked as well; it may still be empty, hence the empty checks below.
  if (line.empty()) {
    line = previousReply;
    spellCheck(line);
  }
  PreparedLine prepared;
  prepared.raw = line;
  if (!line.empty()) {
    const char last = line.back();
    if (last != '.' && last != '?' && last != '!') line += '.';
  }
  // A typed "Well," has just become "Well,." and ends here as "Well.".
  if (line.find(",.") != std::string::npos) replaceAll(line, ",.", ".");
  if (line.find(".,") != std::string::npos) replaceAll(line, ".,", ".");
  if (!line.empty() && line.front() == ' ') line.erase(0, 1);
  if (line.find("./") != std::string::npos) replaceAll(line, "./", ".");
  // Likewise "yes/" became "yes/." above and ends as "yes.".
  if (line.find("/.") != std::string::npos) replaceAll(line, "/.", ".");
  prepared.line = line;
  return prepared;
}
