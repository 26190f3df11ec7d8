//Language: Go
//Filter: *.go
//File description: Go source files
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
words kw tresword break case chan const continue default defer else fallthrough for func go goto if import
words kw tresword interface map package range return select struct switch type var
words types tresword1 bool byte complex64 complex128 error float32 float64 int int8 int16 int32 int64 rune string
words types tresword1 uint uint8 uint16 uint32 uint64 uintptr any comparable true false iota nil
words types tresword1 append cap close complex copy delete imag len make new panic print println real recover

state main
  tcomment ~/\*~ push comment
  tcomment ~//.*~
  tstring  ~"~ push string
  tstring  ~`~ push raw
  tstring  ~'(\\.|[^\\'])*'~
  tfloat   ~(\d[\d_]*\.[\d_]*|\.\d[\d_]*)([eE][-+]?\d+)?i?|\d[\d_]*[eE][-+]?\d+i?~
  tinteger ~0[xXbBoO][0-9a-fA-F_]+|\d[\d_]*i?~
  tident   ~[A-Za-z_]\w*~ words kw types
state comment tcomment
  tcomment ~\*/~ pop
state string tstring
  tstring ~\\.~
  tstring ~"~ pop
  tnone   ~$~ pop
state raw tstring
  tstring ~`~ pop
