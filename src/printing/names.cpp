/*
 * Turns expressions that must stand as names into their text and reports, through fail, the ones
 * that cannot. String constants lose the character at each end, measured in UTF-8 code points
 * rather than bytes, so a multibyte edge character is cut whole. Import names collapse to one name
 * when the alias repeats it.
 */
#include "printing/names.h"

#include "common/failure.h"
#include "common/textual_form.h"
#include "printing/text.h"

namespace quorvex {
namespace {

// Code points of UTF-8 text, counting each byte that does not continue a sequence.
std::size_t codePoints(std::string_view s) {
  std::size_t n = 0;
  // A byte of the form 10xxxxxx continues a sequence, so only lead bytes and ASCII bytes count.
  for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 1;
  return n;
}

// Bytes of the UTF-8 sequence that ends the text.
std::size_t lastCodePointSize(std::string_view s) {
  std::size_t n = 1;
  while (n < s.size() && (static_cast<unsigned char>(s[s.size() - n]) & 0xC0) == 0x80) ++n;
  return n;
}

// Bytes of the UTF-8 sequence that starts the text.
std::size_t firstCodePointSize(std::string_view s) {
  std::size_t n = 1;
  while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
  return n;
}

}  // namespace

void showAsNameError(const Expr& e) {
  fail("showAsName: Can not show expression as name " + showsPrecExpr(0, e), {kShowModule, 52, 24});
}

void showAsStringPartError(const Expr& e) {
  fail("showAsStringPart: Can not show expression as string part " + showsPrecExpr(0, e), {kShowModule, 56, 30});
}

void unquotedText(TextBuffer& out, std::string_view literal) {
  // Fewer than two code points leave no pair of quotes to strip, and fail stops the run here.
  if (codePoints(literal) < 2)
    fail("unquotedText: String constant without its quotes " + show(std::string(literal)), {kShowModule, 61, 11});
  std::size_t head = firstCodePointSize(literal);
  std::size_t tail = lastCodePointSize(literal);
  // For the literal 'ab', both edges are one byte, so the substring starts at 1 with length 4 - 1
  // - 1 = 2, giving ab.
  appendPacked(out, literal.substr(head, literal.size() - head - tail));
}

std::string unquotedText(std::string_view literal) {
  TextBuffer out;
  unquotedText(out, literal);
  return out.str();
}

void showAsName(TextBuffer& out, const Expr& e) {
  if (const auto* n = getIf<expr::Name>(e)) return appendPacked(out, n->name);
  if (const auto* v = getIf<expr::Value>(e); v && v->kind == BasicType::Str) return unquotedText(out, v->literal);
  showAsNameError(e);
}

std::string showAsName(const Expr& e) {
  TextBuffer out;
  showAsName(out, e);
  return out.str();
}

std::string showImportNames(std::string_view name, std::string_view alias) {
  if (name == alias) return packText(name);
  std::string out = packText(name);
  out += litSpacedAs;
  out += packText(alias);
  return out;
}

std::string showImportPair(const std::pair<std::string, std::string>& pair) {
  return showImportNames(pair.first, pair.second);
}

}  // namespace quorvex
