// These tests hand nonsense to functions that write and delete files, so they run in a program of their own,
// which the kernel keeps from changing anything outside one temporary folder.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "support/Paths.h"

namespace {

constexpr uint64_t kChanges = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR |
                              LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_DIR |
                              LANDLOCK_ACCESS_FS_MAKE_REG | LANDLOCK_ACCESS_FS_REFER;

void Allow(long rules, const std::string& folder, uint64_t access) {
  const landlock_path_beneath_attr rule{access, open(folder.c_str(), O_PATH | O_CLOEXEC)};
  syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &rule, 0);
  close(rule.parent_fd);
}

// On a kernel that cannot do this, the tests' own care with paths has to do.
void ConfineChangesTo(const std::string& folder) {
  const landlock_ruleset_attr handled{kChanges};
  const long rules = syscall(SYS_landlock_create_ruleset, &handled, sizeof handled, 0);
  if (rules < 0) return;
  Allow(rules, folder, kChanges);
  Allow(rules, folder + "..", LANDLOCK_ACCESS_FS_REMOVE_DIR);
  Allow(rules, "/dev", LANDLOCK_ACCESS_FS_WRITE_FILE);
  prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
  syscall(SYS_landlock_restrict_self, rules, 0);
  close(static_cast<int>(rules));
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const Testing::ScratchFolder sandbox;
  for (const char* variable : {"TMPDIR", "HOME"}) setenv(variable, sandbox.Path().c_str(), 1);
  std::filesystem::current_path(sandbox.Path());
  ConfineChangesTo(sandbox.Path());
  return RUN_ALL_TESTS();
}
