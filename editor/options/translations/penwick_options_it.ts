<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>scrivona::TfrmGenOptions</name>
    <message>
        <source>Auto-indent mode</source>
        <translation>Rientro automatico</translation>
    </message>
    <message>
        <source>Use tab cha&amp;racter</source>
        <translation>Usa ca&amp;rattere di tabulazione</translation>
    </message>
    <message>
        <source>Smart tab</source>
        <translation>Tabulazione intelligente</translation>
    </message>
    <message>
        <source>Optimal fill</source>
        <translation>Riempimento ottimale</translation>
    </message>
    <message>
        <source>Backspace &amp;unindents</source>
        <translation>Backspace &amp;riduce il rientro</translation>
    </message>
    <message>
        <source>Cursor through tabs</source>
        <translation>Cursore attraverso le tabulazioni</translation>
    </message>
    <message>
        <source>Group undo</source>
        <translation>Annullamento raggruppato</translation>
    </message>
    <message>
        <source>Cursor beyond EOF</source>
        <translation>Cursore oltre la fine del file</translation>
    </message>
    <message>
        <source>Cursor beyond EOL</source>
        <translation>Cursore oltre la fine della riga</translation>
    </message>
    <message>
        <source>Keep trailing blanks</source>
        <translation>Mantieni gli spazi finali</translation>
    </message>
    <message>
        <source>Persistent blocks</source>
        <translation>Blocchi persistenti</translation>
    </message>
    <message>
        <source>Overwrite blocks</source>
        <translation>Sovrascrivi i blocchi</translation>
    </message>
    <message>
        <source>Enable selection</source>
        <translation>Consenti la selezione</translation>
    </message>
    <message>
        <source>Enable dragging</source>
        <translation>Consenti il trascinamento</translation>
    </message>
    <message>
        <source>Enable search highlight</source>
        <translation>Evidenzia i risultati della ricerca</translation>
    </message>
    <message>
        <source>Double click line</source>
        <translation>Doppio clic seleziona la riga</translation>
    </message>
    <message>
        <source>Find te&amp;xt at cursor</source>
        <translation>Trova il te&amp;sto al cursore</translation>
    </message>
    <message>
        <source>Force cut and copy</source>
        <translation>Forza taglia e copia</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>A capo automatico</translation>
    </message>
    <message>
        <source>Show line numbers</source>
        <translation>Mostra i numeri di riga</translation>
    </message>
    <message>
        <source>Mark wrapped lines</source>
        <translation>Segna le righe a capo</translation>
    </message>
    <message>
        <source>Show all characters</source>
        <translation>Mostra tutti i caratteri</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Show &amp;status bar</source>
        <translation>Mostra la barra di &amp;stato</translation>
    </message>
    <message>
        <source>Display EditTabs on &amp;more than one row if needed</source>
        <translation>Mostra gli EditTab su &amp;più righe se necessario</translation>
    </message>
    <message>
        <source>Display editor tabs on:</source>
        <translation>Mostra le schede dell&apos;editor:</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>A sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>A destra</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Limit Reopen menu to </source>
        <translation>Limita il menu Riapri a </translation>
    </message>
    <message>
        <source>items</source>
        <translation>voci</translation>
    </message>
    <message>
        <source>Limit Reopen items to</source>
        <translation>Limita le voci di Riapri a</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>Advanced Editor Options</source>
        <translation>Opzioni avanzate dell&apos;editor</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>BRIEF</source>
        <translation>BRIEF</translation>
    </message>
    <message>
        <source>Epsilon</source>
        <translation>Epsilon</translation>
    </message>
    <message>
        <source>Visual Studio</source>
        <translation>Visual Studio</translation>
    </message>
    <message>
        <source>Key Mapping:</source>
        <translation>Mappatura dei tasti:</translation>
    </message>
    <message>
        <source>Block indent:</source>
        <translation>Rientro del blocco:</translation>
    </message>
    <message>
        <source>Tab stops:</source>
        <translation>Tabulazioni:</translation>
    </message>
    <message>
        <source>Quoted Block Character: </source>
        <translation>Carattere di citazione dei blocchi: </translation>
    </message>
    <message>
        <source>&amp;Change Font...</source>
        <translation>&amp;Cambia carattere...</translation>
    </message>
    <message>
        <source>&amp;Right margin</source>
        <translation>Margine &amp;destro</translation>
    </message>
    <message>
        <source>Right &amp;margin:</source>
        <translation>&amp;Margine destro:</translation>
    </message>
    <message>
        <source>&amp;Gutter</source>
        <translation>&amp;Barra laterale</translation>
    </message>
    <message>
        <source>Gutter &amp;width:</source>
        <translation>&amp;Larghezza della barra:</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Visualizzazione normale</translation>
    </message>
    <message>
        <source>Normal with Page Breaks</source>
        <translation>Normale con interruzioni di pagina</translation>
    </message>
    <message>
        <source>Print Layout View</source>
        <translation>Layout di stampa</translation>
    </message>
    <message>
        <source>&amp;Display pages as:</source>
        <translation>&amp;Mostra le pagine come:</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Oceano</translation>
    </message>
    <message>
        <source>Twillight</source>
        <translation>Twillight</translation>
    </message>
    <message>
        <source>Text color...</source>
        <translation>Colore del testo...</translation>
    </message>
    <message>
        <source>Background...</source>
        <translation>Sfondo...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Grassetto</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Corsivo</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sottolineato</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Aggiungi...</translation>
    </message>
    <message>
        <source>Change Filter...</source>
        <translation>Cambia filtro...</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ri&amp;muovi</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>D&amp;escription:</source>
        <translation>D&amp;escrizione:</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Aggi&amp;ungi</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Projects:</source>
        <translation>Progetti:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>&amp;Start with AutoOpen files</source>
        <translation>&amp;Avvia con i file AutoOpen</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifica...</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Opzioni generali</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Editor Behavior</source>
        <translation>Comportamento dell&apos;editor</translation>
    </message>
    <message>
        <source>Editor Display</source>
        <translation>Visualizzazione dell&apos;editor</translation>
    </message>
    <message>
        <source>Syntax Highlighting</source>
        <translation>Evidenziazione della sintassi</translation>
    </message>
    <message>
        <source>Code Templates</source>
        <translation>Modelli di codice</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografia</translation>
    </message>
    <message>
        <source>QuickOpen</source>
        <translation>QuickOpen</translation>
    </message>
    <message>
        <source>AutoOpen</source>
        <translation>AutoOpen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not installed; the editor shows &quot;%2&quot; in its place.</source>
        <translation>&quot;%1&quot; non è installato; l&apos;editor mostra &quot;%2&quot; al suo posto.</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is not installed. Choose one of the fonts the font dialog lists.</source>
        <translation>Il carattere &quot;%1&quot; non è installato. Scegli uno dei caratteri elencati nella finestra.</translation>
    </message>
    <message>
        <source>The font size must be from %1 to %2 points.</source>
        <translation>La dimensione del carattere deve essere da %1 a %2 punti.</translation>
    </message>
    <message>
        <source>Background of &quot;%1&quot;</source>
        <translation>Sfondo di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Text color of &quot;%1&quot;</source>
        <translation>Colore del testo di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The editor cannot show transparent colors. Choose an opaque color.</source>
        <translation>L&apos;editor non può mostrare colori trasparenti. Scegli un colore opaco.</translation>
    </message>
    <message>
        <source>Select the highlighting scheme to add</source>
        <translation>Seleziona lo schema di evidenziazione da aggiungere</translation>
    </message>
    <message>
        <source>Highlighting Schemes (*.xs)</source>
        <translation>Schemi di evidenziazione (*.xs)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Impossibile leggere il file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The scheme cannot be copied to &quot;%1&quot;.</source>
        <translation>Impossibile copiare lo schema in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Filter Editor</source>
        <translation>Editor del filtro</translation>
    </message>
    <message>
        <source>Filter for </source>
        <translation>Filtro per </translation>
    </message>
    <message>
        <source>A filter is one line of file masks.</source>
        <translation>Un filtro è una sola riga di maschere di file.</translation>
    </message>
    <message>
        <source>The scheme file &quot;%1&quot; cannot be read.</source>
        <translation>Impossibile leggere il file di schema &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The scheme file &quot;%1&quot; cannot be written.</source>
        <translation>Impossibile scrivere il file di schema &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Enter the name of the project</source>
        <translation>Inserisci il nome del progetto</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>A project needs a name.</source>
        <translation>Un progetto deve avere un nome.</translation>
    </message>
    <message>
        <source>A project name cannot contain a backslash (\).</source>
        <translation>Il nome di un progetto non può contenere una barra rovesciata (\).</translation>
    </message>
    <message>
        <source>Choose or add a project first.</source>
        <translation>Scegli o aggiungi prima un progetto.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>Modifica file</translation>
    </message>
    <message>
        <source>Block indent must be a number of columns from 1 to %1.</source>
        <translation>Il rientro del blocco deve essere un numero di colonne da 1 a %1.</translation>
    </message>
    <message>
        <source>Tab stops must be whole numbers from 1 to %1, separated by spaces or commas, such as &quot;4&quot; or &quot;4 8 12&quot;.</source>
        <translation>Le tabulazioni devono essere numeri interi da 1 a %1, separati da spazi o virgole, come &quot;4&quot; o &quot;4 8 12&quot;.</translation>
    </message>
    <message>
        <source>The colors of &quot;%1&quot; are out of range. Choose its text and background colors again.</source>
        <translation>I colori di &quot;%1&quot; sono fuori intervallo. Scegli di nuovo i colori del testo e dello sfondo.</translation>
    </message>
    <message>
        <source>The colors cannot be saved to &quot;%1&quot;.</source>
        <translation>Impossibile salvare i colori in &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
