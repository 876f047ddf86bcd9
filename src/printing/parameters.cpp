#include "printing/parameters.h"

#include <algorithm>

#include "common/failure.h"
#include "common/textual_form.h"
#include "printing/names.h"
#include "printing/show_expr.h"
#include "printing/text.h"

namespace quorvex {
namespace {

// Whether the text of a string's bytes is the bytes themselves: no lead byte of a surrogate's
// form, which packText would replace.
bool packsUnchanged(std::string_view s) {
  for (char c : s) {
    if (c == '\xED') return false;
  }
  return true;
}

// Whether showAsName of the key is `keyText`, read and failing as showAsName does. A name, or a
// string constant whose quotes are single bytes, is compared where it stands; any other key is
// printed and compared.
bool keyTextIs(const Expr& key, std::string_view keyText) {
  const auto& v = key->v;
  if (const auto* n = std::get_if<expr::Name>(&v); n && packsUnchanged(n->name)) return n->name == keyText;
  if (const auto* c = std::get_if<expr::Value>(&v); c && c->kind == BasicType::Str) {
    const std::string_view literal = c->literal;
    auto single = [](char b) { return (static_cast<unsigned char>(b) & 0x80) == 0; };
    auto continuation = [](char b) { return (static_cast<unsigned char>(b) & 0xC0) == 0x80; };
    if (literal.size() >= 2 && single(literal.front()) && single(literal.back()) && !continuation(literal[1]) &&
        packsUnchanged(literal))
      return literal.substr(1, literal.size() - 2) == keyText;
  }
  TextBuffer text;
  showAsName(text, key);
  return text.view() == keyText;
}

// The value of the first `Mapping` whose key text equals `keyText`; keys are read in order
// and only up to the match.
std::optional<Expr> lookupMapping(const std::vector<Item>& items, std::string_view keyText) {
  for (const auto& item : items) {
    const auto* m = getIf<item::Mapping>(item);
    if (m == nullptr) continue;
    if (keyTextIs(m->key, keyText)) return m->value;
  }
  return std::nullopt;
}

// The text of a parameter's name as packText gives it, viewing the name itself where that is
// unchanged and STORE otherwise.
std::string_view packedName(const std::string& name, std::string& store) {
  if (packsUnchanged(name)) return name;
  store = packText(name);
  return store;
}

// " = " and the default at context 0 behind a parameter; any item other than an `Item` fails
// through addDefualtError.
void writeDefault(TextBuffer& out, const Item& defaultValue) {
  const auto* plain = getIf<item::Item>(defaultValue);
  if (!plain) addDefualtError(defaultValue);
  out += litSpacedEquals;
  showExpr(out, kContextTop, plain->value);
}

// The separator and the value of the first `Mapping` whose key text is NAME, if any, behind
// the name.
void writeAnnotation(TextBuffer& out, std::string_view separator, const std::vector<Item>& items,
                     std::string_view name) {
  if (auto value = lookupMapping(items, name)) {
    out += separator;
    showExpr(out, kContextTop, *value);
  }
}

std::vector<std::string> prefixNames(std::string_view prefix, const std::vector<std::string>& names, std::int64_t n) {
  std::vector<std::string> out;
  for (const auto& name : names) {
    if (static_cast<std::int64_t>(out.size()) >= n) break;
    out.push_back(std::string(prefix) + name);
  }
  return out;
}

std::size_t clampCount(std::int64_t count, std::size_t available) {
  if (count <= 0) return 0;
  return std::min(static_cast<std::size_t>(count), available);
}

}  // namespace

std::string annotateParameter(std::string_view separator, const std::vector<Item>& items, std::string_view name) {
  TextBuffer out;
  out += name;
  writeAnnotation(out, separator, items, name);
  return out.str();
}

void writeReturnAnnotation(TextBuffer& out, const std::vector<Item>& items) {
  writeAnnotation(out, litSpacedArrow, items, litReturn);
}

std::optional<std::string> returnAnnotation(const std::vector<Item>& items) {
  if (auto value = lookupMapping(items, litReturn)) return showExpr(kContextTop, *value);
  return std::nullopt;
}

void addDefualtError(const Item& item) {
  fail("addDefualt: Can not handle " + show(item), {kShowModule, 190, 28});
}

std::string addDefualt(std::string_view parameter, const Item& defaultValue) {
  TextBuffer out;
  out += parameter;
  writeDefault(out, defaultValue);
  return out.str();
}

std::vector<std::string> zipDefaults(const std::vector<std::string>& names, const std::vector<Item>& defaults) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < names.size() && i < defaults.size(); ++i) out.push_back(addDefualt(names[i], defaults[i]));
  return out;
}

