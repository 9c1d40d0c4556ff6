<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>TfOrdalune</name>
    <message>
        <source>Clear</source>
        <extracomment>A button&apos;s label, at most 88 px of the window font: it empties the selected cell. Clear all, beside it, empties the whole board; a listener hears only the two names, so the two labels must not read as the same action.</extracomment>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear all</source>
        <extracomment>A button&apos;s label, at most 88 px of the window font: it empties the whole board. Clear, beside it, empties the selected cell only: say &quot;all&quot; or &quot;start over&quot;, with no verb that the help memo uses for Clear.</extracomment>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A button&apos;s label, at most 88 px of the window font: it checks the numbers written.</extracomment>
        <translation>完成</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button&apos;s label, at most 88 px of the window font: after a failed check it writes the solution into the board.</extracomment>
        <translation>顯示答案</translation>
    </message>
    <message>
        <source>Ordalune</source>
        <translation>Ordalune</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>謎題</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新謎題</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>謎題大小</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>來源與版權</translation>
    </message>
    <message>
        <source>&quot;Duzori zid Ozozori&quot; website</source>
        <translation>「Duzori zid Ozozori」網站</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <translation>邏輯遊戲：Ordalune</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>規則</translation>
    </message>
    <message>
        <source>About &quot;Ordalune&quot;</source>
        <translation>關於 Ordalune</translation>
    </message>
    <message>
        <source>You have successfully solved this Ordalune puzzle!</source>
        <translation>恭喜！你成功解開了這道 Ordalune 謎題！</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Ordalune puzzle !</source>
        <translation>很可惜，你填的數字不是這道 Ordalune 謎題的正確解答！</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>selected</source>
        <extracomment>A cell&apos;s state, spoken after its place and content (&quot;row 2, column 3, 5, selected&quot;) or after its content in a whole row (&quot;5 selected&quot;): agrees with the word for a cell.</extracomment>
        <translation>已選取</translation>
    </message>
    <message>
        <source>focused</source>
        <extracomment>A cell&apos;s state, spoken after its place and content: the cell has the keyboard focus but is not selected. Agrees with the word for a cell; say it as the desktop&apos;s screen readers say &quot;focused&quot;.</extracomment>
        <translation>有焦點</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell&apos;s place: %1 its row, %2 its column, counted from 1. Spoken before the cell&apos;s content and state (&quot;row 2, column 3, empty, selected&quot;) and inside the clue marks&apos; names.</extracomment>
        <translation>第 %1 列，第 %2 欄</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell&apos;s content when it holds no number, spoken after its place (&quot;row 2, column 3, empty&quot;) or in a whole row (&quot;5, empty, 3&quot;): agrees with the word for a cell.</extracomment>
        <translation>空白</translation>
    </message>
    <message>
        <source>%1 is greater than %2</source>
        <extracomment>A comparison mark&apos;s name: %1 and %2 are the two cells&apos; places (&quot;row 1, column 1&quot;), whose numbers the mark compares; the comparison agrees with the word for a cell.</extracomment>
        <translation>%1大於%2</translation>
    </message>
    <message>
        <source>%1 is less than %2</source>
        <extracomment>A comparison mark&apos;s name: %1 and %2 are the two cells&apos; places (&quot;row 1, column 1&quot;), whose numbers the mark compares; the comparison agrees with the word for a cell.</extracomment>
        <translation>%1小於%2</translation>
    </message>
    <message>
        <source>%1 minus %2 is %3</source>
        <extracomment>A difference mark&apos;s name: %1 and %2 are the two cells&apos; places (&quot;row 1, column 1&quot;), %3 the difference of their numbers.</extracomment>
        <translation>%1減%2等於 %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>A whole row read out: %1 the row&apos;s number, %2 its cells&apos; contents and states joined by commas (&quot;5, empty, 3 selected&quot;).</extracomment>
        <translation>第 %1 列：%2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>A whole column read out: %1 the column&apos;s number, %2 its cells&apos; contents and states joined by commas (&quot;5, empty, 3 selected&quot;).</extracomment>
        <translation>第 %1 欄：%2</translation>
    </message>
    <message>
        <source>deselected</source>
        <extracomment>Spoken alone when the player deselects the focused cell: agrees with the word for a cell; say it as the desktop&apos;s screen readers say &quot;unselected&quot;.</extracomment>
        <translation>已取消選取</translation>
    </message>
    <message>
        <source>edge</source>
        <extracomment>Spoken alone when an arrow key meets the board&apos;s edge.</extracomment>
        <translation>已到邊緣</translation>
    </message>
    <message>
        <source>board empty</source>
        <extracomment>Spoken alone when Clear all has emptied every cell of the board.</extracomment>
        <translation>盤面已清空</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The board&apos;s name, as a screen reader names the grid of cells.</extracomment>
        <translation>盤面</translation>
    </message>
    <message>
        <source>%1 by %1 cells. F6 enters and leaves the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution.</source>
        <translation>%1 乘 %1 個格子。F6 進入和離開盤面；方向鍵移動，數字鍵填寫，Delete 清除，R 朗讀該列，C 朗讀該欄；Alt+S 顯示答案。</translation>
    </message>
    <message>
        <source>F6 enters the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution; Ctrl+N starts a new puzzle.</source>
        <translation>F6 進入盤面；方向鍵移動，數字鍵填寫，Delete 清除，R 朗讀該列，C 朗讀該欄；Alt+S 顯示答案；Ctrl+N 開始新謎題。</translation>
    </message>
    <message numerus="yes">
        <source>new %1 by %1 puzzle, %n clues</source>
        <extracomment>Spoken at a new puzzle: %1 its size (&quot;new 6 by 6 puzzle&quot;), %n its number of clues. Say the size in words, as in &quot;%1 by %1 cells&quot;: a speech synthesiser spells a letter x.</extracomment>
        <translation>
            <numerusform>新謎題，%1 乘 %1，%n 個提示</numerusform>
        </translation>
    </message>
    <message>
        <source>next puzzle %1 by %1</source>
        <extracomment>Spoken when the player chooses the next puzzle&apos;s size: %1 the size (&quot;next puzzle 5 by 5&quot;). Say the size in words, as in &quot;%1 by %1 cells&quot;: a speech synthesiser spells a letter x.</extracomment>
        <translation>下一題 %1 乘 %1</translation>
    </message>
    <message>
        <source>greater than right</source>
        <extracomment>A clue heard on a cell: its number is greater than that of the cell on its right. Short; agrees with the word for a cell (Feld, case, casilla, pole, ...).</extracomment>
        <translation>大於右格</translation>
    </message>
    <message>
        <source>greater than below</source>
        <extracomment>A clue heard on a cell: greater than the cell below it.</extracomment>
        <translation>大於下格</translation>
    </message>
    <message>
        <source>greater than left</source>
        <extracomment>A clue heard on a cell: greater than the cell on its left.</extracomment>
        <translation>大於左格</translation>
    </message>
    <message>
        <source>greater than above</source>
        <extracomment>A clue heard on a cell: greater than the cell above it.</extracomment>
        <translation>大於上格</translation>
    </message>
    <message>
        <source>less than right</source>
        <extracomment>A clue heard on a cell: its number is less than that of the cell on its right.</extracomment>
        <translation>小於右格</translation>
    </message>
    <message>
        <source>less than below</source>
        <extracomment>A clue heard on a cell: less than the cell below it.</extracomment>
        <translation>小於下格</translation>
    </message>
    <message>
        <source>less than left</source>
        <extracomment>A clue heard on a cell: less than the cell on its left.</extracomment>
        <translation>小於左格</translation>
    </message>
    <message>
        <source>less than above</source>
        <extracomment>A clue heard on a cell: less than the cell above it.</extracomment>
        <translation>小於上格</translation>
    </message>
    <message>
        <source>%1 more than right</source>
        <extracomment>A difference clue heard on a cell: its number is %1 more than that of the cell on its right. Agrees with the word for a cell.</extracomment>
        <translation>比右格大 %1</translation>
    </message>
    <message>
        <source>%1 more than below</source>
        <extracomment>A difference clue heard on a cell: %1 more than the cell below it.</extracomment>
        <translation>比下格大 %1</translation>
    </message>
    <message>
        <source>%1 less than left</source>
        <extracomment>A difference clue heard on a cell: %1 less than the cell on its left.</extracomment>
        <translation>比左格小 %1</translation>
    </message>
    <message>
        <source>%1 less than above</source>
        <extracomment>A difference clue heard on a cell: %1 less than the cell above it.</extracomment>
        <translation>比上格小 %1</translation>
    </message>
    <message>
        <source>solution shown, %1</source>
        <extracomment>Show was pressed: the solution is on the board; %1 is the first cell&apos;s name (&quot;row 1, column 1, 4, focused&quot;), told with it in one utterance.</extracomment>
        <translation>已顯示答案，%1</translation>
    </message>
    <message>
        <source>no cell selected</source>
        <extracomment>A digit or Delete did nothing: no cell is selected to write into.</extracomment>
        <translation>未選取格子</translation>
    </message>
    <message>
        <source>only 1 to %1</source>
        <extracomment>A digit key did nothing: the board takes only the numbers 1 to %1.</extracomment>
        <translation>只能填 1 到 %1</translation>
    </message>
    <message>
        <source>board locked</source>
        <extracomment>A digit or Delete did nothing: the board was checked (or shown) and takes no more numbers until a new puzzle.</extracomment>
        <translation>盤面已鎖定</translation>
    </message>
    <message>
        <source>Show only after a failed check</source>
        <extracomment>Alt+S did nothing: the Show button works only after a failed check.</extracomment>
        <translation>檢查未通過後才能顯示答案</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <source>Ordalune rules:</source>
        <extracomment>The rules memo&apos;s heading, followed by its four numbered rules, one paragraph each.</extracomment>
        <translation>Ordalune 規則：</translation>
    </message>
    <message>
        <source>1. In each field of the NxN grid, write numbers from 1 to N.</source>
        <extracomment>A paragraph of the rules memo (one line): a field is a cell of the board.</extracomment>
        <translation>1. 在 N×N 方格的每一格中填入 1 到 N 的數字。</translation>
    </message>
    <message>
        <source>2. In each row and each column, each number must be written exactly once.</source>
        <extracomment>A paragraph of the rules memo (one line).</extracomment>
        <translation>2. 每一列和每一欄中，每個數字都必須剛好出現一次。</translation>
    </message>
    <message>
        <source>3. A comparison operator between two fields indicates which of these fields&apos; numbers is the biggest (&gt;) resp. smallest (&lt;).</source>
        <extracomment>A paragraph of the rules memo (two lines): the comparison signs between two cells.</extracomment>
        <translation>3. 兩格之間的比較符號表示這兩格中哪個數字較大（&gt;）或較小（&lt;）。</translation>
    </message>
    <message>
        <source>4. A number between two fields indicates the difference of these fields&apos; numbers.</source>
        <extracomment>A paragraph of the rules memo (one line): the difference marks between two cells.</extracomment>
        <translation>4. 兩格之間的數字表示這兩格數字的差。</translation>
    </message>
    <message>
        <source>Ordalune application help:</source>
        <extracomment>The help memo&apos;s heading, followed by two paragraphs.</extracomment>
        <translation>Ordalune 說明：</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <extracomment>The About box&apos;s first line.</extracomment>
        <translation>邏輯遊戲：Ordalune</translation>
    </message>
    <message>
        <source>and difference operations are fulfilled.</source>
        <extracomment>The second half of the sentence that &quot;Fill the grid fields with numbers from 1 to N, in a way, that all comparison relationships &quot; begins.</extracomment>
        <translation>的數字，使所有比較關係和差值都成立。</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation, as in its file name: it names the release month.</extracomment>
        <translation>zh_TW</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The release month in the About box&apos;s version line: %1 the month&apos;s name, %2 the year.</extracomment>
        <translation>%2年%1</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <extracomment>A paragraph of the help memo (three lines). &quot;Clear&quot; is the label of the button that empties the selected cell: quote its label as translated, and describe it with its own verb, never with the verb of Clear all, which empties the whole board.</extracomment>
        <translation>點按要填數字的格子，再點按數字按鈕，把數字填入選取的格子。「清除」按鈕會清除選取格子裡的數字。</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <extracomment>A paragraph of the help memo (two lines). &quot;Done&quot; is the button&apos;s label, as translated.</extracomment>
        <translation>填完所有數字後，按下「完成」按鈕檢查答案。</translation>
    </message>
    <message>
        <source>Fill the grid fields with numbers from 1 to N, in a way, that all comparison relationships </source>
        <extracomment>The first half of one sentence of the About box: the next piece, &quot;and difference operations are fulfilled.&quot;, follows directly. Keep the space at the end.</extracomment>
        <translation>在方格的每一格中填入 1 到 N </translation>
    </message>
    <message>
        <source>Version %1, %2, by the Ordalune authors (%3).</source>
        <extracomment>A line of the About box: %1 the version, %2 the release month, %3 the authors&apos; web address.</extracomment>
        <translation>版本 %1，%2，Ordalune 作者（%3）。</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <extracomment>The About box&apos;s last line. &quot;Source and copyright&quot; is the Help menu&apos;s entry, as translated.</extracomment>
        <translation>另請參閱：來源與版權。</translation>
    </message>
    <message>
        <source>The Ordalune puzzle was found on the puzzle website %1. </source>
        <extracomment>The first sentence of the credits box&apos;s one paragraph, where the puzzle was found (not where it comes from): %1 the website&apos;s address. The next sentence follows directly: keep the space at the end.</extracomment>
        <translation>Ordalune 謎題見於謎題網站 %1。 </translation>
    </message>
    <message>
        <source>This logic puzzle, also known under another name, is a variant of a grid puzzle built on comparison signs; it may first have been published in a Japanese puzzle magazine, in its issue of June 2001, and may be in the public domain. </source>
        <extracomment>The second sentence of the credits box&apos;s paragraph: both &quot;may&quot; are guesses. The last sentence follows directly: keep the space at the end.</extracomment>
        <translation>這個邏輯謎題另有其他名稱，是一種以比較符號為基礎的方格謎題；它可能最早刊登於某本日本謎題雜誌的 2001 年 6 月號，並可能屬於公有領域。 </translation>
    </message>
    <message>
        <source>The Ordalune application is freeware and open source, like all the puzzle and other applications on the Ordalune authors&apos; website %1.</source>
        <extracomment>The last sentence of the credits box&apos;s paragraph: %1 the authors&apos; web address.</extracomment>
        <translation>Ordalune 應用程式是免費的開放原始碼軟體，Ordalune 作者網站 %1 上的所有謎題和其他應用程式也都是如此。</translation>
    </message>
</context>
</TS>
