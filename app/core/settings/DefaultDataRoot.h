// The default data root shipped with the program (the folder "data" beside it, made by the
// build) and its installation: a first run, one that finds no "Data/Settings.dat" under the
// user's data root, copies the shipped folder into the data root.
#pragma once

#include <QString>
#include <string>

// The shipped default data root: "data" beside the running program unless set otherwise.
QString shippedDataFolder();
void setShippedDataFolder(const QString& folder);

// Copies every file of the shipped folder that the data root lacks into it, when the data root
// holds no settings file; files the user already has are never replaced. True when a copy was
// made; false when none was needed or the shipped folder is missing.
bool InstallDefaultDataRoot(const std::string& dataRoot);
