// The dialog service. Every message box, input box and file, font or colour dialog of the
// program goes through it: the program installs the widget dialogs, tests install
// ScriptedDialogs, which answers from a script and records what was asked, so nothing in a
// test waits for a person. Texts are the program's Windows-1252 bytes.
#pragma once

#include <QColor>
#include <QFont>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Buttons and icons of a message box, combined by adding (the system's style numbers).
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
};

// The button that closed a message box.
enum MsgBoxResult : int {
  vbOK = 1,
  vbCancel = 2,
  vbAbort = 3,
  vbRetry = 4,
  vbIgnore = 5,
  vbYes = 6,
  vbNo = 7,
};

// The buttons a style offers, in order.
std::vector<MsgBoxResult> buttonsOf(int style);
// The button Enter presses: the first, except on an Abort/Retry/Ignore box, where it is Ignore,
// so that no key held down or pressed by habit ends the program.
MsgBoxResult defaultAnswerOf(int style);

struct FileDialogRequest {
  std::string title;
  std::string filter;  // "Scenes (*.scn)|*.scn|All files (*.*)|*.*"
  // The folder the dialog opens in, native: the one under the data root that holds what the
  // dialog picks. Where it does not exist, the dialog opens in the nearest folder above it.
  std::string initialFolder;
  std::string fileName;
  bool save = false;
};

class DialogService {
 public:
  virtual ~DialogService() = default;
  virtual MsgBoxResult messageBox(const std::string& text, int style,
                                  const std::string& caption) = 0;
  // The text entered, or nothing when cancelled.
  virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                              const std::string& defaultText) = 0;
  // The chosen file, or nothing when cancelled.
  virtual std::optional<std::string> fileDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<QFont> fontDialog(const QFont& initial) = 0;
  virtual std::optional<QColor> colorDialog(const QColor& initial) = 0;
};

// The service in use. Until the program installs its widget dialogs (or a test its scripted
// ones), a message goes to standard error and takes its default button; other dialogs cancel.
DialogService& dialogs();
// Installs a service; returns the one it replaces.
std::unique_ptr<DialogService> installDialogService(std::unique_ptr<DialogService> service);

// The program's title: the caption of a box that names none.
inline constexpr const char* kProgramTitle = "ZediDaza";

// The system's `MsgBox`: the program's title as caption when none is given.
MsgBoxResult MsgBox(const std::string& text, int style = vbOKOnly, const std::string& caption = {});
// The system's `InputBox`: the empty text when cancelled.
std::string InputBox(const std::string& prompt, const std::string& title = {},
                     const std::string& defaultText = {});
