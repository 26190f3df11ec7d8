//Language: Pascal
//Filter: *.pas;*.pp;*.dpr;*.dpk;*.lpr;*.inc;*.dfm
//File description: Pascal and Delphi source files
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
case insensitive
words kw tresword and array as begin case class const constructor destructor dispinterface div do downto
words kw tresword else end except exports file finalization finally for function goto if implementation in
words kw tresword inherited initialization inline interface is label library mod nil not object of or out packed
words kw tresword procedure program property raise record repeat resourcestring set shl shr string then threadvar
words kw tresword to try type unit until uses var while with xor
words dir tresword1 absolute abstract assembler cdecl default dynamic external forward message overload override
words dir tresword1 private protected public published read reintroduce safecall stdcall virtual write

state main
  tdirective ~\{\$~ push bracedirective
  tdirective ~\(\*\$~ push parendirective
  tcomment   ~\{~ push bracecomment
  tcomment   ~\(\*~ push parencomment
  tcomment   ~//.*~
  tstring    ~('([^']|'')*'|#\d+|#\$[0-9a-f]+)+~
  tstring    ~'([^']|'')*$~
  tfloat     ~\d+\.\d+([e][-+]?\d+)?|\d+e[-+]?\d+~
  tinteger   ~\$[0-9a-f]+|\d+~
  tresword   ~\basm\b~ push asm
  tident     ~&?[A-Za-z_]\w*~ words kw dir
state bracedirective tdirective
  tdirective ~\}~ pop
state parendirective tdirective
  tdirective ~\*\)~ pop
state bracecomment tcomment
  tcomment ~\}~ pop
state parencomment tcomment
  tcomment ~\*\)~ pop
state asm tassembler
  tcomment   ~//.*~
  tcomment   ~\{[^}]*\}~
  tresword   ~\bend\b~ pop
