//Language: Shell
//Filter: *.sh;*.bash;*.zsh;*.ksh;*.bashrc;*.profile;*.bash_profile;.bashrc;.profile;.bash_profile;PKGBUILD
//File description: Shell scripts
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
// A here-document's text, up to its terminator line, is a string.
words kw tresword if then else elif fi case esac for while until do done in function select time coproc
words builtin tresword1 return exit break continue local export readonly declare typeset unset shift eval exec
words builtin tresword1 source alias unalias trap set cd echo printf read test true false let getopts wait

state main
  tcomment ~#.*~
  tnone    ~<<<~
  tnone    ~<<-?\s*'([^']+)'~ push heredocline remember
  tnone    ~<<-?\s*"([^"]+)"~ push heredocline remember
  tnone    ~<<-?\s*\\?([A-Za-z_][\w-]*)~ push heredocline remember
  tstring  ~'~ push sq
  tstring  ~\$'~ push ansi
  tstring  ~\$?"~ push dq
  tstring  ~`~ push backtick
  tident   ~\$\{~ push brace
  tident   ~\$\(\(~ push arith
  tident   ~\$\(~ push subst
  tident   ~\$([A-Za-z_]\w*|[0-9#?$!*@-])~

  tinteger ~\b\d+\b~
  tnone    ~[^\s;|&<>()"'$`\\#=][^\s;|&<>()"'$`\\=]*~ words kw builtin
  tnone    ~\\.~

state sq tstring
  tstring ~'~ pop
state ansi tstring
  tstring ~\\.~
  tstring ~'~ pop
state dq tstring
  tstring ~\\.~
  tident  ~\$\{~ push brace
  tident  ~\$\(~ push subst
  tident  ~\$([A-Za-z_]\w*|[0-9#?$!*@-])~
  tstring ~`~ push backtick
  tstring ~"~ pop
state backtick tstring
  tstring ~\\.~
  tstring ~`~ pop
state brace tident
  tident  ~\$\{~ push brace
  tident  ~\}~ pop
state arith tident
  tident  ~\(~ push arith
  tident  ~\)\)?~ pop
// Command substitution: shell code up to the matching ")", which the rule
// for ")" in main pops.
state subst
  tcomment ~#.*~
  tstring  ~'~ push sq
  tstring  ~\$?"~ push dq
  tstring  ~`~ push backtick
  tident   ~\$\{~ push brace
  tident   ~\$\(~ push subst
  tident   ~\$([A-Za-z_]\w*|[0-9#?$!*@-])~
  tnone    ~\(~ push subst
  tident   ~\)~ pop
  tnone    ~[^\s;|&<>()"'$`\\#=][^\s;|&<>()"'$`\\=]*~ words kw builtin
// The rest of the line that opens a here-document is still shell code.
state heredocline
  tcomment ~#.*~
  tstring  ~'[^']*'~
  tstring  ~"(\\.|[^"\\])*"~
  tident   ~\$([A-Za-z_]\w*|[0-9#?$!*@-])~
  tnone    ~[^\s;|&<>()"'$`\\#=][^\s;|&<>()"'$`\\=]*~ words kw builtin
  tnone    ~$~ goto heredoc
state heredoc tstring
  tresword ~^\t*\=$~ pop
