// The engine's whole process-wide state: one struct, one instance `xaro::g`, alive from the
// moment the library is loaded until it is unloaded. Every export and every step of the reply
// pipeline reads and writes these fields directly; there are no engine objects or handles.
// A field `name` here is the engine variable g_name (g.memoryText is g_memoryText).
//
// Rules: all numbers start at 0, all flags off, all texts empty; nothing has a default of its
// own, values arrive only through the exports and loaders. The fixed tables are sized once
// here and never resized: code that fills one stops at its end. Flags that another thread
// polls (the turn thread, the image worker, a host window procedure inside a search) are
// atomics. The pseudo-random source is per thread and lives in random_source.cpp.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "candidate_texts.h"
#include "dictionary_index.h"
#include "memory_lines.h"
#include "memory_record_index.h"
#include "slot_table.h"
#include "tracked_text.h"
#include "xarocore.h"

namespace xaro {

// A flag: 0 (off) or 1 (on).
using Flag = uint8_t;

// The host function that receives the final reply in callback mode.
using OutMessageFn = void (*)(const char* reply);

// Capacities of the fixed tables.
inline constexpr int kMatchWordRows = 201;     // words of the sentence under scoring
inline constexpr int kMatchWordColumns = 401;  // word, derived forms and related words
inline constexpr int kLogicWordRows = 201;
inline constexpr int kLogicWordColumns = 41;
inline constexpr int kCandidateCapacity = 100001;  // records collected by one search
inline constexpr int kRecentReplyCapacity = 101;
inline constexpr int kNiallWordCapacity = 10001;
inline constexpr int kNiallSuccessorCapacity = 2 * kNiallWordCapacity;
inline constexpr int kDt3WordCapacity = 500;
inline constexpr int kStatementBufferRanks = 100;
inline constexpr int kDriveCount = 13;  // libido, ego, love, idea 1 to idea 10

// Indices into behaveFlags and driveAct.
enum DriveIndex : int { kDriveLibido = 0, kDriveEgo = 1, kDriveLove = 2, kDriveIdea1 = 3 };

struct EngineState {
  EngineState();

  // ---- Tuning values: setter exports and the settings readers. --------------------------
  int16_t minimumRelevance = 0;  // lowest score a reply may have; read by statement search
  int16_t masterRelevance = 0;   // kept and saved only; no step of the reply engine reads it
  int16_t relatedWordValue = 0;  // weight of a related-word match in statement search
  double sameWordValue = 0;      // weight of a same-word match in statement search
  double questionFrequency = 0;  // how often a question is allowed as reply (statement search)
  double trivialValue1 = 0;      // weights of the trivial-word categories 1..3: kept and saved
  double trivialValue2 = 0;      //   only; no step of the reply engine reads them
  double trivialValue3 = 0;
  double scopeValue = 0;                   // kept and saved only
  double independenceFactorLow = 0;        // independence below 10 as (10 - v) / 10, else 0
  double independenceFactorHigh = 0;       // independence above 10 as (v - 10) / 10, else 0
  int16_t fractalRelType = 0;              // word-relations library in use (1) for scoring
  int16_t ww3Multiplier = 0;               // weight of word-web pairs in statement scoring
  int16_t ww3MultiplierB = 0;              // second word-web weight in statement scoring
  std::array<std::string, 5> highRelWord;  // the host's five high-relevance words, 0..4
  std::array<int16_t, 5> highRelValue{};   // their values; stored only, nothing reads them

  // ---- Drives: values 0..10 by convention, not checked. -------------------------------
  int16_t loveValue = 0;                 // read by the drive dice
  int16_t egoValue = 0;                  // read by the drive dice
  int16_t hornyValue = 0;                // libido: drive dice and statement scoring
  std::array<int16_t, 11> ideaValue{};   // ideas 1..10 (entry 0 unused); drive dice, saved
  std::array<std::string, 11> ideaText;  // ideas 1..10 (entry 0 unused); an idea takes part
                                         //   only while its text is longer than one character
  std::array<Flag, kDriveCount> behaveFlags{};  // set by "...Behave=True" keys, never cleared;
                                                //   scoring reads the libido flag only
  std::array<int16_t, kDriveCount> driveAct{};  // this turn's roll of each drive (drive dice)

