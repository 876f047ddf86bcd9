#include "statements/block_builder.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

#include "statements/if_statement.h"
#include "statements/statement_builder.h"
#include "tree/else_arms.h"

namespace quorvex {

namespace {

Build pushDummy(const Build& state) { return push(state, expr::TDummy{}); }

bool onlyPass(const Body& body) {
  return std::all_of(body.begin(), body.end(), [](const Statement& s) { return is<stmt::Pass>(s); });
}

// The body of the loop statement that a while or for record built (its last statement).
const Body* loopBodyOf(const Body& statements) {
  if (statements.empty()) return nullptr;
  if (const auto* w = getIf<stmt::While>(statements.back())) return &w->body;
  if (const auto* f = getIf<stmt::For>(statements.back())) return &f->body;
  return nullptr;
}

// The row where the else clause of the statement built from record B ends, when it has one
// that must stay an else clause. A try record knows it. A loop's else code lies between the
// loop's end and the exit row of its SETUP_LOOP block (LOOPEXIT), where break jumps; it stays a
// clause whether the body breaks out or not (without a break it always runs, as the code
// after the loop would, and compiles back to the same code only as a clause).
std::optional<std::int64_t> elseEnd(const Block& b, const Body& built, std::optional<std::int64_t> loopExit) {
  if (const auto* t = getIf<block::BExcept>(b)) return t->elseEnd;
  if (!loopExit || loopBodyOf(built) == nullptr) return std::nullopt;
  return loopExit;
}

// Whether the list ends in a return followed by a block that the clean-up left without
// instructions (a try body's POP_BLOCK, a clause's POP_EXCEPT and exit jump) or with only the
// None a finally clause is entered with: code after a return survives only where a jump
// landed, so the return closed a compound statement there (an if whose else arm the source
// wrote).
bool endsAtSurvivingBlock(const Blocks& body) {
  if (body.size() < 2 || body[body.size() - 2].opcode() != OpCode::RETURN_VALUE) return false;
  const auto* basic = getIf<block::BBasic>(body.back().block());
  // A try/finally body's POP_BLOCK comes with the LOAD_CONST of the None that enters the
  // finally code.
  if (basic == nullptr) return false;
  const std::span<const Instruction> instructions = basic->instructions.cleanedView();
  return instructions.empty() || (instructions.size() == 1 && instructions[0].opcode == OpCode::LOAD_CONST);
}

}  // namespace

namespace {

// buildBlocks, each block's statement list handed to `take` with the number of records after it
// whose lists are empty (the else clause built into it).
template <class Take>
Build buildBlocksInto(const Build& state, const Blocks& blocks, Take&& take) {
  Build current = state;
  std::optional<std::int64_t> loopExit;  // of the last SETUP_LOOP block, until its loop is built
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    const BlockP& b = blocks[k];
    const BlockRecord& record = b.record();
    auto built = buildBlock(current, record.block);
    current = std::move(built.state);
    Body statements = std::move(built.value);
    const bool loop = is<block::BWhile>(record.block) || is<block::BFor>(record.block);
    const std::optional<std::int64_t> end = elseEnd(record.block, statements, loop ? loopExit : std::nullopt);
    if (loop) loopExit.reset();
    if (record.opcode == OpCode::SETUP_LOOP) loopExit = blockJumpRow(b);
    // The records of the else clause follow, up to the first at its end row or later; they
    // are built on the stack the statement left, as they would be after it.
    std::size_t last = k;
    while (end && last + 1 < blocks.size() && blocks[last + 1].row() < *end) ++last;
    if (last > k) {
      auto clause = buildBody(current, Blocks(blocks.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                                              blocks.begin() + static_cast<std::ptrdiff_t>(last) + 1));
      current = std::move(clause.state);
      if (onlyPass(clause.value)) {
        statements.insert(statements.end(), clause.value.begin(), clause.value.end());
      } else {
        statements.push_back(stmt::Else{std::move(clause.value)});
      }
    }
    take(std::move(statements), last - k);
    k = last;  // the clause's records, built above
  }
  return current;
}

}  // namespace

