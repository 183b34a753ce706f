// Where the screen model becomes visible. The terminal backend draws it on the
// real terminal; the headless one only counts.
#pragma once

namespace tv {

class Screen;

class Display {
 public:
  virtual ~Display() = default;
  // Brings the visible screen up to date with the model (the changed rows).
  virtual void Present(Screen& screen) = 0;
  // A short visible pause (the window opening effect): present, then wait.
  virtual void Pause(Screen& screen, int milliseconds) = 0;
};

}  // namespace tv
