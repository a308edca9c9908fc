# Compiler settings shared by every target: warnings, ccache, linker, debug
# info, sanitizers and precompiled headers. Build time is mostly spent parsing
# Qt and the standard library, so each large target precompiles them once.

# ccache accepts precompiled headers only with this sloppiness; the base
# directory lets worktrees and fresh clones share one cache.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER /usr/bin/env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
endif()

# mold links the test executables in a fraction of the time of ld.bfd.
find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()

# Line tables are enough for backtraces and profiles and cost a fifth less to
# compile than full debug info; a Debug build still has everything.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")

add_library(ombex_warnings INTERFACE)
target_compile_options(ombex_warnings INTERFACE -Wall -Wextra)

if(OMBEX_SANITIZE)
  # Unoptimised: the instrumented build exists to run the tests, which take
  # half a minute at -O0, and -O0 compiles a quarter faster than -O1.
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O0 -g1 -DNDEBUG")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # g++ 12 reports std::variant members as maybe-uninitialized under the
  # sanitizers' instrumentation; the same code is clean without them.
  add_compile_options(-Wno-maybe-uninitialized)
endif()

if(OMBEX_FUZZ)
  # Optimised, so that a fuzzing run gets through many inputs a second
  # (-O1: -O2 runs little faster and compiles much slower with the
  # sanitizers); they turn silent memory and arithmetic faults into findings.
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
  # Without its build time stamp, clang's precompiled header can be cached.
  add_compile_options(-Xclang -fno-pch-timestamp)
  # clang 14 cannot emit the function-type check in coroutines ("Cannot
  # represent a difference across sections"); the other checks stay.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Qt's keywords clash with Python's headers; we use Q_SIGNALS/Q_SLOTS/Q_EMIT.
add_compile_definitions(QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY)

# The heavy, stable headers most translation units include. A target that
# precompiles them pays about 7 s once and saves 1 to 3 s in every file.
set(OMBEX_PCH_HEADERS
  <algorithm> <chrono> <cmath> <functional> <map> <memory> <optional>
  <string> <string_view> <unordered_map> <vector>
  <QByteArray> <QColor> <QImage> <QPainter> <QPainterPath> <QString> <QCoroTask>)
set(OMBEX_TEST_PCH_HEADERS ${OMBEX_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# Collects the sources of one layer. Each layer lists its sources by folder so
# that adding a file needs no edit of a shared list.
function(ombex_layer_sources out dir)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(${out} ${_src} PARENT_SCOPE)
endfunction()

# Precompiles the shared headers for a target with enough sources to repay it;
# smaller targets compile their few files without one.
function(ombex_precompile target)
  get_target_property(_src ${target} SOURCES)
  list(FILTER _src INCLUDE REGEX "\\.cpp$")
  list(LENGTH _src _count)
  if(_count GREATER_EQUAL 10)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# Declares one layer's library from the sources under its folder; a layer with
# no sources yet is an interface library so that its dependants still link.
function(ombex_add_layer name dir)
  ombex_layer_sources(_src ${dir})
  list(FILTER _src INCLUDE REGEX "\\.cpp$")
  if(_src)
    ombex_layer_sources(_all ${dir})
    add_library(${name} STATIC ${_all})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ombex_warnings)
    ombex_precompile(${name} ${OMBEX_PCH_HEADERS})
    set(_scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    set(_scope INTERFACE)
  endif()
  set(OMBEX_LAYER_SCOPE ${_scope} PARENT_SCOPE)
endfunction()

# One GoogleTest executable per layer, from every *_test.cpp under the folder
# plus its support sources.
function(ombex_add_test_suite name dir)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  add_executable(${name} ${_src})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ombex_warnings GTest::gtest GTest::gmock ${ARGN})
  ombex_precompile(${name} ${OMBEX_TEST_PCH_HEADERS})
  if(OMBEX_SANITIZE)
    # The code under test is fully instrumented. The test code itself gets
    # AddressSanitizer alone: the undefined-behaviour checks double the cost
    # of its gtest macros, and the wire is read by the code under test.
    target_compile_options(${name} PRIVATE -fno-sanitize=undefined)
  endif()
  # Tests find their Python peers and fixtures through tests/test_paths.h.
  if(NOT TARGET ombex_test_paths)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/test_paths.cpp.in ${PROJECT_BINARY_DIR}/generated/test_paths.cpp)
    add_library(ombex_test_paths STATIC ${PROJECT_BINARY_DIR}/generated/test_paths.cpp)
    target_include_directories(ombex_test_paths PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(ombex_test_paths PUBLIC Qt6::Core)
  endif()
  target_link_libraries(${name} PRIVATE ombex_test_paths)
  # The suite runs as a few shards of one process each. A process per test
  # case spends most of its time starting (an instrumented binary takes half
  # a second to load), while shards still spread the suite over the cores.
  # One case runs alone with `<suite> --gtest_filter=Name.Case`.
  set(_shards 4)
  math(EXPR _last "${_shards} - 1")
  foreach(_index RANGE ${_last})
    add_test(NAME ${name}.shard${_index} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name}.shard${_index} PROPERTIES LABELS ${name}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${_shards};GTEST_SHARD_INDEX=${_index}")
  endforeach()
endfunction()
