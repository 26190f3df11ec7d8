<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>scrivona::TLengthEdit</name>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source> in</source>
        <translation> tum</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>File Associations</source>
        <translation>Filassociationer</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Stavning</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Sidinställningar</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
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
        <source>Show EditTabs in &amp;MultiLine Tabs</source>
        <translation>Dokumentflikar på &amp;flera rader</translation>
    </message>
    <message>
        <source>Status&amp;bar Visible</source>
        <translation>S&amp;tatusfält synligt</translation>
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
        <source>Show tabs on:</source>
        <translation>Visa flikar:</translation>
    </message>
    <message>
        <source>Limit MRU to</source>
        <translation>Begränsa senaste filer till</translation>
    </message>
    <message>
        <source>items</source>
        <translation>poster</translation>
    </message>
    <message>
        <source>Limit MRU items to</source>
        <translation>Korta namnen till</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>bildpunkter</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Standardspråk</translation>
    </message>
    <message>
        <source>Default Measurements</source>
        <translation>Standardenheter</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Engelska (tum)</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Metriska</translation>
    </message>
    <message>
        <source>Default font</source>
        <translation>Standardteckensnitt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Default Tabstop</source>
        <translation>Standardtabbstopp</translation>
    </message>
    <message>
        <source>Associations:</source>
        <translation>Associationer:</translation>
    </message>
    <message>
        <source>&amp;Associate</source>
        <translation>&amp;Associera</translation>
    </message>
    <message>
        <source>&amp;Unassociate</source>
        <translation>Ta &amp;bort association</translation>
    </message>
    <message>
        <source>File Type Extensions:</source>
        <translation>Filtyper:</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Lägg till...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Redigera...</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Upp</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Ned</translation>
    </message>
    <message>
        <source>Character Options</source>
        <translation>Teckenalternativ</translation>
    </message>
    <message>
        <source>&amp;Quoted Characters...</source>
        <translation>&amp;Citattecken...</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Pappersstorlek</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marginaler</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientering</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Stående</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>&amp;Liggande</translation>
    </message>
    <message>
        <source>Filter Extension Input</source>
        <translation>Ange filändelse</translation>
    </message>
    <message>
        <source>Enter Extension (example: *.txt)</source>
        <translation>Ange filändelse (exempel: *.txt)</translation>
    </message>
    <message>
        <source>Filter Description Input</source>
        <translation>Ange beskrivning</translation>
    </message>
    <message>
        <source>Enter Description (example: Plain Text)</source>
        <translation>Ange beskrivning (exempel: Oformaterad text)</translation>
    </message>
    <message>
        <source>File Type Input</source>
        <translation>Ange filtyp</translation>
    </message>
    <message>
        <source>Enter extension (example: .txt)</source>
        <translation>Ange filändelse (exempel: .txt)</translation>
    </message>
</context>
</TS>
