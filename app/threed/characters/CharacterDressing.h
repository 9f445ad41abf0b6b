// Dressing the live characters from the run's look (dressing()): the six plain-coloured items
// (each a 32 x 32 bitmap of its colour made in memory and put on the item's group as a
// texture), the skirt's hue (its picture turned in memory), and the appearance file's loading
// and saving. Nothing is written beside the media.
#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "threed/characters/CharacterLook.h"

namespace threed {

// `text` in small letters (ASCII), as the hair colours are kept.
std::string LowerCase(std::string text);

// The colour picker's item word ("bra", ...; letter case counts) as an item.
std::optional<ClothingItem> ItemOfWord(const std::string& word);
// The look's colour text of `item`.
std::string& ColourText(CharacterAppearance& look, ClothingItem item);
// A 32 x 32 picture of one colour (a colour value, red in the lowest byte).
QImage ColourBitmap(uint32_t colour);

// Keeps `colour` as the item's colour text and puts it on the item.
void ChangeItemColour(ClothingItem item, uint32_t colour);
// Colours the item dressing().ColorItem names; nothing when it names none.
void CheckAndChangeColor(uint32_t colour);
// Puts the look's six colours, three opacities and hair colour back on the companion. A colour
// text that holds no number colours its item as the one before it (black for the first).
void SetCharAColors();

// The skirt's picture "3DMedia\Data\skirt1.jpg" turned by `hue` steps of the hue slider's
// scale; a missing picture is the run-time error 53.
QImage SkirtPicture(int hue);
// Keeps `hue` and gives the skirt its picture turned by it.
void ApplySkirtHue(int hue);

// Reads the appearance file into the look and dresses the characters by it: the four body
// shapes, the sweater, the skirt's hue, the colours and both skin presets. A broken file is
// said once, in a message box, and the first look is worn. Then the companion's dressing room
// takes the look (the hook below).
void LoadCharacterSettings();
// Writes the appearance file from the look and the body's live shape (reported on failure).
// While the avatar wears jeans, group 3 of his body is hidden.
void SaveCharacterSettings();
// The names the dressing rooms list of the files of `folder` (under the data root) that match
// `pattern` ("*.grl*"), each less its last four characters, in the order the folder lists them.
std::vector<std::string> ListedNames(const std::string& folder, const std::string& pattern);

// What fills the companion's dressing room from the look (the window's UpdateDressingRoom).
void setDressingRoomUpdate(std::function<void()> update);

}  // namespace threed
