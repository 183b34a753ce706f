// tarnveld-job on the command line.
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "job/job_tool.h"
#include "platform/files.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  char date[16] = "";
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) != nullptr) std::strftime(date, sizeof date, "%Y-%m-%d", &local);
  // The price files are those of the folder the tool is run in.
  return tv::job::RunJobTool(args, std::cout, std::cerr, {.folder = tv::kCurrentFolder, .date = date});
}
