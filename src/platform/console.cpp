#include "platform/console.h"

#include <ctime>

#include "platform/files.h"
#include "platform/screen_text.h"

namespace tv {

void Console::SaveScreen() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  if (AppendToFile(folder_, kScreensFile, ScreenRecord(screen_, local)).ok()) {
    speaker_.Tone(kHighToneHertz, 1);
  } else {
    speaker_.Bell();
  }
}

}  // namespace tv
