#include "expressions/build_functions.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/textual_form.h"
#include "expressions/build_expression.h"

namespace quorvex {
namespace {

constexpr CheckSite kNonCodeSite{kBuildExpressionModule, 215, 12};
constexpr CheckSite kExpectedCollectionSite{kBuildExpressionModule, 233, 19};

// With the flag bit set: the items of the collection on top, which must be there.
Built<std::optional<std::vector<Item>>> popOptionalItems(const Build& state, std::int64_t flags, std::int64_t bit,
                                                         std::string_view field) {
  if ((flags & bit) == 0) return {std::nullopt, state};
  auto operand = pop(state);
  const auto* c = getIf<expr::Collection>(operand.value);
  if (c == nullptr) fail("MAKE_FUNCTION: expected collection for " + std::string(field), kExpectedCollectionSite);
  return {c->elements, operand.state};
}

// The characters of a string constant whose literal needs no escapes ('name' or "name"), as
// qualified names are; empty for anything else.
std::string plainStringText(const Expr& e) {
  const auto* v = getIf<expr::Value>(e);
  if (v == nullptr || v->kind != BasicType::Str || v->literal.size() < 2) return {};
  const std::string& s = v->literal;
  if ((s.front() != '\'' && s.front() != '"') || s.back() != s.front()) return {};
  if (s.find('\\') != std::string::npos) return {};
  return s.substr(1, s.size() - 2);
}

}  // namespace

Build onMakeFunction(const Build& state, std::int64_t flags) {
  auto qualifiedName = pop(state);
  auto codeValue = pop(qualifiedName.state);
  const auto* function = getIf<expr::TFunction>(codeValue.value);
  if (function == nullptr) fail("MAKE_FUNCTION: Found non-code " + show(codeValue.value), kNonCodeSite);

  Build rest = (flags & 0x08) != 0 ? pop(codeValue.state).state : codeValue.state;
  auto annotations = popOptionalItems(rest, flags, 0x04, "annotations");
  auto defaultKW = popOptionalItems(annotations.state, flags, 0x02, "defaultKW");
  auto defaultPos = popOptionalItems(defaultKW.state, flags, 0x01, "defaultPos");
  return push(defaultPos.state, expr::TFunction{function->code,
                                                ParamData{defaultPos.value, defaultKW.value, annotations.value},
                                                plainStringText(qualifiedName.value)});
}

}  // namespace quorvex
