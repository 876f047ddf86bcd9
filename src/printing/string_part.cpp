#include "printing/string_part.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "printing/names.h"
#include "printing/show_expr.h"
#include "printing/text.h"

namespace quorvex {
namespace {

// The conversion suffix of a replacement field, by FORMAT_VALUE's conversion selector.
constexpr std::array<std::string_view, 4> kConversionTexts = {"", "!s", "!r", "!a"};

}  // namespace

std::string showFormat(const Expr& part) {
  if (const auto* v = getIf<expr::Value>(part); v && v->kind == BasicType::Str) return unquotedText(v->literal);
  if (const auto* f = getIf<expr::Format>(part)) {
    if (f->conversion < 0 || f->conversion >= static_cast<std::int64_t>(kConversionTexts.size()))
      showAsStringPartError(part);
    std::string out(litLBrace);
    out += showExpr(kContextTop, f->value);
    out += kConversionTexts[static_cast<std::size_t>(f->conversion)];
    if (f->spec) {
      out += litColon;
      out += showFormatSpec(*f->spec);
    }
    out += litRBrace;
    return out;
  }
  showAsStringPartError(part);
}

std::string showFormatSpec(const Expr& spec) {
  const auto* joined = getIf<expr::String>(spec);
  if (joined == nullptr) return showFormat(spec);
  std::string out;
  for (const auto& part : joined->parts) out += showFormat(part);
  return out;
}

std::string showSlicePart(const Expr& component) {
  if (is<expr::None>(component)) return std::string(emptyText);
  return showExpr(kContextTop, component);
}

}  // namespace quorvex
