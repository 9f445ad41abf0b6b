// Scripted answers for tests.
#include "platform/ScriptedDialogs.h"

namespace {
// Each dialog kind has its own queue, read from the front, so answers are used in the order they
// were scripted and one kind never consumes another's. An empty queue and a scripted empty answer
// look alike to the caller: both are recorded as vbCancel.
template <typename T>
std::optional<T> take(std::deque<std::optional<T>>& answers) {
  if (answers.empty()) return std::nullopt;
  auto answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}
}  // namespace

ScriptedDialogs& ScriptedDialogs::install() {
  auto service = std::make_unique<ScriptedDialogs>();
  // The reference is taken before the move, which empties the pointer; the installed service owns
  // the object from then on.
  ScriptedDialogs& installed = *service;
  installDialogService(std::move(service));
  return installed;
}

MsgBoxResult ScriptedDialogs::messageBox(const std::string& text, int style,
                                         const std::string& caption) {
  MsgBoxResult answer = defaultAnswerOf(style);
  if (!messageAnswers_.empty()) {
    answer = messageAnswers_.front();
    messageAnswers_.pop_front();
  }
  // The box is recorded and its answer settled before the hook runs, so the hook can already find
  // it in shown(), and answers it scripts go to later boxes.
  shown_.push_back({"message", text, caption, style, answer, {}});
  if (duringMessage_) duringMessage_();
  return answer;
}

std::optional<std::string> ScriptedDialogs::inputBox(const std::string& prompt,
                                                     const std::string& title, const std::string&) {
  auto answer = take(inputAnswers_);
  shown_.push_back({"input", prompt, title, 0, answer ? vbOK : vbCancel, {}});
  return answer;
}

std::optional<std::string> ScriptedDialogs::fileDialog(const FileDialogRequest& request) {
  auto answer = take(fileAnswers_);
  shown_.push_back(
      {"file", request.title, request.filter, 0, answer ? vbOK : vbCancel, request.initialFolder});
  return answer;
}

std::optional<QFont> ScriptedDialogs::fontDialog(const QFont&) {
  auto answer = take(fontAnswers_);
  shown_.push_back({"font", {}, {}, 0, answer ? vbOK : vbCancel, {}});
  return answer;
}

std::optional<QColor> ScriptedDialogs::colorDialog(const QColor&) {
  auto answer = take(colourAnswers_);
  shown_.push_back({"colour", {}, {}, 0, answer ? vbOK : vbCancel, {}});
  return answer;
}
