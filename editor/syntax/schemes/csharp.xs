//Language: C#
//Filter: *.cs;*.csx
//File description: C# source files
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
words kw tresword abstract as base bool break byte case catch char checked class const continue decimal default
words kw tresword delegate do double else enum event explicit extern false finally fixed float for foreach goto
words kw tresword if implicit in int interface internal is lock long namespace new null object operator out
words kw tresword override params private protected public readonly ref return sbyte sealed short sizeof
words kw tresword stackalloc static string struct switch this throw true try typeof uint ulong unchecked unsafe
words kw tresword ushort using virtual void volatile while var async await yield get set value record init
words kw tresword dynamic nameof when where partial global

state main
  tcomment   ~///?~ push linecomment
  tcomment   ~/\*~ push comment
  tdirective ~^\s*#.*~
  tstring    ~\$?@"|@\$"~ push verbatim
  tstring    ~\$?"~ push string
  tstring    ~'(\\.|[^\\'])*'~
  tfloat     ~(\d[\d_]*\.\d[\d_]*|\.\d+)([eE][-+]?\d+)?[fFdDmM]?|\d[\d_]*([eE][-+]?\d+)?[fFdDmM]~
  tinteger   ~0[xXbB][0-9a-fA-F_]+[uUlL]*|\d[\d_]*[uUlL]*~
  tident     ~@?[A-Za-z_]\w*~ words kw

state comment tcomment
  tcomment ~\*/~ pop
state linecomment tcomment
  tnone    ~$~ pop
state string tstring
  tstring ~\\.~
  tstring ~"~ pop
  tnone   ~$~ pop
// Verbatim strings span lines; "" is a quote.
state verbatim tstring
  tstring ~""~
  tstring ~"~ pop
