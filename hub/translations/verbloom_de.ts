<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AutoRun</name>
    <message>
        <source>could not save the shortcut</source>
        <translation>Die Verknüpfung konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>Verbloom</name>
    <message>
        <source>The settings file was damaged. It has been kept as
%1
and Scrivona starts with its default settings.</source>
        <translation>Die Einstellungsdatei war beschädigt. Sie wurde als
%1
aufbewahrt, und Scrivona startet mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>The settings file
%1
could not be opened. Scrivona runs with its default settings and cannot keep changes.</source>
        <translation>Die Einstellungsdatei
%1
konnte nicht geöffnet werden. Scrivona läuft mit den Standardeinstellungen und kann keine Änderungen speichern.</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmVerbloom</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>General O&amp;ptions</source>
        <translation>Allgemeine &amp;Optionen</translation>
    </message>
    <message>
        <source>Spe&amp;lling Options</source>
        <translation>&amp;Rechtschreiboptionen</translation>
    </message>
    <message>
        <source>E&amp;dit Custom Dictionary</source>
        <translation>Benutzer&amp;wörterbuch bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>Hilfe&amp;themen</translation>
    </message>
    <message>
        <source>Internet &amp;Web Site</source>
        <translation>&amp;Website im Internet</translation>
    </message>
    <message>
        <source>Vantrel Wizard...</source>
        <translation>Vantrel-Assistent...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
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
        <translation>Definitionen aus der Zwischenablage</translation>
    </message>
    <message>
        <source>Spell Check ClipBoard</source>
        <translation>Rechtschreibprüfung der Zwischenablage</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard</source>
        <translation>Thesaurus für die Zwischenablage</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>In Arbeit...</translation>
    </message>
    <message>
        <source>Scrivona</source>
        <translation>Scrivona</translation>
    </message>
    <message>
        <source>Spelling, thesaurus and definitions for every application on your desktop.

The bundled dictionaries are built from the SCOWL word lists and from WordNet 3.0, Copyright 2006 by Princeton University.</source>
        <translation>Rechtschreibung, Thesaurus und Definitionen für jede Anwendung auf Ihrem Desktop.

Die mitgelieferten Wörterbücher beruhen auf den SCOWL-Wortlisten und auf WordNet 3.0, Copyright 2006 by Princeton University.</translation>
    </message>
</context>
</TS>
