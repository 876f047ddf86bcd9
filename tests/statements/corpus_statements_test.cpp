// The rewritten (not yet cleaned) statement list of every corpus module against its golden
// file. QUORVEX_UPDATE_GOLDEN=1 writes the golden files anew from the current results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/failure.h"
#include "platform/large_stack.h"
#include "statements/decompile.h"
#include "statement_layout.h"
#include "statement_test_support.h"

namespace quorvex {
namespace {

namespace fs = std::filesystem;
using testing::kSourceDir;

const fs::path kGoldenDir = fs::path(kSourceDir) / "tests" / "statements" / "golden";

std::vector<std::string> corpusModules() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(kSourceDir) / "tests" / "corpus" / "src")) {
    if (entry.path().extension() == ".py") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool updating() {
  const char* flag = std::getenv("QUORVEX_UPDATE_GOLDEN");
  return flag != nullptr && std::string(flag) == "1";
}

class CorpusStatements : public ::testing::TestWithParam<std::string> {};

TEST_P(CorpusStatements, MatchesGolden) {
  const std::string& name = GetParam();
  std::string actual;
  // A module the decompiler rejects has the failure's message as its expected result.
  runWithLargeStack([&] {
    try {
      actual = testing::layOutBody(decompile(testing::loadCorpusDump("src", name)));
    } catch (const Failure& failure) {
      actual = "failure: " + failure.message() + "\n";
    }
  });
  const fs::path golden = kGoldenDir / (name + ".statements");
  if (updating()) {
    fs::create_directories(kGoldenDir);
    std::ofstream(golden, std::ios::binary) << actual;
    return;
  }
  ASSERT_TRUE(fs::exists(golden)) << "no golden file " << golden << " (run with QUORVEX_UPDATE_GOLDEN=1)";
  EXPECT_EQ(testing::readFile(golden.string()), actual);
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusStatements, ::testing::ValuesIn(corpusModules()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace quorvex
