<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>scrivona::TfrmGenOptions</name>
    <message>
        <source>Auto-indent mode</source>
        <translation>Avanço automático</translation>
    </message>
    <message>
        <source>Use tab cha&amp;racter</source>
        <translation>Usar ca&amp;rácter de tabulação</translation>
    </message>
    <message>
        <source>Smart tab</source>
        <translation>Tabulação inteligente</translation>
    </message>
    <message>
        <source>Optimal fill</source>
        <translation>Preenchimento óptimo</translation>
    </message>
    <message>
        <source>Backspace &amp;unindents</source>
        <translation>Retrocesso &amp;remove o avanço</translation>
    </message>
    <message>
        <source>Cursor through tabs</source>
        <translation>Cursor através das tabulações</translation>
    </message>
    <message>
        <source>Group undo</source>
        <translation>Anular em grupo</translation>
    </message>
    <message>
        <source>Cursor beyond EOF</source>
        <translation>Cursor além do fim do ficheiro</translation>
    </message>
    <message>
        <source>Cursor beyond EOL</source>
        <translation>Cursor além do fim da linha</translation>
    </message>
    <message>
        <source>Keep trailing blanks</source>
        <translation>Manter espaços no fim</translation>
    </message>
    <message>
        <source>Persistent blocks</source>
        <translation>Blocos persistentes</translation>
    </message>
    <message>
        <source>Overwrite blocks</source>
        <translation>Substituir blocos</translation>
    </message>
    <message>
        <source>Enable selection</source>
        <translation>Permitir selecção</translation>
    </message>
    <message>
        <source>Enable dragging</source>
        <translation>Permitir arrastar</translation>
    </message>
    <message>
        <source>Enable search highlight</source>
        <translation>Realçar resultados da pesquisa</translation>
    </message>
    <message>
        <source>Double click line</source>
        <translation>Duplo clique selecciona a linha</translation>
    </message>
    <message>
        <source>Find te&amp;xt at cursor</source>
        <translation>Localizar te&amp;xto no cursor</translation>
    </message>
    <message>
        <source>Force cut and copy</source>
        <translation>Forçar cortar e copiar</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>Translineação</translation>
    </message>
    <message>
        <source>Show line numbers</source>
        <translation>Mostrar números de linha</translation>
    </message>
    <message>
        <source>Mark wrapped lines</source>
        <translation>Marcar linhas translineadas</translation>
    </message>
    <message>
        <source>Show all characters</source>
        <translation>Mostrar todos os caracteres</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Show &amp;status bar</source>
        <translation>Mostrar barra de &amp;estado</translation>
    </message>
    <message>
        <source>Display EditTabs on &amp;more than one row if needed</source>
        <translation>Mostrar EditTabs em &amp;mais de uma linha se necessário</translation>
    </message>
    <message>
        <source>Display editor tabs on:</source>
        <translation>Mostrar separadores do editor:</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Em cima</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Em baixo</translation>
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
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Limit Reopen menu to </source>
        <translation>Limitar o menu Reabrir a </translation>
    </message>
    <message>
        <source>items</source>
        <translation>itens</translation>
    </message>
    <message>
        <source>Limit Reopen items to</source>
        <translation>Limitar os itens de Reabrir a</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeis</translation>
    </message>
    <message>
        <source>Advanced Editor Options</source>
        <translation>Opções avançadas do editor</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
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
        <translation>Mapeamento de teclas:</translation>
    </message>
    <message>
        <source>Block indent:</source>
        <translation>Avanço de bloco:</translation>
    </message>
    <message>
        <source>Tab stops:</source>
        <translation>Paragens de tabulação:</translation>
    </message>
    <message>
        <source>Quoted Block Character: </source>
        <translation>Carácter de citação de bloco: </translation>
    </message>
    <message>
        <source>&amp;Change Font...</source>
        <translation>&amp;Alterar tipo de letra...</translation>
    </message>
    <message>
        <source>&amp;Right margin</source>
        <translation>Margem &amp;direita</translation>
    </message>
    <message>
        <source>Right &amp;margin:</source>
        <translation>&amp;Margem direita:</translation>
    </message>
    <message>
        <source>&amp;Gutter</source>
        <translation>&amp;Calha</translation>
    </message>
    <message>
        <source>Gutter &amp;width:</source>
        <translation>&amp;Largura da calha:</translation>
    </message>
    <message>
        <source>Normal View</source>
        <translation>Vista normal</translation>
    </message>
    <message>
        <source>Normal with Page Breaks</source>
        <translation>Normal com quebras de página</translation>
    </message>
    <message>
        <source>Print Layout View</source>
        <translation>Esquema de impressão</translation>
    </message>
    <message>
        <source>&amp;Display pages as:</source>
        <translation>&amp;Mostrar páginas como:</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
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
        <translation>Cor do texto...</translation>
    </message>
    <message>
        <source>Background...</source>
        <translation>Fundo...</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrito</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Itálico</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Sublinhado</translation>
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
        <translation>Caminho</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Adicionar...</translation>
    </message>
    <message>
        <source>Change Filter...</source>
        <translation>Alterar filtro...</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Re&amp;mover</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>D&amp;escription:</source>
        <translation>D&amp;escrição:</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>A&amp;dicionar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Projects:</source>
        <translation>Projectos:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Ficheiros:</translation>
    </message>
    <message>
        <source>&amp;Start with AutoOpen files</source>
        <translation>&amp;Iniciar com ficheiros AutoOpen</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>General Options</source>
        <translation>Opções gerais</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Editor Behavior</source>
        <translation>Comportamento do editor</translation>
    </message>
    <message>
        <source>Editor Display</source>
        <translation>Apresentação do editor</translation>
    </message>
    <message>
        <source>Syntax Highlighting</source>
        <translation>Realce de sintaxe</translation>
    </message>
    <message>
        <source>Code Templates</source>
        <translation>Modelos de código</translation>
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
        <translation>&quot;%1&quot; não está instalado; o editor mostra &quot;%2&quot; no seu lugar.</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is not installed. Choose one of the fonts the font dialog lists.</source>
        <translation>O tipo de letra &quot;%1&quot; não está instalado. Escolha um dos tipos de letra que a caixa de diálogo apresenta.</translation>
    </message>
    <message>
        <source>The font size must be from %1 to %2 points.</source>
        <translation>O tamanho do tipo de letra deve ser de %1 a %2 pontos.</translation>
    </message>
    <message>
        <source>Background of &quot;%1&quot;</source>
        <translation>Fundo de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Text color of &quot;%1&quot;</source>
        <translation>Cor do texto de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The editor cannot show transparent colors. Choose an opaque color.</source>
        <translation>O editor não pode mostrar cores transparentes. Escolha uma cor opaca.</translation>
    </message>
    <message>
        <source>Select the highlighting scheme to add</source>
        <translation>Seleccione o esquema de realce a adicionar</translation>
    </message>
    <message>
        <source>Highlighting Schemes (*.xs)</source>
        <translation>Esquemas de realce (*.xs)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>O ficheiro &quot;%1&quot; não pode ser lido.</translation>
    </message>
    <message>
        <source>The scheme cannot be copied to &quot;%1&quot;.</source>
        <translation>O esquema não pode ser copiado para &quot;%1&quot;.</translation>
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
        <translation>Um filtro é uma linha de máscaras de ficheiro.</translation>
    </message>
    <message>
        <source>The scheme file &quot;%1&quot; cannot be read.</source>
        <translation>O ficheiro de esquema &quot;%1&quot; não pode ser lido.</translation>
    </message>
    <message>
        <source>The scheme file &quot;%1&quot; cannot be written.</source>
        <translation>O ficheiro de esquema &quot;%1&quot; não pode ser escrito.</translation>
    </message>
    <message>
        <source>Enter the name of the project</source>
        <translation>Introduza o nome do projecto</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>A project needs a name.</source>
        <translation>Um projecto precisa de um nome.</translation>
    </message>
    <message>
        <source>A project name cannot contain a backslash (\).</source>
        <translation>Um nome de projecto não pode conter uma barra invertida (\).</translation>
    </message>
    <message>
        <source>Choose or add a project first.</source>
        <translation>Escolha ou adicione primeiro um projecto.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar ficheiros</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>Editar ficheiro</translation>
    </message>
    <message>
        <source>Block indent must be a number of columns from 1 to %1.</source>
        <translation>O avanço de bloco deve ser um número de colunas de 1 a %1.</translation>
    </message>
    <message>
        <source>Tab stops must be whole numbers from 1 to %1, separated by spaces or commas, such as &quot;4&quot; or &quot;4 8 12&quot;.</source>
        <translation>As paragens de tabulação devem ser números inteiros de 1 a %1, separados por espaços ou vírgulas, como &quot;4&quot; ou &quot;4 8 12&quot;.</translation>
    </message>
    <message>
        <source>The colors of &quot;%1&quot; are out of range. Choose its text and background colors again.</source>
        <translation>As cores de &quot;%1&quot; estão fora do intervalo. Escolha novamente as cores do texto e do fundo.</translation>
    </message>
    <message>
        <source>The colors cannot be saved to &quot;%1&quot;.</source>
        <translation>As cores não podem ser guardadas em &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