  // ---- Switches. ----------------------------------------------------------------------
  Flag learningOn = 0;                // whether the user's sentence is learned in a turn
  Flag learningMeYouExclude = 0;      // stored only; nothing reads it
  Flag wordWeightsOn = 0;             // word weights in reply generation and scoring; saved
  Flag suggestible = 0;               // statement scoring
  Flag ideasOnly = 0;                 // statement scoring
  Flag multiThread = 0;               // stored only; no result depends on it
  std::atomic<Flag> callbackMode{0};  // set once by SetCallBack: turns run on a thread of their own
  std::atomic<OutMessageFn> outMessageCallback{nullptr};  // receives the final reply in
                                                          //   callback mode
  Flag skipSortMessages = 0;           // statement search skips the candidate sort
  std::atomic<Flag> forceReturn{0};    // set by ForceReturn from any thread; the running search
                                       //   stops early; cleared when the turn ends
  std::atomic<Flag> goFig{0};          // set by GoFig, cleared at the end of every turn; unread
  std::atomic<Flag> busy{0};           // 1 while a turn runs (IsVoskActive); one turn at a time
  std::atomic<int> memoryIndexing{0};  // > 0 while the memory list is described; no turn starts
  uint64_t memoryLoads = 0;            // memory texts loaded so far; a newer load wins

  // ---- Names, memory priority and default replies. -------------------------------------
  std::string usersName;   // only the name getters read it; GetUsersName hands out its bytes
  std::string botsName;    // only the name getters read it
  std::string memoryType;  // "Short" (new records at the end) or "Long" (at the front)
  std::array<std::string, 11> defaultReply;  // default replies 1..10 (entry 0 unused)
  std::array<std::string, 6> defaultQReply;  // default question replies 1..5 (entry 0 unused)
  std::string defaultQReplyB1;               // "DefaultQReplyB1=" of the settings; unused

  // ---- Knowledge texts. ---------------------------------------------------------------
  std::string memoryText;         // the memory text: records separated by CR LF CR LF
  MemoryLines memoryList;         // the memory text's lines, one per entry, in order;
                                  //   set through SetMemoryList, which keeps
  MemoryRecordIndex memoryIndex;  //   the scorer's facts of every record up to date
  std::set<std::string, std::less<>>
      learnedThisSession;          // the user's lines put into the
                                   //   memory list since the library was loaded, as stored
  double memoryPosition = 0;       // a record cursor into the memory text
  TrackedText relatedWordsText;    // related words (the personality's .dt2 text)
  std::string matchWordSource;     // related words, plus the personality word web when
                                   //   word weights are on; read by match-word extraction
  TrackedText relatedWordsWork;    // each match-word extraction's copy of the text it reads
  TrackedText dt3Text;             // the word-weight map (LoadDT3)
  TrackedText dt3PersonalityText;  // the personality's word-web text (.dt3 file)
  TrackedText ww3Text;             // the word-relations library; word-web learning appends
  std::string mobyText;            // the part-of-speech dictionary, lines ended by CR LF
  DictionaryIndex mobyIndex;       // word to flags over mobyText; whoever changes
                                   //   mobyText calls DictionaryTextChanged()
  std::string spellData;           // spelling corrections
  std::string trivialList1;        // trivial-word lists, categories 1..3, one word per
  std::string trivialList2;        //   line, each line ended by CR LF
  std::string trivialList3;

  // The stamp of the text relatedWordsWork was last copied from (or found equal to), and the
  // work copy's own stamp just after: while both still hold, the copy is up to date.
  uint64_t relatedWordsWorkOf = 0;
  uint64_t relatedWordsWorkStamp = 0;

  // ---- Turn state and results. --------------------------------------------------------
  std::string currentInput;   // the user's line of the current turn, cleaned up
  std::string prevInput;      // the user's line of the turn before
  std::string prevPrevInput;  // and of the turn before that
  // The topic of the last line that named one, which a line that points back takes, and the
  // user's last lines as the memory learned them, newest first: such a line is not answered
  // with the lines it points back to.
  std::vector<std::string> topicWords;
  std::array<std::string, 3> recentUserLines;
  // The names the user gave, each with the word of what it names ("mango", "cat").
  std::vector<std::pair<std::string, std::string>> namesGiven;
  std::string rawReply;           // the reply under construction; emptied at every turn's end
  std::string rawOutMessage;      // raw reply of the last turn (GetRawOutMessage)
  std::string prevRawOutMessage;  // raw replies of the two turns before it
  std::string prevPrevRawOutMessage;
  std::string finalOutMessage;      // the last raw reply after grammar repair
  std::string lastRawOutMessage;    // last raw reply of the previous run (LoadLastRawOutMessage)
  std::string prevOutInMemory;      // replies chosen by the last three searches, newest
  std::string prevPrevOutInMemory;  //   first, as they stand in the memory text (use
  std::string prevPrevPrevOutInMemory;  //   counter included); targets of ReplacePrev...
  std::string inputLog;         // user lines that fell back to a random record, each + CR LF
  std::string outputLog;        // chosen replies and sentences added to memory, each + CR LF
  double lastRelevance = 0;     // score of the chosen reply
  int16_t recNumber = 0;        // candidates collected by the last search
  std::string statementBuffer;  // ranks 0..99 of the last ranking, each + CR LF CR LF
  std::string lastReplyText;    // reply generation's repeat test
  std::array<Flag, 3> defaultReplyUsed{};  // cleared at each turn's start; nothing sets them
  Flag skipLearning = 0;                   // the user's line of this turn is not learned
  Flag naughtyFlag = 0;                    // the input held a naughty word (read by scoring)
  Flag romanticFlag = 0;                   // the input held a romantic word (unread)
  std::string perspectiveInput;            // the input switched to the companion's perspective
  Flag askQuestion = 0;           // question mood of the current search, rolled by the search
                                  //   and read by the scorer; 0 between searches
  std::string ruleAnswerSubject;  // subject of the rule answer, read by scoring
  std::string ruleAnswerText;     // the same subject, set together with ruleAnswerSubject
  std::string ruleWorkSubject;    // the rule answer's working subject: kept from one record to
                                  //   the next, so a one-word follow-up takes the one before
  std::string logicAnswer1;       // the last logic-word answers, kept until the next one
  std::string logicAnswer2;
  std::string matchWordList;  // built by GetWWWordList1
  std::string ww3WordList;    // built by GetWW3WordList1

