<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>TfOrdalune</name>
    <message>
        <source>Clear</source>
        <extracomment>A button&apos;s label, at most 88 px of the window font: it empties the selected cell. Clear all, beside it, empties the whole board; a listener hears only the two names, so the two labels must not read as the same action.</extracomment>
        <translation>消去</translation>
    </message>
    <message>
        <source>Clear all</source>
        <extracomment>A button&apos;s label, at most 88 px of the window font: it empties the whole board. Clear, beside it, empties the selected cell only: say &quot;all&quot; or &quot;start over&quot;, with no verb that the help memo uses for Clear.</extracomment>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A button&apos;s label, at most 88 px of the window font: it checks the numbers written.</extracomment>
        <translation>完了</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button&apos;s label, at most 88 px of the window font: after a failed check it writes the solution into the board.</extracomment>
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
        <extracomment>A cell&apos;s state, spoken after its place and content (&quot;row 2, column 3, 5, selected&quot;) or after its content in a whole row (&quot;5 selected&quot;): agrees with the word for a cell.</extracomment>
        <translation>選択中</translation>
    </message>
    <message>
        <source>focused</source>
        <extracomment>A cell&apos;s state, spoken after its place and content: the cell has the keyboard focus but is not selected. Agrees with the word for a cell; say it as the desktop&apos;s screen readers say &quot;focused&quot;.</extracomment>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell&apos;s place: %1 its row, %2 its column, counted from 1. Spoken before the cell&apos;s content and state (&quot;row 2, column 3, empty, selected&quot;) and inside the clue marks&apos; names.</extracomment>
        <translation>%1行目、%2列目</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell&apos;s content when it holds no number, spoken after its place (&quot;row 2, column 3, empty&quot;) or in a whole row (&quot;5, empty, 3&quot;): agrees with the word for a cell.</extracomment>
        <translation>空白</translation>
    </message>
    <message>
        <source>%1 is greater than %2</source>
        <extracomment>A comparison mark&apos;s name: %1 and %2 are the two cells&apos; places (&quot;row 1, column 1&quot;), whose numbers the mark compares; the comparison agrees with the word for a cell.</extracomment>
        <translation>%1は%2より大きい</translation>
    </message>
    <message>
        <source>%1 is less than %2</source>
        <extracomment>A comparison mark&apos;s name: %1 and %2 are the two cells&apos; places (&quot;row 1, column 1&quot;), whose numbers the mark compares; the comparison agrees with the word for a cell.</extracomment>
        <translation>%1は%2より小さい</translation>
    </message>
    <message>
        <source>%1 minus %2 is %3</source>
        <extracomment>A difference mark&apos;s name: %1 and %2 are the two cells&apos; places (&quot;row 1, column 1&quot;), %3 the difference of their numbers.</extracomment>
        <translation>%1から%2を引くと%3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>A whole row read out: %1 the row&apos;s number, %2 its cells&apos; contents and states joined by commas (&quot;5, empty, 3 selected&quot;).</extracomment>
        <translation>%1行目：%2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>A whole column read out: %1 the column&apos;s number, %2 its cells&apos; contents and states joined by commas (&quot;5, empty, 3 selected&quot;).</extracomment>
        <translation>%1列目：%2</translation>
    </message>
    <message>
        <source>deselected</source>
        <extracomment>Spoken alone when the player deselects the focused cell: agrees with the word for a cell; say it as the desktop&apos;s screen readers say &quot;unselected&quot;.</extracomment>
        <translation>選択解除</translation>
    </message>
    <message>
        <source>edge</source>
        <extracomment>Spoken alone when an arrow key meets the board&apos;s edge.</extracomment>
        <translation>盤の端</translation>
    </message>
    <message>
        <source>board empty</source>
        <extracomment>Spoken alone when Clear all has emptied every cell of the board.</extracomment>
        <translation>すべてのマスが空白</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The board&apos;s name, as a screen reader names the grid of cells.</extracomment>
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
    <message numerus="yes">
        <source>new %1 by %1 puzzle, %n clues</source>
        <extracomment>Spoken at a new puzzle: %1 its size (&quot;new 6 by 6 puzzle&quot;), %n its number of clues. Say the size in words, as in &quot;%1 by %1 cells&quot;: a speech synthesiser spells a letter x.</extracomment>
        <translation>
            <numerusform>新しいパズル、%1行%1列、ヒント%n個</numerusform>
        </translation>
    </message>
    <message>
        <source>next puzzle %1 by %1</source>
        <extracomment>Spoken when the player chooses the next puzzle&apos;s size: %1 the size (&quot;next puzzle 5 by 5&quot;). Say the size in words, as in &quot;%1 by %1 cells&quot;: a speech synthesiser spells a letter x.</extracomment>
        <translation>次のパズルは%1行%1列</translation>
    </message>
    <message>
        <source>greater than right</source>
        <extracomment>A clue heard on a cell: its number is greater than that of the cell on its right. Short; agrees with the word for a cell (Feld, case, casilla, pole, ...).</extracomment>
        <translation>右のマスより大きい</translation>
    </message>
    <message>
        <source>greater than below</source>
        <extracomment>A clue heard on a cell: greater than the cell below it.</extracomment>
        <translation>下のマスより大きい</translation>
    </message>
    <message>
        <source>greater than left</source>
        <extracomment>A clue heard on a cell: greater than the cell on its left.</extracomment>
        <translation>左のマスより大きい</translation>
    </message>
    <message>
        <source>greater than above</source>
        <extracomment>A clue heard on a cell: greater than the cell above it.</extracomment>
        <translation>上のマスより大きい</translation>
    </message>
    <message>
        <source>less than right</source>
        <extracomment>A clue heard on a cell: its number is less than that of the cell on its right.</extracomment>
        <translation>右のマスより小さい</translation>
    </message>
    <message>
        <source>less than below</source>
        <extracomment>A clue heard on a cell: less than the cell below it.</extracomment>
        <translation>下のマスより小さい</translation>
    </message>
    <message>
        <source>less than left</source>
        <extracomment>A clue heard on a cell: less than the cell on its left.</extracomment>
        <translation>左のマスより小さい</translation>
    </message>
    <message>
        <source>less than above</source>
        <extracomment>A clue heard on a cell: less than the cell above it.</extracomment>
        <translation>上のマスより小さい</translation>
    </message>
    <message>
        <source>%1 more than right</source>
        <extracomment>A difference clue heard on a cell: its number is %1 more than that of the cell on its right. Agrees with the word for a cell.</extracomment>
        <translation>右のマスより%1大きい</translation>
    </message>
    <message>
        <source>%1 more than below</source>
        <extracomment>A difference clue heard on a cell: %1 more than the cell below it.</extracomment>
        <translation>下のマスより%1大きい</translation>
    </message>
    <message>
        <source>%1 less than left</source>
        <extracomment>A difference clue heard on a cell: %1 less than the cell on its left.</extracomment>
        <translation>左のマスより%1小さい</translation>
    </message>
    <message>
        <source>%1 less than above</source>
        <extracomment>A difference clue heard on a cell: %1 less than the cell above it.</extracomment>
        <translation>上のマスより%1小さい</translation>
    </message>
    <message>
        <source>solution shown, %1</source>
        <extracomment>Show was pressed: the solution is on the board; %1 is the first cell&apos;s name (&quot;row 1, column 1, 4, focused&quot;), told with it in one utterance.</extracomment>
        <translation>解答を表示しました、%1</translation>
    </message>
    <message>
        <source>no cell selected</source>
        <extracomment>A digit or Delete did nothing: no cell is selected to write into.</extracomment>
        <translation>マスが選択されていません</translation>
    </message>
    <message>
        <source>only 1 to %1</source>
        <extracomment>A digit key did nothing: the board takes only the numbers 1 to %1.</extracomment>
        <translation>1 から %1 までのみ</translation>
    </message>
    <message>
        <source>board locked</source>
        <extracomment>A digit or Delete did nothing: the board was checked (or shown) and takes no more numbers until a new puzzle.</extracomment>
        <translation>盤面はロックされています</translation>
    </message>
    <message>
        <source>Show only after a failed check</source>
        <extracomment>Alt+S did nothing: the Show button works only after a failed check.</extracomment>
        <translation>解答は確認で不正解だった後にのみ表示できます</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <source>Ordalune rules:</source>
        <extracomment>The rules memo&apos;s heading, followed by its four numbered rules, one paragraph each.</extracomment>
        <translation>Ordalune のルール：</translation>
    </message>
    <message>
        <source>1. In each field of the NxN grid, write numbers from 1 to N.</source>
        <extracomment>A paragraph of the rules memo (one line): a field is a cell of the board.</extracomment>
        <translation>1. N×N のマス目の各マスに、1 から N までの数字を書き入れます。</translation>
    </message>
    <message>
        <source>2. In each row and each column, each number must be written exactly once.</source>
        <extracomment>A paragraph of the rules memo (one line).</extracomment>
        <translation>2. どの行にもどの列にも、各数字をちょうど 1 回ずつ書き入れます。</translation>
    </message>
    <message>
        <source>3. A comparison operator between two fields indicates which of these fields&apos; numbers is the biggest (&gt;) resp. smallest (&lt;).</source>
        <extracomment>A paragraph of the rules memo (two lines): the comparison signs between two cells.</extracomment>
        <translation>3. 2 つのマスの間の不等号は、そのマスの数字のどちらが大きいか（&gt;）、小さいか（&lt;）を示します。</translation>
    </message>
    <message>
        <source>4. A number between two fields indicates the difference of these fields&apos; numbers.</source>
        <extracomment>A paragraph of the rules memo (one line): the difference marks between two cells.</extracomment>
        <translation>4. 2 つのマスの間の数字は、そのマスの数字の差を示します。</translation>
    </message>
    <message>
        <source>Ordalune application help:</source>
        <extracomment>The help memo&apos;s heading, followed by two paragraphs.</extracomment>
        <translation>Ordalune のヘルプ：</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <extracomment>The About box&apos;s first line.</extracomment>
        <translation>ロジックゲーム：Ordalune</translation>
    </message>
    <message>
        <source>and difference operations are fulfilled.</source>
        <extracomment>The second half of the sentence that &quot;Fill the grid fields with numbers from 1 to N, in a way, that all comparison relationships &quot; begins.</extracomment>
        <translation>までの数字を入れ、すべての大小関係と差の条件が成り立つようにします。</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation, as in its file name: it names the release month.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The release month in the About box&apos;s version line: %1 the month&apos;s name, %2 the year.</extracomment>
        <translation>%2年%1</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <extracomment>A paragraph of the help memo (three lines). &quot;Clear&quot; is the label of the button that empties the selected cell: quote its label as translated, and describe it with its own verb, never with the verb of Clear all, which empties the whole board.</extracomment>
        <translation>数字を入れたいマスをクリックし、次に数字ボタンをクリックすると、選択したマスにその数字が書き込まれます。「消去」ボタンを押すと、選択したマスの数字が消えます。</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <extracomment>A paragraph of the help memo (two lines). &quot;Done&quot; is the button&apos;s label, as translated.</extracomment>
        <translation>数字をすべて書き入れたら、「完了」ボタンを押して答えを確認します。</translation>
    </message>
    <message>
        <source>Fill the grid fields with numbers from 1 to N, in a way, that all comparison relationships </source>
        <extracomment>The first half of one sentence of the About box: the next piece, &quot;and difference operations are fulfilled.&quot;, follows directly. Keep the space at the end.</extracomment>
        <translation>マスに 1 から N </translation>
    </message>
    <message>
        <source>Version %1, %2, by the Ordalune authors (%3).</source>
        <extracomment>A line of the About box: %1 the version, %2 the release month, %3 the authors&apos; web address.</extracomment>
        <translation>バージョン %1、%2、Ordalune の作者一同（%3）。</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <extracomment>The About box&apos;s last line. &quot;Source and copyright&quot; is the Help menu&apos;s entry, as translated.</extracomment>
        <translation>「出典と著作権」も参照してください。</translation>
    </message>
    <message>
        <source>The Ordalune puzzle was found on the puzzle website %1. </source>
        <extracomment>The first sentence of the credits box&apos;s one paragraph, where the puzzle was found (not where it comes from): %1 the website&apos;s address. The next sentence follows directly: keep the space at the end.</extracomment>
        <translation>Ordalune のパズルは、パズルサイト %1 で見つけたものです。 </translation>
    </message>
    <message>
        <source>This logic puzzle, also known under another name, is a variant of a grid puzzle built on comparison signs; it may first have been published in a Japanese puzzle magazine, in its issue of June 2001, and may be in the public domain. </source>
        <extracomment>The second sentence of the credits box&apos;s paragraph: both &quot;may&quot; are guesses. The last sentence follows directly: keep the space at the end.</extracomment>
        <translation>この論理パズルは別の名前でも知られ、比較記号を使うマス目パズルの一種です。2001 年 6 月号の日本のパズル雑誌で初めて発表された可能性があり、パブリックドメインである可能性があります。 </translation>
    </message>
    <message>
        <source>The Ordalune application is freeware and open source, like all the puzzle and other applications on the Ordalune authors&apos; website %1.</source>
        <extracomment>The last sentence of the credits box&apos;s paragraph: %1 the authors&apos; web address.</extracomment>
        <translation>Ordalune アプリケーションは、Ordalune 作者のウェブサイト %1 にあるほかのパズルやアプリケーションと同じく、無料のオープンソースソフトウェアです。</translation>
    </message>
</context>
</TS>
