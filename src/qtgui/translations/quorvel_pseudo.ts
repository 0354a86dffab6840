<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Quorvel</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this to &quot;RTL&quot; for a language written right to left, else to &quot;LTR&quot;.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QuorvelAbout</name>
    <message>
        <source>About Quorvel</source>
        <extracomment>Title of the about box.</extracomment>
        <translation>[Àƀöûţ Ǫûöŕṽéĺ ····]</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>The about box&apos;s only button, which closes it.</extracomment>
        <translation>[Öķ ··]</translation>
    </message>
    <message>
        <source>Quorvel logo</source>
        <extracomment>Spoken name of the picture in the about box.</extracomment>
        <translation>[Ǫûöŕṽéĺ ĺöĝö ····]</translation>
    </message>
</context>
<context>
    <name>QuorvelAccessibility</name>
    <message numerus="yes">
        <source>%1 of %n</source>
        <extracomment>What a screen reader says of a radio item&apos;s place: item %1 of %n items.</extracomment>
        <translation>
            <numerusform>[%1 öƒ %n ··]</numerusform>
            <numerusform>[%1 öƒ %n ··]</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A radio item&apos;s tool tip (%1) followed by its place among the items (%2).</extracomment>
        <translation>[%1 (%2) ··]</translation>
    </message>
</context>
<context>
    <name>QuorvelError</name>
    <message>
        <source>error %1 (%2)</source>
        <extracomment>An error: %1 is its number, %2 what it means.</extracomment>
        <translation>[éŕŕöŕ %1 (%2) ··]</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>An error known only by its number, %1.</extracomment>
        <translation>[éŕŕöŕ %1 ··]</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The control&apos;s property (%1) whose reading or writing failed, and the error (%2).</extracomment>
        <translation>[%1: %2 ··]</translation>
    </message>
    <message>
        <source>invalid procedure call or argument</source>
        <extracomment>Error 5.</extracomment>
        <translation>[îñṽàĺîđ þŕöçéđûŕé çàĺĺ öŕ àŕĝûɱéñţ ··········]</translation>
    </message>
    <message>
        <source>overflow</source>
        <extracomment>Error 6: a number too large or too small for the property.</extracomment>
        <translation>[öṽéŕƒĺöŵ ···]</translation>
    </message>
    <message>
        <source>subscript out of range</source>
        <extracomment>Error 9: an index beyond the items or grid columns there are.</extracomment>
        <translation>[šûƀšçŕîþţ öûţ öƒ ŕàñĝé ·······]</translation>
    </message>
    <message>
        <source>type mismatch</source>
        <extracomment>Error 13: a value of the wrong kind, such as text where a number belongs.</extracomment>
        <translation>[ţýþé ɱîšɱàţçĥ ····]</translation>
    </message>
    <message>
        <source>invalid property value</source>
        <extracomment>Error 380.</extracomment>
        <translation>[îñṽàĺîđ þŕöþéŕţý ṽàĺûé ·······]</translation>
    </message>
    <message>
        <source>object required</source>
        <extracomment>Error 424.</extracomment>
        <translation>[öƀĵéçţ ŕéǫûîŕéđ ·····]</translation>
    </message>
    <message>
        <source>no such property or method</source>
        <extracomment>Error 438.</extracomment>
        <translation>[ñö šûçĥ þŕöþéŕţý öŕ ɱéţĥöđ ········]</translation>
    </message>
    <message>
        <source>set by the items&apos; model</source>
        <extracomment>Error 383: a property that the model giving the items decides while one is set.</extracomment>
        <translation>[šéţ ƀý ţĥé îţéɱš&apos; ɱöđéĺ ······]</translation>
    </message>
