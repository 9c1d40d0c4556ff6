<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>TfOrdalune</name>
    <message>
        <source>Clear</source>
        <translation>Стерти</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Заново</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Розвʼязок</translation>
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
        <translation>Нова</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>Розмір поля</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>Джерело та авторські права</translation>
    </message>
    <message>
        <source>&quot;Duzori zid Ozozori&quot; website</source>
        <translation>Сайт «Duzori zid Ozozori»</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <translation>Логічна гра: Ordalune.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>About &quot;Ordalune&quot;</source>
        <translation>Про Ordalune</translation>
    </message>
    <message>
        <source>You have successfully solved this Ordalune puzzle!</source>
        <translation>Вітаємо! Ви розвʼязали цю головоломку Ordalune!</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Ordalune puzzle !</source>
        <translation>На жаль, ваші числа не розвʼязують цю головоломку Ordalune!</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>selected</source>
        <translation>вибрано</translation>
    </message>
    <message>
        <source>focused</source>
        <translation>у фокусі</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>greater than %1</source>
        <translation>більше за %1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>менше за %1</translation>
    </message>
    <message>
        <source>%1 more than %2</source>
        <translation>на %1 більше за %2</translation>
    </message>
    <message>
        <source>%1 less than %2</source>
        <translation>на %1 менше за %2</translation>
    </message>
    <message>
        <source>%1 is greater than %2</source>
        <translation>%1 більше за %2</translation>
    </message>
    <message>
        <source>%1 is less than %2</source>
        <translation>%1 менше за %2</translation>
    </message>
    <message>
        <source>%1 minus %2 is %3</source>
        <translation>%1 мінус %2 дорівнює %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>рядок %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>стовпець %1: %2</translation>
    </message>
    <message>
        <source>deselected</source>
        <translation>вибір знято</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>край</translation>
    </message>
    <message>
        <source>board empty</source>
        <translation>поле порожнє</translation>
    </message>
    <message numerus="yes">
        <source>new %1 x %1 puzzle, %n clues</source>
        <translation>
            <numerusform>нова головоломка %1 на %1, %n підказка</numerusform>
            <numerusform>нова головоломка %1 на %1, %n підказки</numerusform>
            <numerusform>нова головоломка %1 на %1, %n підказок</numerusform>
        </translation>
    </message>
    <message>
        <source>next puzzle %1 x %1</source>
        <translation>наступна головоломка %1 на %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>%1 by %1 cells. F6 enters and leaves the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution.</source>
        <translation>Поле %1 на %1. F6 переходить на поле й назад; стрілки переміщують, цифри вписують, Delete стирає, R читає рядок, C — стовпець; Alt+S показує розвʼязок.</translation>
    </message>
    <message>
        <source>F6 enters the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution; Ctrl+N starts a new puzzle.</source>
        <translation>F6 переходить на ігрове поле; стрілки переміщують, цифри вписують, Delete стирає, R читає рядок, C — стовпець; Alt+S показує розвʼязок; Ctrl+N починає нову головоломку.</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <source>en</source>
        <comment>the language of this translation, as in its file name</comment>
        <translation>uk</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the release month: the month&apos;s name, then the year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Ordalune rules:</source>
        <translation>Правила Ordalune:</translation>
    </message>
    <message>
        <source>1. In each field of the NxN grid, write numbers from 1 to N.</source>
        <translation>1. У кожну клітинку сітки NxN впишіть число від 1 до N.</translation>
    </message>
    <message>
        <source>2. In each row and each column, each number must be written exactly once.</source>
        <translation>2. У кожному рядку й кожному стовпці кожне число має бути рівно один раз.</translation>
    </message>
    <message>
        <source>3. A comparison operator between two fields indicates which of these fields&apos; numbers is the biggest (&gt;) resp. smallest (&lt;).</source>
        <translation>3. Знак порівняння між двома клітинками показує, яке з їхніх чисел більше (&gt;) або менше (&lt;).</translation>
    </message>
    <message>
        <source>4. A number between two fields indicates the difference of these fields&apos; numbers.</source>
        <translation>4. Число між двома клітинками показує різницю їхніх чисел.</translation>
    </message>
    <message>
        <source>Ordalune application help:</source>
        <translation>Довідка Ordalune:</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <comment>&quot;Clear&quot; is the button&apos;s text</comment>
        <translation>Клацніть клітинку, у яку хочете вписати число, а потім кнопку з числом, щоб вписати його у вибрану клітинку. Кнопка «Стерти» стирає число у вибраній клітинці.</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <comment>&quot;Done&quot; is the button&apos;s text</comment>
        <translation>Коли впишете всі числа, натисніть кнопку «Готово», щоб перевірити розвʼязок.</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <translation>Логічна гра: Ordalune.</translation>
    </message>
    <message>
        <source>Fill the grid fields with numbers from 1 to N, in a way, that all comparison relationships </source>
        <comment>joined directly to the next piece: ends with a space</comment>
        <translation>Заповніть клітинки сітки числами від 1 до N так, щоб виконувалися всі умови порівняння </translation>
    </message>
    <message>
        <source>and difference operations are fulfilled.</source>
        <translation>й різниці.</translation>
    </message>
    <message>
        <source>Version %1, %2, by the Ordalune authors (%3).</source>
        <comment>the version, the release month, the authors&apos; web address</comment>
        <translation>Версія %1, %2, автори Ordalune (%3).</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <comment>&quot;Source and copyright&quot; is the Help menu&apos;s entry</comment>
        <translation>Див. також: Джерело та авторські права.</translation>
    </message>
    <message>
        <source>The Ordalune puzzle was found on the puzzle website %1. </source>
        <comment>the website&apos;s address; joined directly to the next piece: ends with a space</comment>
        <translation>Головоломку Ordalune знайдено на сайті головоломок %1. </translation>
    </message>
    <message>
        <source>This logic puzzle, also known under another name, is a variant of a grid puzzle built on comparison signs; it may first have been published in a Japanese puzzle magazine, in its issue of June 2001, and may be in the public domain. </source>
        <comment>joined directly to the next piece: ends with a space</comment>
        <translation>Ця логічна головоломка, відома також під іншою назвою, — різновид головоломки на сітці зі знаками порівняння; можливо, її вперше надрукував японський журнал головоломок у номері за червень 2001 року, і, можливо, вона є суспільним надбанням. </translation>
    </message>
    <message>
        <source>The Ordalune application is freeware and open source, like all the puzzle and other applications on the Ordalune authors&apos; website %1.</source>
        <comment>the authors&apos; web address</comment>
        <translation>Програма Ordalune безкоштовна й має відкритий код, як і всі головоломки та інші програми на сайті авторів Ordalune %1.</translation>
    </message>
</context>
</TS>
