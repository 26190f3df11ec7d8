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
    <message>
        <source>Spell Check Selected could not retrieve any text from the working application.

This usually means that the desktop is busy. Click OK and Spelling will reinitialize. Then please try again.

 Or perhaps you do not have any text selected, or the working application does not support the standard hotkeys for Copy (Ctrl+C) and Paste (Ctrl+V). Please verify that you have selected the desired text in your application. If you are sure the text is selected, the application may not support standard hotkeys for Copy and Paste.

If this is the case, you will need to manually copy the text to the clipboard and perform a Spell Check Clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell Check All could not retrieve any text from the working application.

This usually means that the desktop is busy. Click OK and Spelling will reinitialize. Then please try again.

 Or perhaps you do not have any text selected, or the working application does not support the standard hotkeys for Copy (Ctrl+C), Paste (Ctrl+V), and Select All (Ctrl+A). Please verify that there is text in the focused control in your application. If you are sure there is text, the application may not support standard hotkeys for Copy, Paste, and Select All.

If this is the case, you will need to manually copy the text to the clipboard and perform a Spell Check Clipboard. You may also try selecting the text and performing a Spell Check Selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thesaurus Selected could not retrieve any text from the working application.

This usually means that the desktop is busy, hit OK and try again.

 Or perhaps you do not have any text selected, or the working application does not support the standard hotkeys for Copy (Ctrl+C) and Paste (Ctrl+V). Please verify that you have selected the desired text in your application. If you are sure the text is selected, the application may not support standard hotkeys for Copy and Paste.

If this is the case, you will need to manually copy the text to the clipboard and perform a Thesaurus Clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definitions Selected could not retrieve any text from the working application.

This usually means that the desktop is busy, hit OK and try again.

 Or perhaps you do not have any text selected, or the working application does not support the standard hotkeys for Copy (Ctrl+C) and Paste (Ctrl+V). Please verify that you have selected the desired text in your application. If you are sure the text is selected, the application may not support standard hotkeys for Copy and Paste.

If this is the case, you will need to manually copy the text to the clipboard and perform a Definitions Clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell Check Selected could not retrieve any text from the working application.

Either you do not have any text selected, or the working application does not support Spell Check Selected.

Please verify that you have selected the desired text in your application. If you are sure the text is selected, the application may not support Spell Check Selected.

If this is the case, enabling Compatibility Mode may help, but only if the application supports standard hotkeys for copying and pasting (Ctrl+C and Ctrl+V).

Do you want to enable Compatibility Mode?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell Check All could not retrieve any text from the working application.

Either there is no text in the focused control, or the working application does not support Spell Check All.

Please verify that there is text in the focused control of your application. If you are sure there is text, the application may not support Spell Check All.

If this is the case, enabling Compatibility Mode may help, but only if the application supports standard hotkeys for copying and pasting (Ctrl+C and Ctrl+V).

Do you want to enable Compatibility Mode?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thesaurus Selected could not retrieve any text from the working application.

Either you do not have any text selected, or the working application does not support Thesaurus Selected.

Please verify that you have selected the desired text in your application. If you are sure the text is selected, the application may not support Thesaurus Selected.

If this is the case, enabling Compatibility Mode may help, but only if the application supports standard hotkeys for copying and pasting (Ctrl+C and Ctrl+V).

Do you want to enable Compatibility Mode?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definitions Selected could not retrieve any text from the working application.

Either you do not have any text selected, or the working application does not support Definitions Selected.

Please verify that you have selected the desired text in your application. If you are sure the text is selected, the application may not support Definitions Selected.

If this is the case, enabling Compatibility Mode may help, but only if the application supports standard hotkeys for copying and pasting (Ctrl+C and Ctrl+V).

