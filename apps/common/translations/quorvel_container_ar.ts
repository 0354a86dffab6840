<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>quorvel::form::QtContainer</name>
    <message>
        <source>%1: %2 reading its settings</source>
        <translation>%1: %2 عند قراءة إعداداته</translation>
    </message>
    <message>
        <source>: its caption list holds fewer captions than its Rows x Cols cells</source>
        <translation>: قائمة تسمياته أقل من خلاياه Rows x Cols</translation>
    </message>
</context>
</TS>
