<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>scrivona::TSennicForm</name>
    <message>
        <source>Noun</source>
        <translation>Sostantivo</translation>
    </message>
    <message>
        <source>Verb</source>
        <translation>Verbo</translation>
    </message>
    <message>
        <source>Adjective</source>
        <translation>Aggettivo</translation>
    </message>
    <message>
        <source>Adverb</source>
        <translation>Avverbio</translation>
    </message>
    <message>
        <source>Preposition</source>
        <translation>Preposizione</translation>
    </message>
    <message>
        <source>Conjunction</source>
        <translation>Congiunzione</translation>
    </message>
    <message>
        <source>Pronoun</source>
        <translation>Pronome</translation>
    </message>
    <message>
        <source>Interjection</source>
        <translation>Interiezione</translation>
    </message>
    <message>
        <source>Antonyms</source>
        <translation>Contrari</translation>
    </message>
    <message>
        <source>Attribs</source>
        <translation>Attributi</translation>
    </message>
    <message>
        <source>Causes</source>
        <translation>Causa</translation>
    </message>
    <message>
        <source>Derived</source>
        <translation>Derivati</translation>
    </message>
    <message>
        <source>Entails</source>
        <translation>Implica</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Parti</translation>
    </message>
    <message>
        <source>Type of</source>
        <translation>Tipo di</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Tipi</translation>
    </message>
    <message>
        <source>Part of</source>
        <translation>Parte di</translation>
    </message>
    <message>
        <source>Participle</source>
        <translation>Participio</translation>
    </message>
    <message>
        <source>See also</source>
        <translation>Vedi anche</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Simili</translation>
    </message>
    <message>
        <source>Synonyms</source>
        <translation>Sinonimi</translation>
    </message>
    <message>
        <source>Sennic thesaurus/dictionary</source>
        <translation>Sennic dizionario dei sinonimi e delle definizioni</translation>
    </message>
    <message>
        <source>L&amp;ookup:</source>
        <translation>&amp;Parola:</translation>
    </message>
    <message>
        <source>&amp;Lookup</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>Pr&amp;ecedente</translation>
    </message>
    <message>
        <source>&amp;Nouns</source>
        <translation>&amp;Sostantivi</translation>
    </message>
    <message>
        <source>&amp;Verbs</source>
        <translation>&amp;Verbi</translation>
    </message>
    <message>
        <source>&amp;Adjectives</source>
        <translation>A&amp;ggettivi</translation>
    </message>
    <message>
        <source>Adve&amp;rbs</source>
        <translation>Avve&amp;rbi</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Sost&amp;ituisci</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Open Help file on the Definitions Dictionary topic (Alt+H)</source>
        <translation>Apri la guida del dizionario delle definizioni (Alt+A)</translation>
    </message>
    <message>
        <source>Open Help file</source>
        <translation>Apri la guida</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>Word not found: </source>
        <translation>Parola non trovata: </translation>
    </message>
    <message>
        <source>Did you mean: %1</source>
        <translation>Forse cercavi: %1</translation>
    </message>
</context>
</TS>
