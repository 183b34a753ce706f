#include "support/tmux_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/e2e_programs.h"

extern char** environ;

namespace tv::e2e {
namespace {

constexpr milliseconds kPollInterval{20};

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

// The tmux client's environment: ours, outside any tmux the tests may have
// been started from, in a UTF-8 locale so panes are read back as UTF-8.
std::vector<std::string> ClientEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view entry(*e);
    if (entry.starts_with("TMUX=") || entry.starts_with("TMUX_PANE=") || entry.starts_with("LC_ALL=") ||
        entry.starts_with("LANG=")) {
      continue;
    }
    env.emplace_back(entry);
  }
  env.emplace_back("LC_ALL=C.UTF-8");
  env.emplace_back("LANG=C.UTF-8");
  return env;
}

std::string ReadFile(std::FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  return text;
}

// Output goes to unnamed temporary files rather than pipes: the tmux server
// that new-session starts keeps the client's descriptors, so a pipe would
// never reach end of file. The call is over when the client has exited.
Result Run(const std::vector<std::string>& args) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  if (out == nullptr || err == nullptr) throw std::runtime_error("tmpfile failed");
  std::vector<std::string> env_strings = ClientEnvironment();
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& e : env_strings) envp.push_back(e.data());
  envp.push_back(nullptr);

  // posix_spawn rather than fork: copying the page tables of a sanitizer
  // build's large address space for every tmux call is most of a test's time.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fileno(out), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fileno(err), STDERR_FILENO);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error(std::string("posix_spawn failed: ") + std::strerror(spawned));
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  Result result;
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadFile(out);
  result.err = ReadFile(err);
  std::fclose(out);
  std::fclose(err);
  return result;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Applies one SGR parameter list ("30;47", "38;5;200", "") to the colours.
void ApplySgr(const std::string& params, int& fg, int& bg) {
  std::vector<int> p;
  std::stringstream in(params);
  for (std::string item; std::getline(in, item, ';');) p.push_back(item.empty() ? 0 : std::atoi(item.c_str()));
  if (p.empty()) p.push_back(0);
  for (std::size_t i = 0; i < p.size(); ++i) {
    const int v = p[i];
    if (v == 0) {
      fg = bg = -1;
    } else if (v >= 30 && v <= 37) {
      fg = v - 30;
    } else if (v == 39) {
      fg = -1;
    } else if (v >= 40 && v <= 47) {
      bg = v - 40;
    } else if (v == 49) {
      bg = -1;
    } else if (v >= 90 && v <= 97) {
      fg = v - 90 + 8;
    } else if (v >= 100 && v <= 107) {
      bg = v - 100 + 8;
    } else if ((v == 38 || v == 48) && i + 2 < p.size() && p[i + 1] == 5) {
      (v == 38 ? fg : bg) = p[i + 2];
      i += 2;
    }
  }
}

std::vector<PaneCell> ParseEscapedLine(const std::string& line, int& fg, int& bg, bool& line_drawing) {
  std::vector<PaneCell> cells;
  for (std::size_t i = 0; i < line.size();) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    // tmux marks line-drawing cells with shift out and shift in.
    if (c == 0x0e || c == 0x0f) {
      line_drawing = c == 0x0e;
      ++i;
      continue;
    }
    if (c == 0x1b && i + 1 < line.size() && line[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < line.size() && !(line[end] >= 0x40 && line[end] <= 0x7e)) ++end;
      if (end < line.size() && line[end] == 'm') ApplySgr(line.substr(i + 2, end - i - 2), fg, bg);
      i = end + 1;
      continue;
    }
    std::size_t len = 1;
    if (c >= 0xf0) {
      len = 4;
    } else if (c >= 0xe0) {
      len = 3;
    } else if (c >= 0xc0) {
      len = 2;
    }
    cells.push_back(PaneCell{line.substr(i, len), fg, bg, line_drawing});
    i += len;
  }
  return cells;
}

std::atomic<int> session_count{0};

// The options already set for the sanitizer, then a log_path into `dir`
// (each process writes <dir>/report.<pid>).
std::string SanitizerOptions(const char* variable, const std::string& dir) {
  const char* given = std::getenv(variable);
  std::string options = given != nullptr ? given : "";
  if (!options.empty()) options += ':';
  return std::string(variable) + "=" + options + "log_path=" + dir + "/report";
}

}  // namespace

TmuxSession::TmuxSession() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarnveld-e2e-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
  work_dir_ = root_ + "/work";
  std::filesystem::create_directory(work_dir_);
  // A socket path of our own instead of a name under the shared tmux
  // directory: nothing to collide with, and it goes with the directory.
  socket_ = root_ + "/tmux-" + std::to_string(getpid()) + "-" + std::to_string(session_count++);
  config_ = root_ + "/tmux.conf";
  status_file_ = root_ + "/status";
  report_dir_ = root_ + "/sanitizer";
  std::filesystem::create_directory(report_dir_);
  std::ofstream(config_) << "set -g default-terminal tmux-256color\n"
                            "set -g default-shell /bin/sh\n"
                            "set -g status off\n"
                            "set -g history-limit 0\n";
}

