<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>quorvel::form::QtContainer</name>
    <message>
        <source>%1: %2 reading its settings</source>
        <translation>%1: %2 al leer su configuración</translation>
    </message>
    <message>
        <source>: its caption list holds fewer captions than its Rows x Cols cells</source>
        <translation>: su lista de rótulos tiene menos rótulos que sus Rows x Cols celdas</translation>
    </message>
</context>
</TS>
