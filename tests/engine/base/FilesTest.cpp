/*
 * Checks reading and replacing files, mainly where the system refuses or misreports something.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "support/Paths.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, AFailedReplaceKeepsTheOldFileAndLeavesNothingBehind) {
  const Testing::ScratchFolder folder;
  const std::string path = folder.Write("a", "first");
  ReplaceFile(path, AsBytes("old"));

  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit tiny{4, limit.rlim_max};
  // Passing the size limit raises SIGXFSZ, which by default ends the process; when it is ignored,
  // the write fails with an error instead. The limit of 4 bytes is too small for the 15 of the new
  // text.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  EXPECT_THROW(ReplaceFile(path, AsBytes("too long to fit")), IoError);
  // The limit holds for the whole process, so it is lifted before anything else is written.
  setrlimit(RLIMIT_FSIZE, &limit);

  EXPECT_EQ(ReadFile(path), ToBytes("old"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, ErrorsNameThePath) {
  const Testing::ScratchFolder folder;
  // C calls stop at the null byte and would take this path for the existing file "a".
  const std::string missing = folder.Path("no/file"), cut = folder.Write("a", "") + '\0' + ".png";
  EXPECT_THAT([&] { ReadFile(missing); }, ThrowsMessage<IoError>(HasSubstr(missing)));
  EXPECT_THAT([&] { ReplaceFile(missing, {}); }, ThrowsMessage<IoError>(HasSubstr(missing)));
  EXPECT_THROW(ReadFile(folder.Path()), IoError);
  EXPECT_THROW(ReadFile(cut), IoError);
  EXPECT_FALSE(IsFile(cut) || IsFile(folder.Path()));
}

TEST(Files, ReadsAFileThatReportsNoLength) {
  // Files under /proc report a length of 0, so the reader must go on until the data ends.
  EXPECT_THAT(AsText(ReadFile("/proc/meminfo")), HasSubstr("MemFree"));
}

}  // namespace
}  // namespace Engine
