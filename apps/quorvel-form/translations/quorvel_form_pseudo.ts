<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QObject</name>
    <message>
        <source>Move</source>
        <translation>[Ṁöṽé ··]</translation>
    </message>
    <message numerus="yes">
        <source>%n controls</source>
        <translation>
            <numerusform>[%n çöñţŕöĺš ···]</numerusform>
            <numerusform>[%n çöñţŕöĺš ···]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuorvelSystemColors</name>
    <message>
        <source>Scroll Bars</source>
        <translation>[Šçŕöĺĺ Ɓàŕš ····]</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>[Đéšķţöþ ···]</translation>
    </message>
    <message>
        <source>Active Title Bar</source>
        <translation>[Àçţîṽé Ţîţĺé Ɓàŕ ·····]</translation>
    </message>
    <message>
        <source>Inactive Title Bar</source>
        <translation>[Îñàçţîṽé Ţîţĺé Ɓàŕ ······]</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>[Ṁéñû Ɓàŕ ···]</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>[Ŵîñđöŵ Ɓàçķĝŕöûñđ ······]</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>[Ŵîñđöŵ Ƒŕàɱé ····]</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>[Ṁéñû Ţéẋţ ···]</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>[Ŵîñđöŵ Ţéẋţ ····]</translation>
    </message>
    <message>
        <source>Active Title Bar Text</source>
        <translation>[Àçţîṽé Ţîţĺé Ɓàŕ Ţéẋţ ······]</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>[Àçţîṽé Ɓöŕđéŕ ····]</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>[Îñàçţîṽé Ɓöŕđéŕ ·····]</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>[Àþþĺîçàţîöñ Ŵöŕķšþàçé ·······]</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>[Ĥîĝĥĺîĝĥţ ···]</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>[Ĥîĝĥĺîĝĥţ Ţéẋţ ·····]</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>[Ɓûţţöñ Ƒàçé ····]</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>[Ɓûţţöñ Šĥàđöŵ ····]</translation>
    </message>
    <message>
        <source>Disabled Text</source>
        <translation>[Đîšàƀĺéđ Ţéẋţ ····]</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>[Ɓûţţöñ Ţéẋţ ····]</translation>
    </message>
    <message>
        <source>Inactive Title Bar Text</source>
        <translation>[Îñàçţîṽé Ţîţĺé Ɓàŕ Ţéẋţ ·······]</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>[Ɓûţţöñ Ĥîĝĥĺîĝĥţ ·····]</translation>
    </message>
    <message>
        <source>Button Dark Shadow</source>
        <translation>[Ɓûţţöñ Đàŕķ Šĥàđöŵ ······]</translation>
    </message>
    <message>
        <source>Button Light</source>
        <translation>[Ɓûţţöñ Ĺîĝĥţ ····]</translation>
    </message>
    <message>
        <source>ToolTip Text</source>
        <translation>[ŢööĺŢîþ Ţéẋţ ····]</translation>
    </message>
    <message>
        <source>ToolTip</source>
        <translation>[ŢööĺŢîþ ···]</translation>
    </message>
</context>
<context>
    <name>QuorvelValueNames</name>
    <message>
        <source>None</source>
        <translation>[Ñöñé ··]</translation>
    </message>
    <message>
        <source>Fixed Single</source>
        <translation>[Ƒîẋéđ Šîñĝĺé ····]</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>[Ƒĺàţ ··]</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>[3Đ ··]</translation>
    </message>
</context>
<context>
    <name>quorvel::form::CaptionNamesDialog</name>
    <message>
        <source>CaptionNames</source>
        <translation>[ÇàþţîöñÑàɱéš ····]</translation>
    </message>
    <message>
        <source>One caption a line, in item order (row by row):</source>
        <translation>[Öñé çàþţîöñ à ĺîñé, îñ îţéɱ öŕđéŕ (ŕöŵ ƀý ŕöŵ): ············]</translation>
    </message>
    <message>
        <source>Each item:</source>
        <translation>[Éàçĥ îţéɱ: ···]</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>[Çàþţîöñ ···]</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>[Éñàƀĺéđ ···]</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>[Šĥöŵñ ··]</translation>
    </message>
    <message>
        <source>Tool tip</source>
        <translation>[Ţööĺ ţîþ ···]</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>[Ĥéĺþ ţéẋţ ···]</translation>
    </message>
