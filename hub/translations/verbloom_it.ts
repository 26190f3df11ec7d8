<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AutoRun</name>
    <message>
        <source>could not save the shortcut</source>
        <translation>impossibile salvare il collegamento</translation>
    </message>
</context>
<context>
    <name>Verbloom</name>
    <message>
        <source>The settings file was damaged. It has been kept as
%1
and Scrivona starts with its default settings.</source>
        <translation>Il file delle impostazioni era danneggiato. È stato conservato come
%1
e Scrivona si avvia con le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>The settings file
%1
could not be opened. Scrivona runs with its default settings and cannot keep changes.</source>
        <translation>Impossibile aprire il file delle impostazioni
%1
Scrivona funziona con le impostazioni predefinite e non può conservare le modifiche.</translation>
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
        <translation type="unfinished">Controllo ortografico degli appunti</translation>
    </message>
    <message>
        <source>&amp;Thesaurus Clip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard</source>
        <translation type="unfinished">Sinonimi dagli appunti</translation>
    </message>
    <message>
        <source>&amp;Definitions Clip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definitions ClipBoard</source>
        <translation type="unfinished">Definizioni dagli appunti</translation>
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
        <translation type="unfinished">&amp;Guida</translation>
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
        <translation type="unfinished">&amp;Opzioni generali</translation>
    </message>
    <message>
        <source>Spe&amp;lling Options</source>
        <translation type="unfinished">Opzioni o&amp;rtografiche</translation>
    </message>
    <message>
        <source>E&amp;dit Custom Dictionary</source>
        <translation type="unfinished">Modifica &amp;dizionario personale</translation>
    </message>
    <message>
        <source>&amp;Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished">Nessuna</translation>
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
        <translation type="unfinished">&amp;Argomenti della guida</translation>
    </message>
    <message>
        <source>Internet &amp;Web Site</source>
        <translation type="unfinished">Sito &amp;web</translation>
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
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>General O&amp;ptions</source>
        <translation>&amp;Opzioni generali</translation>
    </message>
    <message>
        <source>Spe&amp;lling Options</source>
        <translation>Opzioni o&amp;rtografiche</translation>
    </message>
    <message>
        <source>E&amp;dit Custom Dictionary</source>
        <translation>Modifica &amp;dizionario personale</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Argomenti della guida</translation>
    </message>
    <message>
        <source>Internet &amp;Web Site</source>
        <translation>Sito &amp;web</translation>
    </message>
    <message>
        <source>Vantrel Wizard...</source>
        <translation>Procedura guidata Vantrel...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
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
        <translation>Definizioni dagli appunti</translation>
    </message>
    <message>
        <source>Spell Check ClipBoard</source>
        <translation>Controllo ortografico degli appunti</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard</source>
        <translation>Sinonimi dagli appunti</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Elaborazione in corso...</translation>
    </message>
    <message>
        <source>Scrivona</source>
        <translation>Scrivona</translation>
    </message>
    <message>
        <source>Spelling, thesaurus and definitions for every application on your desktop.

The bundled dictionaries are built from the SCOWL word lists and from WordNet 3.0, Copyright 2006 by Princeton University.</source>
        <translation>Ortografia, sinonimi e definizioni in ogni applicazione del desktop.

