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
    <name>scrivona::TfrmInstantSpell</name>
    <message>
        <source>Plain Text (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be saved: %2</source>
        <translation>Die Datei „%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Vaziver Irezo</source>
        <translation>Vaziver Irezo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;New/Clear</source>
        <translation>&amp;Neu/Leeren</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;No Prompt to Save</source>
        <translation>Ohne &amp;Rückfrage zum Speichern</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Close Vaziver Irezo</source>
        <translation>Vaziver Irezo schließen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles markieren</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>Schri&amp;ftart...</translation>
    </message>
    <message>
        <source>&amp;Spell Check</source>
        <translation>&amp;Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>&amp;Thesaurus</source>
        <translation>&amp;Thesaurus</translation>
    </message>
    <message>
        <source>&amp;Definitions Dictionary</source>
        <translation>&amp;Definitionswörterbuch</translation>
    </message>
    <message>
        <source>This text has been modified. Would you like to save it?</source>
        <translation>Dieser Text wurde geändert. Möchten Sie ihn speichern?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be found.</source>
        <translation>Die Datei „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened: %2</source>
        <translation>Die Datei „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmSmartBar</name>
    <message>
        <source>SmartBar</source>
        <translation>SmartBar</translation>
    </message>
    <message>
        <source>&amp;Spell Check Clip.</source>
        <translation>&amp;Prüfen (Ablage)</translation>
    </message>
    <message>
        <source>Spell Check ClipBoard</source>
        <translation>Rechtschreibprüfung der Zwischenablage</translation>
    </message>
    <message>
        <source>&amp;Thesaurus Clip.</source>
        <translation>&amp;Thesaurus (Ablage)</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard</source>
        <translation>Thesaurus für die Zwischenablage</translation>
    </message>
    <message>
        <source>&amp;Definitions Clip.</source>
        <translation>&amp;Definitionen (Ablage)</translation>
    </message>
    <message>
        <source>Definitions ClipBoard</source>
        <translation>Definitionen aus der Zwischenablage</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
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
        <source>&amp;Always On Top</source>
        <translation>&amp;Immer im Vordergrund</translation>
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
        <source>&amp;Transparency</source>
        <translation>&amp;Transparenz</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>&amp;25%</source>
        <translation>&amp;25 %</translation>
    </message>
    <message>
        <source>&amp;50%</source>
        <translation>&amp;50 %</translation>
    </message>
    <message>
        <source>&amp;75%</source>
        <translation>&amp;75 %</translation>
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
        <source>Dictionary &amp;Update Wizard...</source>
        <translation>Wörterbuch-&amp;Aktualisierungsassistent...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Transparency needs a compositing window manager, and this desktop has none.</source>
        <translation>Transparenz braucht einen Fenstermanager mit Compositing, und dieser Desktop hat keinen.</translation>
    </message>
    <message>
        <source>You are only closing the Smart Bar, not the main application. To close the main application, right-click the Tray Icon and choose Exit.</source>
        <translation>Sie schließen nur die SmartBar, nicht das Hauptprogramm. Um das Hauptprogramm zu beenden, klicken Sie mit der rechten Maustaste auf das Symbol im Infobereich und wählen Sie „Beenden“.</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show this message again</source>
        <translation>Diese Meldung &amp;nicht mehr anzeigen</translation>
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
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Definitions Dictionary</source>
        <translation>Definitionswörterbuch</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Thesaurus</source>
        <translation>Thesaurus</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Vaziver Irezo</source>
        <translation>Vaziver Irezo</translation>
    </message>
    <message>
        <source>Mouse Options</source>
        <translation>Mausoptionen</translation>
    </message>
    <message>
        <source>Character Preferences</source>
        <translation>Zeicheneinstellungen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Spelling Options</source>
        <translation>Rechtschreiboptionen</translation>
    </message>
    <message>
        <source>Show SmartBar</source>
        <translation>SmartBar anzeigen</translation>
    </message>
    <message>
        <source>Show Tray Menu</source>
        <translation>Infobereichsmenü anzeigen</translation>
    </message>
    <message>
        <source>Start with the Desktop Session</source>
        <translation>Start mit der Sitzung</translation>
    </message>
    <message>
        <source>&amp;Automatically start with the desktop session</source>
        <translation>&amp;Automatisch beim Anmelden starten</translation>
    </message>
    <message>
        <source>Spell Check Mode</source>
        <translation>Prüfmodus</translation>
    </message>
    <message>
        <source>&amp;Silent Spell Check Mode</source>
        <translation>&amp;Stiller Prüfmodus</translation>
    </message>
    <message>
        <source>Enable &amp;Compatibility Mode</source>
        <translation>&amp;Kompatibilitätsmodus aktivieren</translation>
    </message>
    <message>
        <source>SpellViewer Always &amp;On Top</source>
        <translation>SpellViewer immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Show Smart&amp;Bar on opening</source>
        <translation>Smart&amp;Bar beim Start anzeigen</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Application Hotkeys</source>
        <translation>Anwendungs-Tastenkürzel</translation>
    </message>
    <message>
        <source>Perform an action on a highlighted word(s) within an application, like a text editor.</source>
        <translation>Eine Aktion mit dem markierten Text in einer Anwendung ausführen, etwa einem Texteditor.</translation>
    </message>
    <message>
        <source>ClipBoard Hotkeys</source>
        <translation>Tastenkürzel für die Zwischenablage</translation>
    </message>
    <message>
        <source>Perform an action on a word(s) copied from the working application.</source>
        <translation>Eine Aktion mit dem aus der Anwendung kopierten Text ausführen.</translation>
    </message>
    <message>
        <source>Definitions Selected Hotkeys</source>
        <translation>Tastenkürzel für Definitionen der Auswahl</translation>
    </message>
    <message>
        <source>Definitions Selected...</source>
        <translation>Definitionen der Auswahl...</translation>
    </message>
    <message>
        <source>Definitions Clipboard Hotkeys</source>
        <translation>Tastenkürzel für Definitionen der Zwischenablage</translation>
    </message>
    <message>
        <source>Spell Check All Hotkeys</source>
        <translation>Tastenkürzel für Alles prüfen</translation>
    </message>
    <message>
        <source>Spell Check All...</source>
        <translation>Alles prüfen...</translation>
    </message>
    <message>
        <source>Spell Check Selected Hotkeys</source>
        <translation>Tastenkürzel für Auswahl prüfen</translation>
    </message>
    <message>
        <source>Spell Check Selected...</source>
        <translation>Auswahl prüfen...</translation>
    </message>
    <message>
        <source>Spell Check ClipBoard...</source>
        <translation>Zwischenablage prüfen...</translation>
    </message>
    <message>
        <source>Thesaurus Selected Hotkeys</source>
        <translation>Tastenkürzel für Thesaurus der Auswahl</translation>
    </message>
    <message>
        <source>Thesaurus Selected...</source>
        <translation>Thesaurus der Auswahl...</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard Hotkeys</source>
        <translation>Tastenkürzel für Thesaurus der Zwischenablage</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard...</source>
        <translation>Thesaurus für Zwischenablage...</translation>
    </message>
    <message>
        <source>Editor HotKey</source>
        <translation>Tastenkürzel für die Editoren</translation>
    </message>
    <message>
        <source>Open Penwick...</source>
        <translation>Penwick öffnen...</translation>
    </message>
    <message>
        <source>Open Lexaro...</source>
        <translation>Lexaro öffnen...</translation>
    </message>
    <message>
        <source>Vaziver Irezo Hotkeys</source>
        <translation>Tastenkürzel für Vaziver Irezo</translation>
    </message>
    <message>
        <source>Open Vaziver Irezo...</source>
        <translation>Vaziver Irezo öffnen...</translation>
    </message>
    <message>
        <source>Left Mouse Click Preferences</source>
        <translation>Linke Maustaste</translation>
    </message>
    <message>
        <source>Single Left Mouse Click Action</source>
        <translation>Aktion bei einfachem Klick</translation>
    </message>
    <message>
        <source>Choose which action
you wish to initiate
with a single click.</source>
        <translation>Wählen Sie die Aktion,
die ein einfacher Klick
auslösen soll.</translation>
    </message>
    <message>
        <source>Double Left Mouse Click Action</source>
        <translation>Aktion bei Doppelklick</translation>
    </message>
    <message>
        <source>Choose which action
you wish to initiate
with a double click.</source>
        <translation>Wählen Sie die Aktion,
die ein Doppelklick
auslösen soll.</translation>
    </message>
    <message>
        <source>&amp;Quoted Characters...</source>
        <translation>&amp;Zitatzeichen...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>You have attempted to use Spell Check Clipboard, however there is nothing on the Clipboard.

Please verify that you have copied the desired text and perform Spell Check Clipboard again.

</source>
        <translation>Sie haben versucht, die Rechtschreibprüfung der Zwischenablage zu verwenden, aber die Zwischenablage ist leer.

Bitte prüfen Sie, ob Sie den gewünschten Text kopiert haben, und starten Sie die Rechtschreibprüfung der Zwischenablage erneut.

</translation>
    </message>
    <message>
        <source>If you need help, please contact Customer Support at %1.</source>
        <translation>Wenn Sie Hilfe benötigen, wenden Sie sich bitte an den Kundendienst unter %1.</translation>
    </message>
    <message>
        <source>Shows the definitions of the word highlighted in the program you are working in.</source>
        <translation>Zeigt die Definitionen des Wortes, das im Programm, in dem Sie arbeiten, markiert ist.</translation>
    </message>
    <message>
        <source>Shows the definitions of the word in the clipboard.</source>
        <translation>Zeigt die Definitionen des Wortes in der Zwischenablage.</translation>
    </message>
    <message>
        <source>Checks the spelling of all the text in the field you are typing in, in any program.</source>
        <translation>Prüft die Rechtschreibung des gesamten Textes im Feld, in dem Sie gerade schreiben, in jedem Programm.</translation>
    </message>
    <message>
        <source>Checks the spelling of the text highlighted in the program you are working in, and puts the corrected text in its place.</source>
        <translation>Prüft die Rechtschreibung des Textes, der im Programm, in dem Sie arbeiten, markiert ist, und setzt den berichtigten Text an seine Stelle.</translation>
    </message>
    <message>
        <source>Checks the spelling of the text in the clipboard and leaves the corrected text there.</source>
        <translation>Prüft die Rechtschreibung des Textes in der Zwischenablage und legt den berichtigten Text dort ab.</translation>
    </message>
    <message>
        <source>Looks up the highlighted word in the thesaurus and puts the word you choose in its place.</source>
        <translation>Schlägt das markierte Wort im Thesaurus nach und setzt das Wort, das Sie wählen, an seine Stelle.</translation>
    </message>
    <message>
        <source>Looks up the word in the clipboard in the thesaurus.</source>
        <translation>Schlägt das Wort in der Zwischenablage im Thesaurus nach.</translation>
    </message>
    <message>
        <source>Starts Penwick, the text editor.</source>
        <translation>Startet Penwick, den Texteditor.</translation>
    </message>
    <message>
        <source>Starts Lexaro, the word processor.</source>
        <translation>Startet Lexaro, die Textverarbeitung.</translation>
    </message>
    <message>
        <source>Opens Vaziver Irezo, a small window that checks your spelling as you type.</source>
        <translation>Öffnet Vaziver Irezo, ein kleines Fenster, das Ihre Rechtschreibung schon beim Tippen prüft.</translation>
    </message>
    <message>
        <source>Starts Verbloom each time you log in to the desktop session.</source>
        <translation>Startet Verbloom bei jeder Anmeldung an der Desktop-Sitzung.</translation>
    </message>
    <message>
        <source>Ends a spell check without the message that the check is complete.</source>
        <translation>Beendet eine Rechtschreibprüfung ohne die Meldung, dass die Prüfung abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Copies the highlighted text with Ctrl+C, which nearly every program understands; switched off, Verbloom reads the highlighted text directly, for programs that use Ctrl+C for something else, such as terminals.</source>
        <translation>Kopiert den markierten Text mit Strg+C, das fast jedes Programm versteht; ausgeschaltet liest Verbloom den markierten Text direkt, für Programme, die Strg+C für etwas anderes verwenden, etwa Terminals.</translation>
    </message>
    <message>
        <source>Keeps the Spell Viewer, the window that shows the misspelled words, in front of other windows.</source>
        <translation>Hält den Spell Viewer, das Fenster, das die falsch geschriebenen Wörter zeigt, vor anderen Fenstern.</translation>
    </message>
    <message>
        <source>Opens the Smart Bar, a small bar of buttons for the clipboard actions, when Verbloom starts.</source>
        <translation>Öffnet beim Start von Verbloom die Smart Bar, eine kleine Leiste mit Knöpfen für die Aktionen mit der Zwischenablage.</translation>
    </message>
    <message>
        <source>The language of Verbloom&apos;s windows and menus; the change applies at once.</source>
        <translation>Die Sprache der Fenster und Menüs von Verbloom; die Änderung gilt sofort.</translation>
    </message>
    <message>
        <source>Lines that begin with one of these characters are taken as quoted text, as in a reply to an e-mail, and Penwick and Lexaro leave them out of the spell check.</source>
        <translation>Zeilen, die mit einem dieser Zeichen beginnen, gelten als zitierter Text, wie in der Antwort auf eine E-Mail, und Penwick und Lexaro lassen sie bei der Rechtschreibprüfung aus.</translation>
    </message>
    <message>
        <source>Another program, usually the window manager, already uses this hotkey, so it does nothing here. Choose another key.</source>
        <translation>Ein anderes Programm, meist der Fenstermanager, verwendet dieses Tastenkürzel bereits, daher bewirkt es hier nichts. Wählen Sie eine andere Taste.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; have the same hotkey, %3. Please choose another key for one of them.</source>
        <translation>„%1“ und „%2“ haben dasselbe Tastenkürzel, %3. Bitte wählen Sie für eines von beiden eine andere Taste.</translation>
    </message>
    <message>
        <source>These hotkeys do nothing because another program, usually the window manager, already uses them:
%1
Choose other keys in the Options window.</source>
        <translation>Diese Tastenkürzel bewirken nichts, weil ein anderes Programm, meist der Fenstermanager, sie bereits verwendet:
%1
Wählen Sie andere Tasten im Fenster „Optionen“.</translation>
    </message>
    <message>
        <source>This notification area reports no double clicks: click the icon with the middle mouse button for the double-click action.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
