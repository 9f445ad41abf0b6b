// The spelling clean-up of the memory text behind the export FixSpelling1: a maintenance walk
// over the whole memory, not part of a turn.
#pragma once

namespace xaro {

// Walks the memory records from the end towards the start and deletes every record whose
// first sentence holds a word (without an apostrophe) that the spell data text does not hold.
// A record that itself holds an apostrophe is never found in the memory text, so it stays;
// the first record is never visited. Lets the host service its events once per record.
void RemoveMisspeltRecords();

}  // namespace xaro
