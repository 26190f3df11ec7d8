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
    <name>scrivona::TfrmInstantSpell</name>
    <message>
        <source>Plain Text (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaziver Irezo</source>
        <translation type="unfinished">Vaziver Irezo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New/Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No Prompt to Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Vaziver Irezo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spell Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Thesaurus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Definitions Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This text has been modified. Would you like to save it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmSmartBar</name>
    <message>
        <source>SmartBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spell Check Clip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spell Check ClipBoard</source>
        <translation type="unfinished">Spelling van klembord controleren</translation>
    </message>
    <message>
        <source>&amp;Thesaurus Clip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard</source>
        <translation type="unfinished">Synoniemen van klembord</translation>
    </message>
    <message>
        <source>&amp;Definitions Clip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definitions ClipBoard</source>
        <translation type="unfinished">Definities van klembord</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished">&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Penwick</source>
        <translation type="unfinished">&amp;Penwick</translation>
    </message>
    <message>
        <source>&amp;Lexaro</source>
        <translation type="unfinished">&amp;Lexaro</translation>
    </message>
    <message>
        <source>&amp;Vaziver Irezo</source>
        <translation type="unfinished">&amp;Vaziver Irezo</translation>
    </message>
    <message>
        <source>&amp;Always On Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General O&amp;ptions</source>
        <translation type="unfinished">Algemene &amp;opties</translation>
    </message>
    <message>
        <source>Spe&amp;lling Options</source>
        <translation type="unfinished">Spellin&amp;gopties</translation>
    </message>
    <message>
        <source>E&amp;dit Custom Dictionary</source>
        <translation type="unfinished">Eigen &amp;woordenboek bewerken</translation>
    </message>
    <message>
        <source>&amp;Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished">Geen</translation>
    </message>
    <message>
        <source>&amp;25%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;75%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation type="unfinished">Help-&amp;onderwerpen</translation>
    </message>
    <message>
        <source>Internet &amp;Web Site</source>
        <translation type="unfinished">&amp;Website</translation>
    </message>
    <message>
        <source>Dictionary &amp;Update Wizard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency needs a compositing window manager, and this desktop has none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are only closing the Smart Bar, not the main application. To close the main application, right-click the Tray Icon and choose Exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show this message again</source>
        <translation type="unfinished"></translation>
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
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Definitions Dictionary</source>
        <translation>Definitiewoordenboek</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Spelling</translation>
    </message>
    <message>
        <source>Thesaurus</source>
        <translation>Synoniemen</translation>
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
        <translation>Muisopties</translation>
    </message>
    <message>
        <source>Character Preferences</source>
        <translation>Tekeninstellingen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Spelling Options</source>
        <translation>Spellingopties</translation>
    </message>
    <message>
        <source>Show SmartBar</source>
        <translation>SmartBar tonen</translation>
    </message>
    <message>
        <source>Show Tray Menu</source>
        <translation>Menu in systeemvak tonen</translation>
    </message>
    <message>
        <source>Start with the Desktop Session</source>
        <translation>Starten met de bureaubladsessie</translation>
    </message>
    <message>
        <source>&amp;Automatically start with the desktop session</source>
        <translation>&amp;Automatisch starten met de bureaubladsessie</translation>
    </message>
    <message>
        <source>Spell Check Mode</source>
        <translation>Controlemodus</translation>
    </message>
    <message>
        <source>&amp;Silent Spell Check Mode</source>
        <translation>&amp;Stille spellingcontrole</translation>
    </message>
    <message>
        <source>Enable &amp;Compatibility Mode</source>
        <translation>&amp;Compatibiliteitsmodus inschakelen</translation>
    </message>
    <message>
        <source>SpellViewer Always &amp;On Top</source>
        <translation>SpellViewer altijd b&amp;ovenop</translation>
    </message>
    <message>
        <source>Show Smart&amp;Bar on opening</source>
        <translation>Smart&amp;Bar tonen bij het starten</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Application Hotkeys</source>
        <translation>Sneltoetsen voor programma&apos;s</translation>
    </message>
    <message>
        <source>Perform an action on a highlighted word(s) within an application, like a text editor.</source>
        <translation>Een actie uitvoeren op gemarkeerde woorden in een toepassing, zoals een teksteditor.</translation>
    </message>
    <message>
        <source>ClipBoard Hotkeys</source>
        <translation>Sneltoetsen voor het klembord</translation>
    </message>
    <message>
        <source>Perform an action on a word(s) copied from the working application.</source>
        <translation>Een actie uitvoeren op woorden die uit het huidige programma zijn gekopieerd.</translation>
    </message>
    <message>
        <source>Definitions Selected Hotkeys</source>
        <translation>Sneltoetsen voor definities van selectie</translation>
    </message>
    <message>
        <source>Definitions Selected...</source>
        <translation>Definities van selectie...</translation>
    </message>
    <message>
        <source>Definitions Clipboard Hotkeys</source>
        <translation>Sneltoetsen voor definities van klembord</translation>
    </message>
    <message>
        <source>Spell Check All Hotkeys</source>
        <translation>Sneltoetsen voor Alles controleren</translation>
    </message>
    <message>
        <source>Spell Check All...</source>
        <translation>Alles controleren...</translation>
    </message>
    <message>
        <source>Spell Check Selected Hotkeys</source>
        <translation>Sneltoetsen voor Selectie controleren</translation>
    </message>
    <message>
        <source>Spell Check Selected...</source>
        <translation>Selectie controleren...</translation>
    </message>
    <message>
        <source>Spell Check ClipBoard...</source>
        <translation>Klembord controleren...</translation>
    </message>
    <message>
        <source>Thesaurus Selected Hotkeys</source>
        <translation>Sneltoetsen voor synoniemen van selectie</translation>
    </message>
    <message>
        <source>Thesaurus Selected...</source>
        <translation>Synoniemen van selectie...</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard Hotkeys</source>
        <translation>Sneltoetsen voor synoniemen van klembord</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard...</source>
        <translation>Synoniemen van klembord...</translation>
    </message>
    <message>
        <source>Editor HotKey</source>
        <translation>Sneltoetsen voor de editors</translation>
    </message>
    <message>
        <source>Open Penwick...</source>
        <translation>Penwick openen...</translation>
    </message>
    <message>
        <source>Open Lexaro...</source>
        <translation>Lexaro openen...</translation>
    </message>
    <message>
        <source>Vaziver Irezo Hotkeys</source>
        <translation>Sneltoetsen voor Vaziver Irezo</translation>
    </message>
    <message>
        <source>Open Vaziver Irezo...</source>
        <translation>Vaziver Irezo openen...</translation>
    </message>
    <message>
        <source>Left Mouse Click Preferences</source>
        <translation>Linkermuisknop</translation>
    </message>
    <message>
        <source>Single Left Mouse Click Action</source>
        <translation>Actie bij enkele klik</translation>
    </message>
    <message>
        <source>Choose which action
you wish to initiate
with a single click.</source>
        <translation>Kies de actie
die een enkele klik
moet starten.</translation>
    </message>
    <message>
        <source>Double Left Mouse Click Action</source>
        <translation>Actie bij dubbelklik</translation>
    </message>
    <message>
        <source>Choose which action
you wish to initiate
with a double click.</source>
        <translation>Kies de actie
die een dubbelklik
moet starten.</translation>
    </message>
    <message>
        <source>&amp;Quoted Characters...</source>
        <translation>&amp;Citaattekens...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ann&amp;uleren</translation>
    </message>
    <message>
        <source>You have attempted to use Spell Check Clipboard, however there is nothing on the Clipboard.

Please verify that you have copied the desired text and perform Spell Check Clipboard again.

</source>
        <translation>U hebt geprobeerd de spelling van het klembord te controleren, maar er staat niets op het klembord.

Controleer of u de gewenste tekst hebt gekopieerd en voer de spellingcontrole van het klembord opnieuw uit.

</translation>
    </message>
    <message>
        <source>If you need help, please contact Customer Support at %1.</source>
        <translation>Als u hulp nodig hebt, neem dan contact op met de klantenservice via %1.</translation>
    </message>
    <message>
        <source>Shows the definitions of the word highlighted in the program you are working in.</source>
        <translation>Toont de definities van het woord dat gemarkeerd is in het programma waarin u werkt.</translation>
    </message>
    <message>
        <source>Shows the definitions of the word in the clipboard.</source>
        <translation>Toont de definities van het woord op het klembord.</translation>
    </message>
    <message>
        <source>Checks the spelling of all the text in the field you are typing in, in any program.</source>
        <translation>Controleert de spelling van alle tekst in het veld waarin u typt, in elk programma.</translation>
    </message>
    <message>
        <source>Checks the spelling of the text highlighted in the program you are working in, and puts the corrected text in its place.</source>
        <translation>Controleert de spelling van de tekst die gemarkeerd is in het programma waarin u werkt, en zet de verbeterde tekst ervoor in de plaats.</translation>
    </message>
    <message>
        <source>Checks the spelling of the text in the clipboard and leaves the corrected text there.</source>
        <translation>Controleert de spelling van de tekst op het klembord en laat de verbeterde tekst daar achter.</translation>
    </message>
    <message>
        <source>Looks up the highlighted word in the thesaurus and puts the word you choose in its place.</source>
        <translation>Zoekt het gemarkeerde woord op in de thesaurus en zet het woord dat u kiest ervoor in de plaats.</translation>
    </message>
    <message>
        <source>Looks up the word in the clipboard in the thesaurus.</source>
        <translation>Zoekt het woord op het klembord op in de thesaurus.</translation>
    </message>
    <message>
        <source>Starts Penwick, the text editor.</source>
        <translation>Start Penwick, de teksteditor.</translation>
    </message>
    <message>
        <source>Starts Lexaro, the word processor.</source>
        <translation>Start Lexaro, de tekstverwerker.</translation>
    </message>
    <message>
        <source>Opens Vaziver Irezo, a small window that checks your spelling as you type.</source>
        <translation>Opent Vaziver Irezo, een klein venster dat uw spelling controleert terwijl u typt.</translation>
    </message>
    <message>
        <source>Starts Verbloom each time you log in to the desktop session.</source>
        <translation>Start Verbloom telkens wanneer u zich aanmeldt bij de bureaubladsessie.</translation>
    </message>
    <message>
        <source>Ends a spell check without the message that the check is complete.</source>
        <translation>Beëindigt een spellingcontrole zonder de melding dat de controle voltooid is.</translation>
    </message>
    <message>
        <source>Copies the highlighted text with Ctrl+C, which nearly every program understands; switched off, Verbloom reads the highlighted text directly, for programs that use Ctrl+C for something else, such as terminals.</source>
        <translation>Kopieert de gemarkeerde tekst met Ctrl+C, wat bijna elk programma begrijpt; uitgeschakeld leest Verbloom de gemarkeerde tekst rechtstreeks, voor programma&apos;s die Ctrl+C voor iets anders gebruiken, zoals terminals.</translation>
    </message>
    <message>
        <source>Keeps the Spell Viewer, the window that shows the misspelled words, in front of other windows.</source>
        <translation>Houdt de Spell Viewer, het venster dat de verkeerd gespelde woorden toont, vóór andere vensters.</translation>
    </message>
    <message>
        <source>Opens the Smart Bar, a small bar of buttons for the clipboard actions, when Verbloom starts.</source>
        <translation>Opent de Smart Bar, een kleine balk met knoppen voor de klembordacties, wanneer Verbloom start.</translation>
    </message>
    <message>
        <source>The language of Verbloom&apos;s windows and menus; the change applies at once.</source>
        <translation>De taal van de vensters en menu&apos;s van Verbloom; de wijziging geldt meteen.</translation>
    </message>
    <message>
        <source>Lines that begin with one of these characters are taken as quoted text, as in a reply to an e-mail, and Penwick and Lexaro leave them out of the spell check.</source>
        <translation>Regels die met een van deze tekens beginnen, gelden als geciteerde tekst, zoals in een antwoord op een e-mail, en Penwick en Lexaro slaan ze over bij de spellingcontrole.</translation>
    </message>
    <message>
        <source>Another program, usually the window manager, already uses this hotkey, so it does nothing here. Choose another key.</source>
        <translation>Een ander programma, meestal de vensterbeheerder, gebruikt deze sneltoets al, dus hier doet hij niets. Kies een andere toets.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; have the same hotkey, %3. Please choose another key for one of them.</source>
        <translation>&quot;%1&quot; en &quot;%2&quot; hebben dezelfde sneltoets, %3. Kies voor een van beide een andere toets.</translation>
    </message>
    <message>
        <source>These hotkeys do nothing because another program, usually the window manager, already uses them:
%1
Choose other keys in the Options window.</source>
        <translation>Deze sneltoetsen doen niets, omdat een ander programma, meestal de vensterbeheerder, ze al gebruikt:
%1
Kies andere toetsen in het venster &quot;Opties&quot;.</translation>
    </message>
    <message>
        <source>This notification area reports no double clicks: click the icon with the middle mouse button for the double-click action.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
