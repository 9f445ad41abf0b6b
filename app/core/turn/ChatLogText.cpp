// Trimming the transcript from its start.
#include "core/turn/ChatLogText.h"

std::string TrimmedTranscript(std::string transcript, size_t limit) {
  if (transcript.size() <= limit) return transcript;
  size_t cut = transcript.size() - limit;
  // Cut at the start of a line.
  const size_t lineEnd = transcript.find('\n', cut == 0 ? 0 : cut - 1);
  cut = lineEnd == std::string::npos ? transcript.size() : lineEnd + 1;
  transcript.erase(0, cut);
  return transcript;
}
