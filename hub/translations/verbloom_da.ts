<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AutoRun</name>
    <message>
        <source>could not save the shortcut</source>
        <translation>genvejen kunne ikke gemmes</translation>
    </message>
</context>
<context>
    <name>Verbloom</name>
    <message>
        <source>The settings file was damaged. It has been kept as
%1
and Scrivona starts with its default settings.</source>
        <translation>Indstillingsfilen var beskadiget. Den er gemt som
%1
og Scrivona starter med standardindstillingerne.</translation>
    </message>
    <message>
        <source>The settings file
%1
could not be opened. Scrivona runs with its default settings and cannot keep changes.</source>
        <translation>Indstillingsfilen
%1
kunne ikke åbnes. Scrivona kører med standardindstillingerne og kan ikke gemme ændringer.</translation>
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
        <translation type="unfinished">Stavekontrol af udklipsholder</translation>
    </message>
    <message>
        <source>&amp;Thesaurus Clip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard</source>
        <translation type="unfinished">Synonymer fra udklipsholder</translation>
    </message>
    <message>
        <source>&amp;Definitions Clip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definitions ClipBoard</source>
        <translation type="unfinished">Definitioner fra udklipsholder</translation>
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
        <translation type="unfinished">&amp;Hjælp</translation>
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
        <translation type="unfinished">&amp;Generelle indstillinger</translation>
    </message>
    <message>
        <source>Spe&amp;lling Options</source>
        <translation type="unfinished">Stave&amp;kontrolindstillinger</translation>
    </message>
    <message>
        <source>E&amp;dit Custom Dictionary</source>
        <translation type="unfinished">&amp;Rediger egen ordbog</translation>
    </message>
    <message>
        <source>&amp;Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished">Ingen</translation>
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
        <translation type="unfinished">Hjælpe&amp;emner</translation>
    </message>
    <message>
        <source>Internet &amp;Web Site</source>
        <translation type="unfinished">&amp;Websted</translation>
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
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>General O&amp;ptions</source>
        <translation>&amp;Generelle indstillinger</translation>
    </message>
    <message>
        <source>Spe&amp;lling Options</source>
        <translation>Stave&amp;kontrolindstillinger</translation>
    </message>
    <message>
        <source>E&amp;dit Custom Dictionary</source>
        <translation>&amp;Rediger egen ordbog</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>Hjælpe&amp;emner</translation>
    </message>
    <message>
        <source>Internet &amp;Web Site</source>
        <translation>&amp;Websted</translation>
    </message>
    <message>
        <source>Vantrel Wizard...</source>
        <translation>Vantrel-guide...</translation>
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
        <translation>Definitioner fra udklipsholder</translation>
    </message>
    <message>
        <source>Spell Check ClipBoard</source>
        <translation>Stavekontrol af udklipsholder</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard</source>
        <translation>Synonymer fra udklipsholder</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Arbejder...</translation>
    </message>
    <message>
        <source>Scrivona</source>
        <translation>Scrivona</translation>
    </message>
    <message>
        <source>Spelling, thesaurus and definitions for every application on your desktop.

The bundled dictionaries are built from the SCOWL word lists and from WordNet 3.0, Copyright 2006 by Princeton University.</source>
        <translation>Stavekontrol, synonymer og definitioner i alle programmer på dit skrivebord.

