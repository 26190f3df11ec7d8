//Language: Diff
//Filter: *.diff;*.patch;*.rej
//File description: Differences between files
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
// Removed lines are strings, added lines reserved words, hunk heads directives.
state main
  tresword1  ~^(\+\+\+|---) .*|^(diff|index|Index:|Only in|Binary files|new file|deleted file|similarity|rename|old mode|new mode) ?.*~
  tdirective ~^@@.*|^\*{3,}.*|^\d+(,\d+)?[acd]\d+(,\d+)?$~
  tresword   ~^[+>].*~
  tstring    ~^[-<].*~
  tcomment   ~^\\.*~
