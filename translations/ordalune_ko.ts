<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>TfOrdalune</name>
    <message>
        <source>Clear</source>
        <extracomment>A button&apos;s label, at most 88 px of the window font: it empties the selected cell. Clear all, beside it, empties the whole board; a listener hears only the two names, so the two labels must not read as the same action.</extracomment>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Clear all</source>
        <extracomment>A button&apos;s label, at most 88 px of the window font: it empties the whole board. Clear, beside it, empties the selected cell only: say &quot;all&quot; or &quot;start over&quot;, with no verb that the help memo uses for Clear.</extracomment>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A button&apos;s label, at most 88 px of the window font: it checks the numbers written.</extracomment>
        <translation>완료</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button&apos;s label, at most 88 px of the window font: after a failed check it writes the solution into the board.</extracomment>
        <translation>정답 보기</translation>
    </message>
    <message>
        <source>Ordalune</source>
        <translation>Ordalune</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>퍼즐</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새 퍼즐</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>퍼즐 크기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>출처 및 저작권</translation>
    </message>
    <message>
        <source>&quot;Duzori zid Ozozori&quot; website</source>
        <translation>“Duzori zid Ozozori” 웹사이트</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <translation>논리 게임: Ordalune.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>규칙</translation>
    </message>
    <message>
        <source>About &quot;Ordalune&quot;</source>
        <translation>Ordalune 정보</translation>
    </message>
    <message>
        <source>You have successfully solved this Ordalune puzzle!</source>
        <translation>축하합니다! 이 Ordalune 퍼즐을 풀었습니다!</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Ordalune puzzle !</source>
        <translation>아쉽습니다. 입력한 숫자는 이 Ordalune 퍼즐의 올바른 답이 아닙니다!</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>selected</source>
        <extracomment>A cell&apos;s state, spoken after its place and content (&quot;row 2, column 3, 5, selected&quot;) or after its content in a whole row (&quot;5 selected&quot;): agrees with the word for a cell.</extracomment>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>focused</source>
        <extracomment>A cell&apos;s state, spoken after its place and content: the cell has the keyboard focus but is not selected. Agrees with the word for a cell; say it as the desktop&apos;s screen readers say &quot;focused&quot;.</extracomment>
        <translation>포커스</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell&apos;s place: %1 its row, %2 its column, counted from 1. Spoken before the cell&apos;s content and state (&quot;row 2, column 3, empty, selected&quot;) and inside the clue marks&apos; names.</extracomment>
        <translation>%1행 %2열</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell&apos;s content when it holds no number, spoken after its place (&quot;row 2, column 3, empty&quot;) or in a whole row (&quot;5, empty, 3&quot;): agrees with the word for a cell.</extracomment>
        <translation>빈 칸</translation>
    </message>
    <message>
        <source>%1 is greater than %2</source>
        <extracomment>A comparison mark&apos;s name: %1 and %2 are the two cells&apos; places (&quot;row 1, column 1&quot;), whose numbers the mark compares; the comparison agrees with the word for a cell.</extracomment>
        <translation>%1이 %2보다 큼</translation>
    </message>
    <message>
        <source>%1 is less than %2</source>
        <extracomment>A comparison mark&apos;s name: %1 and %2 are the two cells&apos; places (&quot;row 1, column 1&quot;), whose numbers the mark compares; the comparison agrees with the word for a cell.</extracomment>
        <translation>%1이 %2보다 작음</translation>
    </message>
    <message>
        <source>%1 minus %2 is %3</source>
        <extracomment>A difference mark&apos;s name: %1 and %2 are the two cells&apos; places (&quot;row 1, column 1&quot;), %3 the difference of their numbers.</extracomment>
        <translation>%1에서 %2을 빼면 %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>A whole row read out: %1 the row&apos;s number, %2 its cells&apos; contents and states joined by commas (&quot;5, empty, 3 selected&quot;).</extracomment>
        <translation>%1행: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>A whole column read out: %1 the column&apos;s number, %2 its cells&apos; contents and states joined by commas (&quot;5, empty, 3 selected&quot;).</extracomment>
        <translation>%1열: %2</translation>
    </message>
    <message>
        <source>deselected</source>
        <extracomment>Spoken alone when the player deselects the focused cell: agrees with the word for a cell; say it as the desktop&apos;s screen readers say &quot;unselected&quot;.</extracomment>
        <translation>선택 해제됨</translation>
    </message>
    <message>
        <source>edge</source>
        <extracomment>Spoken alone when an arrow key meets the board&apos;s edge.</extracomment>
        <translation>가장자리</translation>
    </message>
    <message>
        <source>board empty</source>
        <extracomment>Spoken alone when Clear all has emptied every cell of the board.</extracomment>
        <translation>퍼즐판이 비었음</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The board&apos;s name, as a screen reader names the grid of cells.</extracomment>
        <translation>퍼즐판</translation>
    </message>
    <message>
        <source>%1 by %1 cells. F6 enters and leaves the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution.</source>
        <translation>가로 %1칸, 세로 %1칸. F6은 퍼즐판에 들어가고 나오며, 화살표 키는 이동, 숫자는 입력, Delete는 지우기, R은 행 읽기, C는 열 읽기, Alt+S는 정답 보기입니다.</translation>
    </message>
    <message>
        <source>F6 enters the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution; Ctrl+N starts a new puzzle.</source>
        <translation>F6은 퍼즐판으로 들어가며, 화살표 키는 이동, 숫자는 입력, Delete는 지우기, R은 행 읽기, C는 열 읽기, Alt+S는 정답 보기, Ctrl+N은 새 퍼즐 시작입니다.</translation>
    </message>
    <message numerus="yes">
        <source>new %1 by %1 puzzle, %n clues</source>
        <extracomment>Spoken at a new puzzle: %1 its size (&quot;new 6 by 6 puzzle&quot;), %n its number of clues. Say the size in words, as in &quot;%1 by %1 cells&quot;: a speech synthesiser spells a letter x.</extracomment>
        <translation>
            <numerusform>새 퍼즐, 가로 %1칸 세로 %1칸, 힌트 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>next puzzle %1 by %1</source>
        <extracomment>Spoken when the player chooses the next puzzle&apos;s size: %1 the size (&quot;next puzzle 5 by 5&quot;). Say the size in words, as in &quot;%1 by %1 cells&quot;: a speech synthesiser spells a letter x.</extracomment>
        <translation>다음 퍼즐, 가로 %1칸 세로 %1칸</translation>
    </message>
    <message>
        <source>greater than right</source>
        <extracomment>A clue heard on a cell: its number is greater than that of the cell on its right. Short; agrees with the word for a cell (Feld, case, casilla, pole, ...).</extracomment>
        <translation>오른쪽 칸보다 큼</translation>
    </message>
    <message>
        <source>greater than below</source>
        <extracomment>A clue heard on a cell: greater than the cell below it.</extracomment>
        <translation>아래 칸보다 큼</translation>
    </message>
    <message>
        <source>greater than left</source>
        <extracomment>A clue heard on a cell: greater than the cell on its left.</extracomment>
        <translation>왼쪽 칸보다 큼</translation>
    </message>
    <message>
        <source>greater than above</source>
        <extracomment>A clue heard on a cell: greater than the cell above it.</extracomment>
        <translation>위 칸보다 큼</translation>
    </message>
    <message>
        <source>less than right</source>
        <extracomment>A clue heard on a cell: its number is less than that of the cell on its right.</extracomment>
        <translation>오른쪽 칸보다 작음</translation>
    </message>
    <message>
        <source>less than below</source>
        <extracomment>A clue heard on a cell: less than the cell below it.</extracomment>
        <translation>아래 칸보다 작음</translation>
    </message>
    <message>
        <source>less than left</source>
        <extracomment>A clue heard on a cell: less than the cell on its left.</extracomment>
        <translation>왼쪽 칸보다 작음</translation>
    </message>
    <message>
        <source>less than above</source>
        <extracomment>A clue heard on a cell: less than the cell above it.</extracomment>
        <translation>위 칸보다 작음</translation>
    </message>
    <message>
        <source>%1 more than right</source>
        <extracomment>A difference clue heard on a cell: its number is %1 more than that of the cell on its right. Agrees with the word for a cell.</extracomment>
        <translation>오른쪽 칸보다 %1 큼</translation>
    </message>
    <message>
        <source>%1 more than below</source>
        <extracomment>A difference clue heard on a cell: %1 more than the cell below it.</extracomment>
        <translation>아래 칸보다 %1 큼</translation>
    </message>
    <message>
        <source>%1 less than left</source>
        <extracomment>A difference clue heard on a cell: %1 less than the cell on its left.</extracomment>
        <translation>왼쪽 칸보다 %1 작음</translation>
    </message>
    <message>
        <source>%1 less than above</source>
        <extracomment>A difference clue heard on a cell: %1 less than the cell above it.</extracomment>
        <translation>위 칸보다 %1 작음</translation>
    </message>
    <message>
        <source>solution shown, %1</source>
        <extracomment>Show was pressed: the solution is on the board; %1 is the first cell&apos;s name (&quot;row 1, column 1, 4, focused&quot;), told with it in one utterance.</extracomment>
        <translation>정답 표시됨, %1</translation>
    </message>
    <message>
        <source>no cell selected</source>
        <extracomment>A digit or Delete did nothing: no cell is selected to write into.</extracomment>
        <translation>선택된 칸 없음</translation>
    </message>
    <message>
        <source>only 1 to %1</source>
        <extracomment>A digit key did nothing: the board takes only the numbers 1 to %1.</extracomment>
        <translation>1부터 %1까지만</translation>
    </message>
    <message>
        <source>board locked</source>
        <extracomment>A digit or Delete did nothing: the board was checked (or shown) and takes no more numbers until a new puzzle.</extracomment>
        <translation>퍼즐판 잠김</translation>
    </message>
    <message>
        <source>Show only after a failed check</source>
        <extracomment>Alt+S did nothing: the Show button works only after a failed check.</extracomment>
        <translation>정답 보기는 답 확인에 실패한 뒤에만 가능</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <source>Ordalune rules:</source>
        <extracomment>The rules memo&apos;s heading, followed by its four numbered rules, one paragraph each.</extracomment>
        <translation>Ordalune 규칙:</translation>
    </message>
    <message>
        <source>1. In each field of the NxN grid, write numbers from 1 to N.</source>
        <extracomment>A paragraph of the rules memo (one line): a field is a cell of the board.</extracomment>
        <translation>1. N×N 격자의 각 칸에 1부터 N까지의 숫자를 적으세요.</translation>
    </message>
    <message>
        <source>2. In each row and each column, each number must be written exactly once.</source>
        <extracomment>A paragraph of the rules memo (one line).</extracomment>
        <translation>2. 각 행과 각 열에는 각 숫자를 정확히 한 번씩 적어야 합니다.</translation>
    </message>
    <message>
        <source>3. A comparison operator between two fields indicates which of these fields&apos; numbers is the biggest (&gt;) resp. smallest (&lt;).</source>
        <extracomment>A paragraph of the rules memo (two lines): the comparison signs between two cells.</extracomment>
        <translation>3. 두 칸 사이의 비교 기호는 두 칸의 숫자 중 어느 쪽이 큰지(&gt;) 또는 작은지(&lt;)를 나타냅니다.</translation>
    </message>
    <message>
        <source>4. A number between two fields indicates the difference of these fields&apos; numbers.</source>
        <extracomment>A paragraph of the rules memo (one line): the difference marks between two cells.</extracomment>
        <translation>4. 두 칸 사이의 숫자는 두 칸에 있는 숫자의 차이를 나타냅니다.</translation>
    </message>
    <message>
        <source>Ordalune application help:</source>
        <extracomment>The help memo&apos;s heading, followed by two paragraphs.</extracomment>
        <translation>Ordalune 도움말:</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <extracomment>The About box&apos;s first line.</extracomment>
        <translation>논리 게임: Ordalune.</translation>
    </message>
    <message>
        <source>and difference operations are fulfilled.</source>
        <extracomment>The second half of the sentence that &quot;Fill the grid fields with numbers from 1 to N, in a way, that all comparison relationships &quot; begins.</extracomment>
        <translation>차이 조건이 맞도록 하세요.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language of this translation, as in its file name: it names the release month.</extracomment>
        <translation>ko</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The release month in the About box&apos;s version line: %1 the month&apos;s name, %2 the year.</extracomment>
        <translation>%2년 %1</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <extracomment>A paragraph of the help memo (three lines). &quot;Clear&quot; is the label of the button that empties the selected cell: quote its label as translated, and describe it with its own verb, never with the verb of Clear all, which empties the whole board.</extracomment>
        <translation>숫자를 넣을 칸을 클릭한 다음 숫자 버튼을 클릭하면 선택한 칸에 숫자가 적힙니다. “지우기” 버튼은 선택한 칸의 숫자를 지웁니다.</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <extracomment>A paragraph of the help memo (two lines). &quot;Done&quot; is the button&apos;s label, as translated.</extracomment>
        <translation>숫자를 모두 적었으면 “완료” 버튼을 눌러 답을 확인하세요.</translation>
    </message>
    <message>
        <source>Fill the grid fields with numbers from 1 to N, in a way, that all comparison relationships </source>
        <extracomment>The first half of one sentence of the About box: the next piece, &quot;and difference operations are fulfilled.&quot;, follows directly. Keep the space at the end.</extracomment>
        <translation>격자의 칸을 1부터 N까지의 숫자로 채우되, 모든 비교 관계와 </translation>
    </message>
    <message>
        <source>Version %1, %2, by the Ordalune authors (%3).</source>
        <extracomment>A line of the About box: %1 the version, %2 the release month, %3 the authors&apos; web address.</extracomment>
        <translation>버전 %1, %2, Ordalune 제작자 (%3).</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <extracomment>The About box&apos;s last line. &quot;Source and copyright&quot; is the Help menu&apos;s entry, as translated.</extracomment>
        <translation>참고: 출처 및 저작권.</translation>
    </message>
    <message>
        <source>The Ordalune puzzle was found on the puzzle website %1. </source>
        <extracomment>The first sentence of the credits box&apos;s one paragraph, where the puzzle was found (not where it comes from): %1 the website&apos;s address. The next sentence follows directly: keep the space at the end.</extracomment>
        <translation>Ordalune 퍼즐은 퍼즐 웹사이트 %1에서 찾았습니다. </translation>
    </message>
    <message>
        <source>This logic puzzle, also known under another name, is a variant of a grid puzzle built on comparison signs; it may first have been published in a Japanese puzzle magazine, in its issue of June 2001, and may be in the public domain. </source>
        <extracomment>The second sentence of the credits box&apos;s paragraph: both &quot;may&quot; are guesses. The last sentence follows directly: keep the space at the end.</extracomment>
        <translation>이 논리 퍼즐은 다른 이름으로도 알려져 있으며, 비교 기호를 바탕으로 한 격자 퍼즐의 변형입니다. 일본의 한 퍼즐 잡지 2001년 6월호에 처음 실렸을 수 있으며, 퍼블릭 도메인일 수 있습니다. </translation>
    </message>
    <message>
        <source>The Ordalune application is freeware and open source, like all the puzzle and other applications on the Ordalune authors&apos; website %1.</source>
        <extracomment>The last sentence of the credits box&apos;s paragraph: %1 the authors&apos; web address.</extracomment>
        <translation>Ordalune 애플리케이션은 Ordalune 제작자의 웹사이트 %1에 있는 모든 퍼즐 및 기타 애플리케이션과 마찬가지로 무료이며 오픈 소스입니다.</translation>
    </message>
</context>
</TS>
