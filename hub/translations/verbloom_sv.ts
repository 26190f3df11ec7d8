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
        <translation type="unfinished">Stavningskontroll av Urklipp</translation>
    </message>
    <message>
        <source>&amp;Thesaurus Clip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard</source>
        <translation type="unfinished">Synonymer från Urklipp</translation>
    </message>
    <message>
        <source>&amp;Definitions Clip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definitions ClipBoard</source>
        <translation type="unfinished">Definitioner från Urklipp</translation>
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
        <translation type="unfinished">&amp;Hjälp</translation>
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
        <translation type="unfinished">Allmänna al&amp;ternativ</translation>
    </message>
    <message>
        <source>Spe&amp;lling Options</source>
        <translation type="unfinished">Alternativ för stav&amp;ning</translation>
    </message>
    <message>
        <source>E&amp;dit Custom Dictionary</source>
        <translation type="unfinished">&amp;Redigera egen ordlista</translation>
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
        <translation type="unfinished">&amp;Hjälpavsnitt</translation>
    </message>
    <message>
        <source>Internet &amp;Web Site</source>
        <translation type="unfinished">&amp;Webbplats</translation>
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
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Kortkommandon</translation>
    </message>
    <message>
        <source>Definitions Dictionary</source>
        <translation>Definitionsordbok</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Stavning</translation>
    </message>
    <message>
        <source>Thesaurus</source>
        <translation>Synonymordbok</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Redigerare</translation>
    </message>
    <message>
        <source>Vaziver Irezo</source>
        <translation>Vaziver Irezo</translation>
    </message>
    <message>
        <source>Mouse Options</source>
        <translation>Musalternativ</translation>
    </message>
    <message>
        <source>Character Preferences</source>
        <translation>Teckeninställningar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Spelling Options</source>
        <translation>Alternativ för stavning</translation>
    </message>
    <message>
        <source>Show SmartBar</source>
        <translation>Visa SmartBar</translation>
    </message>
    <message>
        <source>Show Tray Menu</source>
        <translation>Visa menyn i meddelandefältet</translation>
    </message>
    <message>
        <source>Start with the Desktop Session</source>
        <translation>Start med skrivbordssessionen</translation>
    </message>
    <message>
        <source>&amp;Automatically start with the desktop session</source>
        <translation>Starta &amp;automatiskt med skrivbordssessionen</translation>
    </message>
    <message>
        <source>Spell Check Mode</source>
        <translation>Kontrolläge</translation>
    </message>
    <message>
        <source>&amp;Silent Spell Check Mode</source>
        <translation>&amp;Tyst stavningskontroll</translation>
    </message>
    <message>
        <source>Enable &amp;Compatibility Mode</source>
        <translation>Aktivera &amp;kompatibilitetsläge</translation>
    </message>
    <message>
        <source>SpellViewer Always &amp;On Top</source>
        <translation>SpellViewer alltid &amp;överst</translation>
    </message>
    <message>
        <source>Show Smart&amp;Bar on opening</source>
        <translation>Visa Smart&amp;Bar vid start</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Application Hotkeys</source>
        <translation>Kortkommandon för program</translation>
    </message>
    <message>
        <source>Perform an action on a highlighted word(s) within an application, like a text editor.</source>
        <translation>Utför en åtgärd på markerade ord i ett program, till exempel en textredigerare.</translation>
    </message>
    <message>
        <source>ClipBoard Hotkeys</source>
        <translation>Kortkommandon för Urklipp</translation>
    </message>
    <message>
        <source>Perform an action on a word(s) copied from the working application.</source>
        <translation>Utför en åtgärd på ord som kopierats från programmet du arbetar i.</translation>
    </message>
    <message>
        <source>Definitions Selected Hotkeys</source>
        <translation>Kortkommandon för definitioner av markeringen</translation>
    </message>
    <message>
        <source>Definitions Selected...</source>
        <translation>Definitioner av markeringen...</translation>
    </message>
    <message>
        <source>Definitions Clipboard Hotkeys</source>
        <translation>Kortkommandon för definitioner från Urklipp</translation>
    </message>
    <message>
        <source>Spell Check All Hotkeys</source>
        <translation>Kortkommandon för Kontrollera allt</translation>
    </message>
    <message>
        <source>Spell Check All...</source>
        <translation>Kontrollera allt...</translation>
    </message>
    <message>
        <source>Spell Check Selected Hotkeys</source>
        <translation>Kortkommandon för Kontrollera markering</translation>
    </message>
    <message>
        <source>Spell Check Selected...</source>
        <translation>Kontrollera markering...</translation>
    </message>
    <message>
        <source>Spell Check ClipBoard...</source>
        <translation>Kontrollera Urklipp...</translation>
    </message>
    <message>
        <source>Thesaurus Selected Hotkeys</source>
        <translation>Kortkommandon för synonymer till markeringen</translation>
    </message>
    <message>
        <source>Thesaurus Selected...</source>
        <translation>Synonymer till markeringen...</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard Hotkeys</source>
        <translation>Kortkommandon för synonymer från Urklipp</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard...</source>
        <translation>Synonymer från Urklipp...</translation>
    </message>
    <message>
        <source>Editor HotKey</source>
        <translation>Kortkommandon för redigerarna</translation>
    </message>
    <message>
        <source>Open Penwick...</source>
        <translation>Öppna Penwick...</translation>
    </message>
    <message>
        <source>Open Lexaro...</source>
        <translation>Öppna Lexaro...</translation>
    </message>
    <message>
        <source>Vaziver Irezo Hotkeys</source>
        <translation>Kortkommandon för Vaziver Irezo</translation>
    </message>
    <message>
        <source>Open Vaziver Irezo...</source>
        <translation>Öppna Vaziver Irezo...</translation>
    </message>
    <message>
        <source>Left Mouse Click Preferences</source>
        <translation>Vänster musknapp</translation>
    </message>
    <message>
        <source>Single Left Mouse Click Action</source>
        <translation>Åtgärd vid enkelklick</translation>
    </message>
    <message>
        <source>Choose which action
