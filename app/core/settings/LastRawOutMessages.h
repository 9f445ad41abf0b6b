// The engine's last raw replies kept across runs in "Data\LastRawOutMsgs.dat": saved at exit
// by the settings writer and handed back to the engine at the next start.
#pragma once

// Writes the engine's last raw replies when they are longer than 100 characters; reports its
// own failures in the standard error box (Module1.SaveLastRawOutMessages).
void SaveLastRawOutMessages();
