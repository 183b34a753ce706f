// Several files replaced all or none, even when the run is killed between
// the renames: what tarnveld-prices writes (the three price files of an
// import, the three CSVs of an export).
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace tv::cost {

// The record of a replacement under way, in the folder of the price files.
// While it is there the old files can be brought back: every staged content is
// complete and every replaced file has a copy (a second name, or its bytes).
inline constexpr std::string_view kReplacementJournal = ".tarnveld-prices.journal";

struct ReplacementOptions {
  // Without the journal and the copies of the old files, the set is only
  // all or none up to the first rename (for files the user can make again,
  // like an export's, written where the price files' folder may not be
  // writable).
  bool recoverable = true;
  // Puts one staged content in place; a test puts a failure or a kill here.
  std::function<WriteResult(const StagedReplacement&)> commit = CommitReplacement;
  // Removes the journal or a copy of an old file once the new set stands:
  // 0 or the error; a test puts a failure here.
  std::function<int(const std::string&)> remove = RemoveFile;
  static int RemoveFile(const std::string& path);
};

class ReplacementSet {
 public:
  // `folder` keeps the journal, and the copies of files rewritten in place.
  explicit ReplacementSet(std::string folder, ReplacementOptions options = {});
  // Whatever is staged and not committed is removed again.
  ~ReplacementSet();
  ReplacementSet(const ReplacementSet&) = delete;
  ReplacementSet& operator=(const ReplacementSet&) = delete;

  // Writes `content` under a name of its own beside the file `path` leads to.
  // False, with a line on err naming `path`, when that file may not be
  // replaced or the content cannot be written. In a recoverable set `path`
  // is an entry of the set's folder ("FOLDER/WIRE.DAT"), so that the journal
  // holds names of that folder only.
  bool Add(const std::string& path, std::string_view content, std::ostream& err);

  // Puts every staged content in place, or none: the journal is written
  // first, and a failure on the way brings the old files back at once. A run
  // killed on the way leaves the journal, and the next run of the tool brings
  // the old files back (RecoverReplacement). False, with the reason on err,
  // when the files are as they were before.
  bool Commit(std::ostream& err);

  struct Entry;

 private:
  std::string folder_;
  ReplacementOptions options_;
  std::vector<StagedReplacement> staged_;
  std::vector<std::string> names_;  // the name each was added by, in this folder
  bool done_ = false;
};

// When a journal is there in `folder`, a replacement was cut short: the files
// it names get their old content back and the journal goes. Says so on err;
// false, with every step that failed named, when a journal is there and
// could not be carried out (it is kept for the next run). A journal is acted
// on only when it is a regular file of the user running the tool, not a
// link, and names nothing but the files `may_hold` (names of entries of
// `folder`, any case) and the tool's own staged contents and copies beside
// them; any other is refused, and nothing is renamed or removed.
bool RecoverReplacement(const std::string& folder, const std::vector<std::string>& may_hold, std::ostream& err);

// The staged contents and copies of old files that runs cut short left in
// `folder` beside the files `may_hold` and the journal, as paths: the tool's
// own name pattern, the user's own regular files. Only while no journal is
// there (it may name them) and the price lock is held alone (no run is
// writing them).
std::vector<std::string> Leftovers(const std::string& folder, const std::vector<std::string>& may_hold);
// Removes them, saying so on err; false when one could not be removed.
bool RemoveLeftovers(const std::string& folder, const std::vector<std::string>& may_hold, std::ostream& err);

}  // namespace tv::cost
