// Exports of the turn (DeliverMessage and the results it leaves) and of the two word-list
// reports.
#include <cstdint>

#include "export_boundary.h"
#include "numbers.h"
#include "state.h"
#include "statement_scoring.h"
#include "turn.h"
#include "word_list_reports.h"
#include "xarocore.h"

using namespace xaro;

extern "C" {

// Hands the line to DeliverLine. The getters below do not start a turn; they copy what the shared
// state holds at the time of the call.
XARO_API void DeliverMessage(const char* line) {
  Guarded("DeliverMessage", [&] { DeliverLine(TextArgument(line)); });
}

XARO_API int32_t GetFinalOutMessage(char* buffer, int32_t capacity) {
  return Guarded("GetFinalOutMessage",
                 [&] { return CopyToBuffer(g.finalOutMessage, buffer, capacity); });
}

XARO_API int32_t GetRawOutMessage(char* buffer, int32_t capacity) {
  return Guarded("GetRawOutMessage",
                 [&] { return CopyToBuffer(g.rawOutMessage, buffer, capacity); });
}

XARO_API void SetRawOutMessage(const char* reply) {
  Guarded("SetRawOutMessage", [&] {
    // The old reply must be saved before the next line overwrites it. With "A" stored, a call with
    // "B" leaves "A" as the previous reply and "B" as the current one.
    g.prevRawOutMessage = g.rawOutMessage;
    g.rawOutMessage = TextArgument(reply);
    // What she said is the topic a line that points back takes ("why do you like it?").
    TopicPointedTo(g.rawOutMessage);
  });
}

XARO_API void ClearFinalOutMessage(void) {
  // Clears the final reply only; the raw reply stays, so GetRawOutMessage still returns it.
  Guarded("ClearFinalOutMessage", [] { g.finalOutMessage.clear(); });
}

XARO_API int32_t LastReplyWasDefault(void) {
  return Guarded("LastReplyWasDefault", [] {
    // Looks at every slot of the array and stops at the first flag that is exactly 1; which
    // default reply was used is not told.
    for (const Flag used : g.defaultReplyUsed)
      if (used == 1) return 1;
    return 0;
  });
}

XARO_API int32_t GetLastRelevance(char* buffer, int32_t capacity) {
  // The relevance is a number, so it is turned into text first; GetRecNumber does the same with
  // IntegerText.
  return Guarded("GetLastRelevance",
                 [&] { return CopyToBuffer(FixedText(g.lastRelevance), buffer, capacity); });
}

XARO_API int32_t GetRecNumber(char* buffer, int32_t capacity) {
  return Guarded("GetRecNumber",
                 [&] { return CopyToBuffer(IntegerText(g.recNumber), buffer, capacity); });
}

XARO_API int32_t GetStatementBuffer(char* buffer, int32_t capacity) {
  return Guarded("GetStatementBuffer",
                 [&] { return CopyToBuffer(g.statementBuffer, buffer, capacity); });
}

XARO_API int32_t GetLastRawInMessages(char* buffer, int32_t capacity) {
  return Guarded("GetLastRawInMessages",
                 [&] { return CopyToBuffer(g.inputLog, buffer, capacity); });
}

XARO_API int32_t GetLastRawInMessagesLength(void) {
  // A null buffer with capacity 0 asks CopyToBuffer for the length alone. A log that grows between
  // this call and the copy makes the length too small.
  return Guarded("GetLastRawInMessagesLength", [] { return CopyToBuffer(g.inputLog, nullptr, 0); });
}

XARO_API int32_t GetLastRawOutMessages(char* buffer, int32_t capacity) {
  return Guarded("GetLastRawOutMessages",
                 [&] { return CopyToBuffer(g.outputLog, buffer, capacity); });
}

XARO_API int32_t GetLastRawOutMessagesLength(void) {
  return Guarded("GetLastRawOutMessagesLength",
                 [] { return CopyToBuffer(g.outputLog, nullptr, 0); });
}

XARO_API void AddSentenceToMemory(const char* sentence) {
  Guarded("AddSentenceToMemory", [&] { AddMemorySentence(std::string(TextArgument(sentence))); });
}

// Only raises the flag and returns, without waiting for a running turn to notice it. IsVoskActive
// can be polled for the busy state.
XARO_API void ForceReturn(void) { g.forceReturn.store(1); }

XARO_API int32_t IsVoskActive(void) { return g.busy.load() == 1 ? 1 : 0; }

XARO_API void SetCallBack(void) { g.callbackMode.store(1); }

XARO_API void SetOutMessageCallback(XaroOutMessageFn callback) {
  // The pointer is stored as given and replaces the earlier one, so the function must stay loaded
  // for as long as the engine may call it.
  g.outMessageCallback.store(callback);
}

XARO_API void GetWWWordList1(const char* sentence) {
  // The report works in two steps: this call builds the list in shared state, then GetWWListLength
  // and GetWWWordList2 read it. Both return the result of the latest build, so a second sentence
  // replaces the first one's list.
  Guarded("GetWWWordList1", [&] { g.matchWordList = BuildMatchWordList(TextArgument(sentence)); });
}

XARO_API int32_t GetWWWordList2(char* buffer, int32_t capacity) {
  return Guarded("GetWWWordList2", [&] { return CopyToBuffer(g.matchWordList, buffer, capacity); });
}

XARO_API int32_t GetWWListLength(void) {
  return Guarded("GetWWListLength", [] { return CopyToBuffer(g.matchWordList, nullptr, 0); });
}

XARO_API void GetWW3WordList1(const char* sentence) {
  // Kept apart from g.matchWordList, so the two reports can be built and read in any order without
  // overwriting each other.
  Guarded("GetWW3WordList1", [&] { g.ww3WordList = BuildWW3WordList(TextArgument(sentence)); });
}

XARO_API int32_t GetWW3WordList2(char* buffer, int32_t capacity) {
  return Guarded("GetWW3WordList2", [&] { return CopyToBuffer(g.ww3WordList, buffer, capacity); });
}

XARO_API int32_t GetWW3ListLength(void) {
  return Guarded("GetWW3ListLength", [] { return CopyToBuffer(g.ww3WordList, nullptr, 0); });
}

}  // extern "C"
