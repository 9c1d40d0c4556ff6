<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TfOrdalune</name>
    <message>
        <source>Clear</source>
        <extracomment>A button&apos;s label, at most 88 px of the window font: it empties the selected cell. Clear all, beside it, empties the whole board; a listener hears only the two names, so the two labels must not read as the same action.</extracomment>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Clear all</source>
        <extracomment>A button&apos;s label, at most 88 px of the window font: it empties the whole board. Clear, beside it, empties the selected cell only: say &quot;all&quot; or &quot;start over&quot;, with no verb that the help memo uses for Clear.</extracomment>
        <translation>Заново</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A button&apos;s label, at most 88 px of the window font: it checks the numbers written.</extracomment>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button&apos;s label, at most 88 px of the window font: after a failed check it writes the solution into the board.</extracomment>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>Ordalune</source>
        <translation>Ordalune</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Головоломка</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новая</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>Размер поля</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>Источник и авторские права</translation>
    </message>
    <message>
        <source>&quot;Duzori zid Ozozori&quot; website</source>
        <translation>Сайт «Duzori zid Ozozori»</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <translation>Логическая игра: Ordalune.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>About &quot;Ordalune&quot;</source>
        <translation>О программе «Ordalune»</translation>
    </message>
    <message>
        <source>You have successfully solved this Ordalune puzzle!</source>
        <translation>Вы успешно решили эту головоломку Ordalune!</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Ordalune puzzle !</source>
        <translation>Увы, ваши числа — неверное решение этой головоломки Ordalune!</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>selected</source>
        <extracomment>A cell&apos;s state, spoken after its place and content (&quot;row 2, column 3, 5, selected&quot;) or after its content in a whole row (&quot;5 selected&quot;): agrees with the word for a cell.</extracomment>
        <translation>выбрана</translation>
    </message>
    <message>
        <source>focused</source>
        <extracomment>A cell&apos;s state, spoken after its place and content: the cell has the keyboard focus but is not selected. Agrees with the word for a cell; say it as the desktop&apos;s screen readers say &quot;focused&quot;.</extracomment>
        <translation>в фокусе</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell&apos;s place: %1 its row, %2 its column, counted from 1. Spoken before the cell&apos;s content and state (&quot;row 2, column 3, empty, selected&quot;) and inside the clue marks&apos; names.</extracomment>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell&apos;s content when it holds no number, spoken after its place (&quot;row 2, column 3, empty&quot;) or in a whole row (&quot;5, empty, 3&quot;): agrees with the word for a cell.</extracomment>
        <translation>пусто</translation>
    </message>
    <message>
        <source>%1 is greater than %2</source>
        <extracomment>A comparison mark&apos;s name: %1 and %2 are the two cells&apos; places (&quot;row 1, column 1&quot;), whose numbers the mark compares; the comparison agrees with the word for a cell.</extracomment>
        <translation>%1 больше, чем %2</translation>
    </message>
    <message>
        <source>%1 is less than %2</source>
        <extracomment>A comparison mark&apos;s name: %1 and %2 are the two cells&apos; places (&quot;row 1, column 1&quot;), whose numbers the mark compares; the comparison agrees with the word for a cell.</extracomment>
        <translation>%1 меньше, чем %2</translation>
    </message>
    <message>
        <source>%1 minus %2 is %3</source>
        <extracomment>A difference mark&apos;s name: %1 and %2 are the two cells&apos; places (&quot;row 1, column 1&quot;), %3 the difference of their numbers.</extracomment>
        <translation>%1 минус %2 равно %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>A whole row read out: %1 the row&apos;s number, %2 its cells&apos; contents and states joined by commas (&quot;5, empty, 3 selected&quot;).</extracomment>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>A whole column read out: %1 the column&apos;s number, %2 its cells&apos; contents and states joined by commas (&quot;5, empty, 3 selected&quot;).</extracomment>
        <translation>столбец %1: %2</translation>
    </message>
    <message>
        <source>deselected</source>
        <extracomment>Spoken alone when the player deselects the focused cell: agrees with the word for a cell; say it as the desktop&apos;s screen readers say &quot;unselected&quot;.</extracomment>
        <translation>выбор снят</translation>
    </message>
    <message>
        <source>edge</source>
        <extracomment>Spoken alone when an arrow key meets the board&apos;s edge.</extracomment>
        <translation>край</translation>
    </message>
    <message>
        <source>board empty</source>
        <extracomment>Spoken alone when Clear all has emptied every cell of the board.</extracomment>
        <translation>поле очищено</translation>
    </message>
    <message numerus="yes">
        <source>new %1 by %1 puzzle, %n clues</source>
        <extracomment>Spoken at a new puzzle: %1 its size (&quot;new 6 by 6 puzzle&quot;), %n its number of clues. Say the size in words, as in &quot;%1 by %1 cells&quot;: a speech synthesiser spells a letter x.</extracomment>
        <translation>
            <numerusform>новая головоломка %1 на %1, %n подсказка</numerusform>
            <numerusform>новая головоломка %1 на %1, %n подсказки</numerusform>
            <numerusform>новая головоломка %1 на %1, %n подсказок</numerusform>
        </translation>
    </message>
    <message>
        <source>next puzzle %1 by %1</source>
        <extracomment>Spoken when the player chooses the next puzzle&apos;s size: %1 the size (&quot;next puzzle 5 by 5&quot;). Say the size in words, as in &quot;%1 by %1 cells&quot;: a speech synthesiser spells a letter x.</extracomment>
        <translation>следующая головоломка %1 на %1</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The board&apos;s name, as a screen reader names the grid of cells.</extracomment>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>%1 by %1 cells. F6 enters and leaves the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution.</source>
        <translation>Поле %1 на %1. F6 переходит на поле и обратно; стрелки перемещают, цифры вписывают, Delete стирает, R читает строку, C — столбец; Alt+S показывает решение.</translation>
    </message>
    <message>
        <source>F6 enters the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution; Ctrl+N starts a new puzzle.</source>
        <translation>F6 переходит на игровое поле; стрелки перемещают, цифры вписывают, Delete стирает, R читает строку, C — столбец; Alt+S показывает решение; Ctrl+N начинает новую головоломку.</translation>
    </message>
    <message>
        <source>greater than right</source>
        <extracomment>A clue heard on a cell: its number is greater than that of the cell on its right. Short; agrees with the word for a cell (Feld, case, casilla, pole, ...).</extracomment>
        <translation>больше правой</translation>
    </message>
    <message>
        <source>greater than below</source>
        <extracomment>A clue heard on a cell: greater than the cell below it.</extracomment>
        <translation>больше нижней</translation>
    </message>
    <message>
        <source>greater than left</source>
        <extracomment>A clue heard on a cell: greater than the cell on its left.</extracomment>
        <translation>больше левой</translation>
    </message>
    <message>
        <source>greater than above</source>
        <extracomment>A clue heard on a cell: greater than the cell above it.</extracomment>
        <translation>больше верхней</translation>
    </message>
    <message>
        <source>less than right</source>
        <extracomment>A clue heard on a cell: its number is less than that of the cell on its right.</extracomment>
        <translation>меньше правой</translation>
    </message>
    <message>
        <source>less than below</source>
        <extracomment>A clue heard on a cell: less than the cell below it.</extracomment>
        <translation>меньше нижней</translation>
    </message>
    <message>
        <source>less than left</source>
        <extracomment>A clue heard on a cell: less than the cell on its left.</extracomment>
        <translation>меньше левой</translation>
    </message>
    <message>
        <source>less than above</source>
        <extracomment>A clue heard on a cell: less than the cell above it.</extracomment>
        <translation>меньше верхней</translation>
    </message>
    <message>
        <source>%1 more than right</source>
        <extracomment>A difference clue heard on a cell: its number is %1 more than that of the cell on its right. Agrees with the word for a cell.</extracomment>
        <translation>на %1 больше правой</translation>
    </message>
    <message>
        <source>%1 more than below</source>
        <extracomment>A difference clue heard on a cell: %1 more than the cell below it.</extracomment>
        <translation>на %1 больше нижней</translation>
    </message>
    <message>
        <source>%1 less than left</source>
        <extracomment>A difference clue heard on a cell: %1 less than the cell on its left.</extracomment>
        <translation>на %1 меньше левой</translation>
    </message>
    <message>
        <source>%1 less than above</source>
        <extracomment>A difference clue heard on a cell: %1 less than the cell above it.</extracomment>
        <translation>на %1 меньше верхней</translation>
    </message>
    <message>
        <source>solution shown, %1</source>
        <extracomment>Show was pressed: the solution is on the board; %1 is the first cell&apos;s name (&quot;row 1, column 1, 4, focused&quot;), told with it in one utterance.</extracomment>
        <translation>решение показано, %1</translation>
    </message>
    <message>
        <source>no cell selected</source>
        <extracomment>A digit or Delete did nothing: no cell is selected to write into.</extracomment>
        <translation>клетка не выбрана</translation>
    </message>
    <message>
        <source>only 1 to %1</source>
        <extracomment>A digit key did nothing: the board takes only the numbers 1 to %1.</extracomment>
        <translation>только от 1 до %1</translation>
    </message>
    <message>
        <source>board locked</source>
        <extracomment>A digit or Delete did nothing: the board was checked (or shown) and takes no more numbers until a new puzzle.</extracomment>
        <translation>поле заблокировано</translation>
    </message>
    <message>
        <source>Show only after a failed check</source>
        <extracomment>Alt+S did nothing: the Show button works only after a failed check.</extracomment>
        <translation>решение — только после неудачной проверки</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <source>en</source>
        <extracomment>The language of this translation, as in its file name: it names the release month.</extracomment>
        <translation>ru</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The release month in the About box&apos;s version line: %1 the month&apos;s name, %2 the year.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Ordalune rules:</source>
        <extracomment>The rules memo&apos;s heading, followed by its four numbered rules, one paragraph each.</extracomment>
        <translation>Правила Ordalune:</translation>
    </message>
    <message>
        <source>1. In each field of the NxN grid, write numbers from 1 to N.</source>
        <extracomment>A paragraph of the rules memo (one line): a field is a cell of the board.</extracomment>
        <translation>1. В каждую клетку сетки NxN впишите число от 1 до N.</translation>
    </message>
    <message>
        <source>2. In each row and each column, each number must be written exactly once.</source>
        <extracomment>A paragraph of the rules memo (one line).</extracomment>
        <translation>2. В каждой строке и каждом столбце каждое число должно встречаться ровно один раз.</translation>
    </message>
    <message>
        <source>3. A comparison operator between two fields indicates which of these fields&apos; numbers is the biggest (&gt;) resp. smallest (&lt;).</source>
        <extracomment>A paragraph of the rules memo (two lines): the comparison signs between two cells.</extracomment>
        <translation>3. Знак сравнения между двумя клетками показывает, какое из их чисел больше (&gt;) или меньше (&lt;).</translation>
    </message>
    <message>
        <source>4. A number between two fields indicates the difference of these fields&apos; numbers.</source>
        <extracomment>A paragraph of the rules memo (one line): the difference marks between two cells.</extracomment>
        <translation>4. Число между двумя клетками показывает разность их чисел.</translation>
    </message>
    <message>
        <source>Ordalune application help:</source>
        <extracomment>The help memo&apos;s heading, followed by two paragraphs.</extracomment>
        <translation>Справка Ordalune:</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <extracomment>A paragraph of the help memo (three lines). &quot;Clear&quot; is the label of the button that empties the selected cell: quote its label as translated, and describe it with its own verb, never with the verb of Clear all, which empties the whole board.</extracomment>
        <translation>Щёлкните клетку, в которую хотите вписать число, а затем кнопку с числом, чтобы записать его в выбранную клетку. Кнопка «Стереть» стирает число в выбранной клетке.</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <extracomment>A paragraph of the help memo (two lines). &quot;Done&quot; is the button&apos;s label, as translated.</extracomment>
        <translation>Когда впишете все числа, нажмите кнопку «Готово», чтобы проверить решение.</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <extracomment>The About box&apos;s first line.</extracomment>
        <translation>Логическая игра: Ordalune.</translation>
    </message>
    <message>
        <source>Fill the grid fields with numbers from 1 to N, in a way, that all comparison relationships </source>
        <extracomment>The first half of one sentence of the About box: the next piece, &quot;and difference operations are fulfilled.&quot;, follows directly. Keep the space at the end.</extracomment>
        <translation>Заполните клетки сетки числами от 1 до N так, чтобы соблюдались все условия сравнения </translation>
    </message>
    <message>
        <source>and difference operations are fulfilled.</source>
        <extracomment>The second half of the sentence that &quot;Fill the grid fields with numbers from 1 to N, in a way, that all comparison relationships &quot; begins.</extracomment>
        <translation>и разности.</translation>
    </message>
    <message>
        <source>Version %1, %2, by the Ordalune authors (%3).</source>
        <extracomment>A line of the About box: %1 the version, %2 the release month, %3 the authors&apos; web address.</extracomment>
        <translation>Версия %1, %2, авторы Ordalune (%3).</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <extracomment>The About box&apos;s last line. &quot;Source and copyright&quot; is the Help menu&apos;s entry, as translated.</extracomment>
        <translation>См. также: Источник и авторские права.</translation>
    </message>
    <message>
        <source>The Ordalune puzzle was found on the puzzle website %1. </source>
        <extracomment>The first sentence of the credits box&apos;s one paragraph, where the puzzle was found (not where it comes from): %1 the website&apos;s address. The next sentence follows directly: keep the space at the end.</extracomment>
        <translation>Головоломка Ordalune найдена на сайте головоломок %1. </translation>
    </message>
    <message>
        <source>This logic puzzle, also known under another name, is a variant of a grid puzzle built on comparison signs; it may first have been published in a Japanese puzzle magazine, in its issue of June 2001, and may be in the public domain. </source>
        <extracomment>The second sentence of the credits box&apos;s paragraph: both &quot;may&quot; are guesses. The last sentence follows directly: keep the space at the end.</extracomment>
        <translation>Эта логическая головоломка, известная также под другим названием, — разновидность головоломки на сетке со знаками сравнения; возможно, впервые она была опубликована в японском журнале головоломок, в номере за июнь 2001 года, и, возможно, является общественным достоянием. </translation>
    </message>
    <message>
        <source>The Ordalune application is freeware and open source, like all the puzzle and other applications on the Ordalune authors&apos; website %1.</source>
        <extracomment>The last sentence of the credits box&apos;s paragraph: %1 the authors&apos; web address.</extracomment>
        <translation>Программа Ordalune бесплатна и имеет открытый исходный код, как и все головоломки и другие программы на сайте авторов Ordalune %1.</translation>
    </message>
</context>
</TS>
