<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>quorvel::form::QtContainer</name>
    <message>
        <source>%1: %2 reading its settings</source>
        <translation>%1: %2 beim Lesen der Einstellungen</translation>
    </message>
    <message>
        <source>: its caption list holds fewer captions than its Rows x Cols cells</source>
        <translation>: die Beschriftungsliste enthält weniger Beschriftungen als Rows x Cols Zellen</translation>
    </message>
</context>
</TS>
