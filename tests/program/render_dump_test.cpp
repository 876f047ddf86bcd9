#include "program/render_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "loading/dump_parser.h"
#include "loading/failure_outcome.h"
#include "loading/streamed_text.h"
#include "platform/temp_dir.h"

namespace quorvex {
namespace {

using testing::outcome;
using testing::streamed;

std::string rendered(const UnmarkedText& text) {
  return text.text + "\n[markers " + std::to_string(text.markers) + " first " + std::to_string(text.firstLine) + "]";
}

// The whole module rendered at once from the whole dump: what the streamed rendering must give.
std::string renderWhole(const std::string& dump) {
  return outcome([&] { return rendered(renderModule(parseCode(DumpLines::split(dump)).value)); });
}

std::string renderStreamed(const std::string& dump, std::size_t piece, AfterRender after = AfterRender::Free) {
  return outcome([&] { return rendered(renderDump(streamed(dump, piece), after)); });
}

TEST(RenderDump, StreamedCorpusRendersAsTheWholeDump) {
  // Every recorded dump, nested code objects decompiled as their lines come in pieces of
  // odd sizes, gives the text (or the failure) of the whole dump rendered at once.
  int seen = 0;
  for (const auto& group : {"src", "stress"}) {
    for (const auto& entry : std::filesystem::directory_iterator(QUORVEX_SOURCE_DIR "/tests/corpus/dump/" + std::string(group))) {
      if (entry.path().extension() != ".dump") continue;
      const std::string dump = testing::readWhole(entry.path());
      const std::string whole = renderWhole(dump);
      for (std::size_t piece : {std::size_t{997}, std::size_t{65536}}) {
        EXPECT_EQ(renderStreamed(dump, piece), whole) << entry.path() << ", pieces of " << piece;
      }
      // Decompilations kept to the process's exit leave the next run's scope empty: the
      // renderings after this one (of this and later dumps) start afresh.
      EXPECT_EQ(renderStreamed(dump, 4096, AfterRender::KeepUntilExit), whole) << entry.path() << ", kept";
      ++seen;
    }
  }
  EXPECT_GT(seen, 20);
}

// A module's dump whose constants are a code object of DEFINITION lines and the int 1; its
// code is `LOAD_CONST 1; RETURN_VALUE` (the code object is never loaded).
std::string moduleHolding(const std::string& definition) {
  return "0\n0\n0\n0\n0\n0\n0\n2\n4\ncode\n" + definition + "int\n1\n100\n1\n83\n0\n";
}

TEST(RenderDump, EarlyDecompilationFailuresShowOnlyWhereTheModuleMeetsThem) {
  // A code object whose second instruction has an unassigned opcode: it parses (only the
  // first instruction is decoded then) and fails once decompiled.
  const std::string broken = "0\n0\n0\n0\n0\n0\n0\n1\n4\nnone\n100\n0\n7\n0\n";
  struct Row {
    std::string what;
    std::string dump;
  };
  const std::vector<Row> rows = {
      {"a constant the module never loads", moduleHolding(broken)},
      {"a fault of the dump after it", "0\n0\n0\n0\n0\n0\n0\n2\n4\ncode\n" + broken + "int\n"},
      // def f(): <the code object>
      {"a definition of it", "0\n0\n0\n1\n0\n0\n0\n3\n12\nf\ncode\n" + broken +
                                 "str\n'f'\nnone\n100\n0\n100\n1\n132\n0\n90\n0\n100\n2\n83\n0\n"},
  };
  for (const auto& row : rows) {
    const std::string whole = renderWhole(row.dump);
    EXPECT_EQ(renderStreamed(row.dump, 3), whole) << row.what;
  }
  // The rows mean what they say: the first renders, the others fail as the whole dump does.
  EXPECT_EQ(renderWhole(rows[0].dump), "pass\n[markers 0 first 0]");
  EXPECT_EQ(renderWhole(rows[1].dump), "fail: parseValue: No more data. @ Language.Python.Decompile.CallPython:83:16");
  EXPECT_EQ(renderWhole(rows[2].dump), "fail: Invalid Python 3.7 opcode: 7 @ Language.Python.Decompile.OpCode:253:10");
}

}  // namespace
}  // namespace quorvex
