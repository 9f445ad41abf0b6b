// Whose side a reply is on. In the self-talk modes the character plays both sides of the
// conversation: with `LearningModeOne` each reply put in front of the user passes `Speaker`
// from one side to the other ("Morvek", the character, and "User", the user avatar; any other
// value becomes "Morvek" while the character is talkative), and with `Talkative` alone every
// reply is the character's. Outside those modes `Speaker` stays as it is.
#pragma once

void PassReplySpeaker();

// A chat turn's reply passes the speaker twice: once as the turn hands its reply over, with
// the reply put in the avatar's form (FormatOutMessage) when it lands on the user's side, and
// once more where the windows show it. Between the two nothing is seen, so in the first
// self-talk mode the reply comes back to the side the turn started it on.
void HandOverReplySpeaker();
