#pragma once
// Test helper: runs the built quorvex binary with chosen arguments, environment changes and
// working directory, and collects its standard output, standard error and exit status.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/temp_dir.h"

namespace quorvex::testing {

struct BinaryRun {
  int status = -1;  // exit status, or 128 + N for signal N
  std::string out;
  std::string err;
};

struct BinaryCall {
  std::vector<std::string> argv;                                  // argv[0] included
  std::map<std::string, std::optional<std::string>> environment;  // nothing: unset
  std::string cwd = ".";
  bool brokenStdout = false;  // standard output a pipe whose reading end is already closed
  std::string stdoutTarget;   // standard output this file instead (nothing is captured)
};

inline BinaryRun runBinary(const BinaryCall& call) {
  TempDir capture;
  std::string outPath = capture / "out";
  std::string errPath = capture / "err";
  pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(call.cwd.c_str()) != 0) ::_exit(120);
    for (const auto& [name, value] : call.environment) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
    int in = ::open("/dev/null", O_RDONLY);
    const std::string& target = call.stdoutTarget.empty() ? outPath : call.stdoutTarget;
    int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (call.brokenStdout) {
      int ends[2];
      if (::pipe(ends) != 0) ::_exit(123);
      ::close(ends[0]);
      out = ends[1];
    }
    int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) ::_exit(121);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    std::vector<char*> argv;
    for (const auto& word : call.argv) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    ::execv(QUORVEX_BINARY, argv.data());
    ::_exit(122);
  }
  BinaryRun run;
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = readWhole(outPath);
  run.err = readWhole(errPath);
  return run;
}

}  // namespace quorvex::testing
