#pragma once
// Shared helpers of the statement tests: corpus loading, short tree builders, trees in
// textual form and the table check of list passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/textual_form.h"
#include "loading/code.h"
#include "loading/dump_parser.h"
#include "tree/ast.h"

namespace quorvex::testing {

inline const std::string kSourceDir = QUORVEX_SOURCE_DIR;

inline std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The module code object of a corpus dump (group "src" or "stress").
inline Ref<Code> loadCorpusDump(const std::string& group, const std::string& name) {
  std::string text = readFile(kSourceDir + "/tests/corpus/dump/" + group + "/" + name + ".dump");
  return parseCode(DumpLines::split(std::move(text))).value;
}

// Instructions at rows firstRow, firstRow + 2, ...
inline std::vector<Instruction> instructionsOf(const std::vector<std::pair<OpCode, std::int64_t>>& ops,
                                               std::int64_t firstRow = 0) {
  std::vector<Instruction> insts;
  std::int64_t row = firstRow;
  for (auto [op, arg] : ops) {
    insts.push_back(Instruction{row, op, arg});
    row += 2;
  }
  return insts;
}

// A code object with the given tables and instructions (rows in steps of 2).
inline Ref<Code> codeOf(const std::vector<std::pair<OpCode, std::int64_t>>& ops, std::vector<std::string> names = {},
                        std::vector<std::string> vars = {}, std::vector<Value> consts = {},
                        std::vector<std::string> cell = {}, std::vector<std::string> free = {}) {
  return Code{0,     0,    0, std::move(names), std::move(vars), std::move(cell), std::move(free), std::move(consts),
              InstructionList::ready(instructionsOf(ops))};
}

// Tree builders.
inline Expr name(std::string n) { return expr::Name{std::move(n)}; }
inline Expr dummy() { return expr::TDummy{}; }
inline Expr star() { return expr::TStar{}; }
inline Expr emptyStack() { return expr::TEmptyStack{}; }
inline Expr none() { return expr::None{}; }
// The module of a from-import (`from m import ...`).
inline Expr module(std::string m) { return expr::TModule{std::move(m), true}; }
inline Expr attr(Expr o, std::string a) { return expr::Attr{std::move(o), std::move(a)}; }
inline Expr notOf(Expr e) { return expr::Unary{UnOp::Not, std::move(e)}; }
inline Expr intValue(std::string text) { return expr::Value{BasicType::Int, std::move(text)}; }
inline Expr tupleOf(std::vector<Item> items) { return expr::Collection{Collection::Tuple, std::move(items)}; }
inline Item itemOf(Expr e) { return item::Item{std::move(e)}; }
inline Item unpackOf(Expr e) { return item::ItemUnpack{std::move(e)}; }
inline Expr exceptionMatch(Expr left, Expr type) {
  return expr::Binary{false, BinOp::ExceptionMatch, std::move(left), std::move(type)};
}

inline Statement pass() { return stmt::Pass{}; }
inline Statement exprStmt(Expr e) { return stmt::Expr{std::move(e)}; }
inline Statement ret(Expr e) { return stmt::Return{std::move(e)}; }
inline Statement assign(Expr t, Expr v) { return stmt::Assign{false, std::move(t), std::move(v)}; }
inline Statement assignGlobal(Expr t, Expr v) { return stmt::Assign{true, std::move(t), std::move(v)}; }
inline Statement ifStmt(Expr c, Body b) { return stmt::If{std::move(c), std::move(b)}; }
inline Statement elseStmt(Body b) { return stmt::Else{std::move(b)}; }
inline Statement tryStmt(Body b) { return stmt::Try{std::move(b)}; }
inline Statement finallyStmt(Body b) { return stmt::Finally{std::move(b)}; }
inline Statement bareExcept(Body b) { return stmt::Except{std::nullopt, std::move(b)}; }
inline Statement typedExcept(Expr type, Body b) {
  return stmt::Except{std::make_pair(std::move(type), std::optional<Expr>{}), std::move(b)};
}
inline Statement namedExcept(Expr type, Expr target, Body b) {
  return stmt::Except{std::make_pair(std::move(type), std::optional<Expr>{std::move(target)}), std::move(b)};
}
inline Statement importOf(std::string m, std::vector<std::pair<std::string, std::string>> names = {}) {
  return stmt::Import{std::move(m), std::move(names)};
}

// Expressions and statements in textual form, one string each.
inline std::vector<std::string> shown(const std::vector<Expr>& es) {
  std::vector<std::string> out;
  for (const auto& e : es) out.push_back(show(e));
  return out;
}
inline std::vector<std::string> shown(const Body& body) {
  std::vector<std::string> out;
  for (const auto& s : body) out.push_back(show(s));
  return out;
}

// A pass over a statement list checked against a table of rows: each input becomes its
// expected list, and a second application changes nothing.
struct ListPassRow {
  std::string what;
  Body input;
  Body expected;
};

template <typename Pass>
void expectListPass(const std::vector<ListPassRow>& rows, const Pass& pass) {
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Body once = pass(row.input);
    EXPECT_EQ(once, row.expected);
    EXPECT_EQ(pass(once), once) << "second application";
  }
}

}  // namespace quorvex::testing
