<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>scrivona::TfrmGenOptions</name>
    <message>
        <source>Auto-indent mode</source>
        <translation>Automatisk indrykning</translation>
    </message>
    <message>
        <source>Use tab cha&amp;racter</source>
        <translation>Brug tabulator&amp;tegn</translation>
    </message>
    <message>
        <source>Smart tab</source>
        <translation>Smart tabulator</translation>
    </message>
    <message>
        <source>Optimal fill</source>
        <translation>Optimal udfyldning</translation>
    </message>
    <message>
        <source>Backspace &amp;unindents</source>
        <translation>Tilbage&amp;tast fjerner indrykning</translation>
    </message>
    <message>
        <source>Cursor through tabs</source>
        <translation>Markør gennem tabulatorer</translation>
    </message>
    <message>
        <source>Group undo</source>
        <translation>Gruppér fortryd</translation>
    </message>
    <message>
        <source>Cursor beyond EOF</source>
        <translation>Markør efter filens slutning</translation>
    </message>
    <message>
        <source>Cursor beyond EOL</source>
        <translation>Markør efter linjens slutning</translation>
    </message>
    <message>
        <source>Keep trailing blanks</source>
        <translation>Behold afsluttende mellemrum</translation>
    </message>
    <message>
        <source>Persistent blocks</source>
        <translation>Vedvarende blokke</translation>
    </message>
    <message>
        <source>Overwrite blocks</source>
        <translation>Overskriv blokke</translation>
    </message>
    <message>
        <source>Enable selection</source>
        <translation>Tillad markering</translation>
    </message>
    <message>
        <source>Enable dragging</source>
        <translation>Tillad træk</translation>
    </message>
    <message>
        <source>Enable search highlight</source>
        <translation>Fremhæv søgeresultater</translation>
    </message>
    <message>
        <source>Double click line</source>
        <translation>Dobbeltklik markerer linje</translation>
    </message>
    <message>
        <source>Find te&amp;xt at cursor</source>
        <translation>Find te&amp;kst ved markøren</translation>
    </message>
    <message>
        <source>Force cut and copy</source>
        <translation>Tving klip og kopiér</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>Ombrydning</translation>
    </message>
    <message>
        <source>Show line numbers</source>
        <translation>Vis linjenumre</translation>
    </message>
    <message>
        <source>Mark wrapped lines</source>
        <translation>Markér ombrudte linjer</translation>
    </message>
    <message>
        <source>Show all characters</source>
        <translation>Vis alle tegn</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Skrifttype</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>Show &amp;status bar</source>
        <translation>Vis &amp;statuslinje</translation>
    </message>
    <message>
        <source>Display EditTabs on &amp;more than one row if needed</source>
        <translation>Vis EditTabs på &amp;flere rækker om nødvendigt</translation>
    </message>
    <message>
        <source>Display editor tabs on:</source>
        <translation>Vis editorfaner:</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Øverst</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Nederst</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprog:</translation>
    </message>
    <message>
        <source>Limit Reopen menu to </source>
        <translation>Begræns menuen Genåbn til </translation>
    </message>
    <message>
        <source>items</source>
        <translation>punkter</translation>
    </message>
    <message>
        <source>Limit Reopen items to</source>
        <translation>Begræns punkter i Genåbn til</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>Advanced Editor Options</source>
        <translation>Avancerede editorindstillinger</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisk</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>BRIEF</translation>
    </message>
    <message>
        <source>Epsilon</source>
        <translation>Epsilon</translation>
    </message>
    <message>
        <source>Visual Studio</source>
        <translation>Visual Studio</translation>
    </message>
    <message>
        <source>Key Mapping:</source>
        <translation>Tastaturlayout:</translation>
    </message>
    <message>
        <source>Block indent:</source>
        <translation>Blokindrykning:</translation>
    </message>
    <message>
        <source>Tab stops:</source>
        <translation>Tabulatorstop:</translation>
    </message>
    <message>
        <source>Quoted Block Character: </source>
        <translation>Citattegn for blokke: </translation>
    </message>
    <message>
        <source>&amp;Change Font...</source>
        <translation>&amp;Skift skrifttype...</translation>
    </message>
    <message>
        <source>&amp;Right margin</source>
        <translation>&amp;Højre margen</translation>
    </message>
    <message>
        <source>Right &amp;margin:</source>
        <translation>Højre &amp;margen:</translation>
    </message>
    <message>
        <source>&amp;Gutter</source>
        <translation>&amp;Venstre kant</translation>
    </message>
    <message>
        <source>Gutter &amp;width:</source>
        <translation>Kantens &amp;bredde:</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Normal visning</translation>
    </message>
    <message>
        <source>Normal with Page Breaks</source>
        <translation>Normal med sideskift</translation>
    </message>
    <message>
        <source>Print Layout View</source>
        <translation>Udskriftslayout</translation>
    </message>
    <message>
        <source>&amp;Display pages as:</source>
        <translation>&amp;Vis sider som:</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farver</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Hav</translation>
    </message>
    <message>
        <source>Twillight</source>
        <translation>Twillight</translation>
    </message>
    <message>
        <source>Text color...</source>
        <translation>Tekstfarve...</translation>
    </message>
    <message>
        <source>Background...</source>
        <translation>Baggrund...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fed</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Understreget</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sti</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Tilføj...</translation>
    </message>
    <message>
        <source>Change Filter...</source>
        <translation>Skift filter...</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Tilføj</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Erstat</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>F&amp;jern</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Navn:</translation>
    </message>
    <message>
        <source>D&amp;escription:</source>
        <translation>B&amp;eskrivelse:</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Tilf&amp;øj</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Fjern</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>Projects:</source>
        <translation>Projekter:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Filer:</translation>
    </message>
    <message>
        <source>&amp;Start with AutoOpen files</source>
        <translation>&amp;Start med AutoOpen-filer</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Rediger...</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Generelle indstillinger</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Editor Behavior</source>
        <translation>Editorens adfærd</translation>
    </message>
    <message>
        <source>Editor Display</source>
        <translation>Editorens visning</translation>
    </message>
    <message>
        <source>Syntax Highlighting</source>
        <translation>Syntaksfremhævning</translation>
    </message>
    <message>
        <source>Code Templates</source>
        <translation>Kodeskabeloner</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Stavning</translation>
    </message>
    <message>
        <source>QuickOpen</source>
        <translation>QuickOpen</translation>
    </message>
    <message>
        <source>AutoOpen</source>
        <translation>AutoOpen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not installed; the editor shows &quot;%2&quot; in its place.</source>
        <translation>&quot;%1&quot; er ikke installeret; editoren viser &quot;%2&quot; i stedet.</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is not installed. Choose one of the fonts the font dialog lists.</source>
        <translation>Skrifttypen &quot;%1&quot; er ikke installeret. Vælg en af de skrifttyper, som dialogen viser.</translation>
    </message>
    <message>
        <source>The font size must be from %1 to %2 points.</source>
        <translation>Skriftstørrelsen skal være fra %1 til %2 punkter.</translation>
    </message>
    <message>
        <source>Background of &quot;%1&quot;</source>
        <translation>Baggrund for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Text color of &quot;%1&quot;</source>
        <translation>Tekstfarve for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The editor cannot show transparent colors. Choose an opaque color.</source>
        <translation>Editoren kan ikke vise gennemsigtige farver. Vælg en uigennemsigtig farve.</translation>
    </message>
    <message>
        <source>Select the highlighting scheme to add</source>
        <translation>Vælg det fremhævningsskema, der skal tilføjes</translation>
    </message>
    <message>
        <source>Highlighting Schemes (*.xs)</source>
        <translation>Fremhævningsskemaer (*.xs)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Filen &quot;%1&quot; kan ikke læses.</translation>
    </message>
    <message>
        <source>The scheme cannot be copied to &quot;%1&quot;.</source>
        <translation>Skemaet kan ikke kopieres til &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Filter Editor</source>
        <translation>Filtereditor</translation>
    </message>
    <message>
        <source>Filter for </source>
        <translation>Filter for </translation>
    </message>
    <message>
        <source>A filter is one line of file masks.</source>
        <translation>Et filter er én linje med filmasker.</translation>
    </message>
    <message>
        <source>The scheme file &quot;%1&quot; cannot be read.</source>
        <translation>Skemafilen &quot;%1&quot; kan ikke læses.</translation>
    </message>
    <message>
        <source>The scheme file &quot;%1&quot; cannot be written.</source>
        <translation>Skemafilen &quot;%1&quot; kan ikke skrives.</translation>
    </message>
    <message>
        <source>Enter the name of the project</source>
        <translation>Angiv projektets navn</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>A project needs a name.</source>
        <translation>Et projekt skal have et navn.</translation>
    </message>
    <message>
        <source>A project name cannot contain a backslash (\).</source>
        <translation>Et projektnavn må ikke indeholde en omvendt skråstreg (\).</translation>
    </message>
    <message>
        <source>Choose or add a project first.</source>
        <translation>Vælg eller tilføj først et projekt.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Tilføj filer</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>Rediger fil</translation>
    </message>
    <message>
        <source>Block indent must be a number of columns from 1 to %1.</source>
        <translation>Blokindrykning skal være et antal kolonner fra 1 til %1.</translation>
    </message>
    <message>
        <source>Tab stops must be whole numbers from 1 to %1, separated by spaces or commas, such as &quot;4&quot; or &quot;4 8 12&quot;.</source>
        <translation>Tabulatorstop skal være hele tal fra 1 til %1, adskilt af mellemrum eller kommaer, f.eks. &quot;4&quot; eller &quot;4 8 12&quot;.</translation>
    </message>
    <message>
        <source>The colors of &quot;%1&quot; are out of range. Choose its text and background colors again.</source>
        <translation>Farverne for &quot;%1&quot; er uden for det gyldige område. Vælg tekst- og baggrundsfarve igen.</translation>
    </message>
    <message>
        <source>The colors cannot be saved to &quot;%1&quot;.</source>
        <translation>Farverne kan ikke gemmes i &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
