// The drawing and key routines every full screen is built from. Their text
// goes through the screen's cursor in the current colours.
#pragma once

#include <string_view>

#include "ui/app.h"

namespace tv {

// The full-screen layout: row 2 the title band, rows 4-22 the body, row 24
// the status band, all between columns 2 and 79.
inline constexpr Rect kWholeScreen{1, 1, 25, 80};

enum class Dividers { kNone, kTitleAndStatus };

// Double frame in the colour pair (or the given colours); with dividers also
// divider lines on rows top + 2 and bottom - 2. The colours stay set; the
// cursor does not move.
void DrawFrame(App& app, Rect frame, Dividers dividers = Dividers::kNone);
void DrawFrame(App& app, Rect frame, Colours colours, Dividers dividers);

// Columns between which a text is centred.
struct Span {
  int left = 2;
  int right = 79;
};

// Text centred in the span on `row`; the colours stay set, the cursor hidden.
void CenterText(App& app, int row, Colours colours, std::string_view text, Span span = {});

// A calculator's fresh screen: cleared in the colour pair, the full-screen
// frame with its dividers, the title centred on row 2 in white and the code
// tables' marker, then the pair set again. A screen whose title stands at a
// fixed column writes its own.
void PaintFullScreen(App& app, std::string_view title);

// The title band's row: where every screen names itself.
inline constexpr int kTitleRow = 2;

// Where the title band names the code tables in force, so that every answer
// shows which tables it came from. The built-in tables go unnamed.
inline constexpr Pos kCodeMarkerAt{kTitleRow, 71};
inline constexpr int kCodeMarkerWidth = 8;  // to the frame: the longest marker an edition may have

// The marker for the code tables in force, in the title colours; nothing
// for the built-in tables. Cells only: the cursor and colours stay.
void PaintCodeMarker(App& app);
// The same over a title band that shows the marker of other tables: the
// marker's cells are blanked first.
void RepaintCodeMarker(App& app);

// The bands of the full-screen layout that ClearBands blanks.
struct Bands {
  bool title = false;
  bool body = false;
  bool status = false;
};
inline constexpr Bands kAllBands{true, true, true};
inline constexpr Bands kBodyBand{false, true, false};
inline constexpr Bands kStatusBand{false, false, true};

// Blanks the chosen bands in the current colours, cursor hidden; the frame
// lines are never touched. A blanked title band gets the code tables' marker
// again.
void ClearBands(App& app, Bands bands);

// Blanks the rectangle in the current colours, cursor hidden.
void ClearBlock(App& app, Rect block);

// The status band's row: where every screen names the keys it takes.
inline constexpr int kStatusRow = 24;

// The text centred on the status band in the colour pair, cursor hidden; the
// pair stays set.
void ShowStatus(App& app, std::string_view text);
// The text on the status band from `col`, written as PrintAt writes it: in
// the current colours, the cursor left after the text.
void ShowStatusAt(App& app, int col, std::string_view text);
// Blanks the status band in the colour pair, cursor hidden; the pair stays
// set and the frame lines are untouched.
void ClearStatus(App& app);

// The conduit selector's frame: whole screen, one divider on row 21, in the
// current colours; the cursor is hidden.
void DrawSplitFrame(App& app);

// Waits for one key press and returns the code of its last character: the
// scan code of an extended key, so "H" and Up give the same code.
int WaitKey(App& app);

// What the user wants once a calculation's result is on screen.
enum class NextStep {
  kAnotherCalculation,  // ENTER
  kBack,                // ESC: back to the screen that started the calculator
  kMainMenu,            // straight to the main menu, past any calculator in between
  kHandOver,            // CTRL-END (or "u") where the result offers it
};

struct EndKeys {
  NextStep on_esc = NextStep::kBack;
  bool hand_over = false;  // CTRL-END or "u" hands the result on
};

// The end-of-calculation wait: ENTER, ESC and (when offered) CTRL-END answer;
// every other key is ignored.
NextStep WaitEndOfCalculation(App& app, EndKeys keys = {});

// Prints text at `at` in the current colours (cursor placed first).
void PrintAt(App& app, Pos at, std::string_view text);

}  // namespace tv
