//Language: JSON
//Filter: *.json;*.jsonc;*.geojson;*.webmanifest
//File description: JSON data files
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
// Keys are identifiers, values strings; comments as JSONC writes them.
words lit tresword true false null

state main
  tcomment ~/\*~ push comment
  tcomment ~//.*~
  tident   ~"(\\.|[^"\\])*"(?=\s*:)~
  tstring  ~"~ push string
  tfloat   ~-?\d+(\.\d+)?[eE][-+]?\d+|-?\d+\.\d+~
  tinteger ~-?\d+~
  tident   ~[A-Za-z_]\w*~ words lit
state comment tcomment
  tcomment ~\*/~ pop
state string tstring
  tstring ~\\.~
  tstring ~"~ pop
  tnone   ~$~ pop
