// Saving the engine's last raw replies.
#include "core/settings/LastRawOutMessages.h"

#include "core/DataFolder.h"
#include "core/Engine.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"

void SaveLastRawOutMessages() {
  errorreport::run("Module1", "SaveLastRawOutMessages", [] {
    // With 100 characters or fewer the file is not touched, so replies saved by an earlier run
    // stay in it.
    if (engine::GetLastRawOutMessagesLength() <= 100) return;
    const std::string replies = engine::GetLastRawOutMessages();
    if (auto failure = files::writeWhole(DataPath("Data\\LastRawOutMsgs.dat"), replies + "\r\n"))
      throw RuntimeError(failure->number, failure->description);
  });
}
