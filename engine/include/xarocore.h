/*
 * xarocore: the conversation engine's exported C interface.
 *
 * Boundary rules, for every export below:
 * - Texts are zero-terminated 8-bit Windows-1252 (const char*); the engine copies them.
 *   A null text is taken as the empty text.
 * - Numbers are passed as const int16_t* and read once; yes/no and lengths are int32_t.
 * - An export that writes into a caller's buffer takes the buffer's size in bytes as its
 *   last argument. It never writes past it, always ends what it writes with a zero
 *   (a capacity of 0 writes nothing) and returns the full length of the text, so the
 *   caller can ask again with a bigger buffer.
 * - No export throws; failures are reported in message boxes through the host service.
 */
#ifndef XAROCORE_H
#define XAROCORE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(XAROCORE_BUILDING)
#define XARO_API __attribute__((visibility("default")))
#else
#define XARO_API
#endif

/* Host services. The engine shows message boxes and pumps the host's events through these;
 * without them a message goes to standard error and the pump does nothing.
 * `style` carries the box's buttons and icon as the engine asks for them. */
typedef void (*XaroMessageBoxFn)(const char* text, const char* caption, int32_t style);
typedef void (*XaroMessagePumpFn)(void);
XARO_API void SetHostMessageBox(XaroMessageBoxFn box);
XARO_API void SetHostMessagePump(XaroMessagePumpFn pump);
/* Whether a statement search that finds fewer than two fitting records, after relaxing its
 * exclusions, waits for the host's ForceReturn (pumping the host's events meanwhile) before it
 * offers the last two records of the memory: 1, as the library starts, waits; 0 offers them at
 * once, for a host that never wants a line to wait on it. */
XARO_API void SetHostWaitsForSearch(int32_t waits);

/* ---- Loading and saving. ----------------------------------------------------------------
 * Each loader replaces the engine text it names with a copy of its argument. The file
 * readers and writers take file paths; the engine reads and writes the files byte for byte
 * and replaces a file it writes atomically (a temporary file renamed over the old one).
 * A missing path, or a file that cannot be written, is reported in a message box. */

/* Reads the settings file, the part-of-speech dictionary and the three trivial-word lists,
 * and applies the settings keys. The dictionary and the lists are appended to what the
 * engine holds. */
XARO_API void LoadFiles(const char* settingsPath, const char* dictionaryPath,
                        const char* trivialPath1, const char* trivialPath2,
                        const char* trivialPath3);
/* Applies the keys of a whole settings text (key=value lines; a key counts only where it
 * starts a line). */
XARO_API void LoadXaroSettings(const char* settingsText);
/* Writes the engine's settings keys to the file. */
XARO_API void SaveXaroSettings(const char* path);
/* Reads a personality's memory, related-words and word-web files. The related-words and
 * word-web texts are appended to what the engine holds. */
XARO_API void LoadXaroPersonality(const char* memoryPath, const char* relatedWordsPath,
                                  const char* wordWebPath);
/* Writes the same three files. */
XARO_API void SaveXaroPersonality(const char* memoryPath, const char* relatedWordsPath,
                                  const char* wordWebPath);
/* The memory text (records separated by CR LF CR LF, without the trailer line); also
 * rebuilds the memory list from its lines. A large memory takes a while: the host's message
 * pump runs as the list is described, and a line delivered meanwhile is refused. */
XARO_API void LoadMemory(const char* memoryText);
/* The memory text with every CR CR turned into CR LF; the memory list stays. */
XARO_API void LoadMemoryDirect(const char* memoryText);
/* The related-words text; runs of blank lines are folded into one. */
XARO_API void LoadDT2(const char* text);
/* The word-weight map. */
XARO_API void LoadDT3(const char* text);
/* The part-of-speech dictionary. */
XARO_API void LoadDictionary(const char* text);
/* The spelling corrections. */
XARO_API void LoadSpellData(const char* text);
/* The word-relations library. */
XARO_API void LoadWW3(const char* text);
/* The last raw reply of the previous run. */
XARO_API void LoadLastRawOutMessage(const char* text);
/* The trivial-word lists 1 to 3: one word per line, each line ended by CR LF. */
XARO_API void SetTrivs1(const char* list);
XARO_API void SetTrivs2(const char* list);
XARO_API void SetTrivs3(const char* list);
/* Changes no list the reply engine reads; with list number 1 it shows the message "!". */
XARO_API void LoadTrivials(const char* list, int32_t listNumber);

/* ---- Tuning values and drives. -----------------------------------------------------------
 * Each setter reads the 16-bit number its argument points to once (or copies its text) and
 * stores it in the engine; a null number pointer reads as 0. */
