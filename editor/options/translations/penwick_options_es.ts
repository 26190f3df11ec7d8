<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>scrivona::TfrmGenOptions</name>
    <message>
        <source>Auto-indent mode</source>
        <translation>Sangría automática</translation>
    </message>
    <message>
        <source>Use tab cha&amp;racter</source>
        <translation>Usar ca&amp;rácter de tabulación</translation>
    </message>
    <message>
        <source>Smart tab</source>
        <translation>Tabulación inteligente</translation>
    </message>
    <message>
        <source>Optimal fill</source>
        <translation>Relleno óptimo</translation>
    </message>
    <message>
        <source>Backspace &amp;unindents</source>
        <translation>Retroceso &amp;quita la sangría</translation>
    </message>
    <message>
        <source>Cursor through tabs</source>
        <translation>Cursor a través de tabulaciones</translation>
    </message>
    <message>
        <source>Group undo</source>
        <translation>Deshacer en grupo</translation>
    </message>
    <message>
        <source>Cursor beyond EOF</source>
        <translation>Cursor tras el fin del archivo</translation>
    </message>
    <message>
        <source>Cursor beyond EOL</source>
        <translation>Cursor tras el fin de línea</translation>
    </message>
    <message>
        <source>Keep trailing blanks</source>
        <translation>Conservar espacios finales</translation>
    </message>
    <message>
        <source>Persistent blocks</source>
        <translation>Bloques persistentes</translation>
    </message>
    <message>
        <source>Overwrite blocks</source>
        <translation>Sobrescribir bloques</translation>
    </message>
    <message>
        <source>Enable selection</source>
        <translation>Permitir selección</translation>
    </message>
    <message>
        <source>Enable dragging</source>
        <translation>Permitir arrastrar</translation>
    </message>
    <message>
        <source>Enable search highlight</source>
        <translation>Resaltar resultados de búsqueda</translation>
    </message>
    <message>
        <source>Double click line</source>
        <translation>Doble clic selecciona la línea</translation>
    </message>
    <message>
        <source>Find te&amp;xt at cursor</source>
        <translation>Buscar te&amp;xto en el cursor</translation>
    </message>
    <message>
        <source>Force cut and copy</source>
        <translation>Forzar cortar y copiar</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>Ajuste de línea</translation>
    </message>
    <message>
        <source>Show line numbers</source>
        <translation>Mostrar números de línea</translation>
    </message>
    <message>
        <source>Mark wrapped lines</source>
        <translation>Marcar líneas ajustadas</translation>
    </message>
    <message>
        <source>Show all characters</source>
        <translation>Mostrar todos los caracteres</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Show &amp;status bar</source>
        <translation>Mostrar barra de &amp;estado</translation>
    </message>
    <message>
        <source>Display EditTabs on &amp;more than one row if needed</source>
        <translation>Mostrar EditTabs en &amp;varias filas si es necesario</translation>
    </message>
    <message>
        <source>Display editor tabs on:</source>
        <translation>Mostrar pestañas del editor:</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Limit Reopen menu to </source>
        <translation>Limitar el menú Reabrir a </translation>
    </message>
    <message>
        <source>items</source>
        <translation>elementos</translation>
    </message>
    <message>
        <source>Limit Reopen items to</source>
        <translation>Limitar los elementos de Reabrir a</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>Advanced Editor Options</source>
        <translation>Opciones avanzadas del editor</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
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
        <translation>Asignación de teclas:</translation>
    </message>
    <message>
        <source>Block indent:</source>
        <translation>Sangría de bloque:</translation>
    </message>
    <message>
        <source>Tab stops:</source>
        <translation>Tabulaciones:</translation>
    </message>
    <message>
        <source>Quoted Block Character: </source>
        <translation>Carácter de cita de bloque: </translation>
    </message>
    <message>
        <source>&amp;Change Font...</source>
        <translation>&amp;Cambiar fuente...</translation>
    </message>
    <message>
        <source>&amp;Right margin</source>
        <translation>Margen &amp;derecho</translation>
    </message>
    <message>
        <source>Right &amp;margin:</source>
        <translation>&amp;Margen derecho:</translation>
    </message>
    <message>
        <source>&amp;Gutter</source>
        <translation>&amp;Medianil</translation>
    </message>
    <message>
        <source>Gutter &amp;width:</source>
        <translation>&amp;Ancho del medianil:</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Vista normal</translation>
    </message>
    <message>
        <source>Normal with Page Breaks</source>
        <translation>Normal con saltos de página</translation>
    </message>
    <message>
        <source>Print Layout View</source>
        <translation>Diseño de impresión</translation>
    </message>
    <message>
        <source>&amp;Display pages as:</source>
        <translation>&amp;Mostrar páginas como:</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Océano</translation>
    </message>
    <message>
        <source>Twillight</source>
        <translation>Twillight</translation>
    </message>
    <message>
        <source>Text color...</source>
        <translation>Color del texto...</translation>
    </message>
    <message>
        <source>Background...</source>
        <translation>Fondo...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrita</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursiva</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <source>Change Filter...</source>
        <translation>Cambiar filtro...</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>D&amp;escription:</source>
        <translation>D&amp;escripción:</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Aña&amp;dir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Projects:</source>
        <translation>Proyectos:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Archivos:</translation>
    </message>
    <message>
        <source>&amp;Start with AutoOpen files</source>
        <translation>&amp;Iniciar con archivos AutoOpen</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Opciones generales</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Editor Behavior</source>
        <translation>Comportamiento del editor</translation>
    </message>
    <message>
        <source>Editor Display</source>
        <translation>Presentación del editor</translation>
    </message>
    <message>
        <source>Syntax Highlighting</source>
        <translation>Resaltado de sintaxis</translation>
    </message>
    <message>
        <source>Code Templates</source>
        <translation>Plantillas de código</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografía</translation>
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
        <translation>&quot;%1&quot; no está instalada; el editor muestra &quot;%2&quot; en su lugar.</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is not installed. Choose one of the fonts the font dialog lists.</source>
        <translation>La fuente &quot;%1&quot; no está instalada. Elija una de las fuentes que muestra el cuadro de diálogo.</translation>
    </message>
    <message>
        <source>The font size must be from %1 to %2 points.</source>
        <translation>El tamaño de fuente debe estar entre %1 y %2 puntos.</translation>
    </message>
    <message>
        <source>Background of &quot;%1&quot;</source>
        <translation>Fondo de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Text color of &quot;%1&quot;</source>
        <translation>Color del texto de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The editor cannot show transparent colors. Choose an opaque color.</source>
        <translation>El editor no puede mostrar colores transparentes. Elija un color opaco.</translation>
    </message>
    <message>
        <source>Select the highlighting scheme to add</source>
        <translation>Seleccione el esquema de resaltado que desea añadir</translation>
    </message>
    <message>
        <source>Highlighting Schemes (*.xs)</source>
        <translation>Esquemas de resaltado (*.xs)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer el archivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The scheme cannot be copied to &quot;%1&quot;.</source>
        <translation>No se puede copiar el esquema en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Filter Editor</source>
        <translation>Editor de filtro</translation>
    </message>
    <message>
        <source>Filter for </source>
        <translation>Filtro para </translation>
    </message>
    <message>
        <source>A filter is one line of file masks.</source>
        <translation>Un filtro es una sola línea de máscaras de archivo.</translation>
    </message>
    <message>
        <source>The scheme file &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer el archivo de esquema &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The scheme file &quot;%1&quot; cannot be written.</source>
        <translation>No se puede escribir el archivo de esquema &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Enter the name of the project</source>
        <translation>Escriba el nombre del proyecto</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>A project needs a name.</source>
        <translation>Un proyecto necesita un nombre.</translation>
    </message>
    <message>
        <source>A project name cannot contain a backslash (\).</source>
        <translation>Un nombre de proyecto no puede contener una barra invertida (\).</translation>
    </message>
    <message>
        <source>Choose or add a project first.</source>
        <translation>Elija o añada primero un proyecto.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Añadir archivos</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>Editar archivo</translation>
    </message>
    <message>
        <source>Block indent must be a number of columns from 1 to %1.</source>
        <translation>La sangría de bloque debe ser un número de columnas entre 1 y %1.</translation>
    </message>
    <message>
        <source>Tab stops must be whole numbers from 1 to %1, separated by spaces or commas, such as &quot;4&quot; or &quot;4 8 12&quot;.</source>
        <translation>Las tabulaciones deben ser números enteros entre 1 y %1, separados por espacios o comas, como &quot;4&quot; o &quot;4 8 12&quot;.</translation>
    </message>
    <message>
        <source>The colors of &quot;%1&quot; are out of range. Choose its text and background colors again.</source>
        <translation>Los colores de &quot;%1&quot; están fuera de rango. Elija de nuevo los colores del texto y del fondo.</translation>
    </message>
    <message>
        <source>The colors cannot be saved to &quot;%1&quot;.</source>
        <translation>No se pueden guardar los colores en &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
