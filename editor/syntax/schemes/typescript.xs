//Language: TypeScript
//Filter: *.ts;*.tsx;*.mts;*.cts
//File description: TypeScript source files
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
words kw tresword break case catch class const continue debugger default delete do else export extends finally
words kw tresword for function if import in instanceof let new return super switch this throw try typeof var
words kw tresword void while with yield async await of static get set from as
words ts tresword abstract declare enum implements interface keyof namespace private protected public readonly type is infer satisfies never unknown any
words ts tresword1 string number boolean bigint symbol object
words lit tresword1 true false null undefined NaN Infinity globalThis window document console require module

state main
  tcomment   ~^#!.*~
  tcomment   ~/\*~ push comment
  tcomment   ~//~ push linecomment
  tstring    ~"~ push dq
  tstring    ~'~ push sq
  tstring    ~`~ push template
  tnone      ~[(,=:\[!&|?{};]\s*(?=/[^*/])~ push regex
  tnone      ~^\s*(?=/[^*/])~ push regex
  tresword   ~(return|typeof)\s*(?=/[^*/])~ push regex
  tfloat     ~(\d[\d_]*\.[\d_]*|\.\d[\d_]*)([eE][-+]?\d+)?|\d[\d_]*[eE][-+]?\d+~
  tinteger   ~0[xXoObB][0-9a-fA-F_]+n?|\d[\d_]*n?~
  tident     ~[A-Za-z_$][\w$]*~ words kw ts lit

state comment tcomment
  tcomment ~\*/~ pop
state linecomment tcomment
  tnone    ~$~ pop
state dq tstring
  tstring  ~\\$~ goto dqnext
  tstring  ~\\.~
  tstring  ~"~ pop
  tnone    ~$~ pop
state dqnext tstring
  tnone    ~^~ goto dq
state sq tstring
  tstring  ~\\$~ goto sqnext
  tstring  ~\\.~
  tstring  ~'~ pop
  tnone    ~$~ pop
state sqnext tstring
  tnone    ~^~ goto sq
state template tstring
  tstring  ~\\.~
  tstring  ~`~ pop
  tstring  ~\$\{~ push expression
state expression
  tstring  ~\}~ pop
  tnone    ~\{~ push expression
  tcomment ~/\*.*?\*/~
  tstring  ~"(\\.|[^"\\])*"|'(\\.|[^'\\])*'~
  tstring  ~`~ push template
  tident   ~[A-Za-z_$][\w$]*~ words kw ts lit
state regex
  tstring  ~/(\\.|\[(\\.|[^\]\\])*\]|[^/\\\[])+/[a-z]*~ pop
  tnone    ~$|(?=.)~ pop
