<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>TfOrdalune</name>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Show</source>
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
        <translation>선택됨</translation>
    </message>
    <message>
        <source>focused</source>
        <translation>포커스</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>%1행 %2열</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>빈 칸</translation>
    </message>
    <message>
        <source>greater than %1</source>
        <translation>%1보다 큼</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>%1보다 작음</translation>
    </message>
    <message>
        <source>%1 more than %2</source>
        <translation>%2보다 %1 큼</translation>
    </message>
    <message>
        <source>%1 less than %2</source>
        <translation>%2보다 %1 작음</translation>
    </message>
    <message>
        <source>%1 is greater than %2</source>
        <translation>%1이 %2보다 큼</translation>
    </message>
    <message>
        <source>%1 is less than %2</source>
        <translation>%1이 %2보다 작음</translation>
    </message>
    <message>
        <source>%1 minus %2 is %3</source>
        <translation>%1에서 %2을 빼면 %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>%1행: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>%1열: %2</translation>
    </message>
    <message>
        <source>deselected</source>
        <translation>선택 해제됨</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>가장자리</translation>
    </message>
    <message>
        <source>board empty</source>
        <translation>퍼즐판이 비었음</translation>
    </message>
    <message numerus="yes">
        <source>new %1 x %1 puzzle, %n clues</source>
        <translation>
            <numerusform>새 퍼즐, 가로 %1칸 세로 %1칸, 힌트 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>next puzzle %1 x %1</source>
        <translation>다음 퍼즐, 가로 %1칸 세로 %1칸</translation>
    </message>
    <message>
        <source>Board</source>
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
</context>
<context>
    <name>texts</name>
    <message>
        <source>en</source>
        <comment>the language of this translation, as in its file name</comment>
        <translation>ko</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the release month: the month&apos;s name, then the year</comment>
        <translation>%2년 %1</translation>
    </message>
    <message>
        <source>Ordalune rules:</source>
        <translation>Ordalune 규칙:</translation>
    </message>
    <message>
        <source>1. In each field of the NxN grid, write numbers from 1 to N.</source>
        <translation>1. N×N 격자의 각 칸에 1부터 N까지의 숫자를 적으세요.</translation>
    </message>
    <message>
        <source>2. In each row and each column, each number must be written exactly once.</source>
        <translation>2. 각 행과 각 열에는 각 숫자를 정확히 한 번씩 적어야 합니다.</translation>
    </message>
    <message>
        <source>3. A comparison operator between two fields indicates which of these fields&apos; numbers is the biggest (&gt;) resp. smallest (&lt;).</source>
        <translation>3. 두 칸 사이의 비교 기호는 두 칸의 숫자 중 어느 쪽이 큰지(&gt;) 또는 작은지(&lt;)를 나타냅니다.</translation>
    </message>
    <message>
        <source>4. A number between two fields indicates the difference of these fields&apos; numbers.</source>
        <translation>4. 두 칸 사이의 숫자는 두 칸에 있는 숫자의 차이를 나타냅니다.</translation>
    </message>
    <message>
        <source>Ordalune application help:</source>
        <translation>Ordalune 도움말:</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <comment>&quot;Clear&quot; is the button&apos;s text</comment>
        <translation>숫자를 넣을 칸을 클릭한 다음 숫자 버튼을 클릭하면 선택한 칸에 숫자가 적힙니다. “지우기” 버튼은 선택한 칸의 숫자를 지웁니다.</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <comment>&quot;Done&quot; is the button&apos;s text</comment>
        <translation>숫자를 모두 적었으면 “완료” 버튼을 눌러 답을 확인하세요.</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <translation>논리 게임: Ordalune.</translation>
    </message>
    <message>
        <source>Fill the grid fields with numbers from 1 to N, in a way, that all comparison relationships </source>
        <comment>joined directly to the next piece: ends with a space</comment>
        <translation>격자의 칸을 1부터 N까지의 숫자로 채우되, 모든 비교 관계와 </translation>
    </message>
    <message>
        <source>and difference operations are fulfilled.</source>
        <translation>차이 조건이 맞도록 하세요.</translation>
    </message>
    <message>
        <source>Version %1, %2, by the Ordalune authors (%3).</source>
        <comment>the version, the release month, the authors&apos; web address</comment>
        <translation>버전 %1, %2, Ordalune 제작자 (%3).</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <comment>&quot;Source and copyright&quot; is the Help menu&apos;s entry</comment>
        <translation>참고: 출처 및 저작권.</translation>
    </message>
    <message>
        <source>The Ordalune puzzle was found on the puzzle website %1. </source>
        <comment>the website&apos;s address; joined directly to the next piece: ends with a space</comment>
        <translation>Ordalune 퍼즐은 퍼즐 웹사이트 %1에서 찾았습니다. </translation>
    </message>
    <message>
        <source>This logic puzzle, also known under another name, is a variant of a grid puzzle built on comparison signs; it may first have been published in a Japanese puzzle magazine, in its issue of June 2001, and may be in the public domain. </source>
        <comment>joined directly to the next piece: ends with a space</comment>
        <translation>이 논리 퍼즐은 다른 이름으로도 알려져 있으며, 비교 기호를 바탕으로 한 격자 퍼즐의 변형입니다. 일본의 한 퍼즐 잡지 2001년 6월호에 처음 실렸을 수 있으며, 퍼블릭 도메인일 수 있습니다. </translation>
    </message>
    <message>
        <source>The Ordalune application is freeware and open source, like all the puzzle and other applications on the Ordalune authors&apos; website %1.</source>
        <comment>the authors&apos; web address</comment>
        <translation>Ordalune 애플리케이션은 Ordalune 제작자의 웹사이트 %1에 있는 모든 퍼즐 및 기타 애플리케이션과 마찬가지로 무료이며 오픈 소스입니다.</translation>
    </message>
</context>
</TS>
