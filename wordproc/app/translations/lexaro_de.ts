<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Lexaro</name>
    <message>
        <source>The settings file was damaged. It has been kept as
%1
and Lexaro starts with its default settings.</source>
        <translation>Die Einstellungsdatei war beschädigt. Sie wurde aufbewahrt als
%1
und Lexaro startet mit den Standardeinstellungen.</translation>
    </message>
</context>
<context>
    <name>scrivona::TFindDialog</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>&amp;Ersetzen durch:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Nur &amp;ganzes Wort</translation>
    </message>
    <message>
        <source>Search &amp;up</source>
        <translation>Nach &amp;oben suchen</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>scrivona::TParagraphDialog</name>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Justified</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>1.5 lines</source>
        <translation>1,5 Zeilen</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>&amp;Alignment:</source>
        <translation>&amp;Ausrichtung:</translation>
    </message>
    <message>
        <source>&amp;Left indent:</source>
        <translation>Einzug &amp;links:</translation>
    </message>
    <message>
        <source>&amp;Right indent:</source>
        <translation>Einzug &amp;rechts:</translation>
    </message>
    <message>
        <source>&amp;First line:</source>
        <translation>&amp;Erste Zeile:</translation>
    </message>
    <message>
        <source>Spacing &amp;before:</source>
        <translation>Abstand &amp;vor:</translation>
    </message>
    <message>
        <source>Spacing a&amp;fter:</source>
        <translation>Abstand &amp;nach:</translation>
    </message>
    <message>
        <source>Li&amp;ne spacing:</source>
        <translation>&amp;Zeilenabstand:</translation>
    </message>
</context>
<context>
    <name>scrivona::TTabSelector</name>
    <message>
        <source>Kind of tab stop a click on the ruler sets (click to change)</source>
        <translation>Art des Tabstopps, den ein Klick auf das Lineal setzt (zum Ändern klicken)</translation>
    </message>
</context>
<context>
    <name>scrivona::TTabStopsDialog</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Tab Stops</source>
        <translation>Tabstopps</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Setzen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>&amp;Alle löschen</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>&amp;Position:</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Art:</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmBorders</name>
    <message>
        <source>Borders</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>&amp;Paragraph</source>
        <translation>&amp;Absatz</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>T&amp;op</source>
        <translation>&amp;Oben</translation>
    </message>
    <message>
        <source>Botto&amp;m</source>
        <translation>&amp;Unten</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keiner</translation>
    </message>
    <message>
        <source>Bo&amp;x</source>
        <translation>&amp;Kasten</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Dick</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Gepunktet</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Gestrichelt</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Weitere Farben...</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation>Anwenden auf</translation>
    </message>
    <message>
        <source>Sides</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>&amp;Style:</source>
        <translation>&amp;Stil:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>&amp;Distance from text:</source>
        <translation>Abstand zum &amp;Text:</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmLexaro</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Insert File</source>
        <translation>Datei einfügen</translation>
    </message>
    <message numerus="yes">
        <source>%n replacement(s) made</source>
        <translation>
            <numerusform>%n Ersetzung vorgenommen</numerusform>
            <numerusform>%n Ersetzungen vorgenommen</numerusform>
        </translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Highlight Color</source>
        <translation>Hervorhebungsfarbe</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Weitere Farben...</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Bullets (disc)</source>
        <translation>Aufzählungszeichen (Punkt)</translation>
    </message>
    <message>
        <source>Bullets (circle)</source>
        <translation>Aufzählungszeichen (Kreis)</translation>
    </message>
    <message>
        <source>Bullets (square)</source>
        <translation>Aufzählungszeichen (Quadrat)</translation>
    </message>
    <message>
        <source>1. 2. 3.</source>
        <translation>1. 2. 3.</translation>
    </message>
    <message>
        <source>a. b. c.</source>
        <translation>a. b. c.</translation>
    </message>
    <message>
        <source>A. B. C.</source>
        <translation>A. B. C.</translation>
    </message>
    <message>
        <source>i. ii. iii.</source>
        <translation>i. ii. iii.</translation>
    </message>
    <message>
        <source>I. II. III.</source>
        <translation>I. II. III.</translation>
    </message>
    <message>
        <source>Bullets and Numbering</source>
        <translation>Aufzählungen und Nummerierung</translation>
    </message>
    <message>
        <source>&amp;List style:</source>
        <translation>&amp;Listenformat:</translation>
    </message>
    <message>
        <source>The word processor of the Scrivona writing aids.</source>
        <translation>Die Textverarbeitung der Scrivona-Schreibhilfen.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Most Recently Used Files</source>
        <translation>Zuletzt verwendete Dateien</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Date/Time</source>
        <translation>&amp;Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Hauptsymbolleiste</translation>
    </message>
    <message>
        <source>Tools Toolbar</source>
        <translation>Symbolleiste Extras</translation>
    </message>
    <message>
        <source>Search Toolbar</source>
        <translation>Symbolleiste Suchen</translation>
    </message>
    <message>
        <source>QuickFind</source>
        <translation>Schnellsuche</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Symbolleisten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not found.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not exist<byte value="xd"/><byte value="xd"/>The file may have been deleted or renamed.</source>
        <translation>Die Datei „%1“ existiert nicht<byte value="xd"/><byte value="xd"/>Die Datei wurde möglicherweise gelöscht oder umbenannt.</translation>
    </message>
    <message>
        <source>Error opening </source>
        <translation>Fehler beim Öffnen von </translation>
    </message>
    <message>
        <source>Error saving </source>
        <translation>Fehler beim Speichern von </translation>
    </message>
    <message>
        <source>This file is Read-Only.</source>
        <translation>Diese Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>This file exists and is marked Read-Only.  Please save the file with another file name or to another location.</source>
        <translation>Diese Datei existiert und ist schreibgeschützt.  Bitte speichern Sie die Datei unter einem anderen Namen oder an einem anderen Ort.</translation>
    </message>
    <message>
        <source>This file already exists.<byte value="xd"/>
