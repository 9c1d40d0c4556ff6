<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>TfOrdalune</name>
    <message>
        <source>Clear</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Solução</translation>
    </message>
    <message>
        <source>Ordalune</source>
        <translation>Ordalune</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>Tamanho da grelha</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>Origem e direitos de autor</translation>
    </message>
    <message>
        <source>&quot;Duzori zid Ozozori&quot; website</source>
        <translation>Sítio web «Duzori zid Ozozori»</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <translation>Jogo de lógica: Ordalune.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>About &quot;Ordalune&quot;</source>
        <translation>Sobre o Ordalune</translation>
    </message>
    <message>
        <source>You have successfully solved this Ordalune puzzle!</source>
        <translation>Parabéns! Resolveu este quebra-cabeças Ordalune!</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Ordalune puzzle !</source>
        <translation>Que pena! Os seus números não formam uma solução válida deste quebra-cabeças Ordalune!</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>selected</source>
        <translation>selecionada</translation>
    </message>
    <message>
        <source>focused</source>
        <translation>com foco</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>greater than %1</source>
        <translation>maior do que %1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>menor do que %1</translation>
    </message>
    <message>
        <source>%1 more than %2</source>
        <translation>%1 a mais do que %2</translation>
    </message>
    <message>
        <source>%1 less than %2</source>
        <translation>%1 a menos do que %2</translation>
    </message>
    <message>
        <source>%1 is greater than %2</source>
        <translation>%1 é maior do que %2</translation>
    </message>
    <message>
        <source>%1 is less than %2</source>
        <translation>%1 é menor do que %2</translation>
    </message>
    <message>
        <source>%1 minus %2 is %3</source>
        <translation>%1 menos %2 é igual a %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>coluna %1: %2</translation>
    </message>
    <message>
        <source>deselected</source>
        <translation>desselecionada</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>limite</translation>
    </message>
    <message>
        <source>board empty</source>
        <translation>tabuleiro vazio</translation>
    </message>
    <message numerus="yes">
        <source>new %1 x %1 puzzle, %n clues</source>
        <translation>
            <numerusform>novo quebra-cabeças %1 por %1, %n pista</numerusform>
            <numerusform>novo quebra-cabeças %1 por %1, %n pistas</numerusform>
        </translation>
    </message>
    <message>
        <source>next puzzle %1 x %1</source>
        <translation>próximo quebra-cabeças %1 por %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>%1 by %1 cells. F6 enters and leaves the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution.</source>
        <translation>%1 por %1 casas. F6 entra no tabuleiro e sai dele; as setas movem, os algarismos escrevem, Delete apaga, R lê a linha, C a coluna; Alt+S mostra a solução.</translation>
    </message>
    <message>
        <source>F6 enters the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution; Ctrl+N starts a new puzzle.</source>
        <translation>F6 entra no tabuleiro; as setas movem, os algarismos escrevem, Delete apaga, R lê a linha, C a coluna; Alt+S mostra a solução; Ctrl+N começa um novo quebra-cabeças.</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <source>en</source>
        <comment>the language of this translation, as in its file name</comment>
        <translation>pt</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the release month: the month&apos;s name, then the year</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Ordalune rules:</source>
        <translation>Regras do Ordalune:</translation>
    </message>
    <message>
        <source>1. In each field of the NxN grid, write numbers from 1 to N.</source>
        <translation>1. Em cada casa da grelha NxN, escreva um número de 1 a N.</translation>
    </message>
    <message>
        <source>2. In each row and each column, each number must be written exactly once.</source>
        <translation>2. Em cada linha e em cada coluna, cada número tem de aparecer exatamente uma vez.</translation>
    </message>
    <message>
        <source>3. A comparison operator between two fields indicates which of these fields&apos; numbers is the biggest (&gt;) resp. smallest (&lt;).</source>
        <translation>3. Um sinal de comparação entre duas casas indica qual dos seus números é o maior (&gt;) ou o menor (&lt;).</translation>
    </message>
    <message>
        <source>4. A number between two fields indicates the difference of these fields&apos; numbers.</source>
        <translation>4. Um número entre duas casas indica a diferença entre os seus números.</translation>
    </message>
    <message>
        <source>Ordalune application help:</source>
        <translation>Ajuda do Ordalune:</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <comment>&quot;Clear&quot; is the button&apos;s text</comment>
        <translation>Clique na casa onde quer colocar um número e, depois, num botão de número para o escrever na casa selecionada. O botão «Apagar» apaga o número da casa selecionada.</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <comment>&quot;Done&quot; is the button&apos;s text</comment>
        <translation>Quando tiver escrito todos os números, clique no botão «Pronto» para verificar a solução.</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <translation>Jogo de lógica: Ordalune.</translation>
    </message>
    <message>
        <source>Fill the grid fields with numbers from 1 to N, in a way, that all comparison relationships </source>
        <comment>joined directly to the next piece: ends with a space</comment>
        <translation>Preencha as casas da grelha com números de 1 a N, de modo que todas as relações de comparação </translation>
    </message>
    <message>
        <source>and difference operations are fulfilled.</source>
        <translation>e de diferença sejam cumpridas.</translation>
    </message>
    <message>
        <source>Version %1, %2, by the Ordalune authors (%3).</source>
        <comment>the version, the release month, the authors&apos; web address</comment>
        <translation>Versão %1, %2, pelos autores do Ordalune (%3).</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <comment>&quot;Source and copyright&quot; is the Help menu&apos;s entry</comment>
        <translation>Ver também: Origem e direitos de autor.</translation>
    </message>
    <message>
        <source>The Ordalune puzzle was found on the puzzle website %1. </source>
        <comment>the website&apos;s address; joined directly to the next piece: ends with a space</comment>
        <translation>O quebra-cabeças Ordalune foi encontrado no sítio web de quebra-cabeças %1. </translation>
    </message>
    <message>
        <source>This logic puzzle, also known under another name, is a variant of a grid puzzle built on comparison signs; it may first have been published in a Japanese puzzle magazine, in its issue of June 2001, and may be in the public domain. </source>
        <comment>joined directly to the next piece: ends with a space</comment>
        <translation>Este quebra-cabeças lógico, também conhecido por outro nome, é uma variante de um quebra-cabeças de grelha baseado em sinais de comparação; poderá ter sido publicado pela primeira vez numa revista japonesa de quebra-cabeças, na edição de junho de 2001, e poderá estar no domínio público. </translation>
    </message>
    <message>
        <source>The Ordalune application is freeware and open source, like all the puzzle and other applications on the Ordalune authors&apos; website %1.</source>
        <comment>the authors&apos; web address</comment>
        <translation>A aplicação Ordalune é gratuita e de código aberto, como todas as aplicações de quebra-cabeças e outras do sítio web dos autores do Ordalune %1.</translation>
    </message>
</context>
</TS>
