<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>scrivona::TLengthEdit</name>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source> in</source>
        <translation> po</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>File Associations</source>
        <translation>Associations de fichiers</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Show EditTabs in &amp;MultiLine Tabs</source>
        <translation>Onglets des documents sur &amp;plusieurs lignes</translation>
    </message>
    <message>
        <source>Status&amp;bar Visible</source>
        <translation>&amp;Barre d'état visible</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Show tabs on:</source>
        <translation>Onglets placés :</translation>
    </message>
    <message>
        <source>Limit MRU to</source>
        <translation>Limiter la liste des fichiers récents à</translation>
    </message>
    <message>
        <source>items</source>
        <translation>éléments</translation>
    </message>
    <message>
        <source>Limit MRU items to</source>
        <translation>Raccourcir les noms à</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Langue par défaut</translation>
    </message>
    <message>
        <source>Default Measurements</source>
        <translation>Unités par défaut</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Anglo-saxonnes (pouces)</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Métriques</translation>
    </message>
    <message>
        <source>Default font</source>
        <translation>Police par défaut</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Default Tabstop</source>
        <translation>Tabulation par défaut</translation>
    </message>
    <message>
        <source>Associations:</source>
        <translation>Associations :</translation>
    </message>
    <message>
        <source>&amp;Associate</source>
        <translation>&amp;Associer</translation>
    </message>
    <message>
        <source>&amp;Unassociate</source>
        <translation>&amp;Dissocier</translation>
    </message>
    <message>
        <source>File Type Extensions:</source>
        <translation>Types de fichiers :</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Mon&amp;ter</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Character Options</source>
        <translation>Options des caractères</translation>
    </message>
    <message>
        <source>&amp;Quoted Characters...</source>
        <translation>Caractères de &amp;citation...</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>P&amp;ortrait</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>P&amp;aysage</translation>
    </message>
    <message>
        <source>Filter Extension Input</source>
        <translation>Saisie de l'extension</translation>
    </message>
    <message>
        <source>Enter Extension (example: *.txt)</source>
        <translation>Entrez l'extension (exemple : *.txt)</translation>
    </message>
    <message>
        <source>Filter Description Input</source>
        <translation>Saisie de la description</translation>
    </message>
    <message>
        <source>Enter Description (example: Plain Text)</source>
        <translation>Entrez la description (exemple : Texte brut)</translation>
    </message>
    <message>
        <source>File Type Input</source>
        <translation>Saisie du type de fichier</translation>
    </message>
    <message>
        <source>Enter extension (example: .txt)</source>
        <translation>Entrez l'extension (exemple : .txt)</translation>
    </message>
</context>
</TS>
