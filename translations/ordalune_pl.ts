<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>TfOrdalune</name>
    <message>
        <source>Clear</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Rozwiąż</translation>
    </message>
    <message>
        <source>Ordalune</source>
        <translation>Ordalune</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Łamigłówka</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowa</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>Rozmiar łamigłówki</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>Źródło i prawa autorskie</translation>
    </message>
    <message>
        <source>&quot;Duzori zid Ozozori&quot; website</source>
        <translation>Strona „Duzori zid Ozozori”</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <translation>Gra logiczna: Ordalune.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Zasady</translation>
    </message>
    <message>
        <source>About &quot;Ordalune&quot;</source>
        <translation>O programie „Ordalune”</translation>
    </message>
    <message>
        <source>You have successfully solved this Ordalune puzzle!</source>
        <translation>Udało ci się rozwiązać tę łamigłówkę Ordalune!</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Ordalune puzzle !</source>
        <translation>Niestety. Twoje liczby nie są poprawnym rozwiązaniem tej łamigłówki Ordalune!</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>selected</source>
        <translation>zaznaczona</translation>
    </message>
    <message>
        <source>focused</source>
        <translation>aktywna</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>pusta</translation>
    </message>
    <message>
        <source>%1 is greater than %2</source>
        <translation>%1 ma większą liczbę niż %2</translation>
    </message>
    <message>
        <source>%1 is less than %2</source>
        <translation>%1 ma mniejszą liczbę niż %2</translation>
    </message>
    <message>
        <source>%1 minus %2 is %3</source>
        <translation>%1 minus %2 to %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>kolumna %1: %2</translation>
    </message>
    <message>
        <source>deselected</source>
        <translation>odznaczona</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>krawędź</translation>
    </message>
    <message>
        <source>board empty</source>
        <translation>plansza pusta</translation>
    </message>
    <message numerus="yes">
        <source>new %1 x %1 puzzle, %n clues</source>
        <translation>
            <numerusform>nowa łamigłówka %1 x %1, %n wskazówka</numerusform>
            <numerusform>nowa łamigłówka %1 x %1, %n wskazówki</numerusform>
            <numerusform>nowa łamigłówka %1 x %1, %n wskazówek</numerusform>
        </translation>
    </message>
    <message>
        <source>next puzzle %1 x %1</source>
        <translation>następna łamigłówka %1 x %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>%1 by %1 cells. F6 enters and leaves the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution.</source>
        <translation>Siatka %1 na %1. F6 wchodzi na planszę i z niej wychodzi; strzałki przesuwają, cyfry wpisują, Delete czyści, R odczytuje wiersz, C kolumnę; Alt+S pokazuje rozwiązanie.</translation>
    </message>
    <message>
        <source>F6 enters the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution; Ctrl+N starts a new puzzle.</source>
        <translation>F6 przenosi na planszę; strzałki przesuwają, cyfry wpisują, Delete czyści, R odczytuje wiersz, C kolumnę; Alt+S pokazuje rozwiązanie; Ctrl+N zaczyna nową łamigłówkę.</translation>
    </message>
    <message>
        <source>greater than right</source>
        <extracomment>A clue heard on a cell: its number is greater than that of the cell on its right. Short; agrees with the word for a cell (Feld, case, casilla, pole, ...).</extracomment>
        <translation>więcej niż pole po prawej</translation>
    </message>
    <message>
        <source>greater than below</source>
        <extracomment>A clue heard on a cell: greater than the cell below it.</extracomment>
        <translation>więcej niż pole poniżej</translation>
    </message>
    <message>
        <source>greater than left</source>
        <extracomment>A clue heard on a cell: greater than the cell on its left.</extracomment>
        <translation>więcej niż pole po lewej</translation>
    </message>
    <message>
        <source>greater than above</source>
        <extracomment>A clue heard on a cell: greater than the cell above it.</extracomment>
        <translation>więcej niż pole powyżej</translation>
    </message>
    <message>
        <source>less than right</source>
        <extracomment>A clue heard on a cell: its number is less than that of the cell on its right.</extracomment>
        <translation>mniej niż pole po prawej</translation>
    </message>
    <message>
        <source>less than below</source>
        <extracomment>A clue heard on a cell: less than the cell below it.</extracomment>
        <translation>mniej niż pole poniżej</translation>
    </message>
    <message>
        <source>less than left</source>
        <extracomment>A clue heard on a cell: less than the cell on its left.</extracomment>
        <translation>mniej niż pole po lewej</translation>
    </message>
    <message>
        <source>less than above</source>
        <extracomment>A clue heard on a cell: less than the cell above it.</extracomment>
        <translation>mniej niż pole powyżej</translation>
    </message>
    <message>
        <source>%1 more than right</source>
        <extracomment>A difference clue heard on a cell: its number is %1 more than that of the cell on its right. Agrees with the word for a cell.</extracomment>
        <translation>o %1 więcej niż pole po prawej</translation>
    </message>
    <message>
        <source>%1 more than below</source>
        <extracomment>A difference clue heard on a cell: %1 more than the cell below it.</extracomment>
        <translation>o %1 więcej niż pole poniżej</translation>
    </message>
    <message>
        <source>%1 less than left</source>
        <extracomment>A difference clue heard on a cell: %1 less than the cell on its left.</extracomment>
        <translation>o %1 mniej niż pole po lewej</translation>
    </message>
    <message>
        <source>%1 less than above</source>
        <extracomment>A difference clue heard on a cell: %1 less than the cell above it.</extracomment>
        <translation>o %1 mniej niż pole powyżej</translation>
    </message>
    <message>
        <source>solution shown, %1</source>
        <extracomment>Show was pressed: the solution is on the board; %1 is the first cell&apos;s name (&quot;row 1, column 1, 4, focused&quot;), told with it in one utterance.</extracomment>
        <translation>rozwiązanie pokazane, %1</translation>
    </message>
    <message>
        <source>no cell selected</source>
        <extracomment>A digit or Delete did nothing: no cell is selected to write into.</extracomment>
        <translation>nie zaznaczono pola</translation>
    </message>
    <message>
        <source>only 1 to %1</source>
        <extracomment>A digit key did nothing: the board takes only the numbers 1 to %1.</extracomment>
        <translation>tylko od 1 do %1</translation>
    </message>
    <message>
        <source>board locked</source>
        <extracomment>A digit or Delete did nothing: the board was checked (or shown) and takes no more numbers until a new puzzle.</extracomment>
        <translation>plansza zablokowana</translation>
    </message>
    <message>
        <source>Show only after a failed check</source>
        <extracomment>Alt+S did nothing: the Show button works only after a failed check.</extracomment>
        <translation>rozwiązanie dopiero po nieudanym sprawdzeniu</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <source>en</source>
        <comment>the language of this translation, as in its file name</comment>
        <translation>pl</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the release month: the month&apos;s name, then the year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Ordalune rules:</source>
        <translation>Zasady gry Ordalune:</translation>
    </message>
    <message>
        <source>1. In each field of the NxN grid, write numbers from 1 to N.</source>
        <translation>1. W każdym polu siatki NxN wpisz liczbę od 1 do N.</translation>
    </message>
    <message>
        <source>2. In each row and each column, each number must be written exactly once.</source>
        <translation>2. W każdym wierszu i każdej kolumnie każda liczba musi wystąpić dokładnie raz.</translation>
    </message>
    <message>
        <source>3. A comparison operator between two fields indicates which of these fields&apos; numbers is the biggest (&gt;) resp. smallest (&lt;).</source>
        <translation>3. Znak porównania między dwoma polami wskazuje, która z ich liczb jest większa (&gt;) lub mniejsza (&lt;).</translation>
    </message>
    <message>
        <source>4. A number between two fields indicates the difference of these fields&apos; numbers.</source>
        <translation>4. Liczba między dwoma polami wskazuje różnicę ich liczb.</translation>
    </message>
    <message>
        <source>Ordalune application help:</source>
        <translation>Pomoc programu Ordalune:</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <comment>&quot;Clear&quot; is the button&apos;s text</comment>
        <translation>Kliknij pole, w którym chcesz umieścić liczbę, a potem przycisk z liczbą, aby wpisać ją w zaznaczone pole. Przycisk „Usuń” czyści zaznaczone pole.</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <comment>&quot;Done&quot; is the button&apos;s text</comment>
        <translation>Gdy wpiszesz już wszystkie liczby, naciśnij przycisk „Gotowe”, aby sprawdzić rozwiązanie.</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <translation>Gra logiczna: Ordalune.</translation>
    </message>
    <message>
        <source>Fill the grid fields with numbers from 1 to N, in a way, that all comparison relationships </source>
        <comment>joined directly to the next piece: ends with a space</comment>
        <translation>Wypełnij pola siatki liczbami od 1 do N tak, aby wszystkie relacje porównania </translation>
    </message>
    <message>
        <source>and difference operations are fulfilled.</source>
        <translation>i różnice były spełnione.</translation>
    </message>
    <message>
        <source>Version %1, %2, by the Ordalune authors (%3).</source>
        <comment>the version, the release month, the authors&apos; web address</comment>
        <translation>Wersja %1, %2, autorzy Ordalune (%3).</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <comment>&quot;Source and copyright&quot; is the Help menu&apos;s entry</comment>
        <translation>Zobacz też: Źródło i prawa autorskie.</translation>
    </message>
    <message>
        <source>The Ordalune puzzle was found on the puzzle website %1. </source>
        <comment>the website&apos;s address; joined directly to the next piece: ends with a space</comment>
        <translation>Łamigłówkę Ordalune znaleziono na stronie z łamigłówkami %1. </translation>
    </message>
    <message>
        <source>This logic puzzle, also known under another name, is a variant of a grid puzzle built on comparison signs; it may first have been published in a Japanese puzzle magazine, in its issue of June 2001, and may be in the public domain. </source>
        <comment>joined directly to the next piece: ends with a space</comment>
        <translation>Ta łamigłówka logiczna, znana też pod inną nazwą, jest odmianą łamigłówki na siatce, opartej na znakach porównania; być może po raz pierwszy ukazała się w japońskim czasopiśmie z łamigłówkami, w numerze z czerwca 2001 roku, i być może należy do domeny publicznej. </translation>
    </message>
    <message>
        <source>The Ordalune application is freeware and open source, like all the puzzle and other applications on the Ordalune authors&apos; website %1.</source>
        <comment>the authors&apos; web address</comment>
        <translation>Program Ordalune jest darmowy i ma otwarte źródła, jak wszystkie łamigłówki i inne programy na stronie autorów Ordalune %1.</translation>
    </message>
</context>
</TS>
