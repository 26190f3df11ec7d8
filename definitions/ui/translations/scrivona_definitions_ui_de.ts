<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Präposition</translation>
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
        <translation>Antonyme</translation>
    </message>
    <message>
        <source>Attribs</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Causes</source>
        <translation>Bewirkt</translation>
    </message>
    <message>
        <source>Derived</source>
        <translation>Abgeleitet</translation>
    </message>
    <message>
        <source>Entails</source>
        <translation>Impliziert</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Teile</translation>
    </message>
    <message>
        <source>Type of</source>
        <translation>Art von</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Arten</translation>
    </message>
    <message>
        <source>Part of</source>
        <translation>Teil von</translation>
    </message>
    <message>
        <source>Participle</source>
        <translation>Partizip</translation>
    </message>
    <message>
        <source>See also</source>
        <translation>Siehe auch</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Ähnlich</translation>
    </message>
    <message>
        <source>Synonyms</source>
        <translation>Synonyme</translation>
    </message>
    <message>
        <source>Sennic thesaurus/dictionary</source>
        <translation>Sennic Thesaurus/Wörterbuch</translation>
    </message>
    <message>
        <source>L&amp;ookup:</source>
        <translation>Such&amp;wort:</translation>
    </message>
    <message>
        <source>&amp;Lookup</source>
        <translation>&amp;Nachschlagen</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Nouns</source>
        <translation>&amp;Substantive</translation>
    </message>
    <message>
        <source>&amp;Verbs</source>
        <translation>&amp;Verben</translation>
    </message>
    <message>
        <source>&amp;Adjectives</source>
        <translation>&amp;Adjektive</translation>
    </message>
    <message>
        <source>Adve&amp;rbs</source>
        <translation>Adve&amp;rbien</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Open Help file on the Definitions Dictionary topic (Alt+H)</source>
        <translation>Hilfe zum Definitionswörterbuch öffnen (Alt+H)</translation>
    </message>
    <message>
        <source>Open Help file</source>
        <translation>Hilfe öffnen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Word not found: </source>
        <translation>Wort nicht gefunden: </translation>
    </message>
    <message>
        <source>Did you mean: %1</source>
        <translation>Meinten Sie: %1</translation>
    </message>
</context>
</TS>
