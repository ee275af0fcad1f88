/*
 * Carries out the file steps of a store on the real file system or on a map in memory. The POSIX
 * side turns failed system calls into exceptions that carry the cause and the path, and an Fd
 * closes the descriptor as they pass. Writing and flushing are separate steps: WriteNew alone does
 * not force data to the disk, so a caller needs SyncFile before it renames the file into place and
 * SyncDir after.
 */
#include "engine/store/FileOps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace eng {
namespace {

// Reads errno, so call it straight after the failed call, before another one can overwrite the
// cause.
[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  throw std::system_error(errno, std::generic_category(), what + " " + path);
}

// Closes the descriptor on every path out, including exceptions.
struct Fd {
  int fd;
  explicit Fd(int f) : fd(f) {}
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  // A copy would close the same number twice, and by then it may belong to another open file.
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
};

void SyncPath(const std::string& path, int flags) {
  Fd f(::open(path.c_str(), flags | O_CLOEXEC));
  if (f.fd < 0) Fail("cannot open", path);
  if (::fsync(f.fd) != 0) Fail("cannot flush", path);
}

[[noreturn]] void TooLarge(const std::string& path, size_t maxBytes) {
  throw std::runtime_error("cannot read " + path + ": larger than " + std::to_string(maxBytes) +
                           " bytes");
}

}  // namespace

PosixFileOps& PosixFileOps::Shared() {
  static PosixFileOps ops;
  return ops;
}

std::optional<std::string> PosixFileOps::Read(const std::string& path, size_t maxBytes) {
  // Non-blocking, so a FIFO planted in the store's place cannot hang the game.
  Fd f(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (f.fd < 0) {
    // Only a missing file counts as absent; a permission error, for one, must not look like an
    // empty store.
    if (errno == ENOENT) return std::nullopt;
    Fail("cannot open", path);
  }
  struct stat st {};
  if (::fstat(f.fd, &st) != 0) Fail("cannot read", path);
  if (!S_ISREG(st.st_mode))
    throw std::runtime_error("cannot read " + path + ": not a regular file");
  // Refuses early by the reported size. The check in the loop covers later growth, so out never
  // exceeds maxBytes by more than one 8192-byte chunk.
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) TooLarge(path, maxBytes);
  std::string out;
  char buf[8192];
  for (;;) {
    ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot read", path);
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
    if (out.size() > maxBytes) TooLarge(path, maxBytes);  // it grew while being read
  }
  return out;
}

bool PosixFileOps::Exists(const std::string& path) {
  return ::access(path.c_str(), F_OK) == 0;
}

void PosixFileOps::WriteNew(const std::string& path, const std::string& data) {
  Fd f(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (f.fd < 0) Fail("cannot create", path);
  size_t done = 0;
  // write() may take only part: if 6000 of 10000 bytes go through, the next round sends 4000 from
  // offset 6000. A failure leaves the partial file behind, and O_EXCL then refuses a retry until
  // it is removed.
  while (done < data.size()) {
    ssize_t n = ::write(f.fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write", path);
    }
    done += static_cast<size_t>(n);
  }
}

void PosixFileOps::SyncFile(const std::string& path) {
  SyncPath(path, O_RDONLY);
}

void PosixFileOps::Link(const std::string& from, const std::string& to) {
  if (::link(from.c_str(), to.c_str()) == 0) return;
  // Some file systems (FAT on removable storage; the browser's, which say EMLINK) have no hard
  // links: copy instead.
  if (errno != EPERM && errno != EXDEV && errno != ENOTSUP && errno != EMLINK)
    Fail("cannot link " + from + " to", to);
  std::error_code ec;
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) throw std::system_error(ec, "cannot copy " + from + " to " + to);
}

void PosixFileOps::Rename(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) Fail("cannot rename " + from + " to", to);
}

void PosixFileOps::Remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("cannot remove", path);
}

void PosixFileOps::SyncDir(const std::string& dir) {
  SyncPath(dir, O_RDONLY | O_DIRECTORY);
}

void PosixFileOps::CreateDirectories(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) throw std::system_error(ec, "cannot create directory " + dir);
}

std::optional<std::string> MemoryFileOps::Read(const std::string& path, size_t maxBytes) {
  auto it = files.find(path);
  if (it == files.end()) return std::nullopt;
  if (it->second.size() > maxBytes) TooLarge(path, maxBytes);
  return it->second;
}

bool MemoryFileOps::Exists(const std::string& path) {
  return files.count(path) != 0;
}

void MemoryFileOps::WriteNew(const std::string& path, const std::string& data) {
  // emplace leaves an existing entry untouched and reports false, which matches O_EXCL on the real
  // file system.
  if (!files.emplace(path, data).second)
    throw std::runtime_error("cannot create " + path + ": exists");
}

void MemoryFileOps::Link(const std::string& from, const std::string& to) {
  auto it = files.find(from);
  if (it == files.end()) throw std::runtime_error("cannot link missing " + from);
  if (files.count(to)) throw std::runtime_error("cannot link over existing " + to);
  // Copies the content, so unlike with a hard link the two names are independent afterwards.
  files[to] = it->second;
}

void MemoryFileOps::Rename(const std::string& from, const std::string& to) {
  auto it = files.find(from);
  if (it == files.end()) throw std::runtime_error("cannot rename missing " + from);
  // Moved out before the erase, so renaming a file to its own name keeps its content.
  std::string data = std::move(it->second);
  files.erase(it);
  files[to] = std::move(data);
}

void MemoryFileOps::Remove(const std::string& path) {
  files.erase(path);
}

}  // namespace eng
