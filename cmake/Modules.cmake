# lumeva_module(NAME [DEPS target...] [TEST_DEPS target...] [FUZZ_FED file...])
#
# One module per directory: every *.cpp of the directory (recursively, not entering
# subdirectories that are modules of their own) except *_test.cpp forms the static
# library NAME; every *_test.cpp forms the test program NAME_tests, registered with CTest.
# FUZZ_FED: the files (from the module's folder) that the fuzzers feeding the module reach,
# where only part of it is reached (lumeva_unfed_sources).
# Includes are written from src/: #include "fenlow/collections/ListDictionary.h".

set(LUMEVA_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)

# The sanitizer build's libraries that keep the build type's level (lumeva_apply_flags).
set(LUMEVA_SANITIZE_OPTIMISED "^(engine|system|crypto|fenlow)(_.*)?$|^tarsk_masterdata$|^lumeva_(picturetesting|testsupport)$")

# How the sanitizer build compiles the code it leaves unoptimised: at -O0, with AddressSanitizer's
# checks as calls into its runtime instead of inline code. The checks are the same; the code the
# back end emits is about a tenth smaller, which compiles a test batch about 5 % faster, and the
# tests spend little time in this code (the optimised libraries keep their checks inline).
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(LUMEVA_SANITIZE_UNOPTIMISED -O0 -fsanitize-address-outline-instrumentation)
else()
  set(LUMEVA_SANITIZE_UNOPTIMISED -O0 --param=asan-instrumentation-with-call-threshold=0)
endif()

