// The parser behind GetLinkDiagram. Texts are the program's Windows-1252 bytes; the parser
// reads and writes UTF-8. Its notices go nowhere: the program reports only the failure to load.
#include "generation/LinkGrammar.h"

#include <link-grammar/link-includes.h>

#include <QString>

#include "platform/ErrorReport.h"
#include "platform/Text1252.h"

namespace {

// A parse that takes longer than this gives up and counts as no linkage.
constexpr int kParseSeconds = 2;
// Wide enough that a generated sentence's diagram is one block of lines.
constexpr size_t kDiagramWidth = 1000;

void ignoreNotice(lg_errinfo*, void*) {}

struct Parser {
  Dictionary dictionary = nullptr;
  Parse_Options options = nullptr;

  Parser() {
    lg_error_set_handler(ignoreNotice, nullptr);
    dictionary = dictionary_create_lang("en");
    options = parse_options_create();
    parse_options_set_verbosity(options, 0);
    parse_options_set_min_null_count(options, 0);
    parse_options_set_max_null_count(options, 0);
    parse_options_set_islands_ok(options, false);
    parse_options_set_max_parse_time(options, kParseSeconds);
    parse_options_set_linkage_limit(options, 100);
  }
  ~Parser() {
    if (options) parse_options_delete(options);
    if (dictionary) dictionary_delete(dictionary);
  }
};

Parser& parser() {
  static Parser instance;
  return instance;
}

}  // namespace

std::string GetLinkDiagram(const std::string& sentence) {
  Parser& p = parser();
  if (!p.dictionary) throw RuntimeError(48, "Error in loading DLL");
  const QByteArray utf8 = text1252::toQString(sentence).toUtf8();
  if (utf8.trimmed().isEmpty()) return {};
  Sentence parsed = sentence_create(utf8.constData(), p.dictionary);
  if (!parsed) return {};
  std::string diagram;
  parse_options_reset_resources(p.options);
  if (sentence_split(parsed, p.options) == 0 && sentence_parse(parsed, p.options) > 0 &&
      sentence_num_valid_linkages(parsed) > 0 && !parse_options_timer_expired(p.options)) {
    if (Linkage linkage = linkage_create(0, parsed, p.options)) {
      if (char* drawn = linkage_print_diagram(linkage, false, kDiagramWidth)) {
        diagram = text1252::fromQString(QString::fromUtf8(drawn));
        linkage_free_diagram(drawn);
      }
      linkage_delete(linkage);
    }
  }
  sentence_delete(parsed);
  return diagram;
}
