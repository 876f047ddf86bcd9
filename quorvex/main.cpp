// quorvex: decompiles a Python 3.7 .pyc file to Python source.
// Usage: quorvex PYC [INTERPRETER]
#include "platform/large_stack.h"
#include "program/run.h"

int main(int argc, char** argv) {
  int status = 1;
  // Deep inputs recurse deeply: the run gets a thread with a very large stack, and input
  // deeper still ends with a report instead of a crash.
  quorvex::setStackOverflowReport(quorvex::invocationName(argc > 0 && argv[0] ? argv[0] : "") + ": stack overflow\n");
  quorvex::runWithLargeStack([&] { status = quorvex::run(argc, argv); });
  return status;
}
