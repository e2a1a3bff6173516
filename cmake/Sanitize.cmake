# DIGFALL_SANITIZE: every target of ours and the tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, meant for a Debug build (asserts on). Any report stops the program,
# so a test that trips one fails.
# DIGFALL_FUZZ (clang): the libraries are built with the same sanitizers and libFuzzer's coverage
# hooks, and tests/fuzz/ adds one fuzz target per parser of outside bytes.
option(DIGFALL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(DIGFALL_FUZZ "Build the libFuzzer targets in tests/fuzz (clang only)" OFF)

if(DIGFALL_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "DIGFALL_FUZZ needs clang (CXX=clang++): libFuzzer comes with clang")
endif()

if(DIGFALL_SANITIZE OR DIGFALL_FUZZ)
  set(DIGFALL_SANITIZERS -fsanitize=address,undefined)
  add_compile_options(${DIGFALL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # clang 14 cannot place the function check's prologue on split coroutines ("Cannot represent a
    # difference across sections"); the check only matters for calls through cast function pointers.
    add_compile_options(-fno-sanitize=function)
  endif()
  add_link_options(${DIGFALL_SANITIZERS})
endif()
if(DIGFALL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
