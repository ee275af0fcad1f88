#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace eng {

// The file-system steps a store write and load go through. Every step either does its work or
// throws (std::system_error or std::runtime_error); a test swaps in an implementation that stops
// at any step, as a crash or a full disk would.
class FileOps {
 public:
  virtual ~FileOps() = default;
  // The whole file, or nullopt when it does not exist. Throws when it exists but cannot be read or
  // holds more than maxBytes (a store or cache is never read past its limit).
  virtual std::optional<std::string> Read(const std::string& path, size_t maxBytes) = 0;
  virtual bool Exists(const std::string& path) = 0;
  // Creates a new file and writes all of data. Throws when anything is in the way already (a
  // file, a directory, a symbolic link, which is not followed): temporary files are made this
  // way, after removing a stale one, so no planted link redirects the write.
  virtual void WriteNew(const std::string& path, const std::string& data) = 0;
  // Flushes the file's data to the disk.
  virtual void SyncFile(const std::string& path) = 0;
  // Makes `to` a second name of `from` (a hard link, or a copy where links are not available).
  virtual void Link(const std::string& from, const std::string& to) = 0;
  // Atomically replaces `to` with `from`.
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  // Missing files are not an error.
  virtual void Remove(const std::string& path) = 0;
  // Flushes the directory entry changes (renames, links) to the disk.
  virtual void SyncDir(const std::string& dir) = 0;
  virtual void CreateDirectories(const std::string& dir) = 0;
};

// The real file system (POSIX).
class PosixFileOps final : public FileOps {
 public:
  static PosixFileOps& Shared();
  std::optional<std::string> Read(const std::string& path, size_t maxBytes) override;
  bool Exists(const std::string& path) override;
  void WriteNew(const std::string& path, const std::string& data) override;
  void SyncFile(const std::string& path) override;
  void Link(const std::string& from, const std::string& to) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;
  void SyncDir(const std::string& dir) override;
  void CreateDirectories(const std::string& dir) override;
};

// Files kept in memory: for fuzzing, tests and platforms without a writable disk.
class MemoryFileOps final : public FileOps {
 public:
  std::map<std::string, std::string> files;

  std::optional<std::string> Read(const std::string& path, size_t maxBytes) override;
  bool Exists(const std::string& path) override;
  void WriteNew(const std::string& path, const std::string& data) override;
  void SyncFile(const std::string&) override {}
  void Link(const std::string& from, const std::string& to) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;
  void SyncDir(const std::string&) override {}
  void CreateDirectories(const std::string&) override {}
};

}  // namespace eng
