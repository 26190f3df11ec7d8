<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>scrivona::TSennicForm</name>
    <message>
        <source>Noun</source>
        <translation>Zelfstandig naamwoord</translation>
    </message>
    <message>
        <source>Verb</source>
        <translation>Werkwoord</translation>
    </message>
    <message>
        <source>Adjective</source>
        <translation>Bijvoeglijk naamwoord</translation>
    </message>
    <message>
        <source>Adverb</source>
        <translation>Bijwoord</translation>
    </message>
    <message>
        <source>Preposition</source>
        <translation>Voorzetsel</translation>
    </message>
    <message>
        <source>Conjunction</source>
        <translation>Voegwoord</translation>
    </message>
    <message>
        <source>Pronoun</source>
        <translation>Voornaamwoord</translation>
    </message>
    <message>
        <source>Interjection</source>
        <translation>Tussenwerpsel</translation>
    </message>
    <message>
        <source>Antonyms</source>
        <translation>Antoniemen</translation>
    </message>
    <message>
        <source>Attribs</source>
        <translation>Kenmerken</translation>
    </message>
    <message>
        <source>Causes</source>
        <translation>Veroorzaakt</translation>
    </message>
    <message>
        <source>Derived</source>
        <translation>Afgeleid</translation>
    </message>
    <message>
        <source>Entails</source>
        <translation>Impliceert</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Type of</source>
        <translation>Soort van</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Soorten</translation>
    </message>
    <message>
        <source>Part of</source>
        <translation>Deel van</translation>
    </message>
    <message>
        <source>Participle</source>
        <translation>Deelwoord</translation>
    </message>
    <message>
        <source>See also</source>
        <translation>Zie ook</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Vergelijkbaar</translation>
    </message>
    <message>
        <source>Synonyms</source>
        <translation>Synoniemen</translation>
    </message>
    <message>
        <source>Sennic thesaurus/dictionary</source>
        <translation>Sennic synoniemen- en definitiewoordenboek</translation>
    </message>
    <message>
        <source>L&amp;ookup:</source>
        <translation>Woor&amp;d:</translation>
    </message>
    <message>
        <source>&amp;Lookup</source>
        <translation>&amp;Opzoeken</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorige</translation>
    </message>
    <message>
        <source>&amp;Nouns</source>
        <translation>&amp;Zelfst. nw.</translation>
    </message>
    <message>
        <source>&amp;Verbs</source>
        <translation>&amp;Werkwoorden</translation>
    </message>
    <message>
        <source>&amp;Adjectives</source>
        <translation>&amp;Bijv. nw.</translation>
    </message>
    <message>
        <source>Adve&amp;rbs</source>
        <translation>Bijwoo&amp;rden</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Verv&amp;angen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Open Help file on the Definitions Dictionary topic (Alt+H)</source>
        <translation>Help bij het definitiewoordenboek openen (Alt+H)</translation>
    </message>
    <message>
        <source>Open Help file</source>
        <translation>Help openen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Annu&amp;leren</translation>
    </message>
    <message>
        <source>Word not found: </source>
        <translation>Woord niet gevonden: </translation>
    </message>
    <message>
        <source>Did you mean: %1</source>
        <translation>Bedoelde u: %1</translation>
    </message>
</context>
</TS>
