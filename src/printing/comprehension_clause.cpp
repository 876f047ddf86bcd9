#include "printing/comprehension_clause.h"

#include "printing/show_expr.h"
#include "printing/text.h"

namespace quorvex {
namespace {

// The iterable binds at least as tightly as `or`; so does the condition of an if clause,
// where a conditional expression or lambda stands only in parentheses.
constexpr int kContextIterable = 2;
constexpr int kContextCondition = 2;

}  // namespace

std::string showComprehension(const CompPart& clause) {
  return match(
      clause,
      [](const comp::CPFor& f) {
        std::string out(litSpacedFor);
        out += showExpr(kContextTop, f.target);
        out += litSpacedIn;
        out += showExpr(kContextIterable, f.iterable);
        return out;
      },
      [](const comp::CPIf& c) {
        std::string out(litSpacedIf);
        out += showExpr(kContextCondition, c.condition);
        return out;
      });
}

}  // namespace quorvex
