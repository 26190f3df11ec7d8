<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AutoRun</name>
    <message>
        <source>could not save the shortcut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Verbloom</name>
    <message>
        <source>The settings file was damaged. It has been kept as
%1
and Scrivona starts with its default settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmVerbloom</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General O&amp;ptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spe&amp;lling Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;dit Custom Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internet &amp;Web Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vantrel Wizard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Penwick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lexaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vaziver Irezo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Smart Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definitions ClipBoard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell Check ClipBoard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrivona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spelling, thesaurus and definitions for every application on your desktop.

The bundled dictionaries are built from the SCOWL word lists and from WordNet 3.0, Copyright 2006 by Princeton University.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
