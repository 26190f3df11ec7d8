<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>scrivona::TLengthEdit</name>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source> in</source>
        <translation> pollici</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>File Associations</source>
        <translation>Associazioni di file</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografia</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Impostazioni pagina</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Gu&amp;ida</translation>
    </message>
    <message>
        <source>Show EditTabs in &amp;MultiLine Tabs</source>
        <translation>Schede dei documenti su &amp;più righe</translation>
    </message>
    <message>
        <source>Status&amp;bar Visible</source>
        <translation>&amp;Barra di stato visibile</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>A sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>A destra</translation>
    </message>
    <message>
        <source>Show tabs on:</source>
        <translation>Mostra le schede:</translation>
    </message>
    <message>
        <source>Limit MRU to</source>
        <translation>Limita i file recenti a</translation>
    </message>
    <message>
        <source>items</source>
        <translation>voci</translation>
    </message>
    <message>
        <source>Limit MRU items to</source>
        <translation>Accorcia i nomi a</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Lingua predefinita</translation>
    </message>
    <message>
        <source>Default Measurements</source>
        <translation>Unità predefinite</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>In&amp;glesi (pollici)</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Metriche</translation>
    </message>
    <message>
        <source>Default font</source>
        <translation>Carattere predefinito</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Default Tabstop</source>
        <translation>Tabulazione predefinita</translation>
    </message>
    <message>
        <source>Associations:</source>
        <translation>Associazioni:</translation>
    </message>
    <message>
        <source>&amp;Associate</source>
        <translation>&amp;Associa</translation>
    </message>
    <message>
        <source>&amp;Unassociate</source>
        <translation>&amp;Dissocia</translation>
    </message>
    <message>
        <source>File Type Extensions:</source>
        <translation>Tipi di file:</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Aggiungi...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifica...</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>S&amp;u</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Giù</translation>
    </message>
    <message>
        <source>Character Options</source>
        <translation>Opzioni dei caratteri</translation>
    </message>
    <message>
        <source>&amp;Quoted Characters...</source>
        <translation>Caratteri di &amp;citazione...</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Formato carta</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margini</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Verticale</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>&amp;Orizzontale</translation>
    </message>
    <message>
        <source>Filter Extension Input</source>
        <translation>Inserimento estensione</translation>
    </message>
    <message>
        <source>Enter Extension (example: *.txt)</source>
        <translation>Inserire l'estensione (esempio: *.txt)</translation>
    </message>
    <message>
        <source>Filter Description Input</source>
        <translation>Inserimento descrizione</translation>
    </message>
    <message>
        <source>Enter Description (example: Plain Text)</source>
        <translation>Inserire la descrizione (esempio: Testo semplice)</translation>
    </message>
    <message>
        <source>File Type Input</source>
        <translation>Inserimento tipo di file</translation>
    </message>
    <message>
        <source>Enter extension (example: .txt)</source>
        <translation>Inserire l'estensione (esempio: .txt)</translation>
    </message>
</context>
</TS>
