<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>scrivona::TSennicForm</name>
    <message>
        <source>Noun</source>
        <translation>Sustantivo</translation>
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
        <translation>Adverbio</translation>
    </message>
    <message>
        <source>Preposition</source>
        <translation>Preposición</translation>
    </message>
    <message>
        <source>Conjunction</source>
        <translation>Conjunción</translation>
    </message>
    <message>
        <source>Pronoun</source>
        <translation>Pronombre</translation>
    </message>
    <message>
        <source>Interjection</source>
        <translation>Interjección</translation>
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
        <translation>Causas</translation>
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
        <translation>Participio</translation>
    </message>
    <message>
        <source>See also</source>
        <translation>Véase también</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Similares</translation>
    </message>
    <message>
        <source>Synonyms</source>
        <translation>Sinónimos</translation>
    </message>
    <message>
        <source>Sennic thesaurus/dictionary</source>
        <translation>Sennic diccionario de sinónimos y definiciones</translation>
    </message>
    <message>
        <source>L&amp;ookup:</source>
        <translation>&amp;Palabra:</translation>
    </message>
    <message>
        <source>&amp;Lookup</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>A&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;Nouns</source>
        <translation>&amp;Sustantivos</translation>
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
        <translation>Adve&amp;rbios</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>R&amp;eemplazar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Open Help file on the Definitions Dictionary topic (Alt+H)</source>
        <translation>Abrir la ayuda del diccionario de definiciones (Alt+U)</translation>
    </message>
    <message>
        <source>Open Help file</source>
        <translation>Abrir la ayuda</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Word not found: </source>
        <translation>Palabra no encontrada: </translation>
    </message>
    <message>
        <source>Did you mean: %1</source>
        <translation>Quizás quiso decir: %1</translation>
    </message>
</context>
</TS>
