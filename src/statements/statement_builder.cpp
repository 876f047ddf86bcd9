#include "statements/statement_builder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>

#include "expressions/build_calls.h"
#include "expressions/build_collections.h"
#include "expressions/build_expression.h"
#include "expressions/build_functions.h"

namespace quorvex {

namespace {

using Step = Statement (*)(Builder& b, std::int64_t argument);

Expr dummy() { return expr::TDummy{}; }

// The Pass an expression opcode leaves in the statement list: one shared node (per thread,
// as node counts are), not one per instruction.
const Statement& passStatement() {
  thread_local const Statement pass = stmt::Pass{};
  return pass;
}

// One step per statement opcode. The operands are named by depth when the step begins:
// x the top, y the second, z the third.

Statement popTop(Builder& b, std::int64_t) { return stmt::Expr{b.pop()}; }

Statement storeSubscr(Builder& b, std::int64_t) {
  Expr x = b.pop();
  Expr y = b.pop();
  Expr z = b.pop();
  return stmt::Assign{false, expr::Index{std::move(y), std::move(x)}, std::move(z)};
}

Statement deleteSubscr(Builder& b, std::int64_t) {
  Expr x = b.pop();
  Expr y = b.pop();
  return stmt::Del{expr::Index{std::move(y), std::move(x)}};
}

Statement breakLoop(Builder&, std::int64_t) { return stmt::Break{}; }

Statement continueLoop(Builder&, std::int64_t) { return stmt::Continue{}; }

Statement returnValue(Builder& b, std::int64_t) { return stmt::Return{b.pop()}; }

Statement importStar(Builder& b, std::int64_t) {
  Expr x = b.pop();
  const auto* module = getIf<expr::TModule>(x);
  if (module == nullptr) fail("IMPORT_STAR: Expected a module.", kImportStarSite);
  return stmt::Import{module->module, {{"*", "*"}}};
}

// A store of the top value into the name the look-up gives.
template <const std::string& (*lookUp)(const Code&, std::int64_t), bool global>
Statement storeName(Builder& b, std::int64_t argument) {
  Expr target = expr::Name{lookUp(b.code(), argument)};
  return stmt::Assign{global, std::move(target), b.pop()};
}

template <const std::string& (*lookUp)(const Code&, std::int64_t)>
Statement deleteName(Builder& b, std::int64_t argument) {
  return stmt::Del{expr::Name{lookUp(b.code(), argument)}};
}

Statement storeAttr(Builder& b, std::int64_t argument) {
  const std::string& n = nameAt(b.code(), argument);
  Expr x = b.pop();
  Expr y = b.pop();
  return stmt::Assign{false, expr::Attr{std::move(x), n}, std::move(y)};
}

Statement deleteAttr(Builder& b, std::int64_t argument) {
  const std::string& n = nameAt(b.code(), argument);
  return stmt::Del{expr::Attr{b.pop(), n}};
}

Statement unpackSequence(Builder& b, std::int64_t argument) {
  Expr x = b.pop();
  for (std::int64_t i = 0; i < argument; ++i) b.push(dummy());
  return stmt::Assign{false, expr::TTuple{argument}, std::move(x)};
}

// The argument holds the number of targets before the starred one in its low byte and the
// number after it above; the stack gets, from the top, the ones before, the star, the ones after.
Statement unpackEx(Builder& b, std::int64_t argument) {
  std::int64_t before = argument & 0xFF;
  std::int64_t after = argument >> 8;
  Expr x = b.pop();
  for (std::int64_t i = 0; i < after; ++i) b.push(dummy());
  b.push(expr::TStar{});
  for (std::int64_t i = 0; i < before; ++i) b.push(dummy());
  return stmt::Assign{false, expr::TTuple{before + after + 1}, std::move(x)};
}

// raise; raise E; raise E from C (the cause C on top, the exception E below it).
Statement raiseVarargs(Builder& b, std::int64_t argument) {
  switch (argument) {
    case 0:
      return stmt::Raise{std::nullopt};
    case 1:
      return stmt::Raise{b.pop()};
    case 2: {
      Expr cause = b.pop();
      Expr exception = b.pop();
      return stmt::RaiseFrom{std::move(exception), std::move(cause)};
    }
    default:
      fail("RAISE_VARARGS: Unsupported argument " + std::to_string(argument), kRaiseVarargsSite);
  }
}

template <Collection kind>
Statement append(Builder& b, std::int64_t) {
  return stmt::TAppend{kind, item::Item{b.pop()}};
}

Statement mapAdd(Builder& b, std::int64_t) {
  Expr x = b.pop();
  Expr y = b.pop();
  return stmt::TAppend{Collection::Dict, item::Mapping{std::move(x), std::move(y)}};
}

// The opcodes that make statements; every other one is an expression opcode.
const std::unordered_map<OpCode, Step>& statementStepTable() {
  static const std::unordered_map<OpCode, Step> steps = {
      {OpCode::POP_TOP, popTop},
      {OpCode::STORE_SUBSCR, storeSubscr},
      {OpCode::DELETE_SUBSCR, deleteSubscr},
      {OpCode::BREAK_LOOP, breakLoop},
      {OpCode::RETURN_VALUE, returnValue},
      {OpCode::IMPORT_STAR, importStar},
      {OpCode::STORE_NAME, storeName<nameAt, false>},
      {OpCode::DELETE_NAME, deleteName<nameAt>},
      {OpCode::UNPACK_SEQUENCE, unpackSequence},
      {OpCode::UNPACK_EX, unpackEx},
      {OpCode::STORE_ATTR, storeAttr},
      {OpCode::DELETE_ATTR, deleteAttr},
      {OpCode::STORE_GLOBAL, storeName<nameAt, true>},
      {OpCode::DELETE_GLOBAL, deleteName<nameAt>},
      {OpCode::CONTINUE_LOOP, continueLoop},
      {OpCode::STORE_FAST, storeName<varAt, false>},
      {OpCode::DELETE_FAST, deleteName<varAt>},
      {OpCode::RAISE_VARARGS, raiseVarargs},
      {OpCode::STORE_DEREF, storeName<derefAt, false>},
      {OpCode::DELETE_DEREF, deleteName<derefAt>},
      {OpCode::LIST_APPEND, append<Collection::List>},
      {OpCode::SET_ADD, append<Collection::Set>},
      {OpCode::MAP_ADD, mapAdd},
  };
  return steps;
}

// The statement step of every opcode, indexed by opcode (null for an expression opcode). Made
// when the program starts (from a table made on first use), so the look-up needs no guard.
std::array<Step, kOpCodeCount> makeStatementSteps() {
  std::array<Step, kOpCodeCount> t{};
  for (const auto& [op, step] : statementStepTable()) t[static_cast<std::size_t>(op)] = step;
  return t;
}

const std::array<Step, kOpCodeCount> kStatementSteps = makeStatementSteps();

// The statement of one instruction, the working state stepped in place.
Statement statementStep(Builder& b, OpCode opcode, std::int64_t argument) {
  if (Step step = kStatementSteps[static_cast<std::size_t>(opcode)]) return step(b, argument);
  buildInStack(b, opcode, argument);
  return passStatement();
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
bool storesTakeInOrder(Builder state, std::span<const Instruction> instructions, std::size_t from,
                       const std::vector<Expr>& values) {
  std::size_t taken = 0;
  try {
    for (std::size_t i = from; i < instructions.size() && taken < values.size(); ++i) {
      Statement step = statementStep(state, instructions[i].opcode, instructions[i].argument);
      if (is<stmt::Pass>(step)) continue;
      const auto* store = getIf<stmt::Assign>(step);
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
std::size_t swapWidth(const Builder& state, std::span<const Instruction> instructions, std::size_t at) {
  std::size_t width = 0;
  // The ROT_TWO of a ROT_THREE, ROT_TWO pair belongs to the three-value form.
  bool afterRotThree = at > 0 && instructions[at - 1].opcode == OpCode::ROT_THREE;
  if (instructions[at].opcode == OpCode::ROT_TWO && !afterRotThree) width = 2;
  bool rotThreeTwo = at + 1 < instructions.size() && instructions[at].opcode == OpCode::ROT_THREE &&
                     instructions[at + 1].opcode == OpCode::ROT_TWO;
  if (rotThreeTwo) width = 3;
  if (width == 0) return 0;
  Builder popped = state;
  auto values = popped.popN(static_cast<std::int64_t>(width));  // top first
  for (const auto& v : values)
    if (is<expr::TEmptyStack>(v)) return 0;
  Builder rotated = state;
  for (std::size_t i = 0; i + 1 < width; ++i)
    statementStep(rotated, instructions[at + i].opcode, instructions[at + i].argument);
  std::vector<Expr> sourceOrder(values.rbegin(), values.rend());
  return storesTakeInOrder(std::move(rotated), instructions, at + width - 1, sourceOrder) ? width : 0;
}

// The rotation of a swap as an unpacking: Assign False (TTuple n) of the tuple of the n values
// in source order (the deepest first), with n TDummy for the stores.
Statement unpackRotated(Builder& b, std::size_t width) {
  auto values = b.popN(static_cast<std::int64_t>(width));  // top first
  std::vector<Item> items;
  items.reserve(width);
  for (auto v = values.rbegin(); v != values.rend(); ++v) items.push_back(item::Item{std::move(*v)});
  for (std::size_t i = 0; i < width; ++i) b.push(dummy());
  auto count = static_cast<std::int64_t>(width);
  return stmt::Assign{false, expr::TTuple{count}, expr::Collection{Collection::Tuple, std::move(items)}};
}

// The opcodes that may begin a step of more than one instruction: a rotation of a swap, the
// constants a keyword call, a dictionary with constant keys or a function is made of.
bool startsPair(OpCode op) { return op == OpCode::ROT_TWO || op == OpCode::ROT_THREE || op == OpCode::LOAD_CONST; }

// The statements of a basic block as they are made, added to the end of a list. The Pass
// statements of a run of expression steps go in together when the next statement does, or
// not at all where the list goes without them.
template <Fillers fillers>
class BlockStatements {
 public:
  BlockStatements(Body& out, std::size_t size) : out_(out) {
    // Room for one statement per instruction (at most that without the Pass), the list growing
    // by doubling when blocks are added one after the other.
    const std::size_t needed = out_.size() + size;
    if (needed > out_.capacity()) out_.reserve(std::max(needed, 2 * out_.capacity()));
  }
  BlockStatements(const BlockStatements&) = delete;
  BlockStatements& operator=(const BlockStatements&) = delete;
  ~BlockStatements() = default;
  void pass() {
    if constexpr (fillers == Fillers::Keep) ++passes_;
  }
  void add(Statement s) {
    if (fillers == Fillers::Keep && passes_ != 0) flush();
    out_.push_back(std::move(s));
  }
  void close() {
    if (fillers == Fillers::Keep && passes_ != 0) flush();
  }

 private:
  void flush() {
    // The room is there (one statement per instruction), so each is a plain append.
    const Statement& pass = passStatement();
    for (; passes_ != 0; --passes_) out_.push_back(pass);
  }
  Body& out_;
  std::size_t passes_ = 0;
};

// The step of the instructions from `at` on that are read together, their statements added to
// `out`; the number of instructions taken, 0 where they are read one by one.
template <Fillers fillers>
std::size_t pairStep(Builder& b, std::span<const Instruction> instructions, std::size_t at,
                     BlockStatements<fillers>& out) {
  const Instruction& first = instructions[at];
  if (first.opcode == OpCode::LOAD_CONST) {
    // The constants a keyword call's names, a dictionary's keys or a function's code object
    // and qualified name are read from (a Pass statement for each instruction).
    if (at + 1 == instructions.size()) return 0;
    const Instruction& second = instructions[at + 1];
    std::size_t taken = 0;
    if (second.opcode == OpCode::CALL_FUNCTION_KW) {
      if (onLoadNamesCallKw(b, first.argument, second.argument)) taken = 2;
    } else if (second.opcode == OpCode::BUILD_CONST_KEY_MAP) {
      if (onLoadKeysBuildConstKeyMap(b, first.argument)) taken = 2;
    } else if (second.opcode == OpCode::LOAD_CONST && at + 2 < instructions.size() &&
               instructions[at + 2].opcode == OpCode::MAKE_FUNCTION) {
      if (onLoadConstsMakeFunction(b, first.argument, second.argument, instructions[at + 2].argument)) taken = 3;
    }
    for (std::size_t i = 0; i < taken; ++i) out.pass();
    return taken;
  }
  const std::size_t width = swapWidth(b, instructions, at);
  if (width == 0) return 0;
  out.add(unpackRotated(b, width));
  if (width == 2) return 1;
  // The ROT_TWO after a ROT_THREE: it only reorders the placeholders (an expression step).
  buildInStack(b, instructions[at + 1].opcode, instructions[at + 1].argument);
  out.pass();
  return 2;
}

}  // namespace

Built<Statement> statementForOpCode(const Build& state, OpCode opcode, std::int64_t argument) {
  Builder b(state);
  Statement s = statementStep(b, opcode, argument);
  return {std::move(s), std::move(b).finish()};
}

Built<Statement> buildInstruction(const Build& state, const Instruction& instruction) {
  return statementForOpCode(state, instruction.opcode, instruction.argument);
}

Built<Body> buildBasicBlock(const Build& state, std::span<const Instruction> instructions) {
  if (instructions.empty()) return {{}, state};
  Builder b(state);
  Body out;
  appendBasicBlock(b, instructions, out);
  return {std::move(out), std::move(b).finish()};
}

namespace {

// appendBasicBlock for the one setting of the fillers.
template <Fillers fillers>
void appendStatements(Builder& b, std::span<const Instruction> instructions, Body& statements) {
  const std::size_t count = instructions.size();  // read once: the steps write other vectors
  BlockStatements<fillers> out(statements, count);
  for (std::size_t i = 0; i < count; ++i) {
    const Instruction& instruction = instructions[i];
    if (startsPair(instruction.opcode)) {
      if (std::size_t taken = pairStep(b, instructions, i, out); taken != 0) {
        i += taken - 1;
        continue;
      }
    }
    // statementStep.
    if (Step step = kStatementSteps[static_cast<std::size_t>(instruction.opcode)]) {
      out.add(step(b, instruction.argument));
    } else {
      buildInStack(b, instruction.opcode, instruction.argument);
      out.pass();
    }
  }
  out.close();
}

}  // namespace

void appendBasicBlock(Builder& b, std::span<const Instruction> instructions, Body& statements) {
  if (instructions.empty()) return;
  if (b.fillers() == Fillers::Keep) {
    appendStatements<Fillers::Keep>(b, instructions, statements);
  } else {
    appendStatements<Fillers::Drop>(b, instructions, statements);
  }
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
