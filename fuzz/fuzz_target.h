// The entry point every fuzz target defines. libFuzzer calls it with inputs
// it searches for; the replay program calls it once per stored input.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Called once before the first input (fuzz_support.cpp).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

// Stops the run as a finding: libFuzzer and the replay program both report
// an abort with the input that caused it.
[[noreturn]] void fuzzFailure(const char* what);
