//Language: CMake
//Filter: *.cmake;CMakeLists.txt
//File description: CMake scripts
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
case insensitive
words kw tresword if elseif else endif foreach endforeach while endwhile function endfunction macro endmacro
words kw tresword return break continue block endblock
words args tresword1 AND OR NOT STREQUAL EQUAL LESS GREATER MATCHES DEFINED EXISTS TARGET IN_LIST VERSION_LESS
words args tresword1 PUBLIC PRIVATE INTERFACE REQUIRED COMPONENTS STATIC SHARED ON OFF TRUE FALSE

state main
  tcomment  ~#\[(=*)\[~ push bracketcomment remember
  tcomment  ~#.*~
  tstring   ~\[(=*)\[~ push bracketstring remember
  tstring   ~"~ push string
  tident    ~\$(ENV|CACHE)?\{~ push variable
  tdirective ~\$<~ push generator
  tresword  ~[A-Za-z_]\w*(?=\s*\()~ words kw
  tnone     ~[A-Za-z_][\w-]*~ words args
state bracketcomment tcomment
  tcomment ~\]\=\]~ pop
state bracketstring tstring
  tstring ~\]\=\]~ pop
state string tstring
  tstring ~\\.~
  tident  ~\$(ENV|CACHE)?\{~ push variable
  tstring ~"~ pop
state variable tident
  tident ~\$(ENV|CACHE)?\{~ push variable
  tident ~\}~ pop
state generator tdirective
  tdirective ~\$<~ push generator
  tdirective ~>~ pop
