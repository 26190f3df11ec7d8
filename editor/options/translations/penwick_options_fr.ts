<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>scrivona::TfrmGenOptions</name>
    <message>
        <source>Auto-indent mode</source>
        <translation>Retrait automatique</translation>
    </message>
    <message>
        <source>Use tab cha&amp;racter</source>
        <translation>Utiliser le ca&amp;ractère de tabulation</translation>
    </message>
    <message>
        <source>Smart tab</source>
        <translation>Tabulation intelligente</translation>
    </message>
    <message>
        <source>Optimal fill</source>
        <translation>Remplissage optimal</translation>
    </message>
    <message>
        <source>Backspace &amp;unindents</source>
        <translation>Retour arrière &amp;supprime le retrait</translation>
    </message>
    <message>
        <source>Cursor through tabs</source>
        <translation>Curseur à travers les tabulations</translation>
    </message>
    <message>
        <source>Group undo</source>
        <translation>Annulation groupée</translation>
    </message>
    <message>
        <source>Cursor beyond EOF</source>
        <translation>Curseur après la fin du fichier</translation>
    </message>
    <message>
        <source>Cursor beyond EOL</source>
        <translation>Curseur après la fin de ligne</translation>
    </message>
    <message>
        <source>Keep trailing blanks</source>
        <translation>Conserver les espaces de fin</translation>
    </message>
    <message>
        <source>Persistent blocks</source>
        <translation>Blocs persistants</translation>
    </message>
    <message>
        <source>Overwrite blocks</source>
        <translation>Écraser les blocs</translation>
    </message>
    <message>
        <source>Enable selection</source>
        <translation>Autoriser la sélection</translation>
    </message>
    <message>
        <source>Enable dragging</source>
        <translation>Autoriser le glisser</translation>
    </message>
    <message>
        <source>Enable search highlight</source>
        <translation>Surligner les résultats de recherche</translation>
    </message>
    <message>
        <source>Double click line</source>
        <translation>Double-clic sélectionne la ligne</translation>
    </message>
    <message>
        <source>Find te&amp;xt at cursor</source>
        <translation>Rechercher le te&amp;xte sous le curseur</translation>
    </message>
    <message>
        <source>Force cut and copy</source>
        <translation>Forcer couper et copier</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>Retour à la ligne</translation>
    </message>
    <message>
        <source>Show line numbers</source>
        <translation>Afficher les numéros de ligne</translation>
    </message>
    <message>
        <source>Mark wrapped lines</source>
        <translation>Marquer les lignes renvoyées</translation>
    </message>
    <message>
        <source>Show all characters</source>
        <translation>Afficher tous les caractères</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Show &amp;status bar</source>
        <translation>Afficher la barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Display EditTabs on &amp;more than one row if needed</source>
        <translation>Afficher les EditTabs sur &amp;plusieurs rangées si nécessaire</translation>
    </message>
    <message>
        <source>Display editor tabs on:</source>
        <translation>Afficher les onglets de l&apos;éditeur :</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>En haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>En bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Limit Reopen menu to </source>
        <translation>Limiter le menu Rouvrir à </translation>
    </message>
    <message>
        <source>items</source>
        <translation>éléments</translation>
    </message>
    <message>
        <source>Limit Reopen items to</source>
        <translation>Limiter les éléments de Rouvrir à</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Advanced Editor Options</source>
        <translation>Options avancées de l&apos;éditeur</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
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
        <translation>Affectation des touches :</translation>
    </message>
    <message>
        <source>Block indent:</source>
        <translation>Retrait de bloc :</translation>
    </message>
    <message>
        <source>Tab stops:</source>
        <translation>Taquets de tabulation :</translation>
    </message>
    <message>
        <source>Quoted Block Character: </source>
        <translation>Caractère de citation des blocs : </translation>
    </message>
    <message>
        <source>&amp;Change Font...</source>
        <translation>&amp;Changer la police...</translation>
    </message>
    <message>
        <source>&amp;Right margin</source>
        <translation>Marge d&amp;roite</translation>
    </message>
    <message>
        <source>Right &amp;margin:</source>
        <translation>&amp;Marge droite :</translation>
    </message>
    <message>
        <source>&amp;Gutter</source>
        <translation>&amp;Gouttière</translation>
    </message>
    <message>
        <source>Gutter &amp;width:</source>
        <translation>&amp;Largeur de la gouttière :</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <source>Normal with Page Breaks</source>
        <translation>Normal avec sauts de page</translation>
    </message>
    <message>
        <source>Print Layout View</source>
        <translation>Mode Page</translation>
    </message>
    <message>
        <source>&amp;Display pages as:</source>
        <translation>&amp;Afficher les pages en :</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Océan</translation>
    </message>
    <message>
        <source>Twillight</source>
        <translation>Twillight</translation>
    </message>
    <message>
        <source>Text color...</source>
        <translation>Couleur du texte...</translation>
    </message>
    <message>
        <source>Background...</source>
        <translation>Arrière-plan...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>Change Filter...</source>
        <translation>Modifier le filtre...</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Su&amp;pprimer</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>D&amp;escription:</source>
        <translation>D&amp;escription :</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Projects:</source>
        <translation>Projets :</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Fichiers :</translation>
    </message>
    <message>
        <source>&amp;Start with AutoOpen files</source>
        <translation>&amp;Démarrer avec les fichiers AutoOpen</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Options générales</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Editor Behavior</source>
        <translation>Comportement de l&apos;éditeur</translation>
    </message>
    <message>
        <source>Editor Display</source>
        <translation>Affichage de l&apos;éditeur</translation>
    </message>
    <message>
        <source>Syntax Highlighting</source>
        <translation>Coloration syntaxique</translation>
    </message>
    <message>
        <source>Code Templates</source>
        <translation>Modèles de code</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Orthographe</translation>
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
        <translation>« %1 » n&apos;est pas installée ; l&apos;éditeur affiche « %2 » à sa place.</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is not installed. Choose one of the fonts the font dialog lists.</source>
        <translation>La police « %1 » n&apos;est pas installée. Choisissez l&apos;une des polices proposées par la boîte de dialogue.</translation>
    </message>
    <message>
        <source>The font size must be from %1 to %2 points.</source>
        <translation>La taille de police doit être comprise entre %1 et %2 points.</translation>
    </message>
    <message>
        <source>Background of &quot;%1&quot;</source>
        <translation>Arrière-plan de « %1 »</translation>
    </message>
    <message>
        <source>Text color of &quot;%1&quot;</source>
        <translation>Couleur du texte de « %1 »</translation>
    </message>
    <message>
        <source>The editor cannot show transparent colors. Choose an opaque color.</source>
        <translation>L&apos;éditeur ne peut pas afficher de couleurs transparentes. Choisissez une couleur opaque.</translation>
    </message>
    <message>
        <source>Select the highlighting scheme to add</source>
        <translation>Sélectionnez le schéma de coloration à ajouter</translation>
    </message>
    <message>
        <source>Highlighting Schemes (*.xs)</source>
        <translation>Schémas de coloration (*.xs)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>Le fichier « %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The scheme cannot be copied to &quot;%1&quot;.</source>
        <translation>Le schéma ne peut pas être copié dans « %1 ».</translation>
    </message>
    <message>
        <source>Filter Editor</source>
        <translation>Éditeur de filtre</translation>
    </message>
    <message>
        <source>Filter for </source>
        <translation>Filtre pour </translation>
    </message>
    <message>
        <source>A filter is one line of file masks.</source>
        <translation>Un filtre est une seule ligne de masques de fichiers.</translation>
    </message>
    <message>
        <source>The scheme file &quot;%1&quot; cannot be read.</source>
        <translation>Le fichier de schéma « %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The scheme file &quot;%1&quot; cannot be written.</source>
        <translation>Le fichier de schéma « %1 » ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>Enter the name of the project</source>
        <translation>Saisissez le nom du projet</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>A project needs a name.</source>
        <translation>Un projet doit avoir un nom.</translation>
    </message>
    <message>
        <source>A project name cannot contain a backslash (\).</source>
        <translation>Un nom de projet ne peut pas contenir de barre oblique inverse (\).</translation>
    </message>
    <message>
        <source>Choose or add a project first.</source>
        <translation>Choisissez ou ajoutez d&apos;abord un projet.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>Modifier le fichier</translation>
    </message>
    <message>
        <source>Block indent must be a number of columns from 1 to %1.</source>
        <translation>Le retrait de bloc doit être un nombre de colonnes de 1 à %1.</translation>
    </message>
    <message>
        <source>Tab stops must be whole numbers from 1 to %1, separated by spaces or commas, such as &quot;4&quot; or &quot;4 8 12&quot;.</source>
        <translation>Les taquets de tabulation doivent être des nombres entiers de 1 à %1, séparés par des espaces ou des virgules, par exemple « 4 » ou « 4 8 12 ».</translation>
    </message>
    <message>
        <source>The colors of &quot;%1&quot; are out of range. Choose its text and background colors again.</source>
        <translation>Les couleurs de « %1 » sont hors limites. Choisissez à nouveau ses couleurs de texte et d&apos;arrière-plan.</translation>
    </message>
    <message>
        <source>The colors cannot be saved to &quot;%1&quot;.</source>
        <translation>Les couleurs ne peuvent pas être enregistrées dans « %1 ».</translation>
    </message>
</context>
</TS>
