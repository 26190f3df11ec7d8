<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>scrivona::TLengthEdit</name>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source> in</source>
        <translation> pol.</translation>
    </message>
</context>
<context>
    <name>scrivona::TfrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>File Associations</source>
        <translation>Associações de arquivos</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografia</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Configurações de página</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Show EditTabs in &amp;MultiLine Tabs</source>
        <translation>Abas dos documentos em &amp;várias linhas</translation>
    </message>
    <message>
        <source>Status&amp;bar Visible</source>
        <translation>&amp;Barra de status visível</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Em cima</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Embaixo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À direita</translation>
    </message>
    <message>
        <source>Show tabs on:</source>
        <translation>Mostrar abas:</translation>
    </message>
    <message>
        <source>Limit MRU to</source>
        <translation>Limitar arquivos recentes a</translation>
    </message>
    <message>
        <source>items</source>
        <translation>itens</translation>
    </message>
    <message>
        <source>Limit MRU items to</source>
        <translation>Encurtar os nomes para</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Default Language</source>
        <translation>Idioma padrão</translation>
    </message>
    <message>
        <source>Default Measurements</source>
        <translation>Unidades padrão</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Inglesas (polegadas)</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Métricas</translation>
    </message>
    <message>
        <source>Default font</source>
        <translation>Fonte padrão</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Default Tabstop</source>
        <translation>Tabulação padrão</translation>
    </message>
    <message>
        <source>Associations:</source>
        <translation>Associações:</translation>
    </message>
    <message>
        <source>&amp;Associate</source>
        <translation>&amp;Associar</translation>
    </message>
    <message>
        <source>&amp;Unassociate</source>
        <translation>&amp;Desassociar</translation>
    </message>
    <message>
        <source>File Type Extensions:</source>
        <translation>Tipos de arquivo:</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>A&amp;dicionar...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Des&amp;cer</translation>
    </message>
    <message>
        <source>Character Options</source>
        <translation>Opções de caracteres</translation>
    </message>
    <message>
        <source>&amp;Quoted Characters...</source>
        <translation>Caracteres de &amp;citação...</translation>
    </message>
    <message>
        <source>Paper Size</source>
        <translation>Tamanho do papel</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margens</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Retrato</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>Pa&amp;isagem</translation>
    </message>
    <message>
        <source>Filter Extension Input</source>
        <translation>Entrada da extensão</translation>
    </message>
    <message>
        <source>Enter Extension (example: *.txt)</source>
        <translation>Digite a extensão (exemplo: *.txt)</translation>
    </message>
    <message>
        <source>Filter Description Input</source>
        <translation>Entrada da descrição</translation>
    </message>
    <message>
        <source>Enter Description (example: Plain Text)</source>
        <translation>Digite a descrição (exemplo: Texto simples)</translation>
    </message>
    <message>
        <source>File Type Input</source>
        <translation>Entrada do tipo de arquivo</translation>
    </message>
    <message>
        <source>Enter extension (example: .txt)</source>
        <translation>Digite a extensão (exemplo: .txt)</translation>
    </message>
</context>
</TS>
