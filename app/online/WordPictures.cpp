// Pictures for words: the list text, its file and the per-reply choice.
#include "online/WordPictures.h"

#include <QDir>
#include <QFileInfo>

#include "core/Globals.h"
#include "core/TextFunctions.h"
#include "core/text/SentenceSplitting.h"
#include "core/turn/TurnDriver.h"
#include "online/PictureWindow.h"
#include "online/StockImageSearch.h"
#include "platform/DataPaths.h"
#include "platform/ErrorReport.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/Text1252.h"

namespace wordpictures {
namespace {

// Holds the picture records as one text in g.WordImagesCfg and picks from it a picture that suits
// a chat reply. A load is ReadListFile followed by TidyListFile, which gives the text the leading
// break that the record lookups count on. SaveRecord changes the text in memory and then rewrites
// the file. For a reply, ShowReplyPicture goes from long phrases to single words;
// FindPhrasePictures collects the matching names and SearchAndShow draws one. InstallWordPictures
// ties this to the turn and supplies the stock search.
constexpr const char* kBreak = "\r\n";
// Besides closing the list, this line puts an "=" behind the last record's words.
// FindPhrasePictures skips a phrase that has no "=" after it, so without this line the last record
// would never match.
constexpr const char* kEndLine = "=&@";
constexpr const char* kWindow = "ImageEd";

// The function-local static is built on the first call and starts empty, so GoFotoliaShow tests it
// before calling it.
StockSearch& stockSearch() {
  static StockSearch search;
  return search;
}

// The start of the record line of `name`: just after the line break in front of it.
std::optional<size_t> RecordLineStart(const std::string& text, const std::string& name) {
  if (name.empty()) return std::nullopt;
  // The break in front and the "=" behind force a whole-name match: "cat.jpg" is not found in
  // "bobcat.jpg=". The position is used on the original text, so LCase must keep the length.
  const size_t at = LCase(text).find(LCase(kBreak + name + "="));
  if (at == std::string::npos) return std::nullopt;
  return at + 2;
}

size_t LineEnd(const std::string& text, size_t from) {
  const size_t end = text.find(kBreak, from);
  return end == std::string::npos ? text.size() : end;
}

// A picture name from the list text may only name a file of its own folder.
std::optional<QString> PictureFile(const QString& folder, const std::string& name) {
  return paths::childPath(folder, name);
}

void WriteList(const std::string& text) {
  if (const auto failure = files::writeWhole(listFilePath(), text + kBreak))
    throw RuntimeError(failure->number, failure->description);
}

}  // namespace

void SetStockSearch(StockSearch search) { stockSearch() = std::move(search); }

QString pictureFolder() { return paths::underRoot(g.DataRoot, "WordImages"); }
QString listFilePath() { return paths::underRoot(g.DataRoot, "WordImages\\WordImages.Cfg"); }

std::string WithLeadingBreak(const std::string& text) {
  return text.rfind(kBreak, 0) == 0 ? text : kBreak + text;
}

std::string RemoveMissingRecords(const std::string& text,
                                 const std::function<bool(const std::string&)>& exists) {
  std::string result = text;
  size_t from = 0;
  while (true) {
    const size_t found = LCase(result).find(".jpg=", from);
    if (found == std::string::npos) break;
    // The entry takes the break in front of the record but not the one behind, which the next
    // record needs. In CR LF "a.jpg= cat" CR LF "=&@", ".jpg=" is found at 3, the entry is the
    // first 12 characters and the name is "a.jpg".
    const size_t lineBreak = result.rfind(kBreak, found);
    const size_t start = lineBreak == std::string::npos ? 0 : lineBreak;
    const size_t end = LineEnd(result, found);
    const std::string entry = result.substr(start, end - start);
    const size_t nameStart = std::min<size_t>(2, entry.size());
    const std::string name = entry.substr(nameStart, entry.find('=') - nameStart);
    if (!exists(name)) {
      result = ReplaceAllNoCase(result, entry, "");
      // The text has shrunk by the entry, so the search position moves back as far. For an entry
      // of 12 characters found at 3, 3 + 4 - 12 is -5, which becomes 0; the sum is signed because
      // an unsigned one would wrap.
      const long next = static_cast<long>(found) + 4 - static_cast<long>(entry.size());
      from = next < 0 ? 0 : static_cast<size_t>(next);
    } else {
      from = found + 4;
    }
  }
  return result;
}

std::string StoreRecord(const std::string& text, const std::string& name,
                        const std::string& words) {
  std::string result = text;
  if (!name.empty()) {
    const std::string record = name + "= " + words + kBreak;
    if (const auto start = RecordLineStart(result, name)) {
      // The old line's break stays behind the break that ends the new record; the last replacement
      // below folds the two into one.
      result.replace(*start, LineEnd(result, *start) - *start, record);
    } else {
      result = ReplaceAllNoCase(result, kEndLine, "") + record + kEndLine;
    }
  }
  result = ReplaceAll(result, "   ", " ");
  result = ReplaceAll(result, "  ", " ");
  return ReplaceAll(result, "\r\n\r\n", kBreak);
}

std::optional<std::string> RecordWords(const std::string& text, const std::string& name) {
  const auto start = RecordLineStart(text, name);
  if (!start) return std::nullopt;
  // Skips the name and its "=": for "a.jpg= cat" the result is " cat".
  const size_t wordsStart = *start + name.size() + 1;
  return text.substr(wordsStart, LineEnd(text, wordsStart) - wordsStart);
}

void ReadListFile() {
  if (auto text = files::readWhole(listFilePath())) g.WordImagesCfg = std::move(*text);
}

void TidyListFile() {
  using errorreport::trySilently;
  // This has to come before the clean-up, which cuts two characters off each entry as its line
  // break. A first record without a break would lose the start of its name and count as missing.
  trySilently([] { g.WordImagesCfg = WithLeadingBreak(g.WordImagesCfg); });
  trySilently([] {
    const QString folder = pictureFolder();
    g.WordImagesCfg = RemoveMissingRecords(g.WordImagesCfg, [&](const std::string& name) {
      const auto file = PictureFile(folder, name);
      return file && QFileInfo(*file).isFile();
    });
  });
  // Without the folder there is nothing to keep the list in.
  if (files::folderExists(pictureFolder())) trySilently([] { WriteList(g.WordImagesCfg); });
}

void SaveRecord(const std::string& words) {
  // The text in memory changes before the file is written, so a failed write leaves the new record
  // in use for this run.
  g.WordImagesCfg = StoreRecord(g.WordImagesCfg, g.SelectedWordImage, words);
  WriteList(g.WordImagesCfg);
}

QStringList PictureNames() {
  const QDir folder(pictureFolder());
  if (!folder.exists()) return {};
  return folder.entryList({QStringLiteral("*.jpg*")}, QDir::Files, QDir::Unsorted);
}

PhraseSearch FindPhrasePictures(const std::string& listText, const std::string& message,
                                int phraseWords) {
  PhraseSearch search;
  WordArray words = MakeWordArray(phraseWords == 3 ? 100 : 80);
  BreakUpSentence(message, words);
  const std::string lowerList = LCase(listText);
  for (size_t i = 0; i <= 79; ++i) {
    std::string phrase;
    bool searchable = true;
    for (int n = 0; n < phraseWords; ++n) {
      const std::string& word = words[i + n];
      if (word.empty() || word == ".") searchable = false;
      phrase += (n ? " " : "") + word;
    }
    const std::string lowerPhrase = LCase(phrase);
    // The blank in front makes the phrase start at a word of the list: "cat" passes on " cat" and
    // on " category", but not on "bobcat" alone. Passing is recorded even if no picture name is
    // collected afterwards.
    if (!searchable || lowerList.find(" " + lowerPhrase) == std::string::npos) continue;
    search.passed = true;
    for (size_t at = lowerList.find(lowerPhrase); at != std::string::npos;
         at = lowerList.find(lowerPhrase, at + 1)) {
      const size_t equals = lowerList.find('=', at + 1);
      const size_t lineBreak = lowerList.find(kBreak, at + 1);
      if (equals == std::string::npos && lineBreak == std::string::npos) break;
      // A phrase in a file name has the record's "=" before the line's end, and so has one
      // after the text's last "=". One in the last line, which has no line break, is taken
      // for a file name too.
      if (equals == std::string::npos || lineBreak == std::string::npos || equals < lineBreak)
        continue;
      // Goes back from the end of the words to the record's own name. With "cat" at 9 and its line
      // break at 12 in the text CR LF "a.jpg= cat" CR LF "=&@", ".jpg" is found at 3 and the name
      // runs from 2 to 6.
      const size_t extension = lowerList.rfind(".jpg", lineBreak - 1);
      if (extension == std::string::npos) continue;
      const size_t lineStart =
          extension == 0 ? std::string::npos : listText.rfind(kBreak, extension - 1);
      const size_t nameStart = lineStart == std::string::npos ? 0 : lineStart + 2;
      search.candidates.push_back(listText.substr(nameStart, extension + 4 - nameStart));
    }
  }
  return search;
}

namespace {

// The steps shared by the three procedures, once the stock step has run.
bool SearchAndShow(const std::string& message, int phraseWords) {
  picturewindow::PictureWindowView& window = picturewindow::view();
  if (!g.WordImagesOn) return false;
  window.setCaption("ImageShow");
  if (message.empty()) return false;
  const PhraseSearch search = FindPhrasePictures(g.WordImagesCfg, message, phraseWords);
  const size_t count = search.candidates.size();
  // A phrase that passed without giving a picture still answers true, and that keeps
  // ShowReplyPicture from trying shorter phrases.
  if (count == 0) return search.passed;
  std::string name = search.candidates.back();
  if (count > 1) {
    Randomize();
    // Each match holds its own place, so a picture matched twice is twice as likely. With 3
    // candidates and a draw of 0.7, 2.1 is cut to index 2.
    const auto drawn = static_cast<size_t>(static_cast<double>(count) * Rnd());
    name = search.candidates[std::min(drawn, count - 1)];
  }
  // A name that would leave the picture folder names no picture.
  const auto file = PictureFile(pictureFolder(), name);
  if (!file) return search.passed;
  picturewindow::ShowPictureFile(*file, false);
  if (count > 1) window.setCaption("");
  window.focusReplyInput();
  return search.passed;
}

bool PhraseStep(const std::string& message, int phraseWords) {
  if (!g.FotoliaOn) picturewindow::view().setStockControlsVisible(false);
  return SearchAndShow(message, phraseWords);
}

}  // namespace

bool WordImageShow3(const std::string& message) {
  bool found = false;
  // The answer is set only after the step has returned, so a step that fails counts as no match.
  errorreport::run(kWindow, "WordImageShow3", [&] { found = PhraseStep(message, 3); });
  return found;
}

bool WordImageShow2(const std::string& message) {
  bool found = false;
  errorreport::run(kWindow, "WordImageShow2", [&] { found = PhraseStep(message, 2); });
  return found;
}

void WordImageShow(const std::string& message) {
  errorreport::run(kWindow, "WordImageShow", [&] {
    picturewindow::view().setStockControlsVisible(g.FotoliaOn);
    // The stock search replaces only the single-word lookup and does not depend on g.WordImagesOn;
    // longer phrases from the list have had their turn by then.
    if (g.FotoliaOn) {
      GoFotoliaShow(message);
      return;
    }
    SearchAndShow(message, 1);
  });
}

void GoFotoliaShow(const std::string& message) {
  errorreport::run("Fotolia", "GoFotoliaShow", [&] {
    picturewindow::PictureWindowView& window = picturewindow::view();
    window.setCaption("FotoliaShow");
    const QString found = stockSearch() ? stockSearch()(text1252::toQString(message)) : QString();
    if (!found.isEmpty()) {
      const auto file = paths::childPath(paths::underRoot(g.DataRoot, "Data\\Fotolia"),
                                         text1252::fromQString(found));
      if (file) picturewindow::ShowPictureFile(*file, true);
    }
    // Runs whether or not the search found a picture, so the reply box gets the focus back either
    // way.
    window.setPictureVisible(true);
    window.focusReplyInput();
  });
}

void ShowReplyPicture(const std::string& message) {
  if (WordImageShow3(message)) return;
  if (WordImageShow2(message)) return;
  WordImageShow(message);
}

void InstallWordPictures() {
  ProgramTurnHooks().ShowReplyPicture = [](const std::string& message) {
    ShowReplyPicture(message);
  };
  // The stock-image search saves its picture under "Data\Fotolia\" and keeps the picture's id
  // for the picture window's links.
  SetStockSearch([](const QString& message) {
    const QString saved = stockimage::GoFotoliaSearch(message);
    g.FotoliaID = stockimage::state().FotoliaID;
    // Only the bare file name is passed on, because GoFotoliaShow puts the folder in front itself.
    return saved.isEmpty() ? QString() : QFileInfo(saved).fileName();
  });
}

}  // namespace wordpictures
