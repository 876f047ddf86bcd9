/*
 * Tests findExecutable against PATH values that ScopedEnv sets for one scope, over temporary trees
 * built with TempDir. In those trees, script makes executable files and write can make a file
 * without execute permission. The cases cover search order, entries that are skipped, an empty
 * entry, exact names and an unset PATH.
 */
#include "platform/executable_search.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/temp_dir.h"

namespace quorvex {
namespace {

using testing::ScopedEnv;
using testing::TempDir;

TEST(ExecutableSearch, FirstDirectoryInPathOrderThatHoldsAnExecutableFile) {
  TempDir dir;
  dir.script("a/tool", "true");
  dir.script("b/tool", "true");
  // The false argument leaves this file without execute permission, so directory c is passed over
  // even though it holds tool.
  dir.write("c/tool", "not executable", false);
  std::filesystem::create_directories(dir / "d/tool");  // a directory, not a file
  dir.script("e/other", "true");
  struct Row {
    std::string path;
    std::optional<std::string> expected;
  };
  // A trailing slash on an entry still gives dir/b/tool, and a directory that does not exist is
  // skipped.
  const std::vector<Row> rows = {
      {dir / "a" + ":" + dir / "b", dir / "a/tool"},
      {dir / "b" + ":" + dir / "a", dir / "b/tool"},
      {dir / "c" + ":" + dir / "d" + ":" + dir / "b", dir / "b/tool"},
      {dir / "b/", dir / "b/tool"},
      {dir / "c" + ":" + dir / "d" + ":" + dir / "e", std::nullopt},
      {dir / "missing", std::nullopt},
  };
  for (const auto& row : rows) {
    ScopedEnv path("PATH", row.path);
    EXPECT_EQ(findExecutable("tool"), row.expected) << row.path;
  }
}

TEST(ExecutableSearch, EmptyEntryIsTheCurrentDirectory) {
  TempDir dir;
  dir.script("tool", "true");
  auto previous = std::filesystem::current_path();
  // The empty entry is resolved against the working directory, so the test moves into dir and
  // moves back before the expectations run.
  std::filesystem::current_path(dir.path());
  std::optional<std::string> withEmpty;
  std::optional<std::string> withoutEmpty;
  {
    ScopedEnv path("PATH", "");
    withEmpty = findExecutable("tool");
  }
  {
    ScopedEnv path("PATH", "/nonexistent");
    withoutEmpty = findExecutable("tool");
  }
  std::filesystem::current_path(previous);
  // The result stays relative, as ./tool, and is not made absolute.
  EXPECT_EQ(withEmpty, "./tool");
  EXPECT_EQ(withoutEmpty, std::nullopt);
}

TEST(ExecutableSearch, NamesAreTakenAsTheyStand) {
  TempDir dir;
  dir.script("python3.7", "true");
  ScopedEnv path("PATH", dir.path());
  EXPECT_EQ(findExecutable("python3.7"), dir / "python3.7");
  EXPECT_EQ(findExecutable("python3"), std::nullopt);
  // There is no prefix matching, so python3 does not find python3.7, and an empty name finds
  // nothing.
  EXPECT_EQ(findExecutable(""), std::nullopt);
}

TEST(ExecutableSearch, UnsetPathSearchesTheSystemDefault) {
  // nullopt removes PATH altogether, which is a different case from the empty PATH above.
  ScopedEnv path("PATH", std::nullopt);
  auto directories = searchDirectories();
  EXPECT_FALSE(directories.empty());
  EXPECT_NE(std::find(directories.begin(), directories.end(), "/bin"), directories.end());
}

}  // namespace
}  // namespace quorvex
