#include "printing/comprehension_clause.h"

#include "printing/show_expr.h"
#include "printing/text.h"

namespace quorvex {
namespace {

// The iterable and the condition of a clause bind at least as tightly as `or`: Python reads
// "if a if c else b" as two clauses and a stray "else", and a lambda there ends at the clause.
constexpr int kContextClause = 2;

}  // namespace

std::string showComprehension(const CompPart& clause) {
  return match(
      clause,
      [](const comp::CPFor& f) {
        std::string out(litSpacedFor);
        out += showExpr(kContextTop, f.target);
        out += litSpacedIn;
        out += showExpr(kContextClause, f.iterable);
        return out;
      },
      [](const comp::CPIf& c) {
        std::string out(litSpacedIf);
        out += showExpr(kContextClause, c.condition);
        return out;
      });
}

}  // namespace quorvex