Do you want to enable Compatibility Mode?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Definitions Dictionary</source>
        <translation>Dictionnaire des définitions</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>Thesaurus</source>
        <translation>Synonymes</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Vaziver Irezo</source>
        <translation>Vaziver Irezo</translation>
    </message>
    <message>
        <source>Mouse Options</source>
        <translation>Options de la souris</translation>
    </message>
    <message>
        <source>Character Preferences</source>
        <translation>Préférences de caractères</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Spelling Options</source>
        <translation>Options d&apos;orthographe</translation>
    </message>
    <message>
        <source>Show SmartBar</source>
        <translation>Afficher la SmartBar</translation>
    </message>
    <message>
        <source>Show Tray Menu</source>
        <translation>Afficher le menu de la zone de notification</translation>
    </message>
    <message>
        <source>Start with the Desktop Session</source>
        <translation>Démarrage avec la session</translation>
    </message>
    <message>
        <source>&amp;Automatically start with the desktop session</source>
        <translation>&amp;Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Spell Check Mode</source>
        <translation>Mode de vérification</translation>
    </message>
    <message>
        <source>&amp;Silent Spell Check Mode</source>
        <translation>Mode de vérification &amp;silencieux</translation>
    </message>
    <message>
        <source>Enable &amp;Compatibility Mode</source>
        <translation>Activer le mode de &amp;compatibilité</translation>
    </message>
    <message>
        <source>SpellViewer Always &amp;On Top</source>
        <translation>SpellViewer toujours au &amp;premier plan</translation>
    </message>
    <message>
        <source>Show Smart&amp;Bar on opening</source>
        <translation>Afficher la Smart&amp;Bar au démarrage</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Application Hotkeys</source>
        <translation>Raccourcis des applications</translation>
    </message>
    <message>
        <source>Perform an action on a highlighted word(s) within an application, like a text editor.</source>
        <translation>Agir sur le texte sélectionné dans une application, par exemple un éditeur de texte.</translation>
    </message>
    <message>
        <source>ClipBoard Hotkeys</source>
        <translation>Raccourcis du Presse-papiers</translation>
    </message>
    <message>
        <source>Perform an action on a word(s) copied from the working application.</source>
        <translation>Agir sur le texte copié depuis l&apos;application.</translation>
    </message>
    <message>
        <source>Definitions Selected Hotkeys</source>
        <translation>Raccourcis des définitions de la sélection</translation>
    </message>
    <message>
        <source>Definitions Selected...</source>
        <translation>Définitions de la sélection...</translation>
    </message>
    <message>
        <source>Definitions Clipboard Hotkeys</source>
        <translation>Raccourcis des définitions du Presse-papiers</translation>
    </message>
    <message>
        <source>Spell Check All Hotkeys</source>
        <translation>Raccourcis de Tout vérifier</translation>
    </message>
    <message>
        <source>Spell Check All...</source>
        <translation>Tout vérifier...</translation>
    </message>
    <message>
        <source>Spell Check Selected Hotkeys</source>
        <translation>Raccourcis de Vérifier la sélection</translation>
    </message>
    <message>
        <source>Spell Check Selected...</source>
        <translation>Vérifier la sélection...</translation>
    </message>
    <message>
        <source>Spell Check ClipBoard...</source>
        <translation>Vérifier le Presse-papiers...</translation>
    </message>
    <message>
        <source>Thesaurus Selected Hotkeys</source>
        <translation>Raccourcis des synonymes de la sélection</translation>
    </message>
    <message>
        <source>Thesaurus Selected...</source>
        <translation>Synonymes de la sélection...</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard Hotkeys</source>
        <translation>Raccourcis des synonymes du Presse-papiers</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard...</source>
        <translation>Synonymes du Presse-papiers...</translation>
    </message>
    <message>
        <source>Editor HotKey</source>
        <translation>Raccourcis des éditeurs</translation>
    </message>
    <message>
        <source>Open Penwick...</source>
        <translation>Ouvrir Penwick...</translation>
    </message>
    <message>
        <source>Open Lexaro...</source>
        <translation>Ouvrir Lexaro...</translation>
    </message>
    <message>
        <source>Vaziver Irezo Hotkeys</source>
        <translation>Raccourcis de Vaziver Irezo</translation>
    </message>
    <message>
        <source>Open Vaziver Irezo...</source>
        <translation>Ouvrir Vaziver Irezo...</translation>
    </message>
    <message>
        <source>Left Mouse Click Preferences</source>
        <translation>Bouton gauche de la souris</translation>
    </message>
    <message>
        <source>Single Left Mouse Click Action</source>
        <translation>Action du clic simple</translation>
    </message>
    <message>
        <source>Choose which action
you wish to initiate
with a single click.</source>
        <translation>Choisissez l&apos;action
que doit lancer
un clic simple.</translation>
    </message>
    <message>
        <source>Double Left Mouse Click Action</source>
        <translation>Action du double-clic</translation>
    </message>
    <message>
        <source>Choose which action
you wish to initiate
with a double click.</source>
        <translation>Choisissez l&apos;action
que doit lancer
un double-clic.</translation>
    </message>
    <message>
        <source>&amp;Quoted Characters...</source>
        <translation>Caractères de &amp;citation...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>You have attempted to use Spell Check Clipboard, however there is nothing on the Clipboard.

Please verify that you have copied the desired text and perform Spell Check Clipboard again.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you need help, please contact Customer Support at %1.</source>
        <translation>Pour obtenir de l&apos;aide, contactez le service clientèle à %1.</translation>
    </message>
</context>
</TS>
