// The reply corrections as they reach `MemoryText` and the engine.
#include "core/personality/ReplyCorrection.h"

#include "core/Engine.h"
#include "core/Globals.h"
#include "core/TextFunctions.h"
#include "core/text/ScriptedResponders.h"

namespace {

void ReplaceInEngine(ReplyRow row, const std::string& text) {
  // With the engine off, a deletion or a correction of the middle or newest row changes nothing at
  // all.
  if (!g.UseCPPEngine) return;
  switch (row) {
    case ReplyRow::Oldest: engine::ReplacePrevPrevPrevOutMessage(text); break;
    case ReplyRow::Middle: engine::ReplacePrevPrevOutMessage(text); break;
    case ReplyRow::Newest: engine::ReplacePrevOutMessage(text); break;
  }
}

}  // namespace

void CorrectReply(ReplyRow row, const std::string& reply, const std::string& correction) {
  if (row == ReplyRow::Oldest) {
    g.MemoryText = ReplaceAllNoCase(g.MemoryText, reply, correction);
    MemoryTextEdited();
  }
  // The engine gets the row and the new text, not `reply`, so this step does not depend on the
  // search in `MemoryText` finding anything.
  ReplaceInEngine(row, correction);
}

void DeleteReply(ReplyRow row) { ReplaceInEngine(row, {}); }
