//Language: Visual Basic
//Filter: *.vb;*.bas;*.cls;*.frm;*.vbs;*.vba
//File description: Visual Basic source files and scripts
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
case insensitive
words kw tresword addhandler addressof alias and andalso as boolean byref byte byval call case catch cbool cbyte
words kw tresword cchar cdate cdbl cdec char cint class clng cobj const continue csbyte cshort csng cstr ctype
words kw tresword cuint culng cushort date decimal declare default delegate dim directcast do double each else
words kw tresword elseif end enum erase error event exit false finally for friend function get gettype global
words kw tresword gosub goto handles if implements imports in inherits integer interface is isnot let lib like
words kw tresword long loop me mod module mustinherit mustoverride mybase myclass namespace narrowing new next
words kw tresword not nothing notinheritable notoverridable object of on operator option optional or orelse
words kw tresword overloads overridable overrides paramarray partial private property protected public
words kw tresword raiseevent readonly redim removehandler resume return sbyte select set shadows shared short
words kw tresword single static step stop string structure sub synclock then throw to true try trycast typeof
words kw tresword uinteger ulong ushort using variant wend when while widening with withevents writeonly xor

state main
  tcomment   ~'.*~
  tcomment   ~\brem\b.*~
  tdirective ~^\s*#.*~
  tstring    ~"~ push string
  tdirective ~#[^#\n]+#~
  tfloat     ~\d+\.\d*([e][-+]?\d+)?[!#@]?|\.\d+~
  tinteger   ~&[hob][0-9a-f]+|\d+[%&@!#]?~
  tident     ~[A-Za-z_]\w*~ words kw
state string tstring
  tstring ~""~
  tstring ~"c?~ pop
  tnone   ~$~ pop
