<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>scrivona::TfrmGenOptions</name>
    <message>
        <source>Auto-indent mode</source>
        <translation>Automatisch inspringen</translation>
    </message>
    <message>
        <source>Use tab cha&amp;racter</source>
        <translation>Tab-&amp;teken gebruiken</translation>
    </message>
    <message>
        <source>Smart tab</source>
        <translation>Slimme tab</translation>
    </message>
    <message>
        <source>Optimal fill</source>
        <translation>Optimaal vullen</translation>
    </message>
    <message>
        <source>Backspace &amp;unindents</source>
        <translation>Backspace &amp;verwijdert inspringing</translation>
    </message>
    <message>
        <source>Cursor through tabs</source>
        <translation>Cursor door tabs</translation>
    </message>
    <message>
        <source>Group undo</source>
        <translation>Ongedaan maken groeperen</translation>
    </message>
    <message>
        <source>Cursor beyond EOF</source>
        <translation>Cursor voorbij einde bestand</translation>
    </message>
    <message>
        <source>Cursor beyond EOL</source>
        <translation>Cursor voorbij einde regel</translation>
    </message>
    <message>
        <source>Keep trailing blanks</source>
        <translation>Spaties aan regeleinde behouden</translation>
    </message>
    <message>
        <source>Persistent blocks</source>
        <translation>Blijvende blokken</translation>
    </message>
    <message>
        <source>Overwrite blocks</source>
        <translation>Blokken overschrijven</translation>
    </message>
    <message>
        <source>Enable selection</source>
        <translation>Selectie toestaan</translation>
    </message>
    <message>
        <source>Enable dragging</source>
        <translation>Slepen toestaan</translation>
    </message>
    <message>
        <source>Enable search highlight</source>
        <translation>Zoekresultaten markeren</translation>
    </message>
    <message>
        <source>Double click line</source>
        <translation>Dubbelklik selecteert regel</translation>
    </message>
    <message>
        <source>Find te&amp;xt at cursor</source>
        <translation>Te&amp;kst bij cursor zoeken</translation>
    </message>
    <message>
        <source>Force cut and copy</source>
        <translation>Knippen en kopiëren afdwingen</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>Terugloop</translation>
    </message>
    <message>
        <source>Show line numbers</source>
        <translation>Regelnummers tonen</translation>
    </message>
    <message>
        <source>Mark wrapped lines</source>
        <translation>Teruggelopen regels markeren</translation>
    </message>
    <message>
        <source>Show all characters</source>
        <translation>Alle tekens tonen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Show &amp;status bar</source>
        <translation>&amp;Statusbalk tonen</translation>
    </message>
    <message>
        <source>Display EditTabs on &amp;more than one row if needed</source>
        <translation>EditTabs zo nodig op &amp;meer dan één rij tonen</translation>
    </message>
    <message>
        <source>Display editor tabs on:</source>
        <translation>Editortabs tonen aan:</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>Limit Reopen menu to </source>
        <translation>Menu Opnieuw openen beperken tot </translation>
    </message>
    <message>
        <source>items</source>
        <translation>items</translation>
    </message>
    <message>
        <source>Limit Reopen items to</source>
        <translation>Items van Opnieuw openen beperken tot</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Advanced Editor Options</source>
        <translation>Geavanceerde editoropties</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassiek</translation>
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
        <translation>Toetsindeling:</translation>
    </message>
    <message>
        <source>Block indent:</source>
        <translation>Blokinspringing:</translation>
    </message>
    <message>
        <source>Tab stops:</source>
        <translation>Tabstops:</translation>
    </message>
    <message>
        <source>Quoted Block Character: </source>
        <translation>Citaatteken voor blokken: </translation>
    </message>
    <message>
        <source>&amp;Change Font...</source>
        <translation>Lettertype &amp;wijzigen...</translation>
    </message>
    <message>
        <source>&amp;Right margin</source>
        <translation>&amp;Rechtermarge</translation>
    </message>
    <message>
        <source>Right &amp;margin:</source>
        <translation>Rechter&amp;marge:</translation>
    </message>
    <message>
        <source>&amp;Gutter</source>
        <translation>&amp;Goot</translation>
    </message>
    <message>
        <source>Gutter &amp;width:</source>
        <translation>Goot&amp;breedte:</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Normale weergave</translation>
    </message>
    <message>
        <source>Normal with Page Breaks</source>
        <translation>Normaal met pagina-einden</translation>
    </message>
    <message>
        <source>Print Layout View</source>
        <translation>Afdrukweergave</translation>
    </message>
    <message>
        <source>&amp;Display pages as:</source>
        <translation>Pagina&apos;s &amp;weergeven als:</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Oceaan</translation>
    </message>
    <message>
        <source>Twillight</source>
        <translation>Twillight</translation>
    </message>
    <message>
        <source>Text color...</source>
        <translation>Tekstkleur...</translation>
    </message>
    <message>
        <source>Background...</source>
        <translation>Achtergrond...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Vet</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursief</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Onderstreept</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Toevoegen...</translation>
    </message>
    <message>
        <source>Change Filter...</source>
        <translation>Filter wijzigen...</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Vervangen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ver&amp;wijderen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>D&amp;escription:</source>
        <translation>B&amp;eschrijving:</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Toe&amp;voegen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bewerken</translation>
    </message>
    <message>
        <source>Projects:</source>
        <translation>Projecten:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Bestanden:</translation>
    </message>
    <message>
        <source>&amp;Start with AutoOpen files</source>
        <translation>&amp;Starten met AutoOpen-bestanden</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bewerken...</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Algemene opties</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Editor Behavior</source>
        <translation>Gedrag van de editor</translation>
    </message>
    <message>
        <source>Editor Display</source>
        <translation>Weergave van de editor</translation>
    </message>
    <message>
        <source>Syntax Highlighting</source>
        <translation>Syntaxmarkering</translation>
    </message>
    <message>
        <source>Code Templates</source>
        <translation>Codesjablonen</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Spelling</translation>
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
        <translation>&quot;%1&quot; is niet geïnstalleerd; de editor toont &quot;%2&quot; in plaats daarvan.</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is not installed. Choose one of the fonts the font dialog lists.</source>
        <translation>Het lettertype &quot;%1&quot; is niet geïnstalleerd. Kies een van de lettertypen die het venster toont.</translation>
    </message>
    <message>
        <source>The font size must be from %1 to %2 points.</source>
        <translation>De tekengrootte moet van %1 tot %2 punten zijn.</translation>
    </message>
    <message>
        <source>Background of &quot;%1&quot;</source>
        <translation>Achtergrond van &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Text color of &quot;%1&quot;</source>
        <translation>Tekstkleur van &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The editor cannot show transparent colors. Choose an opaque color.</source>
        <translation>De editor kan geen transparante kleuren tonen. Kies een dekkende kleur.</translation>
    </message>
    <message>
        <source>Select the highlighting scheme to add</source>
        <translation>Kies het markeringsschema dat u wilt toevoegen</translation>
    </message>
    <message>
        <source>Highlighting Schemes (*.xs)</source>
        <translation>Markeringsschema&apos;s (*.xs)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Het bestand &quot;%1&quot; kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The scheme cannot be copied to &quot;%1&quot;.</source>
        <translation>Het schema kan niet naar &quot;%1&quot; worden gekopieerd.</translation>
    </message>
    <message>
        <source>Filter Editor</source>
        <translation>Filtereditor</translation>
    </message>
    <message>
        <source>Filter for </source>
        <translation>Filter voor </translation>
    </message>
    <message>
        <source>A filter is one line of file masks.</source>
        <translation>Een filter is één regel met bestandsmaskers.</translation>
    </message>
    <message>
        <source>The scheme file &quot;%1&quot; cannot be read.</source>
        <translation>Het schemabestand &quot;%1&quot; kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The scheme file &quot;%1&quot; cannot be written.</source>
        <translation>Het schemabestand &quot;%1&quot; kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>Enter the name of the project</source>
        <translation>Voer de naam van het project in</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>A project needs a name.</source>
        <translation>Een project heeft een naam nodig.</translation>
    </message>
    <message>
        <source>A project name cannot contain a backslash (\).</source>
        <translation>Een projectnaam mag geen backslash (\) bevatten.</translation>
    </message>
    <message>
        <source>Choose or add a project first.</source>
        <translation>Kies of voeg eerst een project toe.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Bestanden toevoegen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>Bestand bewerken</translation>
    </message>
    <message>
        <source>Block indent must be a number of columns from 1 to %1.</source>
        <translation>Blokinspringing moet een aantal kolommen van 1 tot %1 zijn.</translation>
    </message>
    <message>
        <source>Tab stops must be whole numbers from 1 to %1, separated by spaces or commas, such as &quot;4&quot; or &quot;4 8 12&quot;.</source>
        <translation>Tabstops moeten gehele getallen van 1 tot %1 zijn, gescheiden door spaties of komma&apos;s, zoals &quot;4&quot; of &quot;4 8 12&quot;.</translation>
    </message>
    <message>
        <source>The colors of &quot;%1&quot; are out of range. Choose its text and background colors again.</source>
        <translation>De kleuren van &quot;%1&quot; vallen buiten het bereik. Kies de tekst- en achtergrondkleur opnieuw.</translation>
    </message>
    <message>
        <source>The colors cannot be saved to &quot;%1&quot;.</source>
        <translation>De kleuren kunnen niet in &quot;%1&quot; worden opgeslagen.</translation>
    </message>
</context>
</TS>
