<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AutoRun</name>
    <message>
        <source>could not save the shortcut</source>
        <translation>genvejen kunne ikke gemmes</translation>
    </message>
</context>
<context>
    <name>Verbloom</name>
    <message>
        <source>The settings file was damaged. It has been kept as
%1
and Scrivona starts with its default settings.</source>
        <translation>Indstillingsfilen var beskadiget. Den er gemt som
%1
og Scrivona starter med standardindstillingerne.</translation>
    </message>
    <message>
        <source>The settings file
%1
could not be opened. Scrivona runs with its default settings and cannot keep changes.</source>
        <translation>Indstillingsfilen
%1
kunne ikke åbnes. Scrivona kører med standardindstillingerne og kan ikke gemme ændringer.</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmVerbloom</name>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>General O&amp;ptions</source>
        <translation>&amp;Generelle indstillinger</translation>
    </message>
    <message>
        <source>Spe&amp;lling Options</source>
        <translation>Stave&amp;kontrolindstillinger</translation>
    </message>
    <message>
        <source>E&amp;dit Custom Dictionary</source>
        <translation>&amp;Rediger egen ordbog</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>Hjælpe&amp;emner</translation>
    </message>
    <message>
        <source>Internet &amp;Web Site</source>
        <translation>&amp;Websted</translation>
    </message>
    <message>
        <source>Vantrel Wizard...</source>
        <translation>Vantrel-guide...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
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
        <translation>&amp;Smart Bar</translation>
    </message>
    <message>
        <source>Definitions ClipBoard</source>
        <translation>Definitioner fra udklipsholder</translation>
    </message>
    <message>
        <source>Spell Check ClipBoard</source>
        <translation>Stavekontrol af udklipsholder</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard</source>
        <translation>Synonymer fra udklipsholder</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Arbejder...</translation>
    </message>
    <message>
        <source>Scrivona</source>
        <translation>Scrivona</translation>
    </message>
    <message>
        <source>Spelling, thesaurus and definitions for every application on your desktop.

The bundled dictionaries are built from the SCOWL word lists and from WordNet 3.0, Copyright 2006 by Princeton University.</source>
        <translation>Stavekontrol, synonymer og definitioner i alle programmer på dit skrivebord.

De medfølgende ordbøger er bygget af SCOWL-ordlisterne og WordNet 3.0, Copyright 2006 by Princeton University.</translation>
    </message>
</context>
</TS>
