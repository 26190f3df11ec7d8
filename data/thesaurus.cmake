# Thesaurus.qxt: the bundled thesaurus, compiled from the WordNet 3.0
# database of Debian's wordnet-base package. The words people use most enter
# it first: the size levels of the SCOWL word lists (Debian's scowl), level 10
# the commonest.
set(SCRIVONA_WORDNET_DIR /usr/share/wordnet CACHE PATH "The WordNet 3.0 database (Debian package wordnet-base)")
set(_wordnet_files data.noun data.verb data.adj data.adv index.noun index.verb index.adj index.adv
    noun.exc verb.exc adj.exc adv.exc cntlist.rev)
set(_wordnet_inputs)
foreach(_file ${_wordnet_files})
  if(NOT EXISTS ${SCRIVONA_WORDNET_DIR}/${_file})
    message(FATAL_ERROR
      "Thesaurus.qxt is built from WordNet 3.0, but ${SCRIVONA_WORDNET_DIR}/${_file} is missing.\n"
      "Install the Debian package wordnet-base (apt-get install wordnet-base), "
      "or point SCRIVONA_WORDNET_DIR at a WordNet 3.0 database, or configure with -DSCRIVONA_DATA=OFF.")
  endif()
  list(APPEND _wordnet_inputs ${SCRIVONA_WORDNET_DIR}/${_file})
endforeach()

set(SCRIVONA_SCOWL_DIR /usr/share/dict/scowl CACHE PATH "The SCOWL word lists by size level (Debian package scowl)")
set(_common_args)
set(_common_inputs)
foreach(_level 10 20 35 40 50)
  set(_files ${SCRIVONA_SCOWL_DIR}/english-words.${_level} ${SCRIVONA_SCOWL_DIR}/american-words.${_level})
  foreach(_file ${_files})
    if(NOT EXISTS ${_file})
      message(FATAL_ERROR
        "Thesaurus.qxt puts the commonest words first by the SCOWL size levels, but ${_file} is missing.\n"
        "Install the Debian package scowl (apt-get install scowl), or point SCRIVONA_SCOWL_DIR at the lists.")
    endif()
  endforeach()
  list(APPEND _common_inputs ${_files})
  string(REPLACE ";" "," _level_files "${_files}")
  list(APPEND _common_args --common-words ${_level_files})
endforeach()

add_custom_command(
  OUTPUT ${SCRIVONA_BIN_DIR}/Thesaurus.qxt
  COMMAND $<TARGET_FILE:scrivona> compile-thesaurus --quiet --wordnet ${SCRIVONA_WORDNET_DIR}
          ${_common_args} -o ${SCRIVONA_BIN_DIR}/Thesaurus.qxt
  DEPENDS scrivona ${_wordnet_inputs} ${_common_inputs}
  COMMENT "Compiling Thesaurus.qxt from WordNet 3.0"
  VERBATIM)
add_custom_target(thesaurus_data ALL DEPENDS ${SCRIVONA_BIN_DIR}/Thesaurus.qxt)
scrivona_install_data(${SCRIVONA_BIN_DIR}/Thesaurus.qxt)
