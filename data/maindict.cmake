# The bundled main dictionaries: American.qxm from Debian's wamerican and
# British.qxm from wbritish, compiled by `scrivona compile-main`. Possessive
# "'s" forms of listed words are left out: the spell checker accepts them.
set(SCRIVONA_WORDLIST_DIR /usr/share/dict CACHE PATH "Folder of the system word lists (wamerican, wbritish)")

foreach(spec "American|american-english|wamerican|1033|American English"
             "British|british-english|wbritish|2057|British English")
  string(REPLACE "|" ";" spec "${spec}")
  list(GET spec 0 name)
  list(GET spec 1 list)
  list(GET spec 2 package)
  list(GET spec 3 langid)
  list(GET spec 4 title)
  set(source ${SCRIVONA_WORDLIST_DIR}/${list})
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "${name}.qxm is built from ${source}, which is missing: "
                        "install the Debian package ${package} (apt-get install ${package}).")
  endif()
  add_custom_command(
    OUTPUT ${SCRIVONA_BIN_DIR}/${name}.qxm
    COMMAND $<TARGET_FILE:scrivona> compile-main ${source} ${SCRIVONA_BIN_DIR}/${name}.qxm
            --title "${title}" --langid ${langid} --drop-possessives
    DEPENDS scrivona ${source}
    COMMENT "Compiling ${name}.qxm from ${package}"
    VERBATIM)
  add_custom_target(maindict_${name} ALL DEPENDS ${SCRIVONA_BIN_DIR}/${name}.qxm)
  scrivona_install_data(${SCRIVONA_BIN_DIR}/${name}.qxm)
endforeach()
