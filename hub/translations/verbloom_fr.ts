<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AutoRun</name>
    <message>
        <source>could not save the shortcut</source>
        <translation>impossible d&apos;enregistrer le raccourci</translation>
    </message>
</context>
<context>
    <name>Verbloom</name>
    <message>
        <source>The settings file was damaged. It has been kept as
%1
and Scrivona starts with its default settings.</source>
        <translation>Le fichier des paramètres était endommagé. Il a été conservé sous
%1
et Scrivona démarre avec ses paramètres par défaut.</translation>
    </message>
    <message>
        <source>The settings file
%1
could not be opened. Scrivona runs with its default settings and cannot keep changes.</source>
        <translation>Le fichier des paramètres
%1
n&apos;a pas pu être ouvert. Scrivona fonctionne avec ses paramètres par défaut et ne peut pas conserver les modifications.</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmVerbloom</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>General O&amp;ptions</source>
        <translation>&amp;Options générales</translation>
    </message>
    <message>
        <source>Spe&amp;lling Options</source>
        <translation>Options d&apos;o&amp;rthographe</translation>
    </message>
    <message>
        <source>E&amp;dit Custom Dictionary</source>
        <translation>Modifier le &amp;dictionnaire personnel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>Internet &amp;Web Site</source>
        <translation>Site &amp;Web</translation>
    </message>
    <message>
        <source>Vantrel Wizard...</source>
        <translation>Assistant Vantrel...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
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
        <translation>Définitions du presse-papiers</translation>
    </message>
    <message>
        <source>Spell Check ClipBoard</source>
        <translation>Vérifier l&apos;orthographe du presse-papiers</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard</source>
        <translation>Synonymes du presse-papiers</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Traitement en cours...</translation>
    </message>
    <message>
        <source>Scrivona</source>
        <translation>Scrivona</translation>
    </message>
    <message>
        <source>Spelling, thesaurus and definitions for every application on your desktop.

The bundled dictionaries are built from the SCOWL word lists and from WordNet 3.0, Copyright 2006 by Princeton University.</source>
        <translation>L&apos;orthographe, les synonymes et les définitions dans toutes les applications de votre bureau.

Les dictionnaires fournis sont construits à partir des listes de mots SCOWL et de WordNet 3.0, Copyright 2006 by Princeton University.</translation>
    </message>
</context>
</TS>
