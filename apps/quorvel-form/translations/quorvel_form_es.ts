<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message numerus="yes">
        <source>%n controls</source>
        <translation>
            <numerusform>%n control</numerusform>
            <numerusform>%n controles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuorvelSystemColors</name>
    <message>
        <source>Scroll Bars</source>
        <translation>Barras de desplazamiento</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Active Title Bar</source>
        <translation>Barra de título activa</translation>
    </message>
    <message>
        <source>Inactive Title Bar</source>
        <translation>Barra de título inactiva</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Fondo de ventana</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Marco de ventana</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Texto de menú</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Texto de ventana</translation>
    </message>
    <message>
        <source>Active Title Bar Text</source>
        <translation>Texto de la barra de título activa</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Borde activo</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Borde inactivo</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Área de trabajo de la aplicación</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Resaltado</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Texto resaltado</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Cara de los botones</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Sombra de los botones</translation>
    </message>
    <message>
        <source>Disabled Text</source>
        <translation>Texto deshabilitado</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Texto de los botones</translation>
    </message>
    <message>
        <source>Inactive Title Bar Text</source>
        <translation>Texto de la barra de título inactiva</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Resalte de los botones</translation>
    </message>
    <message>
        <source>Button Dark Shadow</source>
        <translation>Sombra oscura de los botones</translation>
    </message>
    <message>
        <source>Button Light</source>
        <translation>Borde claro de los botones</translation>
    </message>
    <message>
        <source>ToolTip Text</source>
        <translation>Texto de la información sobre herramientas</translation>
    </message>
    <message>
        <source>ToolTip</source>
        <translation>Información sobre herramientas</translation>
    </message>
</context>
<context>
    <name>QuorvelValueNames</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Fixed Single</source>
        <translation>Fijo sencillo</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
</context>
<context>
    <name>quorvel::form::CaptionNamesDialog</name>
    <message>
        <source>CaptionNames</source>
        <translation>CaptionNames</translation>
    </message>
    <message>
        <source>One caption a line, in item order (row by row):</source>
        <translation>Un rótulo por línea, en el orden de los elementos (fila por fila):</translation>
    </message>
    <message>
        <source>Each item:</source>
        <translation>Cada elemento:</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Habilitado</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Tool tip</source>
        <translation>Información sobre herramientas</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
</context>
<context>
    <name>quorvel::form::ColorButton</name>
    <message>
        <source>&amp;System colours</source>
        <translation>Colores del &amp;sistema</translation>
    </message>
    <message>
        <source>&amp;Other colour...</source>
        <translation>&amp;Otro color...</translation>
    </message>
</context>
<context>
    <name>quorvel::form::DesignOverlay</name>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
