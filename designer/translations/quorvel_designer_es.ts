<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QuorvelDesignerPlugin</name>
    <message>
        <source>Option group: mutually exclusive items in a grid</source>
        <translation>Grupo de opciones: elementos mutuamente excluyentes en una cuadrícula</translation>
    </message>
    <message>
        <source>A framed, titled group of mutually exclusive items laid out in Rows x Cols cells. Right-click it for its property page (the captions and the grid) and its about box.</source>
        <translation>Un grupo enmarcado y con título de elementos mutuamente excluyentes, dispuestos en Rows x Cols celdas. Haga clic con el botón derecho para abrir su página de propiedades (rótulos y cuadrícula) y su cuadro «Acerca de».</translation>
    </message>
</context>
<context>
    <name>quorvel::designer::TaskMenu</name>
    <message>
        <source>Edit Captions...</source>
        <translation>Editar rótulos...</translation>
    </message>
    <message>
        <source>Quorvel Properties...</source>
        <translation>Propiedades de Quorvel...</translation>
    </message>
    <message>
        <source>About Quorvel...</source>
        <translation>Acerca de Quorvel...</translation>
    </message>
    <message>
        <source>Edit Captions</source>
        <translation>Editar rótulos</translation>
    </message>
    <message>
        <source>Quorvel Properties</source>
        <translation>Propiedades de Quorvel</translation>
    </message>
</context>
</TS>
