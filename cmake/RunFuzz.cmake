# SPDX-License-Identifier: MIT
# Configures, builds and runs the fuzz build: cmake -DSOURCE=... -DBINARY=... -DCXX=... -DCC=... -DSECONDS=N -P
foreach(step
    "${CMAKE_COMMAND};-S;${SOURCE};-B;${BINARY};-G;Ninja;-DCMAKE_BUILD_TYPE=RelWithDebInfo;-DCMAKE_CXX_COMPILER=${CXX};-DCMAKE_C_COMPILER=${CC};-DTELVO_FUZZ=ON;-DTELVO_FUZZ_SECONDS=${SECONDS}"
    "${CMAKE_COMMAND};--build;${BINARY};-j3"
    "${CMAKE_CTEST_COMMAND};--test-dir;${BINARY};--output-on-failure")
  execute_process(COMMAND ${step} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "fuzz step failed (${status}): ${step}")
  endif()
endforeach()
