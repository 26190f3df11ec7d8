//Language: Ruby
//Filter: *.rb;*.rake;*.gemspec;*.ru;Rakefile;Gemfile
//File description: Ruby scripts
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
words kw tresword BEGIN END alias and begin break case class def defined? do else elsif end ensure false for if
words kw tresword in module next nil not or redo rescue retry return self super then true undef unless until
words kw tresword when while yield __FILE__ __LINE__ __method__
words fn tresword1 require require_relative include extend attr_accessor attr_reader attr_writer puts print p
words fn tresword1 raise lambda proc private protected public loop

state main
  tcomment ~^=begin\b~ push doc
  tcomment ~#.*~
  tnone    |<<[-~]?([A-Za-z_]\w*)| push heredocline remember
  tnone    |<<[-~]?"([A-Za-z_]\w*)"| push heredocline remember
  tnone    |<<[-~]?'([A-Za-z_]\w*)'| push heredocline remember
  tstring  ~"~ push dq
  tstring  ~'~ push sq
  tstring  ~`~ push bq
  tstring  ~%[qQwWiIx]?\{~ push pbrace
  tstring  ~%[qQwWiIx]?\(~ push pparen
  tstring  ~%[qQwWiIx]?\[~ push pbracket
  tstring  ~%r\{~ push pbrace
  tstring  ~:"(\\.|[^"\\])*"|:[A-Za-z_]\w*[?!=]?~
  tnone    ~[(,=!&|?{;\~]\s*(?=/[^/\s])~ push regex
  tident   ~(@@?|\$)[A-Za-z_]\w*|\$[^\s\w]~
  tfloat   ~\d[\d_]*\.\d[\d_]*([eE][-+]?\d+)?~
  tinteger ~0[xXbBoO][0-9a-fA-F_]+|\d[\d_]*~
  tdirective ~^__END__$~ push data
  tident   ~[A-Za-z_]\w*[?!]?~ words kw fn
state doc tcomment
  tcomment ~^=end\b.*~ pop
state data tcomment
state dq tstring
  tstring ~\\.~
  tident  ~#\{~ push interpolation
  tstring ~"~ pop
state sq tstring
  tstring ~\\.~
  tstring ~'~ pop
state bq tstring
  tstring ~\\.~
  tstring ~`~ pop
state interpolation
  tident  ~\}~ pop
  tnone   ~\{~ push interpolation
  tstring ~"(\\.|[^"\\])*"|'(\\.|[^'\\])*'~
  tident  ~[A-Za-z_]\w*[?!]?~ words kw fn
state pbrace tstring
  tstring ~\\.~
  tstring ~\{~ push pbrace
  tstring ~\}[a-z]*~ pop
state pparen tstring
  tstring ~\\.~
  tstring ~\(~ push pparen
  tstring ~\)~ pop
state pbracket tstring
  tstring ~\\.~
  tstring ~\[~ push pbracket
  tstring ~\]~ pop
state regex
  tstring ~/(\\.|[^/\\])*/[a-z]*~ pop
  tnone   ~$|(?=.)~ pop
state heredocline
  tcomment ~#.*~
  tstring  ~"(\\.|[^"\\])*"|'(\\.|[^'\\])*'~
  tident   ~[A-Za-z_]\w*~ words kw fn
  tnone    ~$~ goto heredoc
state heredoc tstring
  tresword ~^\s*\=$~ pop
