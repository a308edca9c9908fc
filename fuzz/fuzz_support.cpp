#include "fuzz/fuzz_target.h"
#include "ui/foundation/debug_print.h"

#include <cstdio>
#include <cstdlib>

void fuzzFailure(const char* what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what);
  std::abort();
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Debug lines are still rendered (as with --debug, so their code is
  // fuzzed too) but go nowhere: writing them would dominate a run.
  ui::setDebugPrintSink([](std::string_view) {});
  return 0;
}
