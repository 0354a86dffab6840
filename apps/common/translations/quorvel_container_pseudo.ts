<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>quorvel::form::QtContainer</name>
    <message>
        <source>%1: %2 reading its settings</source>
        <translation>[%1: %2 ŕéàđîñĝ îţš šéţţîñĝš ······]</translation>
    </message>
    <message>
        <source>: its caption list holds fewer captions than its Rows x Cols cells</source>
        <translation>[: îţš çàþţîöñ ĺîšţ ĥöĺđš ƒéŵéŕ çàþţîöñš ţĥàñ îţš Ŕöŵš ẋ Çöĺš çéĺĺš ··················]</translation>
    </message>
</context>
</TS>
