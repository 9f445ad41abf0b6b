// The relation types: the picker's list, the type texts and the pictures' and notes' files.
#include "editors/RelationTypes.h"

#include "core/DataFolder.h"
#include "core/Engine.h"
#include "core/Globals.h"
#include "platform/ErrorReport.h"
#include "platform/Numbers.h"

namespace relationtypes {

// A position in this list is not the type number. The numbers jump from 11 to 18, so index 12
// holds RelType-18. The number is read back out of the entry's text, so each entry must end in a
// dash and its number.
const std::array<const char*, 63> kEntries = {
    "Singularity, RelType-0",
    "Globe, RelType-1",
    "Mandelbrot, RelType-2",
    "Derbyshire Nova, RelType-3",
    "Talis, RelType-4",
    "Newton Variation 1, RelType-5",
    "Newton Variation 2, RelType-6",
    "Newton Variation 3, RelType-7",
    "Nova Variation 1, RelType-8",
    "z=z*z*z+c, RelType-9",
    "z=z*z*z*z+c, RelType-10",
    "z=z*z*z*z+c, RelType-11",
    "Newton/Mandel N/M Set 1, RelType-18",
    "Newton/Mandel N/M Set 2, RelType-19",
    "Newton/Mandel N/M Set 3, RelType-20",
    "Newton/Mandel N/M Set 4, RelType-21",
    "Newton/Mandel N/M Set 5, RelType-22",
    "Newton/Mandel N/M Set 6, RelType-23",
    "Newton/Mandel N/M Set 7, RelType-24",
    "Newton/Mandel N/M Set 8, RelType-25",
    "Newton Variation 4, RelType-36",
    "Newton Variation 5, RelType-37",
    "Newton Variation 6, RelType-38",
    "Newton Variation 7, RelType-39",
    "Newton Variation 8, RelType-40",
    "Newton Variation 9, RelType-41",
    "Newton Variation 10, RelType-42",
    "Newton Variation 11, RelType-43",
    "Newton Variation 12, RelType-44",
    "Newton Variation 13, RelType-45",
    "Newton Variation 14, RelType-62",
    "Newton Variation 15, RelType-63",
    "Newton Variation 16, RelType-64",
    "Newton Variation 17, RelType-65",
    "Newton Variation 18, RelType-66",
    "Newton Variation 19, RelType-67",
    "Newton Variation 20, RelType-68",
    "Newton Variation 21, RelType-69",
    "Newton Variation 22, RelType-70",
    "Newton Variation 23, RelType-71",
    "Newton Variation 24, RelType-72",
    "Newton Variation 25, RelType-73",
    "Newton Variation 26, RelType-74",
    "Newton Variation 27, RelType-75",
    "Newton Variation 28, RelType-76",
    "Newton Variation 29, RelType-77",
    "Newton Variation 30, RelType-78",
    "Newton Variation 31, RelType-86",
    "Newton Variation 32, RelType-87",
    "Newton Variation 33, RelType-88",
    "Newton Variation 34, RelType-89",
    "Tuvel 1, RelType-102",
    "Tuvel 2, RelType-104",
    "Tuvel 3, RelType-108",
    "Tuvel 4, RelType-109",
    "Tuvel 5, RelType-110",
    "Tuvel 6, RelType-111",
    "Tuvel 7, RelType-112",
    "Tuvel 8, RelType-113",
    "Tuvel 9, RelType-114",
    "Tuvel 10, RelType-115",
    "Tuvel 11, RelType-116",
    "Tuvel 12, RelType-117",
};

// Cuts at the last dash, so a dash inside a shape's name would do no harm. "Newton Variation 1,
// RelType-5" gives 5. The dash itself is dropped, so the number is never read as negative.
std::optional<int16_t> TypeNumber(const std::string& entry) {
  const size_t dash = entry.rfind('-');
  if (dash == std::string::npos) return std::nullopt;
  return numbers::textToInteger(entry.substr(dash + 1));
}

// Pads by character count, not by value: "5" gives "005", "36" gives "036", and "117" comes back
// as it is. An empty text stays empty.
std::string ThreeDigitText(const std::string& decimal) {
  if (decimal.size() == 1) return "00" + decimal;
  if (decimal.size() == 2) return "0" + decimal;
  return decimal;
}

// Type 18 becomes "018", the form the picture and note file names need.
std::string ThreeDigitText(int16_t type) { return ThreeDigitText(numbers::formatWhole(type)); }

// A path without an extension. No separator is put between the two parts, so the data folder's
// text must already end in one.
std::string PictureBase(const std::string& threeDigits) {
  return DataFolderText() + "Images\\Fractals\\Fractal" + threeDigits;
}

QString PicturePath(const std::string& threeDigits) {
  return DataPath("Images\\Fractals\\Fractal" + threeDigits + ".jpg");
}

QString NotePath(const std::string& threeDigits) {
  return DataPath("Data\\Fractals\\Fractal" + threeDigits + ".dat");
}

// A missing file is told apart before the read, so a type without a note gives nothing instead of
// a failed read.
std::optional<std::string> ReadNote(const std::string& threeDigits) {
  const QString path = NotePath(threeDigits);
  if (!files::fileExists(path)) return std::nullopt;
  return files::readWhole(path);
}

std::optional<files::Failure> SaveNote(const std::string& threeDigits, const std::string& text) {
  // The missing folder is returned as a failure, not thrown, so a caller has to look at the result
  // to learn that nothing was written.
  if (!files::folderExists(DataPath("Data\\Fractals"))) return files::Failure{76, "Path not found"};
  // The line end is added on every save, whatever the text already ends with.
  return files::writeWhole(NotePath(threeDigits), text + "\r\n");
}

void Pick(const std::string& entry) {
  const auto type = TypeNumber(entry);
  // Tested before anything is stored, so a bad entry leaves both the global and the engine on the
  // former type.
  if (!type) throw RuntimeError(13, "Type mismatch");
  g.CurrentFractal = *type;
  engine::SetFractalRelType(g.CurrentFractal);
}

}  // namespace relationtypes
