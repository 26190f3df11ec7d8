<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AutoRun</name>
    <message>
        <source>could not save the shortcut</source>
        <translation>de snelkoppeling kon niet worden opgeslagen</translation>
    </message>
</context>
<context>
    <name>Verbloom</name>
    <message>
        <source>The settings file was damaged. It has been kept as
%1
and Scrivona starts with its default settings.</source>
        <translation>Het instellingenbestand was beschadigd. Het is bewaard als
%1
en Scrivona start met de standaardinstellingen.</translation>
    </message>
    <message>
        <source>The settings file
%1
could not be opened. Scrivona runs with its default settings and cannot keep changes.</source>
        <translation>Het instellingenbestand
%1
kon niet worden geopend. Scrivona werkt met de standaardinstellingen en kan geen wijzigingen bewaren.</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmVerbloom</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>General O&amp;ptions</source>
        <translation>Algemene &amp;opties</translation>
    </message>
    <message>
        <source>Spe&amp;lling Options</source>
        <translation>Spellin&amp;gopties</translation>
    </message>
    <message>
        <source>E&amp;dit Custom Dictionary</source>
        <translation>Eigen &amp;woordenboek bewerken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>Help-&amp;onderwerpen</translation>
    </message>
    <message>
        <source>Internet &amp;Web Site</source>
        <translation>&amp;Website</translation>
    </message>
    <message>
        <source>Vantrel Wizard...</source>
        <translation>Vantrel-wizard...</translation>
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
        <translation>Definities van klembord</translation>
    </message>
    <message>
        <source>Spell Check ClipBoard</source>
        <translation>Spelling van klembord controleren</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard</source>
        <translation>Synoniemen van klembord</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Bezig...</translation>
    </message>
    <message>
        <source>Scrivona</source>
        <translation>Scrivona</translation>
    </message>
    <message>
        <source>Spelling, thesaurus and definitions for every application on your desktop.

The bundled dictionaries are built from the SCOWL word lists and from WordNet 3.0, Copyright 2006 by Princeton University.</source>
        <translation>Spelling, synoniemen en definities in elke toepassing op uw bureaublad.

De meegeleverde woordenboeken zijn gemaakt van de SCOWL-woordenlijsten en van WordNet 3.0, Copyright 2006 by Princeton University.</translation>
    </message>
</context>
</TS>
