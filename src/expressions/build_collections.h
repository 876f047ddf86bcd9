#pragma once
// Displays and the other multi-operand values: tuple, list, set and dictionary displays,
// dictionaries with constant keys, slices and the pieces of formatted strings. Counts are
// used as they stand: 0 or less pops nothing; missing values are TEmptyStack and, being
// the deepest, come first.
#include <cstdint>
#include <vector>

#include "expressions/build_state.h"

namespace quorvex {

// BUILD_TUPLE, BUILD_LIST and BUILD_SET: n values in push order, each an Item.
void buildSequence(Builder& b, Collection kind, std::int64_t count);
void onBuildTuple(Builder& b, std::int64_t count);
void onBuildList(Builder& b, std::int64_t count);
void onBuildSet(Builder& b, std::int64_t count);

// One key-value pair off the stack: pop v, pop k; Mapping k v.
Item popMapping(Builder& b);
// BUILD_MAP: n pairs, in push order.
void onBuildMap(Builder& b, std::int64_t count);

// Pairs the keys, in the order given (last key first), each with one popped value; a key
// that is not a plain Item is a pattern failure.
std::vector<Item> popKeyValues(Builder& b, const std::vector<Item>& keys);
// BUILD_CONST_KEY_MAP: the keys value on top must be a tuple display ("BUILD_CONST_KEY_MAP:
// Found non-tuple " and its textual form otherwise); its argument is not used.
void onBuildConstKeyMap(Builder& b);
// LOAD_CONST of the keys tuple and the BUILD_CONST_KEY_MAP right after it as one step, without
// making the tuple display the map drops at once: the same stack and failures as the two
// instructions. False, with nothing done, where the constant is no tuple.
bool onLoadKeysBuildConstKeyMap(Builder& b, std::int64_t keysIndex);

// BUILD_SLICE: n parts in push order.
void onBuildSlice(Builder& b, std::int64_t count);
// FORMAT_VALUE: with bit 0x04 the format spec is popped first (from the top); the
// value below it is popped next. Pushes Format v with the conversion flags & 3 and that spec.
void onFormatValue(Builder& b, std::int64_t flags);
// BUILD_STRING: n pieces in push order.
void onBuildString(Builder& b, std::int64_t count);

}  // namespace quorvex
