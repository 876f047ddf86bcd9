#include "statements/if_statement.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "common/failure.h"
#include "loading/opcode_groups.h"
#include "statements/block_builder.h"
#include "statements/statement_builder.h"

namespace quorvex {

namespace {

// The condition value of a loop without an exit test.
const Expr& trueValue() {
  static const Expr value = expr::Value{BasicType::Bool, "True"};
  return value;
}

bool isPass(const Statement& s) { return is<stmt::Pass>(s); }

// Whether the value is the constant True, or a conditional expression both of whose arms
// always are.
bool alwaysTrue(const Expr& e) {
  if (const auto* v = getIf<expr::Value>(e)) return v->kind == BasicType::Bool && v->literal == "True";
  const auto* c = getIf<expr::Conditianal>(e);
  return c != nullptr && alwaysTrue(c->whenTrue) && alwaysTrue(c->whenFalse);
}

// A list holding only Pass statements (or none) counts as empty.
bool emptyStatements(const Body& body) { return std::all_of(body.begin(), body.end(), isPass); }

// A dropped placeholder (the copy a chained comparison kept, see keepBranch) stands for no
// source text either.
bool isFiller(const Statement& s) {
  const StatementNode& node = *s;  // read once
  if (is<stmt::Pass>(node)) return true;
  const auto* e = getIf<stmt::Expr>(node);
  return e != nullptr && is<expr::TDummy>(e->value);
}

Body withoutFiller(std::span<const Statement> body) {
  Body out;
  for (const auto& s : body)
    if (!isFiller(s)) out.push_back(s);
  return out;
}

// The value of the last Return of a list, when the list ends in one.
const stmt::Return* finalReturn(const Body& body) { return body.empty() ? nullptr : getIf<stmt::Return>(body.back()); }

// The top of a state's stack, TEmptyStack when it is empty.
Expr topOf(const Build& state) { return pop(state).value; }

// A test whose jump is taken when the tested value is true. The block clean-up puts a
// UNARY_NOT in its place, so the value such a block leaves is Unary Not v, true when it falls
// through.
const cond::CBlock* trueJumpBlock(const Cond& c) {
  const auto* b = getIf<cond::CBlock>(c);
  return b != nullptr && jumpsOnTrue(b->block.opcode()) ? b : nullptr;
}

// The operand under the clean-up's UNARY_NOT.
Expr withoutCleanupNot(const Expr& e) {
  const auto* n = getIf<expr::Unary>(e);
  return n != nullptr && n->op == UnOp::Not ? n->operand : e;
}

// ---- Negated conditions.
//
// Condition merging writes `a and b or c` as not (not a or not b) or c. Where only truth
// counts, a negation may go inward by De Morgan's rules; it does where that leaves fewer
// negations, so the condition reads as it was most likely written (the byte-code is the same).

bool isBoolOp(const expr::Binary* b) { return b != nullptr && !b->inPlace && (b->op == BinOp::BoolAnd || b->op == BinOp::BoolOr); }

// The negations at the top of a condition: in not, and, or, not below other operators.
int negations(const Expr& e) {
  if (const auto* u = getIf<expr::Unary>(e); u != nullptr && u->op == UnOp::Not) return 1 + negations(u->operand);
  if (const auto* b = getIf<expr::Binary>(e); isBoolOp(b)) return negations(b->left) + negations(b->right);
  return 0;
}

// A condition true exactly when e is false.
Expr negated(const Expr& e) {
  if (const auto* u = getIf<expr::Unary>(e); u != nullptr && u->op == UnOp::Not) return u->operand;
  Expr plain = expr::Unary{UnOp::Not, e};
  const auto* b = getIf<expr::Binary>(e);
  if (!isBoolOp(b)) return plain;
  const BinOp dual = b->op == BinOp::BoolAnd ? BinOp::BoolOr : BinOp::BoolAnd;
  Expr inward = expr::Binary{false, dual, negated(b->left), negated(b->right)};
  return negations(inward) < negations(plain) ? inward : plain;
}

// ---- Chained comparisons.
//
// `a < b < c` keeps b for the second comparison: DUP_TOP and ROT_THREE leave a copy of b
// under the first comparison's value, and the second comparison takes that copy (the very
// same node) as its left operand. So two comparisons form a chain when the last operand of the
// first and the first operand of the second are the node that lay under the first's value.

bool chainable(BinOp op) { return op <= BinOp::IsNot; }

// A comparison or chain as first operand and links.
std::optional<expr::CompareChain> asChain(const Expr& e) {
  if (const auto* chain = getIf<expr::CompareChain>(e)) return *chain;
  const auto* b = getIf<expr::Binary>(e);
  if (b == nullptr || b->inPlace || !chainable(b->op)) return std::nullopt;
  return expr::CompareChain{b->left, {{b->op, b->right}}};
}

// The chain of x and y that share the node `middle`, or nothing.
std::optional<Expr> linkedChain(const Expr& x, const Expr& middle, const Expr& y) {
  if (is<expr::TEmptyStack>(middle)) return std::nullopt;
  auto left = asChain(x);
  auto right = asChain(y);
  if (!left || !right || left->rest.empty()) return std::nullopt;
  if (left->rest.back().second.identity() != middle.identity()) return std::nullopt;
  if (right->first.identity() != middle.identity()) return std::nullopt;
  expr::CompareChain joined = std::move(*left);
  joined.rest.insert(joined.rest.end(), right->rest.begin(), right->rest.end());
  return Expr(std::move(joined));
}

// ---- and / or values.

// `left op right`, written left-associated: `a or (b or c)` and `a or b or c` compile alike,
// and the second is what the source most likely said.
Expr boolJoin(BinOp op, const Expr& left, const Expr& right) {
  const auto* r = getIf<expr::Binary>(right);
  if (r != nullptr && !r->inPlace && r->op == op) return expr::Binary{false, op, boolJoin(op, left, r->left), r->right};
  return expr::Binary{false, op, left, right};
}

// `and` or `or` of the tested value x and the fall-through arm's value v, where the test's
// sense is not known (a compound condition): a condition value of the form Unary Not e
// stands for `e or v`.
Expr combine(const Expr& x, const Expr& v) {
  if (const auto* negation = getIf<expr::Unary>(x); negation != nullptr && negation->op == UnOp::Not) {
    return expr::Binary{false, BinOp::BoolOr, negation->operand, v};
  }
  return expr::Binary{false, BinOp::BoolAnd, x, v};
}

// A condition run for its value.
struct Tested {
  Body statements;  // the condition's own statements
  Build below;      // the state after its value was popped
  Expr holds;       // true exactly when the fall-through arm runs
  Expr value;       // the tested value as written (without the clean-up's negation); for a
                    // compound condition, which has no sense of its own, the same as holds
  bool onTrue;      // the branch jumps when `value` is true
};

// The branch builders below run tests and arms on one working state (RUN), each started afresh
// from a persistent state and its end handed back as one.

Tested runTest(Builder& run, const Build& state, const Cond& condition) {
  const bool onTrue = trueJumpBlock(condition) != nullptr;
  // A test of one basic block (most are) is run and its value popped on the working state, so
  // the value gets no stack cell of its own.
  const auto* test = getIf<cond::CBlock>(condition);
  if (const auto* basic = test != nullptr ? getIf<block::BBasic>(test->block.block()) : nullptr) {
    run.restart(state.stack);
    Body statements;
    appendBasicBlock(run, basic->instructions.cleanedView(), statements);
    Expr x = run.pop();
    Expr value = onTrue ? withoutCleanupNot(x) : x;
    return {std::move(statements), run.settle(), std::move(x), std::move(value), onTrue};
  }
  auto built = buildCondition(state, condition, run.fillers());
  auto x = pop(built.state);
  Expr value = onTrue ? withoutCleanupNot(x.value) : x.value;
  return {std::move(built.value), std::move(x.state), x.value, std::move(value), onTrue};
}

// What an arm of a branch in an expression leaves: a value pushed onto the stack the branch
// began with (the code after the branch uses it), or a value returned (the compiler turns a
// jump to a RETURN_VALUE into a RETURN_VALUE, so an arm of `return a if b else c` returns).
struct ArmValue {
  bool returns;
  Expr value;
};

std::optional<ArmValue> statementsValue(std::span<const Statement> statements, const std::optional<Expr>& pushed);

// A list of statements as one value: nothing but the pushed value; a return (and code never
// reached after it); or
// `if c: <returns a>` followed by the rest, which is `a if c else <rest>` (the shape in which
// a conditional expression reaches the builder when its true arm returned).
std::optional<ArmValue> statementsValue(std::span<const Statement> statements, const std::optional<Expr>& pushed) {
  if (statements.empty()) return pushed ? std::optional<ArmValue>(ArmValue{false, *pushed}) : std::nullopt;
  // What follows a return is never reached (the structuring lets a return fall through to
  // the next block, so an arm may hold such code).
  if (const auto* r = getIf<stmt::Return>(statements[0])) return ArmValue{true, r->value};
  // A test whose arms meet at once (`if c: pass`), as the compiler leaves `c or True`: it drops
  // the constant, and the jump lands on its own next instruction. In a value the test is
  // still made, once, before the rest's value: `v if c or True else v`.
  // (Only an if whose arm starts with filler, or is empty, can be one: looked at first, since
  // nested if statements come here at every level.)
  const auto* first = getIf<stmt::If>(statements[0]);
  const bool mayBeFixed = first != nullptr && (first->body.empty() || isFiller(first->body.front()));
  if (auto fixed = mayBeFixed ? leadingFixedTest(statements) : std::nullopt) {
    auto rest = statementsValue(withoutFiller(statements.subspan(fixed->statements)), pushed);
    if (!rest) return std::nullopt;
    return ArmValue{rest->returns, expr::Conditianal{std::move(fixed->value), rest->value, rest->value}};
  }
  if (statements.size() == 1) return std::nullopt;
  const auto* test = first;
  const auto* otherwise = getIf<stmt::Else>(statements[1]);
  if (test == nullptr || otherwise == nullptr) return std::nullopt;
  Body whenTrue = withoutFiller(test->body);
  auto a = statementsValue(whenTrue, std::nullopt);
  if (!a || !a->returns) return std::nullopt;
  Body rest = withoutFiller(otherwise->body);
  rest.insert(rest.end(), statements.begin() + 2, statements.end());
  auto b = statementsValue(rest, pushed);
  if (!b) return std::nullopt;
  return ArmValue{b->returns, expr::Conditianal{test->condition, a->value, b->value}};
}

// statementsValue of the statements without their filler, copied only for the shape that
// needs the list (an if statement first): any other first statement decides at once.
std::optional<ArmValue> valueWithoutFiller(std::span<const Statement> statements, const std::optional<Expr>& pushed) {
  auto first = std::find_if_not(statements.begin(), statements.end(), isFiller);
  if (first == statements.end()) return statementsValue({}, pushed);
  if (!is<stmt::If>(*first)) {
    if (const auto* r = getIf<stmt::Return>(*first)) return ArmValue{true, r->value};
    return std::nullopt;
  }
  return statementsValue(withoutFiller(statements), pushed);
}

struct Arm {
  Body statements;
  Build state;
};

Arm buildArm(Builder& run, const Build& state, const Blocks& blocks) {
  run.restart(state.stack);
  Body statements = buildBodyOn(run, blocks);
  return {std::move(statements), run.settle()};
}

// The value an arm stands for, its pushed value expected on `below`.
std::optional<ArmValue> armValue(const Arm& arm, const Stack& below) {
  std::optional<Expr> pushed;
  if (!arm.state.stack.empty() && arm.state.stack.rest().sameAs(below)) pushed = arm.state.stack.top();
  return valueWithoutFiller(arm.statements, pushed);
}

// The value of the fall-through arm of a chain's link: as any arm's, or a chain returned by
// the code after this branch, which then finds its placeholder under it (see keepBranch).
std::optional<ArmValue> chainLinkValue(const Arm& arm, const Stack& below) {
  if (auto v = armValue(arm, below)) return v;
  const Stack& s = arm.state.stack;
  if (!emptyStatements(arm.statements) || s.empty() || s.rest().empty()) return std::nullopt;
  if (!is<expr::TDummy>(s.rest().top()) || !s.rest().rest().sameAs(below)) return std::nullopt;
  return ArmValue{true, s.top()};
}

// ---- Tests that share their continuation.
//
// `(a and b) or c` compiles to a POP_JUMP_IF_FALSE from a to c, then b with a
// JUMP_IF_TRUE_OR_POP past c: both a's failure and b's fall-through lead to c. The arm after
// such a test is pending: an expression whose failure continues at a known arm.

struct Pending {
  Expr expr;    // the tested expression
  BinOp op;     // BoolOr: the value is kept when true, else `fall` runs; BoolAnd the other way
  Blocks fall;  // where the value's failure continues
};

bool sameStart(const Blocks& a, const Blocks& b) { return !a.empty() && !b.empty() && a.front().row() == b.front().row(); }

// A test that leaves the stack it found and makes no statement.
std::optional<Tested> plainTest(Builder& run, const Build& state, const Cond& condition) {
  Tested t = runTest(run, state, condition);
  if (!emptyStatements(t.statements) || !t.below.stack.sameAs(state.stack)) return std::nullopt;
  return t;
}

// An arm that is one value-keeping test whose kept value ends the expression, or one
// popping test whose failure continues where the pending arm after it continues:
// `a and <b or …>` fails where `b or …` does, so `(a and b) or …` is pending too.
std::optional<Pending> pendingArm(Builder& run, const Build& state, const Blocks& arm) {
  if (arm.size() != 1) return std::nullopt;
  const auto* branch = getIf<block::BIf>(arm.front().block());
  if (branch == nullptr) return std::nullopt;
  if (branch->valueFlag) {
    if (!branch->falseArm.empty()) return std::nullopt;
    auto t = plainTest(run, state, branch->condition);
    if (!t) return std::nullopt;
    return Pending{t->value, t->onTrue ? BinOp::BoolOr : BinOp::BoolAnd, branch->trueArm};
  }
  auto t = plainTest(run, state, branch->condition);
  if (!t) return std::nullopt;
  // Jump on false: `(v and …) or`; jump on true: `(v or …) and`.
  const BinOp inner = t->onTrue ? BinOp::BoolOr : BinOp::BoolAnd;
  const BinOp outer = t->onTrue ? BinOp::BoolAnd : BinOp::BoolOr;
  auto p = pendingArm(run, state, branch->trueArm);
  if (!p || p->op != outer || !sameStart(p->fall, branch->falseArm)) return std::nullopt;
  return Pending{boolJoin(inner, t->value, p->expr), outer, branch->falseArm};
}

// Whether the blocks end with the return (a basic block whose last instruction is
// RETURN_VALUE, or a branch whose arms both do).
bool endsAtReturn(const Blocks& blocks) {
  if (blocks.empty()) return false;
  return match(
      blocks.back().block(),
      [](const block::BBasic& b) {
        const std::span<const Instruction> instructions = b.instructions.cleanedView();
        return !instructions.empty() && instructions.back().opcode == OpCode::RETURN_VALUE;
      },
      [](const block::BIf& b) { return endsAtReturn(b.trueArm) && endsAtReturn(b.falseArm); },
      [](const block::BWith&) { return false; }, [](const block::BExcept&) { return false; },
      [](const block::BFinally&) { return false; }, [](const block::BWhile&) { return false; },
      [](const block::BFor&) { return false; });
}

// ---- The two kinds of branch.

// `if a < b < c:` where a later operand of the chain holds a branch of its own (a conditional
// expression, an and/or) comes here unfolded: the structuring could not fold the tests, so the
// fall-through arm tests the rest of the chain, which takes the copy of b, and the jump arm
// drops that copy (an expression statement of it), then goes where the chain's failure goes.
// Read apart, b would be evaluated twice.
//
// The rest of the chain may be the first operand of a longer condition (`a < b < c or y`,
// `not a < b < c and y`): where the first comparison fails, the whole chain is false, and the
// jump arm goes on with what the condition then still tests.

// A condition with its leftmost operand known false: always false, always true, or what is left
// to test. Only and, or and not are seen through, as the compiler's jumps go.
struct KnownPart {
  std::optional<bool> always;
  Expr rest;
};

// The operand of a `not`, and the two of an and/or; none for any other expression.
const Expr* notOperand(const Expr& e) {
  const auto* u = getIf<expr::Unary>(e);
  return u != nullptr && u->op == UnOp::Not ? &u->operand : nullptr;
}
const expr::Binary* boolOpOf(const Expr& e) {
  const auto* b = getIf<expr::Binary>(e);
  return isBoolOp(b) ? b : nullptr;
}

// The leftmost operand of a condition, through and, or, not and the test of a conditional
// expression (computed before either arm).
const Expr& leftmostOperand(const Expr& e) {
  if (const Expr* operand = notOperand(e)) return leftmostOperand(*operand);
  if (const auto* b = boolOpOf(e)) return leftmostOperand(b->left);
  if (const auto* c = getIf<expr::Conditianal>(e)) return leftmostOperand(c->condition);
  return e;
}

KnownPart withLeftmostFalse(const Expr& e) {
  if (const Expr* operand = notOperand(e)) {
    KnownPart inner = withLeftmostFalse(*operand);
    if (inner.always) return {!*inner.always, e};
    return {std::nullopt, expr::Unary{UnOp::Not, inner.rest}};
  }
  // `x if t else y` with t decided is x or y; with t left to test, the same on what is left.
  if (const auto* c = getIf<expr::Conditianal>(e)) {
    KnownPart test = withLeftmostFalse(c->condition);
    if (test.always) return {std::nullopt, *test.always ? c->whenTrue : c->whenFalse};
    return {std::nullopt, expr::Conditianal{test.rest, c->whenTrue, c->whenFalse}};
  }
  const auto* b = boolOpOf(e);
  if (b == nullptr) return {false, e};
  KnownPart l = withLeftmostFalse(b->left);
  if (!l.always) return {std::nullopt, expr::Binary{false, b->op, l.rest, b->right}};
  // `false or r` and `true and r` go on with r; `false and r` and `true or r` are decided.
  if (*l.always == (b->op == BinOp::BoolAnd)) return {std::nullopt, b->right};
  return {*l.always, e};
}

// The condition with its leftmost operand replaced.
Expr withLeftmost(const Expr& e, const Expr& operand) {
  if (const Expr* inner = notOperand(e)) return expr::Unary{UnOp::Not, withLeftmost(*inner, operand)};
  if (const auto* b = boolOpOf(e)) return expr::Binary{false, b->op, withLeftmost(b->left, operand), b->right};
  if (const auto* c = getIf<expr::Conditianal>(e)) {
    return expr::Conditianal{withLeftmost(c->condition, operand), c->whenTrue, c->whenFalse};
  }
  return operand;
}

// The condition of the fall-through arm with the tested first comparison joined to the chain
// its leftmost operand goes on with, and what the condition leaves when that comparison fails.
struct LinkedCondition {
  Expr condition;
  KnownPart failed;
};

std::optional<LinkedCondition> linkedCondition(const Tested& t, const Expr& middle, const Expr& rest) {
  auto chain = linkedChain(t.value, middle, leftmostOperand(rest));
  if (!chain) return std::nullopt;
  return LinkedCondition{withLeftmost(rest, *chain), withLeftmostFalse(rest)};
}

// Whether the jump arm starts (filler aside) by dropping the very node MIDDLE: the copy a
// chained comparison keeps.
bool dropsCopy(const Body& jump, const Expr& middle) {
  const auto first = std::find_if_not(jump.begin(), jump.end(), isFiller);
  if (first == jump.end()) return false;
  const auto* drop = getIf<stmt::Expr>(*first);
  return drop != nullptr && drop->value.identity() == middle.identity();
}

std::optional<Body> chainStatement(const Tested& t, const Arm& fall, const Arm& jump) {
  if (t.onTrue || t.below.stack.empty()) return std::nullopt;
  const Expr& middle = t.below.stack.top();
  // The shape is tested on the arms in place (every statement read, as a copy would); the
  // jump arm is copied only where it has it.
  std::array<const Statement*, 2> inner{};
  std::size_t innerSize = 0;
  for (const auto& s : fall.statements) {
    if (isFiller(s)) continue;
    if (innerSize < inner.size()) inner[innerSize] = &s;
    ++innerSize;
  }
  if (innerSize != 2 || !dropsCopy(jump.statements, middle)) return std::nullopt;
  const auto* test = getIf<stmt::If>(*inner[0]);
  const auto* otherwise = getIf<stmt::Else>(*inner[1]);
  if (test == nullptr || otherwise == nullptr) return std::nullopt;
  auto linked = linkedCondition(t, middle, test->condition);
  if (!linked) return std::nullopt;
  const Body dropped = withoutFiller(jump.statements);
  const Body afterDrop(dropped.begin() + 1, dropped.end());
  const Body ifArm = withoutFiller(test->body);
  const Body elseArm = withoutFiller(otherwise->body);
  // Where the first comparison fails the jump arm does what the if statement then does: one
  // of its arms, or the same if statement on what is left of the condition.
  bool same = false;
  if (linked->failed.always) {
    same = afterDrop == (*linked->failed.always ? ifArm : elseArm);
  } else if (afterDrop.size() == 2) {
    const auto* restTest = getIf<stmt::If>(afterDrop[0]);
    const auto* restElse = getIf<stmt::Else>(afterDrop[1]);
    same = restTest != nullptr && restElse != nullptr && restTest->condition == linked->failed.rest &&
           withoutFiller(restTest->body) == ifArm && withoutFiller(restElse->body) == elseArm;
  }
  if (!same) return std::nullopt;
  return Body{stmt::If{linked->condition, test->body}, stmt::Else{otherwise->body}};
}

// The same unfolded chain as the test of a conditional expression: the fall-through arm is
// `x if <the rest of the chain …> else y`, taking the copy of b; the jump arm drops the copy,
// then gives what that conditional expression gives where the first comparison fails.
std::optional<ArmValue> chainConditional(const Tested& t, const Arm& fall, const Arm& jump) {
  if (t.onTrue || t.below.stack.empty()) return std::nullopt;
  const Expr& middle = t.below.stack.top();
  const Stack below = t.below.stack.rest();
  auto a = armValue(fall, below);
  const auto* test = a ? getIf<expr::Conditianal>(a->value) : nullptr;
  if (test == nullptr) return std::nullopt;
  if (!dropsCopy(jump.statements, middle)) return std::nullopt;
  const Body dropped = withoutFiller(jump.statements);
  std::optional<Expr> pushed;
  if (!jump.state.stack.empty() && jump.state.stack.rest().sameAs(below)) pushed = jump.state.stack.top();
  auto b = statementsValue(std::span<const Statement>(dropped).subspan(1), pushed);
  if (!b || b->returns != a->returns) return std::nullopt;
  auto linked = linkedCondition(t, middle, test->condition);
  if (!linked) return std::nullopt;
  const Expr expected = linked->failed.always
                            ? (*linked->failed.always ? test->whenTrue : test->whenFalse)
                            : Expr(expr::Conditianal{linked->failed.rest, test->whenTrue, test->whenFalse});
  if (b->value != expected) return std::nullopt;
  return ArmValue{a->returns, expr::Conditianal{linked->condition, test->whenTrue, test->whenFalse}};
}

// Whether the stack holds part of a value being built: anything but what statements leave
// on it (a loop's or a handler's placeholders, a chained comparison's dropped copy, the None a
// try body hands its finally clause, the collection a comprehension's body adds to).
bool buildingValue(const Stack& stack) {
  for (Stack s = stack; !s.empty(); s = s.rest()) {
    const ExprNode& e = *s.top();
    if (is<expr::TDummy>(e) || is<expr::None>(e)) continue;
    const auto* c = getIf<expr::Collection>(e);
    if (c != nullptr && c->elements.empty()) continue;
    return true;
  }
  return false;
}

Built<Body> statementForm(Body statements, const Tested& t, Arm fall, Arm jump) {
  if (auto chain = chainStatement(t, fall, jump)) {
    statements.insert(statements.end(), std::make_move_iterator(chain->begin()), std::make_move_iterator(chain->end()));
    return {std::move(statements), Build{t.below.stack.rest(), t.below.code}};
  }
  // The jump arm drops the copy a chained comparison keeps, but the chain was not rebuilt:
  // read apart, the copied operand would be evaluated twice, or a value the rest of the chain
  // computed would be lost.
  if (!t.onTrue && !t.below.stack.empty() && dropsCopy(jump.statements, t.below.stack.top())) {
    failPlain("popBranch: A chained comparison could not be rebuilt.");
  }
  // A test whose arms meet at once (`x or True`, see flow/fixed_tests.h) that the structuring
  // could not make a branch of a value: made a statement while a value is being built, it
  // would be tested before what the value computed first.
  const auto untouched = [&](const Arm& arm) {
    return emptyStatements(arm.statements) && arm.state.stack.sameAs(t.below.stack);
  };
  if (untouched(fall) && untouched(jump) && buildingValue(t.below.stack)) {
    failPlain("popBranch: A test with a fixed outcome inside a value could not be rebuilt.");
  }
  statements.push_back(stmt::If{t.holds, std::move(fall.statements)});
  statements.push_back(stmt::Else{std::move(jump.statements)});
  return {std::move(statements), t.below};
}

// The value of an expression branch, left for the code after it.
Built<Body> valueResult(Body statements, const Build& below, const Expr& value) {
  return {std::move(statements), push(below, value)};
}

// A branch on a jump that keeps its value (JUMP_IF_FALSE_OR_POP, JUMP_IF_TRUE_OR_POP):
// `x and <fall-through>` or `x or <fall-through>`, or the link of a chained comparison.
Built<Body> keepBranch(Builder& run, const Build& state, const Cond& condition, const Blocks& fallThrough,
                       const Blocks& jumpTarget) {
  Tested t = runTest(run, state, condition);
  const Build& rest = t.below;
  Arm fall = buildArm(run, rest, fallThrough);
  Arm jump = buildArm(run, push(rest, t.holds), jumpTarget);
  Body statements = std::move(t.statements);
  const bool compound = !is<cond::CBlock>(condition);
  const BinOp op = t.onTrue ? BinOp::BoolOr : BinOp::BoolAnd;

  // `a < b < c`: the fall-through arm compares the copy of b that lies under a < b, and the
  // jump arm (ROT_TWO, POP_TOP) drops that copy; so does the code after the branch when the
  // jump arm is empty, which here finds a placeholder in its place.
  if (!compound && !t.onTrue && !rest.stack.empty()) {
    const Expr& middle = rest.stack.top();
    const Stack below = rest.stack.rest();
    if (auto v = chainLinkValue(fall, below)) {
      if (auto chain = linkedChain(t.value, middle, v->value)) {
        Build after{below, rest.code};
        if (v->returns && jumpTarget.empty()) return valueResult(std::move(statements), push(after, expr::TDummy{}), *chain);
        if (v->returns) {
          statements.push_back(stmt::Return{*chain});
          return {std::move(statements), after};
        }
        return valueResult(std::move(statements), after, *chain);
      }
    }
  }

  // The and/or of the tested value and the fall-through arm's value, in the jump's sense.
  auto joined = [&](const Expr& v) { return compound ? combine(t.holds, v) : boolJoin(op, t.value, v); };
  auto v = armValue(fall, rest.stack);
  if (!v) {
    // No value form: what the arm holds is not known to be an expression. Its value is still
    // taken; statements it makes besides would be lost, and the output would no longer do what
    // the byte-code does.
    const Body made = withoutFiller(fall.statements);
    if (made.size() > 1 || (made.size() == 1 && !is<stmt::Return>(made.front()))) {
      failPlain("keepBranch: An and/or operand makes statements.");
    }
    if (const auto* r = finalReturn(fall.statements)) {
      statements.push_back(stmt::Return{joined(r->value)});
      return {std::move(statements), rest};
    }
    return valueResult(std::move(statements), rest, joined(topOf(fall.state)));
  }
  Expr value = joined(v->value);
  if (v->returns && !emptyStatements(jump.statements)) {
    statements.push_back(stmt::Return{value});
    return {std::move(statements), rest};
  }
  return valueResult(std::move(statements), rest, value);
}

// A branch on a jump that pops its value: a conditional expression, an and/or whose operands
// share their continuation, or an if statement.
Built<Body> popBranch(Builder& run, const Build& state, const Cond& condition, const Blocks& fallThrough,
                      const Blocks& jumpTarget) {
  Tested t = runTest(run, state, condition);
  const Build& rest = t.below;
  Body statements = std::move(t.statements);

  // `(x and …) or <jump arm>` / `(x or …) and <jump arm>`: the fall-through arm is pending
  // and continues at the jump arm, so it is not built (it is a copy of the jump arm).
  if (auto p = pendingArm(run, rest, fallThrough)) {
    const BinOp inner = t.onTrue ? BinOp::BoolOr : BinOp::BoolAnd;
    const BinOp outer = t.onTrue ? BinOp::BoolAnd : BinOp::BoolOr;
    if (p->op == outer && sameStart(p->fall, jumpTarget)) {
      Arm jump = buildArm(run, rest, jumpTarget);
      if (auto v = armValue(jump, rest.stack)) {
        Expr value = boolJoin(outer, boolJoin(inner, t.value, p->expr), v->value);
        if (v->returns) {
          statements.push_back(stmt::Return{value});
          return {std::move(statements), rest};
        }
        return valueResult(std::move(statements), rest, value);
      }
    }
  }

  Arm fall = buildArm(run, rest, fallThrough);
  Arm jump = buildArm(run, rest, jumpTarget);
  auto a = armValue(fall, rest.stack);
  auto b = a ? armValue(jump, rest.stack) : std::nullopt;  // needed only with a
  // `a if c else b`: each arm leaves its value for the code after the branch or returns it.
  // An arm returns inside an expression only where the compiler turned its jump to a
  // RETURN_VALUE into one, so where the other arm leaves a value, the code after the branch
  // is that RETURN_VALUE. (At the level of statements an arm that returns is joined with the
  // code after it and the other arm is empty: `if c: return a` stays a statement.)
  // Both arms returning are `return x if c else y` only where each ends at its return: the
  // if statement `if c: return x else: return y` leaves the jump that ends its first arm
  // after the return, a block that nothing reaches.
  if (a && b && !(a->returns && b->returns && !(endsAtReturn(fallThrough) && endsAtReturn(jumpTarget)))) {
    Expr value = expr::Conditianal{t.holds, a->value, b->value};
    if (a->returns && b->returns) {
      statements.push_back(stmt::Return{value});
      return {std::move(statements), rest};
    }
    return valueResult(std::move(statements), rest, value);
  }
  if (auto v = chainConditional(t, fall, jump)) {
    Build after{t.below.stack.rest(), t.below.code};
    if (v->returns) {
      statements.push_back(stmt::Return{v->value});
      return {std::move(statements), after};
    }
    return valueResult(std::move(statements), after, v->value);
  }
  return statementForm(std::move(statements), t, std::move(fall), std::move(jump));
}

}  // namespace

Built<Body> buildCondition(const Build& state, const Cond& condition, Fillers fillers) {
  return match(
      condition, [&](const cond::CBlock& c) { return buildBlockP(state, c.block, fillers); },
      [&](const cond::CTrue&) { return Built<Body>{{}, push(state, trueValue())}; },
      [&](const cond::CNot& c) {
        auto inner = buildCondition(state, c.operand, fillers);
        auto value = pop(inner.state);
        // The negation of a jump-if-true test is the tested value itself: no `not not`.
        return Built<Body>{std::move(inner.value), push(value.state, negated(value.value))};
      },
      [&](const cond::CAnd& c) { return buildBoolOp(state, c.left, c.right, BinOp::BoolAnd, fillers); },
      [&](const cond::COr& c) { return buildBoolOp(state, c.left, c.right, BinOp::BoolOr, fillers); },
      [&](const cond::CIf& c) { return buildConditionalTest(state, c, fillers); },
      [&](const cond::CPrefixed& c) {
        // The prefix leaves the operands the test takes, after the statements its first block
        // makes before them (a while loop's test has none: see whileStatement).
        auto prefix = buildBody(state, c.prefix);
        auto test = buildCondition(prefix.state, c.test, fillers);
        prefix.value.insert(prefix.value.end(), test.value.begin(), test.value.end());
        return Built<Body>{std::move(prefix.value), std::move(test.state)};
      });
}

Built<Body> buildConditionalTest(const Build& state, const cond::CIf& c, Fillers fillers) {
  auto test = buildCondition(state, c.test, fillers);
  auto x = pop(test.state);
  // Each arm starts from the stack the test left.
  auto then = buildCondition(x.state, c.then, fillers);
  auto y = pop(then.state);
  auto otherwise = buildCondition(x.state, c.otherwise, fillers);
  auto z = pop(otherwise.state);
  Body statements = std::move(test.value);
  statements.insert(statements.end(), then.value.begin(), then.value.end());
  statements.insert(statements.end(), otherwise.value.begin(), otherwise.value.end());
  // Both arms negated (tests that jump when true): `not (a if c else b)`, as it most likely
  // was written; the jumps are the same.
  const Expr* ny = notOperand(y.value);
  const Expr* nz = notOperand(z.value);
  if (ny != nullptr && nz != nullptr) {
    return {std::move(statements), push(y.state, expr::Unary{UnOp::Not, expr::Conditianal{x.value, *ny, *nz}})};
  }
  return {std::move(statements), push(y.state, expr::Conditianal{x.value, y.value, z.value})};
}

namespace {

// X linked with the first operand of the `op` operations of E (their left operands down), which
// shares the node MIDDLE with it; the operations kept around the chain.
std::optional<Expr> linkedFirstOperand(const Expr& x, const Expr& middle, const Expr& e, BinOp op) {
  const auto* b = getIf<expr::Binary>(e);
  if (b == nullptr || b->inPlace || b->op != op) {
    if (op == BinOp::BoolAnd) return linkedChain(x, middle, e);
    // Under `or` both are negated: `not (a < b) or not (b < c)` is `not a < b < c`.
    const Expr* nx = notOperand(x);
    const Expr* ne = notOperand(e);
    if (nx == nullptr || ne == nullptr) return std::nullopt;
    auto chain = linkedChain(*nx, middle, *ne);
    if (!chain) return std::nullopt;
    return Expr(expr::Unary{UnOp::Not, *chain});
  }
  auto left = linkedFirstOperand(x, middle, b->left, op);
  if (!left) return std::nullopt;
  return Expr(expr::Binary{false, op, *left, b->right});
}

}  // namespace

Built<Body> buildBoolOp(const Build& state, const Cond& left, const Cond& right, BinOp op, Fillers fillers) {
  auto a = buildCondition(state, left, fillers);
  auto x = pop(a.state);
  auto b = buildCondition(x.state, right, fillers);
  auto y = pop(b.state);
  Body statements = std::move(a.value);
  statements.insert(statements.end(), b.value.begin(), b.value.end());
  // The links of a chained comparison test one after the other: `a < b and b < c` with the
  // very same b is `a < b < c`; `not (a < b) or not (b < c)` is its negation.
  if (!x.state.stack.empty()) {
    const Expr& middle = x.state.stack.top();
    if (op == BinOp::BoolAnd) {
      if (auto chain = linkedChain(x.value, middle, y.value)) return {std::move(statements), push(y.state, *chain)};
      // The rest of the chain first in a longer `and` (a tested value computed with branches
      // of its own, as `(c if x else 0)` in `a < b <= (c if x else 0) < 9 and y`): `a < b and
      // (b <= m < 9 and y)` is `a < b <= m < 9 and y`.
      if (auto joined = linkedFirstOperand(x.value, middle, y.value, BinOp::BoolAnd)) {
        return {std::move(statements), push(y.state, *joined)};
      }
    } else {
      const auto* nx = getIf<expr::Unary>(x.value);
      const auto* ny = getIf<expr::Unary>(y.value);
      if (nx != nullptr && ny != nullptr && nx->op == UnOp::Not && ny->op == UnOp::Not) {
        if (auto chain = linkedChain(nx->operand, middle, ny->operand)) {
          return {std::move(statements), push(y.state, expr::Unary{UnOp::Not, *chain})};
        }
      }
      // The same first in a longer `or`.
      if (auto joined = linkedFirstOperand(x.value, middle, y.value, BinOp::BoolOr)) {
        return {std::move(statements), push(y.state, *joined)};
      }
    }
  }
  // `not a or not b` is `not (a and b)` (and the dual), one negation for two, evaluating the
  // same operands and giving the same truth value. Printed with the negations inside, a
  // negated `is` or `in` test would moreover compile to `is not` or `not in`, a jump the other
  // way round.
  const auto* nx = getIf<expr::Unary>(x.value);
  const auto* ny = getIf<expr::Unary>(y.value);
  if (nx != nullptr && ny != nullptr && nx->op == UnOp::Not && ny->op == UnOp::Not) {
    const BinOp dual = op == BinOp::BoolAnd ? BinOp::BoolOr : BinOp::BoolAnd;
    return {std::move(statements),
            push(y.state, expr::Unary{UnOp::Not, expr::Binary{false, dual, nx->operand, ny->operand}})};
  }
  return {std::move(statements), push(y.state, expr::Binary{false, op, x.value, y.value})};
}

Built<Body> ifStatement(const Build& state, bool keepValue, const Cond& condition, const Blocks& fallThrough,
                        const Blocks& jumpTarget) {
  Builder run(state);
  return keepValue ? keepBranch(run, state, condition, fallThrough, jumpTarget)
                   : popBranch(run, state, condition, fallThrough, jumpTarget);
}

Body ifStatement(Builder& run, bool keepValue, const Cond& condition, const Blocks& fallThrough,
                 const Blocks& jumpTarget) {
  const Build state = run.settle();
  auto built = keepValue ? keepBranch(run, state, condition, fallThrough, jumpTarget)
                         : popBranch(run, state, condition, fallThrough, jumpTarget);
  run.restart(std::move(built.state.stack));
  return std::move(built.value);
}

std::optional<FixedTest> leadingFixedTest(std::span<const Statement> statements) {
  auto onlyFiller = [](const Body& body) { return std::all_of(body.begin(), body.end(), isFiller); };
  const auto* test = statements.empty() ? nullptr : getIf<stmt::If>(statements[0]);
  if (test == nullptr || !onlyFiller(test->body)) return std::nullopt;
  const auto* otherwise = statements.size() > 1 ? getIf<stmt::Else>(statements[1]) : nullptr;
  if (otherwise != nullptr && !onlyFiller(otherwise->body)) return std::nullopt;
  const std::size_t taken = otherwise != nullptr ? 2 : 1;
  // A test that always holds already (`True if x else True`, both constant arms dropped) is
  // its own value.
  if (alwaysTrue(test->condition)) return FixedTest{test->condition, taken};
  // `if c: pass` jumps past its empty arm when c is false; `<not c> or True` jumps to what
  // follows when `not c` is true, the same jump.
  return FixedTest{expr::Binary{false, BinOp::BoolOr, negated(test->condition), trueValue()},
                   otherwise != nullptr ? std::size_t{2} : std::size_t{1}};
}

std::optional<Expr> returnedValue(const Body& body) {
  auto v = valueWithoutFiller(body, std::nullopt);
  if (!v || !v->returns) return std::nullopt;
  return v->value;
}

}  // namespace quorvex
