<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ErrorReport</name>
    <message>
        <source>A necessary file was not found:
%1

This file should be located in:
%2</source>
        <translation>Un file necessario non è stato trovato:
%1

Questo file dovrebbe trovarsi in:
%2</translation>
    </message>
    <message>
        <source>Web browser could not be started by %1.</source>
        <translation>%1 non è riuscito ad avviare il browser web.</translation>
    </message>
    <message>
        <source>Editor could not be started by %1.</source>
        <translation>%1 non è riuscito ad avviare l&apos;editor.</translation>
    </message>
    <message>
        <source>This function is not available due to the following problem:</source>
        <translation>Questa funzione non è disponibile a causa del seguente problema:</translation>
    </message>
    <message>
        <source>If you need assistance, please contact Customer
Support at %1</source>
        <translation>Se hai bisogno di assistenza, contatta il servizio
clienti all&apos;indirizzo %1</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>No web browser could be started to show the help.

To read it, open this page in a web browser:
%1</source>
        <translation>Non è stato possibile avviare un browser web per mostrare la guida.

Per leggerla, aprite questa pagina in un browser web:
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
        <translation>Sito web: %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