Built<std::vector<Body>> buildBlocks(const Build& state, const Blocks& blocks) {
  Built<std::vector<Body>> out{{}, state};
  out.value.reserve(blocks.size());
  out.state = buildBlocksInto(state, blocks, [&](Body statements, std::size_t emptyAfter) {
    out.value.push_back(std::move(statements));
    out.value.resize(out.value.size() + emptyAfter);
  });
  return out;
}

Built<Body> buildBody(const Build& state, const Blocks& blocks) {
  // The lists joined as they are made (concatStatements of buildBlocks).
  Body body;
  Build after = buildBlocksInto(state, blocks, [&](Body statements, std::size_t) {
    if (body.empty()) {
      body = std::move(statements);
    } else {
      body.insert(body.end(), std::make_move_iterator(statements.begin()), std::make_move_iterator(statements.end()));
    }
  });
  if (endsAtSurvivingBlock(blocks)) body = placeElseArmsEndingAtTarget(body);
  return {std::move(body), std::move(after)};
}

Built<Body> buildBlockP(const Build& state, const BlockP& block) { return buildBlock(state, block.block()); }

Built<Body> buildBlock(const Build& state, const Block& block) {
  return match(
      block, [&](const block::BBasic& b) { return buildBasicBlock(state, b.instructions.cleanedView()); },
      [&](const block::BWith& b) { return withStatement(state, b.body); },
      [&](const block::BExcept& b) { return exceptStatement(state, b.body, b.handler); },
      [&](const block::BFinally& b) { return finallyStatement(state, b.body, b.handler); },
      [&](const block::BIf& b) { return ifStatement(state, b.valueFlag, b.condition, b.trueArm, b.falseArm); },
      [&](const block::BWhile& b) { return whileStatement(state, b.condition, b.body); },
      [&](const block::BFor& b) { return forStatement(state, b.body); });
}

Body buildStatements(const Ref<Code>& code, const Blocks& blocks) {
  return buildBody(startBuild(code), blocks).value;
}

Built<Body> withStatement(const Build& state, const Blocks& body) {
  auto context = pop(state);
  auto inner = buildBody(pushDummy(context.state), body);
  return {{stmt::With{context.value, std::nullopt, std::move(inner.value)}}, std::move(inner.state)};
}

Built<Body> forStatement(const Build& state, const Blocks& body) {
  auto iterable = pop(state);
  auto inner = buildBody(pushDummy(iterable.state), body);
  return {{stmt::For{expr::TDummy{}, iterable.value, std::move(inner.value)}}, std::move(inner.state)};
}

Built<Body> exceptStatement(const Build& state, const Blocks& body, const Blocks& handler) {
  auto tried = buildBody(state, body);
  // On entry to a handler the interpreter holds the traceback, the value and the type.
  auto handled = buildBody(pushDummy(pushDummy(pushDummy(tried.state))), handler);
  return {{stmt::Try{std::move(tried.value)}, stmt::Except{std::nullopt, std::move(handled.value)}},
          std::move(handled.state)};
}

Built<Body> finallyStatement(const Build& state, const Blocks& body, const Blocks& handler) {
  auto tried = buildBody(state, body);
  auto final = buildBody(tried.state, handler);
  return {{stmt::Try{std::move(tried.value)}, stmt::Finally{std::move(final.value)}}, std::move(final.state)};
}

Built<Body> whileStatement(const Build& state, const Cond& condition, const Blocks& body) {
  auto test = buildCondition(state, condition);
  auto value = pop(test.state);
  auto loop = buildBody(value.state, body);
  Body statements = std::move(test.value);
  statements.push_back(stmt::While{value.value, std::move(loop.value)});
  return {std::move(statements), std::move(loop.state)};
}

}  // namespace quorvex