I dizionari inclusi sono ricavati dagli elenchi di parole SCOWL e da WordNet 3.0, Copyright 2006 by Princeton University.</translation>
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
        <translation>Generale</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Definitions Dictionary</source>
        <translation>Dizionario delle definizioni</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografia</translation>
    </message>
    <message>
        <source>Thesaurus</source>
        <translation>Sinonimi</translation>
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
        <translation>Opzioni del mouse</translation>
    </message>
    <message>
        <source>Character Preferences</source>
        <translation>Preferenze dei caratteri</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Spelling Options</source>
        <translation>Opzioni ortografiche</translation>
    </message>
    <message>
        <source>Show SmartBar</source>
        <translation>Mostra SmartBar</translation>
    </message>
    <message>
        <source>Show Tray Menu</source>
        <translation>Mostra il menu dell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Start with the Desktop Session</source>
        <translation>Avvio con la sessione del desktop</translation>
    </message>
    <message>
        <source>&amp;Automatically start with the desktop session</source>
        <translation>&amp;Avvia automaticamente con la sessione del desktop</translation>
    </message>
    <message>
        <source>Spell Check Mode</source>
        <translation>Modalità di controllo</translation>
    </message>
    <message>
        <source>&amp;Silent Spell Check Mode</source>
        <translation>Controllo &amp;silenzioso</translation>
    </message>
    <message>
        <source>Enable &amp;Compatibility Mode</source>
        <translation>Attiva modalità di &amp;compatibilità</translation>
    </message>
    <message>
        <source>SpellViewer Always &amp;On Top</source>
        <translation>SpellViewer sempre in &amp;primo piano</translation>
    </message>
    <message>
        <source>Show Smart&amp;Bar on opening</source>
        <translation>Mostra Smart&amp;Bar all&apos;avvio</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Application Hotkeys</source>
        <translation>Scorciatoie per le applicazioni</translation>
    </message>
    <message>
        <source>Perform an action on a highlighted word(s) within an application, like a text editor.</source>
        <translation>Esegue un&apos;azione sulle parole evidenziate in un&apos;applicazione, come un editor di testo.</translation>
    </message>
    <message>
        <source>ClipBoard Hotkeys</source>
        <translation>Scorciatoie per gli appunti</translation>
    </message>
    <message>
        <source>Perform an action on a word(s) copied from the working application.</source>
        <translation>Esegue un&apos;azione sulle parole copiate dall&apos;applicazione in uso.</translation>
    </message>
    <message>
        <source>Definitions Selected Hotkeys</source>
        <translation>Scorciatoie per le definizioni della selezione</translation>
    </message>
    <message>
        <source>Definitions Selected...</source>
        <translation>Definizioni della selezione...</translation>
    </message>
    <message>
        <source>Definitions Clipboard Hotkeys</source>
        <translation>Scorciatoie per le definizioni dagli appunti</translation>
    </message>
    <message>
        <source>Spell Check All Hotkeys</source>
        <translation>Scorciatoie per Controlla tutto</translation>
    </message>
    <message>
        <source>Spell Check All...</source>
        <translation>Controlla tutto...</translation>
    </message>
    <message>
        <source>Spell Check Selected Hotkeys</source>
        <translation>Scorciatoie per Controlla selezione</translation>
    </message>
    <message>
        <source>Spell Check Selected...</source>
        <translation>Controlla selezione...</translation>
    </message>
    <message>
        <source>Spell Check ClipBoard...</source>
        <translation>Controlla appunti...</translation>
    </message>
    <message>
        <source>Thesaurus Selected Hotkeys</source>
        <translation>Scorciatoie per i sinonimi della selezione</translation>
    </message>
    <message>
        <source>Thesaurus Selected...</source>
        <translation>Sinonimi della selezione...</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard Hotkeys</source>
        <translation>Scorciatoie per i sinonimi dagli appunti</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard...</source>
        <translation>Sinonimi dagli appunti...</translation>
    </message>
    <message>
        <source>Editor HotKey</source>
        <translation>Scorciatoie per gli editor</translation>
    </message>
    <message>
        <source>Open Penwick...</source>
        <translation>Apri Penwick...</translation>
    </message>
    <message>
        <source>Open Lexaro...</source>
        <translation>Apri Lexaro...</translation>
    </message>
    <message>
        <source>Vaziver Irezo Hotkeys</source>
        <translation>Scorciatoie per Vaziver Irezo</translation>
    </message>
    <message>
        <source>Open Vaziver Irezo...</source>
        <translation>Apri Vaziver Irezo...</translation>
    </message>
    <message>
        <source>Left Mouse Click Preferences</source>
        <translation>Pulsante sinistro del mouse</translation>
    </message>
    <message>
        <source>Single Left Mouse Click Action</source>
        <translation>Azione con un clic</translation>
    </message>
    <message>
        <source>Choose which action
you wish to initiate
with a single click.</source>
        <translation>Scegliete l&apos;azione
da avviare
con un clic.</translation>
    </message>
    <message>
        <source>Double Left Mouse Click Action</source>
        <translation>Azione con doppio clic</translation>
    </message>
    <message>
        <source>Choose which action
you wish to initiate
with a double click.</source>
        <translation>Scegliete l&apos;azione
da avviare
con un doppio clic.</translation>
    </message>
    <message>
        <source>&amp;Quoted Characters...</source>
        <translation>&amp;Caratteri di citazione...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Annu&amp;lla</translation>
    </message>
    <message>
        <source>You have attempted to use Spell Check Clipboard, however there is nothing on the Clipboard.

Please verify that you have copied the desired text and perform Spell Check Clipboard again.

</source>
        <translation>Avete tentato di usare il controllo ortografico degli appunti, ma gli appunti sono vuoti.

Verificate di aver copiato il testo desiderato ed eseguite di nuovo il controllo ortografico degli appunti.