  // ---- Fixed tables of the reply pipeline. --------------------------------------------
  std::vector<std::string> matchWordTable;  // kMatchWordRows x kMatchWordColumns, row-major:
                                            //   per word, the word in lower case, then its
                                            //   derived forms and related words
  std::array<int16_t, kMatchWordRows> matchWordCounts{};  // used entries per row
  std::vector<std::string> logicWordTable1;  // kLogicWordRows x kLogicWordColumns, row-major:
  std::vector<std::string> logicWordTable2;  //   match words of the logic-word answers
  std::array<int16_t, kLogicWordRows> logicWordCounts1{};
  std::array<int16_t, kLogicWordRows> logicWordCounts2{};
  CandidateTexts candidateStatements;      // records collected by one search
  SlotTable<double> candidateScores;       // their scores
  SlotTable<int32_t> candidateOrder;       // the slot at each rank, identity at first
                                           //   (32-bit: the table holds
                                           //   more entries than a 16-bit index reaches)
  std::vector<std::string> recentReplies;  // rings of recent replies (statement search)
  std::vector<std::string> recentReplies2;
  int16_t recentRepliesIndex = 0;   // next entry of each ring to store into; wraps at the ring
  int16_t recentReplies2Index = 0;  //   size in force (5, or 100 for a memory over 10000 chars)

  // ---- Markov learner. -----------------------------------------------------------------
  int32_t niallDictCount = 0;                  // words in the Markov dictionary
  int32_t niallSentenceLength = 0;             // words of the sentence being learnt
  int32_t niallEndIndex = 0;                   // dictionary index of the sentence end
  std::string niallText;                       // the text being learnt
  std::string niallOutput;                     // the last generated sentence
  SlotTable<std::string> niallWordTable;       // words of the sentence being learnt
  SlotTable<std::string> niallSuccessorTable;  // word w's text at 2w, its successors at 2w+1

  // ---- Word-web parse. -----------------------------------------------------------------
  std::string dt3ParseText;               // the memory text under parse, cut into records
  int32_t dt3ParseCursor = 0;             // 1-based: records before it are still to be parsed
  int32_t dt3CountCursor = 0;             // the same for the walk that counts a word pair
  std::string dt3ParseResult;             // related-words text built by the parses
  std::atomic<int32_t> dt3LeftToGo{0};    // progress for the host: the parse cursor; 0 after a stop
  std::atomic<Flag> dt3Stop{0};           // 1 while a parse runs; StopDT3Parse clears it
  std::vector<std::string> dt3WordTable;  // the skip list: word patterns the parse leaves out
  std::string dt3PairText;                // every pair accepted so far, "w1-w2- n" + CR LF each

  // ---- Image search. ---------------------------------------------------------------------
  std::string appPath;                   // the program's folder
  std::string imageSearchUrl;            // address of the results page
  std::string imageSearchId;             // address of the picked picture
  std::atomic<Flag> imageSearchDone{0};  // 1 once the worker has finished
  int32_t imageSearchRuns = 0;           // workers started so far; GetFotoliaImage's result
  std::jthread imageSearchWorker;        // the last worker started; declared after the fields
                                         //   it writes, so that unloading the library stops
                                         //   and joins it before they go

  // ---- Host services. --------------------------------------------------------------------
  std::atomic<XaroMessageBoxFn> hostMessageBox{nullptr};    // shows the engine's message boxes
  std::atomic<XaroMessagePumpFn> hostMessagePump{nullptr};  // services the host's events once
  std::atomic<Flag> hostWaitsForSearch{1};  // a search short of candidates waits for ForceReturn
};

// The engine's state.
extern EngineState g;

// Puts the whole state back as it is when the library has just been loaded. For tests.
void ResetEngineState();

}  // namespace xaro
