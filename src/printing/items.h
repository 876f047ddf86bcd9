#pragma once
// The elements of displays, comprehensions and call argument lists. Each printer has a form
// that appends to a text and one that returns its own.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tree/ast.h"
#include "printing/text.h"

namespace quorvex {

// One item: `Item` e as e at context 0; `ItemUnpack` e as "*" and e at 18; `MappingUnpack` e
// as "**" and e at 18; `Mapping` k v as the key, the separator and v at 0, where the key is
// showAsName of k when keyAsName holds and k at context 0 otherwise.
std::string showNameValue(bool keyAsName, std::string_view separator, const Item& item);
void showNameValue(TextBuffer& out, bool keyAsName, std::string_view separator, const Item& item);

// A display or comprehension element: keys are expressions, separated by ": ".
std::string showDictItem(const Item& item);
void showDictItem(TextBuffer& out, const Item& item);

// A call argument: keys are keyword names, separated by " = ".
std::string showArgItem(const Item& item);
void showArgItem(TextBuffer& out, const Item& item);

// The items in their order, split into the regular ones and the `Mapping`s that cannot be
// written as keyword arguments: a key other than a string constant naming an identifier
// (keywordArgumentName; a `Name` key is a variable, not a keyword), or a name already used.
std::pair<std::vector<Item>, std::vector<Item>> splitKeywordArgs(const std::vector<Item>& items);

// A call's argument list without parentheses: the regular items in order, then, if any, one
// "**" of a dict display gathering the other mappings.
std::string showArguments(const std::vector<Item>& items);
void showArguments(TextBuffer& out, const std::vector<Item>& items);

// The empty tuple display, "()".
const std::string& emptyTupleText();

}  // namespace quorvex
