// TARNVELD on a real terminal.
#include <clocale>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>

#include "platform/console.h"
#include "platform/terminal_backend.h"
#include "platform/terminal_session.h"
#include "platform/terminal_size.h"
#include "shell/command_line.h"
#include "shell/startup.h"
#include "ui/app.h"

int main(int argc, char** argv) {
  // --help and --version answer without touching the terminal.
  if (const auto status = tv::AnswerCommandLine({argv, static_cast<std::size_t>(argc)}, std::cout, std::cerr)) {
    return *status;
  }
  std::setlocale(LC_ALL, "");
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
  tv::Console console(display, keyboard, speaker);
  tv::App app(console);
  try {
    const int status = tv::RunTarnveld(app);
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