XARO_API void ChangeMinimumRelevance(const int16_t* value);
XARO_API void ChangeMaximumRelevance(const int16_t* value);
XARO_API void ChangeRelatedWordValue(const int16_t* value);
XARO_API void ChangeSameWordValue(const int16_t* value);
XARO_API void ChangeQuestionFrequencyValue(const int16_t* value);
XARO_API void ChangeScopeValue(const int16_t* value);
XARO_API void ChangeTrivial1Value(const int16_t* value);
XARO_API void ChangeTrivial2Value(const int16_t* value);
XARO_API void ChangeTrivial3Value(const int16_t* value);
XARO_API void SetFractalRelType(const int16_t* value);
XARO_API void SetWW3Multiplier(const int16_t* value);
XARO_API void SetWW3MultiplierB(const int16_t* value);
XARO_API void SetHighRelValue0(const int16_t* value);
XARO_API void SetHighRelValue1(const int16_t* value);
XARO_API void SetHighRelValue2(const int16_t* value);
XARO_API void SetHighRelValue3(const int16_t* value);
XARO_API void SetHighRelValue4(const int16_t* value);
XARO_API void SetHighRelWord0(const char* word);
XARO_API void SetHighRelWord1(const char* word);
XARO_API void SetHighRelWord2(const char* word);
XARO_API void SetHighRelWord3(const char* word);
XARO_API void SetHighRelWord4(const char* word);
XARO_API void SetLoveValue(const int16_t* value);
XARO_API void SetEgoValue(const int16_t* value);
XARO_API void SetHornyValue(const int16_t* value);
XARO_API void SetIdea1Value(const int16_t* value);
XARO_API void SetIdea2Value(const int16_t* value);
XARO_API void SetIdea3Value(const int16_t* value);
XARO_API void SetIdea4Value(const int16_t* value);
XARO_API void SetIdea5Value(const int16_t* value);
XARO_API void SetIdea6Value(const int16_t* value);
XARO_API void SetIdea7Value(const int16_t* value);
XARO_API void SetIdea8Value(const int16_t* value);
XARO_API void SetIdea9Value(const int16_t* value);
XARO_API void SetIdea10Value(const int16_t* value);
XARO_API void SetIdea1Text(const char* text);
XARO_API void SetIdea2Text(const char* text);
XARO_API void SetIdea3Text(const char* text);
XARO_API void SetIdea4Text(const char* text);
XARO_API void SetIdea5Text(const char* text);
XARO_API void SetIdea6Text(const char* text);
XARO_API void SetIdea7Text(const char* text);
XARO_API void SetIdea8Text(const char* text);
XARO_API void SetIdea9Text(const char* text);
XARO_API void SetIdea10Text(const char* text);
/* Independence 0..20, 10 neutral. */
XARO_API void SetIndependence(const int16_t* value);
XARO_API int32_t GetIndependence(void);
XARO_API void SetUsersName(const char* name);
XARO_API void SetBotsName(const char* name);
XARO_API void SetDefaultReply1(const char* reply);
XARO_API void SetDefaultReply2(const char* reply);
XARO_API void SetDefaultReply3(const char* reply);
XARO_API void SetDefaultReply4(const char* reply);
XARO_API void SetDefaultReply5(const char* reply);
XARO_API void SetDefaultReply6(const char* reply);
XARO_API void SetDefaultReply7(const char* reply);
XARO_API void SetDefaultReply8(const char* reply);
XARO_API void SetDefaultReply9(const char* reply);
XARO_API void SetDefaultReply10(const char* reply);
XARO_API void SetDefaultQReply1(const char* reply);
XARO_API void SetDefaultQReply2(const char* reply);
XARO_API void SetDefaultQReply3(const char* reply);
XARO_API void SetDefaultQReply4(const char* reply);
XARO_API void SetDefaultQReply5(const char* reply);
/* Memory priority: "shrt" or "long". A text holding neither word means "shrt"; any other
 * text changes nothing. */
XARO_API void SetMemoryType(const char* code);
/* Copies "shrt" or "long"; leaves the buffer unchanged (and returns 0) when the priority is
 * neither. */
XARO_API int32_t GetMemoryType(char* buffer, int32_t capacity);

/* ---- Switches. ----------------------------------------------------------------------------
 * Each pair sets one engine switch on or off. */
