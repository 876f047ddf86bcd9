/*
 * Rewrites each expression statement of a str constant into a joined string of that one constant,
 * found by walking the statement with rewriteStatement; every other statement stays as it was.
 */
#include "statements/string_statements.h"

namespace quorvex {

namespace {

Statement asJoinedString(const Statement& s) {
  const auto* statement = getIf<stmt::Expr>(s);
  if (statement == nullptr) return s;
  const auto* value = getIf<expr::Value>(statement->value);
  if (value == nullptr || value->kind != BasicType::Str) return s;
  return stmt::Expr{expr::String{{statement->value}}};
}

}  // namespace

Statement fieldlessStrings(const Statement& s, DefinitionBodies definitions) {
  return rewriteStatement(unchanged, asJoinedString, unchanged, s,
                          Reach(definitions, kHoldsEverything, kFieldlessStringsReach));
}

}  // namespace quorvex
