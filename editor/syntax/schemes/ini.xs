//Language: INI
//Filter: *.ini;*.cfg;*.conf;*.desktop;*.inf;*.reg;*.properties;*.service;*.toml
//File description: Settings files
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
state main
  tcomment   ~^\s*[;#].*~
  tresword   ~^\s*\[.*~
  tident     ~^\s*[^=:\s][^=:]*?(?=\s*[=:])~ push value
state value
  tnone    ~[=:]\s*~ goto valuetext
  tnone    ~$~ pop
state valuetext tstring
  tnone    ~$~ pop