XARO_API void LearningEnable(void);
XARO_API void LearningDisable(void);
XARO_API void LearningMeYouExcludeEnable(void);
XARO_API void LearningMeYouExcludeDisable(void);
XARO_API void WordWeightsEnable(void);
XARO_API void WordWeightsDisable(void);
/* 1 while word weights are on, else 0. */
XARO_API int32_t WordWeightsEnabled(void);
XARO_API void SuggestibleOn(void);
XARO_API void SuggestibleOff(void);
XARO_API void IdeasOnlyEnable(void);
XARO_API void IdeasOnlyDisable(void);
XARO_API void MultiThreadEnable(void);
XARO_API void MultiThreadDisable(void);
/* Sets a flag that the end of every turn clears. */
XARO_API void GoFig(void);
/* 1 or 0 sets the switch (1 also shows the message "1", caption "hi1"); other values change
 * nothing. */
XARO_API void SetSkipSortMessages(const int16_t* value);

/* ---- Text getters. --------------------------------------------------------------------------
 * A copy getter copies the engine's text into the caller's buffer (see the boundary rules:
 * never more than capacity - 1 bytes and a zero) and returns the text's full length; its
 * ...Length partner returns that length without copying. */
XARO_API int32_t GetDT2String(char* buffer, int32_t capacity);
XARO_API int32_t GetDT2Length(void);
/* The personality's word-web text. */
XARO_API int32_t GetDT3String(char* buffer, int32_t capacity);
XARO_API int32_t GetDT3Length(void);
XARO_API int32_t GetWW3(char* buffer, int32_t capacity);
XARO_API int32_t GetWW3Length(void);
/* The memory text as it is. */
XARO_API int32_t GetMemoryStringDirect(char* buffer, int32_t capacity);
/* The memory file text: the memory text (its blank lines first made CR LF CR LF), then
 * CR LF CR LF, "$ZIZEDE DERODODI VERSION 3.07" and CR LF CR LF CR LF. */
XARO_API int32_t GetMemoryString(char* buffer, int32_t capacity);
XARO_API int32_t GetMemoryLength(void);
XARO_API int32_t GetBotsName(char* buffer, int32_t capacity);
XARO_API int32_t GetBotsNameLength(void);
/* The engine's own text of the user's name: valid until the name is set again; the caller
 * must not free or change it. */
XARO_API const char* GetUsersName(void);
XARO_API int32_t GetUsersNameLength(void);
XARO_API int32_t GetDefaultReply1(char* buffer, int32_t capacity);
XARO_API int32_t GetDefaultReply2(char* buffer, int32_t capacity);
XARO_API int32_t GetDefaultReply3(char* buffer, int32_t capacity);
XARO_API int32_t GetDefaultReply4(char* buffer, int32_t capacity);
XARO_API int32_t GetDefaultReply5(char* buffer, int32_t capacity);
XARO_API int32_t GetDefaultReply6(char* buffer, int32_t capacity);
XARO_API int32_t GetDefaultReply7(char* buffer, int32_t capacity);
XARO_API int32_t GetDefaultReply8(char* buffer, int32_t capacity);
XARO_API int32_t GetDefaultReply9(char* buffer, int32_t capacity);
XARO_API int32_t GetDefaultReply10(char* buffer, int32_t capacity);
XARO_API int32_t GetDefaultQReply1(char* buffer, int32_t capacity);
XARO_API int32_t GetDefaultQReply2(char* buffer, int32_t capacity);
XARO_API int32_t GetDefaultQReply3(char* buffer, int32_t capacity);
XARO_API int32_t GetDefaultQReply4(char* buffer, int32_t capacity);
XARO_API int32_t GetDefaultQReply5(char* buffer, int32_t capacity);
/* Texts that nothing fills: each copies the empty text. */
XARO_API int32_t GetTovlMessage(char* buffer, int32_t capacity);
XARO_API int32_t GetLastStats(char* buffer, int32_t capacity);
XARO_API int32_t GetLastVals(char* buffer, int32_t capacity);
/* Always copies "0". */
XARO_API int32_t GetLastTovlRelevance(char* buffer, int32_t capacity);
/* The memory record cursor, truncated toward zero. */
XARO_API int32_t GetMemoryPosition(void);

/* ---- Memory edits. -----------------------------------------------------------------------*/
/* Replaces every occurrence of oldText in the memory text by newText, ignoring case. */
XARO_API void ReplaceMemorySentence(const char* oldText, const char* newText);
/* Replace the reply chosen by the last, second last or third last statement search, where
 * it starts a line of the memory text, by the new sentence, ignoring case. */
