//Language: Java
//Filter: *.java
//File description: Java source files
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
words kw tresword abstract assert boolean break byte case catch char class const continue default do double
words kw tresword else enum extends final finally float for goto if implements import instanceof int interface
words kw tresword long native new package private protected public return short static strictfp super switch
words kw tresword synchronized this throw throws transient try void volatile while var record yield sealed
words kw tresword permits non-sealed
words lit tresword1 true false null

state main
  tcomment   ~/\*~ push comment
  tcomment   ~//~ push linecomment
  tdirective ~@[A-Za-z_][\w.]*~
  tstring    ~"""~ push textblock
  tstring    ~"~ push string
  tstring    ~'(\\.|[^\\'])*'~
  tfloat     ~(\d[\d_]*\.[\d_]*|\.\d[\d_]*)([eE][-+]?\d+)?[fFdD]?|\d[\d_]*([eE][-+]?\d+)[fFdD]?|\d[\d_]*[fFdD]~
  tinteger   ~0[xXbB][0-9a-fA-F_]+[lL]?|\d[\d_]*[lL]?~
  tident     ~[A-Za-z_$][\w$]*~ words kw lit

state comment tcomment
  tcomment ~\*/~ pop
state linecomment tcomment
  tnone    ~$~ pop
state string tstring
  tstring ~\\.~
  tstring ~"~ pop
  tnone   ~$~ pop
state textblock tstring
  tstring ~\\.~
  tstring ~"""~ pop