</translation>
    </message>
    <message>
        <source>If you need help, please contact Customer Support at %1.</source>
        <translation>Se avete bisogno di aiuto, contattate l&apos;assistenza clienti all&apos;indirizzo %1.</translation>
    </message>
    <message>
        <source>Shows the definitions of the word highlighted in the program you are working in.</source>
        <translation>Mostra le definizioni della parola evidenziata nel programma in cui state lavorando.</translation>
    </message>
    <message>
        <source>Shows the definitions of the word in the clipboard.</source>
        <translation>Mostra le definizioni della parola negli appunti.</translation>
    </message>
    <message>
        <source>Checks the spelling of all the text in the field you are typing in, in any program.</source>
        <translation>Controlla l&apos;ortografia di tutto il testo del campo in cui state scrivendo, in qualsiasi programma.</translation>
    </message>
    <message>
        <source>Checks the spelling of the text highlighted in the program you are working in, and puts the corrected text in its place.</source>
        <translation>Controlla l&apos;ortografia del testo evidenziato nel programma in cui state lavorando e lo sostituisce con il testo corretto.</translation>
    </message>
    <message>
        <source>Checks the spelling of the text in the clipboard and leaves the corrected text there.</source>
        <translation>Controlla l&apos;ortografia del testo negli appunti e vi lascia il testo corretto.</translation>
    </message>
    <message>
        <source>Looks up the highlighted word in the thesaurus and puts the word you choose in its place.</source>
        <translation>Cerca la parola evidenziata nel dizionario dei sinonimi e la sostituisce con la parola che scegliete.</translation>
    </message>
    <message>
        <source>Looks up the word in the clipboard in the thesaurus.</source>
        <translation>Cerca la parola negli appunti nel dizionario dei sinonimi.</translation>
    </message>
    <message>
        <source>Starts Penwick, the text editor.</source>
        <translation>Avvia Penwick, l&apos;editor di testo.</translation>
    </message>
    <message>
        <source>Starts Lexaro, the word processor.</source>
        <translation>Avvia Lexaro, il programma di videoscrittura.</translation>
    </message>
    <message>
        <source>Opens Vaziver Irezo, a small window that checks your spelling as you type.</source>
        <translation>Apre Vaziver Irezo, una piccola finestra che controlla l&apos;ortografia mentre scrivete.</translation>
    </message>
    <message>
        <source>Starts Verbloom each time you log in to the desktop session.</source>
        <translation>Avvia Verbloom ogni volta che accedete alla sessione del desktop.</translation>
    </message>
    <message>
        <source>Ends a spell check without the message that the check is complete.</source>
        <translation>Termina un controllo ortografico senza il messaggio che il controllo è completato.</translation>
    </message>
    <message>
        <source>Copies the highlighted text with Ctrl+C, which nearly every program understands; switched off, Verbloom reads the highlighted text directly, for programs that use Ctrl+C for something else, such as terminals.</source>
        <translation>Copia il testo evidenziato con Ctrl+C, che quasi tutti i programmi comprendono; se disattivato, Verbloom legge direttamente il testo evidenziato, per i programmi che usano Ctrl+C per altro, come i terminali.</translation>
    </message>
    <message>
        <source>Keeps the Spell Viewer, the window that shows the misspelled words, in front of other windows.</source>
        <translation>Mantiene lo Spell Viewer, la finestra che mostra le parole errate, davanti alle altre finestre.</translation>
    </message>
    <message>
        <source>Opens the Smart Bar, a small bar of buttons for the clipboard actions, when Verbloom starts.</source>
        <translation>Apre la Smart Bar, una piccola barra di pulsanti per le azioni sugli appunti, all&apos;avvio di Verbloom.</translation>
    </message>
    <message>
        <source>The language of Verbloom&apos;s windows and menus; the change applies at once.</source>
        <translation>La lingua delle finestre e dei menu di Verbloom; la modifica ha effetto subito.</translation>
    </message>
    <message>
        <source>Lines that begin with one of these characters are taken as quoted text, as in a reply to an e-mail, and Penwick and Lexaro leave them out of the spell check.</source>
        <translation>Le righe che iniziano con uno di questi caratteri sono considerate testo citato, come nella risposta a un&apos;e-mail, e Penwick e Lexaro le escludono dal controllo ortografico.</translation>
    </message>
    <message>
        <source>Another program, usually the window manager, already uses this hotkey, so it does nothing here. Choose another key.</source>
        <translation>Un altro programma, di solito il window manager, usa già questa scorciatoia, quindi qui non fa nulla. Scegliete un altro tasto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; have the same hotkey, %3. Please choose another key for one of them.</source>
        <translation>&quot;%1&quot; e &quot;%2&quot; hanno la stessa scorciatoia, %3. Scegliete un altro tasto per una delle due.</translation>
    </message>
    <message>
        <source>These hotkeys do nothing because another program, usually the window manager, already uses them:
%1
Choose other keys in the Options window.</source>
        <translation>Queste scorciatoie non fanno nulla perché un altro programma, di solito il window manager, le usa già:
%1
Scegliete altri tasti nella finestra &quot;Opzioni&quot;.</translation>
    </message>
    <message>
        <source>This notification area reports no double clicks: click the icon with the middle mouse button for the double-click action.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
