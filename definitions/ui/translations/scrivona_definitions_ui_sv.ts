<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>scrivona::TSennicForm</name>
    <message>
        <source>Noun</source>
        <translation>Substantiv</translation>
    </message>
    <message>
        <source>Verb</source>
        <translation>Verb</translation>
    </message>
    <message>
        <source>Adjective</source>
        <translation>Adjektiv</translation>
    </message>
    <message>
        <source>Adverb</source>
        <translation>Adverb</translation>
    </message>
    <message>
        <source>Preposition</source>
        <translation>Preposition</translation>
    </message>
    <message>
        <source>Conjunction</source>
        <translation>Konjunktion</translation>
    </message>
    <message>
        <source>Pronoun</source>
        <translation>Pronomen</translation>
    </message>
    <message>
        <source>Interjection</source>
        <translation>Interjektion</translation>
    </message>
    <message>
        <source>Antonyms</source>
        <translation>Antonymer</translation>
    </message>
    <message>
        <source>Attribs</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Causes</source>
        <translation>Orsakar</translation>
    </message>
    <message>
        <source>Derived</source>
        <translation>Härledda</translation>
    </message>
    <message>
        <source>Entails</source>
        <translation>Innebär</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Delar</translation>
    </message>
    <message>
        <source>Type of</source>
        <translation>Typ av</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Typer</translation>
    </message>
    <message>
        <source>Part of</source>
        <translation>Del av</translation>
    </message>
    <message>
        <source>Participle</source>
        <translation>Particip</translation>
    </message>
    <message>
        <source>See also</source>
        <translation>Se även</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Liknande</translation>
    </message>
    <message>
        <source>Synonyms</source>
        <translation>Synonymer</translation>
    </message>
    <message>
        <source>Sennic thesaurus/dictionary</source>
        <translation>Sennic synonym- och definitionsordbok</translation>
    </message>
    <message>
        <source>L&amp;ookup:</source>
        <translation>&amp;Ord:</translation>
    </message>
    <message>
        <source>&amp;Lookup</source>
        <translation>&amp;Slå upp</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Föregående</translation>
    </message>
    <message>
        <source>&amp;Nouns</source>
        <translation>Su&amp;bstantiv</translation>
    </message>
    <message>
        <source>&amp;Verbs</source>
        <translation>&amp;Verb</translation>
    </message>
    <message>
        <source>&amp;Adjectives</source>
        <translation>&amp;Adjektiv</translation>
    </message>
    <message>
        <source>Adve&amp;rbs</source>
        <translation>Adve&amp;rb</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersätt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Open Help file on the Definitions Dictionary topic (Alt+H)</source>
        <translation>Öppna hjälpen till definitionsordboken (Alt+H)</translation>
    </message>
    <message>
        <source>Open Help file</source>
        <translation>Öppna hjälpen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Avbr&amp;yt</translation>
    </message>
    <message>
        <source>Word not found: </source>
        <translation>Ordet hittades inte: </translation>
    </message>
    <message>
        <source>Did you mean: %1</source>
        <translation>Menade du: %1</translation>
    </message>
</context>
</TS>