XARO_API void ReplacePrevOutMessage(const char* newText);
XARO_API void ReplacePrevPrevOutMessage(const char* newText);
XARO_API void ReplacePrevPrevPrevOutMessage(const char* newText);
/* ---- The turn. ------------------------------------------------------------------------
 * DeliverMessage runs one turn for a user line: without callback mode the whole turn runs
 * before it returns; in callback mode it returns at once and the turn runs on a worker thread
 * of its own, which ends by calling the out-message function with the final reply (a text
 * the engine owns until the function returns). One turn at a time: a line delivered while a
 * turn runs (IsVoskActive reports 1) is refused and changes nothing. While a turn runs only
 * ForceReturn and IsVoskActive may be called from another thread; the host's message pump
 * (SetHostMessagePump) runs inside a turn on the delivering thread, and its handlers may call
 * them and the read-only getters. */
XARO_API void DeliverMessage(const char* line);
/* The last turn's final reply (after grammar repair) and raw reply. */
XARO_API int32_t GetFinalOutMessage(char* buffer, int32_t capacity);
XARO_API int32_t GetRawOutMessage(char* buffer, int32_t capacity);
/* A reply the host gave in the engine's place (a scripted answer) becomes the last raw reply,
 * as a turn's own would: a line that only reacts to it ("why?", "that sounds sad") is about
 * it, not about the engine's reply before, and a line that points back ("why do you like it?")
 * takes the topic it names. */
XARO_API void SetRawOutMessage(const char* reply);
/* Empties the final reply. */
XARO_API void ClearFinalOutMessage(void);
/* 1 when a default reply was given; no step gives one, so 0. */
XARO_API int32_t LastReplyWasDefault(void);
/* The relevance of the last chosen reply ("%f") and the number of candidates of the last
 * search ("%d"). */
XARO_API int32_t GetLastRelevance(char* buffer, int32_t capacity);
XARO_API int32_t GetRecNumber(char* buffer, int32_t capacity);
/* Ranks 0 to 99 of the last search's ranking, each followed by CR LF CR LF. */
XARO_API int32_t GetStatementBuffer(char* buffer, int32_t capacity);
/* The user lines that ended in the random-record fallback, and the chosen replies and
 * learned sentences, each followed by CR LF. */
XARO_API int32_t GetLastRawInMessages(char* buffer, int32_t capacity);
XARO_API int32_t GetLastRawInMessagesLength(void);
XARO_API int32_t GetLastRawOutMessages(char* buffer, int32_t capacity);
XARO_API int32_t GetLastRawOutMessagesLength(void);
/* Adds a sentence to the memory text by the memory priority ("Long": first record, earlier
 * copies removed; "Short": last record); sentences of 3 characters or fewer are only logged. */
XARO_API void AddSentenceToMemory(const char* sentence);
/* Raises the abort flag: a statement search in progress ends at its next record. */
XARO_API void ForceReturn(void);
/* 1 while a turn runs, else 0. */
XARO_API int32_t IsVoskActive(void);
/* Switches callback mode on for good. */
XARO_API void SetCallBack(void);
/* The function that receives the final reply in callback mode, called on the turn's worker
 * thread; null (or never set) skips it. */
typedef void (*XaroOutMessageFn)(const char* reply);
XARO_API void SetOutMessageCallback(XaroOutMessageFn callback);

/* ---- Word-list reports. ----------------------------------------------------------------
 * The words the scorer weighs for a sentence, one per line followed by CR LF: the match-word
 * list (stems and related words) and the word-web list (second words of the word-relations
 * library with a count above 0). The ...1 export builds the list, the ...2 export copies it. */
XARO_API void GetWWWordList1(const char* sentence);
XARO_API int32_t GetWWWordList2(char* buffer, int32_t capacity);
XARO_API int32_t GetWWListLength(void);
XARO_API void GetWW3WordList1(const char* sentence);
XARO_API int32_t GetWW3WordList2(char* buffer, int32_t capacity);
XARO_API int32_t GetWW3ListLength(void);

/* ---- Sentence tools. ---------------------------------------------------------------------
 * Each runs one language step of the reply engine. The in-place rewriters read the text the
 * buffer holds (up to its zero, within `capacity` bytes) and write the result over it; the
 * result can be longer than the text: it is cut to the buffer and the full length returned,
 * so a caller can repeat the call with the text in a bigger buffer. */

/* Rewrites the sentence from the other speaker's perspective ("I think you are nice." gives
 * "You think I am nice."), first letter upper-cased, pronoun grammar repaired. */
XARO_API int32_t ChangeYouMy(char* buffer, int32_t capacity);
/* Lower-cases and rewrites the sentence from the other speaker's perspective, words in quotes
 * kept; first letter upper-cased; a final "." added unless it ends with "." or holds a "?". */
