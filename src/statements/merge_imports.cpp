/*
 * Walks the statements once, folding each joinable import into the output's last statement when
 * that is a joinable import of the same module; other statements are copied as they are.
 */
#include "statements/merge_imports.h"

namespace quorvex {

namespace {

// An import whose name list may be joined with another's.
const stmt::Import* joinable(const Statement& s) {
  const auto* import = getIf<stmt::Import>(s);
  if (import == nullptr || import->names.empty()) return nullptr;
  if (import->names.size() == 1 && import->names[0].first == "*" && import->names[0].second == "*") return nullptr;
  return import;
}

}  // namespace

Body mergeImports(const Body& body) {
  Body out;
  out.reserve(body.size());
  for (const auto& s : body) {
    const auto* next = joinable(s);
    // out.back() may already be merged, so three adjacent imports of m end as one Import.
    const auto* last = out.empty() || next == nullptr ? nullptr : joinable(out.back());
    if (last != nullptr && last->module == next->module) {
      auto names = last->names;
      names.insert(names.end(), next->names.begin(), next->names.end());
      out.back() = stmt::Import{last->module, std::move(names)};
    } else {
      out.push_back(s);
    }
  }
  return out;
}

}  // namespace quorvex
