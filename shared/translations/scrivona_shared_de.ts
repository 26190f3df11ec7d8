<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ErrorReport</name>
    <message>
        <source>A necessary file was not found:
%1

This file should be located in:
%2</source>
        <translation>Eine benötigte Datei wurde nicht gefunden:
%1

Diese Datei sollte sich hier befinden:
%2</translation>
    </message>
    <message>
        <source>Web browser could not be started by %1.</source>
        <translation>Der Webbrowser konnte von %1 nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Editor could not be started by %1.</source>
        <translation>Der Editor konnte von %1 nicht gestartet werden.</translation>
    </message>
    <message>
        <source>This function is not available due to the following problem:</source>
        <translation>Diese Funktion ist aufgrund des folgenden Problems nicht verfügbar:</translation>
    </message>
    <message>
        <source>If you need assistance, please contact Customer
Support at %1</source>
        <translation>Wenn Sie Unterstützung benötigen, wenden Sie sich bitte an den
Kundendienst unter %1</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>No web browser could be started to show the help.

To read it, open this page in a web browser:
%1</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um die Hilfe zu zeigen.

Öffnen Sie diese Seite in einem Webbrowser, um sie zu lesen:
%1</translation>
    </message>
</context>
<context>
    <name>scrivona::TCharacterMapDialog</name>
    <message>
        <source>Insert Character (#32)</source>
        <translation>Zeichen einfügen (#32)</translation>
    </message>
    <message>
        <source>Selected characters:</source>
        <translation>Ausgewählte Zeichen:</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Select Character (#%1)</source>
        <translation>Zeichen auswählen (#%1)</translation>
    </message>
</context>
<context>
    <name>scrivona::TWebLabel</name>
    <message>
        <source>Web site: %1</source>
        <translation>Website: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
