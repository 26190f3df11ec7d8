<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>scrivona::TLengthEdit</name>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source> in</source>
        <translation> inch</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>File Associations</source>
        <translation>Bestandskoppelingen</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Spelling</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Pagina-instellingen</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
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
        <source>Show EditTabs in &amp;MultiLine Tabs</source>
        <translation>Documenttabs op &amp;meerdere regels</translation>
    </message>
    <message>
        <source>Status&amp;bar Visible</source>
        <translation>Status&amp;balk zichtbaar</translation>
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
        <source>Show tabs on:</source>
        <translation>Tabs tonen:</translation>
    </message>
    <message>
        <source>Limit MRU to</source>
        <translation>Recente bestanden beperken tot</translation>
    </message>
    <message>
        <source>items</source>
        <translation>items</translation>
    </message>
    <message>
        <source>Limit MRU items to</source>
        <translation>Namen inkorten tot</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Standaardtaal</translation>
    </message>
    <message>
        <source>Default Measurements</source>
        <translation>Standaardeenheden</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Engels (inch)</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>Me&amp;trisch</translation>
    </message>
    <message>
        <source>Default font</source>
        <translation>Standaardlettertype</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Default Tabstop</source>
        <translation>Standaardtabstop</translation>
    </message>
    <message>
        <source>Associations:</source>
        <translation>Koppelingen:</translation>
    </message>
    <message>
        <source>&amp;Associate</source>
        <translation>&amp;Koppelen</translation>
    </message>
    <message>
        <source>&amp;Unassociate</source>
        <translation>&amp;Ontkoppelen</translation>
    </message>
    <message>
        <source>File Type Extensions:</source>
        <translation>Bestandstypen:</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Toevoegen...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bewerken...</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>O&amp;mhoog</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Om&amp;laag</translation>
    </message>
    <message>
        <source>Character Options</source>
        <translation>Tekenopties</translation>
    </message>
    <message>
        <source>&amp;Quoted Characters...</source>
        <translation>&amp;Citaattekens...</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Papierformaat</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Afdrukstand</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Staand</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>&amp;Liggend</translation>
    </message>
    <message>
        <source>Filter Extension Input</source>
        <translation>Extensie invoeren</translation>
    </message>
    <message>
        <source>Enter Extension (example: *.txt)</source>
        <translation>Voer de extensie in (voorbeeld: *.txt)</translation>
    </message>
    <message>
        <source>Filter Description Input</source>
        <translation>Beschrijving invoeren</translation>
    </message>
    <message>
        <source>Enter Description (example: Plain Text)</source>
        <translation>Voer de beschrijving in (voorbeeld: Platte tekst)</translation>
    </message>
    <message>
        <source>File Type Input</source>
        <translation>Bestandstype invoeren</translation>
    </message>
    <message>
        <source>Enter extension (example: .txt)</source>
        <translation>Voer de extensie in (voorbeeld: .txt)</translation>
    </message>
</context>
</TS>
