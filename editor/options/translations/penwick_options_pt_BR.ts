<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>scrivona::TfrmGenOptions</name>
    <message>
        <source>Auto-indent mode</source>
        <translation>Recuo automático</translation>
    </message>
    <message>
        <source>Use tab cha&amp;racter</source>
        <translation>Usar ca&amp;ractere de tabulação</translation>
    </message>
    <message>
        <source>Smart tab</source>
        <translation>Tabulação inteligente</translation>
    </message>
    <message>
        <source>Optimal fill</source>
        <translation>Preenchimento ideal</translation>
    </message>
    <message>
        <source>Backspace &amp;unindents</source>
        <translation>Backspace &amp;remove o recuo</translation>
    </message>
    <message>
        <source>Cursor through tabs</source>
        <translation>Cursor através das tabulações</translation>
    </message>
    <message>
        <source>Group undo</source>
        <translation>Desfazer em grupo</translation>
    </message>
    <message>
        <source>Cursor beyond EOF</source>
        <translation>Cursor além do fim do arquivo</translation>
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
        <translation>Sobrescrever blocos</translation>
    </message>
    <message>
        <source>Enable selection</source>
        <translation>Permitir seleção</translation>
    </message>
    <message>
        <source>Enable dragging</source>
        <translation>Permitir arrastar</translation>
    </message>
    <message>
        <source>Enable search highlight</source>
        <translation>Destacar resultados da busca</translation>
    </message>
    <message>
        <source>Double click line</source>
        <translation>Clique duplo seleciona a linha</translation>
    </message>
    <message>
        <source>Find te&amp;xt at cursor</source>
        <translation>Localizar te&amp;xto no cursor</translation>
    </message>
    <message>
        <source>Force cut and copy</source>
        <translation>Forçar recortar e copiar</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>Quebra de linha</translation>
    </message>
    <message>
        <source>Show line numbers</source>
        <translation>Mostrar números de linha</translation>
    </message>
    <message>
        <source>Mark wrapped lines</source>
        <translation>Marcar linhas quebradas</translation>
    </message>
    <message>
        <source>Show all characters</source>
        <translation>Mostrar todos os caracteres</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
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
        <translation>Mostrar barra de &amp;status</translation>
    </message>
    <message>
        <source>Display EditTabs on &amp;more than one row if needed</source>
        <translation>Mostrar EditTabs em &amp;mais de uma linha se necessário</translation>
    </message>
    <message>
        <source>Display editor tabs on:</source>
        <translation>Mostrar abas do editor:</translation>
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
        <translation>pixels</translation>
    </message>
    <message>
        <source>Advanced Editor Options</source>
        <translation>Opções avançadas do editor</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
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
        <translation>Recuo de bloco:</translation>
    </message>
    <message>
        <source>Tab stops:</source>
        <translation>Paradas de tabulação:</translation>
    </message>
    <message>
        <source>Quoted Block Character: </source>
        <translation>Caractere de citação de bloco: </translation>
    </message>
    <message>
        <source>&amp;Change Font...</source>
        <translation>&amp;Alterar fonte...</translation>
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
        <translation>Modo de exibição normal</translation>
    </message>
    <message>
        <source>Normal with Page Breaks</source>
        <translation>Normal com quebras de página</translation>
    </message>
    <message>
        <source>Print Layout View</source>
        <translation>Layout de impressão</translation>
    </message>
    <message>
        <source>&amp;Display pages as:</source>
        <translation>E&amp;xibir páginas como:</translation>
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
        <translation>Plano de fundo...</translation>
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
        <translation>Projetos:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Arquivos:</translation>
    </message>
    <message>
        <source>&amp;Start with AutoOpen files</source>
        <translation>&amp;Iniciar com arquivos AutoOpen</translation>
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
        <translation>Exibição do editor</translation>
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
        <translation>&quot;%1&quot; não está instalada; o editor mostra &quot;%2&quot; no lugar.</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; is not installed. Choose one of the fonts the font dialog lists.</source>
        <translation>A fonte &quot;%1&quot; não está instalada. Escolha uma das fontes listadas na caixa de diálogo.</translation>
    </message>
    <message>
        <source>The font size must be from %1 to %2 points.</source>
        <translation>O tamanho da fonte deve ser de %1 a %2 pontos.</translation>
    </message>
    <message>
        <source>Background of &quot;%1&quot;</source>
        <translation>Plano de fundo de &quot;%1&quot;</translation>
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
        <translation>Selecione o esquema de realce a adicionar</translation>
    </message>
    <message>
        <source>Highlighting Schemes (*.xs)</source>
        <translation>Esquemas de realce (*.xs)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read.</source>
        <translation>O arquivo &quot;%1&quot; não pode ser lido.</translation>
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
        <translation>Um filtro é uma linha de máscaras de arquivo.</translation>
    </message>
    <message>
        <source>The scheme file &quot;%1&quot; cannot be read.</source>
        <translation>O arquivo de esquema &quot;%1&quot; não pode ser lido.</translation>
    </message>
    <message>
        <source>The scheme file &quot;%1&quot; cannot be written.</source>
        <translation>O arquivo de esquema &quot;%1&quot; não pode ser gravado.</translation>
    </message>
    <message>
        <source>Enter the name of the project</source>
        <translation>Digite o nome do projeto</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>A project needs a name.</source>
        <translation>Um projeto precisa de um nome.</translation>
    </message>
    <message>
        <source>A project name cannot contain a backslash (\).</source>
        <translation>Um nome de projeto não pode conter uma barra invertida (\).</translation>
    </message>
    <message>
        <source>Choose or add a project first.</source>
        <translation>Escolha ou adicione um projeto primeiro.</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar arquivos</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>Editar arquivo</translation>
    </message>
    <message>
        <source>Block indent must be a number of columns from 1 to %1.</source>
        <translation>O recuo de bloco deve ser um número de colunas de 1 a %1.</translation>
    </message>
    <message>
        <source>Tab stops must be whole numbers from 1 to %1, separated by spaces or commas, such as &quot;4&quot; or &quot;4 8 12&quot;.</source>
        <translation>As paradas de tabulação devem ser números inteiros de 1 a %1, separados por espaços ou vírgulas, como &quot;4&quot; ou &quot;4 8 12&quot;.</translation>
    </message>
    <message>
        <source>The colors of &quot;%1&quot; are out of range. Choose its text and background colors again.</source>
        <translation>As cores de &quot;%1&quot; estão fora do intervalo. Escolha novamente as cores do texto e do plano de fundo.</translation>
    </message>
    <message>
        <source>The colors cannot be saved to &quot;%1&quot;.</source>
        <translation>As cores não podem ser salvas em &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