function(lumeva_apply_flags target)
  target_compile_options(${target} PRIVATE ${LUMEVA_WARNINGS})
  # The dialog and text id tables are braced lists of some 300 entries, past clang's default
  # nesting limit of 256 for the fold that deduces their array type. Two of clang's warnings that
  # g++ 12 has not are off: the master rows' accessors, written by a macro, override the row
  # interface's without the keyword, and a class's own overload of a base's virtual function
  # (a list's Create with its data beside the scroll base's Create by count) hides the base's.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE -fbracket-depth=1024 -Wno-inconsistent-missing-override
                                             -Wno-overloaded-virtual)
  endif()
  if(LUMEVA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # Undefined behaviour traps where it happens, and AddressSanitizer reports the trap with its
  # stack, files and lines (ASAN_OPTIONS=handle_sigill=1, scripts/test.sh). The reporting
  # runtime's source-location record per check made each test program more than half again as
  # large; trapping leaves out only the dynamic-type check, which needs that runtime.
  if(LUMEVA_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fsanitize-undefined-trap-on-error
                                             -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    get_target_property(type ${target} TYPE)
    # Stack use after return is checked in every program of the build, whatever ASAN_OPTIONS
    # says: a callback that outlives the function whose locals it holds fails where it reads
    # them. Its fake stacks cost about a tenth of a road test's time. (g++'s runtime checks it
    # where asked: the test programs ask, testing/TestMain.cpp, beside the setting that keeps
    # LeakSanitizer's tracer from crashing on a loaded module's thread-local storage.)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      target_compile_options(${target} PRIVATE -fsanitize-address-use-after-return=always)
    endif()
    if(LUMEVA_FUZZ)
      target_compile_options(${target} PRIVATE -fno-sanitize=function)
      # With LUMEVA_FUZZ as well (clang), the modules a fuzzer feeds (lumeva_fuzzer marks them)
      # carry its coverage, so the sanitizer build's libraries serve its tests and the libFuzzer
      # harnesses alike. The other modules and the programs are left without it: its
      # instrumentation was a tenth of a module's compile time.
      if(NOT type STREQUAL "EXECUTABLE")
        target_compile_options(${target} PRIVATE $<$<BOOL:$<TARGET_PROPERTY:LUMEVA_FUZZED>>:-fsanitize=fuzzer-no-link>)
      endif()
    endif()
    # The build type's level (-O1 in scripts/test.sh) is for the libraries the tests spend
    # their time in (the engine, the base libraries, master data, the picture comparison; the
    # software rasterizer runs at -O2, engine/render) and for those a fuzzer feeds, whose
    # executions a second it sets. The other modules (the game's screens, model and managers)
    # and the programs' own files (test bodies and fixtures, harness entry points) are
    # unoptimised, which compiles them in half the time.
    if(type STREQUAL "EXECUTABLE")
      target_compile_options(${target} PRIVATE ${LUMEVA_SANITIZE_UNOPTIMISED})
    elseif(NOT target MATCHES "${LUMEVA_SANITIZE_OPTIMISED}")
      target_compile_options(${target} PRIVATE "$<$<NOT:$<BOOL:$<TARGET_PROPERTY:LUMEVA_FUZZED>>>:${LUMEVA_SANITIZE_UNOPTIMISED}>")
    endif()
  # Coverage for the fuzzers: every module is instrumented, the harnesses add libFuzzer's main.
  # (The function sanitizer is left out; the gcc builds check warnings.)
  elseif(LUMEVA_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                                             -fno-sanitize-recover=undefined -fno-omit-frame-pointer -w)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# lumeva_unfed_sources(TARGET FILES...): FILES of TARGET, a module that a fuzzer feeds, are
# reached by no fuzzer (a network client, the scene code beside a script parser). In the
# sanitizer build with the fuzzers they are compiled as the modules no fuzzer feeds are: without
# the fuzzers' coverage and, outside LUMEVA_SANITIZE_OPTIMISED, unoptimised. A module names the
# files its fuzzers reach with lumeva_module(... FUZZ_FED files), which marks the rest; a module
# adds what it generates itself. Such files must not share a batch with fed ones.
function(lumeva_unfed_sources target)
  if(NOT LUMEVA_SANITIZE OR NOT LUMEVA_FUZZ)
    return()
  endif()
  set(options -fno-sanitize=fuzzer-no-link)
  if(NOT target MATCHES "${LUMEVA_SANITIZE_OPTIMISED}")
    list(APPEND options ${LUMEVA_SANITIZE_UNOPTIMISED})
  endif()
  set_property(SOURCE ${ARGN} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS ${options})
endfunction()

# A test program's own files (test bodies, fixtures) are compiled at -Og in the optimised builds:
# the libraries they test keep the build type's level, while the tests' code is large, runs
# little, and its full optimisation was two thirds of its compile time (a batch of screen tests:
# 64 CPU-s at -O3, 57 at -O2, 42 at -O1, 35 at -Og). The sanitizer build has its own level for
# programs (lumeva_apply_flags).
function(lumeva_test_program_level target)
  if(NOT LUMEVA_SANITIZE AND NOT LUMEVA_FUZZ)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Og>)
  endif()
endfunction()

# Tests flip and cut bytes of copied buffers; at -O2 and above g++ 12 misreads these as
# overflows (false positives of -Wstringop-overflow, -Warray-bounds and -Wrestrict). g++ also
# takes GoogleTest's checks after an `if` for a dangling `else` (-Wdangling-else): each check is
# one whole statement, made so that an `else` after it binds to the `if` written; and it warns
# of the members a designated initializer leaves to their defaults (-Wmissing-field-initializers),
# which is how the tests name only the fields a case sets.
function(lumeva_relax_test_warnings target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-stringop-overflow -Wno-array-bounds -Wno-restrict -Wno-dangling-else
                                             -Wno-missing-field-initializers)
  endif()
endfunction()

function(lumeva_collect_sources out_sources out_tests)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # Drop files that belong to nested modules.
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(n IN LISTS nested)
    get_filename_component(ndir ${n} DIRECTORY)
    list(FILTER all EXCLUDE REGEX "^${ndir}/")
  endforeach()
  set(tests ${all})
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
  list(FILTER all EXCLUDE REGEX "_test\\.cpp$")
  set(${out_sources} ${all} PARENT_SCOPE)
  set(${out_tests} ${tests} PARENT_SCOPE)
endfunction()

function(lumeva_module name)
  cmake_parse_arguments(M "" "" "DEPS;TEST_DEPS;FUZZ_FED" ${ARGN})
  lumeva_collect_sources(sources tests)
  if(sources)
    set(unfed_sources)
    list(TRANSFORM M_FUZZ_FED PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    foreach(f IN LISTS M_FUZZ_FED)
      if(NOT f IN_LIST sources)
        message(FATAL_ERROR "${name}: FUZZ_FED names ${f}, which is not one of the module's sources")
      endif()
    endforeach()
    if(M_FUZZ_FED AND LUMEVA_SANITIZE AND LUMEVA_FUZZ)
      # The files a fuzzer reaches are batched apart from the rest (lumeva_unfed_sources).
      set(unfed ${sources})
      list(REMOVE_ITEM unfed ${M_FUZZ_FED})
      lumeva_batch_sources(${name} _fed LUMEVA_LIB_BATCH fed_sources ${M_FUZZ_FED})
      lumeva_batch_sources(${name} "" LUMEVA_LIB_BATCH unfed_sources ${unfed})
      set(batched_sources ${fed_sources} ${unfed_sources})
    else()
      lumeva_batch_sources(${name} "" LUMEVA_LIB_BATCH batched_sources ${sources})
    endif()
    add_library(${name} STATIC ${batched_sources})
    if(unfed_sources)
      lumeva_unfed_sources(${name} ${unfed_sources})
    endif()
    lumeva_note_components(${name} ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
    lumeva_apply_flags(${name})
    if(LUMEVA_SANITIZE)
      target_link_options(${name} INTERFACE -fsanitize=address,undefined)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
  if(LUMEVA_TESTS AND tests)
    lumeva_batch_sources(${name}_tests _test LUMEVA_TEST_BATCH tests ${tests})
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${M_TEST_DEPS} lumeva_testsupport GTest::gtest GTest::gmock)
    lumeva_apply_flags(${name}_tests)
    lumeva_relax_test_warnings(${name}_tests)
    lumeva_add_tests(${name}_tests)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL lumeva_relative_test_paths [[${name}_tests]])")
  endif()
endfunction()

# Source files are compiled in batches: each batch is one translation unit that includes its
# files, so the headers the files share (GoogleTest, the standard library, the engine's) are
# parsed and their inline code emitted once per batch instead of once per file. Library files go
# LUMEVA_LIB_BATCH to a batch, test files LUMEVA_TEST_BATCH (0 or 1: each file alone). A file
# whose first lines hold the marker `lumeva: compile alone` stays a translation unit of its own
# (the heavy files, where the batch would gain little and add memory and a long step at the end
# of the build). The batch files include their files by the path from src/, so the compiler
# cache serves one checkout's batches to another. Files of one batch share a translation unit:
# names at namespace scope in an unnamed namespace, static functions, macros and
# using-directives must not clash between them (a file's static-reset hook is named after the
# file for that reason).
set(LUMEVA_TEST_BATCH 8 CACHE STRING "Test files per translation unit (0: each file alone)")
set(LUMEVA_LIB_BATCH 8 CACHE STRING "Library files per translation unit (0: each file alone)")

# lumeva_batch_sources(TARGET SUFFIX SIZE_VARIABLE OUT FILES...): OUT gets the sources to compile
# for FILES, batched by the size in the variable SIZE_VARIABLE; batch files end in SUFFIX.cpp.
function(lumeva_batch_sources target suffix size_variable out)
  set(files ${ARGN})
  set(size ${${size_variable}})
  if(size LESS 2)
    set(${out} ${files} PARENT_SCOPE)
    return()
  endif()
  set(alone)
  set(batched)
  foreach(f IN LISTS files)
    file(STRINGS ${f} marker REGEX "lumeva: compile alone" LIMIT_INPUT 2000 LIMIT_COUNT 1)
    if(marker)
      list(APPEND alone ${f})
    else()
      list(APPEND batched ${f})
    endif()
  endforeach()
  list(LENGTH batched count)
  if(count LESS 2)
    set(${out} ${files} PARENT_SCOPE)
    return()
  endif()
  # Batches of nearly equal size: 9 files at 8 a batch make 5 + 4, not 8 + 1.
  math(EXPR batches "(${count} + ${size} - 1) / ${size}")
  set(sources ${alone})
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_batches)
  foreach(b RANGE 1 ${batches})
    set(content "// Generated by lumeva_batch_sources (cmake/Modules.cmake).\n")
    set(i 0)
    foreach(f IN LISTS batched)
      math(EXPR slot "${i} * ${batches} / ${count} + 1")
      if(slot EQUAL b)
        file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${f})
        string(APPEND content "#include \"${rel}\"\n")
      endif()
      math(EXPR i "${i} + 1")
    endforeach()
    file(CONFIGURE OUTPUT ${dir}/batch${b}${suffix}.cpp CONTENT "${content}" @ONLY)
    list(APPEND sources ${dir}/batch${b}${suffix}.cpp)
  endforeach()
  # In a batch every file but the batch itself counts as included, and g++ warns of a class
  # with a member of a type from an unnamed namespace there as if it were in a header.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set_source_files_properties(${sources} DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# lumeva_generated_files(NAME FILES...): a target NAME of its own, linking nothing, for the
