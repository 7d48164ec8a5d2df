#include "engine/files/ReadWholeFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/TestDirectory.h"

namespace rovane {
namespace {

namespace fs = std::filesystem;
using ::testing::Optional;

// Bytes a text-mode read would change or stop at: NUL, CR LF, Ctrl-Z and a non-UTF-8 byte.
const std::string kAwkwardBytes("a\0b\r\n\x1a\xff\n", 8);
// Larger than one read chunk and not a multiple of it, so the last short chunk counts.
constexpr std::size_t kLargeFileBytes = 200'000;

constexpr uid_t kRoot = 0;
constexpr uid_t kNobody = 65534;
// Exit codes of the child that reads without read permission.
constexpr int kUnreadable = 0;
constexpr int kOtherResult = 1;
constexpr int kCannotDropRoot = 2;

std::string LargeFileBytes() {
  std::string bytes(kLargeFileBytes, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919u + 13u) % 256u);
  return bytes;
}

class ReadWholeFileTest : public ::testing::Test {
 protected:
  fs::path Write(const std::string& name, const std::string& bytes) const {
    fs::path file = directory / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

  TestDirectory directory;
};

TEST_F(ReadWholeFileTest, ReadsEveryByteAsStored) {
  for (const std::string& bytes : {std::string(), kAwkwardBytes, LargeFileBytes()}) {
    const FileReadResult read = ReadWholeFile(Write("file.bin", bytes));
    EXPECT_THAT(read.bytes, Optional(bytes)) << bytes.size() << " bytes";
  }
}

TEST_F(ReadWholeFileTest, NamesWhyThereAreNoBytes) {
  struct Case {
    fs::path file;
    FileReadError error;
  };
  fs::create_directories(directory / "folder");
  const Case cases[] = {
      {directory / "missing.txt", FileReadError::Missing},
      {directory / "missing-folder" / "file.txt", FileReadError::Missing},
      {directory / "folder", FileReadError::NotRegularFile},
      {"/dev/null", FileReadError::NotRegularFile},
  };
  for (const Case& c : cases) {
    const FileReadResult read = ReadWholeFile(c.file);
    EXPECT_EQ(read.bytes, std::nullopt) << c.file;
    EXPECT_EQ(read.error, c.error) << c.file;
  }
}

// Root reads a file whatever its permissions say, so as root the read runs in a child process that
// has become an unprivileged user.
TEST_F(ReadWholeFileTest, AFileWithoutReadPermissionIsUnreadable) {
  const fs::path file = Write("secret.txt", "x");
  fs::permissions(file, fs::perms::none);
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    if (::geteuid() == kRoot && ::setuid(kNobody) != 0) std::_Exit(kCannotDropRoot);
    const FileReadResult read = ReadWholeFile(file);
    std::_Exit(!read.bytes && read.error == FileReadError::Unreadable ? kUnreadable : kOtherResult);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kCannotDropRoot) GTEST_SKIP() << "root cannot become an unprivileged user here";
  EXPECT_EQ(WEXITSTATUS(status), kUnreadable);
}

// Linux's /proc/self/mem passes for a regular file, opens, and fails its first read: address 0 of
// the process is never mapped.
TEST_F(ReadWholeFileTest, AFailingReadIsAReadErrorNotAnEmptyFile) {
  const fs::path failing = "/proc/self/mem";
  std::error_code code;
  if (!fs::is_regular_file(failing, code)) GTEST_SKIP() << "needs Linux's /proc";
  const FileReadResult read = ReadWholeFile(failing);
  EXPECT_EQ(read.bytes, std::nullopt);
  EXPECT_EQ(read.error, FileReadError::ReadFailed);
}

}  // namespace
}  // namespace rovane
