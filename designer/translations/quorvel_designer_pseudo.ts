<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QuorvelDesignerPlugin</name>
    <message>
        <source>Option group: mutually exclusive items in a grid</source>
        <translation>[Öþţîöñ ĝŕöûþ: ɱûţûàĺĺý éẋçĺûšîṽé îţéɱš îñ à ĝŕîđ ··············]</translation>
    </message>
    <message>
        <source>A framed, titled group of mutually exclusive items laid out in Rows x Cols cells. Right-click it for its property page (the captions and the grid) and its about box.</source>
        <translation>[À ƒŕàɱéđ, ţîţĺéđ ĝŕöûþ öƒ ɱûţûàĺĺý éẋçĺûšîṽé îţéɱš ĺàîđ öûţ îñ Ŕöŵš ẋ Çöĺš çéĺĺš. Ŕîĝĥţ-çĺîçķ îţ ƒöŕ îţš þŕöþéŕţý þàĝé (ţĥé çàþţîöñš àñđ ţĥé ĝŕîđ) àñđ îţš àƀöûţ ƀöẋ. ············································]</translation>
    </message>
</context>
<context>
    <name>quorvel::designer::TaskMenu</name>
    <message>
        <source>Edit Captions...</source>
        <translation>[Éđîţ Çàþţîöñš... ····]</translation>
    </message>
    <message>
        <source>Quorvel Properties...</source>
        <translation>[Ǫûöŕṽéĺ Þŕöþéŕţîéš... ······]</translation>
    </message>
    <message>
        <source>About Quorvel...</source>
        <translation>[Àƀöûţ Ǫûöŕṽéĺ... ····]</translation>
    </message>
    <message>
        <source>Edit Captions</source>
        <translation>[Éđîţ Çàþţîöñš ····]</translation>
    </message>
    <message>
        <source>Quorvel Properties</source>
        <translation>[Ǫûöŕṽéĺ Þŕöþéŕţîéš ······]</translation>
    </message>
</context>
</TS>
