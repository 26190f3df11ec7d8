<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AutoRun</name>
    <message>
        <source>could not save the shortcut</source>
        <translation>genvägen kunde inte sparas</translation>
    </message>
</context>
<context>
    <name>Verbloom</name>
    <message>
        <source>The settings file was damaged. It has been kept as
%1
and Scrivona starts with its default settings.</source>
        <translation>Inställningsfilen var skadad. Den har sparats som
%1
och Scrivona startar med standardinställningarna.</translation>
    </message>
    <message>
        <source>The settings file
%1
could not be opened. Scrivona runs with its default settings and cannot keep changes.</source>
        <translation>Inställningsfilen
%1
kunde inte öppnas. Scrivona körs med standardinställningarna och kan inte spara ändringar.</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmVerbloom</name>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>General O&amp;ptions</source>
        <translation>Allmänna al&amp;ternativ</translation>
    </message>
    <message>
        <source>Spe&amp;lling Options</source>
        <translation>Alternativ för stav&amp;ning</translation>
    </message>
    <message>
        <source>E&amp;dit Custom Dictionary</source>
        <translation>&amp;Redigera egen ordlista</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Hjälpavsnitt</translation>
    </message>
    <message>
        <source>Internet &amp;Web Site</source>
        <translation>&amp;Webbplats</translation>
    </message>
    <message>
        <source>Vantrel Wizard...</source>
        <translation>Vantrel-guiden...</translation>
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
        <translation>Definitioner från Urklipp</translation>
    </message>
    <message>
        <source>Spell Check ClipBoard</source>
        <translation>Stavningskontroll av Urklipp</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard</source>
        <translation>Synonymer från Urklipp</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Arbetar...</translation>
    </message>
    <message>
        <source>Scrivona</source>
        <translation>Scrivona</translation>
    </message>
    <message>
        <source>Spelling, thesaurus and definitions for every application on your desktop.

The bundled dictionaries are built from the SCOWL word lists and from WordNet 3.0, Copyright 2006 by Princeton University.</source>
        <translation>Stavning, synonymer och definitioner i alla program på skrivbordet.

De medföljande ordlistorna bygger på ordlistorna från SCOWL och på WordNet 3.0, Copyright 2006 by Princeton University.</translation>
    </message>
</context>
</TS>
