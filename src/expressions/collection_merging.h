#pragma once
// Merging the pieces of unpacked call arguments into one positional or one keyword
// collection: a collection piece contributes its items, any other piece one starred
// (ItemUnpack) or double-starred (MappingUnpack) item. A dictionary display among the keyword
// pieces contributes its items only where each can stand as a keyword argument (a string
// constant naming an identifier, no name twice in the call); otherwise it stays one
// MappingUnpack of the display.
#include <cstdint>

#include "expressions/build_state.h"

namespace quorvex {

// e wrapped as a one-item collection of the kind: MappingUnpack e for Dict, ItemUnpack e
// otherwise.
Expr unpackInto(Collection kind, const Expr& e);

// Joins two values: two collections of one kind give their items in order; a collection
// and another value give the collection with the value wrapped in its kind; collections of
// different kinds fail with "mergeCollections: Trying to merge a K1 and a K2", two
// non-collections with "mergeCollections: Cannot merge A and B" (textual forms).
Expr mergeCollections(const Expr& a, const Expr& b);

// BUILD_TUPLE_UNPACK_WITH_CALL and BUILD_MAP_UNPACK_WITH_CALL: n pieces merged in push
// order into an empty tuple (resp. dictionary), dictionary displays as above.
void onBuildTupleUnpackWithCall(Builder& b, std::int64_t count);
void onBuildMapUnpackWithCall(Builder& b, std::int64_t count);

}  // namespace quorvex
