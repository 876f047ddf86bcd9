#include "statements/rebuild_import.h"

namespace quorvex {

std::optional<std::pair<std::string, std::string>> importSource(const Expr& e) {
  const auto* attr = getIf<expr::Attr>(e);
  if (attr == nullptr) return std::nullopt;
  if (const auto* module = getIf<expr::TModule>(attr->object)) return std::make_pair(module->module, attr->attribute);
  if (auto inner = importSource(attr->object)) return std::make_pair(inner->first, attr->attribute);
  return std::nullopt;
}

Statement rebuildImport(const Statement& s) {
  const auto* store = getIf<stmt::Assign>(s);
  if (store == nullptr) return s;
  if (const auto* name = getIf<expr::Name>(store->target)) {
    if (auto source = importSource(store->value)) {
      return stmt::Import{source->first, {{source->second, name->name}}};
    }
  }
  if (const auto* module = getIf<expr::TModule>(store->value)) return stmt::Import{module->module, {}};
  return s;
}

}  // namespace quorvex
