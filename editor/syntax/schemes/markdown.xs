//Language: Markdown
//Filter: *.md;*.markdown;*.mkd;*.mdown
//File description: Markdown documents
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
// Headings are reserved words, code is a string, links are URLs, emphasis
// is the second reserved-word style, quotes and HTML comments are comments.
state main
  tstring    %^\s{0,3}(```+|~~~+)% push fence remember
  tresword   ~^\s{0,3}#{1,6}(\s.*)?$~
  tresword   ~^\s{0,3}(=+|-+)\s*$~
  tcomment   ~^\s{0,3}>.*~
  tcomment   ~<!--~ push comment
  tdirective ~^\s{0,3}([-*_]\s*){3,}$~
  tdirective ~^\s*([-*+]|\d+[.)])(?=\s)~
  tstring    ~^(    |\t).*~
  tstring    ~``[^`]*``|`[^`]+`~
  turl       ~!?\[[^\]]*\]\([^)\s]*(\s+"[^"]*")?\)~
  turl       ~!?\[[^\]]*\]\[[^\]]*\]~
  turl       ~^\s{0,3}\[[^\]]+\]:.*~
  turl       ~<(https?|ftp|mailto):[^>\s]+>|(https?|ftp)://[^\s<>()]+~
  tresword2  ~\*\*[^*\s]([^*]*[^*\s])?\*\*|__[^_\s]([^_]*[^_\s])?__~
  tresword2  ~\*[^*\s]([^*]*[^*\s])?\*|\b_[^_\s]([^_]*[^_\s])?_\b~
  tnone      ~\\.~
// ``` or ~~~ up to the same fence again.
state fence tstring
  tstring ~^\s{0,3}\=\s*$~ pop
state comment tcomment
  tcomment ~-->~ pop
