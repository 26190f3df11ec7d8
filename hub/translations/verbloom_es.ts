<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AutoRun</name>
    <message>
        <source>could not save the shortcut</source>
        <translation>no se pudo guardar el acceso directo</translation>
    </message>
</context>
<context>
    <name>Verbloom</name>
    <message>
        <source>The settings file was damaged. It has been kept as
%1
and Scrivona starts with its default settings.</source>
        <translation>El archivo de configuración estaba dañado. Se ha conservado como
%1
y Scrivona se inicia con la configuración predeterminada.</translation>
    </message>
    <message>
        <source>The settings file
%1
could not be opened. Scrivona runs with its default settings and cannot keep changes.</source>
        <translation>No se pudo abrir el archivo de configuración
%1
Scrivona funciona con la configuración predeterminada y no puede guardar los cambios.</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmVerbloom</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>General O&amp;ptions</source>
        <translation>&amp;Opciones generales</translation>
    </message>
    <message>
        <source>Spe&amp;lling Options</source>
        <translation>Opciones de o&amp;rtografía</translation>
    </message>
    <message>
        <source>E&amp;dit Custom Dictionary</source>
        <translation>&amp;Editar diccionario personal</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>Internet &amp;Web Site</source>
        <translation>Sitio &amp;web</translation>
    </message>
    <message>
        <source>Vantrel Wizard...</source>
        <translation>Asistente de Vantrel...</translation>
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
        <translation>Definiciones del portapapeles</translation>
    </message>
    <message>
        <source>Spell Check ClipBoard</source>
        <translation>Revisar la ortografía del portapapeles</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard</source>
        <translation>Sinónimos del portapapeles</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Trabajando...</translation>
    </message>
    <message>
        <source>Scrivona</source>
        <translation>Scrivona</translation>
    </message>
    <message>
        <source>Spelling, thesaurus and definitions for every application on your desktop.

The bundled dictionaries are built from the SCOWL word lists and from WordNet 3.0, Copyright 2006 by Princeton University.</source>
        <translation>Ortografía, sinónimos y definiciones en todas las aplicaciones de su escritorio.

Los diccionarios incluidos se basan en las listas de palabras SCOWL y en WordNet 3.0, Copyright 2006 by Princeton University.</translation>
    </message>
</context>
</TS>
