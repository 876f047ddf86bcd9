#pragma once
// Short builders of syntax trees and a failure catcher for the expression printer's tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/failure.h"
#include "tree/ast.h"

namespace quorvex::fixtures {

inline Expr name(std::string n) { return expr::Name{std::move(n)}; }
inline Expr none() { return expr::None{}; }
inline Expr ellipsis() { return expr::Ellipsis{}; }
inline Expr int_(std::string text) { return expr::Value{BasicType::Int, std::move(text)}; }
inline Expr str(std::string text) { return expr::Value{BasicType::Str, std::move(text)}; }
inline Expr literal(BasicType kind, std::string text) { return expr::Value{kind, std::move(text)}; }
inline Expr bin(BinOp op, Expr l, Expr r) { return expr::Binary{false, op, std::move(l), std::move(r)}; }
inline Expr un(UnOp op, Expr e) { return expr::Unary{op, std::move(e)}; }
inline Expr call(Expr f, std::vector<Item> args) { return expr::Call{std::move(f), std::move(args)}; }
inline Expr attr(Expr o, std::string a) { return expr::Attr{std::move(o), std::move(a)}; }
inline Expr index(Expr o, Expr i) { return expr::Index{std::move(o), std::move(i)}; }
inline Expr cond(Expr c, Expr a, Expr b) { return expr::Conditianal{std::move(c), std::move(a), std::move(b)}; }
inline Expr coll(Collection k, std::vector<Item> items) { return expr::Collection{k, std::move(items)}; }
inline Expr slice(std::vector<Expr> parts) { return expr::Slice{std::move(parts)}; }
inline Expr fstring(std::vector<Expr> parts) { return expr::String{std::move(parts)}; }
// A replacement field: conversion 0 none, 1 !s, 2 !r, 3 !a; spec its format spec.
inline Expr format(Expr e, std::int64_t conversion = 0, std::optional<Expr> spec = std::nullopt) {
  return expr::Format{std::move(e), conversion, std::move(spec)};
}
inline Expr comprehension(Collection k, Item element, std::vector<CompPart> clauses) {
  return expr::Comprehension{k, std::move(element), std::move(clauses)};
}

// Plain names the tables are written with.
inline const Expr a = name("a");
inline const Expr b = name("b");
inline const Expr c = name("c");
inline const Expr d = name("d");
inline const Expr f = name("f");
inline const Expr o = name("o");
inline const Expr x = name("x");
inline const Expr y = name("y");
inline const Expr z = name("z");

inline Item it(Expr e) { return item::Item{std::move(e)}; }
inline Item star(Expr e) { return item::ItemUnpack{std::move(e)}; }
inline Item mapping(Expr k, Expr v) { return item::Mapping{std::move(k), std::move(v)}; }
inline Item dstar(Expr e) { return item::MappingUnpack{std::move(e)}; }

inline CompPart cpFor(Expr t, Expr i) { return comp::CPFor{std::move(t), std::move(i)}; }
inline CompPart cpIf(Expr c) { return comp::CPIf{std::move(c)}; }

// A code object with the parameter-related fields and the given instructions and constants.
inline Ref<Code> code(std::int64_t flags, std::int64_t argCount, std::int64_t kwCount, std::vector<std::string> vars,
                      std::vector<Value> consts = {}, std::vector<Instruction> insts = {}) {
  return Ref<Code>(Code{flags, argCount, kwCount, {}, std::move(vars), {}, {}, std::move(consts),
                        InstructionList::ready(std::move(insts))});
}

inline Expr lambda(Ref<Code> c, ParamData p, Expr body) { return expr::Lambda{std::move(c), std::move(p), std::move(body)}; }

// The failure that `run` ends with: its message and its check site's module ("" for a plain
// failure); nullopt when it returns normally.
struct Caught {
  std::string message;
  std::string module;
};
inline std::optional<Caught> failureOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const Failure& f) {
    return Caught{f.message(), f.site() ? std::string(f.site()->module) : std::string()};
  }
  return std::nullopt;
}

// The module the printer's own checks name.
inline const std::string kPrinterModule = "Language.Python.Decompile.Show.AST";

// `run` fails with `message` at one of the printer's own checks.
inline void expectShowFailure(const std::function<void()>& run, const std::string& message) {
  auto caught = failureOf(run);
  ASSERT_TRUE(caught) << message;
  EXPECT_EQ(caught->message, message);
  EXPECT_EQ(caught->module, kPrinterModule);
}

}  // namespace quorvex::fixtures
