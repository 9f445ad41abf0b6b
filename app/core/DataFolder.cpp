// The data root's paths, from the shared `DataRoot`.
#include "core/DataFolder.h"

#include "core/Globals.h"
#include "platform/DataPaths.h"

std::string DataFolderText() { return paths::folderText(g.DataRoot); }

QString DataPath(const std::string& relative) { return paths::underRoot(g.DataRoot, relative); }
