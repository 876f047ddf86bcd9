#pragma once
// Calls. The argument list of a Call holds the positional arguments first, in source
// order (Item, or ItemUnpack for a starred one), then the keyword arguments in source order
// (Mapping name value, or MappingUnpack for a double-starred one).
#include <cstdint>
#include <vector>

#include "expressions/build_state.h"

namespace quorvex {

// CALL_FUNCTION: n values, then the function.
Build onCallFunction(const Build& state, std::int64_t count);

// Pairs keyword names (last name first) with values (top first): element i is Mapping e v
// for the i-th name Item e and the i-th value v; as long as the shorter list. A name that
// is not a plain Item is a pattern failure.
std::vector<Item> zipKeywords(const std::vector<Item>& names, const std::vector<Expr>& values);

// CALL_FUNCTION_KW: the names value on top must be a tuple display ("CALL_FUNCTION_KW: Found
// non-tuple " and its textual form otherwise); then n values, the last k of them in push
// order being the keyword arguments of the k names; then the function.
Build onCallFunctionKw(const Build& state, std::int64_t count);

// Finishes CALL_FUNCTION_EX once the keyword items are off the stack: pops the positional
// value (a collection gives its items, anything else one ItemUnpack) and the function.
Build callFunctionEx(const Build& state, const std::vector<Item>& keywordItems);
// CALL_FUNCTION_EX: with bit 0x01 a keyword value lies on top (a collection gives its
// items, anything else one MappingUnpack); no other bit is looked at.
Build onCallFunctionEx(const Build& state, std::int64_t flags);

}  // namespace quorvex