# custom command that writes FILES (in the same directory). Ninja starts a custom command only
# after the dependencies that all the targets listing its outputs have in common; a module's
# are its libraries, which a generator does not need. With this target beside the module there
# are none but the command's own, so the generator can run at the start of a build, and the
# files that include what it writes no longer wait for the base libraries.
function(lumeva_generated_files name)
  add_custom_target(${name} DEPENDS ${ARGN})
endfunction()

# Test programs find content through definitions holding folder paths. Taken relative to the
# program's build folder, where CTest runs it, they read the same in every checkout, so the
# compiler cache serves the test files of one clone to another; the test main moves into that
# folder before the tests (testing/TestMain.cpp), so a program started from anywhere finds them.
# Runs once the directory has set the definitions.
function(lumeva_relative_test_paths target)
  get_target_property(definitions ${target} COMPILE_DEFINITIONS)
  if(NOT definitions)
    return()
  endif()
  get_target_property(folder ${target} BINARY_DIR)
  set(rewritten)
  foreach(definition IN LISTS definitions)
    if(definition MATCHES "^([A-Za-z0-9_]+)=\"(/[^\"$<>]*)\"$")
      set(name ${CMAKE_MATCH_1})
      set(path ${CMAKE_MATCH_2})
      file(RELATIVE_PATH relative ${folder} ${path})
      # "./" in front of a path within the folder, so a program named by it is run from there
      # rather than looked for on the search path.
      if(relative STREQUAL "")
        set(relative ".")
      elseif(NOT relative MATCHES "^\\.\\./")
        set(relative "./${relative}")
      endif()
      set(definition "${name}=\"${relative}\"")
    endif()
    list(APPEND rewritten "${definition}")
  endforeach()
  set_target_properties(${target} PROPERTIES COMPILE_DEFINITIONS "${rewritten}")
