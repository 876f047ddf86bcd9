#include "statements/rebuild_asserts.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "tree/nested_bodies.h"

namespace quorvex {

namespace {

constexpr std::int64_t kOptimizedFlag = 0x1;  // a function's code: locals in fast slots
constexpr std::string_view kAssertionError = "AssertionError";

bool isAssertionError(const Expr& e) {
  const auto* n = getIf<expr::Name>(e);
  return n != nullptr && n->name == kAssertionError;
}

// The message of `raise AssertionError` (none) or `raise AssertionError(message)`, as the
// assert compiles them; nothing for any other statement.
std::optional<std::optional<Expr>> assertRaise(const Statement& s) {
  const auto* r = getIf<stmt::Raise>(s);
  if (r == nullptr || !r->exception) return std::nullopt;
  if (isAssertionError(*r->exception)) return std::optional<Expr>();
  const auto* call = getIf<expr::Call>(*r->exception);
  if (call == nullptr || !isAssertionError(call->function) || call->arguments.size() != 1) return std::nullopt;
  const auto* argument = getIf<item::Item>(call->arguments.front());
  if (argument == nullptr) return std::nullopt;
  return std::optional<Expr>(argument->value);
}

// How many times the instructions load AssertionError with LOAD_GLOBAL.
std::size_t globalLoads(const Code& code, const std::vector<Instruction>& instructions) {
  std::size_t loads = 0;
  for (const auto& i : instructions) {
    if (i.opcode != OpCode::LOAD_GLOBAL) continue;
    if (i.argument < 0 || static_cast<std::size_t>(i.argument) >= code.names.size()) continue;
    if (code.names[static_cast<std::size_t>(i.argument)] == kAssertionError) ++loads;
  }
  return loads;
}

// The if at k in the body and the Else after it, when they compile as an assert does: the
// assert's test and message.
std::optional<stmt::Assert> assertAt(const Body& body, std::size_t k) {
  const auto* branch = getIf<stmt::If>(body[k]);
  if (branch == nullptr || branch->body.size() != 1) return std::nullopt;
  const auto* other = k + 1 < body.size() ? getIf<stmt::Else>(body[k + 1]) : nullptr;
  if (other != nullptr && !other->body.empty()) return std::nullopt;
  auto message = assertRaise(branch->body.front());
  auto test = message ? assertTest(branch->condition) : std::nullopt;
  if (!test) return std::nullopt;
  return stmt::Assert{std::move(*test), std::move(*message)};
}

// Rebuilds the asserts of a body and of the bodies nested in it, not entering definitions,
// and counts them.
class Rebuilder {
 public:
  std::size_t found = 0;

  Body body(const Body& statements) {
    Body out;
    out.reserve(statements.size());
    for (std::size_t k = 0; k < statements.size(); ++k) {
      if (auto assertion = assertAt(statements, k)) {
        ++found;
        out.push_back(std::move(*assertion));
        if (k + 1 < statements.size() && is<stmt::Else>(statements[k + 1])) ++k;
        continue;
      }
      out.push_back(nested(statements[k]));
    }
    return out;
  }

 private:
  Statement nested(const Statement& s) {
    return mapNestedBodies(s, Definitions::Skip, [this](const Body& b) { return body(b); });
  }

};

}  // namespace

std::optional<Expr> assertTest(const Expr& condition) {
  if (const auto* u = getIf<expr::Unary>(condition); u != nullptr && u->op == UnOp::Not) return u->operand;
  if (const auto* b = getIf<expr::Binary>(condition)) {
    if (b->op == BinOp::BoolAnd || b->op == BinOp::BoolOr) {
      auto left = assertTest(b->left);
      auto right = left ? assertTest(b->right) : std::nullopt;
      if (!right) return std::nullopt;
      const BinOp dual = b->op == BinOp::BoolAnd ? BinOp::BoolOr : BinOp::BoolAnd;
      return Expr(expr::Binary{false, dual, std::move(*left), std::move(*right)});
    }
    if (b->op == BinOp::Is || b->op == BinOp::IsNot || b->op == BinOp::In || b->op == BinOp::NotIn) return std::nullopt;
  }
  if (is<expr::Value>(condition) || is<expr::None>(condition) || is<expr::Ellipsis>(condition)) return std::nullopt;
  return Expr(expr::Unary{UnOp::Not, condition});
}

Body rebuildAsserts(const Code& code, const std::vector<Instruction>& instructions, Body body) {
  // A function with a variable of that name would raise its own AssertionError.
  const auto variable = [](const std::vector<std::string>& names) {
    return std::find(names.begin(), names.end(), kAssertionError) != names.end();
  };
  if (variable(code.vars) || variable(code.cell) || variable(code.free)) return body;
  // Without the name among its names the code loads no AssertionError: there is nothing to find.
  if (!variable(code.names)) return body;
  Rebuilder rebuilder;
  Body rebuilt = rebuilder.body(body);
  if (rebuilder.found == 0) return body;
  // Outside functions every assert loads the name globally, and nothing else does: the ifs
  // are asserts when the loads account for all of them.
  if ((code.flags & kOptimizedFlag) == 0 && globalLoads(code, instructions) != rebuilder.found) return body;
  return rebuilt;
}

}  // namespace quorvex
