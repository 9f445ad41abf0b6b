// The standard error report. A procedure of the program traps its own run-time errors and
// shows one box: "Error " number, CR LF, description, CR LF, "Location: MorvekGIRL." window
// "." procedure, CR LF, "Line " number, with Abort, Retry and Ignore. Retry runs the failing
// procedure (or step) again, Ignore returns from it (or goes on with the next step), Abort
// saves what the exit sequence saves and ends the program.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

// A run-time error with the program's error number (53 file not found, 453 missing engine
// export, ...). `line` is the statement number shown in the box, 0 when none is known.
class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int number, const std::string& description, int line = 0)
      : std::runtime_error(description), number_(number), line_(line) {}
  int number() const { return number_; }
  std::string description() const { return what(); }
  int line() const { return line_; }

 private:
  int number_;
  int line_;
};

// Thrown out of the failing procedure after Abort when the program-end action returned
// (it returns only in tests); it unwinds everything up to the test.
struct ProgramAborted {};

namespace errorreport {

enum class Answer { Retry, Ignore };

// The box's text, as the program shows it.
std::string text(int number, const std::string& description, const std::string& window,
                 const std::string& procedure, int line);

// Shows the box for `error` thrown in window.procedure and returns Retry or Ignore; on Abort
// it runs the exit save and the program end and does not return.
Answer report(const std::string& window, const std::string& procedure, const RuntimeError& error);

// The current exception (inside a catch block) as a run-time error.
RuntimeError fromCurrentException();

// Runs `procedure` under the report: Retry runs it again from its start, Ignore returns.
void run(const std::string& window, const std::string& procedure,
         const std::function<void()>& body);

// A procedure whose steps are reported one by one: a failing step shows the box with the
// step's line number; Retry runs that step again, Ignore goes on after it.
class Steps {
 public:
  Steps(std::string window, std::string procedure)
      : window_(std::move(window)), procedure_(std::move(procedure)) {}
  void operator()(int line, const std::function<void()>& step) const;

 private:
  std::string window_;
  std::string procedure_;
};

// Runs a step whose failure is skipped without a message; true when it succeeded.
bool trySilently(const std::function<void()>& step);

// What Abort saves (the exit sequence's saves) and how it ends the program. Tests replace
// the end; by default it ends the process at once.
void setExitSave(std::function<void()> save);
void setProgramEnd(std::function<void()> end);

}  // namespace errorreport
