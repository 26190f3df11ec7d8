# The bundled definitions database: definitions.ydd from WordNet 3.0 (Debian's
# wordnet-base), compiled by `scrivona compile-definitions`. The American word
# list (wamerican) tells which adjectives compare with endings, the tagger
# lexicon (liblingua-en-tagger-perl) which verbs have the base as their past.
set(SCRIVONA_WORDNET_DIR /usr/share/wordnet CACHE PATH "Folder of WordNet's database files (wordnet-base)")
set(SCRIVONA_WORDLIST_DIR /usr/share/dict CACHE PATH "Folder of the system word lists (wamerican, wbritish)")
set(SCRIVONA_TAGGER_LEXICON /usr/share/perl5/Lingua/EN/Tagger/words.yml CACHE FILEPATH
    "Lexicon of a part-of-speech tagger (liblingua-en-tagger-perl): verbs whose past is the base")

set(wordnet_files)
foreach(f data.noun data.verb data.adj data.adv index.noun index.verb index.adj index.adv noun.exc verb.exc adj.exc)
  if(NOT EXISTS ${SCRIVONA_WORDNET_DIR}/${f})
    message(FATAL_ERROR "definitions.ydd is built from WordNet's ${SCRIVONA_WORDNET_DIR}/${f}, which is missing: "
                        "install the Debian package wordnet-base (apt-get install wordnet-base).")
  endif()
  list(APPEND wordnet_files ${SCRIVONA_WORDNET_DIR}/${f})
endforeach()
set(definitions_wordlist ${SCRIVONA_WORDLIST_DIR}/american-english)
if(NOT EXISTS ${definitions_wordlist})
  message(FATAL_ERROR "definitions.ydd uses the word list ${definitions_wordlist}, which is missing: "
                      "install the Debian package wamerican (apt-get install wamerican).")
endif()

if(NOT EXISTS ${SCRIVONA_TAGGER_LEXICON})
  message(FATAL_ERROR "definitions.ydd uses the tagger lexicon ${SCRIVONA_TAGGER_LEXICON} to tell verbs whose past "
                      "is the base (cost, put), which is missing: install the Debian package "
                      "liblingua-en-tagger-perl (apt-get install liblingua-en-tagger-perl).")
endif()

add_custom_command(
  OUTPUT ${SCRIVONA_BIN_DIR}/definitions.ydd
  COMMAND $<TARGET_FILE:scrivona> compile-definitions ${SCRIVONA_WORDNET_DIR} ${SCRIVONA_BIN_DIR}/definitions.ydd
          --word-list ${definitions_wordlist} --tagged-words ${SCRIVONA_TAGGER_LEXICON} --quiet
  DEPENDS scrivona ${wordnet_files} ${definitions_wordlist} ${SCRIVONA_TAGGER_LEXICON}
  COMMENT "Compiling definitions.ydd from wordnet-base"
  VERBATIM)
add_custom_target(definitions_ydd ALL DEPENDS ${SCRIVONA_BIN_DIR}/definitions.ydd)
scrivona_install_data(${SCRIVONA_BIN_DIR}/definitions.ydd)
