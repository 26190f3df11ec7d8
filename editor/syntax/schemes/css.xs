//Language: CSS
//Filter: *.css;*.scss;*.less
//File description: Cascading style sheets
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
case insensitive
words imp tresword1 !important

state main
  tcomment ~/\*~ push comment
  tcomment ~//.*~
  tstring  ~"~ push dq
  tstring  ~'~ push sq
  tresword ~@[\w-]+~
  tstring  ~url\(~ push url
  tinteger ~#[0-9a-f]{3,8}\b~
  tfloat   ~-?(\d+\.?\d*|\.\d+)(%|[a-z]+)?~
  tident   ~[a-z-][\w-]*(?=\s*:[^:{]*(;|\}|$))~
  tresword2 ~[.#][\w-]+~
  tresword1 ~!important~
state comment tcomment
  tcomment ~\*/~ pop
state dq tstring
  tstring ~\\.~
  tstring ~"~ pop
  tnone   ~$~ pop
state sq tstring
  tstring ~\\.~
  tstring ~'~ pop
  tnone   ~$~ pop
state url tstring
  tstring ~\)~ pop
  tnone   ~$~ pop
