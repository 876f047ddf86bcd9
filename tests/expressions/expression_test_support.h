#pragma once
// Shared helpers of the expression-builder tests: code objects built by hand, instruction
// sequences run through buildInStack, stacks in textual form, and failure capture.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/failure.h"
#include "common/textual_form.h"
#include "expressions/build_expression.h"
#include "expressions/build_state.h"
#include "tree/ast.h"

namespace quorvex::test {

struct CodeTables {
  std::vector<std::string> names;
  std::vector<std::string> vars;
  std::vector<std::string> cell;
  std::vector<std::string> free;
  std::vector<Value> consts;
};

inline Ref<Code> makeCode(CodeTables t) {
  return Code{64, 0, 0, std::move(t.names), std::move(t.vars), std::move(t.cell), std::move(t.free),
              std::move(t.consts), InstructionList::ready({})};
}

// Constants as the dump gives them.
inline Value vInt(std::string text) { return value::VBasic{"int", std::move(text)}; }
inline Value vStr(std::string text) { return value::VBasic{"str", std::move(text)}; }
inline Value vFloat(std::string text) { return value::VBasic{"float", std::move(text)}; }
inline Value vNone() { return value::VNone{}; }
inline Value vEllipsis() { return value::VEllipsis{}; }
inline Value vTuple(std::vector<Value> vs) { return value::VTuple{std::move(vs)}; }
inline Value vFrozenSet(std::vector<Value> vs) { return value::VFrozenSet{std::move(vs)}; }
inline Value vCode(Ref<Code> c) { return value::VCode{std::move(c)}; }

// Expressions that stand for stack contents.
inline Expr nm(std::string n) { return expr::Name{std::move(n)}; }
// A string constant, its text as the interpreter prints it (quotes included).
inline Expr str(std::string text) { return expr::Value{BasicType::Str, std::move(text)}; }
inline Expr empty() { return expr::TEmptyStack{}; }
inline Expr collection(Collection kind, std::vector<Item> items) { return expr::Collection{kind, std::move(items)}; }
inline Item it(Expr e) { return item::Item{std::move(e)}; }
inline Item star(Expr e) { return item::ItemUnpack{std::move(e)}; }
inline Item kv(Expr k, Expr v) { return item::Mapping{std::move(k), std::move(v)}; }
inline Item dstar(Expr e) { return item::MappingUnpack{std::move(e)}; }

// One instruction of a sequence; the row is not used by the builder.
struct Op {
  OpCode opcode;
  std::int64_t argument = 0;
};

inline Build runOps(const Build& start, const std::vector<Op>& ops) {
  Build state = start;
  for (const auto& op : ops) state = buildInStack(state, Instruction{0, op.opcode, op.argument});
  return state;
}

// Runs the instructions on the given stack (top first) with the given code object.
inline Build runOps(const Ref<Code>& code, const std::vector<Op>& ops, const std::vector<Expr>& topFirst = {}) {
  return runOps(putStack(startBuild(code), topFirst), ops);
}

// The stack in textual form, top first.
inline std::vector<std::string> shownStack(const Build& state) {
  std::vector<std::string> out;
  for (const auto& e : getStack(state)) out.push_back(show(e));
  return out;
}

inline std::vector<std::string> shownList(const std::vector<Expr>& es) {
  std::vector<std::string> out;
  for (const auto& e : es) out.push_back(show(e));
  return out;
}

// One row of a stack table: instructions run on a hand-made stack and the stack they leave.
struct StackRow {
  std::vector<Op> ops;
  std::vector<Expr> before;  // top first
  std::vector<std::string> after;
};

inline void expectStackRows(const Ref<Code>& code, const std::vector<StackRow>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(shownStack(runOps(code, rows[i].ops, rows[i].before)), rows[i].after) << "row " << i;
  }
}

// A tuple of names, as keyword-name and constant-key tuples stand on the stack.
inline Expr nameTuple(std::vector<std::string> names) {
  std::vector<Item> items;
  for (auto& n : names) items.push_back(it(nm(std::move(n))));
  return collection(Collection::Tuple, std::move(items));
}

// The failure the action raises; a test failure when it raises none.
inline Failure failureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Failure& f) {
    return f;
  }
  ADD_FAILURE() << "expected a failure";
  return Failure("<no failure>", std::nullopt);
}

// A failure of one of the program's own checks, at the given place.
inline void expectCheck(const Failure& f, const std::string& message, std::string_view module, int line, int column) {
  EXPECT_EQ(f.message(), message);
  ASSERT_TRUE(f.site().has_value()) << f.message();
  EXPECT_EQ(f.site()->module, module);
  EXPECT_EQ(f.site()->line, line);
  EXPECT_EQ(f.site()->column, column);
}

inline void expectPlain(const Failure& f, const std::string& message) {
  EXPECT_EQ(f.message(), message);
  EXPECT_FALSE(f.site().has_value());
}

inline constexpr std::string_view kExpressionModule = "Language.Python.Decompile.Build.Expression";
inline constexpr std::string_view kMonadModule = "Language.Python.Decompile.Build.Monad";

}  // namespace quorvex::test
