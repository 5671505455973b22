# SPDX-License-Identifier: MIT
# The fuzz build: clang with libFuzzer's coverage, AddressSanitizer and UndefinedBehaviorSanitizer over every
# file, and the assertions of toml++ and of the C++ library switched on (no NDEBUG whatever the build type).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "TELVO_FUZZ needs clang: configure with CXX=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer -UNDEBUG -D_GLIBCXX_ASSERTIONS -g -O1)
add_link_options(-fsanitize=address,undefined)

set(TELVO_FUZZ_SECONDS 10 CACHE STRING "How long the fuzz test runs")

# A libFuzzer target and its test NAME_run: TELVO_FUZZ_SECONDS over the seed corpus beside it, inputs up to MAX_LEN
# bytes. Longer runs: NAME -max_len=MAX_LEN -jobs=8 -workers=8 WORK corpus
function(telvo_add_fuzz_target name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "MAX_LEN" "SOURCES;LIBS")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} telvo::warnings)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_test(NAME ${name}_run
    COMMAND ${CMAKE_COMMAND} -E env UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
            $<TARGET_FILE:${name}> -max_len=${arg_MAX_LEN} -max_total_time=${TELVO_FUZZ_SECONDS} -timeout=10
            -rss_limit_mb=4096 -print_final_stats=1 ${CMAKE_CURRENT_BINARY_DIR}/work ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
  set_tests_properties(${name}_run PROPERTIES TIMEOUT 600)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/work)
endfunction()
