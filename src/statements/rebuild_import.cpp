/*
 * Turns a store of a module value, or of attributes taken from one, into an Import or ImportAs
 * statement. importChain unwinds nested Attr expressions down to the TModule, and importOf matches
 * the attributes against the module's dotted name and the bound name; anything else stays
 * unchanged.
 */
#include "statements/rebuild_import.h"

#include <utility>

namespace quorvex {

namespace {

// The dot-separated components of a module name.
std::vector<std::string> components(const std::string& module) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t dot = module.find('.'); dot != std::string::npos; dot = module.find('.', start)) {
    parts.push_back(module.substr(start, dot - start));
    start = dot + 1;
  }
  parts.push_back(module.substr(start));
  return parts;
}

std::optional<Statement> importOf(const ImportChain& chain, const std::string& bound) {
  const std::string& m = chain.module->module;
  if (chain.module->fromList) {
    if (chain.attributes.size() != 1) return std::nullopt;
    return stmt::Import{m, {{chain.attributes.front(), bound}}};
  }
  // A plain import: IMPORT_FROM walks down to the submodule that `import a.b.c as n` binds.
  std::vector<std::string> parts = components(m);
  // `import a.b.c` stores TModule a.b.c into a: no attributes, and the bound name is the first
  // component.
  if (chain.attributes.empty() && bound == parts.front()) return stmt::Import{m, {}};
  // For a.b.c the attributes must be exactly [b, c]; an undotted m has none, giving `import m as
  // n`.
  if (std::vector<std::string>(parts.begin() + 1, parts.end()) == chain.attributes) return stmt::ImportAs{m, bound};
  return std::nullopt;
}

}  // namespace

std::optional<ImportChain> importChain(const Expr& e) {
  if (const auto* module = getIf<expr::TModule>(e)) return ImportChain{module, {}};
  const auto* attr = getIf<expr::Attr>(e);
  if (attr == nullptr) return std::nullopt;
  auto inner = importChain(attr->object);
  if (inner) inner->attributes.push_back(attr->attribute);
  return inner;
}

Statement rebuildImport(const Statement& s) {
  const auto* store = getIf<stmt::Assign>(s);
  if (store == nullptr) return s;
  const auto* name = getIf<expr::Name>(store->target);
  if (name == nullptr) return s;
  auto chain = importChain(store->value);
  if (!chain) return s;
  auto import = importOf(*chain, name->name);
  return import ? std::move(*import) : s;
}

}  // namespace quorvex
