//Language: C++
//Filter: *.cpp;*.cc;*.cxx;*.c++;*.hpp;*.hh;*.hxx;*.h++;*.ipp;*.tpp
//File description: C++ source and header files
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
words kw tresword alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t
words kw tresword char32_t class compl concept const consteval constexpr constinit const_cast continue co_await
words kw tresword co_return co_yield decltype default delete do double dynamic_cast else enum explicit export
words kw tresword extern false float for friend goto if inline int long mutable namespace new noexcept not not_eq
words kw tresword nullptr operator or or_eq private protected public register reinterpret_cast requires return
words kw tresword short signed sizeof static static_assert static_cast struct switch template this thread_local
words kw tresword throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t while
words kw tresword xor xor_eq override final
words types tresword1 size_t ssize_t ptrdiff_t intptr_t uintptr_t int8_t int16_t int32_t int64_t uint8_t
words types tresword1 uint16_t uint32_t uint64_t std string vector map set unique_ptr shared_ptr NULL

state main
  tcomment   ~/\*~ push comment
  tcomment   ~//~ push linecomment
  tdirective ~^\s*#\s*if\s+0\b.*~ push ifzero
  tdirective ~^\s*#~ push directive
  tstring    ~(?:L|u8|u|U)?R"([^()\\\s]{0,16})\(~ push rawstring remember
  tstring    ~(L|u8|u|U)?"~ push string
  tstring    ~(L|u8|u|U)?'(\\.|[^\\'])*'~
  tfloat     ~(\d[\d']*\.[\d']*|\.\d[\d']*)([eE][-+]?\d+)?[fFlL]?|\d[\d']*[eE][-+]?\d+[fFlL]?~
  tinteger   ~0[xXbB][0-9a-fA-F']+[uUlLzZ]*|\d[\d']*[uUlLzZ]*~
  tident     ~[A-Za-z_]\w*~ words kw types

state comment tcomment
  tcomment ~\*/~ pop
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
// R"delim( ... )delim"
state rawstring tstring
  tstring ~\)\="~ pop
state ifzero tcomment
  tdirective ~^\s*#\s*if.*~ push ifzeronested
  tdirective ~^\s*#\s*(else|elif|endif)\b.*~ pop
state ifzeronested tcomment
  tdirective ~^\s*#\s*if.*~ push ifzeronested
  tdirective ~^\s*#\s*endif\b.*~ pop
