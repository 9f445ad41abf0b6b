// The real dialogs of the dialog service: Qt's standard message, input, file, font and colour
// dialogs, shown modal over the active window. The program installs them at its start.
#pragma once

#include <QString>

#include "platform/Dialogs.h"

// A filter of the program ("Pictures (*.bmp;*.jpg)|*.bmp;*.jpg|All files (*.*)|*.*") as Qt's
// file dialog takes it ("Pictures (*.bmp *.jpg);;All files (*)"): every pattern of an entry
// matches, whatever its caption writes in its parentheses.
QString qtFileFilter(const std::string& filter);

// The real dialogs, shown modal over the active window.
class WidgetDialogs : public DialogService {
 public:
  MsgBoxResult messageBox(const std::string& text, int style, const std::string& caption) override;
  std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) override;
  std::optional<std::string> fileDialog(const FileDialogRequest& request) override;
  std::optional<QFont> fontDialog(const QFont& initial) override;
  std::optional<QColor> colorDialog(const QColor& initial) override;
};
