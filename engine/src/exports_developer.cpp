// The developer check export.
#include "export_boundary.h"
#include "host_services.h"
#include "xarocore.h"

using namespace xaro;

extern "C" {

// A developer's check of a sentence-domain library that is no part of this system: the
// library is never found, so its call is skipped and only the closing message is shown.
XARO_API void GetGrammarDomain(void) {
  Guarded("GetGrammarDomain", [] { ShowMessageBox("shit", "hi", kBoxOk); });
}

}  // extern "C"
