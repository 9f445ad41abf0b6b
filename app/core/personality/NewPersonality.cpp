// The new personality's starting files and settings.
#include "core/personality/NewPersonality.h"

#include "core/Globals.h"
#include "core/personality/PersonalityFiles.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"

#include <QFile>

namespace {

void WriteStartingFile(const std::string& name, const std::string& extension,
                       const std::string& text) {
  const auto path = PersonalityFile(name, extension);
  if (!path) throw RuntimeError(52, "Bad file name or number");
  if (auto failure = files::writeWhole(*path, text + "\r\n"))
    throw RuntimeError(failure->number, failure->description);
}

// A personality replaced under its name loses every file of the old set first: a word-weight
// map, word-pair tables, generated sentence lists or a note left beside the new memory would
// be loaded with it. Removed
// before the new files are written, so a failure at any point leaves a set that loads.
void RemoveOldSet(const std::string& name) {
  for (const char* extension : {".dt3", ".lg1", ".lg2", ".lg3", ".lgs", ".lgq", ".not"}) {
    const auto path = PersonalityFile(name, extension);
    if (!path) throw RuntimeError(52, "Bad file name or number");
    if (QFile::exists(*path) && !QFile::remove(*path))
      throw RuntimeError(75, "Path/File access error");
  }
}

}  // namespace

std::string StartingMemoryText() {
  return "\r\n\r\nI love you.\r\n\r\nKiss.\r\n\r\nYou love me.\r\n\r\n\r\n\r\n\r\n\r\n"
         "$ZIZEDE DERODODI VERSION 3.07\r\n\r\n\r\n";
}

bool PersonalityExists(const std::string& name) {
  const auto path = PersonalityFile(name, ".mem");
  return path && files::fileExists(*path);
}

void CreatePersonality(const std::string& name) {
  g.RelVar = 5;
  g.RelVar2 = 95;
  std::string memory = StartingMemoryText();
  RemoveOldSet(name);
  WriteStartingFile(name, ".mem", memory);
  WriteStartingFile(name, ".dt2", "\r\n");
  g.CurrentPersonality = name;
  LoadPersonalitySub(memory);
  const char* replies[10] = {"I am learning.",
                             "I am still learning.",
                             "Tell me more.",
                             "That is very interesting.",
                             "Can you teach me more about that?",
                             "Can you explain?",
                             "I am still trying to get a handle on this.",
                             "Are you sure?",
                             "I did not know that.",
                             "I understand now."};
  for (int n = 1; n <= 10; ++n) g.DefaultReply(n) = replies[n - 1];
  g.Talkative = false;
  g.Speaker = "Morvek";
  g.Elaborate = "1";
}
