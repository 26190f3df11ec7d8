<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>scrivona::TSennicForm</name>
    <message>
        <source>Noun</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Verb</source>
        <translation>Verbe</translation>
    </message>
    <message>
        <source>Adjective</source>
        <translation>Adjectif</translation>
    </message>
    <message>
        <source>Adverb</source>
        <translation>Adverbe</translation>
    </message>
    <message>
        <source>Preposition</source>
        <translation>Préposition</translation>
    </message>
    <message>
        <source>Conjunction</source>
        <translation>Conjonction</translation>
    </message>
    <message>
        <source>Pronoun</source>
        <translation>Pronom</translation>
    </message>
    <message>
        <source>Interjection</source>
        <translation>Interjection</translation>
    </message>
    <message>
        <source>Antonyms</source>
        <translation>Antonymes</translation>
    </message>
    <message>
        <source>Attribs</source>
        <translation>Attributs</translation>
    </message>
    <message>
        <source>Causes</source>
        <translation>Causes</translation>
    </message>
    <message>
        <source>Derived</source>
        <translation>Dérivés</translation>
    </message>
    <message>
        <source>Entails</source>
        <translation>Implique</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Type of</source>
        <translation>Sorte de</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Sortes</translation>
    </message>
    <message>
        <source>Part of</source>
        <translation>Partie de</translation>
    </message>
    <message>
        <source>Participle</source>
        <translation>Participe</translation>
    </message>
    <message>
        <source>See also</source>
        <translation>Voir aussi</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Similaires</translation>
    </message>
    <message>
        <source>Synonyms</source>
        <translation>Synonymes</translation>
    </message>
    <message>
        <source>Sennic thesaurus/dictionary</source>
        <translation>Sennic dictionnaire des synonymes et définitions</translation>
    </message>
    <message>
        <source>L&amp;ookup:</source>
        <translation>&amp;Mot :</translation>
    </message>
    <message>
        <source>&amp;Lookup</source>
        <translation>Re&amp;chercher</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Nouns</source>
        <translation>&amp;Noms</translation>
    </message>
    <message>
        <source>&amp;Verbs</source>
        <translation>&amp;Verbes</translation>
    </message>
    <message>
        <source>&amp;Adjectives</source>
        <translation>&amp;Adjectifs</translation>
    </message>
    <message>
        <source>Adve&amp;rbs</source>
        <translation>Adve&amp;rbes</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>R&amp;emplacer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Open Help file on the Definitions Dictionary topic (Alt+H)</source>
        <translation>Ouvrir l&apos;aide du dictionnaire des définitions (Alt+I)</translation>
    </message>
    <message>
        <source>Open Help file</source>
        <translation>Ouvrir l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <source>Word not found: </source>
        <translation>Mot introuvable : </translation>
    </message>
    <message>
        <source>Did you mean: %1</source>
        <translation>Vouliez-vous dire : %1</translation>
    </message>
</context>
</TS>
