//Language: Makefile
//Filter: Makefile;makefile;GNUmakefile;*.mk;*.mak;*.make
//File description: Make files
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
words kw tresword include -include sinclude override export unexport define endef ifdef ifndef ifeq ifneq else endif vpath
words fn tresword1 subst patsubst strip findstring filter filter-out sort word words wordlist firstword lastword
words fn tresword1 dir notdir suffix basename addsuffix addprefix join wildcard realpath abspath if or and foreach
words fn tresword1 file call value eval origin flavor error warning info shell

state main
  tcomment   ~#~ push comment
  tdirective ~^\.[A-Z_]+~
  tresword2  ~^[^\s:=#][^:=#]*?:(?!=)~
  tident     ~\$\(~ push variable
  tident     ~\$\{~ push variablebrace
  tident     ~\$[^({]~
  tstring    ~"(\\.|[^"\\])*"|'[^']*'~
  tnone      ~[A-Za-z_][\w.-]*~ words kw
state comment tcomment
  tcomment ~\\$~ goto commentnext
  tnone    ~$~ pop
state commentnext tcomment
  tnone    ~^~ goto comment
state variable tident
  tident   ~\$\(~ push variable
  tident   ~\)~ pop
  tident   ~[\w-]+~ words fn
state variablebrace tident
  tident   ~\$\{~ push variablebrace
  tident   ~\}~ pop
