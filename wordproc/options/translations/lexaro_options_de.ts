<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>scrivona::TLengthEdit</name>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source> in</source>
        <translation> Zoll</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>File Associations</source>
        <translation>Dateizuordnungen</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Seiteneinstellungen</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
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
        <source>Show EditTabs in &amp;MultiLine Tabs</source>
        <translation>Dokument-Tabs &amp;mehrzeilig anzeigen</translation>
    </message>
    <message>
        <source>Status&amp;bar Visible</source>
        <translation>Status&amp;leiste anzeigen</translation>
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
        <source>Show tabs on:</source>
        <translation>Tabs anzeigen:</translation>
    </message>
    <message>
        <source>Limit MRU to</source>
        <translation>Liste der zuletzt geöffneten Dateien auf</translation>
    </message>
    <message>
        <source>items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Limit MRU items to</source>
        <translation>Dateinamen kürzen auf</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Standardsprache</translation>
    </message>
    <message>
        <source>Default Measurements</source>
        <translation>Standardmaßeinheit</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Englisch (Zoll)</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>Me&amp;trisch</translation>
    </message>
    <message>
        <source>Default font</source>
        <translation>Standardschrift</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Default Tabstop</source>
        <translation>Standard-Tabstopp</translation>
    </message>
    <message>
        <source>Associations:</source>
        <translation>Zuordnungen:</translation>
    </message>
    <message>
        <source>&amp;Associate</source>
        <translation>&amp;Zuordnen</translation>
    </message>
    <message>
        <source>&amp;Unassociate</source>
        <translation>Zuordnung &amp;aufheben</translation>
    </message>
    <message>
        <source>File Type Extensions:</source>
        <translation>Dateitypen:</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>Hin&amp;zufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Character Options</source>
        <translation>Zeichenoptionen</translation>
    </message>
    <message>
        <source>&amp;Quoted Characters...</source>
        <translation>&amp;Zitatzeichen...</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>Hoch&amp;format</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>Filter Extension Input</source>
        <translation>Eingabe der Dateierweiterung</translation>
    </message>
    <message>
        <source>Enter Extension (example: *.txt)</source>
        <translation>Erweiterung eingeben (Beispiel: *.txt)</translation>
    </message>
    <message>
        <source>Filter Description Input</source>
        <translation>Eingabe der Beschreibung</translation>
    </message>
    <message>
        <source>Enter Description (example: Plain Text)</source>
        <translation>Beschreibung eingeben (Beispiel: Nur-Text)</translation>
    </message>
    <message>
        <source>File Type Input</source>
        <translation>Eingabe des Dateityps</translation>
    </message>
    <message>
        <source>Enter extension (example: .txt)</source>
        <translation>Erweiterung eingeben (Beispiel: .txt)</translation>
    </message>
</context>
</TS>
