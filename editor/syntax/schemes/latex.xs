//Language: LaTeX
//Filter: *.tex;*.sty;*.cls;*.ltx;*.bib;*.dtx;*.ins
//File description: TeX and LaTeX documents
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
words sections tresword \part \chapter \section \subsection \subsubsection \paragraph \subparagraph
words sections tresword \begin \end \documentclass \usepackage \newcommand \renewcommand \newenvironment \def \let \input \include

state main
  tcomment   ~%.*~
  tresword   ~\\begin\{(verbatim|lstlisting|minted)\*?\}~ push verbatim
  tstring    ~\\verb\*?([^A-Za-z\s])~ push verb remember
  tstring    ~\$\$~ push displaymath
  tstring    ~\\\[~ push displaymathbracket
  tstring    ~\$~ push math
  tstring    ~\\\(~ push mathparen
  tresword   ~\\[A-Za-z@]+\*?~ words sections
  tresword2  ~\\[^A-Za-z@\s]~
  tdirective ~[{}\[\]]~
  tinteger   ~#\d~
state verbatim tstring
  tresword ~\\end\{(verbatim|lstlisting|minted)\*?\}~ pop
state verb tstring
  tstring ~\=~ pop
  tnone   ~$~ pop
state math tstring
  tstring ~\\.~
  tstring ~\$~ pop
state displaymath tstring
  tstring ~\\.~
  tstring ~\$\$~ pop
state displaymathbracket tstring
  tstring ~\\\]~ pop
  tstring ~\\.~
state mathparen tstring
  tstring ~\\\)~ pop
  tstring ~\\.~
