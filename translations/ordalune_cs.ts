<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>TfOrdalune</name>
    <message>
        <source>Clear</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Řešení</translation>
    </message>
    <message>
        <source>Ordalune</source>
        <translation>Ordalune</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Hlavolam</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>Velikost hlavolamu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>Zdroj a autorská práva</translation>
    </message>
    <message>
        <source>&quot;Duzori zid Ozozori&quot; website</source>
        <translation>Web „Duzori zid Ozozori“</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <translation>Logická hra: Ordalune.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Pravidla</translation>
    </message>
    <message>
        <source>About &quot;Ordalune&quot;</source>
        <translation>O aplikaci Ordalune</translation>
    </message>
    <message>
        <source>You have successfully solved this Ordalune puzzle!</source>
        <translation>Gratulujeme! Vyřešili jste tento hlavolam Ordalune!</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Ordalune puzzle !</source>
        <translation>Bohužel, vaše čísla nejsou platným řešením tohoto hlavolamu Ordalune!</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>selected</source>
        <translation>vybráno</translation>
    </message>
    <message>
        <source>focused</source>
        <translation>má fokus</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>řádek %1, sloupec %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>greater than %1</source>
        <translation>větší než %1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>menší než %1</translation>
    </message>
    <message>
        <source>%1 more than %2</source>
        <translation>o %1 větší než %2</translation>
    </message>
    <message>
        <source>%1 less than %2</source>
        <translation>o %1 menší než %2</translation>
    </message>
    <message>
        <source>%1 is greater than %2</source>
        <translation>%1 je větší než %2</translation>
    </message>
    <message>
        <source>%1 is less than %2</source>
        <translation>%1 je menší než %2</translation>
    </message>
    <message>
        <source>%1 minus %2 is %3</source>
        <translation>%1 minus %2 je %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>řádek %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>sloupec %1: %2</translation>
    </message>
    <message>
        <source>deselected</source>
        <translation>výběr zrušen</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>okraj</translation>
    </message>
    <message>
        <source>board empty</source>
        <translation>hrací plocha je prázdná</translation>
    </message>
    <message numerus="yes">
        <source>new %1 x %1 puzzle, %n clues</source>
        <translation>
            <numerusform>nový hlavolam %1 na %1, %n nápověda</numerusform>
            <numerusform>nový hlavolam %1 na %1, %n nápovědy</numerusform>
            <numerusform>nový hlavolam %1 na %1, %n nápověd</numerusform>
        </translation>
    </message>
    <message>
        <source>next puzzle %1 x %1</source>
        <translation>další hlavolam %1 na %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Hrací plocha</translation>
    </message>
    <message>
        <source>%1 by %1 cells. F6 enters and leaves the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution.</source>
        <translation>Hrací plocha %1 na %1. F6 vstoupí na plochu a opustí ji; šipky pohybují, číslice zapisují, Delete maže, R přečte řádek, C sloupec; Alt+S ukáže řešení.</translation>
    </message>
    <message>
        <source>F6 enters the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution; Ctrl+N starts a new puzzle.</source>
        <translation>F6 vstoupí na hrací plochu; šipky pohybují, číslice zapisují, Delete maže, R přečte řádek, C sloupec; Alt+S ukáže řešení; Ctrl+N začne nový hlavolam.</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <source>en</source>
        <comment>the language of this translation, as in its file name</comment>
        <translation>cs</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the release month: the month&apos;s name, then the year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Ordalune rules:</source>
        <translation>Pravidla hry Ordalune:</translation>
    </message>
    <message>
        <source>1. In each field of the NxN grid, write numbers from 1 to N.</source>
        <translation>1. Do každého políčka mřížky NxN napište číslo od 1 do N.</translation>
    </message>
    <message>
        <source>2. In each row and each column, each number must be written exactly once.</source>
        <translation>2. V každém řádku a v každém sloupci musí být každé číslo právě jednou.</translation>
    </message>
    <message>
        <source>3. A comparison operator between two fields indicates which of these fields&apos; numbers is the biggest (&gt;) resp. smallest (&lt;).</source>
        <translation>3. Znak porovnání mezi dvěma políčky ukazuje, které z jejich čísel je větší (&gt;), nebo menší (&lt;).</translation>
    </message>
    <message>
        <source>4. A number between two fields indicates the difference of these fields&apos; numbers.</source>
        <translation>4. Číslo mezi dvěma políčky udává rozdíl jejich čísel.</translation>
    </message>
    <message>
        <source>Ordalune application help:</source>
        <translation>Nápověda k aplikaci Ordalune:</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <comment>&quot;Clear&quot; is the button&apos;s text</comment>
        <translation>Klikněte na políčko, do kterého chcete napsat číslo, a pak na tlačítko s číslem, které se do vybraného políčka zapíše. Tlačítko „Smazat“ smaže číslo ve vybraném políčku.</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <comment>&quot;Done&quot; is the button&apos;s text</comment>
        <translation>Až napíšete všechna čísla, stiskněte tlačítko „Hotovo“ a řešení se zkontroluje.</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <translation>Logická hra: Ordalune.</translation>
    </message>
    <message>
        <source>Fill the grid fields with numbers from 1 to N, in a way, that all comparison relationships </source>
        <comment>joined directly to the next piece: ends with a space</comment>
        <translation>Vyplňte políčka mřížky čísly od 1 do N tak, aby platily všechny vztahy porovnání </translation>
    </message>
    <message>
        <source>and difference operations are fulfilled.</source>
        <translation>i rozdíly.</translation>
    </message>
    <message>
        <source>Version %1, %2, by the Ordalune authors (%3).</source>
        <comment>the version, the release month, the authors&apos; web address</comment>
        <translation>Verze %1, %2, autoři Ordalune (%3).</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <comment>&quot;Source and copyright&quot; is the Help menu&apos;s entry</comment>
        <translation>Viz také: Zdroj a autorská práva.</translation>
    </message>
    <message>
        <source>The Ordalune puzzle was found on the puzzle website %1. </source>
        <comment>the website&apos;s address; joined directly to the next piece: ends with a space</comment>
        <translation>Hlavolam Ordalune byl nalezen na webu s hlavolamy %1. </translation>
    </message>
    <message>
        <source>This logic puzzle, also known under another name, is a variant of a grid puzzle built on comparison signs; it may first have been published in a Japanese puzzle magazine, in its issue of June 2001, and may be in the public domain. </source>
        <comment>joined directly to the next piece: ends with a space</comment>
        <translation>Tento logický hlavolam, známý i pod jiným jménem, je variantou mřížkového hlavolamu se znaky porovnání; poprvé snad vyšel v japonském časopise s hlavolamy, v čísle z června 2001, a možná je volným dílem. </translation>
    </message>
    <message>
        <source>The Ordalune application is freeware and open source, like all the puzzle and other applications on the Ordalune authors&apos; website %1.</source>
        <comment>the authors&apos; web address</comment>
        <translation>Aplikace Ordalune je zdarma a má otevřený zdrojový kód, stejně jako všechny hlavolamy a další aplikace na webu autorů Ordalune %1.</translation>
    </message>
</context>
</TS>
