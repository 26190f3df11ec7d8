<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>ErrorReport</name>
    <message>
        <source>A necessary file was not found:
%1

This file should be located in:
%2</source>
        <translation>Não foi encontrado um ficheiro necessário:
%1

Este ficheiro devia estar em:
%2</translation>
    </message>
    <message>
        <source>Web browser could not be started by %1.</source>
        <translation>O navegador Web não pôde ser iniciado pelo %1.</translation>
    </message>
    <message>
        <source>Editor could not be started by %1.</source>
        <translation>O editor não pôde ser iniciado pelo %1.</translation>
    </message>
    <message>
        <source>This function is not available due to the following problem:</source>
        <translation>Esta função não está disponível devido ao seguinte problema:</translation>
    </message>
    <message>
        <source>If you need assistance, please contact Customer
Support at %1</source>
        <translation>Se precisar de assistência, contacte o Apoio
ao Cliente em %1</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>No web browser could be started to show the help.

To read it, open this page in a web browser:
%1</source>
        <translation>Não foi possível iniciar um navegador web para mostrar a ajuda.

Para a ler, abra esta página num navegador web:
%1</translation>
    </message>
</context>
<context>
    <name>scrivona::TCharacterMapDialog</name>
    <message>
        <source>Insert Character (#32)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected characters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Character (#%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>scrivona::TWebLabel</name>
    <message>
        <source>Web site: %1</source>
        <translation>Sítio Web: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
