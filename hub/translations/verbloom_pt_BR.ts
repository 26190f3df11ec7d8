<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AutoRun</name>
    <message>
        <source>could not save the shortcut</source>
        <translation>não foi possível salvar o atalho</translation>
    </message>
</context>
<context>
    <name>Verbloom</name>
    <message>
        <source>The settings file was damaged. It has been kept as
%1
and Scrivona starts with its default settings.</source>
        <translation>O arquivo de configurações estava danificado. Ele foi mantido como
%1
e o Scrivona será iniciado com as configurações padrão.</translation>
    </message>
    <message>
        <source>The settings file
%1
could not be opened. Scrivona runs with its default settings and cannot keep changes.</source>
        <translation>Não foi possível abrir o arquivo de configurações
%1
O Scrivona funciona com as configurações padrão e não pode guardar alterações.</translation>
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
        <translation type="unfinished">Verificar ortografia da área de transferência</translation>
    </message>
    <message>
        <source>&amp;Thesaurus Clip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard</source>
        <translation type="unfinished">Sinônimos da área de transferência</translation>
    </message>
    <message>
        <source>&amp;Definitions Clip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definitions ClipBoard</source>
        <translation type="unfinished">Definições da área de transferência</translation>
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
        <translation type="unfinished">Aj&amp;uda</translation>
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
        <translation type="unfinished">&amp;Opções gerais</translation>
    </message>
    <message>
        <source>Spe&amp;lling Options</source>
        <translation type="unfinished">Opções de o&amp;rtografia</translation>
    </message>
    <message>
        <source>E&amp;dit Custom Dictionary</source>
        <translation type="unfinished">&amp;Editar dicionário personalizado</translation>
    </message>
    <message>
        <source>&amp;Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished">Nenhuma</translation>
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
        <translation type="unfinished">&amp;Tópicos da ajuda</translation>
    </message>
    <message>
        <source>Internet &amp;Web Site</source>
        <translation type="unfinished">Site na &amp;Web</translation>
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
        <translation>Opções</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>General O&amp;ptions</source>
        <translation>&amp;Opções gerais</translation>
    </message>
    <message>
        <source>Spe&amp;lling Options</source>
        <translation>Opções de o&amp;rtografia</translation>
    </message>
    <message>
        <source>E&amp;dit Custom Dictionary</source>
        <translation>&amp;Editar dicionário personalizado</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Tópicos da ajuda</translation>
    </message>
    <message>
        <source>Internet &amp;Web Site</source>
        <translation>Site na &amp;Web</translation>
    </message>
    <message>
        <source>Vantrel Wizard...</source>
        <translation>Assistente do Vantrel...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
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
        <translation>Smart &amp;Bar</translation>
    </message>
    <message>
        <source>Definitions ClipBoard</source>
        <translation>Definições da área de transferência</translation>
    </message>
    <message>
        <source>Spell Check ClipBoard</source>
        <translation>Verificar ortografia da área de transferência</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard</source>
        <translation>Sinônimos da área de transferência</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Trabalhando...</translation>
    </message>
    <message>
        <source>Scrivona</source>
        <translation>Scrivona</translation>
    </message>
    <message>
        <source>Spelling, thesaurus and definitions for every application on your desktop.

The bundled dictionaries are built from the SCOWL word lists and from WordNet 3.0, Copyright 2006 by Princeton University.</source>
        <translation>Ortografia, sinônimos e definições em todos os aplicativos da sua área de trabalho.

