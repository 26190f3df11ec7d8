<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AutoRun</name>
    <message>
        <source>could not save the shortcut</source>
        <translation>impossibile salvare il collegamento</translation>
    </message>
</context>
<context>
    <name>Verbloom</name>
    <message>
        <source>The settings file was damaged. It has been kept as
%1
and Scrivona starts with its default settings.</source>
        <translation>Il file delle impostazioni era danneggiato. È stato conservato come
%1
e Scrivona si avvia con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>The settings file
%1
could not be opened. Scrivona runs with its default settings and cannot keep changes.</source>
        <translation>Impossibile aprire il file delle impostazioni
%1
Scrivona funziona con le impostazioni predefinite e non può conservare le modifiche.</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmVerbloom</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>General O&amp;ptions</source>
        <translation>&amp;Opzioni generali</translation>
    </message>
    <message>
        <source>Spe&amp;lling Options</source>
        <translation>Opzioni o&amp;rtografiche</translation>
    </message>
    <message>
        <source>E&amp;dit Custom Dictionary</source>
        <translation>Modifica &amp;dizionario personale</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Argomenti della guida</translation>
    </message>
    <message>
        <source>Internet &amp;Web Site</source>
        <translation>Sito &amp;web</translation>
    </message>
    <message>
        <source>Vantrel Wizard...</source>
        <translation>Procedura guidata Vantrel...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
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
        <translation>Definizioni dagli appunti</translation>
    </message>
    <message>
        <source>Spell Check ClipBoard</source>
        <translation>Controllo ortografico degli appunti</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard</source>
        <translation>Sinonimi dagli appunti</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Elaborazione in corso...</translation>
    </message>
    <message>
        <source>Scrivona</source>
        <translation>Scrivona</translation>
    </message>
    <message>
        <source>Spelling, thesaurus and definitions for every application on your desktop.

The bundled dictionaries are built from the SCOWL word lists and from WordNet 3.0, Copyright 2006 by Princeton University.</source>
        <translation>Ortografia, sinonimi e definizioni in ogni applicazione del desktop.

I dizionari inclusi sono ricavati dagli elenchi di parole SCOWL e da WordNet 3.0, Copyright 2006 by Princeton University.</translation>
    </message>
</context>
</TS>
