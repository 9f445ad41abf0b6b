// The host's message box and message pump, as the engine reaches them from any step.
#pragma once

#include <cstdint>
#include <string>

namespace xaro {

// Message box styles the engine asks for (the host maps them onto its own dialogs).
enum MessageBoxStyle : int32_t {
  kBoxOk = 0x00,
  kBoxIconError = 0x10,
  kBoxIconExclamation = 0x30,
  kBoxIconInformation = 0x40,
};

// Shows a message box through the host, or writes it to standard error when the host set none.
void ShowMessageBox(const std::string& text, const std::string& caption, int32_t style);

// Lets the host service its pending events once; does nothing when the host set no pump.
void PumpHostMessages();

}  // namespace xaro