</context>
<context>
    <name>QuorvelFormFile</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A problem (%2) with a form file (%1) as a whole, or at a place in it (%1) before saving.</extracomment>
        <translation>[%1: %2 ··]</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <extracomment>A problem (%3) at a line and column (%2) of a form file (%1); no space before the place.</extracomment>
        <translation>[%1:%2: %3 ··]</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <extracomment>A problem (%3) at a value (%2, such as controls[2].bag) of a form file (%1).</extracomment>
        <translation>[%1: %2: %3 ··]</translation>
    </message>
    <message>
        <source>top level</source>
        <extracomment>The place of a problem that is the whole JSON document.</extracomment>
        <translation>[ţöþ ĺéṽéĺ ···]</translation>
    </message>
    <message>
        <source>%1: cannot save: %2</source>
        <extracomment>A form file (%1) that was not saved, and why (%2).</extracomment>
        <translation>[%1: çàññöţ šàṽé: %2 ····]</translation>
    </message>
    <message>
        <source>an object</source>
        <extracomment>A JSON object: what a form file holds, or should hold, at a place.</extracomment>
        <translation>[àñ öƀĵéçţ ···]</translation>
    </message>
    <message>
        <source>an array</source>
        <extracomment>What a form file holds where something else was expected: a JSON array.</extracomment>
        <translation>[àñ àŕŕàý ···]</translation>
    </message>
    <message>
        <source>binary data</source>
        <extracomment>What a form file holds where something else was expected.</extracomment>
        <translation>[ƀîñàŕý đàţà ····]</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>What a form file holds where something else was expected: no value at all.</extracomment>
        <translation>[ñöţĥîñĝ ···]</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>[à ƑÎƑÖ ··]</translation>
    </message>
    <message>
        <source>a character device</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>[à çĥàŕàçţéŕ đéṽîçé ······]</translation>
    </message>
    <message>
        <source>a block device</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>[à ƀĺöçķ đéṽîçé ····]</translation>
    </message>
    <message>
        <source>a socket</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>[à šöçķéţ ···]</translation>
    </message>
    <message>
        <source>a directory</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>[à đîŕéçţöŕý ····]</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>[à šýɱƀöĺîç ĺîñķ ·····]</translation>
    </message>
    <message>
        <source>a special file</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>[à šþéçîàĺ ƒîĺé ····]</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <extracomment>%1 is what a form file should hold at a place, %2 what it holds.</extracomment>
        <translation>[éẋþéçţéđ %1, ƒöûñđ %2 ·····]</translation>
    </message>
    <message>
        <source>a control object</source>
        <extracomment>What a form file should hold at a place: a JSON object describing one control.</extracomment>
        <translation>[à çöñţŕöĺ öƀĵéçţ ·····]</translation>
    </message>
    <message>
        <source>a font object</source>
        <extracomment>What a form file should hold at a place: a JSON object describing a font.</extracomment>
        <translation>[à ƒöñţ öƀĵéçţ ····]</translation>
    </message>
    <message>
        <source>an entry object</source>
        <extracomment>What a form file should hold at a place: a JSON object holding one property&apos;s key, type and value.</extracomment>
        <translation>[àñ éñţŕý öƀĵéçţ ·····]</translation>
    </message>
    <message>
        <source>unknown member; expected only %1</source>
        <extracomment>A member of a JSON object that is not known; %1 lists the members there may be, which stay as they are.</extracomment>
        <translation>[ûñķñöŵñ ɱéɱƀéŕ; éẋþéçţéđ öñĺý %1 ·········]</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>A member of a JSON object that the form file lacks.</extracomment>
        <translation>[ɱîššîñĝ ···]</translation>
    </message>
    <message>
        <source>expected an integer from %1 to %2, found %3</source>
        <extracomment>%1 and %2 are the least and greatest integers, %3 what the file holds.</extracomment>
        <translation>[éẋþéçţéđ àñ îñţéĝéŕ ƒŕöɱ %1 ţö %2, ƒöûñđ %3 ··········]</translation>
    </message>
    <message>
        <source>expected true or false, found %1</source>
        <extracomment>true and false are JSON&apos;s words and stay as they are; %1 is what the file holds.</extracomment>
        <translation>[éẋþéçţéđ ţŕûé öŕ ƒàĺšé, ƒöûñđ %1 ········]</translation>
    </message>
    <message>
        <source>expected a non-empty string, found %1</source>
        <extracomment>%1 is what the file holds.</extracomment>
        <translation>[éẋþéçţéđ à ñöñ-éɱþţý šţŕîñĝ, ƒöûñđ %1 ··········]</translation>
    </message>
    <message>
        <source>expected a string, found %1</source>
        <extracomment>%1 is what the file holds.</extracomment>
        <translation>[éẋþéçţéđ à šţŕîñĝ, ƒöûñđ %1 ·······]</translation>
    </message>
    <message>
        <source>expected a number of at least %1 that fits a Single, found %2</source>
        <extracomment>A size or place: %1 is the least number, Single the property type (as it stays), %2 what the file holds.</extracomment>
        <translation>[éẋþéçţéđ à ñûɱƀéŕ öƒ àţ ĺéàšţ %1 ţĥàţ ƒîţš à Šîñĝĺé, ƒöûñđ %2 ···············]</translation>
    </message>
    <message>
        <source>expected a number, &quot;NaN&quot;, &quot;Infinity&quot; or &quot;-Infinity&quot;, found %1</source>
        <extracomment>&quot;NaN&quot;, &quot;Infinity&quot; and &quot;-Infinity&quot; are written in the file as they are; %1 is what the file holds.</extracomment>
        <translation>[éẋþéçţéđ à ñûɱƀéŕ, &quot;ÑàÑ&quot;, &quot;Îñƒîñîţý&quot; öŕ &quot;-Îñƒîñîţý&quot;, ƒöûñđ %1 ··············]</translation>
    </message>
    <message>
        <source>expected a number within the range of a Single, found %1</source>
        <extracomment>Single is the property type, as it stays; %1 is what the file holds.</extracomment>
        <translation>[éẋþéçţéđ à ñûɱƀéŕ ŵîţĥîñ ţĥé ŕàñĝé öƒ à Šîñĝĺé, ƒöûñđ %1 ···············]</translation>
    </message>
    <message>
        <source>expected null for an Empty value, found %1</source>
        <extracomment>null and Empty stay as they are; %1 is what the file holds.</extracomment>
        <translation>[éẋþéçţéđ ñûĺĺ ƒöŕ àñ Éɱþţý ṽàĺûé, ƒöûñđ %1 ···········]</translation>
    </message>
    <message>
        <source>expected true, false or an integer from -32768 to 32767, found %1</source>
        <extracomment>true and false stay as they are; %1 is what the file holds.</extracomment>
        <translation>[éẋþéçţéđ ţŕûé, ƒàĺšé öŕ àñ îñţéĝéŕ ƒŕöɱ -32768 ţö 32767, ƒöûñđ %1 ·············]</translation>
    </message>
    <message>
        <source>unsupported type</source>
        <extracomment>A property value of a type a form file cannot hold.</extracomment>
        <translation>[ûñšûþþöŕţéđ ţýþé ·····]</translation>
    </message>
    <message>
        <source>expected an array of entries, found %1</source>
        <extracomment>A property list: %1 is what the file holds.</extracomment>
        <translation>[éẋþéçţéđ àñ àŕŕàý öƒ éñţŕîéš, ƒöûñđ %1 ··········]</translation>
    </message>
    <message>
        <source>duplicate key %1 (%2 has %3)</source>
        <extracomment>A property key (%1) given twice; %2 is the entry that has it already, %3 its key there.</extracomment>
        <translation>[đûþĺîçàţé ķéý %1 (%2 ĥàš %3) ·····]</translation>
    </message>
    <message>
        <source>unknown type %1; expected one of %2</source>
        <extracomment>%1 is the type the file names, %2 the type names there are, which stay as they are.</extracomment>
        <translation>[ûñķñöŵñ ţýþé %1; éẋþéçţéđ öñé öƒ %2 ········]</translation>
    </message>
    <message>
        <source>expected a type name, found %1; expected one of %2</source>
        <extracomment>%1 is what the file holds, %2 the type names there are, which stay as they are.</extracomment>
        <translation>[éẋþéçţéđ à ţýþé ñàɱé, ƒöûñđ %1; éẋþéçţéđ öñé öƒ %2 ············]</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <extracomment>A size in mebibytes.</extracomment>
        <translation>[%1 ṀîƁ ··]</translation>
    </message>
    <message>
        <source>binary data is not allowed</source>
        <extracomment>A form file holds no binary data.</extracomment>
        <translation>[ƀîñàŕý đàţà îš ñöţ àĺĺöŵéđ ········]</translation>
    </message>
    <message>
        <source>duplicate member</source>
        <extracomment>A member of a JSON object given twice.</extracomment>
        <translation>[đûþĺîçàţé ɱéɱƀéŕ ·····]</translation>
    </message>
    <message>
        <source>text of %1 bytes is longer than the %2 limit</source>
        <extracomment>%1 is the length in bytes, %2 the limit such as 1 MiB.</extracomment>
        <translation>[ţéẋţ öƒ %1 ƀýţéš îš ĺöñĝéŕ ţĥàñ ţĥé %2 ĺîɱîţ ···········]</translation>
    </message>
    <message>
        <source>more than %1 values; this is too large for a form</source>
        <extracomment>%1 is the most values a form file may hold.</extracomment>
        <translation>[ɱöŕé ţĥàñ %1 ṽàĺûéš; ţĥîš îš ţöö ĺàŕĝé ƒöŕ à ƒöŕɱ ············]</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <extracomment>%1 is the most levels of nested objects and arrays.</extracomment>
        <translation>[ñéšţéđ đééþéŕ ţĥàñ %1 ĺéṽéĺš ········]</translation>
    </message>
    <message>
        <source>missing; this is no form file</source>
        <extracomment>The file lacks its format member.</extracomment>
        <translation>[ɱîššîñĝ; ţĥîš îš ñö ƒöŕɱ ƒîĺé ········]</translation>
    </message>
    <message>
        <source>version %1 is newer than this program reads (up to %2)</source>
        <extracomment>%1 is the file&apos;s format version, %2 the newest this program reads.</extracomment>
        <translation>[ṽéŕšîöñ %1 îš ñéŵéŕ ţĥàñ ţĥîš þŕöĝŕàɱ ŕéàđš (ûþ ţö %2) ·············]</translation>
    </message>
    <message>
        <source>expected 1 to %1, found %2</source>
        <extracomment>%1 is the newest format version this program reads, %2 what the file holds.</extracomment>
        <translation>[éẋþéçţéđ 1 ţö %1, ƒöûñđ %2 ·····]</translation>
    </message>
    <message>
        <source>expected &quot;classic&quot; or &quot;native&quot;, found %1</source>
        <extracomment>&quot;classic&quot; and &quot;native&quot; are written in the file as they are; %1 is what the file holds.</extracomment>
        <translation>[éẋþéçţéđ &quot;çĺàššîç&quot; öŕ &quot;ñàţîṽé&quot;, ƒöûñđ %1 ··········]</translation>
    </message>
    <message>
        <source>expected an array of controls, found %1</source>
        <extracomment>%1 is what the file holds.</extracomment>
        <translation>[éẋþéçţéđ àñ àŕŕàý öƒ çöñţŕöĺš, ƒöûñđ %1 ··········]</translation>
    </message>
    <message numerus="yes">
        <source>%n controls; a form holds at most %1</source>
        <extracomment>%n is the number of controls in the file, %1 the most a form holds.</extracomment>
        <translation>
            <numerusform>[%n çöñţŕöĺš; à ƒöŕɱ ĥöĺđš àţ ɱöšţ %1 ········]</numerusform>
            <numerusform>[%n çöñţŕöĺš; à ƒöŕɱ ĥöĺđš àţ ɱöšţ %1 ········]</numerusform>
        </translation>
    </message>
    <message>
        <source>the grids of controls[0] to %1 have %2 cells; a form holds at most %3 in all</source>
        <extracomment>%1 is the last control counted (such as controls[12]), %2 the cells of their grids, %3 the most a form holds.</extracomment>
        <translation>[ţĥé ĝŕîđš öƒ çöñţŕöĺš[0] ţö %1 ĥàṽé %2 çéĺĺš; à ƒöŕɱ ĥöĺđš àţ ɱöšţ %3 îñ àĺĺ ·················]</translation>
    </message>
    <message>
        <source>duplicate control name %1 (%2 has %3)</source>
        <extracomment>%1 is a control&apos;s name, %2 the control that has it already (such as controls[0]), %3 its name there.</extracomment>
        <translation>[đûþĺîçàţé çöñţŕöĺ ñàɱé %1 (%2 ĥàš %3) ········]</translation>
    </message>
    <message>
        <source>text of %1 bytes is larger than the %2 limit</source>
        <extracomment>%1 is the length in bytes, %2 the limit such as 64 MiB.</extracomment>
        <translation>[ţéẋţ öƒ %1 ƀýţéš îš ĺàŕĝéŕ ţĥàñ ţĥé %2 ĺîɱîţ ···········]</translation>
    </message>
    <message>
        <source>could not be read</source>
        <extracomment>A form file whose text could not be read.</extracomment>
        <translation>[çöûĺđ ñöţ ƀé ŕéàđ ·····]</translation>
    </message>
    <message>
        <source>not enough memory to read it</source>
        <extracomment>A form file too large for the memory there is.</extracomment>
        <translation>[ñöţ éñöûĝĥ ɱéɱöŕý ţö ŕéàđ îţ ········]</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>%1 is why, in the words of the system.</extracomment>
        <translation>[çöûĺđ ñöţ ƀé ŕéàđ: %1 ·····]</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <extracomment>%1 is why the file could not be opened, in the words of the system.</extracomment>
        <translation>[çàññöţ öþéñ: %1 ····]</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <extracomment>%1 is why the file could not be read, in the words of the system.</extracomment>
        <translation>[çàññöţ ŕéàđ: %1 ····]</translation>
    </message>
    <message>
        <source>the path holds a NUL character, which no file name can</source>
        <extracomment>A file name with a NUL character in it.</extracomment>
        <translation>[ţĥé þàţĥ ĥöĺđš à ÑÛĹ çĥàŕàçţéŕ, ŵĥîçĥ ñö ƒîĺé ñàɱé çàñ ···············]</translation>
    </message>
    <message>
        <source>cannot read: %1 is no form file (only regular files are read)</source>
        <extracomment>%1 is the kind of file, such as a FIFO.</extracomment>
        <translation>[çàññöţ ŕéàđ: %1 îš ñö ƒöŕɱ ƒîĺé (öñĺý ŕéĝûĺàŕ ƒîĺéš àŕé ŕéàđ) ···············]</translation>
    </message>
    <message>
        <source>file of %1 bytes is larger than the %2 limit</source>
        <extracomment>%1 is the file&apos;s size in bytes, %2 the limit such as 64 MiB.</extracomment>
        <translation>[ƒîĺé öƒ %1 ƀýţéš îš ĺàŕĝéŕ ţĥàñ ţĥé %2 ĺîɱîţ ···········]</translation>
    </message>
    <message>
        <source>file is larger than the %1 limit</source>
        <extracomment>A file that grew while it was read; %1 is the limit such as 64 MiB.</extracomment>
        <translation>[ƒîĺé îš ĺàŕĝéŕ ţĥàñ ţĥé %1 ĺîɱîţ ········]</translation>
    </message>
    <message>
        <source>text is not valid UTF-8</source>
        <extracomment>Text in a form that a form file cannot hold unchanged.</extracomment>
        <translation>[ţéẋţ îš ñöţ ṽàĺîđ ÛŢƑ-8 ······]</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <extracomment>%1 is why the form was not saved.</extracomment>
        <translation>[%1; ñöţĥîñĝ ŵàš ŵŕîţţéñ ······]</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <extracomment>A form that could not be saved for want of memory.</extracomment>
        <translation>[ñöţ éñöûĝĥ ɱéɱöŕý ·····]</translation>
    </message>
    <message>
        <source>cannot look at &apos;%1&apos;: %2; the file is unchanged</source>
        <extracomment>%1 is the file, %2 why, in the words of the system.</extracomment>
        <translation>[çàññöţ ĺööķ àţ &apos;%1&apos;: %2; ţĥé ƒîĺé îš ûñçĥàñĝéđ ··········]</translation>
    </message>
    <message>
        <source>cannot follow the link &apos;%1&apos;: %2; the file is unchanged</source>
        <extracomment>%1 is a symbolic link, %2 why, in the words of the system.</extracomment>
        <translation>[çàññöţ ƒöĺĺöŵ ţĥé ĺîñķ &apos;%1&apos;: %2; ţĥé ƒîĺé îš ûñçĥàñĝéđ ·············]</translation>
    </message>
    <message>
        <source>the file</source>
        <extracomment>The file being saved, as the subject of a sentence.</extracomment>
        <translation>[ţĥé ƒîĺé ···]</translation>
    </message>
    <message>
        <source>&apos;%1&apos; (where the link points)</source>
        <extracomment>The file a symbolic link names (%1), as the subject of a sentence.</extracomment>
        <translation>[&apos;%1&apos; (ŵĥéŕé ţĥé ĺîñķ þöîñţš) ······]</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file; nothing was written</source>
        <extracomment>%1 is the file, %2 its kind, such as a directory.</extracomment>
        <translation>[%1 îš %2, ñöţ à ŕéĝûĺàŕ ƒîĺé; ñöţĥîñĝ ŵàš ŵŕîţţéñ ············]</translation>
    </message>
    <message>
        <source>%1 is read-only (%2); the file is unchanged</source>
        <extracomment>%1 is the file, %2 why, in the words of the system.</extracomment>
        <translation>[%1 îš ŕéàđ-öñĺý (%2); ţĥé ƒîĺé îš ûñçĥàñĝéđ ··········]</translation>
    </message>
    <message>
        <source>open failed (temporary file &apos;%1&apos;): %2; the file is unchanged</source>
        <extracomment>%1 is the temporary file the save writes first, %2 why, in the words of the system.</extracomment>
        <translation>[öþéñ ƒàîĺéđ (ţéɱþöŕàŕý ƒîĺé &apos;%1&apos;): %2; ţĥé ƒîĺé îš ûñçĥàñĝéđ ··············]</translation>
    </message>
    <message>
        <source>%1 failed (temporary file &apos;%2&apos;): %3; the file is unchanged</source>
        <extracomment>%1 is the step that failed (write, flush, fsync, close: the system&apos;s names, as they stay), %2 the temporary file, %3 why.</extracomment>
        <translation>[%1 ƒàîĺéđ (ţéɱþöŕàŕý ƒîĺé &apos;%2&apos;): %3; ţĥé ƒîĺé îš ûñçĥàñĝéđ ·············]</translation>
    </message>
    <message>
        <source>rename failed (&apos;%1&apos; over &apos;%2&apos;): %3; the file is unchanged</source>
        <extracomment>%1 is the temporary file, %2 the file it was to replace, %3 why, in the words of the system.</extracomment>
        <translation>[ŕéñàɱé ƒàîĺéđ (&apos;%1&apos; öṽéŕ &apos;%2&apos;): %3; ţĥé ƒîĺé îš ûñçĥàñĝéđ ············]</translation>
    </message>
    <message>
        <source>%1; the temporary file could not be removed: %2</source>
        <extracomment>%1 is the failure before, %2 why the temporary file stays, in the words of the system.</extracomment>
        <translation>[%1; ţĥé ţéɱþöŕàŕý ƒîĺé çöûĺđ ñöţ ƀé ŕéɱöṽéđ: %2 ···········]</translation>
    </message>
