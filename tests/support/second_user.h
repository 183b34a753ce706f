// A second user of the machine for the tests where one user's files must not
// make another's run touch what it should not: made for the test and removed
// with it. Making one takes root; a test skips without it.
#pragma once

#include <pwd.h>
#include <sys/wait.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "support/e2e_programs.h"

namespace tv::e2e {

class SecondUser {
 public:
  // Nullopt, with why in `why`, when no user can be made here.
  static std::optional<SecondUser> Make(std::string& why) {
    if (geteuid() != 0) {
      why = "making a second user takes root";
      return std::nullopt;
    }
    const std::string name = "tvprobe" + std::to_string(getpid());
    // Tests side by side may add users at once: useradd refuses while the
    // user database is locked, so it is tried again.
    for (int attempt = 0; attempt < 50; ++attempt) {
      const std::string add = "useradd -M -N -s /usr/sbin/nologin " + name + " >/dev/null 2>&1";
      if (std::system(add.c_str()) == 0) break;
      if (getpwnam(name.c_str()) != nullptr) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const passwd* entry = getpwnam(name.c_str());
    if (entry == nullptr) {
      why = "useradd could not make " + name;
      return std::nullopt;
    }
    return SecondUser(name, entry->pw_uid, entry->pw_gid);
  }

  SecondUser(SecondUser&& other) noexcept : name_(std::move(other.name_)), uid_(other.uid_), gid_(other.gid_) {
    other.name_.clear();
  }
  SecondUser(const SecondUser&) = delete;
  SecondUser& operator=(const SecondUser&) = delete;
  ~SecondUser() {
    if (name_.empty()) return;
    for (int attempt = 0; attempt < 50; ++attempt) {
      if (std::system(("userdel " + name_ + " >/dev/null 2>&1").c_str()) == 0 || getpwnam(name_.c_str()) == nullptr) {
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }

  uid_t uid() const { return uid_; }
  gid_t gid() const { return gid_; }

  // Runs a shell command line as this user; its exit status.
  int Run(const std::string& command) const {
    const std::string line = "/usr/bin/setpriv --reuid=" + std::to_string(uid_) + " --regid=" + std::to_string(gid_) +
                             " --clear-groups /bin/sh -c " + ShellQuote(command);
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  SecondUser(std::string name, uid_t uid, gid_t gid) : name_(std::move(name)), uid_(uid), gid_(gid) {}
  std::string name_;
  uid_t uid_;
  gid_t gid_;
};

}  // namespace tv::e2e
