/*
 * Defines the successor queries on a Target and on a block record: the row that falling through
 * reaches and the row that jumping reaches, each an empty optional when that kind of successor is
 * absent.
 */
#include "flow/block.h"

namespace quorvex {

// A branch falls through to its first successor, and a plain jump has no fall-through row.
std::optional<std::int64_t> targetNextRow(const Target& t) {
  return match(
      t, [](const target::TNone&) -> std::optional<std::int64_t> { return std::nullopt; },
      [](const target::TNext& n) -> std::optional<std::int64_t> { return n.row; },
      [](const target::TJump&) -> std::optional<std::int64_t> { return std::nullopt; },
      [](const target::TBranch& b) -> std::optional<std::int64_t> { return b.fall; });
}

// For example, TBranch{fall 10, jump 24} gives 24 here and 10 from targetNextRow, and TNext{10}
// gives none.
std::optional<std::int64_t> targetJumpRow(const Target& t) {
  return match(
      t, [](const target::TNone&) -> std::optional<std::int64_t> { return std::nullopt; },
      [](const target::TNext&) -> std::optional<std::int64_t> { return std::nullopt; },
      [](const target::TJump& j) -> std::optional<std::int64_t> { return j.row; },
      [](const target::TBranch& b) -> std::optional<std::int64_t> { return b.jump; });
}

// These read the record through target(), so a record made on demand is worked out here if it has
// not been examined yet.
std::optional<std::int64_t> blockNextRow(const BlockP& b) { return targetNextRow(b.target()); }
std::optional<std::int64_t> blockJumpRow(const BlockP& b) { return targetJumpRow(b.target()); }

}  // namespace quorvex
