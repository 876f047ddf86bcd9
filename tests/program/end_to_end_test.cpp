// The whole program over every compiled module of the corpus, run through the Python 3.7
// stand-in: standard output, standard error and exit status against golden files kept beside
// each other under tests/program/golden/<group>/. A successful run has <name>.expected (the exact
// standard output; standard error empty, status 0); a failing run has <name>.stderr (the exact
// report; status 1), and beside it <name>.expected when it still wrote a text (one that holds
// forms that are not Python). With QUORVEX_UPDATE_GOLDEN=1 the runs rewrite them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "program/binary_run.h"

namespace quorvex {
namespace {

namespace fs = std::filesystem;

const fs::path kRoot = QUORVEX_SOURCE_DIR;
const fs::path kPycRoot = kRoot / "tests/corpus/pyc";
const fs::path kGoldenRoot = kRoot / "tests/program/golden";
const std::vector<std::string> kGroups = {"src", "stress"};

struct Fixture {
  std::string group;
  std::string name;
};

void PrintTo(const Fixture& f, std::ostream* out) { *out << f.group << "/" << f.name; }

// Every .pyc of the corpus groups, in a stable order.
std::vector<Fixture> corpusFixtures() {
  std::vector<Fixture> fixtures;
  for (const auto& group : kGroups) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kPycRoot / group)) {
      if (entry.path().extension() == ".pyc") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    for (const auto& name : names) fixtures.push_back({group, name});
  }
  return fixtures;
}

std::string fixtureName(const ::testing::TestParamInfo<Fixture>& info) {
  std::string out = info.param.group + "_" + info.param.name;
  std::replace_if(out.begin(), out.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return out;
}

bool updating() {
  const char* flag = std::getenv("QUORVEX_UPDATE_GOLDEN");
  return flag != nullptr && std::string(flag) == "1";
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// Runs the program from the repository root with relative paths, so nothing in the output
// depends on where the checkout lives; the fixed hash seed keeps frozenset element order stable.
testing::BinaryRun runFixture(const Fixture& f) {
  std::string pyc = "tests/corpus/pyc/" + f.group + "/" + f.name + ".pyc";
  return testing::runBinary({{"quorvex", pyc, "tools/python37-standin"}, {{"PYTHONHASHSEED", "0"}}, kRoot.string()});
}

class EndToEnd : public ::testing::TestWithParam<Fixture> {};

TEST_P(EndToEnd, MatchesGolden) {
  const Fixture& f = GetParam();
  const fs::path expectedPath = kGoldenRoot / f.group / (f.name + ".expected");
  const fs::path stderrPath = kGoldenRoot / f.group / (f.name + ".stderr");
  testing::BinaryRun run = runFixture(f);

  if (updating()) {
    fs::remove(expectedPath);
    fs::remove(stderrPath);
    if (run.status == 0 || !run.out.empty()) writeFile(expectedPath, run.out);
    if (run.status != 0) writeFile(stderrPath, run.err);
  }

  const bool hasText = fs::exists(expectedPath);
  const bool hasReport = fs::exists(stderrPath);
  ASSERT_TRUE(hasText || hasReport) << "need " << expectedPath << " or " << stderrPath
                                    << " (QUORVEX_UPDATE_GOLDEN=1 writes them)";
  EXPECT_EQ(run.status, hasReport ? 1 : 0) << run.err;
  EXPECT_EQ(run.out, hasText ? readFile(expectedPath) : "");
  EXPECT_EQ(run.err, hasReport ? readFile(stderrPath) : "");
}

INSTANTIATE_TEST_SUITE_P(Corpus, EndToEnd, ::testing::ValuesIn(corpusFixtures()), fixtureName);

// Every golden file belongs to a module of the corpus, so none is left behind unchecked.
TEST(EndToEndGolden, EveryGoldenFileHasItsModule) {
  std::size_t goldens = 0;
  for (const auto& group : kGroups) {
    for (const auto& entry : fs::directory_iterator(kGoldenRoot / group)) {
      const fs::path& p = entry.path();
      EXPECT_TRUE(p.extension() == ".expected" || p.extension() == ".stderr") << p;
      EXPECT_TRUE(fs::exists(kPycRoot / group / (p.stem().string() + ".pyc"))) << "stale golden file " << p;
      if (p.extension() == ".expected" || !fs::exists(fs::path(p).replace_extension(".expected"))) ++goldens;
    }
  }
  EXPECT_EQ(goldens, corpusFixtures().size());
}

}  // namespace
}  // namespace quorvex