you wish to initiate
with a single click.</source>
        <translation>Välj vilken åtgärd
ett enkelklick
ska starta.</translation>
    </message>
    <message>
        <source>Double Left Mouse Click Action</source>
        <translation>Åtgärd vid dubbelklick</translation>
    </message>
    <message>
        <source>Choose which action
you wish to initiate
with a double click.</source>
        <translation>Välj vilken åtgärd
ett dubbelklick
ska starta.</translation>
    </message>
    <message>
        <source>&amp;Quoted Characters...</source>
        <translation>&amp;Citattecken...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Avb&amp;ryt</translation>
    </message>
    <message>
        <source>You have attempted to use Spell Check Clipboard, however there is nothing on the Clipboard.

Please verify that you have copied the desired text and perform Spell Check Clipboard again.

</source>
        <translation>Du har försökt använda stavningskontroll av Urklipp, men Urklipp är tomt.

Kontrollera att du har kopierat den önskade texten och kör stavningskontrollen av Urklipp igen.

</translation>
    </message>
    <message>
        <source>If you need help, please contact Customer Support at %1.</source>
        <translation>Om du behöver hjälp kan du kontakta kundtjänst på %1.</translation>
    </message>
    <message>
        <source>Shows the definitions of the word highlighted in the program you are working in.</source>
        <translation>Visar definitionerna av ordet som är markerat i programmet du arbetar i.</translation>
    </message>
    <message>
        <source>Shows the definitions of the word in the clipboard.</source>
        <translation>Visar definitionerna av ordet i Urklipp.</translation>
    </message>
    <message>
        <source>Checks the spelling of all the text in the field you are typing in, in any program.</source>
        <translation>Kontrollerar stavningen i all text i fältet du skriver i, i vilket program som helst.</translation>
    </message>
    <message>
        <source>Checks the spelling of the text highlighted in the program you are working in, and puts the corrected text in its place.</source>
        <translation>Kontrollerar stavningen i texten som är markerad i programmet du arbetar i och sätter den rättade texten i dess ställe.</translation>
    </message>
    <message>
        <source>Checks the spelling of the text in the clipboard and leaves the corrected text there.</source>
        <translation>Kontrollerar stavningen i texten i Urklipp och lämnar den rättade texten där.</translation>
    </message>
    <message>
        <source>Looks up the highlighted word in the thesaurus and puts the word you choose in its place.</source>
        <translation>Slår upp det markerade ordet i synonymordboken och sätter ordet du väljer i dess ställe.</translation>
    </message>
    <message>
        <source>Looks up the word in the clipboard in the thesaurus.</source>
        <translation>Slår upp ordet i Urklipp i synonymordboken.</translation>
    </message>
    <message>
        <source>Starts Penwick, the text editor.</source>
        <translation>Startar Penwick, textredigeraren.</translation>
    </message>
    <message>
        <source>Starts Lexaro, the word processor.</source>
        <translation>Startar Lexaro, ordbehandlaren.</translation>
    </message>
    <message>
        <source>Opens Vaziver Irezo, a small window that checks your spelling as you type.</source>
        <translation>Öppnar Vaziver Irezo, ett litet fönster som kontrollerar stavningen medan du skriver.</translation>
    </message>
    <message>
        <source>Starts Verbloom each time you log in to the desktop session.</source>
        <translation>Startar Verbloom varje gång du loggar in i skrivbordssessionen.</translation>
    </message>
    <message>
        <source>Ends a spell check without the message that the check is complete.</source>
        <translation>Avslutar en stavningskontroll utan meddelandet om att kontrollen är klar.</translation>
    </message>
    <message>
        <source>Copies the highlighted text with Ctrl+C, which nearly every program understands; switched off, Verbloom reads the highlighted text directly, for programs that use Ctrl+C for something else, such as terminals.</source>
        <translation>Kopierar den markerade texten med Ctrl+C, som nästan alla program förstår; avstängt läser Verbloom den markerade texten direkt, för program som använder Ctrl+C till något annat, till exempel terminaler.</translation>
    </message>
    <message>
        <source>Keeps the Spell Viewer, the window that shows the misspelled words, in front of other windows.</source>
        <translation>Håller Spell Viewer, fönstret som visar de felstavade orden, framför andra fönster.</translation>
    </message>
    <message>
        <source>Opens the Smart Bar, a small bar of buttons for the clipboard actions, when Verbloom starts.</source>
        <translation>Öppnar Smart Bar, en liten rad med knappar för åtgärderna med Urklipp, när Verbloom startar.</translation>
    </message>
    <message>
        <source>The language of Verbloom&apos;s windows and menus; the change applies at once.</source>
        <translation>Språket i Verblooms fönster och menyer; ändringen gäller genast.</translation>
    </message>
    <message>
        <source>Lines that begin with one of these characters are taken as quoted text, as in a reply to an e-mail, and Penwick and Lexaro leave them out of the spell check.</source>
        <translation>Rader som börjar med ett av dessa tecken räknas som citerad text, som i ett svar på ett e-postmeddelande, och Penwick och Lexaro hoppar över dem i stavningskontrollen.</translation>
    </message>
    <message>
        <source>Another program, usually the window manager, already uses this hotkey, so it does nothing here. Choose another key.</source>
        <translation>Ett annat program, oftast fönsterhanteraren, använder redan det här kortkommandot, så det gör ingenting här. Välj en annan tangent.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; have the same hotkey, %3. Please choose another key for one of them.</source>
        <translation>&quot;%1&quot; och &quot;%2&quot; har samma kortkommando, %3. Välj en annan tangent för en av dem.</translation>
    </message>
    <message>
        <source>These hotkeys do nothing because another program, usually the window manager, already uses them:
%1
Choose other keys in the Options window.</source>
        <translation>De här kortkommandona gör ingenting eftersom ett annat program, oftast fönsterhanteraren, redan använder dem:
%1
Välj andra tangenter i fönstret &quot;Alternativ&quot;.</translation>
    </message>
    <message>
        <source>This notification area reports no double clicks: click the icon with the middle mouse button for the double-click action.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
