/*
 * Short inline builders for syntax nodes in tests. Each wraps an alternative in Expr, Item or
 * Statement and fills every other field with a fixed default, so a test names only what it cares
 * about.
 */
#pragma once
// Short constructors for syntax trees in tests.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tree/ast.h"

namespace quorvex::test {

inline Expr nm(std::string n) { return expr::Name{std::move(n)}; }
inline Expr none() { return expr::None{}; }
inline Expr intV(std::string text) { return expr::Value{BasicType::Int, std::move(text)}; }
inline Expr strV(std::string text) { return expr::Value{BasicType::Str, std::move(text)}; }
inline Expr notE(Expr e) { return expr::Unary{UnOp::Not, std::move(e)}; }
inline Expr call(Expr f, std::vector<Item> args) { return expr::Call{std::move(f), std::move(args)}; }
inline Expr attr(Expr o, std::string a) { return expr::Attr{std::move(o), std::move(a)}; }
inline Item it(Expr e) { return item::Item{std::move(e)}; }

// Builds a Code with the given flags and names, zero argument and keyword counts, empty var, cell,
// free and const lists, and an empty ready instruction list. It converts implicitly to Ref<Code>.
inline Ref<Code> code(std::int64_t flags, std::vector<std::string> names = {}) {
  return Code{flags, 0, 0, std::move(names), {}, {}, {}, {}, InstructionList::ready({})};
}

inline Statement pass() { return stmt::Pass{}; }
inline Statement ex(Expr e) { return stmt::Expr{std::move(e)}; }
inline Statement ret(Expr e) { return stmt::Return{std::move(e)}; }
inline Statement raise(Expr e) { return stmt::Raise{std::move(e)}; }
// Always passes false for Assign's leading flag; a test that needs true must build stmt::Assign
// itself.
inline Statement assign(Expr t, Expr v) { return stmt::Assign{false, std::move(t), std::move(v)}; }
inline Statement ifS(Expr c, Body b) { return stmt::If{std::move(c), std::move(b)}; }
inline Statement elifS(Expr c, Body b) { return stmt::Elif{std::move(c), std::move(b)}; }
inline Statement elseS(Body b) { return stmt::Else{std::move(b)}; }
inline Statement whileS(Expr c, Body b) { return stmt::While{std::move(c), std::move(b)}; }
inline Statement tryS(Body b) { return stmt::Try{std::move(b)}; }
// Leaves out the exception pair, so the textual form prints "Except Nothing".
inline Statement exceptS(Body b) { return stmt::Except{std::nullopt, std::move(b)}; }
inline Statement finallyS(Body b) { return stmt::Finally{std::move(b)}; }
// Every def gets code flags 67 and a default ParamData, which shows as three Nothing fields. Only
// its name and body vary.
inline Statement def(std::string n, Body b) { return stmt::Def{nm(std::move(n)), code(67), ParamData{}, std::move(b)}; }
// Class bodies use code flags 64 and an empty third field.
inline Statement cls(std::string n, Body b) { return stmt::Class{nm(std::move(n)), code(64), {}, std::move(b)}; }

}  // namespace quorvex::test