Os dicionários incluídos são construídos a partir das listas de palavras SCOWL e da WordNet 3.0, Copyright 2006 by Princeton University.</translation>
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
        <translation>Geral</translation>
    </message>
    <message>
        <source>Hotkeys</source>
        <translation>Teclas de atalho</translation>
    </message>
    <message>
        <source>Definitions Dictionary</source>
        <translation>Dicionário de definições</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografia</translation>
    </message>
    <message>
        <source>Thesaurus</source>
        <translation>Sinônimos</translation>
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
        <translation>Opções do mouse</translation>
    </message>
    <message>
        <source>Character Preferences</source>
        <translation>Preferências de caracteres</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Spelling Options</source>
        <translation>Opções de ortografia</translation>
    </message>
    <message>
        <source>Show SmartBar</source>
        <translation>Mostrar SmartBar</translation>
    </message>
    <message>
        <source>Show Tray Menu</source>
        <translation>Mostrar o menu da área de notificação</translation>
    </message>
    <message>
        <source>Start with the Desktop Session</source>
        <translation>Iniciar com a sessão da área de trabalho</translation>
    </message>
    <message>
        <source>&amp;Automatically start with the desktop session</source>
        <translation>Iniciar &amp;automaticamente com a sessão da área de trabalho</translation>
    </message>
    <message>
        <source>Spell Check Mode</source>
        <translation>Modo de verificação</translation>
    </message>
    <message>
        <source>&amp;Silent Spell Check Mode</source>
        <translation>Verificação &amp;silenciosa</translation>
    </message>
    <message>
        <source>Enable &amp;Compatibility Mode</source>
        <translation>Ativar modo de &amp;compatibilidade</translation>
    </message>
    <message>
        <source>SpellViewer Always &amp;On Top</source>
        <translation>SpellViewer sempre na &amp;frente</translation>
    </message>
    <message>
        <source>Show Smart&amp;Bar on opening</source>
        <translation>Mostrar Smart&amp;Bar ao iniciar</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Application Hotkeys</source>
        <translation>Teclas de atalho para aplicativos</translation>
    </message>
    <message>
        <source>Perform an action on a highlighted word(s) within an application, like a text editor.</source>
        <translation>Executar uma ação nas palavras destacadas em um aplicativo, como um editor de texto.</translation>
    </message>
    <message>
        <source>ClipBoard Hotkeys</source>
        <translation>Teclas de atalho da área de transferência</translation>
    </message>
    <message>
        <source>Perform an action on a word(s) copied from the working application.</source>
        <translation>Executa uma ação com as palavras copiadas do aplicativo em uso.</translation>
    </message>
    <message>
        <source>Definitions Selected Hotkeys</source>
        <translation>Teclas de atalho para definições da seleção</translation>
    </message>
    <message>
        <source>Definitions Selected...</source>
        <translation>Definições da seleção...</translation>
    </message>
    <message>
        <source>Definitions Clipboard Hotkeys</source>
        <translation>Teclas de atalho para definições da área de transferência</translation>
    </message>
    <message>
        <source>Spell Check All Hotkeys</source>
        <translation>Teclas de atalho para Verificar tudo</translation>
    </message>
    <message>
        <source>Spell Check All...</source>
        <translation>Verificar tudo...</translation>
    </message>
    <message>
        <source>Spell Check Selected Hotkeys</source>
        <translation>Teclas de atalho para Verificar seleção</translation>
    </message>
    <message>
        <source>Spell Check Selected...</source>
        <translation>Verificar seleção...</translation>
    </message>
    <message>
        <source>Spell Check ClipBoard...</source>
        <translation>Verificar área de transferência...</translation>
    </message>
    <message>
        <source>Thesaurus Selected Hotkeys</source>
        <translation>Teclas de atalho para sinônimos da seleção</translation>
    </message>
    <message>
        <source>Thesaurus Selected...</source>
        <translation>Sinônimos da seleção...</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard Hotkeys</source>
        <translation>Teclas de atalho para sinônimos da área de transferência</translation>
    </message>
    <message>
        <source>Thesaurus ClipBoard...</source>
        <translation>Sinônimos da área de transferência...</translation>
    </message>
    <message>
        <source>Editor HotKey</source>
        <translation>Teclas de atalho dos editores</translation>
    </message>
    <message>
        <source>Open Penwick...</source>
        <translation>Abrir o Penwick...</translation>
    </message>
    <message>
        <source>Open Lexaro...</source>
        <translation>Abrir o Lexaro...</translation>
    </message>
    <message>
        <source>Vaziver Irezo Hotkeys</source>
        <translation>Teclas de atalho do Vaziver Irezo</translation>
    </message>
    <message>
        <source>Open Vaziver Irezo...</source>
        <translation>Abrir o Vaziver Irezo...</translation>
    </message>
    <message>
        <source>Left Mouse Click Preferences</source>
        <translation>Botão esquerdo do mouse</translation>
    </message>
    <message>
        <source>Single Left Mouse Click Action</source>
        <translation>Ação com um clique</translation>
    </message>
    <message>
        <source>Choose which action
you wish to initiate
with a single click.</source>
        <translation>Escolha a ação
que deseja iniciar
com um clique.</translation>
    </message>
    <message>
        <source>Double Left Mouse Click Action</source>
        <translation>Ação com clique duplo</translation>
    </message>
    <message>
        <source>Choose which action
you wish to initiate
with a double click.</source>
        <translation>Escolha a ação
que deseja iniciar
com um clique duplo.</translation>
    </message>
    <message>
        <source>&amp;Quoted Characters...</source>
        <translation>&amp;Caracteres de citação...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>You have attempted to use Spell Check Clipboard, however there is nothing on the Clipboard.

Please verify that you have copied the desired text and perform Spell Check Clipboard again.

</source>
        <translation>Você tentou verificar a ortografia da área de transferência, mas ela está vazia.

Verifique se copiou o texto desejado e execute de novo a verificação ortográfica da área de transferência.

