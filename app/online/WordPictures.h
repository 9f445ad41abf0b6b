// Pictures for words. The user gives pictures of the folder "WordImages\" a line of words in
// the list "WordImages.Cfg"; after every chat turn the reply's three-word phrases, then its
// two-word phrases, then its single words are looked up in that list and a matching picture
// is shown in the picture window. With the stock-image search switched on, the single-word
// step hands the reply to that search instead.
//
// The list text (g.WordImagesCfg) begins with CR LF; each record line is the picture's file
// name, "=", one blank and the words; the end line "=&@" follows the last record added.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wordpictures {

// The stock-image keyword search: takes the reply and returns the file name of the picture it
// downloaded into "Data\Fotolia\", or the empty text when it found none. Until it is set the
// search finds nothing.
using StockSearch = std::function<QString(const QString&)>;
void SetStockSearch(StockSearch search);

// The picture folder "WordImages" under the data root, and the list file in it.
QString pictureFolder();
QString listFilePath();

// --- The list text ---------------------------------------------------------------------

// Puts CR LF in front when the text does not begin with it.
std::string WithLeadingBreak(const std::string& text);
// Removes the records of pictures for which `exists` answers false (every copy of such a
// record, letters compared without regard to case).
std::string RemoveMissingRecords(const std::string& text,
                                 const std::function<bool(const std::string&)>& exists);
// The text with the record of `name` set to `words`: its line replaced in place, or, when it
// has none, appended before the end line. An empty name only tidies the blanks and breaks.
std::string StoreRecord(const std::string& text, const std::string& name, const std::string& words);
// The words of the record of `name` (from just after its "=", the blank included); nothing
// when the text holds no record line for it.
std::optional<std::string> RecordWords(const std::string& text, const std::string& name);

// Reads the list file into g.WordImagesCfg; a missing or unreadable file leaves it as it was.
void ReadListFile();
// The rest of a load: the leading break, the clean-up against the picture folder and the
// rewrite of the list file. Failing steps are skipped.
void TidyListFile();
// Stores the record of g.SelectedWordImage with `words` and rewrites the list file; a file
// that cannot be written is a run-time error.
void SaveRecord(const std::string& words);
// The folder's pictures (file names holding ".jpg"), in the file system's order.
QStringList PictureNames();

// --- The choice of a picture for a reply -------------------------------------------------

// What one phrase search found: whether a phrase passed the pre-test, and the picture names
// collected, in order, repeats included.
struct PhraseSearch {
  bool passed = false;
  std::vector<std::string> candidates;
};
// Looks the reply's phrases of `phraseWords` words (1 to 3) up in `listText`.
PhraseSearch FindPhrasePictures(const std::string& listText, const std::string& message,
                                int phraseWords);

// The three steps of the turn's wrap-up; the phrase steps answer true when a phrase passed.
bool WordImageShow3(const std::string& message);
bool WordImageShow2(const std::string& message);
void WordImageShow(const std::string& message);
// The stock-image search's road: the search, then its picture in the picture window.
void GoFotoliaShow(const std::string& message);
// The whole picture step of a turn: the three steps, each only when the one before found no
// phrase.
void ShowReplyPicture(const std::string& message);

// Hooks the picture step into every chat turn's wrap-up.
void InstallWordPictures();

}  // namespace wordpictures
