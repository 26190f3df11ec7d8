<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>scrivona::TLengthEdit</name>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source> in</source>
        <translation> tommer</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>File Associations</source>
        <translation>Filtilknytninger</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Stavning</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Sideopsætning</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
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
        <source>Show EditTabs in &amp;MultiLine Tabs</source>
        <translation>Dokumentfaner på &amp;flere rækker</translation>
    </message>
    <message>
        <source>Status&amp;bar Visible</source>
        <translation>Status&amp;linje synlig</translation>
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
        <source>Show tabs on:</source>
        <translation>Vis faner:</translation>
    </message>
    <message>
        <source>Limit MRU to</source>
        <translation>Begræns seneste filer til</translation>
    </message>
    <message>
        <source>items</source>
        <translation>elementer</translation>
    </message>
    <message>
        <source>Limit MRU items to</source>
        <translation>Forkort navnene til</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Standardsprog</translation>
    </message>
    <message>
        <source>Default Measurements</source>
        <translation>Standardenheder</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Engelske (tommer)</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Metriske</translation>
    </message>
    <message>
        <source>Default font</source>
        <translation>Standardskrifttype</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Default Tabstop</source>
        <translation>Standardtabulator</translation>
    </message>
    <message>
        <source>Associations:</source>
        <translation>Tilknytninger:</translation>
    </message>
    <message>
        <source>&amp;Associate</source>
        <translation>&amp;Tilknyt</translation>
    </message>
    <message>
        <source>&amp;Unassociate</source>
        <translation>&amp;Fjern tilknytning</translation>
    </message>
    <message>
        <source>File Type Extensions:</source>
        <translation>Filtyper:</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Tilføj...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Fjern</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Rediger...</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Op</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Ned</translation>
    </message>
    <message>
        <source>Character Options</source>
        <translation>Tegnindstillinger</translation>
    </message>
    <message>
        <source>&amp;Quoted Characters...</source>
        <translation>&amp;Citattegn...</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Papirstørrelse</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margener</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Retning</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Stående</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>&amp;Liggende</translation>
    </message>
    <message>
        <source>Filter Extension Input</source>
        <translation>Indtast filtype</translation>
    </message>
    <message>
        <source>Enter Extension (example: *.txt)</source>
        <translation>Indtast filtypenavn (eksempel: *.txt)</translation>
    </message>
    <message>
        <source>Filter Description Input</source>
        <translation>Indtast beskrivelse</translation>
    </message>
    <message>
        <source>Enter Description (example: Plain Text)</source>
        <translation>Indtast beskrivelse (eksempel: Ren tekst)</translation>
    </message>
    <message>
        <source>File Type Input</source>
        <translation>Indtast filtype</translation>
    </message>
    <message>
        <source>Enter extension (example: .txt)</source>
        <translation>Indtast filtypenavn (eksempel: .txt)</translation>
    </message>
</context>
</TS>
