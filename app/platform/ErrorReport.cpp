// The standard error box and its three answers.
#include "platform/ErrorReport.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>

#include "platform/Dialogs.h"

namespace errorreport {
namespace {

std::function<void()>& exitSave() {
  static std::function<void()> save;
  return save;
}

std::function<void()>& programEnd() {
  static std::function<void()> end;
  return end;
}

// True while Abort runs the exit save: the saves' own failures are then skipped, not boxed.
bool g_aborting = false;

[[noreturn]] void abortProgram() {
  if (!g_aborting) {
    // Set before the save runs, so that report answers Ignore for failures inside it and no second
    // box opens.
    g_aborting = true;
    if (exitSave()) trySilently(exitSave());
    if (programEnd()) {
      programEnd()();
    } else {
      // _Exit runs no exit handlers or static destructors and need not flush streams, so buffered
      // output is written first.
      std::fflush(nullptr);
      std::_Exit(EXIT_FAILURE);
    }
    // Reached only when the installed end returns; clearing the flag lets later errors show their
    // box again.
    g_aborting = false;
  }
  throw ProgramAborted{};
}

}  // namespace

std::string text(int number, const std::string& description, const std::string& window,
                 const std::string& procedure, int line) {
  return "Error " + std::to_string(number) + "\r\n" + description + "\r\n" +
         "Location: MorvekGIRL." + window + "." + procedure + "\r\n" + "Line " +
         std::to_string(line);
}

Answer report(const std::string& window, const std::string& procedure, const RuntimeError& error) {
  if (g_aborting) return Answer::Ignore;
  const MsgBoxResult answer =
      MsgBox(text(error.number(), error.description(), window, procedure, error.line()),
             vbAbortRetryIgnore + vbCritical);
  if (answer == vbRetry) return Answer::Retry;
  if (answer == vbIgnore) return Answer::Ignore;
  // Any answer but Retry and Ignore ends here. No return follows, since abortProgram leaves by
  // ending the process or throwing.
  abortProgram();
}

RuntimeError fromCurrentException() {
  try {
    // Rethrows the exception being handled so the clauses below can sort it by type. Outside a
    // catch block this would call std::terminate. The specific types come before std::exception,
    // which would otherwise catch them and turn their numbers into 51.
    throw;
  } catch (const RuntimeError& error) {
    return error;
  } catch (const std::bad_alloc&) {
    return RuntimeError(7, "Out of memory");
  } catch (const std::exception& error) {
    return RuntimeError(51, std::string("Internal error: ") + error.what());
  } catch (...) {
    return RuntimeError(51, "Unknown Exception");
  }
}

namespace {

// Runs `body` until it succeeds or the user answers Ignore. A failure is shown with `line`
// when one is given, else with the line the error carries.
void runUntilDone(const std::string& window, const std::string& procedure,
                  const std::function<void()>& body, std::optional<int> line) {
  // Retry repeats the whole body, so whatever it did before failing is done again.
  while (true) {
    try {
      body();
      return;
    } catch (const ProgramAborted&) {
      // Caught ahead of the general clause, which would otherwise report the abort as error 51 and
      // hold up the unwinding.
      throw;
    } catch (...) {
      const RuntimeError error = fromCurrentException();
      const RuntimeError shown(error.number(), error.description(), line.value_or(error.line()));
      if (report(window, procedure, shown) == Answer::Ignore) return;
    }
  }
}

}  // namespace

void run(const std::string& window, const std::string& procedure,
         const std::function<void()>& body) {
  runUntilDone(window, procedure, body, std::nullopt);
}

void Steps::operator()(int line, const std::function<void()>& step) const {
  // An ignored failure returns normally, so the caller simply goes on to its next step.
  runUntilDone(window_, procedure_, step, line);
}

bool trySilently(const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const ProgramAborted&) {
    // An abort is passed on, not counted as a failed step.
    throw;
  } catch (...) {
    return false;
  }
}

void setExitSave(std::function<void()> save) { exitSave() = std::move(save); }
void setProgramEnd(std::function<void()> end) { programEnd() = std::move(end); }

}  // namespace errorreport
