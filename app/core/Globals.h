// The program's shared state: one set of globals, read and written directly by every window
// (there is no accessor layer), with the names the system gives them. Values start False, 0 or
// empty unless a comment says otherwise; general values (Variant) start never set. Tests reset
// the whole set with `g = SharedGlobals{}`.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/FixedDecimal.h"
#include "core/ISayRules.h"
#include "core/SpellingList.h"
#include "core/TrivialWords.h"
#include "core/Variant.h"

struct SharedGlobals {
  // Folders and start-up.
  std::string DocumentsFolder;  // the user's documents folder, no separator at its end
  std::string DataRoot;         // DocumentsFolder + "/Morvek4Pro/"
  bool StartingUp = false;      // from the splash window's load until the loader is done
  Variant RunNumber;            // the run count read from the settings text
  bool ShowIntro = false;       // the intro window opens before the start

  // Texts read whole at start-up.
  std::string SettingsText;    // "Data\Settings.dat"
  std::string DictionaryText;  // "Data\Mobypos.txt"
  std::string TrivialWords1, TrivialWords2, TrivialWords3;
  std::string PersonalityFileText;   // the personality's memory file as read
  std::string MemoryText;            // the memory text of the loaded personality
  std::string WordRelationsText;     // the word-relations library less its last two characters
  std::string SceneText;             // the current scene file
  bool SceneHasPersonality = false;  // the current scene names its personality ("Associated=")
  bool SceneSkinAssociated = false;  // the current scene names its skin ("SkinAssoc=")

  // Current character.
  Variant CurrentScene;
  std::string CurrentPersonality;
  std::string CurrentSkin;
  std::string ActiveSkin;
  std::vector<std::string> SkinNames;  // the skins the scene window lists, in its order
  int16_t SceneListIndex = 0;
  int32_t SceneSize = 0;  // main window width in pixels; the reader's default is 700

  // The chat turn.
  std::string InMessage;         // the user's line of the turn as the turn input prepared it
  std::string InMessagePlain;    // the same line before its closing "." and punctuation fixes
  std::string OutMessage;        // a scripted responder's pending reply; empty between turns
  std::string PreviousReply;     // the character's previous line
  bool GreetingGiven = false;    // the character has just greeted and waits for the user
  std::string LastISayReply;     // the last reply the I-say/you-say rules chose
  std::string LastOutMessage;    // the reply of the current or last turn: shown, spoken, logged
  std::string EngineReplyCopy;   // the last engine reply before its "?." fix
  Variant ElaborateTurnMode;     // 1 or 2: the reply mode the last engine turn used
  Variant SecondReply;           // the chained reply of the last mode-2 turn that gave one
  bool TurnFromUser = false;     // the running turn came from the user, not from the self-talk
  bool TurnPending = false;      // Enter was pressed and the turn is not wrapped up yet
  bool ReplyReady = false;       // the reply of the running turn is in
  int16_t ResponseTicks = 0;     // seconds the response-time timer counted in this turn
  int32_t IdleTicks = 0;         // idle-timer ticks since the last keystroke
  int32_t TicksSinceReply = 0;   // idle-timer ticks since the last wrap-up
  bool HoldInitiative = false;   // the user is typing or a window waits for the user
  bool OpeningLineDone = false;  // the opening line of this run has been given
  // From the start until the input boxes are first unlocked (the opening line): the user may
  // type, and a line sent with Enter waits in its box for the opening line to end.
  bool TypedTurnsHeld = false;
  // While a personality's memory loads (its waits service events): a line sent meanwhile
  // waits in its box, and no initiative turn starts.
  bool MemoryLoading = false;
  bool SpeechOff = false;         // replies are shown but not spoken
  bool ReplySpeaking = false;     // a reply is being spoken
  bool SpeechPlaying = false;     // a speech wait of the character's voice object is running
  bool NewsReading = false;       // a news story is being read aloud
  std::string LastRelevanceText;  // the relevance read-out of the last turn
  std::string OutMessage3D;       // the reply the 3D land view draws
  std::string TypedText3D;        // the text typed in the 3D views' input
  bool CursorShown3D = false;     // the blinking "|" stands in the 3D views' typed line now
  bool FullscreenActive = false;  // the full-screen scene mode is on
  bool TalkAnimPending = false, UserTalkAnimPending = false;  // talk clips the 3D land plays
  bool CharAIdle = false, CharABrowRaised = false, CharABusy = false;
  int32_t CharAIdleTicks = 0, CharAActivityTicks = 0;
  Variant MemoryCursor;    // where the memory walkers and the dream timer go on
  bool UseNLGKit = false;  // the sentence generator chats in place of the engine
  bool DreamBusy = false;  // the dream timer is making a dream sentence
  // The scene's trigger picture and trigger flags (set by the scene loader and the scene
  // window): the scene offers an alternate picture; the drives whose words open it.
  bool AltPictureAvailable = false;
  bool LoveTrigger = false, EgoTrigger = false, LibidoTrigger = false;
  std::array<bool, 10> IdeaTrigger{};  // Idea1Trigger .. Idea10Trigger
  int32_t TriggerFrames = -1;          // frames of the animated trigger picture; -1 none
  std::string TriggerState;            // "Open" or "Closed"
  // The scene's main-picture sequence and mouths as the speech waits read them.
  std::string MainAnimTalk, MainAnimMPause;
  std::string SceneHasUserMouth = "False";  // "True" when the scene has a user mouth ("UM=")
  int32_t MainAnimLastFrame = 0;