</context>
<context>
    <name>quorvel::form::ColorButton</name>
    <message>
        <source>&amp;System colours</source>
        <translation>[&amp;Šýšţéɱ çöĺöûŕš ·····]</translation>
    </message>
    <message>
        <source>&amp;Other colour...</source>
        <translation>[&amp;Öţĥéŕ çöĺöûŕ... ····]</translation>
    </message>
</context>
<context>
    <name>quorvel::form::DesignOverlay</name>
    <message>
        <source>Move</source>
        <translation>[Ṁöṽé ··]</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>[Ŕéšîžé ··]</translation>
    </message>
</context>
<context>
    <name>quorvel::form::FontButton</name>
    <message>
        <source>%1, %2 pt</source>
        <extracomment>A font button&apos;s text: the font&apos;s name and its size in points.</extracomment>
        <translation>[%1, %2 þţ ··]</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>[ƀöĺđ ··]</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>[îţàĺîç ··]</translation>
    </message>
    <message>
        <source>underline</source>
        <translation>[ûñđéŕĺîñé ···]</translation>
    </message>
    <message>
        <source>strikethrough</source>
        <translation>[šţŕîķéţĥŕöûĝĥ ·····]</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A font&apos;s description and one more of its styles (&quot;Arial, 10 pt&quot; and &quot;bold&quot;).</extracomment>
        <translation>[%1, %2 ··]</translation>
    </message>
</context>
<context>
    <name>quorvel::form::FormCanvas</name>
    <message>
        <source>%1: %2 writing its settings</source>
        <translation>[%1: %2 ŵŕîţîñĝ îţš šéţţîñĝš ······]</translation>
    </message>
</context>
<context>
    <name>quorvel::form::FormClipboard</name>
    <message>
        <source>the clipboard is empty</source>
        <translation>[ţĥé çĺîþƀöàŕđ îš éɱþţý ·······]</translation>
    </message>
    <message>
        <source>the clipboard holds no controls</source>
        <translation>[ţĥé çĺîþƀöàŕđ ĥöĺđš ñö çöñţŕöĺš ·········]</translation>
    </message>
    <message>
        <source>the clipboard&apos;s controls are too large</source>
        <translation>[ţĥé çĺîþƀöàŕđ&apos;š çöñţŕöĺš àŕé ţöö ĺàŕĝé ···········]</translation>
    </message>
