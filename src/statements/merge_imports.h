#pragma once
// Pass 8 (and the body rule of pass 9): adjacent imports of one module join into one. Runs
// after rebuildImport, which makes the Import statements from the import assignments.
#include "tree/ast.h"

namespace quorvex {

// Joins every run of adjacent Import statements of one module whose name lists are both
// non-empty and not the star list [("*", "*")] into one Import with the lists in order.
// Plain and star imports, and imports separated by any other statement, stay apart.
Body mergeImports(const Body& body);
// The statements mergeImports can change: import statements.
inline constexpr std::uint16_t kMergeImportsReach = kHoldsImport;

}  // namespace quorvex