  // The trivial-word lists split into entries (ParseTriv).
  TrivialArray TrivialArray1, TrivialArray2, TrivialArray3;

  // The user's I-say/you-say rules and spelling list, as read from their files.
  std::string ISayText;      // the rules text (CR LF, the file, CR LF)
  ISayRuleTables ISayRules;  // ISayTable, USayTable, ISayDisplay, USayDisplay
  std::string ISayEditLine;  // the rule line the rule edit window is editing
  std::string SpellingText;  // the spelling list file after the line-break clean-up
  SpellingTables Spelling;   // WrongSpellings, RightSpellings

  // Conversation switches and options.
  bool UseCPPEngine = false;  // True once the loader feeds the engine
  Variant Learning;           // 1 learning on, 0 off, or the text read
  bool LearningModeOne = false;
  bool Teaching = false;
  Variant UsersName;
  Variant BotsName;
  bool OrthrusOn = false, ChimeraOn = false, OuroborusOn = false;
  Variant SecsBtwnComments;  // idle seconds before the character speaks by itself
  bool AutoTrig = false;     // scene triggers
  std::string Elaborate;     // engine mode "1", "2" or "R"
  bool Talkative = false;
  bool ChatWithUserVoice = false;
  std::string Speaker;  // "User" or "Morvek": who speaks now
  bool Suggestible = false;
  std::string MemoryType;  // "Short" or "Long"
  Variant QuestFreq;
  Variant Independence;
  Variant Scope;
  int16_t Recursion = 0;
  int16_t CurrentFractal = 0;
  std::string CurrentFractalPicture;  // the relation-type picker's picture, without ".jpg"
  int16_t MessageDelay = 0;           // the reader's default is 5
  bool ReturnImmediately = false;
  bool FotoliaFirst = false;
  // Pictures for words: the switches of the word-picture editor (never saved), the list text
  // "WordImages\WordImages.Cfg" as last loaded, the editor's chosen picture and the id of the
  // last stock picture the keyword search picked.
  bool WordImagesOn = false;
  bool FotoliaOn = false;
  std::string WordImagesCfg;
  std::string SelectedWordImage;
  std::string FotoliaID;
  // The stock picture service's web host and the partner number of its partner page; both
  // ship empty.
  std::string StockWebHost;
  std::string StockPartner;
  bool SwitchChars = false;
  bool WordWeightsOn = false;
  std::string LastWW;
  int16_t Weight = 0;                // word-weight multiplier; the reader's default is 1
  int32_t SavePersonalityValue = 0;  // personality autosave interval; the reader's default is 2
  Variant MindTweakActivated;  // 1 once the reply-tuning option has been activated in this run
  bool VistaPain = false;
  bool DoNotShowFullscreenInfo =
      false;  // "Go Fullscreen" skips its hint window (SkipFullscreenInfo)
  bool Character3DOn = false;

