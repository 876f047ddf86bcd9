/*
 * When ZZ_DUMP names a dump file, parses it and prints each code object's structured block layout,
 * or its failure message, to standard output; otherwise skips.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "corpus_support.h"
using namespace quorvex;
using namespace quorvex::test;
TEST(ZZ, Dump) {
  const char* p = std::getenv("ZZ_DUMP");
  if (!p) GTEST_SKIP();
  auto m = parseCode(DumpLines::split(readFile(p))).value;
  std::string out;
  for (auto& c : allCodes(m)) { out += "== code\n"; try { layoutBlocks(out, structureCode(*c), 0);} catch (const Failure& f) { out += f.message() + "\n"; } }
  std::fputs(out.c_str(), stdout);
}
