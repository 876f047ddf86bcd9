/*
 * Under the future-annotations code flag, turns each string annotation of a def's parameters into
 * a Name holding its text, and leaves every other item and annotation as it is.
 */
#include "statements/future_annotations.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "statements/string_literal.h"

namespace quorvex {

namespace {

// Only bytes below 0x20 and 0x7F count; bytes from 0x80 up pass, so multi-byte text is kept.
bool hasControlCharacter(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
  });
}

// The annotation as its text: a Name holding it.
Expr writtenAnnotation(const Expr& value) {
  const auto* literal = getIf<expr::Value>(value);
  if (literal == nullptr || literal->kind != BasicType::Str) return value;
  auto text = stringLiteralText(literal->literal);
  // A literal whose text cannot be read, is empty or holds a control character stays a quoted
  // string.
  if (!text || text->empty() || hasControlCharacter(*text)) return value;
  return expr::Name{std::move(*text)};
}

}  // namespace

ParamData writtenAnnotations(const Code& code, const ParamData& parameters) {
  // Without the flag or annotations, the parameters come back as given.
  if ((code.flags & kFutureAnnotationsFlag) == 0 || !parameters.annotations) return parameters;
  std::vector<Item> annotations;
  annotations.reserve(parameters.annotations->size());
  for (const auto& a : *parameters.annotations) {
    const auto* m = getIf<item::Mapping>(a);
    // Items that are not mappings are kept unchanged, in their order.
    annotations.push_back(m == nullptr ? a : Item(item::Mapping{m->key, writtenAnnotation(m->value)}));
  }
  return ParamData{parameters.defaultPos, parameters.defaultKW, std::move(annotations)};
}

}  // namespace quorvex
