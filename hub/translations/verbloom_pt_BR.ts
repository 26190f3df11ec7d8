<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AutoRun</name>
    <message>
        <source>could not save the shortcut</source>
        <translation>não foi possível salvar o atalho</translation>
    </message>
</context>
<context>
    <name>Verbloom</name>
    <message>
        <source>The settings file was damaged. It has been kept as
%1
and Scrivona starts with its default settings.</source>
        <translation>O arquivo de configurações estava danificado. Ele foi mantido como
%1
e o Scrivona será iniciado com as configurações padrão.</translation>
    </message>
    <message>
        <source>The settings file
%1
could not be opened. Scrivona runs with its default settings and cannot keep changes.</source>
        <translation>Não foi possível abrir o arquivo de configurações
%1
O Scrivona funciona com as configurações padrão e não pode guardar alterações.</translation>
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
        <translation>&amp;Tópicos da ajuda</translation>
    </message>
    <message>
        <source>Internet &amp;Web Site</source>
        <translation>Site na &amp;Web</translation>
    </message>
    <message>
        <source>Vantrel Wizard...</source>
        <translation>Assistente do Vantrel...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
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
        <translation>Verificar ortografia da área de transferência</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard</source>
        <translation>Sinônimos da área de transferência</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Trabalhando...</translation>
    </message>
    <message>
        <source>Scrivona</source>
        <translation>Scrivona</translation>
    </message>
    <message>
        <source>Spelling, thesaurus and definitions for every application on your desktop.

The bundled dictionaries are built from the SCOWL word lists and from WordNet 3.0, Copyright 2006 by Princeton University.</source>
        <translation>Ortografia, sinônimos e definições em todos os aplicativos da sua área de trabalho.

Os dicionários incluídos são construídos a partir das listas de palavras SCOWL e da WordNet 3.0, Copyright 2006 by Princeton University.</translation>
    </message>
</context>
</TS>
