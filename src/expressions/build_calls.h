#pragma once
// Calls. The argument list of a Call holds the positional arguments first, in source
// order (Item, or ItemUnpack for a starred one), then the keyword arguments in source order
// (Mapping name value, or MappingUnpack for a double-starred one).
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "expressions/build_state.h"

namespace quorvex {

// Whether the text is a keyword of Python 3.7 (`async` and `await` among them).
bool isKeyword(std::string_view s);

// The keyword that a key of the keyword side of a call can be written as: a string constant
// whose text is an identifier of ASCII letters, digits and underscores and no keyword of
// Python 3.7. Any other key (a name, an expression, a string such as 'a-b' or 'if') can only
// be passed through a dictionary display, `**{key: value}`. Identifiers beyond ASCII are left
// out: the parser folds them to NFKC, so the text would not always name the same key.
std::optional<std::string> keywordArgumentName(const Expr& key);
// The same name as a view into the key's constant text, which lives as long as the key.
std::optional<std::string_view> keywordArgumentView(const Expr& key);

// The items a dictionary value contributes to the keyword side of a call: the display's own
// items when each is a Mapping whose key is a keyword argument name that no earlier item of the
// call took (the names go into `taken`), or a MappingUnpack; otherwise the one item
// MappingUnpack of the whole value, so `f(**{k: v})` keeps its display.
std::vector<Item> keywordItems(const Expr& value, std::set<std::string>& taken);

// CALL_FUNCTION: n values, then the function.
void onCallFunction(Builder& b, std::int64_t count);

// CALL_FUNCTION_KW: the names value on top must be a tuple display ("CALL_FUNCTION_KW: Found
// non-tuple " and its textual form otherwise); then n values, the last k of them in push
// order being the keyword arguments of the k names; then the function.
void onCallFunctionKw(Builder& b, std::int64_t count);
// LOAD_CONST of the names tuple and the CALL_FUNCTION_KW right after it as one step, without
// making the tuple display the call would drop at once: the same stack and failures as the two
// instructions. False, with nothing done, where the constant is no tuple.
bool onLoadNamesCallKw(Builder& b, std::int64_t namesIndex, std::int64_t count);

// Finishes CALL_FUNCTION_EX once the keyword items are off the stack: pops the positional
// value (a collection gives its items, anything else one ItemUnpack) and the function.
void callFunctionEx(Builder& b, std::vector<Item> keywordItems);
// CALL_FUNCTION_EX: with bit 0x01 a keyword value lies on top (a dictionary gives its items by
// keywordItems, another collection its items, anything else one MappingUnpack); no other bit
// is looked at.
void onCallFunctionEx(Builder& b, std::int64_t flags);

}  // namespace quorvex
