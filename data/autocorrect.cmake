# The default auto-correct list: defaults/autocorrect.qxu, the starting
# contents of the user's "autocorrect.qxu" when the engine creates it. Built by
# `scrivona compile-autocorrect` from the pairs of the list of common
# misspellings whose misspelling has a single correction and is a word of none
# of Debian's English word lists.
set(SCRIVONA_WORDLIST_DIR /usr/share/dict CACHE PATH "Folder of the system word lists (wamerican, wbritish)")
set(autocorrect_pairs ${CMAKE_SOURCE_DIR}/bench/data/common-misspellings.tsv)
set(autocorrect_lists)
set(autocorrect_args)
foreach(spec "american-english|wamerican" "british-english|wbritish"
             "american-english-large|wamerican-large" "british-english-large|wbritish-large"
             "american-english-huge|wamerican-huge" "british-english-huge|wbritish-huge")
  string(REPLACE "|" ";" spec "${spec}")
  list(GET spec 0 list)
  list(GET spec 1 package)
  set(source ${SCRIVONA_WORDLIST_DIR}/${list})
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "autocorrect.qxu leaves out the words of ${source}, which is missing: "
                        "install the Debian package ${package} (apt-get install ${package}).")
  endif()
  list(APPEND autocorrect_lists ${source})
  list(APPEND autocorrect_args --words ${source})
endforeach()

add_custom_command(
  OUTPUT ${SCRIVONA_BIN_DIR}/defaults/autocorrect.qxu
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SCRIVONA_BIN_DIR}/defaults
  COMMAND $<TARGET_FILE:scrivona> compile-autocorrect ${autocorrect_pairs}
          ${SCRIVONA_BIN_DIR}/defaults/autocorrect.qxu ${autocorrect_args}
  DEPENDS scrivona ${autocorrect_pairs} ${autocorrect_lists}
  COMMENT "Building the default auto-correct list"
  VERBATIM)
add_custom_target(autocorrect_default ALL DEPENDS ${SCRIVONA_BIN_DIR}/defaults/autocorrect.qxu)
scrivona_install_data(${SCRIVONA_BIN_DIR}/defaults/autocorrect.qxu DESTINATION defaults)
