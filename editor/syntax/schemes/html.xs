//Language: HTML
//Filter: *.htm;*.html;*.xhtml;*.shtml
//File description: HTML pages with their scripts and style sheets
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
// Script and style elements switch to the JavaScript and CSS states below,
// which end at the closing tag wherever it stands.
case insensitive
words js tresword break case catch class const continue debugger default delete do else export extends
words js tresword finally for function if import in instanceof let new return super switch this throw try
words js tresword typeof var void while with yield async await of static get set
words jsconst tresword1 true false null undefined NaN Infinity window document console

state main
  tcomment   ~<!--~ push comment
  tdirective ~<!\[CDATA\[~ push cdata
  tdirective ~<![a-z]~ push declaration
  tdirective ~<\?~ push processing
  tresword   ~<script\b~ push scripttag
  tresword   ~<style\b~ push styletag
  tresword   ~</?[a-z][\w:.-]*~ push tag
  tident     ~&(#\d+|#x[0-9a-f]+|[a-z][a-z0-9]*);~

state comment tcomment
  tcomment ~-->~ pop
state cdata tdirective
  tdirective ~\]\]>~ pop
state declaration tdirective
  tdirective ~>~ pop
state processing tdirective
  tdirective ~\?>~ pop

state tag
  tresword ~/?>~ pop
  tnone    ~=~ push value
  tident   ~[^\s/>"'=]+~
state value
  tstring  ~"~ goto valuedq
  tstring  ~'~ goto valuesq
  tstring  ~[^\s>"']+~ pop
  tnone    ~(?=>)~ pop
state valuedq tstring
  tstring  ~"~ pop
state valuesq tstring
  tstring  ~'~ pop

state scripttag
  tresword ~/>~ pop
  tresword ~>~ goto js
  tnone    ~=~ push value
  tident   ~[^\s/>"'=]+~
state styletag
  tresword ~/>~ pop
  tresword ~>~ goto css
  tnone    ~=~ push value
  tident   ~[^\s/>"'=]+~

// JavaScript inside <script>.
state js
  tresword   ~</script\b~ goto tag
  tcomment   ~<!--|-->~
  tcomment   ~/\*~ push jscomment
  tcomment   ~//~ push jslinecomment
  tstring    ~"~ push jsdq
  tstring    ~'~ push jssq
  tstring    ~`~ push jstemplate
  tnone      ~[(,=:\[!&|?{};]\s*(?=/[^*/])~ push jsregex
  tnone      ~^\s*(?=/[^*/])~ push jsregex
  tresword   ~(return|typeof)\s*(?=/[^*/])~ push jsregex
  tfloat     ~(\d+\.\d*|\.\d+)([eE][-+]?\d+)?|\d+[eE][-+]?\d+~
  tinteger   ~0[xXoObB][0-9a-fA-F_]+n?|\d[\d_]*n?~
  tident     ~[A-Za-z_$][\w$]*~ words js jsconst
state jscomment tcomment
  tnone    ~(?=</script\b)~ pop
  tcomment ~\*/~ pop
state jslinecomment tcomment
  tnone    ~(?=</script\b)~ pop
  tnone    ~$~ pop
state jsdq tstring
  tnone    ~(?=</script\b)~ pop
  tstring  ~\\$~ goto jsdqnext
  tstring  ~\\.~
  tstring  ~"~ pop
  tnone    ~$~ pop
state jsdqnext tstring
  tnone    ~^~ goto jsdq
state jssq tstring
  tnone    ~(?=</script\b)~ pop
  tstring  ~\\$~ goto jssqnext
  tstring  ~\\.~
  tstring  ~'~ pop
  tnone    ~$~ pop
state jssqnext tstring
  tnone    ~^~ goto jssq
state jstemplate tstring
  tnone    ~(?=</script\b)~ pop
  tstring  ~\\.~
  tstring  ~`~ pop
  tstring  ~\$\{~ push jsexpression
state jsexpression
  tnone    ~(?=</script\b)~ pop 2
  tstring  ~\}~ pop
  tnone    ~\{~ push jsexpression
  tstring  ~"(\\.|[^"\\])*"|'(\\.|[^'\\])*'~
  tstring  ~`~ push jstemplate
  tident   ~[A-Za-z_$][\w$]*~ words js jsconst
state jsregex
  tstring  ~/(\\.|\[(\\.|[^\]\\])*\]|[^/\\\[])+/[a-z]*~ pop
  tnone    ~$|(?=.)~ pop

// CSS inside <style>.
state css
  tresword ~</style\b~ goto tag
  tcomment ~<!--|-->~
  tcomment ~/\*~ push csscomment
  tstring  ~"~ push cssdq
  tstring  ~'~ push csssq
  tresword ~@[\w-]+~
  tinteger ~#[0-9a-f]{3,8}\b~
  tfloat   ~-?(\d+\.?\d*|\.\d+)(%|[a-z]+)?~
  tident   ~[a-z-][\w-]*(?=\s*:[^:])~
state csscomment tcomment
  tnone    ~(?=</style\b)~ pop
  tcomment ~\*/~ pop
state cssdq tstring
  tnone    ~(?=</style\b)~ pop
  tstring  ~\\.~
  tstring  ~"~ pop
  tnone    ~$~ pop
state csssq tstring
  tnone    ~(?=</style\b)~ pop
  tstring  ~\\.~
  tstring  ~'~ pop
  tnone    ~$~ pop