TmuxSession::~TmuxSession() {
  std::string reports = SanitizerReports();
  // A runtime that ignores log_path (the undefined behaviour sanitizer
  // beside the address sanitizer's, with GCC) writes onto the terminal the
  // program has given back.
  if (started_ && search_pane_for_reports_) {
    for (const std::string& line : SplitLines(Tmux({"capture-pane", "-p", "-J", "-t", "tv"}, false))) {
      if (line.find("runtime error:") != std::string::npos || line.find("Sanitizer") != std::string::npos) {
        reports += "--- on the pane\n" + line + "\n";
      }
    }
  }
  if (!reports.empty()) ADD_FAILURE() << "the program wrote sanitizer reports:\n" << reports;
  if (started_) Tmux({"kill-server"}, false);
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void TmuxSession::WriteFile(const std::string& name, const std::string& content) const {
  std::ofstream(work_dir_ + "/" + name, std::ios::binary) << content;
}

std::string TmuxSession::QuotedBinary() { return QuotedProgram(Program::kTarnveld); }

void TmuxSession::Start(int width, int height, const std::string& redirections) {
  StartCommand(QuotedBinary() + (redirections.empty() ? "" : " " + redirections), width, height);
}

void TmuxSession::StartCommand(const std::string& command, int width, int height) {
  // The pane outlives the command, so the terminal state it left behind
  // (cursor, alternate screen) can still be read; the status goes to a file.
  // A Ctrl-C typed in the pane reaches the whole foreground group: the shell
  // catches it so that it lives on to write the status, while the command
  // starts with SIGINT at its default as usual.
  const std::string wrapped =
      "trap : INT; " + command + "; echo $? >" + ShellQuote(status_file_) + "; exec sleep 600";
  Tmux({"new-session", "-d", "-s", "tv", "-x", std::to_string(width), "-y", std::to_string(height), "-c", work_dir_,
        "-e", "LC_ALL=C.UTF-8", "-e", "LANG=C.UTF-8", "-e", SanitizerOptions("ASAN_OPTIONS", report_dir_), "-e",
        SanitizerOptions("UBSAN_OPTIONS", report_dir_), wrapped});
  started_ = true;
}

void TmuxSession::LetOtherUsersIn() {
  namespace fs = std::filesystem;
  fs::permissions(root_, fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
  fs::permissions(work_dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(report_dir_, fs::perms::all);
}

void TmuxSession::SendKeys(std::initializer_list<std::string> names) {
  std::vector<std::string> args = {"send-keys", "-t", "tv"};
  args.insert(args.end(), names.begin(), names.end());
  Tmux(args);
}

void TmuxSession::Type(const std::string& text) { Tmux({"send-keys", "-t", "tv", "-l", text}); }

void TmuxSession::SendBytes(const std::string& bytes) {
  std::vector<std::string> args = {"send-keys", "-t", "tv", "-H"};
  for (const char c : bytes) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(c));
    args.emplace_back(hex);
  }
  Tmux(args);
}

void TmuxSession::WriteToTerminal(const std::string& bytes) {
  const std::string tty = Format("#{pane_tty}");
  const int fd = open(tty.c_str(), O_WRONLY | O_NOCTTY);
  if (fd < 0) throw std::runtime_error("cannot open " + tty);
  const ssize_t n = write(fd, bytes.data(), bytes.size());
  close(fd);
  if (n != static_cast<ssize_t>(bytes.size())) throw std::runtime_error("short write to " + tty);
}

void TmuxSession::Resize(int width, int height) {
  Tmux({"resize-window", "-t", "tv", "-x", std::to_string(width), "-y", std::to_string(height)});
}

std::vector<std::string> TmuxSession::Lines() { return SplitLines(Tmux({"capture-pane", "-p", "-N", "-t", "tv"})); }

std::vector<std::string> TmuxSession::UnwrappedLines() {
  return SplitLines(Tmux({"capture-pane", "-p", "-J", "-t", "tv"}));
}

std::string TmuxSession::Row(int row) {
  const std::vector<std::string> lines = Lines();
  return row >= 1 && row <= static_cast<int>(lines.size()) ? lines[row - 1] : std::string();
}

std::string TmuxSession::Text() {
  std::string out;
  for (const std::string& line : Lines()) out += line + "\n";
  return out;
}

std::string TmuxSession::TextAt(int row, int col, int width) {
  const auto cells = Cells();
  std::string out;
  if (row < 1 || row > static_cast<int>(cells.size())) return out;
  const auto& line = cells[row - 1];
  for (int c = col; c < col + width && c >= 1 && c <= static_cast<int>(line.size()); ++c) out += line[c - 1].text;
  return out;
}

std::vector<std::vector<PaneCell>> TmuxSession::Cells() {
  std::vector<std::vector<PaneCell>> rows;
  int fg = -1;
  int bg = -1;
  bool line_drawing = false;
  for (const std::string& line : SplitLines(Tmux({"capture-pane", "-p", "-e", "-N", "-t", "tv"}))) {
    rows.push_back(ParseEscapedLine(line, fg, bg, line_drawing));
  }
  return rows;
}

bool TmuxSession::WaitFor(const std::function<bool()>& condition, milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
}

bool TmuxSession::WaitForText(const std::string& text, milliseconds timeout) {
  return WaitFor([&] { return Text().find(text) != std::string::npos; }, timeout);
}

bool TmuxSession::WaitForRow(int row, const std::string& text, milliseconds timeout) {
  return WaitFor([&] { return Row(row).find(text) != std::string::npos; }, timeout);
}

int TmuxSession::BackgroundAt(int row, int col) {
  const auto cells = Cells();
  if (row < 1 || row > static_cast<int>(cells.size())) return -1;
  const auto& line = cells[row - 1];
  return col >= 1 && col <= static_cast<int>(line.size()) ? line[col - 1].bg : -1;
}

bool TmuxSession::WaitForBackground(int row, int col, int colour, milliseconds timeout) {
  return WaitFor([&] { return BackgroundAt(row, col) == colour; }, timeout);
}

void TmuxSession::StartOutputLog() {
  Tmux({"pipe-pane", "-o", "-t", "tv", "cat >" + ShellQuote(root_ + "/output.log")});
}

std::string TmuxSession::OutputLog() const {
  std::ifstream in(root_ + "/output.log", std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string TmuxSession::SanitizerReports() const {
  std::string out;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(report_dir_, ignored)) {
    std::ifstream in(entry.path(), std::ios::binary);
    out += "--- " + entry.path().filename().string() + "\n";
    out += std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  return out;
}

void TmuxSession::AcceptSanitizerReports() {
  search_pane_for_reports_ = false;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(report_dir_, ignored)) {
    std::filesystem::remove(entry.path(), ignored);
  }
}

std::string TmuxSession::Format(const std::string& format) {
  std::string out = Tmux({"display-message", "-p", "-t", "tv", format});
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

pid_t TmuxSession::PanePid() { return static_cast<pid_t>(std::stol(Format("#{pane_pid}"))); }

namespace {

// A /proc file of a process that may end while it is read: reading one of a
// process that has just gone fails (ESRCH), which counts as empty here, not
// as an exception.
std::string ReadProcFile(const std::filesystem::path& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "";
  std::string out;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.clear();
      break;
    }
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  return out;
}

}  // namespace

pid_t TmuxSession::ProgramPid() {
  const pid_t shell = PanePid();
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || !std::isdigit(static_cast<unsigned char>(name[0]))) continue;
    const std::string stat = ReadProcFile(entry.path() / "stat");
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(stat.substr(close + 2));
    std::string state;
    pid_t parent = 0;
    fields >> state >> parent;
    if (parent == shell) return static_cast<pid_t>(std::stol(name));
  }
  return 0;
}

