<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ErrorReport</name>
    <message>
        <source>A necessary file was not found:
%1

This file should be located in:
%2</source>
        <translation>Un fichier nécessaire est introuvable :
%1

Ce fichier devrait se trouver dans :
%2</translation>
    </message>
    <message>
        <source>Web browser could not be started by %1.</source>
        <translation>Le navigateur Web n&apos;a pas pu être lancé par %1.</translation>
    </message>
    <message>
        <source>Editor could not be started by %1.</source>
        <translation>L&apos;éditeur n&apos;a pas pu être lancé par %1.</translation>
    </message>
    <message>
        <source>This function is not available due to the following problem:</source>
        <translation>Cette fonction n&apos;est pas disponible en raison du problème suivant :</translation>
    </message>
    <message>
        <source>If you need assistance, please contact Customer
Support at %1</source>
        <translation>Si vous avez besoin d&apos;aide, veuillez contacter le service
clientèle à l&apos;adresse %1</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>No web browser could be started to show the help.

To read it, open this page in a web browser:
%1</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour afficher l&apos;aide.

Pour la lire, ouvrez cette page dans un navigateur web :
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
        <translation>Site Web : %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
