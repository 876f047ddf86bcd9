#include "printing/joined_string.h"

#include <array>
#include <cstddef>

#include "printing/names.h"
#include "printing/operators.h"
#include "printing/parenthesize.h"
#include "printing/show_expr.h"
#include "printing/text.h"

namespace quorvex {
namespace {

// The conversion suffix of a replacement field, by FORMAT_VALUE's conversion selector.
constexpr std::array<std::string_view, 4> kConversionTexts = {"", "!s", "!r", "!a"};
constexpr std::array<Quote, 4> kQuotes = {Quote::Single, Quote::Double, Quote::TripleSingle, Quote::TripleDouble};
// A format spec's field may have a plain format spec, but no field inside it.
constexpr int kDeepestField = 1;

// One part with everything printed that does not depend on the quote, so that trying the
// quotes prints each expression once.
struct Draft {
  bool literal = false;
  std::string text;     // a literal's characters between its quotes; a field's value
  std::string written;  // a literal as the interpreter printed it, quotes included
  std::string_view conversion;
  bool hasSpec = false;
  bool specIsConstant = false;  // the format spec is one string constant
  std::vector<Draft> spec;
};

Draft draftOf(const Expr& part) {
  if (const auto* v = getIf<expr::Value>(part); v && v->kind == BasicType::Str) {
    Draft d;
    d.literal = true;
    d.text = unquotedText(v->literal);
    d.written = packText(v->literal);
    return d;
  }
  const auto* f = getIf<expr::Format>(part);
  if (f == nullptr || f->conversion < 0 || f->conversion >= static_cast<std::int64_t>(kConversionTexts.size()))
    showAsStringPartError(part);
  Draft d;
  // A lambda at the top of a field would end it at its colon.
  d.text = showExpr(kOwnConditional, f->value);
  d.conversion = kConversionTexts[static_cast<std::size_t>(f->conversion)];
  if (f->spec) {
    d.hasSpec = true;
    if (const auto* joined = getIf<expr::String>(*f->spec)) {
      for (const auto& p : joined->parts) d.spec.push_back(draftOf(p));
    } else {
      d.spec.push_back(draftOf(*f->spec));
      d.specIsConstant = d.spec.front().literal;
    }
  }
  return d;
}

std::vector<Draft> draftsOf(const std::vector<Expr>& parts) {
  std::vector<Draft> drafts;
  drafts.reserve(parts.size());
  for (const auto& p : parts) drafts.push_back(draftOf(p));
  return drafts;
}

char quoteCharacter(Quote quote) { return quote == Quote::Single || quote == Quote::TripleSingle ? '\'' : '"'; }

// A literal's characters as the interpreter's repr wrote them (escapes kept, a quote escaped
// only when it was the repr's own quote), cut into pieces that are copied whole: one escape
// sequence's backslash and letter, one quote character, or one other byte.
std::vector<std::string_view> literalPieces(std::string_view body) {
  std::vector<std::string_view> pieces;
  for (std::size_t i = 0; i < body.size();) {
    if (body[i] == '\\' && i + 1 < body.size()) {
      // An escaped quote is the quote itself; the text decides its escape anew.
      bool quote = body[i + 1] == '\'' || body[i + 1] == '"';
      pieces.push_back(quote ? body.substr(i + 1, 1) : body.substr(i, 2));
      i += 2;
    } else {
      pieces.push_back(body.substr(i, 1));
      i += 1;
    }
  }
  return pieces;
}

// The literal written for the quote: braces doubled in the string itself and impossible in a
// format spec; the quote's own character escaped where it would end the string (always for a
// single quote; in a triple quote where another follows or the part ends).
std::optional<std::string> literalText(std::string_view body, Quote quote, int depth, int& escapes) {
  const char own = quoteCharacter(quote);
  const bool triple = quote == Quote::TripleSingle || quote == Quote::TripleDouble;
  const std::vector<std::string_view> pieces = literalPieces(body);
  std::string out;
  out.reserve(body.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    std::string_view piece = pieces[i];
    if (piece == "{" || piece == "}") {
      if (depth > 0) return std::nullopt;
      out += piece;
      out += piece;
      continue;
    }
    if (piece.size() == 1 && piece.front() == own) {
      bool endsString = !triple || i + 1 == pieces.size() || pieces[i + 1] == piece;
      if (endsString) {
        out += '\\';
        ++escapes;
      }
    }
    out += piece;
  }
  return out;
}

// A field's value can stand in a replacement field under the quote: no backslash, no line
// break, and not the quote itself.
bool fitsInField(std::string_view value, Quote quote) {
  return value.find_first_of("\\\n") == std::string_view::npos && value.find(quoteText(quote)) == std::string_view::npos;
}

// The part's text between the quotes; `escapes` counts the quotes it had to escape.
std::optional<std::string> partText(const Draft& d, Quote quote, int depth, int& escapes) {
  if (d.literal) return literalText(d.text, quote, depth, escapes);
  if (depth > kDeepestField || !fitsInField(d.text, quote)) return std::nullopt;
  std::string out(litLBrace);
  // "{{" would read as a literal brace.
  if (d.text.starts_with('{')) out += litSpace;
  out += d.text;
  if (d.text.ends_with('}')) out += litSpace;
  out += d.conversion;
  if (d.hasSpec) {
    out += litColon;
    for (const auto& s : d.spec) {
      auto text = partText(s, quote, depth + 1, escapes);
      if (!text) return std::nullopt;
      out += *text;
    }
  }
  out += litRBrace;
  return out;
}

std::optional<std::string> fstringText(const std::vector<Draft>& drafts, Quote quote, int& escapes) {
  std::string out = "f";
  out += quoteText(quote);
  for (const auto& d : drafts) {
    auto text = partText(d, quote, 0, escapes);
    if (!text) return std::nullopt;
    out += *text;
  }
  out += quoteText(quote);
  return out;
}

std::string showDrafts(int level, const std::vector<Draft>& drafts);

// A field without nesting: '{!r:{}}'.format(value, spec).
std::string formatCall(const Draft& d) {
  std::string out = "'{";
  out += d.conversion;
  if (d.hasSpec) out += ":{}";
  out += "}'.format(";
  out += d.text;
  if (d.hasSpec) {
    out += litCommaSpace;
    out += d.specIsConstant ? d.spec.front().written : showDrafts(kContextTop, d.spec);
  }
  out += litRParen;
  return out;
}

std::string showDrafts(int level, const std::vector<Draft>& drafts) {
  // The first quote that needs no escaped quote in the literal parts, else the first that serves.
  std::optional<std::string> escaped;
  for (Quote quote : kQuotes) {
    int escapes = 0;
    auto text = fstringText(drafts, quote, escapes);
    if (text && escapes == 0) return std::move(*text);
    if (text && !escaped) escaped = std::move(text);
  }
  if (escaped) return std::move(*escaped);
  // Only a field can fail, so there is at least one.
  std::vector<std::string> pieces;
  for (const auto& d : drafts) {
    if (d.literal && d.text.empty()) continue;
    pieces.push_back(d.literal ? d.written : formatCall(d));
  }
  if (pieces.size() == 1) return parenthesize(level, kOwnTrailer, std::move(pieces.front()));
  std::string joined = intercalateMap(" + ", identityText, pieces);
  return parenthesize(level, binOpPrecedence(BinOp::Add).own, std::move(joined));
}

}  // namespace

std::string_view quoteText(Quote quote) {
  switch (quote) {
    case Quote::Single:
      return "'";
    case Quote::Double:
      return "\"";
    case Quote::TripleSingle:
      return "'''";
    case Quote::TripleDouble:
      return "\"\"\"";
  }
  return "'";
}

std::string showJoinedString(int level, const std::vector<Expr>& parts) { return showDrafts(level, draftsOf(parts)); }

std::optional<std::string> showFormat(const Expr& part, Quote quote, int depth) {
  int escapes = 0;
  return partText(draftOf(part), quote, depth, escapes);
}

}  // namespace quorvex
