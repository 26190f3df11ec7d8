# Helpers shared by every folder's CMakeLists.txt.

# scrivona_add_test(NAME SOURCES src... LIBS lib... [LABELS label...])
# One GoogleTest executable, built into build/tests and run by CTest, linked
# with the shared test helpers (testing/TempFiles.h).
# Labels: unit (engines, no Qt), gui (Qt offscreen), x11 (real X server).
function(scrivona_add_test name)
  if(NOT SCRIVONA_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} scrivona_testing GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(NOT T_LABELS)
    set(T_LABELS unit)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}"
    ENVIRONMENT "SCRIVONA_TEST_BIN_DIR=${SCRIVONA_BIN_DIR};SCRIVONA_SOURCE_DIR=${CMAKE_SOURCE_DIR};QT_QPA_PLATFORM=offscreen")
  if("x11" IN_LIST T_LABELS)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
      "SCRIVONA_TEST_BIN_DIR=${SCRIVONA_BIN_DIR};SCRIVONA_SOURCE_DIR=${CMAKE_SOURCE_DIR};QT_QPA_PLATFORM=xcb")
  endif()
endfunction()

# scrivona_add_unit_tests(LIBS lib...): one unit test executable per
# tests/*_test.cpp of the calling folder.
function(scrivona_add_unit_tests)
  cmake_parse_arguments(T "" "" "LIBS;LABELS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  foreach(src ${tests})
    get_filename_component(base ${src} NAME_WE)
    scrivona_add_test(${base} SOURCES ${src} LIBS ${T_LIBS} LABELS ${T_LABELS})
  endforeach()
endfunction()

# scrivona_add_fuzzer(NAME SOURCE src LIBS lib...): a libFuzzer target built
# into build/fuzz when SCRIVONA_FUZZ is on. Its seed corpus is fuzz/corpus/NAME.
function(scrivona_add_fuzzer name)
  if(NOT SCRIVONA_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "SOURCE" "LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCE})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endfunction()

# scrivona_engine_library(NAME [LIBS lib...]): a static engine library of the
# calling folder's *.cpp, its unit tests (tests/*_test.cpp), and its libFuzzer
# targets (fuzz/NAME_*.cpp at the source root, e.g. fuzz/scrivona_spelling_maindict.cpp
# for the library scrivona_spelling). Engines never link Qt.
function(scrivona_engine_library name)
  cmake_parse_arguments(E "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources MATCHES "\\.cpp")
    return()  # nothing written yet
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC scrivona_core ${E_LIBS})
  scrivona_add_unit_tests(LIBS ${name})
  file(GLOB fuzzers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/${name}_*.cpp)
  foreach(src ${fuzzers})
    get_filename_component(base ${src} NAME_WE)
    scrivona_add_fuzzer(${base} SOURCE ${src} LIBS ${name})
  endforeach()
endfunction()

# The libraries `target` links, its own and those it passes on to its users,
# with $<LINK_ONLY:...> unwrapped.
function(scrivona_target_links target out)
  set(links "")
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND links ${direct})
    endif()
  endif()
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  if(interface)
    list(APPEND links ${interface})
  endif()
  list(TRANSFORM links REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1")
  set(${out} ${links} PARENT_SCOPE)
endfunction()

# The folders the configure has processed, below `dir` and `dir` itself.
function(scrivona_processed_dirs dir out)
  set(all ${dir})
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    scrivona_processed_dirs(${sub} below)
    list(APPEND all ${below})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()
