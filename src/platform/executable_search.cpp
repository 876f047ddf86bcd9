/*
 * Splits PATH, or the system default path, into directories and looks in each, in order, for an
 * executable regular file with the given name.
 */
#include "platform/executable_search.h"

#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace quorvex {
namespace {

std::string defaultPath() {
  // Called with no buffer, confstr returns the size needed, the terminating NUL included; 0 means
  // there is no value, so a fixed fallback is used.
  std::size_t length = ::confstr(_CS_PATH, nullptr, 0);
  if (length == 0) return "/bin:/usr/bin";
  std::string path(length, '\0');
  ::confstr(_CS_PATH, path.data(), length);
  // Drops the NUL that confstr wrote.
  path.resize(length - 1);
  return path;
}

bool isExecutableFile(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  // Execute permission is tested with the effective IDs, as AT_EACCESS asks.
  return ::faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) == 0;
}

}  // namespace

std::vector<std::string> searchDirectories() {
  const char* variable = std::getenv("PATH");
  std::string path = variable ? std::string(variable) : defaultPath();
  std::vector<std::string> directories;
  std::size_t start = 0;
  while (true) {
    std::size_t colon = path.find(':', start);
    std::string entry = path.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    // An empty entry, as between the colons of "/bin::/usr/bin", becomes ".".
    directories.push_back(entry.empty() ? "." : entry);
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return directories;
}

std::optional<std::string> findExecutable(std::string_view name) {
  if (name.empty()) return std::nullopt;
  for (const auto& directory : searchDirectories()) {
    std::string candidate = directory;
    if (candidate.back() != '/') candidate += '/';
    candidate += name;
    if (isExecutableFile(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace quorvex
