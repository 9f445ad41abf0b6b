// The input spelling fix: the user's line is corrected from the user's own spelling list before
// any responder or the engine sees it. Only whole tokens are replaced, and the line is rebuilt
// from its tokens with one blank between them and none before ".", "?" and "!".
#pragma once

#include <string>

#include "core/SpellingList.h"

// Rewrites inMessage in place. Each token is compared, letters without regard to case, with every
// misspelling up to the first empty one; a match puts the correction in as stored, and the
// following entries are compared with the token as replaced so far.
void SpellCheckInMessage(std::string& inMessage, const SpellingTables& spelling);
