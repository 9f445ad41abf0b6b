// The check the builder panel runs on every picture it is about to give the land: the picture
// must have a namesake in the Levels folder (the level names its pictures by file name alone and
// finds them there), must be a JPG, BMP or DDS file, and must measure a power of two from 4 to
// 65536 pixels each way.
//
// Our choices: the file type is told by ".jpg", ".bmp" or ".dds" in the name in any letter case;
// a name that would leave the Levels folder (one holding a separator or "..") fails the folder
// test; a picture that cannot be read fails the size test.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace threed {

inline constexpr const char* kNotInLevelsMessage =
    "Image is not in Documents\\Morvek4Pro\\3DMedia\\Data\\Levels\\ folder.";
inline constexpr const char* kNotPictureTypeMessage = "Image is not a JPG, BMP, or DDS file.";
inline constexpr const char* kNotPowerOfTwoMessage =
    "Image does not have a power of 2 resolution. ie: "
    "64x64,128x128,128x256,256x512,512x512,1024x1024";

// Nothing when the picture at `path` may be used; else the message of the first test it fails.
std::optional<std::string> ImageIsValid(const QString& levels, const QString& path);

// True when a file named as `path`'s last part lies in the Levels folder `levels`.
bool HasLevelsNamesake(const QString& levels, const QString& path);

}  // namespace threed