  // Voices.
  Variant XSapi4Voice;
  int16_t XSapi5Voice = 0;
  Variant XSapiVers;
  Variant USapi4Voice, USapi5Voice, USapiVers;
  Variant DefaultVoice4, DefaultVoice5;

  // Drives.
  bool LibidoBehave = false, EgoBehave = false, LoveBehave = false;
  bool Idea1Behave = false, Idea2Behave = false, Idea3Behave = false, Idea4Behave = false,
       Idea5Behave = false, Idea6Behave = false, Idea7Behave = false, Idea8Behave = false,
       Idea9Behave = false, Idea10Behave = false;
  Variant Ego, Horny, Love;
  Variant Idea1Value, Idea2Value, Idea3Value, Idea4Value, Idea5Value, Idea6Value, Idea7Value,
      Idea8Value, Idea9Value, Idea10Value;
  Variant Idea1Text, Idea2Text, Idea3Text, Idea4Text, Idea5Text, Idea6Text, Idea7Text, Idea8Text,
      Idea9Text, Idea10Text;
  bool IdeasOnly = false;            // the engine's ideas-only mode; stored in no file
  bool RandomModeOn = false;         // the drives editor's random mode; stored in no file
  int16_t RandomModeInterval = 100;  // its re-roll interval in ms, for resuming it
  // The drives editor's random-draw counters; they keep their values while the window is
  // closed: the count of a Universe run, the next animation frame (0 to 3) and the ticks since
  // the counter was last reset.
  int32_t UniverseTimes = 3, Crunch = 0, CKeep = 0;

  // Reply tuning (the program's relevance variables and trivial-word weights).
  Variant RelVar, RelVar2, RelVar3, RelVar4, RelVar5, RelVar6, RelVar7, RelVar8, RelVar9, RelVar10;
  Variant TrivCat1, TrivCat2, TrivCat3;

  // Default replies.
  std::string DefaultReply1, DefaultReply2, DefaultReply3, DefaultReply4, DefaultReply5,
      DefaultReply6, DefaultReply7, DefaultReply8, DefaultReply9, DefaultReply10;
  std::string DefaultQReply1, DefaultQReply2, DefaultQReply3, DefaultQReply4, DefaultQReply5;
  std::string DefaultQReplyB1;

  // Scene sound.
  bool SoundOn = false;
  std::string Sound1File, Sound2File, Sound3File;  // the scene's ambient sounds, below "Sounds\"

  // Speech and the face it moves.
  int16_t DefaultSapi5Voice = 0;  // position of the default voice among all installed voices
  bool SpeechActive = false;      // a reply is being spoken
  int16_t SmileActive = 0;        // -1 while the character smiles
  int32_t VisemeFrame = 0;        // the last viseme + 1, for the full-screen mode
  int32_t MouthShape = 0;         // the last SAPI 4 mouth shape (1 to 6), for the full-screen mode

  // Word-relations library.
  bool DizevirEdodOn = false;
  int16_t ECValue = 0;  // word-relations multiplier; the reader's default is 1

  // Dreams and the sentence generator.
  std::string BotFontDreamName;
  float BotFontDreamSize = 0;
  bool BotFontDreamBold = false, BotFontDreamItalic = false, BotFontDreamUnderline = false;
  float BotFontDreamColorR = 0, BotFontDreamColorG = 0, BotFontDreamColorB = 0;
  std::string DreamLandImagePath;
  std::string DreamerType;  // "O" or "P"
  int32_t NLGRandom = 0;
  bool NLGOption1 = false, NLGOption2 = false, NLGOption3 = false;
  int32_t NLGScanDepth = 0;

