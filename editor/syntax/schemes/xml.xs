//Language: XML
//Filter: *.xml;*.xsd;*.xsl;*.xslt;*.svg;*.rss;*.atom;*.plist;*.ui;*.qrc;*.csproj;*.vcxproj;*.pom
//File description: XML documents
//
// The rule language is described in editor/syntax/SyntaxScheme.h.
state main
  tcomment   ~<!--~ push comment
  tdirective ~<!\[CDATA\[~ push cdata
  tdirective ~<![A-Za-z]~ push declaration
  tdirective ~<\?~ push processing
  tresword   ~</?[A-Za-z_:][\w:.-]*~ push tag
  tident     ~&(#\d+|#x[0-9a-fA-F]+|[A-Za-z_][\w.-]*);~

state comment tcomment
  tcomment ~-->~ pop
state cdata tstring
  tdirective ~\]\]>~ pop
state declaration tdirective
  tstring    ~"[^"]*"|'[^']*'~
  tdirective ~\[~ push internalsubset
  tdirective ~>~ pop
state internalsubset tdirective
  tcomment   ~<!--~ push comment
  tstring    ~"[^"]*"|'[^']*'~
  tdirective ~\]~ pop
state processing tdirective
  tstring    ~"[^"]*"|'[^']*'~
  tdirective ~\?>~ pop
state tag
  tresword ~/?>~ pop
  tstring  ~"~ push dq
  tstring  ~'~ push sq
  tident   ~[A-Za-z_:][\w:.-]*~
state dq tstring
  tstring ~"~ pop
state sq tstring
  tstring ~'~ pop
