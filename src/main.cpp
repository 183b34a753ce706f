// TARNVELD on a real terminal.
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string_view>

#include <unistd.h>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/terminal_backend.h"
#include "platform/terminal_session.h"
#include "platform/terminal_size.h"
#include "shell/command_line.h"
#include "shell/startup.h"
#include "ui/app.h"

namespace {

// Standard output or error as a stream, for the answers to options. The
// program's own streams (std::cout) are left out on purpose: setting them up
// at start-up touched most of the C++ runtime, which every run then paid for
// in start-up time and memory.
class FdOutput final : public std::streambuf {
 public:
  explicit FdOutput(int fd) : fd_(fd) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    std::streamsize done = 0;
    while (done < n) {
      const ssize_t w = write(fd_, s + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      // The error stays in errno for the caller to name.
      if (w <= 0) break;
      done += w;
    }
    return done;
  }

 private:
  int fd_;
};

// The locale's categories the program reads: the character set (curses,
// the glyphs, the letters' case), the numbers printf writes, and the
// language of the system's error texts. Loading all twelve was a twentieth
// of the start-up (five system calls and a mapping each). Where every
// category names the same locale, the other nine load exactly when these
// three do, and nothing reads them; otherwise one of them may be missing,
// which makes setlocale keep the "C" locale for all, so all are set up as
// one.
void SetUpLocale() {
  constexpr const char* kCategoryVariables[] = {
      "LC_CTYPE", "LC_NUMERIC", "LC_MESSAGES", "LC_COLLATE", "LC_TIME", "LC_MONETARY", "LC_PAPER",
      "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};
  // The name setlocale takes for a category: LC_ALL, then the category's
  // own variable, then LANG, each only when set and not empty.
  const auto named = [](const char* variable) -> std::string_view {
    for (const char* name : {"LC_ALL", variable, "LANG"}) {
      const char* value = std::getenv(name);
      if (value != nullptr && *value != '\0') return value;
    }
    return "C";
  };
  const std::string_view ctype = named(kCategoryVariables[0]);
  for (const char* variable : kCategoryVariables) {
    if (named(variable) != ctype) {
      std::setlocale(LC_ALL, "");
      return;
    }
  }
  for (const int category : {LC_CTYPE, LC_NUMERIC, LC_MESSAGES}) std::setlocale(category, "");
}

}  // namespace

int main(int argc, char** argv) {
  // --help and --version answer without touching the terminal.
  tv::RunOptions run;
  if (argc > 1) {
    FdOutput out_buffer(STDOUT_FILENO);
    FdOutput err_buffer(STDERR_FILENO);
    std::ostream out(&out_buffer);
    std::ostream err(&err_buffer);
    if (const auto status = tv::AnswerCommandLine({argv, static_cast<std::size_t>(argc)}, out, err, run)) {
      return *status;
    }
  }
  SetUpLocale();
  // Refuse before curses touches the terminal, so a refusal leaves it as it was.
  if (const auto problem = tv::CheckStartupTerminal()) {
    std::fprintf(stderr, "%s\n%s\n", tv::kUnsupportedMode, problem->c_str());
    return 1;
  }
  std::optional<tv::TerminalSession> session;
  try {
    session.emplace();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  tv::TerminalDisplay display(*session);
  tv::TerminalKeyboard keyboard(*session);
  tv::TerminalSpeaker speaker(*session);
  // The program's files are those of the folder it is started in.
  tv::Console console(display, keyboard, speaker, tv::kCurrentFolder);
  tv::App app(console);
  try {
    const int status = tv::RunTarnveld(app, run);
    session->Finish(console.screen());
    return status;
  } catch (const std::exception& e) {
    // The window kit's limit stops end here too, with their message.
    session->Restore();
    std::fprintf(stderr, "%s\n", e.what());
  } catch (...) {
    session->Restore();
    std::fprintf(stderr, "TARNVELD stopped on an unexpected error.\n");
  }
  return 1;
}
