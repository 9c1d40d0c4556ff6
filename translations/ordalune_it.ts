<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>TfOrdalune</name>
    <message>
        <source>Clear</source>
        <extracomment>A button&apos;s label, at most 88 px of the window font: it empties the selected cell. Clear all, beside it, empties the whole board; a listener hears only the two names, so the two labels must not read as the same action.</extracomment>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear all</source>
        <extracomment>A button&apos;s label, at most 88 px of the window font: it empties the whole board. Clear, beside it, empties the selected cell only: say &quot;all&quot; or &quot;start over&quot;, with no verb that the help memo uses for Clear.</extracomment>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>A button&apos;s label, at most 88 px of the window font: it checks the numbers written.</extracomment>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Show</source>
        <extracomment>A button&apos;s label, at most 88 px of the window font: after a failed check it writes the solution into the board.</extracomment>
        <translation>Soluzione</translation>
    </message>
    <message>
        <source>Ordalune</source>
        <translation>Ordalune</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>Dimensione della griglia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>Fonte e copyright</translation>
    </message>
    <message>
        <source>&quot;Duzori zid Ozozori&quot; website</source>
        <translation>Sito web «Duzori zid Ozozori»</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <translation>Gioco di logica: Ordalune.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>About &quot;Ordalune&quot;</source>
        <translation>Informazioni su Ordalune</translation>
    </message>
    <message>
        <source>You have successfully solved this Ordalune puzzle!</source>
        <translation>Complimenti! Hai risolto questo rompicapo Ordalune!</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Ordalune puzzle !</source>
        <translation>Peccato! I tuoi numeri non sono una soluzione valida di questo rompicapo Ordalune!</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>selected</source>
        <extracomment>A cell&apos;s state, spoken after its place and content (&quot;row 2, column 3, 5, selected&quot;) or after its content in a whole row (&quot;5 selected&quot;): agrees with the word for a cell.</extracomment>
        <translation>selezionata</translation>
    </message>
    <message>
        <source>focused</source>
        <extracomment>A cell&apos;s state, spoken after its place and content: the cell has the keyboard focus but is not selected. Agrees with the word for a cell; say it as the desktop&apos;s screen readers say &quot;focused&quot;.</extracomment>
        <translation>con il focus</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell&apos;s place: %1 its row, %2 its column, counted from 1. Spoken before the cell&apos;s content and state (&quot;row 2, column 3, empty, selected&quot;) and inside the clue marks&apos; names.</extracomment>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell&apos;s content when it holds no number, spoken after its place (&quot;row 2, column 3, empty&quot;) or in a whole row (&quot;5, empty, 3&quot;): agrees with the word for a cell.</extracomment>
        <translation>vuota</translation>
    </message>
    <message>
        <source>%1 is greater than %2</source>
        <extracomment>A comparison mark&apos;s name: %1 and %2 are the two cells&apos; places (&quot;row 1, column 1&quot;), whose numbers the mark compares; the comparison agrees with the word for a cell.</extracomment>
        <translation>%1 è maggiore di %2</translation>
    </message>
    <message>
        <source>%1 is less than %2</source>
        <extracomment>A comparison mark&apos;s name: %1 and %2 are the two cells&apos; places (&quot;row 1, column 1&quot;), whose numbers the mark compares; the comparison agrees with the word for a cell.</extracomment>
        <translation>%1 è minore di %2</translation>
    </message>
    <message>
        <source>%1 minus %2 is %3</source>
        <extracomment>A difference mark&apos;s name: %1 and %2 are the two cells&apos; places (&quot;row 1, column 1&quot;), %3 the difference of their numbers.</extracomment>
        <translation>%1 meno %2 fa %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>A whole row read out: %1 the row&apos;s number, %2 its cells&apos; contents and states joined by commas (&quot;5, empty, 3 selected&quot;).</extracomment>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>A whole column read out: %1 the column&apos;s number, %2 its cells&apos; contents and states joined by commas (&quot;5, empty, 3 selected&quot;).</extracomment>
        <translation>colonna %1: %2</translation>
    </message>
    <message>
        <source>deselected</source>
        <extracomment>Spoken alone when the player deselects the focused cell: agrees with the word for a cell; say it as the desktop&apos;s screen readers say &quot;unselected&quot;.</extracomment>
        <translation>deselezionata</translation>
    </message>
    <message>
        <source>edge</source>
        <extracomment>Spoken alone when an arrow key meets the board&apos;s edge.</extracomment>
        <translation>bordo</translation>
    </message>
    <message>
        <source>board empty</source>
        <extracomment>Spoken alone when Clear all has emptied every cell of the board.</extracomment>
        <translation>griglia vuota</translation>
    </message>
    <message numerus="yes">
        <source>new %1 by %1 puzzle, %n clues</source>
        <extracomment>Spoken at a new puzzle: %1 its size (&quot;new 6 by 6 puzzle&quot;), %n its number of clues. Say the size in words, as in &quot;%1 by %1 cells&quot;: a speech synthesiser spells a letter x.</extracomment>
        <translation>
            <numerusform>nuovo rompicapo %1 per %1, %n indizio</numerusform>
            <numerusform>nuovo rompicapo %1 per %1, %n indizi</numerusform>
        </translation>
    </message>
    <message>
        <source>next puzzle %1 by %1</source>
        <extracomment>Spoken when the player chooses the next puzzle&apos;s size: %1 the size (&quot;next puzzle 5 by 5&quot;). Say the size in words, as in &quot;%1 by %1 cells&quot;: a speech synthesiser spells a letter x.</extracomment>
        <translation>prossimo rompicapo %1 per %1</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>The board&apos;s name, as a screen reader names the grid of cells.</extracomment>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>%1 by %1 cells. F6 enters and leaves the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution.</source>
        <translation>%1 per %1 caselle. F6 entra nella griglia e ne esce; le frecce spostano, le cifre scrivono, Canc cancella, R legge la riga, C la colonna; Alt+S mostra la soluzione.</translation>
    </message>
    <message>
        <source>F6 enters the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution; Ctrl+N starts a new puzzle.</source>
        <translation>F6 entra nella griglia; le frecce spostano, le cifre scrivono, Canc cancella, R legge la riga, C la colonna; Alt+S mostra la soluzione; Ctrl+N avvia un nuovo rompicapo.</translation>
    </message>
    <message>
        <source>greater than right</source>
        <extracomment>A clue heard on a cell: its number is greater than that of the cell on its right. Short; agrees with the word for a cell (Feld, case, casilla, pole, ...).</extracomment>
        <translation>maggiore di quella a destra</translation>
    </message>
    <message>
        <source>greater than below</source>
        <extracomment>A clue heard on a cell: greater than the cell below it.</extracomment>
        <translation>maggiore di quella sotto</translation>
    </message>
    <message>
        <source>greater than left</source>
        <extracomment>A clue heard on a cell: greater than the cell on its left.</extracomment>
        <translation>maggiore di quella a sinistra</translation>
    </message>
    <message>
        <source>greater than above</source>
        <extracomment>A clue heard on a cell: greater than the cell above it.</extracomment>
        <translation>maggiore di quella sopra</translation>
    </message>
    <message>
        <source>less than right</source>
        <extracomment>A clue heard on a cell: its number is less than that of the cell on its right.</extracomment>
        <translation>minore di quella a destra</translation>
    </message>
    <message>
        <source>less than below</source>
        <extracomment>A clue heard on a cell: less than the cell below it.</extracomment>
        <translation>minore di quella sotto</translation>
    </message>
    <message>
        <source>less than left</source>
        <extracomment>A clue heard on a cell: less than the cell on its left.</extracomment>
        <translation>minore di quella a sinistra</translation>
    </message>
    <message>
        <source>less than above</source>
        <extracomment>A clue heard on a cell: less than the cell above it.</extracomment>
        <translation>minore di quella sopra</translation>
    </message>
    <message>
        <source>%1 more than right</source>
        <extracomment>A difference clue heard on a cell: its number is %1 more than that of the cell on its right. Agrees with the word for a cell.</extracomment>
        <translation>%1 in più di quella a destra</translation>
    </message>
    <message>
        <source>%1 more than below</source>
        <extracomment>A difference clue heard on a cell: %1 more than the cell below it.</extracomment>
        <translation>%1 in più di quella sotto</translation>
    </message>
    <message>
        <source>%1 less than left</source>
        <extracomment>A difference clue heard on a cell: %1 less than the cell on its left.</extracomment>
        <translation>%1 in meno di quella a sinistra</translation>
    </message>
    <message>
        <source>%1 less than above</source>
        <extracomment>A difference clue heard on a cell: %1 less than the cell above it.</extracomment>
        <translation>%1 in meno di quella sopra</translation>
    </message>
    <message>
        <source>solution shown, %1</source>
        <extracomment>Show was pressed: the solution is on the board; %1 is the first cell&apos;s name (&quot;row 1, column 1, 4, focused&quot;), told with it in one utterance.</extracomment>
        <translation>soluzione mostrata, %1</translation>
    </message>
    <message>
        <source>no cell selected</source>
        <extracomment>A digit or Delete did nothing: no cell is selected to write into.</extracomment>
        <translation>nessuna casella selezionata</translation>
    </message>
    <message>
        <source>only 1 to %1</source>
        <extracomment>A digit key did nothing: the board takes only the numbers 1 to %1.</extracomment>
        <translation>solo da 1 a %1</translation>
    </message>
    <message>
        <source>board locked</source>
        <extracomment>A digit or Delete did nothing: the board was checked (or shown) and takes no more numbers until a new puzzle.</extracomment>
        <translation>griglia bloccata</translation>
    </message>
    <message>
        <source>Show only after a failed check</source>
        <extracomment>Alt+S did nothing: the Show button works only after a failed check.</extracomment>
        <translation>la soluzione solo dopo una verifica non riuscita</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <source>en</source>
        <extracomment>The language of this translation, as in its file name: it names the release month.</extracomment>
        <translation>it</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The release month in the About box&apos;s version line: %1 the month&apos;s name, %2 the year.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Ordalune rules:</source>
        <extracomment>The rules memo&apos;s heading, followed by its four numbered rules, one paragraph each.</extracomment>
        <translation>Regole di Ordalune:</translation>
    </message>
    <message>
        <source>1. In each field of the NxN grid, write numbers from 1 to N.</source>
        <extracomment>A paragraph of the rules memo (one line): a field is a cell of the board.</extracomment>
        <translation>1. In ogni casella della griglia NxN, scrivi un numero da 1 a N.</translation>
    </message>
    <message>
        <source>2. In each row and each column, each number must be written exactly once.</source>
        <extracomment>A paragraph of the rules memo (one line).</extracomment>
        <translation>2. In ogni riga e in ogni colonna, ogni numero deve comparire esattamente una volta.</translation>
    </message>
    <message>
        <source>3. A comparison operator between two fields indicates which of these fields&apos; numbers is the biggest (&gt;) resp. smallest (&lt;).</source>
        <extracomment>A paragraph of the rules memo (two lines): the comparison signs between two cells.</extracomment>
        <translation>3. Un segno di confronto tra due caselle indica quale dei loro numeri è il maggiore (&gt;) o il minore (&lt;).</translation>
    </message>
    <message>
        <source>4. A number between two fields indicates the difference of these fields&apos; numbers.</source>
        <extracomment>A paragraph of the rules memo (one line): the difference marks between two cells.</extracomment>
        <translation>4. Un numero tra due caselle indica la differenza tra i loro numeri.</translation>
    </message>
    <message>
        <source>Ordalune application help:</source>
        <extracomment>The help memo&apos;s heading, followed by two paragraphs.</extracomment>
        <translation>Guida di Ordalune:</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <extracomment>A paragraph of the help memo (three lines). &quot;Clear&quot; is the label of the button that empties the selected cell: quote its label as translated, and describe it with its own verb, never with the verb of Clear all, which empties the whole board.</extracomment>
        <translation>Fai clic sulla casella in cui vuoi mettere un numero, poi su un pulsante numerico per scriverlo nella casella selezionata. Il pulsante «Cancella» cancella il numero della casella selezionata.</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <extracomment>A paragraph of the help memo (two lines). &quot;Done&quot; is the button&apos;s label, as translated.</extracomment>
        <translation>Quando hai scritto tutti i numeri, premi il pulsante «Fatto» per verificare la soluzione.</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <extracomment>The About box&apos;s first line.</extracomment>
        <translation>Gioco di logica: Ordalune.</translation>
    </message>
    <message>
        <source>Fill the grid fields with numbers from 1 to N, in a way, that all comparison relationships </source>
        <extracomment>The first half of one sentence of the About box: the next piece, &quot;and difference operations are fulfilled.&quot;, follows directly. Keep the space at the end.</extracomment>
        <translation>Riempi le caselle della griglia con numeri da 1 a N in modo che tutte le relazioni di confronto </translation>
    </message>
    <message>
        <source>and difference operations are fulfilled.</source>
        <extracomment>The second half of the sentence that &quot;Fill the grid fields with numbers from 1 to N, in a way, that all comparison relationships &quot; begins.</extracomment>
        <translation>e tutte le differenze siano rispettate.</translation>
    </message>
    <message>
        <source>Version %1, %2, by the Ordalune authors (%3).</source>
        <extracomment>A line of the About box: %1 the version, %2 the release month, %3 the authors&apos; web address.</extracomment>
        <translation>Versione %1, %2, a cura degli autori di Ordalune (%3).</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <extracomment>The About box&apos;s last line. &quot;Source and copyright&quot; is the Help menu&apos;s entry, as translated.</extracomment>
        <translation>Vedi anche: Fonte e copyright.</translation>
    </message>
    <message>
        <source>The Ordalune puzzle was found on the puzzle website %1. </source>
        <extracomment>The first sentence of the credits box&apos;s one paragraph, where the puzzle was found (not where it comes from): %1 the website&apos;s address. The next sentence follows directly: keep the space at the end.</extracomment>
        <translation>Il rompicapo Ordalune è stato trovato sul sito di rompicapi %1. </translation>
    </message>
    <message>
        <source>This logic puzzle, also known under another name, is a variant of a grid puzzle built on comparison signs; it may first have been published in a Japanese puzzle magazine, in its issue of June 2001, and may be in the public domain. </source>
        <extracomment>The second sentence of the credits box&apos;s paragraph: both &quot;may&quot; are guesses. The last sentence follows directly: keep the space at the end.</extracomment>
        <translation>Questo rompicapo logico, noto anche con un altro nome, è una variante di un rompicapo a griglia basato su segni di confronto; forse è stato pubblicato per la prima volta in una rivista giapponese di enigmistica, nel numero di giugno 2001, e potrebbe essere di pubblico dominio. </translation>
    </message>
    <message>
        <source>The Ordalune application is freeware and open source, like all the puzzle and other applications on the Ordalune authors&apos; website %1.</source>
        <extracomment>The last sentence of the credits box&apos;s paragraph: %1 the authors&apos; web address.</extracomment>
        <translation>L&apos;applicazione Ordalune è freeware e open source, come tutte le applicazioni di rompicapi e non solo del sito degli autori di Ordalune %1.</translation>
    </message>
</context>
</TS>