</context>
<context>
    <name>quorvel::form::FormWindow</name>
    <message>
        <source>Add %1</source>
        <translation>[Àđđ %1 ··]</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>[Đéĺéţé %1 ··]</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <translation>[Çûţ %1 ··]</translation>
    </message>
    <message>
        <source>Paste: %1</source>
        <translation>[Þàšţé: %1 ··]</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>[Þàšţé ··]</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>[Đûþĺîçàţé ···]</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>[%1 %2 ··]</translation>
    </message>
    <message>
        <source>Bring %1 to front</source>
        <translation>[Ɓŕîñĝ %1 ţö ƒŕöñţ ····]</translation>
    </message>
    <message>
        <source>Send %1 to back</source>
        <translation>[Šéñđ %1 ţö ƀàçķ ····]</translation>
    </message>
    <message>
        <source>CaptionNames: %1</source>
        <translation>[ÇàþţîöñÑàɱéš: %1 ····]</translation>
    </message>
    <message>
        <source>Add the missing captions of %1</source>
        <translation>[Àđđ ţĥé ɱîššîñĝ çàþţîöñš öƒ %1 ········]</translation>
    </message>
    <message>
        <source>Add the missing captions</source>
        <translation>[Àđđ ţĥé ɱîššîñĝ çàþţîöñš ·······]</translation>
    </message>
    <message>
        <source>Change reports and events appear here</source>
        <translation>[Çĥàñĝé ŕéþöŕţš àñđ éṽéñţš àþþéàŕ ĥéŕé ···········]</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>[&amp;Ƒîĺé ··]</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>[&amp;Öþéñ... ··]</translation>
    </message>
    <message>
        <source>Open form</source>
        <translation>[Öþéñ ƒöŕɱ ···]</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>[Öþéñ &amp;Ŕéçéñţ ····]</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>[&amp;Šàṽé ··]</translation>
    </message>
    <message>
        <source>Save form</source>
        <translation>[Šàṽé ƒöŕɱ ···]</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>[Šàṽé &amp;Àš... ··]</translation>
    </message>
    <message>
        <source>Save form as</source>
        <translation>[Šàṽé ƒöŕɱ àš ····]</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>[&amp;Ǫûîţ ··]</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>[&amp;Éđîţ ··]</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>[&amp;Ûñđö ··]</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>[&amp;Ŕéđö ··]</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>[Çû&amp;ţ ··]</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>[&amp;Çöþý ··]</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>[&amp;Þàšţé ··]</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>[&amp;Đûþĺîçàţé ···]</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>[Šéĺéçţ &amp;Àĺĺ ···]</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>[&amp;Ṽîéŵ ··]</translation>
    </message>
    <message>
        <source>&amp;Design mode</source>
        <translation>[&amp;Đéšîĝñ ɱöđé ····]</translation>
    </message>
    <message>
        <source>&amp;Snap to grid</source>
        <translation>[&amp;Šñàþ ţö ĝŕîđ ····]</translation>
    </message>
    <message>
        <source>&amp;Clear event log</source>
        <translation>[&amp;Çĺéàŕ éṽéñţ ĺöĝ ·····]</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>[&amp;Çöñţŕöĺ ···]</translation>
    </message>
    <message>
        <source>&amp;Add control</source>
        <translation>[&amp;Àđđ çöñţŕöĺ ····]</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>[Đé&amp;ĺéţé ··]</translation>
    </message>
    <message>
        <source>Ali&amp;gn</source>
        <translation>[Àĺî&amp;ĝñ ··]</translation>
    </message>
    <message>
        <source>&amp;Left sides</source>
        <translation>[&amp;Ĺéƒţ šîđéš ···]</translation>
    </message>
    <message>
        <source>&amp;Top sides</source>
        <translation>[&amp;Ţöþ šîđéš ···]</translation>
    </message>
    <message>
        <source>&amp;Right sides</source>
        <translation>[&amp;Ŕîĝĥţ šîđéš ····]</translation>
    </message>
    <message>
        <source>&amp;Bottom sides</source>
        <translation>[&amp;Ɓöţţöɱ šîđéš ····]</translation>
    </message>
    <message>
        <source>Same &amp;width</source>
        <translation>[Šàɱé &amp;ŵîđţĥ ···]</translation>
    </message>
    <message>
        <source>Same &amp;height</source>
        <translation>[Šàɱé &amp;ĥéîĝĥţ ····]</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>[Ɓŕîñĝ ţö &amp;Ƒŕöñţ ····]</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>[Šéñđ ţö &amp;Ɓàçķ ····]</translation>
    </message>
    <message>
        <source>P&amp;roperties...</source>
        <translation>[Þ&amp;ŕöþéŕţîéš... ····]</translation>
    </message>
    <message>
        <source>About &amp;Quorvel...</source>
        <translation>[Àƀöûţ &amp;Ǫûöŕṽéĺ... ····]</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>[&amp;Ĥéĺþ ··]</translation>
    </message>
    <message>
        <source>&amp;About quorvel-form</source>
        <translation>[&amp;Àƀöûţ ǫûöŕṽéĺ-ƒöŕɱ ······]</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>[Àƀöûţ &amp;Ǫţ ···]</translation>
    </message>
    <message>
        <source>About quorvel-form</source>
        <translation>[Àƀöûţ ǫûöŕṽéĺ-ƒöŕɱ ······]</translation>
    </message>
    <message>
        <source>&lt;h3&gt;quorvel-form %1&lt;/h3&gt;&lt;p&gt;The form container of the Quorvel option-group control: run and design forms, edit their controls&apos; properties, save them as form files.&lt;/p&gt;</source>
        <translation>[&lt;h3&gt;ǫûöŕṽéĺ-ƒöŕɱ %1&lt;/h3&gt;&lt;p&gt;Ţĥé ƒöŕɱ çöñţàîñéŕ öƒ ţĥé Ǫûöŕṽéĺ öþţîöñ-ĝŕöûþ çöñţŕöĺ: ŕûñ àñđ đéšîĝñ ƒöŕɱš, éđîţ ţĥéîŕ çöñţŕöĺš&apos; þŕöþéŕţîéš, šàṽé ţĥéɱ àš ƒöŕɱ ƒîĺéš.&lt;/p&gt; ········································]</translation>
    </message>
    <message>
        <source>Quorvel library %1, Qt %2. Released under the MIT License.</source>
        <translation>[Ǫûöŕṽéĺ ĺîƀŕàŕý %1, Ǫţ %2. Ŕéĺéàšéđ ûñđéŕ ţĥé ṀÎŢ Ĺîçéñšé. ··············]</translation>
    </message>
    <message>
        <source>&amp;Clear the list</source>
        <translation>[&amp;Çĺéàŕ ţĥé ĺîšţ ····]</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>[Çĥàñĝé ··]</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>[Çĥàñĝé %1 ··]</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>[ûñţîţĺéđ ···]</translation>
    </message>
    <message>
        <source>design</source>
        <translation>[đéšîĝñ ··]</translation>
    </message>
    <message>
        <source>run</source>
        <translation>[ŕûñ ··]</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>[&amp;Ûñđö %1 ··]</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>[&amp;Ŕéđö %1 ··]</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>[Šàṽéđ %1 ··]</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>[Þŕöþéŕţîéš: %1 ····]</translation>
    </message>
    <message>
        <source>About: %1</source>
        <translation>[Àƀöûţ: %1 ··]</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>[Ûñšàṽéđ çĥàñĝéš ·····]</translation>
    </message>
    <message>
        <source>The form has changes that are not saved. Save them?</source>
        <translation>[Ţĥé ƒöŕɱ ĥàš çĥàñĝéš ţĥàţ àŕé ñöţ šàṽéđ. Šàṽé ţĥéɱ? ··············]</translation>
    </message>
    <message>
        <source>Pseudo-locale (long texts)</source>
        <translation>[Þšéûđö-ĺöçàĺé (ĺöñĝ ţéẋţš) ·······]</translation>
    </message>
    <message>
        <source>Quorvel forms (*.json);;All files (*)</source>
        <translation>[Ǫûöŕṽéĺ ƒöŕɱš (*.ĵšöñ);;Àĺĺ ƒîĺéš (*) ········]</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>[&amp;Ĺàñĝûàĝé ···]</translation>
    </message>
    <message>
        <source>%1%2 - %3 [%4] - quorvel-form</source>
        <extracomment>The window&apos;s title: the form&apos;s caption and &quot; - &quot; (or nothing), the file&apos;s name, &quot;*&quot; when it has unsaved changes, the mode (&quot;design&quot; or &quot;run&quot;).</extracomment>
        <translation>[%1%2 - %3 [%4] - ǫûöŕṽéĺ-ƒöŕɱ ····]</translation>
    </message>
    <message>
        <source>Align left sides</source>
        <translation>[Àĺîĝñ ĺéƒţ šîđéš ·····]</translation>
    </message>
    <message>
        <source>Align top sides</source>
        <translation>[Àĺîĝñ ţöþ šîđéš ·····]</translation>
    </message>
    <message>
        <source>Align right sides</source>
        <translation>[Àĺîĝñ ŕîĝĥţ šîđéš ·····]</translation>
    </message>
    <message>
        <source>Align bottom sides</source>
        <translation>[Àĺîĝñ ƀöţţöɱ šîđéš ······]</translation>
    </message>
    <message>
        <source>Make the same width</source>
        <translation>[Ṁàķé ţĥé šàɱé ŵîđţĥ ······]</translation>
    </message>
    <message>
        <source>Make the same height</source>
        <translation>[Ṁàķé ţĥé šàɱé ĥéîĝĥţ ······]</translation>
    </message>
    <message>
        <source>%1: the form would hold %2 cells; a form holds at most %3</source>
        <translation>[%1: ţĥé ƒöŕɱ ŵöûĺđ ĥöĺđ %2 çéĺĺš; à ƒöŕɱ ĥöĺđš àţ ɱöšţ %3 ·············]</translation>
    </message>
    <message>
        <source>%1: no free place near the copied controls; the copy lies over them</source>
        <translation>[%1: ñö ƒŕéé þĺàçé ñéàŕ ţĥé çöþîéđ çöñţŕöĺš; ţĥé çöþý ĺîéš öṽéŕ ţĥéɱ ·················]</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>[Ŕéšîžé ··]</translation>
    </message>
    <message>
        <source>The form would hold %1 cells; a form holds at most %2: the change is undone</source>
        <translation>[Ţĥé ƒöŕɱ ŵöûĺđ ĥöĺđ %1 çéĺĺš; à ƒöŕɱ ĥöĺđš àţ ɱöšţ %2: ţĥé çĥàñĝé îš ûñđöñé ··················]</translation>
    </message>
    <message numerus="yes">
        <source>The form holds %n controls, as many as it can</source>
        <translation>
            <numerusform>[Ţĥé ƒöŕɱ ĥöĺđš %n çöñţŕöĺš, àš ɱàñý àš îţ çàñ ···········]</numerusform>
            <numerusform>[Ţĥé ƒöŕɱ ĥöĺđš %n çöñţŕöĺš, àš ɱàñý àš îţ çàñ ···········]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: the form holds at most %n controls</source>
        <translation>
            <numerusform>[%1: ţĥé ƒöŕɱ ĥöĺđš àţ ɱöšţ %n çöñţŕöĺš ·········]</numerusform>
            <numerusform>[%1: ţĥé ƒöŕɱ ĥöĺđš àţ ɱöšţ %n çöñţŕöĺš ·········]</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n captions for its %2 cells (Rows x Cols). Saved like this, its settings fail to load (error 5, invalid procedure call or argument).</source>
        <translation>
            <numerusform>[%1 ĥàš %n çàþţîöñš ƒöŕ îţš %2 çéĺĺš (Ŕöŵš ẋ Çöĺš). Šàṽéđ ĺîķé ţĥîš, îţš šéţţîñĝš ƒàîĺ ţö ĺöàđ (éŕŕöŕ 5, îñṽàĺîđ þŕöçéđûŕé çàĺĺ öŕ àŕĝûɱéñţ). ··································]</numerusform>
            <numerusform>[%1 ĥàš %n çàþţîöñš ƒöŕ îţš %2 çéĺĺš (Ŕöŵš ẋ Çöĺš). Šàṽéđ ĺîķé ţĥîš, îţš šéţţîñĝš ƒàîĺ ţö ĺöàđ (éŕŕöŕ 5, îñṽàĺîđ þŕöçéđûŕé çàĺĺ öŕ àŕĝûɱéñţ). ··································]</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvel::form::PropertySheet</name>
    <message>
        <source>Property</source>
        <translation>[Þŕöþéŕţý ···]</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>[Ṽàĺûé ··]</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>[Þŕöþéŕţîéš ····]</translation>
    </message>
    <message>
        <source>The form&apos;s own; sizes in twips</source>
        <translation>[Ţĥé ƒöŕɱ&apos;š öŵñ; šîžéš îñ ţŵîþš ········]</translation>
    </message>
    <message>
        <source>twips (15 to a pixel)</source>
        <translation>[ţŵîþš (15 ţö à þîẋéĺ) ·····]</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>[Çĺàššîç ···]</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>[Ñàţîṽé ··]</translation>
    </message>
    <message>
        <source>How the form&apos;s controls are drawn: their own pictures, or the style of the platform&apos;s widgets</source>
        <translation>[Ĥöŵ ţĥé ƒöŕɱ&apos;š çöñţŕöĺš àŕé đŕàŵñ: ţĥéîŕ öŵñ þîçţûŕéš, öŕ ţĥé šţýĺé öƒ ţĥé þĺàţƒöŕɱ&apos;š ŵîđĝéţš ·························]</translation>
    </message>
    <message>
        <source>Edit the captions one a line</source>
        <translation>[Éđîţ ţĥé çàþţîöñš öñé à ĺîñé ········]</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>[Éđîţ %1 ··]</translation>
    </message>
    <message>
        <source>Shows the control&apos;s about box</source>
        <translation>[Šĥöŵš ţĥé çöñţŕöĺ&apos;š àƀöûţ ƀöẋ ········]</translation>
    </message>
    <message>
        <source>Set the form&apos;s %1</source>
        <translation>[Šéţ ţĥé ƒöŕɱ&apos;š %1 ····]</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>[Šéţ %1 ··]</translation>
    </message>
    <message>
        <source>%1: the form would hold %2 cells; a form holds at most %3</source>
        <translation>[%1: ţĥé ƒöŕɱ ŵöûĺđ ĥöĺđ %2 çéĺĺš; à ƒöŕɱ ĥöĺđš àţ ɱöšţ %3 ·············]</translation>
    </message>
</context>
</TS>
