//Language: C
//Filter: *.c;*.h
//File description: C source and header files
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
words kw tresword auto break case char const continue default do double else enum extern float for goto if
words kw tresword inline int long register restrict return short signed sizeof static struct switch typedef
words kw tresword union unsigned void volatile while _Alignas _Alignof _Atomic _Bool _Complex _Generic
words kw tresword _Imaginary _Noreturn _Static_assert _Thread_local
words types tresword1 size_t ssize_t ptrdiff_t wchar_t intptr_t uintptr_t intmax_t uintmax_t off_t FILE
words types tresword1 int8_t int16_t int32_t int64_t uint8_t uint16_t uint32_t uint64_t bool true false NULL

state main
  tcomment   ~/\*~ push comment
  tcomment   ~//~ push linecomment
  tdirective ~^\s*#\s*if\s+0\b.*~ push ifzero
  tdirective ~^\s*#~ push directive
  tstring    ~(L|u8|u|U)?"~ push string
  tstring    ~(L|u8|u|U)?'(\\.|[^\\'])*'~
  tfloat     ~(\d+\.\d*|\.\d+)([eE][-+]?\d+)?[fFlL]?|\d+[eE][-+]?\d+[fFlL]?~
  tinteger   ~0[xX][0-9a-fA-F]+[uUlL]*|\d+[uUlL]*~
  tident     ~[A-Za-z_]\w*~ words kw types

state comment tcomment
  tcomment ~\*/~ pop

// A line comment runs on over a line ending in a backslash.
state linecomment tcomment
  tcomment ~\\$~ goto linecommentnext
  tnone    ~$~ pop
state linecommentnext tcomment
  tnone    ~^~ goto linecomment

state directive tdirective
  tcomment   ~/\*~ push comment
  tcomment   ~//~ push linecomment
  tdirective ~\\$~ goto directivenext
  tnone      ~$~ pop
state directivenext tdirective
  tnone      ~^~ goto directive

state string tstring
  tstring ~\\$~ goto stringnext
  tstring ~\\.~
  tstring ~"~ pop
  tnone   ~$~ pop
state stringnext tstring
  tnone   ~^~ goto string

// "#if 0" blocks are commented out, up to the matching "#else", "#elif" or "#endif".
state ifzero tcomment
  tdirective ~^\s*#\s*if.*~ push ifzeronested
  tdirective ~^\s*#\s*(else|elif|endif)\b.*~ pop
state ifzeronested tcomment
  tdirective ~^\s*#\s*if.*~ push ifzeronested
  tdirective ~^\s*#\s*endif\b.*~ pop
