// The update check and the download run on the window thread; the download services events as
// it goes, so the chat and the windows keep running during a transfer of tens of megabytes.
#include "online/WordRelationsLibrary.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "core/DataFolder.h"
#include "core/Engine.h"
#include "core/Globals.h"
#include "online/OnlineServices.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace wordrelations {
// Switches the word-relations library on and off in the engine and keeps its file up to date.
// switchChanged reads the file and hands its text over; updatePressed runs Check4Update, which
// compares the local version with the published one, asks the user and downloads through
// CopyURLToFile. The published size is read before the library is fetched, because it limits the
// transfer, drives the percentage and decides whether the result is accepted. A finished update
// only replaces the file: the engine gets the new text when the switch is next turned on.
const char* const kInformation =
    "The Dizevir Edod will let your Morvek understand many more words and many more "
    "relationships between them. It is a vast library of interconnected ideas, concepts, "
    "feelings, and awarenesses. For this reason Related Relevances & WordWieghts are bypassed "
    "(Morvek 3 PRO). All the other values are still taken into account. Use the slider as a "
    "value multiplier. The output value from the Dizevir Edod is multiplied by this number. 2 "
    "or 3 is usually good but go ahead and experiment. The other important value to keep in "
    "mind is the Stay On Topic slider in Dero Rozud.";
}  // namespace wordrelations

