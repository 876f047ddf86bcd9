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

// The characters of a string literal that needs no escapes ('name' or "name"), as qualified
// names are; empty for anything else.
std::string plainStringText(const std::string& s) {
  if (s.size() < 2) return {};
  if ((s.front() != '\'' && s.front() != '"') || s.back() != s.front()) return {};
  if (s.find('\\') != std::string::npos) return {};
  return s.substr(1, s.size() - 2);
}
std::string plainStringText(const Expr& e) {
  const auto* v = getIf<expr::Value>(e);
  if (v == nullptr || v->kind != BasicType::Str) return {};
  return plainStringText(v->literal);
}

// MAKE_FUNCTION once the qualified name and the code value are off the stack.
void makeFunction(Builder& b, const Ref<Code>& code, std::string qualifiedName, std::int64_t flags) {
  if ((flags & 0x08) != 0) b.pop();  // the closure
  auto annotations = popOptionalItems(b, flags, 0x04, "annotations");
  auto defaultKW = popOptionalItems(b, flags, 0x02, "defaultKW");
  auto defaultPos = popOptionalItems(b, flags, 0x01, "defaultPos");
  b.push(expr::TFunction{code, ParamData{std::move(defaultPos), std::move(defaultKW), std::move(annotations)},
                         std::move(qualifiedName)});
}

}  // namespace

void onMakeFunction(Builder& b, std::int64_t flags) {
  Expr qualifiedName = b.pop();
  Expr codeValue = b.pop();
  const auto* function = getIf<expr::TFunction>(codeValue);
  if (function == nullptr) fail("MAKE_FUNCTION: Found non-code " + show(codeValue), kNonCodeSite);
  makeFunction(b, function->code, plainStringText(qualifiedName), flags);
}

bool onLoadConstsMakeFunction(Builder& b, std::int64_t codeIndex, std::int64_t nameIndex, std::int64_t flags) {
  const auto* code = getIf<value::VCode>(constAt(b.code(), codeIndex));
  const auto* name = code != nullptr ? getIf<value::VBasic>(constAt(b.code(), nameIndex)) : nullptr;
  if (name == nullptr) return false;
  // The name's kind read as LOAD_CONST reads it (which may fail), its text as MAKE_FUNCTION
  // reads it.
  std::string qualifiedName = name->type() == BasicType::Str ? plainStringText(name->text) : "";
  makeFunction(b, code->code, std::move(qualifiedName), flags);
  return true;
}

}  // namespace quorvex