XARO_API int32_t SwitchYouMe(char* buffer, int32_t capacity);
/* Repairs the sentence's pronoun grammar ("you was" gives "you were."). */
XARO_API int32_t FixPronouns(char* buffer, int32_t capacity);
/* Replaces the word in the buffer by its part-of-speech flag letters from the loaded
 * dictionary (a final "ed" or "s" reduced to a listed form first); empty when not listed. */
XARO_API int32_t GetWordFlagsMOBY(char* buffer, int32_t capacity);
/* Copies a listing of the memory records, one line each from the last to the first: the
 * flags of each word, " # ", the record rewritten and finished, "%", CR LF. The buffer's
 * content is not read. Moves the memory cursor. */
XARO_API int32_t GetWordFlagsMOBYB(char* buffer, int32_t capacity);
/* Deletes from the memory text every record whose first sentence holds a word that the
 * spelling data does not hold. Lets the host service its events once per record. */
XARO_API void FixSpelling1(void);
/* Answers a "what is" / "what are" sentence from the related words (the answer waits in the
 * engine for the next turn), then shows the first thirteen entries of the first logic-word
 * row, one message box each: developer output. */
XARO_API void GetLogicWords(const char* sentence);
/* 1 when the last final reply holds a word of the naughty list, else 0. */
XARO_API int32_t LastOutMessageWasNaughty(void);

/* ---- Markov learner. ---------------------------------------------------------------------
 * A word-level Markov learner beside the memory search. The host feeds it texts and asks it
 * for new sentences; it keeps what it learnt in memory only, until NiallRemove. */

/* Cuts the text into sentences and learns which word follows which (lower-cased, most
 * punctuation removed), while its dictionary has room. */
XARO_API void NiallInput(const char* text);
/* Makes one sentence from what was learnt and copies it into the buffer. When nothing was
 * learnt the last sentence is copied again. Pumps the host's messages twice per word. */
XARO_API int32_t NiallOutput(char* buffer, int32_t capacity);
/* Empties the learner; the last sentence made stays. */
XARO_API void NiallRemove(void);

/* ---- Word-web builder. -------------------------------------------------------------------
 * Word statistics from a personality's memory. */

/* Counts the lines of the pair-list file ("first-second" a line) and writes the word-weight
 * map file: each distinct line of letters and dashes only, in byte order, a blank and its
 * count; every line of the map file ends CR CR LF. A missing pair list gives an empty map. */
XARO_API void ParseWW3Map(const char* pairListPath, const char* mapPath);
/* Runs the word-web parse on the calling thread: the memory file text (with its trailer
 * line), a skip list of word patterns (one a line, CR LF ended) and a threshold. Pumps the
 * host's messages before each record, so the host may call StopDT3Parse and GetDT3LeftToGo
 * meanwhile; a second start while one runs shows a message and does nothing. */
XARO_API void StartDT3Parse(const char* memoryFileText, const char* skipList,
                            const int16_t* threshold);
/* Ends the running parse after its current record. */
XARO_API void StopDT3Parse(void);
/* The running parse's progress: the position it still has to go back through (0 after a
 * stop). */
XARO_API int32_t GetDT3LeftToGo(void);
/* The related-words text that the parses built. */
XARO_API int32_t GetDT3ParseResult(char* buffer, int32_t capacity);
XARO_API int32_t GetDT3ParseResultLength(void);

/* ---- Image search. -----------------------------------------------------------------------
 * One picture for a search, fetched on a thread of the engine's own. The worker downloads the
 * results page at the address set, picks one of the ".jpg" pictures it lists at random and
 * downloads it; its files are Data/fotoliatemp.htm and Data/fotoliatemp.jpg under the folder
 * set. Downloads follow only http and https and are bounded in size and time. Set the folder
 * and the address before the start, and read the picture only once FotoliaIsDone gives 1. */

/* The data folder under whose "Data" folder the worker keeps its two files. */
XARO_API void SetAppPath(const char* folder);
/* The address of the results page, query included. */
XARO_API void SetFotoliaURL(const char* url);
/* Starts the worker and returns at once (after waiting for a previous worker that still
 * runs): a nonzero number of the run, or 0 when no thread could be started. */
XARO_API int32_t GetFotoliaImage(void);
/* 1 once the last worker started has finished, else 0. */
XARO_API int32_t FotoliaIsDone(void);
/* Copies the address of the picked picture; leaves the buffer unchanged (and gives 0) while
 * none was picked. */
XARO_API int32_t GetFotoliaID(char* buffer, int32_t capacity);

/* ---- Developer check. -------------------------------------------------------------------- */

/* Shows the closing message of a sentence-domain check whose library is not available. */
XARO_API void GetGrammarDomain(void);

#ifdef __cplusplus
}
#endif

#endif /* XAROCORE_H */