namespace {

constexpr const char* kWindow = "DizevirEdod";
constexpr int kOpenFailed = -2147220504;

// Version and size files may end in a line break, which is cut off before the number is parsed; a
// text of blanks alone gives an empty one.
std::string withoutBlankEnds(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The number a version or size file holds; a file that is missing or holds no number, or one
// outside [low, high], is a run-time error.
double numberInFile(const std::string& relative, double low, double high) {
  auto text = files::readWhole(DataPath(relative));
  if (!text) throw RuntimeError(53, "File not found: " + relative);
  auto number = numbers::parseNumber(withoutBlankEnds(*text));
  if (!number) throw RuntimeError(13, "Type mismatch");
  // Rounds first and tests the range afterwards, so 32767.4 still fits a 16-bit version while
  // 32768 does not. The test protects the callers' casts, since converting a double outside the
  // integer's range is undefined.
  const double rounded = std::nearbyint(*number);
  if (rounded < low || rounded > high) throw RuntimeError(6, "Overflow");
  return rounded;
}

void removeIfThere(const std::string& relative) {
  const QString path = DataPath(relative);
  if (files::fileExists(path)) QFile::remove(path);
}

}  // namespace

void WordRelationsLibrary::switchChanged(bool checked) {
  if (!checked) {
    g.DizevirEdodOn = false;
    engine::SetFractalRelType(0);
    return;
  }
  const QString path = DataPath("Data\\tdat1.dt4");
  if (files::fileExists(path)) {
    auto text = files::readWhole(path);
    if (!text) throw RuntimeError(75, "Path/File access error");
    // The last two bytes of the file are not part of the text handed on; a file shorter than that
    // gives an empty text instead of a wrapped length.
    g.WordRelationsText = text->size() >= 2 ? text->substr(0, text->size() - 2) : std::string();
    // The text is loaded before the engine is switched to it and before the flag is set, so a load
    // that throws does not leave the library marked as on.
    engine::LoadWW3(g.WordRelationsText);
    engine::SetFractalRelType(1);
    g.DizevirEdodOn = true;
  } else {
    engine::SetFractalRelType(0);
    g.DizevirEdodOn = false;
    // Unchecking makes the window call this method again with false; that call sets the same off
    // state once more and ends.
    window_.setSwitch(false);
    MsgBox(
        "Dizevir Edod is missing. Please download a new version by clicking the 'Check For "
        "Update' button below.");
  }
}

void WordRelationsLibrary::multiplierClicked(int value) {
  // The value is kept in 16 bits, so the slider's range has to stay within them.
  g.ECValue = static_cast<int16_t>(value);
  engine::SetWW3Multiplier(g.ECValue);
}

void WordRelationsLibrary::showInformation() { MsgBox(wordrelations::kInformation); }

void WordRelationsLibrary::updatePressed() {
  // The download services events while it runs, so a second press can arrive before the first has
  // ended. The library switch is disabled for the same reason: it must not read the file in the
  // middle of an update.
  if (checking_) return;
  checking_ = true;
  window_.enableSwitch(false);
  errorreport::run(kWindow, "Image1_Click", [this] { Check4Update(); });
  window_.enableSwitch(true);
  checking_ = false;
}

void WordRelationsLibrary::LoadChipSettings() {
  // Without a local version file the version counts as 0, so any published version above 0 is
  // offered.
  ChipVersion = "0";
  auto text = files::readWhole(DataPath("Data\\ecv.txt"));
  if (!text) return;
  auto number = numbers::parseNumber(withoutBlankEnds(*text));
  if (!number) throw RuntimeError(13, "Type mismatch");
  // Cuts the fraction off, unlike the published number, which is rounded: "3.9" here becomes "3".
  ChipVersion = numbers::formatWhole(static_cast<int64_t>(std::trunc(*number)));
}

void WordRelationsLibrary::Check4Update() {
  LoadChipSettings();
  const std::string updateHost = onlineservices::hostOrExplainOnce(
      onlineservices::kLibraryUpdateHost,
      "The Dizevir Edod has no update address: set LibraryUpdateHost= and LibraryDownloadHost= "
      "in Data\\Services.dat to the hosts that publish it. Until then no update is checked.");
  if (updateHost.empty()) return;

  Randomize();
  // The same random number, from 0 to 9999998, goes into both temporary names; a draw of 0.5 gives
  // "ecv4999999.txt" and "ecs4999999.txt".
  const std::string n = std::to_string(static_cast<int64_t>(std::floor(Rnd() * 9999999.0)));
  const std::string versionFile = "Data\\ecv" + n + ".txt";
  const std::string sizeFile = "Data\\ecs" + n + ".txt";
  const auto removeTemporaries = [&] {
    removeIfThere(sizeFile);
    removeIfThere(versionFile);
  };
  // Without both numbers the check cannot go on: one message says why, and nothing is left
  // behind. A host that cannot be reached has said so through the error report already.
  const bool published =
      CopyURLToFile("http://" + updateHost + "/ecvnew.txt", versionFile, "null") &&
      CopyURLToFile("http://" + updateHost + "/ecsize.txt", sizeFile, "null");
  if (!published) {
    removeTemporaries();
    // The size is fetched only after the version has arrived, so the flag tells about the very
    // download that failed. The message is left out when that failure has been reported already.
    if (!unreachable_)
      MsgBox("The update host " + updateHost +
                 " did not send the published version of the Dizevir Edod. No update was checked.",
             vbExclamation);
    return;
  }
  try {
    NewChipVersion = static_cast<int16_t>(numberInFile(versionFile, -32768, 32767));
    ChipSize = static_cast<int32_t>(numberInFile(sizeFile, -2147483648.0, 2147483647.0));
  } catch (const RuntimeError&) {
    // The check cannot go on without both numbers; nothing is left behind.
    removeTemporaries();
    throw;
  }

  // A missing library is offered even when the versions agree. With the file in place, local 3
  // against published 4 is offered, and 4 against 4 is up to date.
  const bool offered = numbers::parseNumber(ChipVersion).value_or(0) < NewChipVersion ||
                       !files::fileExists(DataPath("Data\\tdat1.dt4"));
  if (!offered) {
    window_.setStatus("Chip is up to date.");
    removeTemporaries();
    return;
  }
  const MsgBoxResult answer = MsgBox(
      "There is a new update. Would you like to download now? The current chip is 60 Megabytes "
      "big.",
      vbOKCancel + vbQuestion, "Update?");
  if (answer != vbOK) {
    removeTemporaries();
    return;
  }
  const std::string downloadHost = onlineservices::hostOrExplainOnce(
      onlineservices::kLibraryDownloadHost,
      "The Dizevir Edod has no download address: set LibraryDownloadHost= in "
      "Data\\Services.dat to the host that serves it. Until then it cannot be downloaded.");
  const bool whole =
      !downloadHost.empty() &&
      CopyURLToFile("http://" + downloadHost + "/EC1/tdat1.dt4", "Data\\tdat1.dt4", "chip");
  // The fetched version file becomes the local one only after the library is in place, so a failed
  // download is offered again at the next check. The old file has to go first because
  // QFile::rename does not overwrite.
  if (whole) {
    errorreport::trySilently([&] {
      const QString local = DataPath("Data\\ecv.txt");
      const QString fresh = DataPath(versionFile);
      if (files::fileExists(local) && files::fileExists(fresh)) QFile::remove(local);
      QFile::rename(fresh, local);
    });
  }
  // After a successful rename the version file is gone under its temporary name, which
  // removeIfThere accepts.
  removeTemporaries();
}

bool WordRelationsLibrary::CopyURLToFile(const std::string& url, const std::string& target,
                                         const std::string& kind) {
  bool whole = false;
  errorreport::run(kWindow, "CopyURLToFile", [&] {
    unreachable_ = false;
    if (url.empty() || target.empty()) throw RuntimeError(5, "Invalid procedure call or argument");
    const bool library = kind == "chip";
    // QSaveFile writes beside the target and replaces it only on commit, so the old file stays
    // usable during the transfer.
    QSaveFile file(DataPath(target));
    if (!file.open(QIODevice::WriteOnly)) return;

    http::Request request;
    request.url = url;
    request.limits.idleMs = 30000;
    request.limits.totalMs = library ? 2 * 60 * 60 * 1000 : 30000;
    // A library may take the published size but no more than the fixed cap: a published 60000000
    // is the limit itself, while 600000000 is held to 536870912.
    request.limits.maxBytes = !library ? wordrelations::kMaxNumberFileBytes
                              : ChipSize > 0
                                  ? std::min<int64_t>(ChipSize, wordrelations::kMaxLibraryBytes)
                                  : wordrelations::kMaxLibraryBytes;
    int64_t total = 0;
    bool written = true;
    const http::Response response = http::stream(
        request,
        [&](std::string_view piece) {
          total += static_cast<int64_t>(piece.size());
          if (library && ChipSize > 0)
            window_.setStatus("Downloading " +
                              std::to_string(static_cast<int64_t>(
                                  std::floor(static_cast<double>(total) / ChipSize * 100.0))) +
                              "%");
          written = file.write(piece.data(), static_cast<qint64>(piece.size())) ==
                    static_cast<qint64>(piece.size());
          // Answers false after a short write or when the program is closing, so that the transfer
          // does not go on.
          return written && !g.AppClosing;
        },
        4096);
    if (response.status == 0 && response.received == 0 && response.outcome != http::Outcome::Done &&
        response.outcome != http::Outcome::Refused) {
      unreachable_ = true;
      throw RuntimeError(kOpenFailed, "An error occurred calling InternetOpenUrl function");
    }

    // Only the library is measured against the published size, and a size of 0 or less counts as
    // unknown and is not compared.
    const bool sizeHolds = !library || ChipSize <= 0 || total == ChipSize;
    // The commit stands last in the chain, so the target is replaced only after every other test
    // has held; a commit that fails makes the result false too.
    whole = written && response.whole() && response.status >= 200 && response.status <= 299 &&
            total > 0 && sizeHolds && file.commit();
    if (!whole) file.cancelWriting();
    // Without a published size nothing tells the transfer complete to the user.
    if (library && whole && ChipSize > 0) window_.setStatus("Update Complete");
    if (library && !whole) window_.setStatus("Download failed; old library kept.");
  });
  return whole;
}
