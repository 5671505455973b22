# SPDX-License-Identifier: MIT
# The fuzz build: clang with libFuzzer's coverage, AddressSanitizer and UndefinedBehaviorSanitizer over every
# file, and the assertions of toml++ and of the C++ library switched on (no NDEBUG whatever the build type).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "TELVO_FUZZ needs clang: configure with CXX=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer -UNDEBUG -D_GLIBCXX_ASSERTIONS -g -O1)
add_link_options(-fsanitize=address,undefined)
