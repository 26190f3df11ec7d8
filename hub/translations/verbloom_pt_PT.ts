<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AutoRun</name>
    <message>
        <source>could not save the shortcut</source>
        <translation>não foi possível guardar o atalho</translation>
    </message>
</context>
<context>
    <name>Verbloom</name>
    <message>
        <source>The settings file was damaged. It has been kept as
%1
and Scrivona starts with its default settings.</source>
        <translation>O ficheiro de definições estava danificado. Foi guardado como
%1
e o Scrivona inicia com as definições predefinidas.</translation>
    </message>
    <message>
        <source>The settings file
%1
could not be opened. Scrivona runs with its default settings and cannot keep changes.</source>
        <translation>Não foi possível abrir o ficheiro de definições
%1
O Scrivona funciona com as definições predefinidas e não pode guardar alterações.</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmVerbloom</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>General O&amp;ptions</source>
        <translation>&amp;Opções gerais</translation>
    </message>
    <message>
        <source>Spe&amp;lling Options</source>
        <translation>Opções de o&amp;rtografia</translation>
    </message>
    <message>
        <source>E&amp;dit Custom Dictionary</source>
        <translation>&amp;Editar dicionário personalizado</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Tópicos de ajuda</translation>
    </message>
    <message>
        <source>Internet &amp;Web Site</source>
        <translation>Sítio &amp;Web</translation>
    </message>
    <message>
        <source>Vantrel Wizard...</source>
        <translation>Assistente do Vantrel...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Penwick</source>
        <translation>&amp;Penwick</translation>
    </message>
    <message>
        <source>&amp;Lexaro</source>
        <translation>&amp;Lexaro</translation>
    </message>
    <message>
        <source>&amp;Vaziver Irezo</source>
        <translation>&amp;Vaziver Irezo</translation>
    </message>
    <message>
        <source>&amp;Smart Bar</source>
        <translation>Smart &amp;Bar</translation>
    </message>
    <message>
        <source>Definitions ClipBoard</source>
        <translation>Definições da área de transferência</translation>
    </message>
    <message>
        <source>Spell Check ClipBoard</source>
        <translation>Verificar a ortografia da área de transferência</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard</source>
        <translation>Sinónimos da área de transferência</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>A trabalhar...</translation>
    </message>
    <message>
        <source>Scrivona</source>
        <translation>Scrivona</translation>
    </message>
    <message>
        <source>Spelling, thesaurus and definitions for every application on your desktop.

The bundled dictionaries are built from the SCOWL word lists and from WordNet 3.0, Copyright 2006 by Princeton University.</source>
        <translation>Ortografia, sinónimos e definições em todas as aplicações do seu ambiente de trabalho.

Os dicionários incluídos são construídos a partir das listas de palavras SCOWL e da WordNet 3.0, Copyright 2006 by Princeton University.</translation>
    </message>
</context>
</TS>
