#include "statements/block_builder.h"

#include <utility>

#include "statements/if_statement.h"
#include "statements/statement_builder.h"

namespace quorvex {

namespace {

Build pushDummy(const Build& state) { return push(state, expr::TDummy{}); }

}  // namespace

Built<std::vector<Body>> buildBlocks(const Build& state, const Blocks& blocks) {
  Built<std::vector<Body>> out{{}, state};
  out.value.reserve(blocks.size());
  for (const auto& b : blocks) {
    auto built = buildBlockP(out.state, b);
    out.value.push_back(std::move(built.value));
    out.state = std::move(built.state);
  }
  return out;
}

Built<Body> buildBody(const Build& state, const Blocks& blocks) {
  auto lists = buildBlocks(state, blocks);
  return {concatStatements(lists.value), std::move(lists.state)};
}

Built<Body> buildBlockP(const Build& state, const BlockP& block) { return buildBlock(state, block.block()); }

Built<Body> buildBlock(const Build& state, const Block& block) {
  return match(
      block, [&](const block::BBasic& b) { return buildBasicBlock(state, b.instructions); },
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
