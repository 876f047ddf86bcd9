#include "printing/comprehension_clause.h"

#include "printing/show_expr.h"
#include "printing/text.h"

namespace quorvex {
namespace {

// The iterable and the condition of a clause bind at least as tightly as `or`: Python reads
// "if a if c else b" as two clauses and a stray "else", and a lambda there ends at the clause.
constexpr int kContextClause = 2;

}  // namespace

void showComprehension(TextBuffer& out, const CompPart& clause) {
  match(
      clause,
      [&](const comp::CPFor& f) {
        out += litSpacedFor;
        showExpr(out, kContextTop, f.target);
        out += litSpacedIn;
        showExpr(out, kContextClause, f.iterable);
      },
      [&](const comp::CPIf& c) {
        out += litSpacedIf;
        showExpr(out, kContextClause, c.condition);
      });
}

std::string showComprehension(const CompPart& clause) {
  TextBuffer out;
  showComprehension(out, clause);
  return out.str();
}

}  // namespace quorvex