Do you want to replace it?</source>
        <translation>Diese Datei existiert bereits.<byte value="xd"/>
Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Datei: </translation>
    </message>
    <message>
        <source>, has changed. Save now?</source>
        <translation>, wurde geändert. Jetzt speichern?</translation>
    </message>
    <message>
        <source> [Read-Only]</source>
        <translation> [schreibgeschützt]</translation>
    </message>
    <message>
        <source>Ln </source>
        <translation>Z </translation>
    </message>
    <message>
        <source>Col </source>
        <translation>Sp </translation>
    </message>
    <message>
        <source>Pos </source>
        <translation>Pos </translation>
    </message>
    <message>
        <source>Ovr</source>
        <translation>Überschr.</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Einf.</translation>
    </message>
    <message>
        <source>Cap</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Clos&amp;e All</source>
        <translation>&amp;Alle schließen</translation>
    </message>
    <message>
        <source>Reloa&amp;d</source>
        <translation>Neu &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Alle speic&amp;hern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Prin&amp;t All...</source>
        <translation>Alle d&amp;rucken...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Pa&amp;ge Setup</source>
        <translation>Seite e&amp;inrichten</translation>
    </message>
    <message>
        <source>Insert &amp;File...</source>
        <translation>Da&amp;tei einfügen...</translation>
    </message>
    <message>
        <source>Clear MRU List</source>
        <translation>&amp;Zuletzt verwendete Dateien leeren</translation>
    </message>
    <message>
        <source>&amp;Remove Obsolete</source>
        <translation>Nicht mehr vorhandene &amp;entfernen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>&amp;Ersetzen...</translation>
    </message>
    <message>
        <source>&amp;QuickFind</source>
        <translation>S&amp;chnellsuche</translation>
    </message>
    <message>
        <source>&amp;Insert Character</source>
        <translation>&amp;Sonderzeichen einfügen</translation>
    </message>
    <message>
        <source>&amp;Spell Check</source>
        <translation>&amp;Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>&amp;Thesaurus</source>
        <translation>&amp;Thesaurus</translation>
    </message>
    <message>
        <source>Definitions ClipBoard</source>
        <translation>&amp;Definitionen</translation>
    </message>
    <message>
        <source>General O&amp;ptions</source>
        <translation>Allgemeine &amp;Optionen</translation>
    </message>
    <message>
        <source>Spe&amp;lling Options</source>
        <translation>Recht&amp;schreiboptionen</translation>
    </message>
    <message>
        <source>E&amp;dit Custom Dictionary</source>
        <translation>Benutzer&amp;wörterbuch bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Vantrel Wizard...</source>
        <translation>&amp;Vantrel-Assistent...</translation>
    </message>
    <message>
        <source>&amp;Allow Multiple Editors</source>
        <translation>&amp;Mehrere Programmfenster zulassen</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>Schrift&amp;art...</translation>
    </message>
    <message>
        <source>I&amp;ncrease Font Size</source>
        <translation>Schrift &amp;vergrößern</translation>
    </message>
    <message>
        <source>D&amp;ecrease Font Size</source>
        <translation>S&amp;chrift verkleinern</translation>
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
        <source>Supe&amp;rscript</source>
        <translation>&amp;Hochgestellt</translation>
    </message>
    <message>
        <source>Su&amp;bscript</source>
        <translation>Tief&amp;gestellt</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Blocksatz</translation>
    </message>
    <message>
        <source>&amp;Indent</source>
        <translation>&amp;Einzug vergrößern</translation>
    </message>
    <message>
        <source>&amp;Undent</source>
        <translation>E&amp;inzug verkleinern</translation>
    </message>
    <message>
        <source>Bu&amp;llets</source>
        <translation>Auf&amp;zählungszeichen</translation>
    </message>
    <message>
        <source>Nu&amp;mbering</source>
        <translation>&amp;Nummerierung</translation>
    </message>
    <message>
        <source>&amp;Bullets and Numbering...</source>
        <translation>Aufzählungen und Nu&amp;mmerierung...</translation>
    </message>
    <message>
        <source>&amp;Paragraph...</source>
        <translation>Absa&amp;tz...</translation>
    </message>
    <message>
        <source>&amp;Borders...</source>
        <translation>&amp;Rahmen...</translation>
    </message>
    <message>
        <source>&amp;TabStops...</source>
        <translation>Tabst&amp;opps...</translation>
    </message>
    <message>
        <source>&amp;Default Style</source>
        <translation>&amp;Standardformat</translation>
    </message>
    <message>
        <source>Format Style &amp;1</source>
        <translation>Formatvorlage &amp;1</translation>
    </message>
    <message>
        <source>Format Style &amp;2</source>
        <translation>Formatvorlage &amp;2</translation>
    </message>
    <message>
        <source>Format Style &amp;3</source>
        <translation>Formatvorlage &amp;3</translation>
    </message>
    <message>
        <source>Format Style &amp;4</source>
        <translation>Formatvorlage &amp;4</translation>
    </message>
    <message>
        <source>Format Style &amp;5</source>
        <translation>Formatvorlage &amp;5</translation>
    </message>
    <message>
        <source>Format Style &amp;6</source>
        <translation>Formatvorlage &amp;6</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>N&amp;ormal (with page breaks)</source>
        <translation>Normal (mit Seiten&amp;umbrüchen)</translation>
    </message>
    <message>
        <source>&amp;Print Layout</source>
        <translation>&amp;Drucklayout</translation>
    </message>
    <message>
        <source>&amp;Horizontal Ruler</source>
        <translation>&amp;Horizontales Lineal</translation>
    </message>
    <message>
        <source>&amp;Vertical Ruler</source>
        <translation>&amp;Vertikales Lineal</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>Hilfe&amp;themen</translation>
    </message>
    <message>
        <source>Internet &amp;Web Site</source>
        <translation>&amp;Website im Internet</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Page Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Full Page</source>
        <translation>Ganze Seite</translation>
    </message>
</context>
</TS>
