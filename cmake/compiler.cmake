# Compiler settings shared by every target: warnings, ccache, sanitizers.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

add_library(ombex_warnings INTERFACE)
target_compile_options(ombex_warnings INTERFACE -Wall -Wextra)

if(OMBEX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # g++ 12 reports std::variant members as maybe-uninitialized under the
  # sanitizers' instrumentation; the same code is clean without them.
  add_compile_options(-Wno-maybe-uninitialized)
endif()

# Qt's keywords clash with Python's headers; we use Q_SIGNALS/Q_SLOTS/Q_EMIT.
add_compile_definitions(QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY)

# Collects the sources of one layer. Each layer lists its sources by folder so
# that adding a file needs no edit of a shared list.
function(ombex_layer_sources out dir)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(${out} ${_src} PARENT_SCOPE)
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
  # Tests find their Python peers and fixtures through these.
  target_compile_definitions(${name} PRIVATE OMBEX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    OMBEX_PYTHON="/usr/bin/python3")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${name})
endfunction()
