# The layering check: run at the end of the configure, it fails the configure
# when a Qt-free layer links Qt or includes a Qt header or a header of a Qt
# layer. Qt-free are the engines, platform/core, the shared test helpers
# (testing/) and the `scrivona` command (tools/); everything else (the
# programs, shared/, platform/gui and the engines' ui/ folders) is a Qt layer.
#
# A new engine is a new folder in SCRIVONA_QT_FREE_DIRS. An engine's Qt
# dialogs go into its ui/ subfolder, which is a Qt layer and is not checked.

set(SCRIVONA_QT_FREE_DIRS
  platform/core
  spelling thesaurus definitions
  editor/search editor/syntax
  updater/list
  wordproc/rtf
  testing
  tools tools/commands)

# Fails when `target` or anything it links, directly or through other
# targets, is Qt. `chain` says how it was reached, for the message.
function(_scrivona_check_links target chain root)
  get_property(visited GLOBAL PROPERTY _SCRIVONA_LINK_VISITED)
  if("${root}:${target}" IN_LIST visited)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY _SCRIVONA_LINK_VISITED "${root}:${target}")
  scrivona_target_links(${target} links)
  foreach(item ${links})
    if(item MATCHES "^Qt[0-9]*::" OR item MATCHES "(^|/)libQt[0-9]")
      message(FATAL_ERROR "Layering: ${root} (${chain}) links ${item}. "
        "Engines, platform/core, testing/ and the scrivona command never use Qt; "
        "put the Qt part in a ui/ folder of its own.")
    endif()
    if(TARGET ${item} AND NOT item MATCHES "^(GTest|SQLite|ZLIB|PkgConfig|X11)::")
      _scrivona_check_links(${item} "${chain} -> ${item}" ${root})
    endif()
  endforeach()
endfunction()

# Fails when a source or header of `dir` includes a Qt header, or a header of
# a folder that is not Qt-free.
function(_scrivona_check_includes dir)
  file(GLOB files ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.cpp
                  ${CMAKE_SOURCE_DIR}/${dir}/tests/*.h ${CMAKE_SOURCE_DIR}/${dir}/tests/*.cpp)
  set(allowed)
  foreach(d ${SCRIVONA_QT_FREE_DIRS})
    list(APPEND allowed ${d} ${d}/tests)
  endforeach()
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" header "${line}")
      file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${file})
      if(header MATCHES "^Qt[A-Za-z]*/" OR header MATCHES "^Q[A-Z][A-Za-z]*$" OR header MATCHES "^q[a-z]+\\.h$")
        message(FATAL_ERROR "Layering: ${shown} includes the Qt header <${header}>. "
          "${dir} never uses Qt; put the Qt part in a ui/ folder of its own.")
      endif()
      if(line MATCHES "\"" AND header MATCHES "/" AND NOT header MATCHES "^\\.\\./")
        string(REGEX REPLACE "/[^/]*$" "" folder "${header}")
        if(NOT folder IN_LIST allowed)
          message(FATAL_ERROR "Layering: ${shown} includes \"${header}\" from ${folder}, a Qt layer. "
            "${dir} reaches a window system only through an interface the Qt layer implements.")
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()

function(scrivona_check_layers)
  scrivona_processed_dirs(${CMAKE_SOURCE_DIR} processed)
  foreach(dir ${SCRIVONA_QT_FREE_DIRS})
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${dir})
      _scrivona_check_includes(${dir})
    endif()
    if(${CMAKE_SOURCE_DIR}/${dir} IN_LIST processed)
      get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR}/${dir} PROPERTY BUILDSYSTEM_TARGETS)
      foreach(target ${targets})
        _scrivona_check_links(${target} ${target} ${target})
      endforeach()
    endif()
  endforeach()
endfunction()