endfunction()

# lumeva_mst_tables(MODULE): MODULE declares master tables. Its tables register themselves at
# start-up, so programs that need every table (lumeva-mst, the loader's tests, the client)
# link the object files of every such module through lumeva_link_mst_tables(TARGET), called
# once all modules are known:
#   cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL lumeva_link_mst_tables TARGET)
# Object files rather than whole archives: the modules also reach the link as dependencies.
function(lumeva_mst_tables module)
  set_property(GLOBAL APPEND PROPERTY LUMEVA_MST_MODULES ${module})
endfunction()

function(lumeva_link_mst_tables target)
  get_property(modules GLOBAL PROPERTY LUMEVA_MST_MODULES)
  foreach(m IN ITEMS tarsk_masterdata LISTS modules)
    get_target_property(type ${m} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      lumeva_add_objects(${target} ${m})
    endif()
    target_link_libraries(${target} PRIVATE ${m})
  endforeach()
endfunction()

# The object files of MODULE become sources of TARGET (once).
function(lumeva_add_objects target module)
  get_target_property(sources ${target} SOURCES)
  if(NOT "$<TARGET_OBJECTS:${module}>" IN_LIST sources)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${module}>)
  endif()
endfunction()

# Components register themselves at start-up from the object file that defines them
# (LUMEVA_COMPONENT_DEFINE, engine/templates/ComponentFields.h), and a static library drops
# object files nothing refers to. So every program links the object files of each module it
# links that defines components, and the client (and whatever sets the target property
# LUMEVA_ALL_COMPONENTS) those of every such module: a template may name any component its
# program links. Modules are found by their sources at configure time (a module's first
# component needs a fresh configure when it lands in an existing file).
function(lumeva_note_components name)
  foreach(source IN LISTS ARGN)
    file(STRINGS ${source} hits REGEX "LUMEVA_(DERIVED_)?COMPONENT_DEFINE\\(" LIMIT_COUNT 1)
    if(hits)
      set_property(GLOBAL APPEND PROPERTY LUMEVA_COMPONENT_MODULES ${name})
      return()
    endif()
  endforeach()
