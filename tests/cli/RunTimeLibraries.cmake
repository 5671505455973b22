# SPDX-License-Identifier: MIT
# Fails when telvo-menu would load a shared library beyond the C run time: every text section starts
# with the loader, so each library it maps (and everything that library needs) is paid for by every call.
# The C++ run time is linked in (-static-libstdc++ -static-libgcc), so only libc, libm and the loader
# remain; a sanitized build keeps the shared C++ run time beside its sanitizers'.
#   cmake -DBINARY=<telvo-menu> [-DSANITIZED=ON] -P RunTimeLibraries.cmake
execute_process(COMMAND ldd "${BINARY}" OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ldd could not read ${BINARY}")
endif()

set(allowed "linux-vdso\\.so|linux-gate\\.so|ld-linux[-_.a-z0-9]*\\.so|libc\\.so|libm\\.so")
set(what "the C run time (libc, libm and the loader)")
if(SANITIZED)
  string(APPEND allowed "|libstdc\\+\\+\\.so|libgcc_s\\.so|libasan\\.so|libubsan\\.so")
  set(what "the C and C++ run time and the sanitizers")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(unexpected "")
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  string(REGEX REPLACE "[ \t].*" "" name "${line}")
  get_filename_component(name "${name}" NAME)
  if(NOT name MATCHES "^(${allowed})")
    list(APPEND unexpected "${line}")
  endif()
endforeach()

if(unexpected)
  list(JOIN unexpected "\n  " shown)
  message(FATAL_ERROR "telvo-menu loads shared libraries beyond ${what}:\n  ${shown}")
endif()
message(STATUS "telvo-menu loads only ${what}")
