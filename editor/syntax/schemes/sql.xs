//Language: SQL
//Filter: *.sql;*.ddl;*.dml
//File description: SQL scripts
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
case insensitive
words kw tresword add all alter and any as asc begin between by case cast check column commit constraint create
words kw tresword cross database default delete desc distinct drop else end escape except exists foreign from
words kw tresword full grant group having if in index inner insert intersect into is join key left like limit
words kw tresword not null offset on or order outer primary procedure references replace returning revoke right
words kw tresword rollback select set table then to transaction trigger truncate union unique update using
words kw tresword values view when where with recursive over partition function returns declare
words types tresword1 int integer smallint bigint decimal numeric real float double precision char varchar text
words types tresword1 date time timestamp interval boolean bool blob clob serial uuid json jsonb
words fn tresword2 count sum avg min max coalesce nullif upper lower substring trim length now

state main
  tcomment ~--.*~
  tcomment ~#.*~
  tcomment ~/\*~ push comment
  tstring  ~[eEnN]?'~ push sq
  tident   ~"(""|[^"])*"|`[^`]*`|\[[^\]]*\]~
  tstring  ~\$(\w*)\$~ push dollar remember
  tfloat   ~\d+\.\d*([eE][-+]?\d+)?|\.\d+~
  tinteger ~\d+~
  tident   ~[@:$]?[A-Za-z_]\w*~ words kw types fn
state comment tcomment
  tcomment ~\*/~ pop
state sq tstring
  tstring ~''~
  tstring ~\\.~
  tstring ~'~ pop
// PostgreSQL's $tag$ ... $tag$.
state dollar tstring
  tstring ~\$\=\$~ pop
