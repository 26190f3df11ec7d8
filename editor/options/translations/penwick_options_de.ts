<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>scrivona::TfrmGenOptions</name>
    <message>
        <source>Auto-indent mode</source>
        <translation>Automatisches Einrücken</translation>
    </message>
    <message>
        <source>Use tab cha&amp;racter</source>
        <translation>Tabulator&amp;zeichen verwenden</translation>
    </message>
    <message>
        <source>Smart tab</source>
        <translation>Intelligenter Tabulator</translation>
    </message>
    <message>
        <source>Optimal fill</source>
        <translation>Optimales Auffüllen</translation>
    </message>
    <message>
        <source>Backspace &amp;unindents</source>
        <translation>Rück&amp;taste rückt aus</translation>
    </message>
    <message>
        <source>Cursor through tabs</source>
        <translation>Cursor durch Tabulatoren</translation>
    </message>
    <message>
        <source>Group undo</source>
        <translation>Rückgängig gruppieren</translation>
    </message>
    <message>
        <source>Cursor beyond EOF</source>
        <translation>Cursor hinter Dateiende</translation>
    </message>
    <message>
        <source>Cursor beyond EOL</source>
        <translation>Cursor hinter Zeilenende</translation>
    </message>
    <message>
        <source>Keep trailing blanks</source>
        <translation>Leerzeichen am Zeilenende behalten</translation>
    </message>
    <message>
        <source>Persistent blocks</source>
        <translation>Dauerhafte Blöcke</translation>
    </message>
    <message>
        <source>Overwrite blocks</source>
        <translation>Blöcke überschreiben</translation>
    </message>
    <message>
        <source>Enable selection</source>
        <translation>Auswahl erlauben</translation>
    </message>
    <message>
        <source>Enable dragging</source>
        <translation>Ziehen erlauben</translation>
    </message>
    <message>
        <source>Enable search highlight</source>
        <translation>Suchtreffer hervorheben</translation>
    </message>
    <message>
        <source>Double click line</source>
        <translation>Doppelklick markiert Zeile</translation>
    </message>
    <message>
        <source>Find te&amp;xt at cursor</source>
        <translation>Te&amp;xt an der Schreibmarke suchen</translation>
    </message>
    <message>
        <source>Force cut and copy</source>
        <translation>Ausschneiden und Kopieren erzwingen</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>Show line numbers</source>
        <translation>Zeilennummern anzeigen</translation>
    </message>
    <message>
        <source>Mark wrapped lines</source>
        <translation>Umbrochene Zeilen markieren</translation>
    </message>
    <message>
        <source>Show all characters</source>
        <translation>Alle Zeichen anzeigen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Show &amp;status bar</source>
        <translation>&amp;Statusleiste anzeigen</translation>
    </message>
    <message>
        <source>Display EditTabs on &amp;more than one row if needed</source>
        <translation>EditTabs bei Bedarf in &amp;mehreren Reihen anzeigen</translation>
    </message>
    <message>
        <source>Display editor tabs on:</source>
        <translation>Editor-Registerkarten anzeigen:</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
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
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Limit Reopen menu to </source>
        <translation>Menü „Erneut öffnen“ begrenzen auf </translation>
    </message>
    <message>
        <source>items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Limit Reopen items to</source>
        <translation>Einträge von „Erneut öffnen“ begrenzen auf</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Advanced Editor Options</source>
        <translation>Erweiterte Editoroptionen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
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
        <translation>Tastenbelegung:</translation>
    </message>
    <message>
        <source>Block indent:</source>
        <translation>Blockeinzug:</translation>
    </message>
    <message>
        <source>Tab stops:</source>
        <translation>Tabstopps:</translation>
    </message>
    <message>
        <source>Quoted Block Character: </source>
        <translation>Zitatzeichen für Blöcke: </translation>
    </message>
    <message>
        <source>&amp;Change Font...</source>
        <translation>Schriftart ä&amp;ndern...</translation>
    </message>
    <message>
        <source>&amp;Right margin</source>
        <translation>&amp;Rechter Rand</translation>
    </message>
    <message>
        <source>Right &amp;margin:</source>
        <translation>Rechter R&amp;and:</translation>
    </message>
    <message>
        <source>&amp;Gutter</source>
        <translation>&amp;Randleiste</translation>
    </message>
    <message>
        <source>Gutter &amp;width:</source>
        <translation>Randleisten&amp;breite:</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Normalansicht</translation>
    </message>
    <message>
        <source>Normal with Page Breaks</source>
        <translation>Normal mit Seitenumbrüchen</translation>
    </message>
    <message>
        <source>Print Layout View</source>
        <translation>Seitenlayout</translation>
    </message>
    <message>
        <source>&amp;Display pages as:</source>
        <translation>Seiten &amp;anzeigen als:</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Ozean</translation>
    </message>
    <message>
        <source>Twillight</source>
        <translation>Twillight</translation>
    </message>
    <message>
        <source>Text color...</source>
        <translation>Textfarbe...</translation>
    </message>
    <message>
        <source>Background...</source>
        <translation>Hintergrund...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>Change Filter...</source>
        <translation>Filter ändern...</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>D&amp;escription:</source>
        <translation>B&amp;eschreibung:</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Projects:</source>
        <translation>Projekte:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <source>&amp;Start with AutoOpen files</source>
        <translation>Mit AutoOpen-Dateien &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Allgemeine Optionen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Editor Behavior</source>
        <translation>Editorverhalten</translation>
    </message>
    <message>
        <source>Editor Display</source>
        <translation>Editoranzeige</translation>
    </message>
    <message>
        <source>Syntax Highlighting</source>
        <translation>Syntaxhervorhebung</translation>
    </message>
    <message>
        <source>Code Templates</source>
        <translation>Codevorlagen</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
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
        <translation>„%1“ ist nicht installiert; der Editor zeigt stattdessen „%2“.</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is not installed. Choose one of the fonts the font dialog lists.</source>
        <translation>Die Schriftart „%1“ ist nicht installiert. Wählen Sie eine der Schriftarten, die das Dialogfeld anbietet.</translation>
    </message>
    <message>
        <source>The font size must be from %1 to %2 points.</source>
        <translation>Die Schriftgröße muss zwischen %1 und %2 Punkt liegen.</translation>
    </message>
    <message>
        <source>Background of &quot;%1&quot;</source>
        <translation>Hintergrund von „%1“</translation>
    </message>
    <message>
        <source>Text color of &quot;%1&quot;</source>
        <translation>Textfarbe von „%1“</translation>
    </message>
    <message>
        <source>The editor cannot show transparent colors. Choose an opaque color.</source>
        <translation>Der Editor kann keine transparenten Farben anzeigen. Wählen Sie eine deckende Farbe.</translation>
    </message>
    <message>
        <source>Select the highlighting scheme to add</source>
        <translation>Wählen Sie das hinzuzufügende Hervorhebungsschema</translation>
    </message>
    <message>
        <source>Highlighting Schemes (*.xs)</source>
        <translation>Hervorhebungsschemas (*.xs)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The scheme cannot be copied to &quot;%1&quot;.</source>
        <translation>Das Schema kann nicht nach „%1“ kopiert werden.</translation>
    </message>
    <message>
        <source>Filter Editor</source>
        <translation>Filtereditor</translation>
    </message>
    <message>
        <source>Filter for </source>
        <translation>Filter für </translation>
    </message>
    <message>
        <source>A filter is one line of file masks.</source>
        <translation>Ein Filter ist eine Zeile mit Dateimasken.</translation>
    </message>
    <message>
        <source>The scheme file &quot;%1&quot; cannot be read.</source>
        <translation>Die Schemadatei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The scheme file &quot;%1&quot; cannot be written.</source>
        <translation>Die Schemadatei „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Enter the name of the project</source>
        <translation>Geben Sie den Namen des Projekts ein</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>A project needs a name.</source>
        <translation>Ein Projekt braucht einen Namen.</translation>
    </message>
    <message>
        <source>A project name cannot contain a backslash (\).</source>
        <translation>Ein Projektname darf keinen umgekehrten Schrägstrich (\) enthalten.</translation>
    </message>
    <message>
        <source>Choose or add a project first.</source>
        <translation>Wählen Sie zuerst ein Projekt oder fügen Sie eines hinzu.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Dateien hinzufügen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>Datei bearbeiten</translation>
    </message>
    <message>
        <source>Block indent must be a number of columns from 1 to %1.</source>
        <translation>Der Blockeinzug muss eine Spaltenzahl von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>Tab stops must be whole numbers from 1 to %1, separated by spaces or commas, such as &quot;4&quot; or &quot;4 8 12&quot;.</source>
        <translation>Tabstopps müssen ganze Zahlen von 1 bis %1 sein, getrennt durch Leerzeichen oder Kommas, etwa „4“ oder „4 8 12“.</translation>
    </message>
    <message>
        <source>The colors of &quot;%1&quot; are out of range. Choose its text and background colors again.</source>
        <translation>Die Farben von „%1“ liegen außerhalb des gültigen Bereichs. Wählen Sie Text- und Hintergrundfarbe neu.</translation>
    </message>
    <message>
        <source>The colors cannot be saved to &quot;%1&quot;.</source>
        <translation>Die Farben können nicht in „%1“ gespeichert werden.</translation>
    </message>
</context>
</TS>
