/*
 * Wraps a form's text in parentheses when its context level exceeds its own level, otherwise
 * returns the text unchanged.
 */
#include "printing/parenthesize.h"

#include "printing/text.h"

namespace quorvex {

std::string parenthesize(int context, int own, std::string text) {
  // Equal levels stay bare: context 10 with own 10 returns the text, context 11 wraps it.
  if (context <= own) return text;
  std::string out;
  out.reserve(text.size() + 2);
  out += litLParen;
  out += text;
  out += litRParen;
  return out;
}

}  // namespace quorvex
