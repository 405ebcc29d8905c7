# lumeva_add_tests(TARGET): registers the tests of the GoogleTest program TARGET with CTest in
# groups: the tests of one suite, at most LUMEVA_TEST_GROUP of them a group, run by one start of
# the program, which forks a child for each test after its start-up (testing/TestMain.cpp,
# --lumeva_each). Every test still begins from a fresh program's state; the libraries are loaded
# and the static set-up done once per group instead of once per test (a fifth of the time of the
# short tests). Each test keeps its own time limit, LUMEVA_TEST_TIMEOUT, in the program.
#
# The groups are listed after each link by cmake/ListTestGroups.cmake, from the program's
# --gtest_list_tests.

set(LUMEVA_TEST_GROUP 8 CACHE STRING "Tests of one suite run by one start of the test program")
set(LUMEVA_TEST_GROUPS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/ListTestGroups.cmake)

function(lumeva_add_tests target)
  lumeva_test_program_level(${target})
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_groups.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D "PROGRAM=$<TARGET_FILE:${target}>" -D "WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}"
            -D "TIMEOUT=${LUMEVA_TEST_TIMEOUT}" -D "GROUP=${LUMEVA_TEST_GROUP}" -D "OUT=${list_file}"
            -P ${LUMEVA_TEST_GROUPS_SCRIPT}
    BYPRODUCTS ${list_file}
    VERBATIM)
  # CTest reads the list when it exists; before the program is built it reports that instead.
  file(WRITE ${include_file}
    "if(EXISTS \"${list_file}\")\n"
    "  include(\"${list_file}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
