#include "statements/statement_builder.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>

#include "expressions/build_expression.h"

namespace quorvex {

namespace {

using Step = Built<Statement> (*)(const Build& state, std::int64_t argument);

Expr dummy() { return expr::TDummy{}; }

// The Pass an expression opcode leaves in the statement list: one shared node (per thread,
// as node counts are), not one per instruction.
const Statement& passStatement() {
  thread_local const Statement pass = stmt::Pass{};
  return pass;
}
Expr name(std::string n) { return expr::Name{std::move(n)}; }

// One step per statement opcode. The operands are named by depth when the step begins:
// x the top, y the second, z the third.

Built<Statement> popTop(const Build& state, std::int64_t) {
  auto x = pop(state);
  return {stmt::Expr{x.value}, x.state};
}

Built<Statement> storeSubscr(const Build& state, std::int64_t) {
  auto x = pop(state);
  auto y = pop(x.state);
  auto z = pop(y.state);
  return {stmt::Assign{false, expr::Index{y.value, x.value}, z.value}, z.state};
}

Built<Statement> deleteSubscr(const Build& state, std::int64_t) {
  auto x = pop(state);
  auto y = pop(x.state);
  return {stmt::Del{expr::Index{y.value, x.value}}, y.state};
}

Built<Statement> breakLoop(const Build& state, std::int64_t) { return {stmt::Break{}, state}; }

Built<Statement> continueLoop(const Build& state, std::int64_t) { return {stmt::Continue{}, state}; }

Built<Statement> returnValue(const Build& state, std::int64_t) {
  auto x = pop(state);
  return {stmt::Return{x.value}, x.state};
}

Built<Statement> importStar(const Build& state, std::int64_t) {
  auto x = pop(state);
  const auto* module = getIf<expr::TModule>(x.value);
  if (module == nullptr) fail("IMPORT_STAR: Expected a module.", kImportStarSite);
  return {stmt::Import{module->module, {{"*", "*"}}}, x.state};
}

// A store of the top value into the name the look-up gives.
template <std::string (*lookUp)(const Build&, std::int64_t), bool global>
Built<Statement> storeName(const Build& state, std::int64_t argument) {
  std::string n = lookUp(state, argument);
  auto x = pop(state);
  return {stmt::Assign{global, name(std::move(n)), x.value}, x.state};
}

template <std::string (*lookUp)(const Build&, std::int64_t)>
Built<Statement> deleteName(const Build& state, std::int64_t argument) {
  return {stmt::Del{name(lookUp(state, argument))}, state};
}

Built<Statement> storeAttr(const Build& state, std::int64_t argument) {
  std::string n = getName(state, argument);
  auto x = pop(state);
  auto y = pop(x.state);
  return {stmt::Assign{false, expr::Attr{x.value, std::move(n)}, y.value}, y.state};
}

Built<Statement> deleteAttr(const Build& state, std::int64_t argument) {
  std::string n = getName(state, argument);
  auto x = pop(state);
  return {stmt::Del{expr::Attr{x.value, std::move(n)}}, x.state};
}

Built<Statement> unpackSequence(const Build& state, std::int64_t argument) {
  auto x = pop(state);
  Build after = x.state;
  for (std::int64_t i = 0; i < argument; ++i) after = push(after, dummy());
  return {stmt::Assign{false, expr::TTuple{argument}, x.value}, after};
}

// The argument holds the number of targets before the starred one in its low byte and the
// number after it above; the stack gets, from the top, the ones before, the star, the ones after.
Built<Statement> unpackEx(const Build& state, std::int64_t argument) {
  std::int64_t before = argument & 0xFF;
  std::int64_t after = argument >> 8;
  auto x = pop(state);
  Build next = x.state;
  for (std::int64_t i = 0; i < after; ++i) next = push(next, dummy());
  next = push(next, expr::TStar{});
  for (std::int64_t i = 0; i < before; ++i) next = push(next, dummy());
  return {stmt::Assign{false, expr::TTuple{before + after + 1}, x.value}, next};
}

// raise; raise E; raise E from C (the cause C on top, the exception E below it).
Built<Statement> raiseVarargs(const Build& state, std::int64_t argument) {
  switch (argument) {
    case 0:
      return {stmt::Raise{std::nullopt}, state};
    case 1: {
      auto x = pop(state);
      return {stmt::Raise{x.value}, x.state};
    }
    case 2: {
      auto cause = pop(state);
      auto exception = pop(cause.state);
      return {stmt::RaiseFrom{exception.value, cause.value}, exception.state};
    }
    default:
      fail("RAISE_VARARGS: Unsupported argument " + std::to_string(argument), kRaiseVarargsSite);
  }
}

template <Collection kind>
Built<Statement> append(const Build& state, std::int64_t) {
  auto x = pop(state);
  return {stmt::TAppend{kind, item::Item{x.value}}, x.state};
}

Built<Statement> mapAdd(const Build& state, std::int64_t) {
  auto x = pop(state);
  auto y = pop(x.state);
  return {stmt::TAppend{Collection::Dict, item::Mapping{x.value, y.value}}, y.state};
}

std::string nameLookUp(const Build& s, std::int64_t i) { return getName(s, i); }
std::string varLookUp(const Build& s, std::int64_t i) { return getVar(s, i); }
std::string derefLookUp(const Build& s, std::int64_t i) { return getDeref(s, i); }

// The opcodes that make statements; every other one is an expression opcode.
const std::unordered_map<OpCode, Step>& statementStepTable() {
  static const std::unordered_map<OpCode, Step> steps = {
      {OpCode::POP_TOP, popTop},
      {OpCode::STORE_SUBSCR, storeSubscr},
      {OpCode::DELETE_SUBSCR, deleteSubscr},
      {OpCode::BREAK_LOOP, breakLoop},
      {OpCode::RETURN_VALUE, returnValue},
      {OpCode::IMPORT_STAR, importStar},
      {OpCode::STORE_NAME, storeName<nameLookUp, false>},
      {OpCode::DELETE_NAME, deleteName<nameLookUp>},
      {OpCode::UNPACK_SEQUENCE, unpackSequence},
      {OpCode::UNPACK_EX, unpackEx},
      {OpCode::STORE_ATTR, storeAttr},
      {OpCode::DELETE_ATTR, deleteAttr},
      {OpCode::STORE_GLOBAL, storeName<nameLookUp, true>},
      {OpCode::DELETE_GLOBAL, deleteName<nameLookUp>},
      {OpCode::CONTINUE_LOOP, continueLoop},
      {OpCode::STORE_FAST, storeName<varLookUp, false>},
      {OpCode::DELETE_FAST, deleteName<varLookUp>},
      {OpCode::RAISE_VARARGS, raiseVarargs},
      {OpCode::STORE_DEREF, storeName<derefLookUp, false>},
      {OpCode::DELETE_DEREF, deleteName<derefLookUp>},
      {OpCode::LIST_APPEND, append<Collection::List>},
      {OpCode::SET_ADD, append<Collection::Set>},
      {OpCode::MAP_ADD, mapAdd},
  };
  return steps;
}

// The statement step of every opcode, indexed by opcode (null for an expression opcode).
const std::array<Step, kOpCodeCount>& statementSteps() {
  static const std::array<Step, kOpCodeCount> steps = [] {
    std::array<Step, kOpCodeCount> t{};
    for (const auto& [op, step] : statementStepTable()) t[static_cast<std::size_t>(op)] = step;
    return t;
  }();
  return steps;
}

// A swap such as `a, b = b, a` reaches the byte-code as the values, a rotation (ROT_TWO for
// two, ROT_THREE then ROT_TWO for three: the compiler's short form of BUILD_TUPLE n followed
// by UNPACK_SEQUENCE n) and the targets' stores. Read as a plain shuffle, the stores become
// separate assignments, the later of which reads a name the earlier has already rebound. So
// where the stores that follow in the block take the values in source order, the rotation
// stands for an unpacking of the tuple of those values.

// True when, run from `state`, the instructions from `from` on make stores that take
// `values` (identical expressions) in order, with nothing but expression steps and the element
// stores of an unpacked target between them. Any other statement, a failure or the end of the
// block first means no.
bool storesTakeInOrder(Build state, const std::vector<Instruction>& instructions, std::size_t from,
                       const std::vector<Expr>& values) {
  std::size_t taken = 0;
  try {
    for (std::size_t i = from; i < instructions.size() && taken < values.size(); ++i) {
      auto step = buildInstruction(state, instructions[i]);
      state = std::move(step.state);
      if (is<stmt::Pass>(step.value)) continue;
      const auto* store = getIf<stmt::Assign>(step.value);
      if (store == nullptr) return false;
      if (store->value.identity() == values[taken].identity()) {
        ++taken;
        continue;
      }
      bool element = is<expr::TDummy>(store->value) || is<expr::TStar>(store->value);
      if (taken == 0 || !element) return false;
    }
  } catch (const Failure&) {
    // The ordinary reading meets the same failure at the same instruction.
    return false;
  }
  return taken == values.size();
}

// The number of values the rotation at `at` swaps (2 or 3), or 0 where it is no swap.
std::size_t swapWidth(const Build& state, const std::vector<Instruction>& instructions, std::size_t at) {
  std::size_t width = 0;
  // The ROT_TWO of a ROT_THREE, ROT_TWO pair belongs to the three-value form.
  bool afterRotThree = at > 0 && instructions[at - 1].opcode == OpCode::ROT_THREE;
  if (instructions[at].opcode == OpCode::ROT_TWO && !afterRotThree) width = 2;
  bool rotThreeTwo = at + 1 < instructions.size() && instructions[at].opcode == OpCode::ROT_THREE &&
                     instructions[at + 1].opcode == OpCode::ROT_TWO;
  if (rotThreeTwo) width = 3;
  if (width == 0) return 0;
  auto values = popN(state, static_cast<std::int64_t>(width), pop).value;  // top first
  for (const auto& v : values)
    if (is<expr::TEmptyStack>(v)) return 0;
  Build rotated = state;
  for (std::size_t i = 0; i + 1 < width; ++i) rotated = buildInstruction(rotated, instructions[at + i]).state;
  std::vector<Expr> sourceOrder(values.rbegin(), values.rend());
  return storesTakeInOrder(rotated, instructions, at + width - 1, sourceOrder) ? width : 0;
}

// The rotation of a swap as an unpacking: Assign False (TTuple n) of the tuple of the n values
// in source order (the deepest first), with n TDummy for the stores.
Built<Statement> unpackRotated(const Build& state, std::size_t width) {
  auto values = popN(state, static_cast<std::int64_t>(width), pop);  // top first
  std::vector<Item> items;
  items.reserve(width);
  for (auto v = values.value.rbegin(); v != values.value.rend(); ++v) items.push_back(item::Item{*v});
  Build after = values.state;
  for (std::size_t i = 0; i < width; ++i) after = push(after, dummy());
  auto count = static_cast<std::int64_t>(width);
  return {stmt::Assign{false, expr::TTuple{count}, expr::Collection{Collection::Tuple, std::move(items)}}, after};
}

}  // namespace

Built<Statement> statementForOpCode(const Build& state, OpCode opcode, std::int64_t argument) {
  if (Step step = statementSteps()[static_cast<std::size_t>(opcode)]) return step(state, argument);
  return {passStatement(), buildInStack(state, Instruction{0, opcode, argument})};
}

Built<Statement> buildInstruction(const Build& state, const Instruction& instruction) {
  return statementForOpCode(state, instruction.opcode, instruction.argument);
}

Built<Body> buildBasicBlock(const Build& state, const std::vector<Instruction>& instructions) {
  Built<Body> out{{}, state};
  out.value.reserve(instructions.size());
  for (std::size_t i = 0; i < instructions.size(); ++i) {
    if (std::size_t width = swapWidth(out.state, instructions, i); width != 0) {
      auto unpack = unpackRotated(out.state, width);
      out.value.push_back(std::move(unpack.value));
      out.state = std::move(unpack.state);
      // The ROT_TWO after a ROT_THREE: it only reorders the placeholders.
      if (width == 3) {
        auto reorder = buildInstruction(out.state, instructions[++i]);
        out.value.push_back(std::move(reorder.value));
        out.state = std::move(reorder.state);
      }
      continue;
    }
    auto step = buildInstruction(out.state, instructions[i]);
    out.value.push_back(std::move(step.value));
    out.state = std::move(step.state);
  }
  return out;
}

Body concatStatements(std::vector<Body> lists) {
  if (lists.size() == 1) return std::move(lists.front());
  Body joined;
  std::size_t size = 0;
  for (const auto& l : lists) size += l.size();
  joined.reserve(size);
  for (auto& l : lists) joined.insert(joined.end(), std::make_move_iterator(l.begin()), std::make_move_iterator(l.end()));
  return joined;
}

}  // namespace quorvex
