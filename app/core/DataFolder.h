// Paths under the program's data root (`DataRoot`): the data folder text and the one function
// that turns the system's relative paths ("Data\Settings.dat") into native paths.
#pragma once

#include <QString>
#include <string>

// `DataRoot` with a separator at its end.
std::string DataFolderText();
// `relative` under the data root, shipped names found without regard to letter case.
QString DataPath(const std::string& relative);
