//Language: YAML
//Filter: *.yaml;*.yml
//File description: YAML documents
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
words lit tresword1 true false yes no on off null True False Yes No On Off Null TRUE FALSE NULL

state main
  tcomment   ~^#.*|\s#.*~
  tdirective ~^(---|\.\.\.)(\s|$)|^%.*~
  tdirective ~[&*][\w-]+|!!?[\w/.-]*~
  tstring    ~"~ push dq
  tstring    ~'~ push sq
  tident     ~[^\s#:'"\[\]{},&*!|>-][^#:]*?(?=\s*:(\s|$))|-(?=\S)[^#:]*?(?=\s*:(\s|$))~
  tstring    ~[|>][-+]?\d*\s*(#.*)?$~
  tfloat     ~\b-?\d+\.\d+([eE][-+]?\d+)?\b~
  tinteger   ~\b-?(0x[0-9a-fA-F]+|\d+)\b~
  tident     ~[A-Za-z_]\w*~ words lit
state dq tstring
  tstring ~\\.~
  tstring ~"~ pop
state sq tstring
  tstring ~''~
  tstring ~'~ pop
