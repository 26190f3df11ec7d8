//Language: Rust
//Filter: *.rs
//File description: Rust source files
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
// Block comments nest; r#"..."# raw strings end at the same number of "#".
words kw tresword as async await break const continue crate dyn else enum extern false fn for if impl in let loop
words kw tresword match mod move mut pub ref return self Self static struct super trait true type unsafe use where
words kw tresword while union
words types tresword1 bool char str u8 u16 u32 u64 u128 usize i8 i16 i32 i64 i128 isize f32 f64 String Vec
words types tresword1 Option Some None Result Ok Err Box

state main
  tcomment   ~/\*~ push comment
  tcomment   ~//.*~
  tdirective ~#!?\[~ push attribute
  tstring    ~b?r(#*)"~ push raw remember
  tstring    ~b?"~ push string
  tstring    ~b?'(\\(x[0-9a-fA-F]{2}|u\{[0-9a-fA-F]+\}|.)|[^\\'])'~
  tident     ~'[A-Za-z_]\w*~
  tfloat     ~\d[\d_]*\.\d[\d_]*([eE][-+]?\d+)?(f32|f64)?|\d[\d_]*[eE][-+]?\d+(f32|f64)?~
  tinteger   ~(0[xXbBoO][0-9a-fA-F_]+|\d[\d_]*)([iu](8|16|32|64|128|size))?~
  tresword2  ~[A-Za-z_]\w*!~
  tident     ~[A-Za-z_]\w*~ words kw types
state comment tcomment
  tcomment ~/\*~ push comment
  tcomment ~\*/~ pop
state attribute tdirective
  tstring    ~"(\\.|[^"\\])*"~
  tdirective ~\[~ push attribute
  tdirective ~\]~ pop
state string tstring
  tstring ~\\.~
  tstring ~"~ pop
state raw tstring
  tstring ~"\=~ pop
