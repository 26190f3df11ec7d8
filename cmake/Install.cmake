# Installing the suite as a Linux program: `cmake --install build --prefix
# PREFIX`, and the Debian package built from the same rules (`cpack -G DEB`,
# scripts/package).
#
#   PREFIX/bin/                      the programs          scrivona_install_program(),
#                                    and links to them     scrivona_install_link()
#   PREFIX/share/scrivona/           the program folder:   scrivona_install_data(),
#                                    the data and help/    and build/bin/help/ whole
#   PREFIX/share/applications/       org.scrivona.<Program>.desktop (packaging/applications/)
#   PREFIX/share/icons/hicolor/      scrivona.png, painted by the build
#   PREFIX/share/metainfo/           org.scrivona.Scrivona.metainfo.xml, listing the programs
#   PREFIX/share/man/man1/           <program>.1.gz (packaging/man/)
#   PREFIX/share/doc/scrivona/       copyright, changelog.gz
#
# The programs find their data from where they are: Paths.cpp looks for
# SCRIVONA_DATA_FROM_BIN ("../share/scrivona") relative to the executable's
# folder, so an installed tree may be moved or staged with DESTDIR.
include(GNUInstallDirs)

set(SCRIVONA_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(SCRIVONA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/scrivona)
file(RELATIVE_PATH SCRIVONA_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/scrivona)
set(SCRIVONA_PACKAGE_MAINTAINER "Scrivona developers <packages@scrivona.org>" CACHE STRING
    "Maintainer of the Debian package")
# Directories made by the installation: 0755 whatever the umask, as packages expect.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

find_program(SCRIVONA_GZIP gzip REQUIRED)

# Compresses `source` into `output` as Debian wants it: gzip -9 without a
# name or time stamp, so the result depends on the content only.
function(_scrivona_gzip source output)
  get_filename_component(name ${output} NAME_WLE)
  get_filename_component(dir ${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${dir}/${name}
    COMMAND ${SCRIVONA_GZIP} -9nf ${dir}/${name}
    DEPENDS ${source}
    VERBATIM)
endfunction()

# scrivona_install_program(TARGET)
# Installs the program TARGET into PREFIX/bin with its manual page
# packaging/man/TARGET.1 (required) and, for a desktop program, its desktop
# entry packaging/applications/org.scrivona.<Target>.desktop, which also
# puts it into the metainfo. Call it once in the folder that makes TARGET.
function(scrivona_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  set(man ${SCRIVONA_PACKAGING_DIR}/man/${target}.1)
  if(NOT EXISTS ${man})
    message(FATAL_ERROR "The program ${target} is installed without a manual page: write ${man}.")
  endif()
  set(man_gz ${CMAKE_BINARY_DIR}/share/man/man1/${target}.1.gz)
  _scrivona_gzip(${man} ${man_gz})
  add_custom_target(${target}_manual_page ALL DEPENDS ${man_gz})
  install(FILES ${man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  string(SUBSTRING ${target} 0 1 first)
  string(SUBSTRING ${target} 1 -1 rest)
  string(TOUPPER ${first} first)
  set(desktop ${SCRIVONA_PACKAGING_DIR}/applications/org.scrivona.${first}${rest}.desktop)
  if(EXISTS ${desktop})
    install(FILES ${desktop} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    set_property(GLOBAL APPEND PROPERTY SCRIVONA_DESKTOP_ENTRIES ${desktop})
  endif()
  set_property(GLOBAL APPEND PROPERTY SCRIVONA_INSTALLED_PROGRAMS ${target})
endfunction()

# scrivona_install_link(NAME PROGRAM)
# Installs PREFIX/bin/NAME as a symbolic link to the installed PROGRAM, and
# NAME's manual page as a link to PROGRAM's.
function(scrivona_install_link name program)
  set(dir ${CMAKE_BINARY_DIR}/share/links)
  file(MAKE_DIRECTORY ${dir})
  file(CREATE_LINK ${program} ${dir}/${name} SYMBOLIC)
  file(CREATE_LINK ${program}.1.gz ${dir}/${name}.1.gz SYMBOLIC)
  install(FILES ${dir}/${name} DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${dir}/${name}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

# scrivona_install_data(PATH... [DESTINATION SUBFOLDER])
# Installs files the build puts into the program folder (build/bin) into
# PREFIX/share/scrivona (or a SUBFOLDER of it). Name each file: build/bin
# also holds what running the programs from the build tree wrote there.
function(scrivona_install_data)
  cmake_parse_arguments(D "" "DESTINATION" "" ${ARGN})
  set(destination ${SCRIVONA_INSTALL_DATADIR})
  if(D_DESTINATION)
    set(destination ${destination}/${D_DESTINATION})
  endif()
  foreach(path ${D_UNPARSED_ARGUMENTS})
    if(IS_DIRECTORY ${path})
      install(DIRECTORY ${path} DESTINATION ${destination})
    else()
      install(FILES ${path} DESTINATION ${destination})
    endif()
  endforeach()
endfunction()

# A Debian copyright file's license text: every line indented by one blank,
# empty lines as " .".
function(_scrivona_dep5_text file out_var)
  file(READ ${file} text)
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REGEX REPLACE "\n" "\n " text " ${text}")
  string(REGEX REPLACE "\n [ \t]*\n" "\n .\n" text "${text}")
  string(REGEX REPLACE "\n [ \t]*\n" "\n .\n" text "${text}")  # runs of empty lines
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# What only the whole project knows: the help pages, the icons, the
# metainfo and the package. Runs when the top-level CMakeLists.txt is done.
function(_scrivona_install_finish)
  # Help pages: every folder copies its pages into build/bin/help, and
  # nothing else writes there.
  install(DIRECTORY ${SCRIVONA_BIN_DIR}/help DESTINATION ${SCRIVONA_INSTALL_DATADIR} OPTIONAL)
  if(TARGET scrivona_icons)
    install(DIRECTORY ${CMAKE_BINARY_DIR}/share/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  endif()

  # A new version needs its entry in the changelog and in the metainfo.
  foreach(file changelog org.scrivona.Scrivona.metainfo.xml.in)
    file(READ ${SCRIVONA_PACKAGING_DIR}/${file} text)
    if(NOT text MATCHES "scrivona \\(${PROJECT_VERSION}\\)|release version=\"${PROJECT_VERSION}\"")
      message(FATAL_ERROR "packaging/${file} has no entry for version ${PROJECT_VERSION}: add one.")
    endif()
  endforeach()

  # The metainfo names every installed desktop program, with the summary
  # its desktop entry gives.
  get_property(entries GLOBAL PROPERTY SCRIVONA_DESKTOP_ENTRIES)
  get_property(programs GLOBAL PROPERTY SCRIVONA_INSTALLED_PROGRAMS)
  set(SCRIVONA_METAINFO_PROGRAMS "")
  set(SCRIVONA_METAINFO_LAUNCHABLES "")
  foreach(entry ${entries})
    file(STRINGS ${entry} name REGEX "^Name=")
    file(STRINGS ${entry} comment REGEX "^Comment=")
    string(REGEX REPLACE "^Name=" "" name "${name}")
    string(REGEX REPLACE "^Comment=" "" comment "${comment}")
    get_filename_component(id ${entry} NAME)
    string(APPEND SCRIVONA_METAINFO_PROGRAMS "      <li>${name}: ${comment}</li>\n")
    string(APPEND SCRIVONA_METAINFO_LAUNCHABLES "  <launchable type=\"desktop-id\">${id}</launchable>\n")
  endforeach()
  set(SCRIVONA_METAINFO_BINARIES "")
  foreach(program ${programs})
    string(APPEND SCRIVONA_METAINFO_BINARIES "    <binary>${program}</binary>\n")
  endforeach()
  set(metainfo ${CMAKE_BINARY_DIR}/share/metainfo/org.scrivona.Scrivona.metainfo.xml)
  configure_file(${SCRIVONA_PACKAGING_DIR}/org.scrivona.Scrivona.metainfo.xml.in ${metainfo} @ONLY)
  if(entries)
    install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  endif()

  # share/doc/scrivona: the licences of the program and of the data it
  # was built from, and the changelog.
  set(SCRIVONA_SCOWL_LICENSE " The word lists' copyright file was not found when the package was built.")
  if(EXISTS /usr/share/doc/wamerican/copyright)
    _scrivona_dep5_text(/usr/share/doc/wamerican/copyright SCRIVONA_SCOWL_LICENSE)
  endif()
  set(docdir ${CMAKE_BINARY_DIR}/share/doc/scrivona)
  configure_file(${SCRIVONA_PACKAGING_DIR}/copyright.in ${docdir}/copyright @ONLY)
  _scrivona_gzip(${SCRIVONA_PACKAGING_DIR}/changelog ${docdir}/changelog.gz)
  add_custom_target(scrivona_changelog ALL DEPENDS ${docdir}/changelog.gz)
  install(FILES ${docdir}/copyright ${docdir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/scrivona)

  # The Debian package: `cpack -G DEB` in the build folder (scripts/package).
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME scrivona)
  set(CPACK_PACKAGE_VENDOR "Scrivona developers")
  set(CPACK_PACKAGE_CONTACT "${SCRIVONA_PACKAGE_MAINTAINER}")
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "writing aids: spelling, thesaurus and definitions in every application")
  # Lines under 80 columns, as Debian's tools show them unwrapped.
  string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Scrivona helps with writing in any program of the desktop. Verbloom sits in\n"
    "the notification area: highlight a passage in any application, press a\n"
    "hotkey, and it checks the spelling, looks a word up in the thesaurus or\n"
    "shows its definitions, then writes the result back in place of the\n"
    "selection. Vantrel downloads further dictionaries. The scrivona command\n"
    "brings the same spelling checker, thesaurus and definitions to the shell\n"
    "and to text editors (it speaks the ispell pipe protocol).\n"
    ".\n"
    "American and British English dictionaries, an English thesaurus and\n"
    "English definitions are included, built from SCOWL and WordNet 3.0.")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION text)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://scrivona.org/")
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SCRIVONA_PACKAGE_MAINTAINER}")
  # Libraries from dpkg-shlibdeps; Qt's X11 platform plugin is loaded at run
  # time, so no library names it.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # xdg-open starts the browser for the help pages and web addresses.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, xdg-utils")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
  set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
  set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
  include(CPack)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _scrivona_install_finish)
