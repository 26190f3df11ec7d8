# The bundled main dictionaries: American.qxm from Debian's wamerican-large and
# British.qxm from wbritish-large (SCOWL size 70), compiled by
# `scrivona compile-main`. The compiler adds the accent-free spellings of
# accented words ("cafe"), the regular verb forms ("-s", "-ing") the lists lack
# where the list shows the verb's other forms (WordNet's verb index names the verbs),
# and the abbreviations with inner periods of abbreviations-en.txt. Words of
# the large lists that the list of common misspellings names as misspellings
# ("diaster", "withing": rare words that would let typos pass) are left out,
# unless the smaller list of common words (wamerican, wbritish) holds them. Possessive
# "'s" forms of listed words are left out: the spell checker accepts them.
set(SCRIVONA_WORDLIST_DIR /usr/share/dict CACHE PATH "Folder of the system word lists (wamerican, wbritish)")
set(SCRIVONA_WORDNET_DIR /usr/share/wordnet CACHE PATH "Folder of WordNet's database files (wordnet-base)")

set(maindict_verbs ${SCRIVONA_WORDNET_DIR}/index.verb)
foreach(f ${maindict_verbs})
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "The main dictionaries use ${f}, which is missing: "
                        "install the Debian package wordnet-base (apt-get install wordnet-base).")
  endif()
endforeach()
# How common each word is (American.frequency beside American.qxm, for the
# order of suggestions) comes from the size lists of Debian's scowl package.
set(SCRIVONA_SCOWL_DIR /usr/share/dict/scowl CACHE PATH "Folder of the SCOWL size lists (scowl)")
if(NOT EXISTS ${SCRIVONA_SCOWL_DIR}/english-words.10)
  message(FATAL_ERROR "The main dictionaries use the SCOWL size lists in ${SCRIVONA_SCOWL_DIR}, which are "
                      "missing: install the Debian package scowl (apt-get install scowl).")
endif()
set(maindict_abbreviations ${CMAKE_CURRENT_LIST_DIR}/abbreviations-en.txt)

set(maindict_misspellings ${CMAKE_SOURCE_DIR}/bench/data/common-misspellings.tsv)

foreach(spec "American|american-english-large|wamerican-large|1033|American English|american-english|wamerican|american"
             "British|british-english-large|wbritish-large|2057|British English|british-english|wbritish|british")
  string(REPLACE "|" ";" spec "${spec}")
  list(GET spec 0 name)
  list(GET spec 1 list)
  list(GET spec 2 package)
  list(GET spec 3 langid)
  list(GET spec 4 title)
  list(GET spec 5 commonlist)
  list(GET spec 6 commonpackage)
  list(GET spec 7 variant)
  set(source ${SCRIVONA_WORDLIST_DIR}/${list})
  set(common ${SCRIVONA_WORDLIST_DIR}/${commonlist})
  foreach(need "${source}|${package}" "${common}|${commonpackage}")
    string(REPLACE "|" ";" need "${need}")
    list(GET need 0 file)
    list(GET need 1 pkg)
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "${name}.qxm is built from ${file}, which is missing: "
                          "install the Debian package ${pkg} (apt-get install ${pkg}).")
    endif()
  endforeach()
  add_custom_command(
    OUTPUT ${SCRIVONA_BIN_DIR}/${name}.qxm ${SCRIVONA_BIN_DIR}/${name}.frequency
    COMMAND $<TARGET_FILE:scrivona> compile-main ${source} ${SCRIVONA_BIN_DIR}/${name}.qxm
            --title "${title}" --langid ${langid} --drop-possessives
            --misspellings ${maindict_misspellings} --common ${common}
            --accent-free --verbs ${SCRIVONA_WORDNET_DIR} --add-words ${maindict_abbreviations}
            --frequency ${SCRIVONA_SCOWL_DIR} --frequency-variant ${variant}
    DEPENDS scrivona ${source} ${common} ${maindict_misspellings} ${maindict_verbs} ${maindict_abbreviations}
    COMMENT "Compiling ${name}.qxm from ${package}"
    VERBATIM)
  add_custom_target(maindict_${name} ALL DEPENDS ${SCRIVONA_BIN_DIR}/${name}.qxm)
  scrivona_install_data(${SCRIVONA_BIN_DIR}/${name}.qxm)
endforeach()
