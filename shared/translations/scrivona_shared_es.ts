<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ErrorReport</name>
    <message>
        <source>A necessary file was not found:
%1

This file should be located in:
%2</source>
        <translation>No se encontró un archivo necesario:
%1

Este archivo debería estar en:
%2</translation>
    </message>
    <message>
        <source>Web browser could not be started by %1.</source>
        <translation>%1 no pudo iniciar el navegador web.</translation>
    </message>
    <message>
        <source>Editor could not be started by %1.</source>
        <translation>%1 no pudo iniciar el editor.</translation>
    </message>
    <message>
        <source>This function is not available due to the following problem:</source>
        <translation>Esta función no está disponible debido al siguiente problema:</translation>
    </message>
    <message>
        <source>If you need assistance, please contact Customer
Support at %1</source>
        <translation>Si necesita ayuda, póngase en contacto con el servicio
de atención al cliente en %1</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se produjo un error desconocido.</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>No web browser could be started to show the help.

To read it, open this page in a web browser:
%1</source>
        <translation>No se pudo iniciar ningún navegador web para mostrar la ayuda.

Para leerla, abra esta página en un navegador web:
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
        <translation>Sitio web: %1</translation>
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
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
