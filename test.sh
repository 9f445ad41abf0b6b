#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   ./test.sh --sanitize   builds into build-sanitize/ with AddressSanitizer and
#                          UndefinedBehaviorSanitizer and runs the tests there, all but the
#                          long whole-conversation test (conversation_tests), which keeps CI
#                          within its time; -R conversation_tests runs it too
# Other arguments go to ctest (for example -R pattern).
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" = "--sanitize" ]; then
  shift
  export MORVEK_SANITIZE=1
  export MORVEK_BUILD_DIR=${MORVEK_BUILD_DIR:-$top/build-sanitize}
  # A finding ends the process with a report, so the test fails; leaks in libraries the
  # program does not own are listed in the suppressions file.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=0}
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/scripts/leak-suppressions.txt:print_suppressions=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fi
"$top/scripts/install-packages"
"$top/scripts/build"
build=${MORVEK_BUILD_DIR:-$top/build}
cd "$build"
filter=()
[ "${MORVEK_SANITIZE:-0}" = 1 ] && [ $# -eq 0 ] && filter=(-E '^conversation_tests$')
status=0
ctest --output-on-failure -j"$(nproc)" "${filter[@]}" "$@" || status=$?
[ "$status" -eq 0 ] || [ "${MORVEK_SANITIZE:-0}" != 1 ] && exit "$status"
# LeakSanitizer's own tracer now and then crashes in its scan at a process's end ("Tracer
# caught signal 11" in ScanRangeForPointers), after every test of the executable has passed: the
# C library's dynamic thread-local storage of a loaded library can hold a slot that the scan
# takes for a range of memory. When every failed test failed only so, those tests run once more;
# when the tracer crashes again, once more without the scan of thread-local storage, with the
# suppressions of what system libraries keep only there. Any other failure stands.
tracer_only() {
  awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3; caught = 0; other = 0 }
       /^Tracer caught signal/ { caught = 1 }
       /\[  FAILED  \]|ERROR: (Address|Leak)Sanitizer|runtime error:/ { other = 1 }
       /^Test Failed/ { if (caught && !other) print name }' \
    Testing/Temporary/LastTest.log | sort -u
}
for attempt in 1 2; do
  tracer=$(tracer_only)
  failed=$(cut -d: -f2 Testing/Temporary/LastTestsFailed.log | sort -u)
  [ -n "$tracer" ] && [ "$tracer" = "$failed" ] || exit "$status"
  if [ "$attempt" = 2 ]; then
    cat "$top/scripts/leak-suppressions.txt" "$top/scripts/leak-suppressions-tls.txt" \
      > leak-suppressions-tls.txt
    export LSAN_OPTIONS="$LSAN_OPTIONS:suppressions=$build/leak-suppressions-tls.txt:use_tls=0"
    echo "Run once more without the scan of thread-local storage:" $tracer
  else
    echo "Run once more, after LeakSanitizer's tracer crashed at their end:" $tracer
  fi
  status=0
  ctest --output-on-failure -R "^($(echo $tracer | tr ' ' '|'))\$" || status=$?
  [ "$status" -eq 0 ] && exit 0
done
exit "$status"
