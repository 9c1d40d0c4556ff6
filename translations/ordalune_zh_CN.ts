<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TfOrdalune</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示答案</translation>
    </message>
    <message>
        <source>Ordalune</source>
        <translation>Ordalune</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>谜题</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新谜题</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <translation>谜题大小</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <translation>来源与版权</translation>
    </message>
    <message>
        <source>&quot;Duzori zid Ozozori&quot; website</source>
        <translation>“Duzori zid Ozozori”网站</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <translation>逻辑游戏：Ordalune</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>About &quot;Ordalune&quot;</source>
        <translation>关于 Ordalune</translation>
    </message>
    <message>
        <source>You have successfully solved this Ordalune puzzle!</source>
        <translation>恭喜！你成功解开了这道 Ordalune 谜题！</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Ordalune puzzle !</source>
        <translation>很遗憾，你填的数字不是这道 Ordalune 谜题的正确解答！</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>selected</source>
        <translation>已选中</translation>
    </message>
    <message>
        <source>focused</source>
        <translation>有焦点</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>第 %1 行，第 %2 列</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>greater than %1</source>
        <translation>大于%1</translation>
    </message>
    <message>
        <source>less than %1</source>
        <translation>小于%1</translation>
    </message>
    <message>
        <source>%1 more than %2</source>
        <translation>比%2大 %1</translation>
    </message>
    <message>
        <source>%1 less than %2</source>
        <translation>比%2小 %1</translation>
    </message>
    <message>
        <source>%1 is greater than %2</source>
        <translation>%1大于%2</translation>
    </message>
    <message>
        <source>%1 is less than %2</source>
        <translation>%1小于%2</translation>
    </message>
    <message>
        <source>%1 minus %2 is %3</source>
        <translation>%1减%2等于 %3</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <translation>第 %1 列：%2</translation>
    </message>
    <message>
        <source>deselected</source>
        <translation>已取消选中</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>已到边缘</translation>
    </message>
    <message>
        <source>board empty</source>
        <translation>盘面已清空</translation>
    </message>
    <message numerus="yes">
        <source>new %1 x %1 puzzle, %n clues</source>
        <translation>
            <numerusform>新谜题，%1 乘 %1，%n 条提示</numerusform>
        </translation>
    </message>
    <message>
        <source>next puzzle %1 x %1</source>
        <translation>下一题 %1 乘 %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盘面</translation>
    </message>
    <message>
        <source>%1 by %1 cells. F6 enters and leaves the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution.</source>
        <translation>%1 乘 %1 个格子。F6 进入和离开盘面；方向键移动，数字键填写，Delete 清除，R 朗读该行，C 朗读该列；Alt+S 显示答案。</translation>
    </message>
    <message>
        <source>F6 enters the board; arrows move, digits write, Delete clears, R reads the row, C the column; Alt+S shows the solution; Ctrl+N starts a new puzzle.</source>
        <translation>F6 进入盘面；方向键移动，数字键填写，Delete 清除，R 朗读该行，C 朗读该列；Alt+S 显示答案；Ctrl+N 开始新谜题。</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <source>en</source>
        <comment>the language of this translation, as in its file name</comment>
        <translation>zh_CN</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the release month: the month&apos;s name, then the year</comment>
        <translation>%2年%1</translation>
    </message>
    <message>
        <source>Ordalune rules:</source>
        <translation>Ordalune 规则：</translation>
    </message>
    <message>
        <source>1. In each field of the NxN grid, write numbers from 1 to N.</source>
        <translation>1. 在 N×N 方格的每一格中填入 1 到 N 的数字。</translation>
    </message>
    <message>
        <source>2. In each row and each column, each number must be written exactly once.</source>
        <translation>2. 每一行和每一列中，每个数字都必须恰好出现一次。</translation>
    </message>
    <message>
        <source>3. A comparison operator between two fields indicates which of these fields&apos; numbers is the biggest (&gt;) resp. smallest (&lt;).</source>
        <translation>3. 两格之间的比较符号表示这两格中哪个数字较大（&gt;）或较小（&lt;）。</translation>
    </message>
    <message>
        <source>4. A number between two fields indicates the difference of these fields&apos; numbers.</source>
        <translation>4. 两格之间的数字表示这两格数字之差。</translation>
    </message>
    <message>
        <source>Ordalune application help:</source>
        <translation>Ordalune 帮助：</translation>
    </message>
    <message>
        <source>Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.</source>
        <comment>&quot;Clear&quot; is the button&apos;s text</comment>
        <translation>点击要填数字的格子，再点击数字按钮，把数字填入选中的格子。“清除”按钮清除选中格子里的数字。</translation>
    </message>
    <message>
        <source>When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <comment>&quot;Done&quot; is the button&apos;s text</comment>
        <translation>填完所有数字后，点击“完成”按钮检查答案。</translation>
    </message>
    <message>
        <source>Logic game: Ordalune.</source>
        <translation>逻辑游戏：Ordalune</translation>
    </message>
    <message>
        <source>Fill the grid fields with numbers from 1 to N, in a way, that all comparison relationships </source>
        <comment>joined directly to the next piece: ends with a space</comment>
        <translation>在方格的每一格中填入 1 到 N </translation>
    </message>
    <message>
        <source>and difference operations are fulfilled.</source>
        <translation>的数字，使所有比较关系和差值都成立。</translation>
    </message>
    <message>
        <source>Version %1, %2, by the Ordalune authors (%3).</source>
        <comment>the version, the release month, the authors&apos; web address</comment>
        <translation>版本 %1，%2，Ordalune 作者（%3）。</translation>
    </message>
    <message>
        <source>See also: Source and copyright.</source>
        <comment>&quot;Source and copyright&quot; is the Help menu&apos;s entry</comment>
        <translation>另见：来源与版权。</translation>
    </message>
    <message>
        <source>The Ordalune puzzle was found on the puzzle website %1. </source>
        <comment>the website&apos;s address; joined directly to the next piece: ends with a space</comment>
        <translation>Ordalune 谜题见于谜题网站 %1。 </translation>
    </message>
    <message>
        <source>This logic puzzle, also known under another name, is a variant of a grid puzzle built on comparison signs; it may first have been published in a Japanese puzzle magazine, in its issue of June 2001, and may be in the public domain. </source>
        <comment>joined directly to the next piece: ends with a space</comment>
        <translation>这个逻辑谜题另有其他名称，是一种基于比较符号的方格谜题；它可能最早发表于某本日本谜题杂志的 2001 年 6 月号，并可能属于公有领域。 </translation>
    </message>
    <message>
        <source>The Ordalune application is freeware and open source, like all the puzzle and other applications on the Ordalune authors&apos; website %1.</source>
        <comment>the authors&apos; web address</comment>
        <translation>Ordalune 应用程序是免费的开源软件，Ordalune 作者网站 %1 上的所有谜题和其他应用程序也都是如此。</translation>
    </message>
</context>
</TS>
