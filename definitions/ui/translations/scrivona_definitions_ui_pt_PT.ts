<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>scrivona::TSennicForm</name>
    <message>
        <source>Noun</source>
        <translation>Substantivo</translation>
    </message>
    <message>
        <source>Verb</source>
        <translation>Verbo</translation>
    </message>
    <message>
        <source>Adjective</source>
        <translation>Adjetivo</translation>
    </message>
    <message>
        <source>Adverb</source>
        <translation>Advérbio</translation>
    </message>
    <message>
        <source>Preposition</source>
        <translation>Preposição</translation>
    </message>
    <message>
        <source>Conjunction</source>
        <translation>Conjunção</translation>
    </message>
    <message>
        <source>Pronoun</source>
        <translation>Pronome</translation>
    </message>
    <message>
        <source>Interjection</source>
        <translation>Interjeição</translation>
    </message>
    <message>
        <source>Antonyms</source>
        <translation>Antónimos</translation>
    </message>
    <message>
        <source>Attribs</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>Causes</source>
        <translation>Causa</translation>
    </message>
    <message>
        <source>Derived</source>
        <translation>Derivados</translation>
    </message>
    <message>
        <source>Entails</source>
        <translation>Implica</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Partes</translation>
    </message>
    <message>
        <source>Type of</source>
        <translation>Tipo de</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Tipos</translation>
    </message>
    <message>
        <source>Part of</source>
        <translation>Parte de</translation>
    </message>
    <message>
        <source>Participle</source>
        <translation>Particípio</translation>
    </message>
    <message>
        <source>See also</source>
        <translation>Ver também</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Semelhantes</translation>
    </message>
    <message>
        <source>Synonyms</source>
        <translation>Sinónimos</translation>
    </message>
    <message>
        <source>Sennic thesaurus/dictionary</source>
        <translation>Sennic dicionário de sinónimos e definições</translation>
    </message>
    <message>
        <source>L&amp;ookup:</source>
        <translation>&amp;Palavra:</translation>
    </message>
    <message>
        <source>&amp;Lookup</source>
        <translation>Pr&amp;ocurar</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>A&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;Nouns</source>
        <translation>&amp;Substantivos</translation>
    </message>
    <message>
        <source>&amp;Verbs</source>
        <translation>&amp;Verbos</translation>
    </message>
    <message>
        <source>&amp;Adjectives</source>
        <translation>Ad&amp;jetivos</translation>
    </message>
    <message>
        <source>Adve&amp;rbs</source>
        <translation>Adv&amp;érbios</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Substitui&amp;r</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Open Help file on the Definitions Dictionary topic (Alt+H)</source>
        <translation>Abrir a Ajuda do dicionário de definições (Alt+U)</translation>
    </message>
    <message>
        <source>Open Help file</source>
        <translation>Abrir a Ajuda</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Word not found: </source>
        <translation>Palavra não encontrada: </translation>
    </message>
    <message>
        <source>Did you mean: %1</source>
        <translation>Quis dizer: %1</translation>
    </message>
</context>
</TS>
