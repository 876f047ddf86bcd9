/*
 * Keeps a per-thread chain of open scopes, each restoring the one before it on exit. notePrinted
 * counts a node's text in the innermost scope, and only from its second print on.
 */
#include "common/repeated_text.h"

#include <unordered_set>

#include "common/failure.h"

namespace quorvex {

struct RepeatedTextScope::Seen {
  std::unordered_set<const void*> nodes;
  std::size_t repeated = 0;
};

namespace {
thread_local RepeatedTextScope::Seen* openSeen = nullptr;
}  // namespace

RepeatedTextScope::RepeatedTextScope() : seen_(std::make_unique<Seen>()), outer_(openSeen) { openSeen = seen_.get(); }

RepeatedTextScope::~RepeatedTextScope() { openSeen = outer_; }

void notePrinted(const void* node, std::size_t textSize) {
  RepeatedTextScope::Seen* seen = openSeen;
  // Outside any scope, or on a node's first print, nothing is counted.
  if (seen == nullptr || seen->nodes.insert(node).second) return;
  seen->repeated += textSize;
  if (seen->repeated > kRepeatedTextLimit) failPlain("print: Shared subexpressions repeat past 64 MiB of text.");
}

}  // namespace quorvex