De medfølgende ordbøger er bygget af SCOWL-ordlisterne og WordNet 3.0, Copyright 2006 by Princeton University.</translation>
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
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Genvejstaster</translation>
    </message>
    <message>
        <source>Definitions Dictionary</source>
        <translation>Definitionsordbog</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Stavning</translation>
    </message>
    <message>
        <source>Thesaurus</source>
        <translation>Synonymordbog</translation>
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
        <translation>Museindstillinger</translation>
    </message>
    <message>
        <source>Character Preferences</source>
        <translation>Tegnindstillinger</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Spelling Options</source>
        <translation>Stavekontrolindstillinger</translation>
    </message>
    <message>
        <source>Show SmartBar</source>
        <translation>Vis SmartBar</translation>
    </message>
    <message>
        <source>Show Tray Menu</source>
        <translation>Vis menuen i statusområdet</translation>
    </message>
    <message>
        <source>Start with the Desktop Session</source>
        <translation>Start med skrivebordssessionen</translation>
    </message>
    <message>
        <source>&amp;Automatically start with the desktop session</source>
        <translation>&amp;Start automatisk med skrivebordssessionen</translation>
    </message>
    <message>
        <source>Spell Check Mode</source>
        <translation>Stavekontroltilstand</translation>
    </message>
    <message>
        <source>&amp;Silent Spell Check Mode</source>
        <translation>&amp;Lydløs stavekontrol</translation>
    </message>
    <message>
        <source>Enable &amp;Compatibility Mode</source>
        <translation>Slå &amp;kompatibilitetstilstand til</translation>
    </message>
    <message>
        <source>SpellViewer Always &amp;On Top</source>
        <translation>SpellViewer altid &amp;øverst</translation>
    </message>
    <message>
        <source>Show Smart&amp;Bar on opening</source>
        <translation>Vis Smart&amp;Bar ved start</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Application Hotkeys</source>
        <translation>Genvejstaster i programmer</translation>
    </message>
    <message>
        <source>Perform an action on a highlighted word(s) within an application, like a text editor.</source>
        <translation>Udfør en handling på markerede ord i et program, f.eks. en teksteditor.</translation>
    </message>
    <message>
        <source>ClipBoard Hotkeys</source>
        <translation>Genvejstaster for udklipsholderen</translation>
    </message>
    <message>
        <source>Perform an action on a word(s) copied from the working application.</source>
        <translation>Udfør en handling på ord, der er kopieret fra det program, du arbejder i.</translation>
    </message>
    <message>
        <source>Definitions Selected Hotkeys</source>
        <translation>Genvejstaster for definitioner af markeringen</translation>
    </message>
    <message>
        <source>Definitions Selected...</source>
        <translation>Definitioner af markeringen...</translation>
    </message>
    <message>
        <source>Definitions Clipboard Hotkeys</source>
        <translation>Genvejstaster for definitioner fra udklipsholderen</translation>
    </message>
    <message>
        <source>Spell Check All Hotkeys</source>
        <translation>Genvejstaster for Kontrollér alt</translation>
    </message>
    <message>
        <source>Spell Check All...</source>
        <translation>Kontrollér alt...</translation>
    </message>
    <message>
        <source>Spell Check Selected Hotkeys</source>
        <translation>Genvejstaster for Kontrollér markering</translation>
    </message>
    <message>
        <source>Spell Check Selected...</source>
        <translation>Kontrollér markering...</translation>
    </message>
    <message>
        <source>Spell Check ClipBoard...</source>
        <translation>Kontrollér udklipsholder...</translation>
    </message>
    <message>
        <source>Thesaurus Selected Hotkeys</source>
        <translation>Genvejstaster for synonymer til markeringen</translation>
    </message>
    <message>
        <source>Thesaurus Selected...</source>
        <translation>Synonymer til markeringen...</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard Hotkeys</source>
        <translation>Genvejstaster for synonymer fra udklipsholderen</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard...</source>
        <translation>Synonymer fra udklipsholder...</translation>
    </message>
    <message>
        <source>Editor HotKey</source>
        <translation>Genvejstaster for editorerne</translation>
    </message>
    <message>
        <source>Open Penwick...</source>
        <translation>Åbn Penwick...</translation>
    </message>
    <message>
        <source>Open Lexaro...</source>
        <translation>Åbn Lexaro...</translation>
    </message>
    <message>
        <source>Vaziver Irezo Hotkeys</source>
        <translation>Genvejstaster for Vaziver Irezo</translation>
    </message>
    <message>
        <source>Open Vaziver Irezo...</source>
        <translation>Åbn Vaziver Irezo...</translation>
    </message>
    <message>
        <source>Left Mouse Click Preferences</source>
        <translation>Venstre museknap</translation>
    </message>
    <message>
        <source>Single Left Mouse Click Action</source>
        <translation>Handling ved enkeltklik</translation>
    </message>
    <message>
        <source>Choose which action
you wish to initiate
with a single click.</source>
        <translation>Vælg den handling,
som et enkeltklik
skal udløse.</translation>
    </message>
    <message>
        <source>Double Left Mouse Click Action</source>
        <translation>Handling ved dobbeltklik</translation>
    </message>
    <message>
        <source>Choose which action
you wish to initiate
with a double click.</source>
        <translation>Vælg den handling,
som et dobbeltklik
skal udløse.</translation>
    </message>
    <message>
        <source>&amp;Quoted Characters...</source>
        <translation>&amp;Citattegn...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>You have attempted to use Spell Check Clipboard, however there is nothing on the Clipboard.

Please verify that you have copied the desired text and perform Spell Check Clipboard again.

</source>
        <translation>Du har forsøgt at bruge stavekontrol af udklipsholderen, men der er intet i udklipsholderen.

Kontrollér, at du har kopieret den ønskede tekst, og kør stavekontrol af udklipsholderen igen.

