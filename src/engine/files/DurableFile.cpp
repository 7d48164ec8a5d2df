#include "engine/files/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace rovane {
namespace {

namespace fs = std::filesystem;

std::string Reason(int error) { return std::strerror(error); }

// A file descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, so that a failing close (a write the disk refused late) is seen.
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

}  // namespace

bool DurableFile::Sync(const fs::path& path, std::string& error) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0 || ::fsync(fd.get()) != 0) {
    error = "cannot sync " + path.string() + " (" + Reason(errno) + ")";
    return false;
  }
  return true;
}

bool DurableFile::SyncAndRename(const fs::path& from, const fs::path& to, std::string& error) {
  if (!Sync(from, error)) return false;
  std::error_code code;
  fs::rename(from, to, code);
  if (code) {
    error = "cannot put " + from.string() + " in place of " + to.string() + " (" + code.message() + ")";
    return false;
  }
  return Sync(FolderOf(to), error);
}

bool DurableFile::Replace(const fs::path& file, std::string_view bytes, std::string& error) {
  fs::path temporary = file;
  temporary += ".tmp-" + std::to_string(::getpid());
  const auto fail = [&](const std::string& reason) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    error = "cannot write " + file.string() + " (" + reason + ")";
    return false;
  };
  Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) return fail(Reason(errno));
  if (!WriteAll(fd.get(), bytes) || ::fsync(fd.get()) != 0) return fail(Reason(errno));
  if (!fd.Close()) return fail(Reason(errno));
  std::error_code code;
  fs::rename(temporary, file, code);
  if (code) return fail(code.message());
  return Sync(FolderOf(file), error);
}

}  // namespace rovane
