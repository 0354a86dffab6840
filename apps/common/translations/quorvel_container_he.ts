<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>quorvel::form::QtContainer</name>
    <message>
        <source>%1: %2 reading its settings</source>
        <translation>%1: %2 בעת קריאת ההגדרות שלו</translation>
    </message>
    <message>
        <source>: its caption list holds fewer captions than its Rows x Cols cells</source>
        <translation>: ברשימת הכיתובים שלו פחות כיתובים מ־Rows x Cols התאים שלו</translation>
    </message>
</context>
</TS>