  // Magic ball. None of it is saved: every run starts from these values and the ones the
  // main window's load step and the settings loader give.
  bool MagicBallOn = false;                // the toy runs (written only by its ON/OFF switch)
  bool BallSoundOn = false;                // a bouncing ball plays its sound at an edge
  bool BallSpiralOn = false;               // bouncing balls may leave for a spiral
  std::array<bool, 2> BallMotionOn{};      // 0 BOUNCE ticked, 1 MOOSHOO ticked
  int16_t BallSpeedX = 0, BallSpeedY = 0;  // steps of the balls per tick (X also turns the
                                           // spirals); 1 once the main window has loaded
  Variant XYInterloper, YXInterloper;      // extra step towards the top or left / bottom or right
  Variant BallCount;                       // balls in play, 1 to 5
  std::string BallSound1, BallSound2, BallSound3, BallSound4, BallSound5;
  // The swarm: members 1 to 5 (member 1 leads), in pixels of the main window.
  std::array<SwarmMan, 5> SwarmMembers{};
  SwarmMan& Men(int n) { return SwarmMembers.at(static_cast<size_t>(n - 1)); }
  bool SwarmLeaderOn = false, SwarmTribeOn = false, SwarmLoyaltyOn = false;
  Variant SwarmRestlessness;  // added to the chance per step that an arrived member moves on

  // Start-up.
  bool StartupComplete = false;            // True once the main window has given its opening line
  std::string ReplyBuffer1, ReplyBuffer2;  // the engine's replies arrive in these (2000 blanks)

  // The loaded personality (its file set under "Personalities\").
  // The personality whose memory file was read into the texts below; empty while none was.
  // A personality is saved only under this name, so a missing or refused memory file never
  // leads to an empty or foreign memory being written under the name the settings give.
  std::string LoadedPersonality;
  std::string MatchWordsText;             // the personality's related words (".dt2")
  std::string DT3Text;                    // its word-weight map or word web (".dt3")
  std::string LG1Text, LG2Text, LG3Text;  // its word-pair tables (".lg1" to ".lg3")
  bool NLGKitProcessed = false;           // at least one word-pair table exists
  std::string PersonalityNoteText;        // the chooser's note box (".not")
  int32_t SavePersonalityCount = 0;       // autosave ticks since the last autosave or load
  Variant WeightSectionRow;  // grid row of the word-weight section in the related-words editor
  // The related-words editor's last click in its grid, kept until the next click: the row
  // (empty before the first click), the column, the word of the row and the cell's text then.
  Variant ClickedRow;
  int32_t ClickedCol = 0;
  std::string ClickedRowWord, ClickedCellText;

  // The 2D character's animation state. The blinks: the step (1 to 6, the user's 1 to 5;
  // the user's starts empty, counted as 0), the phase "Open" or "Close", and the step less
  // one as last shown, for the full-screen mode.
  Variant BlinkFrame;
  std::string BlinkState, UserBlinkState;
  int32_t BlinkLevel = 0;
  Variant UserBlinkFrame;
  int32_t UserBlinkLevel = 0;
  // The brows: the scene has brow frames; the position of ImageList10 last shown (5 at rest
  // after a load, 6 to 11 up, 10 to 6 down); the next move goes down; the brows are up or on
  // their way down (the blink then uses the raised-brow frames).
  bool SceneHasBrows = false;
  int16_t BrowFrame = 5;
  bool BrowLowering = false;
  bool BrowRaised = false;
  // The smile: the scene built its smile positions; the position of ImageList8 shown (44
  // after a load, 45 to 52); the smile runs back towards 45. SmileActive is with the speech.
  bool SmileFramesLoaded = false;
  int16_t SmileFrame = 44;
  bool SmileReturning = false;
  Variant MainAnimParam4, MainAnimParam5, MainAnimFrame;
  std::string MainAnimDirection;

  // Skins.
  std::string MainWindowSkinImage, ChatWindowSkinImage, SceneWindowSkinImage,
      ConsoleBorderSkinImage;
  int16_t SkinHue = 0;

