// The chat log's transcript text: lines "name: text" CR LF, kept below a size limit by
// dropping its oldest lines, so a long conversation keeps its recent part.
#pragma once

#include <cstddef>
#include <string>

#include "core/turn/ChatLogging.h"

// `transcript` with its oldest whole lines dropped until it is no longer than `limit`
// characters (a single line longer than the limit is dropped as well).
std::string TrimmedTranscript(std::string transcript, size_t limit = kChatLogLimit);
