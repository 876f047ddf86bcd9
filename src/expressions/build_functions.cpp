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
std::optional<std::vector<Item>> popOptionalItems(Builder& b, std::int64_t flags, std::int64_t bit,
                                                  std::string_view field) {
  if ((flags & bit) == 0) return std::nullopt;
  Expr operand = b.pop();
  const auto* c = getIf<expr::Collection>(operand);
  if (c == nullptr) fail("MAKE_FUNCTION: expected collection for " + std::string(field), kExpectedCollectionSite);
  return c->elements;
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

void onMakeFunction(Builder& b, std::int64_t flags) {
  Expr qualifiedName = b.pop();
  Expr codeValue = b.pop();
  const auto* function = getIf<expr::TFunction>(codeValue);
  if (function == nullptr) fail("MAKE_FUNCTION: Found non-code " + show(codeValue), kNonCodeSite);

  if ((flags & 0x08) != 0) b.pop();  // the closure
  auto annotations = popOptionalItems(b, flags, 0x04, "annotations");
  auto defaultKW = popOptionalItems(b, flags, 0x02, "defaultKW");
  auto defaultPos = popOptionalItems(b, flags, 0x01, "defaultPos");
  b.push(expr::TFunction{function->code, ParamData{std::move(defaultPos), std::move(defaultKW), std::move(annotations)},
                         plainStringText(qualifiedName)});
}

}  // namespace quorvex
