<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>scrivona::TfrmGenOptions</name>
    <message>
        <source>Auto-indent mode</source>
        <translation>Automatisk indrag</translation>
    </message>
    <message>
        <source>Use tab cha&amp;racter</source>
        <translation>Använd tabb&amp;tecken</translation>
    </message>
    <message>
        <source>Smart tab</source>
        <translation>Smart tabb</translation>
    </message>
    <message>
        <source>Optimal fill</source>
        <translation>Optimal utfyllnad</translation>
    </message>
    <message>
        <source>Backspace &amp;unindents</source>
        <translation>Backsteg &amp;minskar indrag</translation>
    </message>
    <message>
        <source>Cursor through tabs</source>
        <translation>Markör genom tabbar</translation>
    </message>
    <message>
        <source>Group undo</source>
        <translation>Gruppera ångra</translation>
    </message>
    <message>
        <source>Cursor beyond EOF</source>
        <translation>Markör efter filslut</translation>
    </message>
    <message>
        <source>Cursor beyond EOL</source>
        <translation>Markör efter radslut</translation>
    </message>
    <message>
        <source>Keep trailing blanks</source>
        <translation>Behåll avslutande blanksteg</translation>
    </message>
    <message>
        <source>Persistent blocks</source>
        <translation>Beständiga block</translation>
    </message>
    <message>
        <source>Overwrite blocks</source>
        <translation>Skriv över block</translation>
    </message>
    <message>
        <source>Enable selection</source>
        <translation>Tillåt markering</translation>
    </message>
    <message>
        <source>Enable dragging</source>
        <translation>Tillåt dragning</translation>
    </message>
    <message>
        <source>Enable search highlight</source>
        <translation>Markera sökträffar</translation>
    </message>
    <message>
        <source>Double click line</source>
        <translation>Dubbelklick markerar rad</translation>
    </message>
    <message>
        <source>Find te&amp;xt at cursor</source>
        <translation>Sök te&amp;xt vid markören</translation>
    </message>
    <message>
        <source>Force cut and copy</source>
        <translation>Tvinga klipp ut och kopiera</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>Radbrytning</translation>
    </message>
    <message>
        <source>Show line numbers</source>
        <translation>Visa radnummer</translation>
    </message>
    <message>
        <source>Mark wrapped lines</source>
        <translation>Markera radbrutna rader</translation>
    </message>
    <message>
        <source>Show all characters</source>
        <translation>Visa alla tecken</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Teckensnitt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Show &amp;status bar</source>
        <translation>Visa &amp;statusfält</translation>
    </message>
    <message>
        <source>Display EditTabs on &amp;more than one row if needed</source>
        <translation>Visa EditTabs på &amp;flera rader vid behov</translation>
    </message>
    <message>
        <source>Display editor tabs on:</source>
        <translation>Visa redigeringsflikar:</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Överst</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Nederst</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Språk:</translation>
    </message>
    <message>
        <source>Limit Reopen menu to </source>
        <translation>Begränsa menyn Öppna igen till </translation>
    </message>
    <message>
        <source>items</source>
        <translation>poster</translation>
    </message>
    <message>
        <source>Limit Reopen items to</source>
        <translation>Begränsa poster i Öppna igen till</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>bildpunkter</translation>
    </message>
    <message>
        <source>Advanced Editor Options</source>
        <translation>Avancerade redigeringsalternativ</translation>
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
        <translation>Tangentmappning:</translation>
    </message>
    <message>
        <source>Block indent:</source>
        <translation>Blockindrag:</translation>
    </message>
    <message>
        <source>Tab stops:</source>
        <translation>Tabbstopp:</translation>
    </message>
    <message>
        <source>Quoted Block Character: </source>
        <translation>Citattecken för block: </translation>
    </message>
    <message>
        <source>&amp;Change Font...</source>
        <translation>&amp;Byt teckensnitt...</translation>
    </message>
    <message>
        <source>&amp;Right margin</source>
        <translation>&amp;Högermarginal</translation>
    </message>
    <message>
        <source>Right &amp;margin:</source>
        <translation>Höger&amp;marginal:</translation>
    </message>
    <message>
        <source>&amp;Gutter</source>
        <translation>&amp;Marginallist</translation>
    </message>
    <message>
        <source>Gutter &amp;width:</source>
        <translation>Listens &amp;bredd:</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Normal vy</translation>
    </message>
    <message>
        <source>Normal with Page Breaks</source>
        <translation>Normal med sidbrytningar</translation>
    </message>
    <message>
        <source>Print Layout View</source>
        <translation>Utskriftslayout</translation>
    </message>
    <message>
        <source>&amp;Display pages as:</source>
        <translation>&amp;Visa sidor som:</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Färger</translation>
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
        <translation>Textfärg...</translation>
    </message>
    <message>
        <source>Background...</source>
        <translation>Bakgrund...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fet</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Understruken</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sökväg</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Lägg till...</translation>
    </message>
    <message>
        <source>Change Filter...</source>
        <translation>Ändra filter...</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Lägg till</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersätt</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ta &amp;bort</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Namn:</translation>
    </message>
    <message>
        <source>D&amp;escription:</source>
        <translation>B&amp;eskrivning:</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Lä&amp;gg till</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>Projects:</source>
        <translation>Projekt:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Filer:</translation>
    </message>
    <message>
        <source>&amp;Start with AutoOpen files</source>
        <translation>&amp;Starta med AutoOpen-filer</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Redigera...</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Allmänna alternativ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Editor Behavior</source>
        <translation>Redigerarens beteende</translation>
    </message>
    <message>
        <source>Editor Display</source>
        <translation>Redigerarens visning</translation>
    </message>
    <message>
        <source>Syntax Highlighting</source>
        <translation>Syntaxmarkering</translation>
    </message>
    <message>
        <source>Code Templates</source>
        <translation>Kodmallar</translation>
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
        <translation>&quot;%1&quot; är inte installerat; redigeraren visar &quot;%2&quot; i stället.</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is not installed. Choose one of the fonts the font dialog lists.</source>
        <translation>Teckensnittet &quot;%1&quot; är inte installerat. Välj ett av teckensnitten som dialogrutan visar.</translation>
    </message>
    <message>
        <source>The font size must be from %1 to %2 points.</source>
        <translation>Teckenstorleken måste vara från %1 till %2 punkter.</translation>
    </message>
    <message>
        <source>Background of &quot;%1&quot;</source>
        <translation>Bakgrund för &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Text color of &quot;%1&quot;</source>
        <translation>Textfärg för &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The editor cannot show transparent colors. Choose an opaque color.</source>
        <translation>Redigeraren kan inte visa genomskinliga färger. Välj en täckande färg.</translation>
    </message>
    <message>
        <source>Select the highlighting scheme to add</source>
        <translation>Välj markeringsschemat som ska läggas till</translation>
    </message>
    <message>
        <source>Highlighting Schemes (*.xs)</source>
        <translation>Markeringsscheman (*.xs)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Filen &quot;%1&quot; kan inte läsas.</translation>
    </message>
    <message>
        <source>The scheme cannot be copied to &quot;%1&quot;.</source>
        <translation>Schemat kan inte kopieras till &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Filter Editor</source>
        <translation>Filterredigerare</translation>
    </message>
    <message>
        <source>Filter for </source>
        <translation>Filter för </translation>
    </message>
    <message>
        <source>A filter is one line of file masks.</source>
        <translation>Ett filter är en rad med filmasker.</translation>
    </message>
    <message>
        <source>The scheme file &quot;%1&quot; cannot be read.</source>
        <translation>Schemafilen &quot;%1&quot; kan inte läsas.</translation>
    </message>
    <message>
        <source>The scheme file &quot;%1&quot; cannot be written.</source>
        <translation>Schemafilen &quot;%1&quot; kan inte skrivas.</translation>
    </message>
    <message>
        <source>Enter the name of the project</source>
        <translation>Ange projektets namn</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>A project needs a name.</source>
        <translation>Ett projekt behöver ett namn.</translation>
    </message>
    <message>
        <source>A project name cannot contain a backslash (\).</source>
        <translation>Ett projektnamn får inte innehålla ett omvänt snedstreck (\).</translation>
    </message>
    <message>
        <source>Choose or add a project first.</source>
        <translation>Välj eller lägg till ett projekt först.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Lägg till filer</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>Redigera fil</translation>
    </message>
    <message>
        <source>Block indent must be a number of columns from 1 to %1.</source>
        <translation>Blockindraget måste vara ett antal kolumner från 1 till %1.</translation>
    </message>
    <message>
        <source>Tab stops must be whole numbers from 1 to %1, separated by spaces or commas, such as &quot;4&quot; or &quot;4 8 12&quot;.</source>
        <translation>Tabbstopp måste vara heltal från 1 till %1, åtskilda av blanksteg eller kommatecken, till exempel &quot;4&quot; eller &quot;4 8 12&quot;.</translation>
    </message>
    <message>
        <source>The colors of &quot;%1&quot; are out of range. Choose its text and background colors again.</source>
        <translation>Färgerna för &quot;%1&quot; ligger utanför intervallet. Välj text- och bakgrundsfärg igen.</translation>
    </message>
    <message>
        <source>The colors cannot be saved to &quot;%1&quot;.</source>
        <translation>Färgerna kan inte sparas i &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