endfunction()

# The targets TARGET links, directly or through other targets, into OUT.
function(lumeva_linked_targets target out)
  set(seen)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue t)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "EXECUTABLE")
      get_target_property(libs ${t} LINK_LIBRARIES)
    else()
      get_target_property(libs ${t} INTERFACE_LINK_LIBRARIES)
    endif()
    foreach(lib IN LISTS libs)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
      string(REGEX REPLACE "^::@\\([^)]*\\);?" "" lib "${lib}")
      if("${lib}" STREQUAL "" OR "${lib}" MATCHES "^::@" OR "${lib}" IN_LIST seen)
        continue()
      endif()
      if(NOT TARGET "${lib}")
        continue()
      endif()
      get_target_property(imported ${lib} IMPORTED)
      if(NOT imported)
        list(APPEND seen ${lib})
        list(APPEND queue ${lib})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(lumeva_link_components target)
  get_property(modules GLOBAL PROPERTY LUMEVA_COMPONENT_MODULES)
  get_target_property(all ${target} LUMEVA_ALL_COMPONENTS)
  if(all)
    target_link_libraries(${target} PRIVATE ${modules})
    set(linked ${modules})
  else()
    lumeva_linked_targets(${target} linked)
  endif()
  foreach(m IN LISTS modules)
    if(m IN_LIST linked)
      lumeva_add_objects(${target} ${m})
    endif()
  endforeach()
endfunction()

