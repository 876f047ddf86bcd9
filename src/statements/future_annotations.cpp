#include "statements/future_annotations.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace quorvex {

namespace {

void appendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::optional<std::uint32_t> hexDigits(std::string_view digits) {
  std::uint32_t value = 0;
  for (char d : digits) {
    value <<= 4;
    if (d >= '0' && d <= '9') value |= static_cast<std::uint32_t>(d - '0');
    else if (d >= 'a' && d <= 'f') value |= static_cast<std::uint32_t>(d - 'a' + 10);
    else if (d >= 'A' && d <= 'F') value |= static_cast<std::uint32_t>(d - 'A' + 10);
    else return std::nullopt;
  }
  return value;
}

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
  if (!text || text->empty() || hasControlCharacter(*text)) return value;
  return expr::Name{std::move(*text)};
}

}  // namespace

std::optional<std::string> stringLiteralText(std::string_view literal) {
  if (literal.size() < 2 || (literal.front() != '\'' && literal.front() != '"') || literal.back() != literal.front()) {
    return std::nullopt;
  }
  std::string_view body = literal.substr(1, literal.size() - 2);
  std::string out;
  for (std::size_t k = 0; k < body.size(); ++k) {
    if (body[k] != '\\') {
      out += body[k];
      continue;
    }
    if (++k >= body.size()) return std::nullopt;
    const char e = body[k];
    std::size_t width = 0;
    switch (e) {
      case '\\': out += '\\'; continue;
      case '\'': out += '\''; continue;
      case '"': out += '"'; continue;
      case 'n': out += '\n'; continue;
      case 'r': out += '\r'; continue;
      case 't': out += '\t'; continue;
      case 'x': width = 2; break;
      case 'u': width = 4; break;
      case 'U': width = 8; break;
      default: return std::nullopt;
    }
    if (k + 1 + width > body.size()) return std::nullopt;
    auto code = hexDigits(body.substr(k + 1, width));
    if (!code || *code > 0x10FFFF) return std::nullopt;
    appendUtf8(out, *code);
    k += width;
  }
  return out;
}

ParamData writtenAnnotations(const Code& code, const ParamData& parameters) {
  if ((code.flags & kFutureAnnotationsFlag) == 0 || !parameters.annotations) return parameters;
  std::vector<Item> annotations;
  annotations.reserve(parameters.annotations->size());
  for (const auto& a : *parameters.annotations) {
    const auto* m = getIf<item::Mapping>(a);
    annotations.push_back(m == nullptr ? a : Item(item::Mapping{m->key, writtenAnnotation(m->value)}));
  }
  return ParamData{parameters.defaultPos, parameters.defaultKW, std::move(annotations)};
}

}  // namespace quorvex
