// The dialog service of tests: each dialog takes the next scripted answer of its kind and is
// recorded. A message box with no scripted answer takes its first button, except that an
// Abort/Retry/Ignore box takes Ignore (a test that wants Abort scripts it); an input, file,
// font or colour dialog with none is cancelled.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

class ScriptedDialogs : public DialogService {
 public:
  struct Shown {
    std::string kind;  // "message", "input", "file", "font", "colour"
    std::string text;  // message or prompt (for a file dialog its title)
    std::string caption;
    int style = 0;
    MsgBoxResult answer = vbOK;
    std::string folder;  // a file dialog's starting folder
  };

  // Installs a fresh scripted service as the program's dialog service and returns it.
  static ScriptedDialogs& install();

  void answerMessage(MsgBoxResult result) { messageAnswers_.push_back(result); }
  void answerInput(std::optional<std::string> text) { inputAnswers_.push_back(std::move(text)); }
  void answerFile(std::optional<std::string> path) { fileAnswers_.push_back(std::move(path)); }
  void answerFont(std::optional<QFont> font) { fontAnswers_.push_back(std::move(font)); }
  void answerColour(std::optional<QColor> colour) { colourAnswers_.push_back(std::move(colour)); }

  // Runs while each message box is up, as a real box's own event loop would run the program's
  // timers and frames.
  void whileMessageShown(std::function<void()> during) { duringMessage_ = std::move(during); }

  const std::vector<Shown>& shown() const { return shown_; }
  void clear() { shown_.clear(); }

  MsgBoxResult messageBox(const std::string& text, int style, const std::string& caption) override;
  std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) override;
  std::optional<std::string> fileDialog(const FileDialogRequest& request) override;
  std::optional<QFont> fontDialog(const QFont& initial) override;
  std::optional<QColor> colorDialog(const QColor& initial) override;

 private:
  std::deque<MsgBoxResult> messageAnswers_;
  std::deque<std::optional<std::string>> inputAnswers_;
  std::deque<std::optional<std::string>> fileAnswers_;
  std::deque<std::optional<QFont>> fontAnswers_;
  std::deque<std::optional<QColor>> colourAnswers_;
  std::vector<Shown> shown_;
  std::function<void()> duringMessage_;
};
