//Language: Perl
//Filter: *.pl;*.pm;*.t;*.pod;*.psgi
//File description: Perl scripts and modules
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
words kw tresword if elsif else unless while until for foreach do last next redo return my our local state sub
words kw tresword package use no require BEGIN END and or not xor eq ne lt gt le ge cmp defined undef wantarray
words fn tresword1 print printf say open close die warn eval exists delete push pop shift unshift splice split
words fn tresword1 join map grep sort keys values each scalar ref bless chomp chop length substr index sprintf

state main
  tcomment   ~^=[a-zA-Z]~ push pod
  tcomment   ~#.*~
  tnone      |<<~\s*"?([A-Za-z_]\w*)"?| push heredocline remember
  tnone      ~<<\s*"([A-Za-z_]\w*)"~ push heredocline remember
  tnone      ~<<\s*'([A-Za-z_]\w*)'~ push heredocline remember
  tnone      ~<<([A-Za-z_]\w*)~ push heredocline remember
  tstring    ~"~ push dq
  tstring    ~'~ push sq
  tstring    ~`~ push bq
  tstring    ~\b(q|qq|qw|qx)\s*\{~ push qbrace
  tstring    ~\b(q|qq|qw|qx)\s*\(~ push qparen
  tstring    ~\b(q|qq|qw|qx)\s*\[~ push qbracket
  tstring    ~\b(?:q|qq|qw|qx)\s*([^\w\s{(\[])~ push qother remember
  tstring    ~\b(m|qr|s|tr|y)\s*\{[^}]*\}(\s*\{[^}]*\})?[a-z]*~
  tstring    ~\b(?:m|qr)\s*([^\w\s{(\[])~ push qother remember
  tstring    ~\b(?:s|tr|y)([^\w\s{(\[])~ push subst remember
  tnone      |[=!]~\s*(?=/)| push regex
  tnone      ~[(,=!&|?{;]\s*(?=/[^/])~ push regex
  tident     ~[$@%&*](\^\w|[A-Za-z_][\w:]*|\{\^?\w+\}|\d+|[^\s\w{])~
  tfloat     ~\d[\d_]*\.\d[\d_]*([eE][-+]?\d+)?~
  tinteger   ~0[xXbB][0-9a-fA-F_]+|\d[\d_]*~
  tdirective ~^__(END|DATA)__.*~ push data
  tident     ~[A-Za-z_]\w*~ words kw fn
state pod tcomment
  tcomment ~^=cut\b.*~ pop
state data tcomment
state dq tstring
  tstring ~\\.~
  tstring ~"~ pop
state sq tstring
  tstring ~\\.~
  tstring ~'~ pop
state bq tstring
  tstring ~\\.~
  tstring ~`~ pop
state qbrace tstring
  tstring ~\\.~
  tstring ~\{~ push qbrace
  tstring ~\}~ pop
state qparen tstring
  tstring ~\\.~
  tstring ~\(~ push qparen
  tstring ~\)~ pop
state qbracket tstring
  tstring ~\\.~
  tstring ~\[~ push qbracket
  tstring ~\]~ pop
state qother tstring
  tstring ~\\.~
  tstring ~\=[a-z]*~ pop
// s/a/b/: the delimiter closes twice.
state subst tstring
  tstring ~\\.~
  tstring ~\=~ goto qother
state regex
  tstring ~/(\\.|[^/\\])*/[a-z]*~ pop
  tnone   ~$|(?=.)~ pop
state heredocline
  tcomment ~#.*~
  tstring  ~"(\\.|[^"\\])*"|'(\\.|[^'\\])*'~
  tident   ~[$@%](\w+)~
  tnone    ~$~ goto heredoc
state heredoc tstring
  tresword ~^\s*\=$~ pop
