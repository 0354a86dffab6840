<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>quorvel::form::QtContainer</name>
    <message>
        <source>%1: %2 reading its settings</source>
        <translation>%1&#xa0;: %2 à la lecture de ses paramètres</translation>
    </message>
    <message>
        <source>: its caption list holds fewer captions than its Rows x Cols cells</source>
        <translation>&#xa0;: sa liste de libellés en compte moins que ses Rows x Cols cellules</translation>
    </message>
</context>
</TS>