std::vector<std::string> zipDefaults2(const std::vector<std::string>& names, const std::vector<Item>& defaults) {
  return zipDefaults(names, defaults);
}

std::vector<std::string> starNames(const std::vector<std::string>& names, std::int64_t n) {
  return prefixNames(litStar, names, n);
}

std::vector<std::string> doubleStarNames(const std::vector<std::string>& names, std::int64_t n) {
  return prefixNames(litDoubleStar, names, n);
}

void showParameters(TextBuffer& out, std::int64_t flags, std::int64_t argCount, std::int64_t kwCount,
                    const std::vector<std::string>& vars, const std::optional<std::vector<Item>>& defaultPos,
                    const std::optional<std::vector<Item>>& defaultKW,
                    const std::optional<std::vector<Item>>& annotations) {
  // Where each group of parameters lies in vars.
  std::size_t positional = clampCount(argCount, vars.size());
  std::size_t keywordOnly = clampCount(kwCount, vars.size() - positional);
  std::size_t rest = positional + keywordOnly;
  std::optional<std::size_t> star;
  if ((flags & 0x04) != 0 && rest < vars.size()) star = rest++;
  std::optional<std::size_t> doubleStar;
  if ((flags & 0x08) != 0 && rest < vars.size()) doubleStar = rest++;

  // The entries in output order, each complete before the next is started, ", " between them.
  bool first = true;
  auto nextEntry = [&] {
    if (!first) out += litCommaSpace;
    first = false;
  };
  // A parameter's name with its annotation, if it has one.
  std::string store;
  auto annotated = [&](std::size_t i) {
    appendPacked(out, vars[i]);
    if (annotations) writeAnnotation(out, litColonSpace, *annotations, packedName(vars[i], store));
  };

  // Defaults line up with the last positional parameters; surplus ones are never read.
  std::size_t defaults = defaultPos ? defaultPos->size() : 0;
  std::size_t firstDefaulted = positional > defaults ? positional - defaults : 0;
  for (std::size_t i = 0; i < positional; ++i) {
    nextEntry();
    annotated(i);
    if (i >= firstDefaulted && defaultPos) writeDefault(out, (*defaultPos)[i - firstDefaulted]);
  }
  if (star) {
    nextEntry();
    out += litStar;
    annotated(*star);
  } else if ((flags & 0x04) == 0 && keywordOnly > 0) {
    nextEntry();
    out += litStar;
  }
  for (std::size_t i = positional; i < positional + keywordOnly; ++i) {
    nextEntry();
    annotated(i);
    if (defaultKW) {
      if (auto value = lookupMapping(*defaultKW, packedName(vars[i], store))) {
        out += litSpacedEquals;
        showExpr(out, kContextTop, *value);
      }
    }
  }
  if (doubleStar) {
    nextEntry();
    out += litDoubleStar;
    annotated(*doubleStar);
  }
}

std::string showParameters(std::int64_t flags, std::int64_t argCount, std::int64_t kwCount,
                           const std::vector<std::string>& vars, const std::optional<std::vector<Item>>& defaultPos,
                           const std::optional<std::vector<Item>>& defaultKW,
                           const std::optional<std::vector<Item>>& annotations) {
  TextBuffer out;
  showParameters(out, flags, argCount, kwCount, vars, defaultPos, defaultKW, annotations);
  return out.str();
}

void showParameters(TextBuffer& out, const Code& code, const ParamData& parameters) {
  showParameters(out, code.flags, code.argCount, code.kwCount, code.vars, parameters.defaultPos, parameters.defaultKW,
                 parameters.annotations);
}

std::string showParameters(const Code& code, const ParamData& parameters) {
  return showParameters(code.flags, code.argCount, code.kwCount, code.vars, parameters.defaultPos,
                        parameters.defaultKW, parameters.annotations);
}

}  // namespace quorvex
