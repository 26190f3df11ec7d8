<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ErrorReport</name>
    <message>
        <source>A necessary file was not found:
%1

This file should be located in:
%2</source>
        <translation>Een benodigd bestand is niet gevonden:
%1

Dit bestand hoort te staan in:
%2</translation>
    </message>
    <message>
        <source>Web browser could not be started by %1.</source>
        <translation>De webbrowser kon niet worden gestart door %1.</translation>
    </message>
    <message>
        <source>Editor could not be started by %1.</source>
        <translation>De editor kon niet worden gestart door %1.</translation>
    </message>
    <message>
        <source>This function is not available due to the following problem:</source>
        <translation>Deze functie is niet beschikbaar vanwege het volgende probleem:</translation>
    </message>
    <message>
        <source>If you need assistance, please contact Customer
Support at %1</source>
        <translation>Als u hulp nodig hebt, neem dan contact op met de
klantenservice via %1</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Er is een onbekende fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>No web browser could be started to show the help.

To read it, open this page in a web browser:
%1</source>
        <translation>Er kon geen webbrowser worden gestart om de help te tonen.

Open deze pagina in een webbrowser om haar te lezen:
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
        <translation>Website: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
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