</translation>
    </message>
    <message>
        <source>If you need help, please contact Customer Support at %1.</source>
        <translation>Se precisar de ajuda, entre em contato com o suporte ao cliente em %1.</translation>
    </message>
    <message>
        <source>Shows the definitions of the word highlighted in the program you are working in.</source>
        <translation>Mostra as definições da palavra destacada no programa em que você está trabalhando.</translation>
    </message>
    <message>
        <source>Shows the definitions of the word in the clipboard.</source>
        <translation>Mostra as definições da palavra na área de transferência.</translation>
    </message>
    <message>
        <source>Checks the spelling of all the text in the field you are typing in, in any program.</source>
        <translation>Verifica a ortografia de todo o texto do campo em que você está digitando, em qualquer programa.</translation>
    </message>
    <message>
        <source>Checks the spelling of the text highlighted in the program you are working in, and puts the corrected text in its place.</source>
        <translation>Verifica a ortografia do texto destacado no programa em que você está trabalhando e o substitui pelo texto corrigido.</translation>
    </message>
    <message>
        <source>Checks the spelling of the text in the clipboard and leaves the corrected text there.</source>
        <translation>Verifica a ortografia do texto na área de transferência e deixa lá o texto corrigido.</translation>
    </message>
    <message>
        <source>Looks up the highlighted word in the thesaurus and puts the word you choose in its place.</source>
        <translation>Procura a palavra destacada no dicionário de sinônimos e a substitui pela palavra que você escolher.</translation>
    </message>
    <message>
        <source>Looks up the word in the clipboard in the thesaurus.</source>
        <translation>Procura a palavra da área de transferência no dicionário de sinônimos.</translation>
    </message>
    <message>
        <source>Starts Penwick, the text editor.</source>
        <translation>Inicia o Penwick, o editor de texto.</translation>
    </message>
    <message>
        <source>Starts Lexaro, the word processor.</source>
        <translation>Inicia o Lexaro, o processador de texto.</translation>
    </message>
    <message>
        <source>Opens Vaziver Irezo, a small window that checks your spelling as you type.</source>
        <translation>Abre o Vaziver Irezo, uma pequena janela que verifica a ortografia enquanto você digita.</translation>
    </message>
    <message>
        <source>Starts Verbloom each time you log in to the desktop session.</source>
        <translation>Inicia o Verbloom sempre que você entra na sessão da área de trabalho.</translation>
    </message>
    <message>
        <source>Ends a spell check without the message that the check is complete.</source>
        <translation>Termina uma verificação ortográfica sem a mensagem de que a verificação foi concluída.</translation>
    </message>
    <message>
        <source>Copies the highlighted text with Ctrl+C, which nearly every program understands; switched off, Verbloom reads the highlighted text directly, for programs that use Ctrl+C for something else, such as terminals.</source>
        <translation>Copia o texto destacado com Ctrl+C, que quase todos os programas entendem; desativado, o Verbloom lê o texto destacado diretamente, para programas que usam Ctrl+C para outra coisa, como os terminais.</translation>
    </message>
    <message>
        <source>Keeps the Spell Viewer, the window that shows the misspelled words, in front of other windows.</source>
        <translation>Mantém o Spell Viewer, a janela que mostra as palavras com erros, na frente das outras janelas.</translation>
    </message>
    <message>
        <source>Opens the Smart Bar, a small bar of buttons for the clipboard actions, when Verbloom starts.</source>
        <translation>Abre a Smart Bar, uma pequena barra de botões para as ações da área de transferência, quando o Verbloom é iniciado.</translation>
    </message>
    <message>
        <source>The language of Verbloom&apos;s windows and menus; the change applies at once.</source>
        <translation>O idioma das janelas e menus do Verbloom; a mudança vale imediatamente.</translation>
    </message>
    <message>
        <source>Lines that begin with one of these characters are taken as quoted text, as in a reply to an e-mail, and Penwick and Lexaro leave them out of the spell check.</source>
        <translation>As linhas que começam com um destes caracteres são tratadas como texto citado, como na resposta a um e-mail, e o Penwick e o Lexaro as deixam fora da verificação ortográfica.</translation>
    </message>
    <message>
        <source>Another program, usually the window manager, already uses this hotkey, so it does nothing here. Choose another key.</source>
        <translation>Outro programa, geralmente o gerenciador de janelas, já usa esta tecla de atalho, por isso ela não faz nada aqui. Escolha outra tecla.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; have the same hotkey, %3. Please choose another key for one of them.</source>
        <translation>&quot;%1&quot; e &quot;%2&quot; têm a mesma tecla de atalho, %3. Escolha outra tecla para uma delas.</translation>
    </message>
    <message>
        <source>These hotkeys do nothing because another program, usually the window manager, already uses them:
%1
Choose other keys in the Options window.</source>
        <translation>Estas teclas de atalho não fazem nada porque outro programa, geralmente o gerenciador de janelas, já as usa:
%1
Escolha outras teclas na janela &quot;Opções&quot;.</translation>
    </message>
    <message>
        <source>This notification area reports no double clicks: click the icon with the middle mouse button for the double-click action.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