# Called once at the end of the top-level list: every program of the tree.
function(lumeva_link_components_everywhere)
  set(dirs ${CMAKE_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t IN LISTS targets)
      get_target_property(type ${t} TYPE)
      if(type STREQUAL "EXECUTABLE")
        lumeva_link_components(${t})
      endif()
    endforeach()
  endwhile()
endfunction()

# lumeva_build_folder(VAR...): stops the configure unless each VAR names a folder inside the build
# folder. A folder variable read before it is set is empty, and what is written into it would go
# to the file system's root.
function(lumeva_build_folder)
  foreach(var IN LISTS ARGN)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${${var}}" NORMALIZE inside)
    if(NOT DEFINED ${var} OR NOT inside OR "${${var}}" STREQUAL "${CMAKE_BINARY_DIR}")
      message(FATAL_ERROR "${var} (\"${${var}}\") is no folder inside the build folder ${CMAKE_BINARY_DIR}: "
                          "it is used before it is set, or set outside")
    endif()
  endforeach()
endfunction()

# Pictures are drawn from SVG by rsvg-convert through scripts/draw_svg.sh, which keeps the drawn
# pictures in a cache every build tree and checkout shares (the same SVG and options give the
# same picture).
find_program(LUMEVA_RSVG rsvg-convert REQUIRED)
set(LUMEVA_RSVG_CONVERT ${CMAKE_SOURCE_DIR}/scripts/draw_svg.sh)

# lumeva_content_art(TARGET SOURCE DIR DESTINATION SUB [NESTED DEFAULT_SUB] [TEMPLATES DIR]):
# every SVG picture in DIR becomes a PNG under <build>/content/SUB (rsvg-convert), and with
# TEMPLATES every *.json of that folder is copied beside them; TARGET builds them all. With
# NESTED the pictures of DIR's subfolders go to SUB/<subfolder>/ and those of DIR itself to
# SUB/DEFAULT_SUB/.
function(lumeva_content_art target)
  cmake_parse_arguments(A "" "SOURCE;DESTINATION;NESTED;TEMPLATES" "" ${ARGN})
  set(out_dir ${CMAKE_BINARY_DIR}/content/${A_DESTINATION})
  if(DEFINED A_NESTED)
    file(GLOB_RECURSE svgs CONFIGURE_DEPENDS ${A_SOURCE}/*.svg)
  else()
    file(GLOB svgs CONFIGURE_DEPENDS ${A_SOURCE}/*.svg)
  endif()
  set(outputs)
  foreach(svg IN LISTS svgs)
    get_filename_component(name ${svg} NAME_WE)
    set(dir ${out_dir})
    set(label ${name})
    if(DEFINED A_NESTED)
      file(RELATIVE_PATH rel ${A_SOURCE} ${svg})
      get_filename_component(sub ${rel} DIRECTORY)
      if(sub STREQUAL "")
        set(sub ${A_NESTED})
      endif()
      set(dir ${out_dir}/${sub})
      set(label ${sub}/${name})
    endif()
    add_custom_command(OUTPUT ${dir}/${name}.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${LUMEVA_RSVG_CONVERT} ${svg} -o ${dir}/${name}.png
      DEPENDS ${svg} COMMENT "Picture ${label}" VERBATIM)
    list(APPEND outputs ${dir}/${name}.png)
  endforeach()
  if(DEFINED A_TEMPLATES)
    file(GLOB jsons CONFIGURE_DEPENDS ${A_TEMPLATES}/*.json)
    foreach(json IN LISTS jsons)
      get_filename_component(name ${json} NAME)
      add_custom_command(OUTPUT ${out_dir}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${json} ${out_dir}/${name}
        DEPENDS ${json} COMMENT "UI content ${A_DESTINATION}/${name}" VERBATIM)
      list(APPEND outputs ${out_dir}/${name})
    endforeach()
  endif()
  add_custom_target(${target} ALL DEPENDS ${outputs})
  # The package is built after every such target (content/CMakeLists.txt).
  set_property(GLOBAL APPEND PROPERTY LUMEVA_CONTENT_ART_TARGETS ${target})
endfunction()

# lumeva_content_templates(TARGET SOURCE DIR DESTINATION SUB): every *.json of DIR is copied to
# <build>/content/SUB/, where the client reads the templates a screen names as "SUB/<name>";
# the package is built after TARGET.
function(lumeva_content_templates target)
  cmake_parse_arguments(A "" "SOURCE;DESTINATION" "" ${ARGN})
  file(GLOB jsons CONFIGURE_DEPENDS ${A_SOURCE}/*.json)
  set(outputs)
  foreach(json IN LISTS jsons)
    get_filename_component(name ${json} NAME)
    set(out ${CMAKE_BINARY_DIR}/content/${A_DESTINATION}/${name})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${json} ${out}
      DEPENDS ${json} COMMENT "UI content ${A_DESTINATION}/${name}" VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
  set_property(GLOBAL APPEND PROPERTY LUMEVA_CONTENT_ART_TARGETS ${target})
endfunction()
