# SPDX-License-Identifier: MIT
# One static library of ours: telvo_add_library(NAME SOURCES ... [PUBLIC ...] [PRIVATE ...])
# makes telvo_NAME with the alias telvo::NAME, headers reached from the
# repository root ("model/MenuSettings.h"), and our warning set.
function(telvo_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PUBLIC;PRIVATE")
  add_library(telvo_${name} STATIC ${arg_SOURCES})
  add_library(telvo::${name} ALIAS telvo_${name})
  target_include_directories(telvo_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(telvo_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE} telvo::warnings)
endfunction()