std::optional<int> TmuxSession::ExitStatus() const {
  std::ifstream in(status_file_);
  int status = 0;
  if (in >> status) return status;
  return std::nullopt;
}

bool TmuxSession::Exited() { return ExitStatus().has_value(); }

std::optional<int> TmuxSession::WaitForExit(milliseconds timeout) {
  if (!WaitFor([&] { return Exited(); }, timeout)) return std::nullopt;
  return ExitStatus();
}

std::string TmuxSession::Tmux(std::vector<std::string> args, bool check) {
  args.insert(args.begin(), {TMUX_PROGRAM, "-u", "-S", socket_, "-f", config_});
  Result r = Run(args);
  if (check && r.status != 0) {
    throw std::runtime_error("tmux " + args[6] + " failed (" + std::to_string(r.status) + "): " + r.err);
  }
  return r.out;
}

double ProcessCpuMilliseconds(pid_t pid) {
  const std::string stat = ReadProcFile("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) throw std::runtime_error("no /proc stat for pid " + std::to_string(pid));
  std::istringstream fields(stat.substr(close + 2));
  std::vector<std::string> f;
  for (std::string item; fields >> item;) f.push_back(item);
  // After the command name: state is field 3, utime 14, stime 15.
  const double ticks = std::stod(f.at(14 - 3)) + std::stod(f.at(15 - 3));
  return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long ProcessResidentKilobytes(pid_t pid) {
  std::istringstream in(ReadProcFile("/proc/" + std::to_string(pid) + "/status"));
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  throw std::runtime_error("no VmRSS for pid " + std::to_string(pid));
}

}  // namespace tv::e2e
