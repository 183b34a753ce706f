// Drives the real program in a detached tmux pane for end-to-end tests: start
// it at a given size in a fresh working directory, type keys, read the pane
// back as text (and the background colour of each cell), and read the exit
// status once it ends. Every tmux call goes to a private server that the
// destructor kills, so tests can run side by side.
//
// The sanitizers write their reports into a folder of the session's own
// rather than onto the pane, where the program's screen would hide them; the
// destructor fails the running test when any report is there.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace tv::e2e {

using std::chrono::milliseconds;

// Long enough for a sanitizer build on a loaded CI machine.
inline constexpr milliseconds kWait{10000};

struct PaneCell {
  std::string text;  // one character, UTF-8
  int fg = -1;       // terminal colour number, -1 for the default
  int bg = -1;
  bool line_drawing = false;  // shown from the terminal's line-drawing set
};

class TmuxSession {
 public:
  TmuxSession();
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // The program's working directory (place a tarnveld.ini here before Start).
  const std::string& WorkDir() const { return work_dir_; }
  void WriteFile(const std::string& name, const std::string& content) const;

  // Starts the program in a width x height pane; `redirections` are added to
  // its command line as they stand (e.g. "</dev/null"). The pane stays open
  // after the program ends.
  void Start(int width = 80, int height = 25, const std::string& redirections = "");
  // Starts any shell command line instead of the program alone.
  void StartCommand(const std::string& command, int width, int height);
  // Lets a program run as another user reach the working directory (it may
  // enter it and read it, not write to it) and write its sanitizer reports.
  void LetOtherUsersIn();
  // The program's path, quoted for a shell command line.
  static std::string QuotedBinary();

  // tmux key names, one key each: "Up", "Down", "Enter", "Escape", "C-End".
  void SendKeys(std::initializer_list<std::string> names);
  // The text typed as it stands.
  void Type(const std::string& text);
  // Raw bytes as a terminal sends them for a key ("\033[1;5D").
  void SendBytes(const std::string& bytes);
  // Writes to the pane's terminal from outside the program, as another
  // process sharing the terminal would.
  void WriteToTerminal(const std::string& bytes);
  void Resize(int width, int height);

  // The pane as lines of text (rows count from 1 in Row).
  std::vector<std::string> Lines();
  // The same with lines the terminal wrapped joined again (as text written
  // to it without curses reads).
  std::vector<std::string> UnwrappedLines();
  std::string Row(int row);
  std::string Text();  // the whole pane, for failure messages
  // `width` cells from (row, col), 1-based.
  std::string TextAt(int row, int col, int width);
  // The pane cell by cell, with colours.
  std::vector<std::vector<PaneCell>> Cells();

  // Polls the pane until the condition holds; false on timeout.
  bool WaitFor(const std::function<bool()>& condition, milliseconds timeout = kWait);
  bool WaitForText(const std::string& text, milliseconds timeout = kWait);
  bool WaitForRow(int row, const std::string& text, milliseconds timeout = kWait);
  // The background of cell (row, col), 1-based; -1 when it is the default.
  int BackgroundAt(int row, int col);
  bool WaitForBackground(int row, int col, int colour, milliseconds timeout = kWait);

  // Records everything the program writes to the terminal from now on.
  void StartOutputLog();
  std::string OutputLog() const;

  // Every sanitizer report written so far, with its file name; "" for none.
  std::string SanitizerReports() const;
  // For a test that expects a report: forgets the reports so far, and the
  // pane is no longer searched for one.
  void AcceptSanitizerReports();

  // A tmux format for the pane ("#{pane_pid}", "#{alternate_on}", ...).
  std::string Format(const std::string& format);
  // The pane's shell, and the program (or command) it runs.
  pid_t PanePid();
  pid_t ProgramPid();
  bool Exited();
  // The exit status once the command has ended (128 + signal when a signal
  // ended it); nullopt if it has not ended within the timeout.
  std::optional<int> WaitForExit(milliseconds timeout = kWait);

 private:
  std::string Tmux(std::vector<std::string> args, bool check = true);
  std::optional<int> ExitStatus() const;

  std::string root_;
  std::string work_dir_;
  std::string socket_;
  std::string config_;
  std::string status_file_;
  std::string report_dir_;
  bool started_ = false;
  bool search_pane_for_reports_ = true;
};

// Processor time (user + system) a process has used so far, in milliseconds.
double ProcessCpuMilliseconds(pid_t pid);

// The memory a process holds (resident set), in kilobytes.
long ProcessResidentKilobytes(pid_t pid);

}  // namespace tv::e2e
