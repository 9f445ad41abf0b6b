// The accept loop of a generated reply.
#include "generation/GeneratedReply.h"

#include "core/TextFunctions.h"
#include "generation/SentenceBuilder.h"
#include "platform/ErrorReport.h"

namespace {

// A table from which a look-up can find something: a line after its first (which is never
// found).
bool HasFindableLine(const std::string& table) {
  const size_t firstEnd = table.find("\r\n");
  return firstEnd != std::string::npos && firstEnd + 2 < table.size();
}

}  // namespace

std::string GetNLGMessage(const std::string& statement, const std::string& pairText,
                          const std::string& startText, int32_t scanDepth,
                          const GeneratorServices& services,
                          const std::function<void(const std::string&)>& showDiagram,
                          const GeneratedReplyLimits& limits) {
  // Without tables (a kit not yet processed) a candidate would be the key word alone.
  if (!HasFindableLine(pairText) || !HasFindableLine(startText)) return {};
  const auto deadline = std::chrono::steady_clock::now() + limits.time;
  for (int attempt = 0; attempt < limits.attempts; ++attempt) {
    if (std::chrono::steady_clock::now() >= deadline) break;
    const std::string candidate =
        GetTwoNLGWordsB(statement, pairText, startText, scanDepth, services);
    if (!PassInspectionB(candidate)) continue;
    std::string diagram;
    try {
      diagram = services.linkDiagram(candidate);
    } catch (...) {
      const auto answer =
          errorreport::report("NLGKit", "GetNLGMessage", errorreport::fromCurrentException());
      if (answer == errorreport::Answer::Retry) continue;
      return {};
    }
    diagram = ReplaceAll(diagram, "\n", "\r\n");
    if (showDiagram) showDiagram(diagram);
    if (diagram.find('-') != std::string::npos) return candidate;
  }
  return {};
}
