// The sentence check of the generator: the Link Grammar parser with its English dictionary,
// loaded on first use and kept for the program's run. A generated sentence is offered only
// when the parser links all its words.
#pragma once

#include <string>

// The linkage diagram of the sentence's first complete linkage, lines separated by LF, whole
// however long it is. Null links are off, so a sentence the parser can link only by leaving
// words out has no linkage; for it, and for an empty sentence, the result is the empty text.
// A diagram always holds "-" (the links are drawn with it). Throws the run-time error 48
// when the parser's dictionary cannot be loaded.
std::string GetLinkDiagram(const std::string& sentence);
