<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TfOrdalune</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>Ordalune</source>
        <translation>Ordalune</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>Tamaño de la cuadrícula</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>Origen y derechos de autor</translation>
    </message>
    <message>
        <source>&quot;Duzori zid Ozozori&quot; website</source>
        <translation>Sitio web «Duzori zid Ozozori»</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <translation>Juego de lógica: Ordalune.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>About &quot;Ordalune&quot;</source>
        <translation>Acerca de «Ordalune»</translation>
    </message>
    <message>
        <source>You have successfully solved this Ordalune puzzle!</source>
        <translation>¡Has resuelto con éxito este puzle de Ordalune!</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Ordalune puzzle !</source>
        <translation>Lo siento. ¡Tus números no son una solución válida de este puzle de Ordalune!</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>selected</source>
        <translation>seleccionada</translation>
    </message>
    <message>
        <source>focused</source>
        <translation>enfocada</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>%1 is greater than %2</source>
        <translation>%1 es mayor que %2</translation>
    </message>
    <message>
        <source>%1 is less than %2</source>
        <translation>%1 es menor que %2</translation>
    </message>
    <message>
        <source>%1 minus %2 is %3</source>
        <translation>%1 menos %2 es %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>fila %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>columna %1: %2</translation>
    </message>
    <message>
        <source>deselected</source>
        <translation>deseleccionada</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>borde</translation>
    </message>
    <message>
        <source>board empty</source>
        <translation>tablero vacío</translation>
    </message>
    <message numerus="yes">
        <source>new %1 x %1 puzzle, %n clues</source>
        <translation>
            <numerusform>nuevo puzle de %1 x %1, %n pista</numerusform>
            <numerusform>nuevo puzle de %1 x %1, %n pistas</numerusform>
        </translation>
    </message>
    <message>
        <source>next puzzle %1 x %1</source>
        <translation>próximo puzle de %1 x %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>%1 by %1 cells. F6 enters and leaves the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution.</source>
        <translation>%1 por %1 casillas. F6 entra en el tablero y sale de él; las flechas mueven, los dígitos escriben, Supr borra, R lee la fila, C la columna; Alt+S muestra la solución.</translation>
    </message>
    <message>
        <source>F6 enters the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution; Ctrl+N starts a new puzzle.</source>
        <translation>F6 entra en el tablero; las flechas mueven, los dígitos escriben, Supr borra, R lee la fila, C la columna; Alt+S muestra la solución; Ctrl+N empieza un puzle nuevo.</translation>
    </message>
    <message>
        <source>greater than right</source>
        <extracomment>A clue heard on a cell: its number is greater than that of the cell on its right. Short; agrees with the word for a cell (Feld, case, casilla, pole, ...).</extracomment>
        <translation>mayor que la de la derecha</translation>
    </message>
    <message>
        <source>greater than below</source>
        <extracomment>A clue heard on a cell: greater than the cell below it.</extracomment>
        <translation>mayor que la de abajo</translation>
    </message>
    <message>
        <source>greater than left</source>
        <extracomment>A clue heard on a cell: greater than the cell on its left.</extracomment>
        <translation>mayor que la de la izquierda</translation>
    </message>
    <message>
        <source>greater than above</source>
        <extracomment>A clue heard on a cell: greater than the cell above it.</extracomment>
        <translation>mayor que la de arriba</translation>
    </message>
    <message>
        <source>less than right</source>
        <extracomment>A clue heard on a cell: its number is less than that of the cell on its right.</extracomment>
        <translation>menor que la de la derecha</translation>
    </message>
    <message>
        <source>less than below</source>
        <extracomment>A clue heard on a cell: less than the cell below it.</extracomment>
        <translation>menor que la de abajo</translation>
    </message>
    <message>
        <source>less than left</source>
        <extracomment>A clue heard on a cell: less than the cell on its left.</extracomment>
        <translation>menor que la de la izquierda</translation>
    </message>
    <message>
        <source>less than above</source>
        <extracomment>A clue heard on a cell: less than the cell above it.</extracomment>
        <translation>menor que la de arriba</translation>
    </message>
    <message>
        <source>%1 more than right</source>
        <extracomment>A difference clue heard on a cell: its number is %1 more than that of the cell on its right. Agrees with the word for a cell.</extracomment>
        <translation>%1 más que la de la derecha</translation>
    </message>
    <message>
        <source>%1 more than below</source>
        <extracomment>A difference clue heard on a cell: %1 more than the cell below it.</extracomment>
        <translation>%1 más que la de abajo</translation>
    </message>
    <message>
        <source>%1 less than left</source>
        <extracomment>A difference clue heard on a cell: %1 less than the cell on its left.</extracomment>
        <translation>%1 menos que la de la izquierda</translation>
    </message>
    <message>
        <source>%1 less than above</source>
        <extracomment>A difference clue heard on a cell: %1 less than the cell above it.</extracomment>
        <translation>%1 menos que la de arriba</translation>
    </message>
    <message>
        <source>solution shown, %1</source>
        <extracomment>Show was pressed: the solution is on the board; %1 is the first cell&apos;s name (&quot;row 1, column 1, 4, focused&quot;), told with it in one utterance.</extracomment>
        <translation>solución mostrada, %1</translation>
    </message>
    <message>
        <source>no cell selected</source>
        <extracomment>A digit or Delete did nothing: no cell is selected to write into.</extracomment>
        <translation>ninguna casilla seleccionada</translation>
    </message>
    <message>
        <source>only 1 to %1</source>
        <extracomment>A digit key did nothing: the board takes only the numbers 1 to %1.</extracomment>
        <translation>solo del 1 al %1</translation>
    </message>
    <message>
        <source>board locked</source>
        <extracomment>A digit or Delete did nothing: the board was checked (or shown) and takes no more numbers until a new puzzle.</extracomment>
        <translation>tablero bloqueado</translation>
    </message>
    <message>
        <source>Show only after a failed check</source>
        <extracomment>Alt+S did nothing: the Show button works only after a failed check.</extracomment>
        <translation>la solución, solo tras una comprobación fallida</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <source>en</source>
        <comment>the language of this translation, as in its file name</comment>
        <translation>es</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the release month: the month&apos;s name, then the year</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Ordalune rules:</source>
        <translation>Reglas de Ordalune:</translation>
    </message>
    <message>
        <source>1. In each field of the NxN grid, write numbers from 1 to N.</source>
        <translation>1. En cada casilla de la cuadrícula NxN, escribe un número del 1 al N.</translation>
    </message>
    <message>
        <source>2. In each row and each column, each number must be written exactly once.</source>
        <translation>2. En cada fila y cada columna, cada número debe aparecer exactamente una vez.</translation>
    </message>
    <message>
        <source>3. A comparison operator between two fields indicates which of these fields&apos; numbers is the biggest (&gt;) resp. smallest (&lt;).</source>
        <translation>3. Un signo de comparación entre dos casillas indica cuál de sus números es el mayor (&gt;) o el menor (&lt;).</translation>
    </message>
    <message>
        <source>4. A number between two fields indicates the difference of these fields&apos; numbers.</source>
        <translation>4. Un número entre dos casillas indica la diferencia entre sus números.</translation>
    </message>
    <message>
        <source>Ordalune application help:</source>
        <translation>Ayuda de Ordalune:</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <comment>&quot;Clear&quot; is the button&apos;s text</comment>
        <translation>Haz clic en la casilla donde quieras poner un número y luego en un botón de número para escribirlo en la casilla seleccionada. El botón «Borrar» vacía la casilla seleccionada.</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <comment>&quot;Done&quot; is the button&apos;s text</comment>
        <translation>Cuando hayas escrito todos tus números, pulsa el botón «Listo» para comprobar la solución.</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <translation>Juego de lógica: Ordalune.</translation>
    </message>
    <message>
        <source>Fill the grid fields with numbers from 1 to N, in a way, that all comparison relationships </source>
        <comment>joined directly to the next piece: ends with a space</comment>
        <translation>Rellena las casillas de la cuadrícula con números del 1 al N de modo que se cumplan todas las relaciones de comparación </translation>
    </message>
    <message>
        <source>and difference operations are fulfilled.</source>
        <translation>y todas las diferencias.</translation>
    </message>
    <message>
        <source>Version %1, %2, by the Ordalune authors (%3).</source>
        <comment>the version, the release month, the authors&apos; web address</comment>
        <translation>Versión %1, %2, por los autores de Ordalune (%3).</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <comment>&quot;Source and copyright&quot; is the Help menu&apos;s entry</comment>
        <translation>Véase también: Origen y derechos de autor.</translation>
    </message>
    <message>
        <source>The Ordalune puzzle was found on the puzzle website %1. </source>
        <comment>the website&apos;s address; joined directly to the next piece: ends with a space</comment>
        <translation>El puzle Ordalune se encontró en el sitio web de puzles %1. </translation>
    </message>
    <message>
        <source>This logic puzzle, also known under another name, is a variant of a grid puzzle built on comparison signs; it may first have been published in a Japanese puzzle magazine, in its issue of June 2001, and may be in the public domain. </source>
        <comment>joined directly to the next piece: ends with a space</comment>
        <translation>Este puzle lógico, conocido también con otro nombre, es una variante de un puzle de cuadrícula basado en signos de comparación; quizá se publicó por primera vez en una revista japonesa de puzles, en su número de junio de 2001, y puede ser de dominio público. </translation>
    </message>
    <message>
        <source>The Ordalune application is freeware and open source, like all the puzzle and other applications on the Ordalune authors&apos; website %1.</source>
        <comment>the authors&apos; web address</comment>
        <translation>La aplicación Ordalune es gratuita y de código abierto, como todas las aplicaciones de puzles y de otro tipo del sitio web de los autores de Ordalune %1.</translation>
    </message>
</context>
</TS>
