<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>TfOrdalune</name>
    <message>
        <source>Clear</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Çözüm</translation>
    </message>
    <message>
        <source>Ordalune</source>
        <translation>Ordalune</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Bulmaca</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>Bulmaca boyutu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>Kaynak ve telif hakkı</translation>
    </message>
    <message>
        <source>&quot;Duzori zid Ozozori&quot; website</source>
        <translation>“Duzori zid Ozozori” web sitesi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <translation>Mantık oyunu: Ordalune.</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Kurallar</translation>
    </message>
    <message>
        <source>About &quot;Ordalune&quot;</source>
        <translation>Ordalune hakkında</translation>
    </message>
    <message>
        <source>You have successfully solved this Ordalune puzzle!</source>
        <translation>Tebrikler! Bu Ordalune bulmacasını çözdünüz!</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Ordalune puzzle !</source>
        <translation>Maalesef sayılarınız bu Ordalune bulmacasının geçerli bir çözümü değil!</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>selected</source>
        <translation>seçili</translation>
    </message>
    <message>
        <source>focused</source>
        <translation>odakta</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>satır %1, sütun %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>greater than %1</source>
        <translation>%1 karesinden büyük</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>%1 karesinden küçük</translation>
    </message>
    <message>
        <source>%1 more than %2</source>
        <translation>%2 karesinden %1 fazla</translation>
    </message>
    <message>
        <source>%1 less than %2</source>
        <translation>%2 karesinden %1 eksik</translation>
    </message>
    <message>
        <source>%1 is greater than %2</source>
        <translation>%1 karesi %2 karesinden büyük</translation>
    </message>
    <message>
        <source>%1 is less than %2</source>
        <translation>%1 karesi %2 karesinden küçük</translation>
    </message>
    <message>
        <source>%1 minus %2 is %3</source>
        <translation>%1 eksi %2 eşittir %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>satır %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>sütun %1: %2</translation>
    </message>
    <message>
        <source>deselected</source>
        <translation>seçim kaldırıldı</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>kenar</translation>
    </message>
    <message>
        <source>board empty</source>
        <translation>tahta boş</translation>
    </message>
    <message numerus="yes">
        <source>new %1 x %1 puzzle, %n clues</source>
        <translation>
            <numerusform>yeni bulmaca, %1 satır %1 sütun, %n ipucu</numerusform>
        </translation>
    </message>
    <message>
        <source>next puzzle %1 x %1</source>
        <translation>sonraki bulmaca %1 satır %1 sütun</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Oyun tahtası</translation>
    </message>
    <message>
        <source>%1 by %1 cells. F6 enters and leaves the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution.</source>
        <translation>%1 satır, %1 sütun. F6 tahtaya girer ve tahtadan çıkar; oklar hareket ettirir, rakamlar yazar, Delete siler, R satırı, C sütunu okur; Alt+S çözümü gösterir.</translation>
    </message>
    <message>
        <source>F6 enters the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution; Ctrl+N starts a new puzzle.</source>
        <translation>F6 tahtaya girer; oklar hareket ettirir, rakamlar yazar, Delete siler, R satırı, C sütunu okur; Alt+S çözümü gösterir; Ctrl+N yeni bir bulmaca başlatır.</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <source>en</source>
        <comment>the language of this translation, as in its file name</comment>
        <translation>tr</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the release month: the month&apos;s name, then the year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Ordalune rules:</source>
        <translation>Ordalune kuralları:</translation>
    </message>
    <message>
        <source>1. In each field of the NxN grid, write numbers from 1 to N.</source>
        <translation>1. N×N tablonun her karesine 1&apos;den N&apos;ye kadar bir sayı yazın.</translation>
    </message>
    <message>
        <source>2. In each row and each column, each number must be written exactly once.</source>
        <translation>2. Her satırda ve her sütunda her sayı tam olarak bir kez yazılmalıdır.</translation>
    </message>
    <message>
        <source>3. A comparison operator between two fields indicates which of these fields&apos; numbers is the biggest (&gt;) resp. smallest (&lt;).</source>
        <translation>3. İki kare arasındaki karşılaştırma işareti, bu karelerdeki sayılardan hangisinin büyük (&gt;) ya da küçük (&lt;) olduğunu gösterir.</translation>
    </message>
    <message>
        <source>4. A number between two fields indicates the difference of these fields&apos; numbers.</source>
        <translation>4. İki kare arasındaki sayı, bu karelerdeki sayıların farkını gösterir.</translation>
    </message>
    <message>
        <source>Ordalune application help:</source>
        <translation>Ordalune yardımı:</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <comment>&quot;Clear&quot; is the button&apos;s text</comment>
        <translation>Sayı yazmak istediğiniz kareye tıklayın, ardından sayıyı seçili kareye yazmak için bir sayı düğmesine tıklayın. “Sil” düğmesi seçili karedeki sayıyı siler.</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <comment>&quot;Done&quot; is the button&apos;s text</comment>
        <translation>Tüm sayılarınızı yazdığınızda çözümü denetlemek için “Bitti” düğmesine basın.</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <translation>Mantık oyunu: Ordalune.</translation>
    </message>
    <message>
        <source>Fill the grid fields with numbers from 1 to N, in a way, that all comparison relationships </source>
        <comment>joined directly to the next piece: ends with a space</comment>
        <translation>Tablonun karelerini 1&apos;den N&apos;ye kadar sayılarla, tüm karşılaştırma ilişkileri </translation>
    </message>
    <message>
        <source>and difference operations are fulfilled.</source>
        <translation>ve farklar sağlanacak şekilde doldurun.</translation>
    </message>
    <message>
        <source>Version %1, %2, by the Ordalune authors (%3).</source>
        <comment>the version, the release month, the authors&apos; web address</comment>
        <translation>Sürüm %1, %2, Ordalune yazarları (%3).</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <comment>&quot;Source and copyright&quot; is the Help menu&apos;s entry</comment>
        <translation>Ayrıca bakınız: Kaynak ve telif hakkı.</translation>
    </message>
    <message>
        <source>The Ordalune puzzle was found on the puzzle website %1. </source>
        <comment>the website&apos;s address; joined directly to the next piece: ends with a space</comment>
        <translation>Ordalune bulmacası, %1 adresindeki bulmaca web sitesinde bulundu. </translation>
    </message>
    <message>
        <source>This logic puzzle, also known under another name, is a variant of a grid puzzle built on comparison signs; it may first have been published in a Japanese puzzle magazine, in its issue of June 2001, and may be in the public domain. </source>
        <comment>joined directly to the next piece: ends with a space</comment>
        <translation>Başka bir adla da bilinen bu mantık bulmacası, karşılaştırma işaretlerine dayanan bir tablo bulmacasının bir çeşididir; ilk kez bir Japon bulmaca dergisinin Haziran 2001 sayısında yayımlanmış olabilir ve kamu malı olabilir. </translation>
    </message>
    <message>
        <source>The Ordalune application is freeware and open source, like all the puzzle and other applications on the Ordalune authors&apos; website %1.</source>
        <comment>the authors&apos; web address</comment>
        <translation>Ordalune uygulaması, Ordalune yazarlarının %1 adresindeki web sitesinde bulunan tüm bulmaca ve diğer uygulamalar gibi ücretsiz ve açık kaynaklıdır.</translation>
    </message>
</context>
</TS>
