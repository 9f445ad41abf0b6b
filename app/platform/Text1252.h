// Windows-1252 bytes <-> QString. The program's texts are bytes in Windows-1252; they become
// QString only where a widget shows or takes them.
#pragma once

#include <QString>
#include <string>

namespace text1252 {

QString toQString(const std::string& bytes);
// A character that Windows-1252 lacks becomes "?", the code page's default character.
std::string fromQString(const QString& text);

}  // namespace text1252
