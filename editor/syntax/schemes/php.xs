//Language: PHP
//Filter: *.php;*.php3;*.php4;*.php5;*.phtml;*.inc
//File description: PHP scripts
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
// Text outside <?php ... ?> is HTML, shown plainly with its tags.
case insensitive
words kw tresword abstract and array as break callable case catch class clone const continue declare default do
words kw tresword echo else elseif empty enddeclare endfor endforeach endif endswitch endwhile enum extends final
words kw tresword finally fn for foreach function global goto if implements include include_once instanceof
words kw tresword insteadof interface isset list match namespace new or print private protected public readonly
words kw tresword require require_once return static switch throw trait try unset use var while xor yield
words lit tresword1 true false null self parent

state html
  tdirective ~<\?(php|=)?~ push php
  tcomment   ~<!--~ push htmlcomment
  tresword   ~</?[A-Za-z][\w:-]*|/?>~
  tstring    ~"[^"]*"~
state htmlcomment tcomment
  tdirective ~<\?(php|=)?~ push php
  tcomment   ~-->~ pop
state php
  tdirective ~\?>~ pop
  tcomment   ~/\*~ push comment
  tcomment   ~(//|#(?!\[))~ push linecomment
  tnone      ~<<<\s*'([A-Za-z_]\w*)'~ push heredocline remember
  tnone      ~<<<\s*"?([A-Za-z_]\w*)"?~ push heredocline remember
  tstring    ~"~ push dq
  tstring    ~'~ push sq
  tstring    ~`~ push bq
  tident     ~\$+[A-Za-z_]\w*~
  tfloat     ~\d[\d_]*\.\d[\d_]*([eE][-+]?\d+)?~
  tinteger   ~0[xXbBoO][0-9a-fA-F_]+|\d[\d_]*~
  tident     ~[A-Za-z_]\w*~ words kw lit
state comment tcomment
  tcomment ~\*/~ pop
state linecomment tcomment
  tnone    ~(?=\?>)~ pop
  tnone    ~$~ pop
state dq tstring
  tstring ~\\.~
  tident  ~\$[A-Za-z_]\w*|\{\$[^}]*\}~
  tstring ~"~ pop
state sq tstring
  tstring ~\\.~
  tstring ~'~ pop
state bq tstring
  tstring ~\\.~
  tstring ~`~ pop
state heredocline
  tnone   ~$~ goto heredoc
state heredoc tstring
  tident   ~\$[A-Za-z_]\w*~
  tresword ~^\s*\=\b~ pop