  // The main window and the chat windows.
  bool AppClosing = false;  // the first close request came; tool windows unload on close
  Variant ExitTicks;        // ticks of the exit timer
  bool ChatPaused = false;  // the pause buttons of the console and the chat window
  Variant TurnCounter;      // turns since the user's last line (the chat window's turn resets it)
  std::string ChatTranscript;    // the chat log: "name: message" CR LF, a line a turn side
  int16_t InitiativeTurns = 0;   // initiative turns since the user's last line
  bool SensorOption = false;     // the options window's sensor-board option
  int16_t SensorTicks = 0;       // ticks of the sensor timer (nothing reads them)
  int16_t NewsX = 0, NewsY = 0;  // the news picture's place the scene file recorded
  bool Engine3DStarted = false;  // the 3D render loop runs while it is set
  bool Engine3DReady = false;    // the 3D engine exists
  bool Scene3DLoaded = false;    // a 3D scene has been built
  bool Closing3DView = false;    // the news window's 3D head view is on (despite its name)
  // Which 3D scene is built: "mainmenu" (head view), "news", "morvekland" (dream view, no head
  // and no render loop), "Morvek3d" (as the head view).
  std::string Scene3DMode;

  // The current scene's values that the idle scheduler reads (the scene loader sets them;
  // the chance divisors are held as the scene file gives them).
  std::array<bool, 2> Sound1Flags{};  // 0 "Sound1Loop=True", 1 "Sound1PauseForTalk=True"
  Variant Sound1LoopDelay, Sound1R, Sound2R, Sound3R;
  Variant MainAnimRS, MainAnimRSSMin, MainAnimRSSMax;  // random speed of the main animation
  Variant ExtraRandom;  // "EMAR=": chance divisor of the misc picture's extra sequence
  // "MD=" and "MR=", converted when the scene is loaded: the misc-picture sequence's pause in
  // seconds, and the chance divisor of its start (0 starts it at once).
  int16_t MiscDelay = 0;
  int16_t MiscRandom = 0;
  Variant MainAnimR;           // chance divisor of the main animation's start
  bool Sound1Looping = false;  // scene sound 1 plays as an endless loop
  // Where the scene's sequences stand; the scene loader puts them back to their start.
  int16_t TriggerFrame = 0;     // the trigger picture's frame shown
  int16_t MiscFrame = 1;        // the misc-picture sequence's position
  std::string MiscDirection;    // "Open" or "Close"
  int16_t MiscDelayTicks = 0;   // seconds of the misc sequence's pause so far
  int16_t ExtraFrame = 0;       // the extra animation's frame shown
  int16_t Sound1LoopTicks = 0;  // seconds counted towards sound 1's next repeat
  bool ExtraArmed = false;      // one play of the misc picture's extra sequence is wanted
  // How the scene's picture sequences play (the scene loader sets them, their timers read them).
  bool TriggerPicPresent = false;  // the scene has a trigger picture ("TP=")
  int16_t MiscFrames = 0;          // "MF=": frames of the misc picture sequence
  std::string MiscLoopMode;        // "MPL=": "Loop", "Pong" or "" (played as "Pong")
  std::string MiscDelayPoint;      // "MPLT=": "Start", "End" or ""
  int16_t MiscDelayAt = -1;        // "MDA=": the loop pauses after this frame; -1 never
  int32_t MiscAnimShownFrame = 0;  // the misc picture's position shown last, for full screen
  int16_t ExtraFrames = 0;         // "EMAF=": frames of the extra sequence
  std::string ExtraPoint;          // "EMAFl=": "Start" or "End"; "Null" without one
  int16_t MainAnimDelay = 0;       // "MainAnimD=": pause in seconds of the main animation
  std::string MainAnimDelayPoint;  // "MainAnimDS=": "Start" or "End"
  std::string MainAnimLoop;        // "MainAnimLoop=": "Loop" or "Pong"; "Null" without one
  int16_t MainAnimDelayTicks = 0;  // seconds of the main animation's pause so far
  double ThrustSpeed = 1.0;        // "VThrustSpeed=" over 10; nothing reads it

  // The numbered families, 1-based.
  bool& IdeaBehave(int n);
  Variant& IdeaValue(int n);
  Variant& IdeaText(int n);
  Variant& RelVarN(int n);  // RelVar for 1, RelVar2 .. RelVar10
  Variant& TrivCat(int n);
  std::string& DefaultReply(int n);
  std::string& DefaultQReply(int n);
};

// The program's one instance.
extern SharedGlobals g;
