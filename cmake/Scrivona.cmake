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

# Precompiled Qt and GoogleTest headers for every target that uses Qt
# Widgets. Nearly all of such a file's compile time is parsing these headers,
# so one header compiled once (scrivona_qt_pch) and reused by every such
# target takes about 40 % off the build. GCC only; a consumer whose flags do
# not fit the compiled header falls back to the plain headers, so this never
# changes what a file means.
option(SCRIVONA_PCH "Reuse one precompiled Qt and GoogleTest header (GCC)" ON)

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

function(_scrivona_uses_widgets target out)
  get_property(known GLOBAL PROPERTY _scrivona_widgets_${target} SET)
  if(known)
    get_property(answer GLOBAL PROPERTY _scrivona_widgets_${target})
    set(${out} ${answer} PARENT_SCOPE)
    return()
  endif()
  set(answer OFF)
  scrivona_target_links(${target} libs)
  foreach(lib ${libs})
    if(lib STREQUAL "Qt6::Widgets")
      set(answer ON)
      break()
    endif()
    if(TARGET ${lib} AND lib MATCHES "^scrivona_")
      _scrivona_uses_widgets(${lib} sub)
      if(sub)
        set(answer ON)
        break()
      endif()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY _scrivona_widgets_${target} ${answer})
  set(${out} ${answer} PARENT_SCOPE)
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

function(_scrivona_targets_below dir out)
  scrivona_processed_dirs(${dir} dirs)
  set(targets "")
  foreach(d ${dirs})
    get_property(here DIRECTORY ${d} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND targets ${here})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# One precompiled header target: Qt's widget headers, with GoogleTest's for
# the tests (GoogleTest's definitions must match the user's).
function(_scrivona_add_pch name with_gtest)
  file(WRITE ${CMAKE_BINARY_DIR}/${name}.cpp "// The precompiled header's own translation unit.\n")
  add_library(${name} STATIC ${CMAKE_BINARY_DIR}/${name}.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE Qt6::Widgets)
  set(headers <QtCore/QtCore> <QtGui/QtGui> <QtWidgets/QtWidgets>
    <algorithm> <functional> <map> <memory> <optional> <string> <vector>)
  if(with_gtest)
    target_link_libraries(${name} PRIVATE GTest::gtest)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# Called once, after every folder has made its targets.
function(scrivona_share_precompiled_headers)
  if(NOT SCRIVONA_PCH OR NOT SCRIVONA_GUI OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR SCRIVONA_SANITIZE)
    return()
  endif()
  _scrivona_add_pch(scrivona_qt_pch OFF)
  if(SCRIVONA_TESTS)
    _scrivona_add_pch(scrivona_qt_test_pch ON)
  endif()
  _scrivona_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$" OR target MATCHES "_pch$")
      continue()
    endif()
    _scrivona_uses_widgets(${target} widgets)
    if(NOT widgets)
      continue()
    endif()
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(SCRIVONA_TESTS AND "GTest::gtest" IN_LIST libs)
      target_precompile_headers(${target} REUSE_FROM scrivona_qt_test_pch)
    else()
      target_precompile_headers(${target} REUSE_FROM scrivona_qt_pch)
    endif()
  endforeach()
endfunction()