</context>
<context>
    <name>QuorvelPropertyPage</name>
    <message>
        <source>Quorvel Properties</source>
        <extracomment>Title of the control&apos;s design-time property dialog.</extracomment>
        <translation>[Ǫûöŕṽéĺ Þŕöþéŕţîéš ······]</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Frame around the layout settings (columns, rows, sizes, value).</extracomment>
        <translation>[Šéţţîñĝš ···]</translation>
    </message>
    <message>
        <source>Caption Names</source>
        <extracomment>Frame around the editor of the items&apos; captions, one grid column at a time.</extracomment>
        <translation>[Çàþţîöñ Ñàɱéš ····]</translation>
    </message>
    <message>
        <source>%1 control</source>
        <extracomment>Label of the check box that switches the control&apos;s automatic alignment on; %1 is the property&apos;s name, AutoAlign, which stays as it is.</extracomment>
        <translation>[%1 çöñţŕöĺ ···]</translation>
    </message>
    <message>
        <source>Column %1</source>
        <extracomment>Title above the captions of one grid column; %1 is its number, from 1.</extracomment>
        <translation>[Çöĺûɱñ %1 ··]</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The property dialog&apos;s button that applies the page and closes the dialog.</extracomment>
        <translation>[ÖĶ ··]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The property dialog&apos;s button that closes it without applying.</extracomment>
        <translation>[Çàñçéĺ ··]</translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>The property dialog&apos;s button that applies the page and leaves it open.</extracomment>
        <translation>[Àþþĺý ··]</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Spoken name of the arrow button that shows the next grid column&apos;s captions.</extracomment>
        <translation>[Ñéẋţ ··]</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Spoken name of the arrow button that shows the previous grid column&apos;s captions.</extracomment>
        <translation>[Þŕéṽîöûš ···]</translation>
    </message>
</context>
</TS>
