#pragma once
// Parameter lists rebuilt from a code object's variable names and counts and the defaults and
// annotations a function object was made with, for lambdas and def headers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "loading/code.h"
#include "tree/ast.h"
#include "printing/text.h"

namespace quorvex {

// The parameter list without parentheses, parameters in output order joined by ", ":
// positional ones (the last ones with their defaults), the star entry ("*args", or a lone "*"
// before keyword-only parameters), keyword-only ones with their defaults, "**kwargs". Each
// printed name carries its annotation (": " and the value) before its default (" = " and the
// value). Parameters are printed one after another, each completely, so the first faulty
// lookup in that order decides the failure. No parameters give litEmpty.
std::string showParameters(std::int64_t flags, std::int64_t argCount, std::int64_t kwCount,
                           const std::vector<std::string>& vars, const std::optional<std::vector<Item>>& defaultPos,
                           const std::optional<std::vector<Item>>& defaultKW,
                           const std::optional<std::vector<Item>>& annotations);

// The same list appended to OUT.
void showParameters(TextBuffer& out, std::int64_t flags, std::int64_t argCount, std::int64_t kwCount,
                    const std::vector<std::string>& vars, const std::optional<std::vector<Item>>& defaultPos,
                    const std::optional<std::vector<Item>>& defaultKW,
                    const std::optional<std::vector<Item>>& annotations);

// showParameters of a code object's flags, counts and names and a function's extra operands.
std::string showParameters(const Code& code, const ParamData& parameters);
void showParameters(TextBuffer& out, const Code& code, const ParamData& parameters);

// The name, the separator and the value (at context 0) of the first `Mapping` among the items
// whose key text equals the name; the name alone when none does. Other items are skipped; a
// key that is neither a `Name` nor a `Str` constant, met before the match, fails as showAsName.
std::string annotateParameter(std::string_view separator, const std::vector<Item>& items, std::string_view name);

// The value (at context 0) of the first `Mapping` whose key text is "return", if any.
std::optional<std::string> returnAnnotation(const std::vector<Item>& items);
// Appends " -> " and returnAnnotation's text to OUT when there is one.
void writeReturnAnnotation(TextBuffer& out, const std::vector<Item>& items);

// The parameter text, " = " and the default at context 0 for an `Item`; any other item fails
// through addDefualtError.
std::string addDefualt(std::string_view parameter, const Item& defaultValue);

// "addDefualt: Can not handle " followed by the item in constructor syntax.
[[noreturn]] void addDefualtError(const Item& item);

// addDefualt of the first name and the first default, the second and the second, ...; as many
// results as the shorter list is long.
std::vector<std::string> zipDefaults(const std::vector<std::string>& names, const std::vector<Item>& defaults);
// The same pairing under the name the parameter printer uses for defaults aligned from the
// front.
std::vector<std::string> zipDefaults2(const std::vector<std::string>& names, const std::vector<Item>& defaults);

// The first n names (fewer if the list is shorter), each with "*" (or "**") in front.
std::vector<std::string> starNames(const std::vector<std::string>& names, std::int64_t n);
std::vector<std::string> doubleStarNames(const std::vector<std::string>& names, std::int64_t n);

}  // namespace quorvex
