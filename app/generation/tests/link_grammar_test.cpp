// The sentence check with the real Link Grammar parser and its English dictionary.
#include <gtest/gtest.h>

#include "generation/LinkGrammar.h"

namespace {

TEST(GetLinkDiagram, DrawsALinkageForAGrammaticalSentence) {
  const std::string diagram = GetLinkDiagram("The cat sat on the mat.");
  EXPECT_NE(diagram.find('-'), std::string::npos) << diagram;
  EXPECT_NE(diagram.find("cat"), std::string::npos) << diagram;
  EXPECT_NE(diagram.find('\n'), std::string::npos) << diagram;
  EXPECT_EQ(diagram.find('\r'), std::string::npos);
}

TEST(GetLinkDiagram, GivesNothingWithoutACompleteLinkage) {
  // Only a linkage with words left out would exist; null links are off.
  EXPECT_EQ(GetLinkDiagram("cat dog the the of."), "");
  EXPECT_EQ(GetLinkDiagram(""), "");
  EXPECT_EQ(GetLinkDiagram("   "), "");
}

TEST(GetLinkDiagram, ReturnsALongDiagramWhole) {
  const std::string sentence =
      "The old man who lived in the small house near the river said that the children of the "
      "village had gone to the market in the town to buy some bread and some fresh milk.";
  const std::string diagram = GetLinkDiagram(sentence);
  EXPECT_GT(diagram.size(), 400u);  // more than the fixed buffer that it once had to fit
  EXPECT_NE(diagram.find("milk"), std::string::npos);
}

TEST(GetLinkDiagram, TakesTheProgramsSingleByteText) {
  // "café" in Windows-1252: the parser reads UTF-8, the wrapper converts.
  const std::string diagram = GetLinkDiagram("I like the caf\xe9.");
  EXPECT_NE(diagram.find("caf\xe9"), std::string::npos) << diagram;
}

}  // namespace
