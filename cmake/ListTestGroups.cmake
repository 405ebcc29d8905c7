# Writes the CTest file of a test program's groups (cmake/TestGroups.cmake). Run after the link:
#   cmake -D PROGRAM=... -D WORKING_DIR=... -D TIMEOUT=... -D GROUP=... -D OUT=... -P ListTestGroups.cmake
# A program linked a moment ago may still be open for writing in a process that another link
# forked meanwhile ("Text file busy"): the start is tried again a few times, a second apart.
foreach(attempt RANGE 5)
  execute_process(COMMAND "${PROGRAM}" --gtest_list_tests WORKING_DIRECTORY "${WORKING_DIR}" TIMEOUT 60
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result MATCHES "busy")
    break()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E sleep 1)
endforeach()
if(NOT result EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${listing}${errors}")
endif()

# "Suite." lines, then "  Test" lines; "  # GetParam() = ..." comments are dropped.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "  #.*" "" line "${line}")
  if(line MATCHES "^([^ ].*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(tests_${suite})
  elseif(line MATCHES "^  ([^ ]+)$" AND DEFINED suite)
    set(test "${CMAKE_MATCH_1}")
    # Disabled tests are left out, as CTest's own discovery marks them.
    if(NOT suite MATCHES "(^|/)DISABLED_" AND NOT test MATCHES "^DISABLED_")
      list(APPEND tests_${suite} "${suite}.${test}")
    endif()
  endif()
endforeach()

function(write_group name names)
  list(LENGTH names count)
  math(EXPR limit "${TIMEOUT} * ${count} + 30")
  list(JOIN names ":" joined)
  string(APPEND content
    "add_test([==[${name}]==] \"${PROGRAM}\" [==[--lumeva_each=${joined}]==] --lumeva_each_timeout=${TIMEOUT})\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY \"${WORKING_DIR}\" TIMEOUT ${limit})\n")
  set(content "${content}" PARENT_SCOPE)
endfunction()

# Groups are named after the program and the suite: suites of one name live in several programs.
get_filename_component(program_name "${PROGRAM}" NAME)
set(content "")
foreach(suite IN LISTS suites)
  set(names ${tests_${suite}})
  list(LENGTH names count)
  if(count EQUAL 0)
    continue()
  endif()
  math(EXPR groups "(${count} + ${GROUP} - 1) / ${GROUP}")
  # Groups of nearly equal size.
  math(EXPR size "(${count} + ${groups} - 1) / ${groups}")
  set(index 0)
  set(group 1)
  while(index LESS count)
    list(SUBLIST names ${index} ${size} chunk)
    if(groups EQUAL 1)
      write_group("${program_name} ${suite}" "${chunk}")
    else()
      write_group("${program_name} ${suite} ${group}/${groups}" "${chunk}")
    endif()
    math(EXPR index "${index} + ${size}")
    math(EXPR group "${group} + 1")
  endwhile()
endforeach()
file(WRITE "${OUT}" "${content}")
