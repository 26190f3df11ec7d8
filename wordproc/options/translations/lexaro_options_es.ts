<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>scrivona::TLengthEdit</name>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source> in</source>
        <translation> pulg.</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>File Associations</source>
        <translation>Asociaciones de archivos</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografía</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Configuración de página</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Show EditTabs in &amp;MultiLine Tabs</source>
        <translation>Pestañas de documentos en &amp;varias filas</translation>
    </message>
    <message>
        <source>Status&amp;bar Visible</source>
        <translation>&amp;Barra de estado visible</translation>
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
        <source>Show tabs on:</source>
        <translation>Mostrar pestañas:</translation>
    </message>
    <message>
        <source>Limit MRU to</source>
        <translation>Limitar archivos recientes a</translation>
    </message>
    <message>
        <source>items</source>
        <translation>elementos</translation>
    </message>
    <message>
        <source>Limit MRU items to</source>
        <translation>Acortar los nombres a</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Idioma predeterminado</translation>
    </message>
    <message>
        <source>Default Measurements</source>
        <translation>Unidades predeterminadas</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Inglesas (pulgadas)</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Métricas</translation>
    </message>
    <message>
        <source>Default font</source>
        <translation>Fuente predeterminada</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Default Tabstop</source>
        <translation>Tabulación predeterminada</translation>
    </message>
    <message>
        <source>Associations:</source>
        <translation>Asociaciones:</translation>
    </message>
    <message>
        <source>&amp;Associate</source>
        <translation>A&amp;sociar</translation>
    </message>
    <message>
        <source>&amp;Unassociate</source>
        <translation>&amp;Desasociar</translation>
    </message>
    <message>
        <source>File Type Extensions:</source>
        <translation>Tipos de archivo:</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>Aña&amp;dir...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>Character Options</source>
        <translation>Opciones de caracteres</translation>
    </message>
    <message>
        <source>&amp;Quoted Characters...</source>
        <translation>Caracteres de &amp;cita...</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Tamaño del papel</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>Filter Extension Input</source>
        <translation>Introducir extensión</translation>
    </message>
    <message>
        <source>Enter Extension (example: *.txt)</source>
        <translation>Escriba la extensión (ejemplo: *.txt)</translation>
    </message>
    <message>
        <source>Filter Description Input</source>
        <translation>Introducir descripción</translation>
    </message>
    <message>
        <source>Enter Description (example: Plain Text)</source>
        <translation>Escriba la descripción (ejemplo: Texto sin formato)</translation>
    </message>
    <message>
        <source>File Type Input</source>
        <translation>Introducir tipo de archivo</translation>
    </message>
    <message>
        <source>Enter extension (example: .txt)</source>
        <translation>Escriba la extensión (ejemplo: .txt)</translation>
    </message>
</context>
</TS>
