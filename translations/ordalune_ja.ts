<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TfOrdalune</name>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>解答</translation>
    </message>
    <message>
        <source>Ordalune</source>
        <translation>Ordalune</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>パズル</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>パズルのサイズ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>出典と著作権</translation>
    </message>
    <message>
        <source>&quot;Duzori zid Ozozori&quot; website</source>
        <translation>「Duzori zid Ozozori」のウェブサイト</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Ordalune について</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <translation>ロジックゲーム：Ordalune</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>About &quot;Ordalune&quot;</source>
        <translation>Ordalune について</translation>
    </message>
    <message>
        <source>You have successfully solved this Ordalune puzzle!</source>
        <translation>おめでとうございます！この Ordalune パズルを解きました！</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Ordalune puzzle !</source>
        <translation>残念！入力した数字は、この Ordalune パズルの正しい解答ではありません！</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>selected</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>focused</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1行目、%2列目</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>greater than %1</source>
        <translation>%1より大きい</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>%1より小さい</translation>
    </message>
    <message>
        <source>%1 more than %2</source>
        <translation>%2より%1大きい</translation>
    </message>
    <message>
        <source>%1 less than %2</source>
        <translation>%2より%1小さい</translation>
    </message>
    <message>
        <source>%1 is greater than %2</source>
        <translation>%1は%2より大きい</translation>
    </message>
    <message>
        <source>%1 is less than %2</source>
        <translation>%1は%2より小さい</translation>
    </message>
    <message>
        <source>%1 minus %2 is %3</source>
        <translation>%1から%2を引くと%3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>%1行目：%2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>%1列目：%2</translation>
    </message>
    <message>
        <source>deselected</source>
        <translation>選択解除</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>盤の端</translation>
    </message>
    <message>
        <source>board empty</source>
        <translation>すべてのマスが空白</translation>
    </message>
    <message numerus="yes">
        <source>new %1 x %1 puzzle, %n clues</source>
        <translation>
            <numerusform>新しいパズル、%1行%1列、ヒント%n個</numerusform>
        </translation>
    </message>
    <message>
        <source>next puzzle %1 x %1</source>
        <translation>次のパズルは%1行%1列</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>%1 by %1 cells. F6 enters and leaves the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution.</source>
        <translation>%1行%1列のマス目。F6 で盤面に出入りします。矢印キーで移動、数字キーで書き込み、Delete で消去、R で行、C で列を読み上げ、Alt+S で解答を表示します。</translation>
    </message>
    <message>
        <source>F6 enters the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution; Ctrl+N starts a new puzzle.</source>
        <translation>F6 で盤面に入ります。矢印キーで移動、数字キーで書き込み、Delete で消去、R で行、C で列を読み上げ、Alt+S で解答を表示、Ctrl+N で新しいパズルを始めます。</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <source>en</source>
        <comment>the language of this translation, as in its file name</comment>
        <translation>ja</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the release month: the month&apos;s name, then the year</comment>
        <translation>%2年%1</translation>
    </message>
    <message>
        <source>Ordalune rules:</source>
        <translation>Ordalune のルール：</translation>
    </message>
    <message>
        <source>1. In each field of the NxN grid, write numbers from 1 to N.</source>
        <translation>1. N×N のマス目の各マスに、1 から N までの数字を書き入れます。</translation>
    </message>
    <message>
        <source>2. In each row and each column, each number must be written exactly once.</source>
        <translation>2. どの行にもどの列にも、各数字をちょうど 1 回ずつ書き入れます。</translation>
    </message>
    <message>
        <source>3. A comparison operator between two fields indicates which of these fields&apos; numbers is the biggest (&gt;) resp. smallest (&lt;).</source>
        <translation>3. 2 つのマスの間の不等号は、そのマスの数字のどちらが大きいか（&gt;）、小さいか（&lt;）を示します。</translation>
    </message>
    <message>
        <source>4. A number between two fields indicates the difference of these fields&apos; numbers.</source>
        <translation>4. 2 つのマスの間の数字は、そのマスの数字の差を示します。</translation>
    </message>
    <message>
        <source>Ordalune application help:</source>
        <translation>Ordalune のヘルプ：</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <comment>&quot;Clear&quot; is the button&apos;s text</comment>
        <translation>数字を入れたいマスをクリックし、次に数字ボタンをクリックすると、選択したマスにその数字が書き込まれます。「消去」ボタンを押すと、選択したマスの数字が消えます。</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <comment>&quot;Done&quot; is the button&apos;s text</comment>
        <translation>数字をすべて書き入れたら、「完了」ボタンを押して答えを確認します。</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <translation>ロジックゲーム：Ordalune</translation>
    </message>
    <message>
        <source>Fill the grid fields with numbers from 1 to N, in a way, that all comparison relationships </source>
        <comment>joined directly to the next piece: ends with a space</comment>
        <translation>マスに 1 から N </translation>
    </message>
    <message>
        <source>and difference operations are fulfilled.</source>
        <translation>までの数字を入れ、すべての大小関係と差の条件が成り立つようにします。</translation>
    </message>
    <message>
        <source>Version %1, %2, by the Ordalune authors (%3).</source>
        <comment>the version, the release month, the authors&apos; web address</comment>
        <translation>バージョン %1、%2、Ordalune の作者一同（%3）。</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <comment>&quot;Source and copyright&quot; is the Help menu&apos;s entry</comment>
        <translation>「出典と著作権」も参照してください。</translation>
    </message>
    <message>
        <source>The Ordalune puzzle was found on the puzzle website %1. </source>
        <comment>the website&apos;s address; joined directly to the next piece: ends with a space</comment>
        <translation>Ordalune のパズルは、パズルサイト %1 で見つけたものです。 </translation>
    </message>
    <message>
        <source>This logic puzzle, also known under another name, is a variant of a grid puzzle built on comparison signs; it may first have been published in a Japanese puzzle magazine, in its issue of June 2001, and may be in the public domain. </source>
        <comment>joined directly to the next piece: ends with a space</comment>
        <translation>この論理パズルは別の名前でも知られ、比較記号を使うマス目パズルの一種です。2001 年 6 月号の日本のパズル雑誌で初めて発表された可能性があり、パブリックドメインである可能性があります。 </translation>
    </message>
    <message>
        <source>The Ordalune application is freeware and open source, like all the puzzle and other applications on the Ordalune authors&apos; website %1.</source>
        <comment>the authors&apos; web address</comment>
        <translation>Ordalune アプリケーションは、Ordalune 作者のウェブサイト %1 にあるほかのパズルやアプリケーションと同じく、無料のオープンソースソフトウェアです。</translation>
    </message>
</context>
</TS>
