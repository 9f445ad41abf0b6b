// The windows' side of the neighbours: what the windows of a lower folder ask of the windows of
// the folders above it, on those windows.
#pragma once

// Installs the neighbours; InstallProgramViews does it with the views.
void InstallProgramNeighbours();
