#pragma once
// The system's executable search: the directories of PATH in order, as execvp walks them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

// The directories searched, in order: PATH split at ':' (an empty entry is the current
// directory); when PATH is unset, the system's default path.
std::vector<std::string> searchDirectories();

// The path of the first executable regular file called NAME in the search directories,
// or nothing. The path is the directory, '/', NAME ("./NAME" for the current directory).
std::optional<std::string> findExecutable(std::string_view name);

}  // namespace quorvex
