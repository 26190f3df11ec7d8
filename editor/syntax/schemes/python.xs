//Language: Python
//Filter: *.py;*.pyw;*.pyi
//File description: Python scripts and modules
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
words kw tresword False None True and as assert async await break class continue def del elif else except
words kw tresword finally for from global if import in is lambda nonlocal not or pass raise return try while
words kw tresword with yield
words builtins tresword1 abs all any bool bytearray bytes callable chr classmethod dict dir divmod enumerate
words builtins tresword1 filter float format frozenset getattr hasattr hash hex id input int isinstance
words builtins tresword1 issubclass iter len list map max min next object oct open ord pow print property
words builtins tresword1 range repr reversed round set setattr slice sorted staticmethod str sum super tuple
words builtins tresword1 type vars zip self cls __name__ __file__ __init__

state main
  tcomment   ~#.*~
  tstring    ~([rRbBuUfF]|[rR][bBfF]|[bBfF][rR])?"""~ push dq3
  tstring    ~([rRbBuUfF]|[rR][bBfF]|[bBfF][rR])?'''~ push sq3
  tstring    ~([rRbBuUfF]|[rR][bBfF]|[bBfF][rR])?"~ push dq
  tstring    ~([rRbBuUfF]|[rR][bBfF]|[bBfF][rR])?'~ push sq
  tdirective ~^\s*@[\w.]+~
  tfloat     ~(\d[\d_]*\.[\d_]*|\.\d[\d_]*)([eE][-+]?\d+)?[jJ]?|\d[\d_]*[eE][-+]?\d+[jJ]?~
  tinteger   ~0[xXoObB][0-9a-fA-F_]+|\d[\d_]*[jJ]?~
  tident     ~[A-Za-z_]\w*~ words kw builtins

state dq tstring
  tstring ~\\$~ goto dqnext
  tstring ~\\.~
  tstring ~"~ pop
  tnone   ~$~ pop
state dqnext tstring
  tnone   ~^~ goto dq
state sq tstring
  tstring ~\\$~ goto sqnext
  tstring ~\\.~
  tstring ~'~ pop
  tnone   ~$~ pop
state sqnext tstring
  tnone   ~^~ goto sq
state dq3 tstring
  tstring ~\\.~
  tstring ~"""~ pop
state sq3 tstring
  tstring ~\\.~
  tstring ~'''~ pop
