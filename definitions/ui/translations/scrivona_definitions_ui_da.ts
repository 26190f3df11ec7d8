<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>scrivona::TSennicForm</name>
    <message>
        <source>Noun</source>
        <translation>Navneord</translation>
    </message>
    <message>
        <source>Verb</source>
        <translation>Udsagnsord</translation>
    </message>
    <message>
        <source>Adjective</source>
        <translation>Tillægsord</translation>
    </message>
    <message>
        <source>Adverb</source>
        <translation>Biord</translation>
    </message>
    <message>
        <source>Preposition</source>
        <translation>Forholdsord</translation>
    </message>
    <message>
        <source>Conjunction</source>
        <translation>Bindeord</translation>
    </message>
    <message>
        <source>Pronoun</source>
        <translation>Stedord</translation>
    </message>
    <message>
        <source>Interjection</source>
        <translation>Udråbsord</translation>
    </message>
    <message>
        <source>Antonyms</source>
        <translation>Antonymer</translation>
    </message>
    <message>
        <source>Attribs</source>
        <translation>Egenskaber</translation>
    </message>
    <message>
        <source>Causes</source>
        <translation>Forårsager</translation>
    </message>
    <message>
        <source>Derived</source>
        <translation>Afledt</translation>
    </message>
    <message>
        <source>Entails</source>
        <translation>Medfører</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Dele</translation>
    </message>
    <message>
        <source>Type of</source>
        <translation>En slags</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Typer</translation>
    </message>
    <message>
        <source>Part of</source>
        <translation>Del af</translation>
    </message>
    <message>
        <source>Participle</source>
        <translation>Participium</translation>
    </message>
    <message>
        <source>See also</source>
        <translation>Se også</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Lignende</translation>
    </message>
    <message>
        <source>Synonyms</source>
        <translation>Synonymer</translation>
    </message>
    <message>
        <source>Sennic thesaurus/dictionary</source>
        <translation>Sennic synonym- og definitionsordbog</translation>
    </message>
    <message>
        <source>L&amp;ookup:</source>
        <translation>&amp;Ord:</translation>
    </message>
    <message>
        <source>&amp;Lookup</source>
        <translation>&amp;Slå op</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Forrige</translation>
    </message>
    <message>
        <source>&amp;Nouns</source>
        <translation>&amp;Navneord</translation>
    </message>
    <message>
        <source>&amp;Verbs</source>
        <translation>&amp;Udsagnsord</translation>
    </message>
    <message>
        <source>&amp;Adjectives</source>
        <translation>&amp;Tillægsord</translation>
    </message>
    <message>
        <source>Adve&amp;rbs</source>
        <translation>&amp;Biord</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Erstat</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>Open Help file on the Definitions Dictionary topic (Alt+H)</source>
        <translation>Åbn hjælpen til definitionsordbogen (Alt+H)</translation>
    </message>
    <message>
        <source>Open Help file</source>
        <translation>Åbn hjælpen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Word not found: </source>
        <translation>Ordet blev ikke fundet: </translation>
    </message>
    <message>
        <source>Did you mean: %1</source>
        <translation>Mente du: %1</translation>
    </message>
</context>
</TS>
