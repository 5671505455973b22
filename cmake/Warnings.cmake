# SPDX-License-Identifier: MIT
# Every target of ours links this PRIVATE: one place for the warning set.
add_library(telvo_warnings INTERFACE)
target_compile_options(telvo_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  $<$<BOOL:${TELVO_WARNINGS_AS_ERRORS}>:-Werror>)
add_library(telvo::warnings ALIAS telvo_warnings)