</context>
<context>
    <name>quorvel::form::FontButton</name>
    <message>
        <source>%1, %2 pt</source>
        <extracomment>A font button&apos;s text: the font&apos;s name and its size in points.</extracomment>
        <translation>%1, %2 pt</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>negrita</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>cursiva</translation>
    </message>
    <message>
        <source>underline</source>
        <translation>subrayado</translation>
    </message>
    <message>
        <source>strikethrough</source>
        <translation>tachado</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A font&apos;s description and one more of its styles (&quot;Arial, 10 pt&quot; and &quot;bold&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>quorvel::form::FormCanvas</name>
    <message>
        <source>%1: %2 writing its settings</source>
        <translation>%1: %2 al escribir su configuración</translation>
    </message>
</context>
<context>
    <name>quorvel::form::FormClipboard</name>
    <message>
        <source>the clipboard is empty</source>
        <translation>el portapapeles está vacío</translation>
    </message>
    <message>
        <source>the clipboard holds no controls</source>
        <translation>el portapapeles no contiene controles</translation>
    </message>
    <message>
        <source>the clipboard&apos;s controls are too large</source>
        <translation>los controles del portapapeles son demasiado grandes</translation>
    </message>
</context>
<context>
    <name>quorvel::form::FormWindow</name>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <source>Cut %1</source>
        <translation>Cortar %1</translation>
    </message>
    <message>
        <source>Paste: %1</source>
        <translation>Pegar: %1</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Bring %1 to front</source>
        <translation>Traer %1 al frente</translation>
    </message>
    <message>
        <source>Send %1 to back</source>
        <translation>Enviar %1 al fondo</translation>
    </message>
    <message>
        <source>CaptionNames: %1</source>
        <translation>CaptionNames: %1</translation>
    </message>
    <message>
        <source>Add the missing captions of %1</source>
        <translation>Añadir los rótulos que faltan a %1</translation>
    </message>
    <message>
        <source>Add the missing captions</source>
        <translation>Añadir los rótulos que faltan</translation>
    </message>
    <message>
        <source>Change reports and events appear here</source>
        <translation>Aquí aparecen los cambios y los eventos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open form</source>
        <translation>Abrir formulario</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save form</source>
        <translation>Guardar formulario</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save form as</source>
        <translation>Guardar formulario como</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>D&amp;uplicar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Design mode</source>
        <translation>Modo de &amp;diseño</translation>
    </message>
    <message>
        <source>&amp;Snap to grid</source>
        <translation>A&amp;justar a la cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Clear event log</source>
        <translation>&amp;Borrar el registro de eventos</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>&amp;Control</translation>
    </message>
    <message>
        <source>&amp;Add control</source>
        <translation>&amp;Añadir control</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Ali&amp;gn</source>
        <translation>Ali&amp;near</translation>
    </message>
    <message>
        <source>&amp;Left sides</source>
        <translation>Lados &amp;izquierdos</translation>
    </message>
    <message>
        <source>&amp;Top sides</source>
        <translation>Lados &amp;superiores</translation>
    </message>
    <message>
        <source>&amp;Right sides</source>
        <translation>Lados &amp;derechos</translation>
    </message>
    <message>
        <source>&amp;Bottom sides</source>
        <translation>Lados in&amp;feriores</translation>
    </message>
    <message>
        <source>Same &amp;width</source>
        <translation>Mismo &amp;ancho</translation>
    </message>
    <message>
        <source>Same &amp;height</source>
        <translation>Misma a&amp;ltura</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>Traer al &amp;frente</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>Enviar al &amp;fondo</translation>
    </message>
    <message>
        <source>P&amp;roperties...</source>
        <translation>P&amp;ropiedades...</translation>
    </message>
    <message>
        <source>About &amp;Quorvel...</source>
        <translation>Acerca de &amp;Quorvel...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About quorvel-form</source>
        <translation>&amp;Acerca de quorvel-form</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>About quorvel-form</source>
        <translation>Acerca de quorvel-form</translation>
    </message>
    <message>
        <source>&lt;h3&gt;quorvel-form %1&lt;/h3&gt;&lt;p&gt;The form container of the Quorvel option-group control: run and design forms, edit their controls&apos; properties, save them as form files.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;quorvel-form %1&lt;/h3&gt;&lt;p&gt;El contenedor de formularios del control de grupo de opciones Quorvel: ejecute y diseñe formularios, edite las propiedades de sus controles y guárdelos como archivos de formulario.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Quorvel library %1, Qt %2. Released under the MIT License.</source>
        <translation>Biblioteca Quorvel %1, Qt %2. Publicada con la licencia MIT.</translation>
    </message>
    <message>
        <source>&amp;Clear the list</source>
        <translation>&amp;Borrar la lista</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Cambiar %1</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>design</source>
        <translation>diseño</translation>
    </message>
    <message>
        <source>run</source>
        <translation>ejecución</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>Properties: %1</source>
        <translation>Propiedades: %1</translation>
    </message>
    <message>
        <source>About: %1</source>
        <translation>Acerca de: %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>The form has changes that are not saved. Save them?</source>
        <translation>El formulario tiene cambios sin guardar. ¿Desea guardarlos?</translation>
    </message>
    <message>
        <source>Pseudo-locale (long texts)</source>
        <translation>Pseudoidioma (textos largos)</translation>
    </message>
    <message>
        <source>Quorvel forms (*.json);;All files (*)</source>
        <translation>Formularios de Quorvel (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>%1%2 - %3 [%4] - quorvel-form</source>
        <extracomment>The window&apos;s title: the form&apos;s caption and &quot; - &quot; (or nothing), the file&apos;s name, &quot;*&quot; when it has unsaved changes, the mode (&quot;design&quot; or &quot;run&quot;).</extracomment>
        <translation>%1%2 - %3 [%4] - quorvel-form</translation>
    </message>
    <message>
        <source>Align left sides</source>
        <translation>Alinear los lados izquierdos</translation>
    </message>
    <message>
        <source>Align top sides</source>
        <translation>Alinear los lados superiores</translation>
    </message>
    <message>
        <source>Align right sides</source>
        <translation>Alinear los lados derechos</translation>
    </message>
    <message>
        <source>Align bottom sides</source>
        <translation>Alinear los lados inferiores</translation>
    </message>
    <message>
        <source>Make the same width</source>
        <translation>Igualar el ancho</translation>
    </message>
    <message>
        <source>Make the same height</source>
        <translation>Igualar la altura</translation>
    </message>
    <message>
        <source>%1: the form would hold %2 cells; a form holds at most %3</source>
        <translation>%1: el formulario tendría %2 celdas; un formulario admite como máximo %3</translation>
    </message>
    <message>
        <source>%1: no free place near the copied controls; the copy lies over them</source>
        <translation>%1: no hay sitio libre junto a los controles copiados; la copia queda encima de ellos</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>The form would hold %1 cells; a form holds at most %2: the change is undone</source>
        <translation>El formulario tendría %1 celdas; un formulario admite como máximo %2: se deshace el cambio</translation>
    </message>
    <message numerus="yes">
        <source>The form holds %n controls, as many as it can</source>
        <translation>
            <numerusform>El formulario contiene %n control, el máximo posible</numerusform>
            <numerusform>El formulario contiene %n controles, el máximo posible</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: the form holds at most %n controls</source>
        <translation>
            <numerusform>%1: el formulario admite como máximo %n control</numerusform>
            <numerusform>%1: el formulario admite como máximo %n controles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n captions for its %2 cells (Rows x Cols). Saved like this, its settings fail to load (error 5, invalid procedure call or argument).</source>
        <translation>
            <numerusform>%1 tiene %n rótulo para sus %2 celdas (Rows x Cols). Guardado así, su configuración no se podrá cargar (error 5, llamada a procedimiento o argumento no válidos).</numerusform>
            <numerusform>%1 tiene %n rótulos para sus %2 celdas (Rows x Cols). Guardado así, su configuración no se podrá cargar (error 5, llamada a procedimiento o argumento no válidos).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvel::form::PropertySheet</name>
    <message>
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>The form&apos;s own; sizes in twips</source>
        <translation>Las del formulario; tamaños en twips</translation>
    </message>
    <message>
        <source>twips (15 to a pixel)</source>
        <translation>twips (15 por píxel)</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativo</translation>
    </message>
    <message>
        <source>How the form&apos;s controls are drawn: their own pictures, or the style of the platform&apos;s widgets</source>
        <translation>Cómo se dibujan los controles del formulario: con sus propias imágenes o con el estilo de los widgets de la plataforma</translation>
    </message>
    <message>
        <source>Edit the captions one a line</source>
        <translation>Editar los rótulos, uno por línea</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>Shows the control&apos;s about box</source>
        <translation>Muestra el cuadro «Acerca de» del control</translation>
    </message>
    <message>
        <source>Set the form&apos;s %1</source>
        <translation>Establecer %1 del formulario</translation>
    </message>
    <message>
        <source>Set %1</source>
        <translation>Establecer %1</translation>
    </message>
    <message>
        <source>%1: the form would hold %2 cells; a form holds at most %3</source>
        <translation>%1: el formulario tendría %2 celdas; un formulario admite como máximo %3</translation>
    </message>
</context>
</TS>