</translation>
    </message>
    <message>
        <source>If you need help, please contact Customer Support at %1.</source>
        <translation>Hvis du har brug for hjælp, kan du kontakte kundesupport på %1.</translation>
    </message>
    <message>
        <source>Shows the definitions of the word highlighted in the program you are working in.</source>
        <translation>Viser definitionerne af det ord, der er markeret i det program, du arbejder i.</translation>
    </message>
    <message>
        <source>Shows the definitions of the word in the clipboard.</source>
        <translation>Viser definitionerne af ordet i udklipsholderen.</translation>
    </message>
    <message>
        <source>Checks the spelling of all the text in the field you are typing in, in any program.</source>
        <translation>Kontrollerer stavningen af al teksten i det felt, du skriver i, i et hvilket som helst program.</translation>
    </message>
    <message>
        <source>Checks the spelling of the text highlighted in the program you are working in, and puts the corrected text in its place.</source>
        <translation>Kontrollerer stavningen af den tekst, der er markeret i det program, du arbejder i, og sætter den rettede tekst i stedet.</translation>
    </message>
    <message>
        <source>Checks the spelling of the text in the clipboard and leaves the corrected text there.</source>
        <translation>Kontrollerer stavningen af teksten i udklipsholderen og lægger den rettede tekst dér.</translation>
    </message>
    <message>
        <source>Looks up the highlighted word in the thesaurus and puts the word you choose in its place.</source>
        <translation>Slår det markerede ord op i synonymordbogen og sætter det ord, du vælger, i stedet.</translation>
    </message>
    <message>
        <source>Looks up the word in the clipboard in the thesaurus.</source>
        <translation>Slår ordet i udklipsholderen op i synonymordbogen.</translation>
    </message>
    <message>
        <source>Starts Penwick, the text editor.</source>
        <translation>Starter Penwick, teksteditoren.</translation>
    </message>
    <message>
        <source>Starts Lexaro, the word processor.</source>
        <translation>Starter Lexaro, tekstbehandlingsprogrammet.</translation>
    </message>
    <message>
        <source>Opens Vaziver Irezo, a small window that checks your spelling as you type.</source>
        <translation>Åbner Vaziver Irezo, et lille vindue, der kontrollerer din stavning, mens du skriver.</translation>
    </message>
    <message>
        <source>Starts Verbloom each time you log in to the desktop session.</source>
        <translation>Starter Verbloom, hver gang du logger på skrivebordssessionen.</translation>
    </message>
    <message>
        <source>Ends a spell check without the message that the check is complete.</source>
        <translation>Afslutter en stavekontrol uden meddelelsen om, at kontrollen er færdig.</translation>
    </message>
    <message>
        <source>Copies the highlighted text with Ctrl+C, which nearly every program understands; switched off, Verbloom reads the highlighted text directly, for programs that use Ctrl+C for something else, such as terminals.</source>
        <translation>Kopierer den markerede tekst med Ctrl+C, som næsten alle programmer forstår; slået fra læser Verbloom den markerede tekst direkte, til programmer, der bruger Ctrl+C til noget andet, f.eks. terminaler.</translation>
    </message>
    <message>
        <source>Keeps the Spell Viewer, the window that shows the misspelled words, in front of other windows.</source>
        <translation>Holder Spell Viewer, vinduet der viser de forkert stavede ord, foran andre vinduer.</translation>
    </message>
    <message>
        <source>Opens the Smart Bar, a small bar of buttons for the clipboard actions, when Verbloom starts.</source>
        <translation>Åbner Smart Bar, en lille bjælke med knapper til handlingerne med udklipsholderen, når Verbloom starter.</translation>
    </message>
    <message>
        <source>The language of Verbloom&apos;s windows and menus; the change applies at once.</source>
        <translation>Sproget i Verblooms vinduer og menuer; ændringen træder i kraft med det samme.</translation>
    </message>
    <message>
        <source>Lines that begin with one of these characters are taken as quoted text, as in a reply to an e-mail, and Penwick and Lexaro leave them out of the spell check.</source>
        <translation>Linjer, der begynder med et af disse tegn, opfattes som citeret tekst, som i et svar på en e-mail, og Penwick og Lexaro springer dem over i stavekontrollen.</translation>
    </message>
    <message>
        <source>Another program, usually the window manager, already uses this hotkey, so it does nothing here. Choose another key.</source>
        <translation>Et andet program, som regel vindueshåndteringen, bruger allerede denne genvejstast, så den gør intet her. Vælg en anden tast.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; have the same hotkey, %3. Please choose another key for one of them.</source>
        <translation>&quot;%1&quot; og &quot;%2&quot; har den samme genvejstast, %3. Vælg en anden tast til en af dem.</translation>
    </message>
    <message>
        <source>These hotkeys do nothing because another program, usually the window manager, already uses them:
%1
Choose other keys in the Options window.</source>
        <translation>Disse genvejstaster gør intet, fordi et andet program, som regel vindueshåndteringen, allerede bruger dem:
%1
Vælg andre taster i vinduet &quot;Indstillinger&quot;.</translation>
    </message>
    <message>
        <source>This notification area reports no double clicks: click the icon with the middle mouse button for the double-click action.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
