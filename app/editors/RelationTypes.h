// The relation types of the reply engine's scoring, as the relation-type picker offers them:
// 63 entries "<shape>, RelType-<n>", each with a picture "Images\Fractals\Fractal<NNN>.jpg"
// and an optional note "Data\Fractals\Fractal<NNN>.dat" below the data root, NNN being the
// type number padded to three digits. A pick hands the number to the engine at once.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Files.h"

namespace relationtypes {

// The list's entries in their fixed order.
extern const std::array<const char*, 63> kEntries;

// The type number of an entry: the text after its last "-" as a 16-bit whole number.
std::optional<int16_t> TypeNumber(const std::string& entry);
// The decimal text of a type padded with zeros to three characters ("1" gives "001"); a
// longer text stays as it is.
std::string ThreeDigitText(const std::string& decimal);
std::string ThreeDigitText(int16_t type);

// `CurrentFractalPicture` for a type: the data root and "Images\Fractals\Fractal<NNN>".
std::string PictureBase(const std::string& threeDigits);
// The type's picture and note files.
QString PicturePath(const std::string& threeDigits);
QString NotePath(const std::string& threeDigits);

// The type's note: the whole file, or nothing when the type has none.
std::optional<std::string> ReadNote(const std::string& threeDigits);
// Replaces the type's note with `text` and CR LF. The notes' folder must exist: it is never
// made here.
std::optional<files::Failure> SaveNote(const std::string& threeDigits, const std::string& text);

// A pick: `CurrentFractal` takes the entry's number, which the engine gets as its relation
// type. Throws the run-time error of a type text that is no number.
void Pick(const std::string& entry);

}  // namespace relationtypes
