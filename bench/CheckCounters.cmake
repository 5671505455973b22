# SPDX-License-Identifier: MIT
# Runs the benchmarks once, briefly, with JSON on standard output and in a file, and fails unless both
# carry every ratio: x_copy on each generator's row, x_write on the rows of `site` (site, site-nav,
# site-folders, site-in-place), and the heap's peak on every row, for each size of menu.
#   cmake -DBENCH=<telvo-bench> -DOUT=<file> -P CheckCounters.cmake
cmake_minimum_required(VERSION 3.25)
# The site of the largest menu writes about 800 MB each time; the smoke run leaves it out.
execute_process(COMMAND "${BENCH}" --benchmark_min_time=0.001 --benchmark_repetitions=1 --benchmark_format=json
                        "--benchmark_filter=-^site[a-z-]*/8x16x16$"
                        "--benchmark_out=${OUT}" --benchmark_out_format=json
                OUTPUT_VARIABLE printed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${BENCH} ended with status ${status}")
endif()
file(READ "${OUT}" written)

function(check_ratios json where)
  string(JSON count ERROR_VARIABLE bad LENGTH "${json}" benchmarks)
  if(bad)
    message(FATAL_ERROR "${where}: not a JSON report with a list of benchmarks: ${bad}")
  endif()
  math(EXPR last "${count} - 1")
  set(found "")
  foreach(at RANGE ${last})
    string(JSON name GET "${json}" benchmarks ${at} name)
    if(name MATCHES "^site[a-z-]*/")
      set(counter x_write)
    else()
      set(counter x_copy)
    endif()
    string(JSON ratio ERROR_VARIABLE missing GET "${json}" benchmarks ${at} ${counter})
    if(missing OR NOT ratio GREATER 0)
      message(FATAL_ERROR "${where}: the row '${name}' has no ${counter} above 0")
    endif()
    string(JSON peak ERROR_VARIABLE missing GET "${json}" benchmarks ${at} peak_heap)
    if(missing)
      message(FATAL_ERROR "${where}: the row '${name}' has no peak_heap")
    endif()
    list(APPEND found ${name})
  endforeach()
  foreach(row IN ITEMS GenHead/1x GenBody/1x navMarkup/1x navScript/1x site/1x site-nav/1x GenBody/4x site/4x
                       site-nav/4x site-folders/4x site-in-place/4x GenCompat/8x16x16 navMarkup/8x16x16)
    if(NOT row IN_LIST found)
      message(FATAL_ERROR "${where}: no row '${row}'")
    endif()
  endforeach()
  message(STATUS "${where}: ${count} rows, each with its ratio")
endfunction()

check_ratios("${printed}" "standard output")
check_ratios("${written}" "${OUT}")
