#include "expressions/build_imports.h"

#include <charconv>
#include <string>

namespace quorvex {
namespace {

// More leading dots than any package nesting; a level beyond it is left unwritten rather than
// spelled out as an outsized name.
constexpr std::int64_t kMaxRelativeLevel = 0xFFFF;

// The number of dots a relative import writes before its module name: the level operand when it
// is an integer constant (as the compiler always leaves it), else none.
std::size_t relativeDots(const Expr& level) {
  const auto* v = getIf<expr::Value>(level);
  if (v == nullptr || v->kind != BasicType::Int) return 0;
  std::int64_t n = 0;
  const char* end = v->literal.data() + v->literal.size();
  auto [rest, error] = std::from_chars(v->literal.data(), end, n);
  if (error != std::errc{} || rest != end || n <= 0 || n > kMaxRelativeLevel) return 0;
  return static_cast<std::size_t>(n);
}

}  // namespace

void onImportName(Builder& b, std::int64_t index) {
  Expr fromList = b.pop();
  Expr level = b.pop();
  std::string module = nameAt(b.code(), index);
  module.insert(0, relativeDots(level), '.');
  const bool named = !is<expr::None>(fromList);
  b.push(expr::TModule{std::move(module), named});
}

void onImportFrom(Builder& b, std::int64_t index) {
  Expr x = b.pop();
  b.push(x);
  b.push(expr::Attr{std::move(x), nameAt(b.code(), index)});
}

}  // namespace quorvex
