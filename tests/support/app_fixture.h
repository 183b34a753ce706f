// A headless console and an App over it, for screen tests.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "support/scratch_folder.h"
#include "ui/app.h"
#include "ui/cells.h"

namespace tv::testing {

// The tune a menu, a list or a field refuses a key with.
inline const std::vector<RecordedTone> kErrorTune = {{1000, 1}, {1500, 1}, {600, 1}};

// The program's files are those of a scratch folder of the test's own,
// empty at the start.
class AppTest : public ::testing::Test {
 protected:
  AppTest() : head(files.folder()), app(head.console()) {}

  Screen& screen() { return head.screen(); }
  HeadlessConsole& keys() { return head; }
  const std::vector<RecordedTone>& tones() { return head.speaker().tones; }

  // The text of `width` cells from (row, col), as UTF-8.
  std::string Text(int row, int col, int width) { return screen().RowText(row, col, width); }
  // A whole row, trailing blanks removed.
  std::string Line(int row) {
    std::string s = screen().RowText(row);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  int AttrAt(int row, int col) { return screen().At(row, col).attr; }
  int CharAt(int row, int col) { return screen().At(row, col).ch; }

  // Rows first..last of the screen as text lines, trailing blanks removed,
  // joined with '\n': compare with a golden block that reads like the screen.
  std::string Rows(int first, int last) {
    std::string out;
    for (int r = first; r <= last; ++r) {
      out += Line(r);
      out += '\n';
    }
    return out;
  }
  // One row inside the full-screen frame's side borders (columns 2 to 79),
  // trailing blanks removed.
  std::string BodyRow(int row) {
    std::string s = Text(row, 2, Screen::kCols - 2);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  // Rows first..last inside the side borders, each ended by '\n': a golden
  // block that reads like the screen without its frame.
  std::string Body(int first, int last) {
    std::string out;
    for (int r = first; r <= last; ++r) {
      out += BodyRow(r);
      out += '\n';
    }
    return out;
  }

  // One letter per cell for the attributes that matter, so colour screens
  // read as blocks: '.' the colour pair, 'f' the swapped field colours, 'B'
  // the menu bar (112), 'W' a title (white on the pair's background), '?'
  // anything else. Trailing pair cells are dropped, as Rows drops blanks.
  using AttrLegend = std::map<int, char>;
  AttrLegend DefaultLegend() const {
    // Where two meanings share an attribute the first listed wins.
    return {{ColourByte(app.pair), '.'},
            {ColourByte(app.TitleColours()), 'W'},
            {ColourByte(app.pair.Swapped()), 'f'},
            {kHighlightAttr, 'B'}};
  }
  std::string Attrs(int first, int last) { return Attrs(first, last, DefaultLegend()); }
  // With a legend of one's own (the colour set-up's preview pairs, say);
  // '.' still ends a row when trailing.
  std::string Attrs(int first, int last, const AttrLegend& legend) {
    std::string out;
    for (int r = first; r <= last; ++r) {
      std::string line;
      for (int c = 1; c <= Screen::kCols; ++c) {
        const auto it = legend.find(AttrAt(r, c));
        line += it == legend.end() ? '?' : it->second;
      }
      while (!line.empty() && line.back() == '.') line.pop_back();
      out += line;
      out += '\n';
    }
    return out;
  }

  ScratchFolder files;
  HeadlessConsole head;
  App app;
};

inline std::string Repeat(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Runs a screen routine until it returns or the scripted keys run out; true
// when it returned by itself.
template <typename F>
bool RunsToReturn(F&& f) {
  try {
    f();
    return true;
  } catch (const ScriptExhausted&) {
    return false;
  }
}

}  // namespace tv::testing
