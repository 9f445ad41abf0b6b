// The dialog service slot, and the service in use before the program installs one.
#include "platform/Dialogs.h"

#include <cstdio>

namespace {

// Without a window system to ask: a message is written to standard error and takes its
// default button (Ignore on an Abort/Retry/Ignore box, so nothing ends the program unasked).
class StandardErrorDialogs : public DialogService {
 public:
  MsgBoxResult messageBox(const std::string& text, int style, const std::string& caption) override {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return defaultAnswerOf(style);
  }
  std::optional<std::string> inputBox(const std::string&, const std::string&,
                                      const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> fileDialog(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<QFont> fontDialog(const QFont&) override { return std::nullopt; }
  std::optional<QColor> colorDialog(const QColor&) override { return std::nullopt; }
};

std::unique_ptr<DialogService>& slot() {
  static std::unique_ptr<DialogService> service = std::make_unique<StandardErrorDialogs>();
  return service;
}

}  // namespace

std::vector<MsgBoxResult> buttonsOf(int style) {
  switch (style & 7) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
  }
}

MsgBoxResult defaultAnswerOf(int style) {
  return (style & 7) == vbAbortRetryIgnore ? vbIgnore : buttonsOf(style).front();
}

DialogService& dialogs() { return *slot(); }

std::unique_ptr<DialogService> installDialogService(std::unique_ptr<DialogService> service) {
  std::swap(slot(), service);
  return service;
}

MsgBoxResult MsgBox(const std::string& text, int style, const std::string& caption) {
  return dialogs().messageBox(text, style, caption.empty() ? std::string(kProgramTitle) : caption);
}

std::string InputBox(const std::string& prompt, const std::string& title,
                     const std::string& defaultText) {
  return dialogs()
      .inputBox(prompt, title.empty() ? std::string(kProgramTitle) : title, defaultText)
      .value_or(std::string());
}
