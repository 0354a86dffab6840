<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Acerca de Quorvel</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>The about box&apos;s only button, which closes it.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Quorvel logo</source>
        <extracomment>Spoken name of the picture in the about box.</extracomment>
        <translation>Logotipo de Quorvel</translation>
    </message>
</context>
<context>
    <name>QuorvelAccessibility</name>
    <message numerus="yes">
        <source>%1 of %n</source>
        <extracomment>What a screen reader says of a radio item&apos;s place: item %1 of %n items.</extracomment>
        <translation>
            <numerusform>%1 de %n</numerusform>
            <numerusform>%1 de %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A radio item&apos;s tool tip (%1) followed by its place among the items (%2).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>QuorvelError</name>
    <message>
        <source>error %1 (%2)</source>
        <extracomment>An error: %1 is its number, %2 what it means.</extracomment>
        <translation>error %1 (%2)</translation>
    </message>
    <message>
        <source>error %1</source>
        <extracomment>An error known only by its number, %1.</extracomment>
        <translation>error %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The control&apos;s property (%1) whose reading or writing failed, and the error (%2).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>invalid procedure call or argument</source>
        <extracomment>Error 5.</extracomment>
        <translation>llamada a procedimiento o argumento no válidos</translation>
    </message>
    <message>
        <source>overflow</source>
        <extracomment>Error 6: a number too large or too small for the property.</extracomment>
        <translation>desbordamiento</translation>
    </message>
    <message>
        <source>subscript out of range</source>
        <extracomment>Error 9: an index beyond the items or grid columns there are.</extracomment>
        <translation>subíndice fuera del intervalo</translation>
    </message>
    <message>
        <source>type mismatch</source>
        <extracomment>Error 13: a value of the wrong kind, such as text where a number belongs.</extracomment>
        <translation>no coinciden los tipos</translation>
    </message>
    <message>
        <source>invalid property value</source>
        <extracomment>Error 380.</extracomment>
        <translation>valor de propiedad no válido</translation>
    </message>
    <message>
        <source>object required</source>
        <extracomment>Error 424.</extracomment>
        <translation>se requiere un objeto</translation>
    </message>
    <message>
        <source>no such property or method</source>
        <extracomment>Error 438.</extracomment>
        <translation>no existe la propiedad o el método</translation>
    </message>
    <message>
        <source>set by the items&apos; model</source>
        <extracomment>Error 383: a property that the model giving the items decides while one is set.</extracomment>
        <translation>lo determina el modelo de los elementos</translation>
    </message>
</context>
<context>
    <name>QuorvelFormFile</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A problem (%2) with a form file (%1) as a whole, or at a place in it (%1) before saving.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <extracomment>A problem (%3) at a line and column (%2) of a form file (%1); no space before the place.</extracomment>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <extracomment>A problem (%3) at a value (%2, such as controls[2].bag) of a form file (%1).</extracomment>
        <translation>%1: %2: %3</translation>
    </message>
    <message>
        <source>top level</source>
        <extracomment>The place of a problem that is the whole JSON document.</extracomment>
        <translation>nivel superior</translation>
    </message>
    <message>
        <source>%1: cannot save: %2</source>
        <extracomment>A form file (%1) that was not saved, and why (%2).</extracomment>
        <translation>%1: no se puede guardar: %2</translation>
    </message>
    <message>
        <source>an object</source>
        <extracomment>A JSON object: what a form file holds, or should hold, at a place.</extracomment>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>an array</source>
        <extracomment>What a form file holds where something else was expected: a JSON array.</extracomment>
        <translation>una matriz</translation>
    </message>
    <message>
        <source>binary data</source>
        <extracomment>What a form file holds where something else was expected.</extracomment>
        <translation>datos binarios</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>What a form file holds where something else was expected: no value at all.</extracomment>
        <translation>nada</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>una FIFO</translation>
    </message>
    <message>
        <source>a character device</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>a socket</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a directory</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>un directorio</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>a special file</source>
        <extracomment>A kind of file that is no form file.</extracomment>
        <translation>un archivo especial</translation>
    </message>
    <message>
        <source>expected %1, found %2</source>
        <extracomment>%1 is what a form file should hold at a place, %2 what it holds.</extracomment>
        <translation>se esperaba %1, se encontró %2</translation>
    </message>
    <message>
        <source>a control object</source>
        <extracomment>What a form file should hold at a place: a JSON object describing one control.</extracomment>
        <translation>un objeto de control</translation>
    </message>
    <message>
        <source>a font object</source>
        <extracomment>What a form file should hold at a place: a JSON object describing a font.</extracomment>
        <translation>un objeto de fuente</translation>
    </message>
    <message>
        <source>an entry object</source>
        <extracomment>What a form file should hold at a place: a JSON object holding one property&apos;s key, type and value.</extracomment>
        <translation>un objeto de entrada</translation>
    </message>
    <message>
        <source>unknown member; expected only %1</source>
        <extracomment>A member of a JSON object that is not known; %1 lists the members there may be, which stay as they are.</extracomment>
        <translation>miembro desconocido; solo se esperaba %1</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>A member of a JSON object that the form file lacks.</extracomment>
        <translation>falta</translation>
    </message>
    <message>
        <source>expected an integer from %1 to %2, found %3</source>
        <extracomment>%1 and %2 are the least and greatest integers, %3 what the file holds.</extracomment>
        <translation>se esperaba un entero de %1 a %2, se encontró %3</translation>
    </message>
    <message>
        <source>expected true or false, found %1</source>
        <extracomment>true and false are JSON&apos;s words and stay as they are; %1 is what the file holds.</extracomment>
        <translation>se esperaba true o false, se encontró %1</translation>
    </message>
    <message>
        <source>expected a non-empty string, found %1</source>
        <extracomment>%1 is what the file holds.</extracomment>
        <translation>se esperaba una cadena no vacía, se encontró %1</translation>
    </message>
    <message>
        <source>expected a string, found %1</source>
        <extracomment>%1 is what the file holds.</extracomment>
        <translation>se esperaba una cadena, se encontró %1</translation>
    </message>
    <message>
        <source>expected a number of at least %1 that fits a Single, found %2</source>
        <extracomment>A size or place: %1 is the least number, Single the property type (as it stays), %2 what the file holds.</extracomment>
        <translation>se esperaba un número de al menos %1 que quepa en un Single, se encontró %2</translation>
    </message>
    <message>
        <source>expected a number, &quot;NaN&quot;, &quot;Infinity&quot; or &quot;-Infinity&quot;, found %1</source>
        <extracomment>&quot;NaN&quot;, &quot;Infinity&quot; and &quot;-Infinity&quot; are written in the file as they are; %1 is what the file holds.</extracomment>
        <translation>se esperaba un número, &quot;NaN&quot;, &quot;Infinity&quot; o &quot;-Infinity&quot;, se encontró %1</translation>
    </message>
    <message>
        <source>expected a number within the range of a Single, found %1</source>
        <extracomment>Single is the property type, as it stays; %1 is what the file holds.</extracomment>
        <translation>se esperaba un número dentro del rango de un Single, se encontró %1</translation>
    </message>
    <message>
        <source>expected null for an Empty value, found %1</source>
        <extracomment>null and Empty stay as they are; %1 is what the file holds.</extracomment>
        <translation>se esperaba null para un valor Empty, se encontró %1</translation>
    </message>
    <message>
        <source>expected true, false or an integer from -32768 to 32767, found %1</source>
        <extracomment>true and false stay as they are; %1 is what the file holds.</extracomment>
        <translation>se esperaba true, false o un entero de -32768 a 32767, se encontró %1</translation>
    </message>
    <message>
        <source>unsupported type</source>
        <extracomment>A property value of a type a form file cannot hold.</extracomment>
        <translation>tipo no admitido</translation>
    </message>
    <message>
        <source>expected an array of entries, found %1</source>
        <extracomment>A property list: %1 is what the file holds.</extracomment>
        <translation>se esperaba una matriz de entradas, se encontró %1</translation>
    </message>
    <message>
        <source>duplicate key %1 (%2 has %3)</source>
        <extracomment>A property key (%1) given twice; %2 is the entry that has it already, %3 its key there.</extracomment>
        <translation>clave duplicada %1 (%2 tiene %3)</translation>
    </message>
    <message>
        <source>unknown type %1; expected one of %2</source>
        <extracomment>%1 is the type the file names, %2 the type names there are, which stay as they are.</extracomment>
        <translation>tipo desconocido %1; se esperaba uno de %2</translation>
    </message>
    <message>
        <source>expected a type name, found %1; expected one of %2</source>
        <extracomment>%1 is what the file holds, %2 the type names there are, which stay as they are.</extracomment>
        <translation>se esperaba un nombre de tipo, se encontró %1; se esperaba uno de %2</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <extracomment>A size in mebibytes.</extracomment>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>binary data is not allowed</source>
        <extracomment>A form file holds no binary data.</extracomment>
        <translation>no se admiten datos binarios</translation>
    </message>
    <message>
        <source>duplicate member</source>
        <extracomment>A member of a JSON object given twice.</extracomment>
        <translation>miembro duplicado</translation>
    </message>
    <message>
        <source>text of %1 bytes is longer than the %2 limit</source>
        <extracomment>%1 is the length in bytes, %2 the limit such as 1 MiB.</extracomment>
        <translation>un texto de %1 bytes supera el límite de %2</translation>
    </message>
    <message>
        <source>more than %1 values; this is too large for a form</source>
        <extracomment>%1 is the most values a form file may hold.</extracomment>
        <translation>más de %1 valores; es demasiado para un formulario</translation>
    </message>
    <message>
        <source>nested deeper than %1 levels</source>
        <extracomment>%1 is the most levels of nested objects and arrays.</extracomment>
        <translation>anidado a más de %1 niveles</translation>
    </message>
    <message>
        <source>missing; this is no form file</source>
        <extracomment>The file lacks its format member.</extracomment>
        <translation>falta; esto no es un archivo de formulario</translation>
    </message>
    <message>
        <source>version %1 is newer than this program reads (up to %2)</source>
        <extracomment>%1 is the file&apos;s format version, %2 the newest this program reads.</extracomment>
        <translation>la versión %1 es más reciente de lo que lee este programa (hasta %2)</translation>
    </message>
    <message>
        <source>expected 1 to %1, found %2</source>
        <extracomment>%1 is the newest format version this program reads, %2 what the file holds.</extracomment>
        <translation>se esperaba de 1 a %1, se encontró %2</translation>
    </message>
    <message>
        <source>expected &quot;classic&quot; or &quot;native&quot;, found %1</source>
        <extracomment>&quot;classic&quot; and &quot;native&quot; are written in the file as they are; %1 is what the file holds.</extracomment>
        <translation>se esperaba &quot;classic&quot; o &quot;native&quot;, se encontró %1</translation>
    </message>
    <message>
        <source>expected an array of controls, found %1</source>
        <extracomment>%1 is what the file holds.</extracomment>
        <translation>se esperaba una matriz de controles, se encontró %1</translation>
    </message>
    <message numerus="yes">
        <source>%n controls; a form holds at most %1</source>
        <extracomment>%n is the number of controls in the file, %1 the most a form holds.</extracomment>
        <translation>
            <numerusform>%n control; un formulario contiene como máximo %1</numerusform>
            <numerusform>%n controles; un formulario contiene como máximo %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the grids of controls[0] to %1 have %2 cells; a form holds at most %3 in all</source>
        <extracomment>%1 is the last control counted (such as controls[12]), %2 the cells of their grids, %3 the most a form holds.</extracomment>
        <translation>las cuadrículas de controls[0] a %1 tienen %2 celdas; un formulario contiene como máximo %3 en total</translation>
    </message>
    <message>
        <source>duplicate control name %1 (%2 has %3)</source>
        <extracomment>%1 is a control&apos;s name, %2 the control that has it already (such as controls[0]), %3 its name there.</extracomment>
        <translation>nombre de control duplicado %1 (%2 se llama %3)</translation>
    </message>
    <message>
        <source>text of %1 bytes is larger than the %2 limit</source>
        <extracomment>%1 is the length in bytes, %2 the limit such as 64 MiB.</extracomment>
        <translation>un texto de %1 bytes supera el límite de %2</translation>
    </message>
    <message>
        <source>could not be read</source>
        <extracomment>A form file whose text could not be read.</extracomment>
        <translation>no se pudo leer</translation>
    </message>
    <message>
        <source>not enough memory to read it</source>
        <extracomment>A form file too large for the memory there is.</extracomment>
        <translation>no hay memoria suficiente para leerlo</translation>
    </message>
    <message>
        <source>could not be read: %1</source>
        <extracomment>%1 is why, in the words of the system.</extracomment>
        <translation>no se pudo leer: %1</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <extracomment>%1 is why the file could not be opened, in the words of the system.</extracomment>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>cannot read: %1</source>
        <extracomment>%1 is why the file could not be read, in the words of the system.</extracomment>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>the path holds a NUL character, which no file name can</source>
        <extracomment>A file name with a NUL character in it.</extracomment>
        <translation>la ruta contiene un carácter NUL, que ningún nombre de archivo puede contener</translation>
    </message>
    <message>
        <source>cannot read: %1 is no form file (only regular files are read)</source>
        <extracomment>%1 is the kind of file, such as a FIFO.</extracomment>
        <translation>no se puede leer: %1 no es un archivo de formulario (solo se leen archivos normales)</translation>
    </message>
    <message>
        <source>file of %1 bytes is larger than the %2 limit</source>
        <extracomment>%1 is the file&apos;s size in bytes, %2 the limit such as 64 MiB.</extracomment>
        <translation>un archivo de %1 bytes supera el límite de %2</translation>
    </message>
    <message>
        <source>file is larger than the %1 limit</source>
        <extracomment>A file that grew while it was read; %1 is the limit such as 64 MiB.</extracomment>
        <translation>el archivo supera el límite de %1</translation>
    </message>
    <message>
        <source>text is not valid UTF-8</source>
        <extracomment>Text in a form that a form file cannot hold unchanged.</extracomment>
        <translation>el texto no es UTF-8 válido</translation>
    </message>
    <message>
        <source>%1; nothing was written</source>
        <extracomment>%1 is why the form was not saved.</extracomment>
        <translation>%1; no se escribió nada</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <extracomment>A form that could not be saved for want of memory.</extracomment>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>cannot look at &apos;%1&apos;: %2; the file is unchanged</source>
        <extracomment>%1 is the file, %2 why, in the words of the system.</extracomment>
        <translation>no se puede examinar &apos;%1&apos;: %2; el archivo no ha cambiado</translation>
    </message>
    <message>
        <source>cannot follow the link &apos;%1&apos;: %2; the file is unchanged</source>
        <extracomment>%1 is a symbolic link, %2 why, in the words of the system.</extracomment>
        <translation>no se puede seguir el enlace &apos;%1&apos;: %2; el archivo no ha cambiado</translation>
    </message>
    <message>
        <source>the file</source>
        <extracomment>The file being saved, as the subject of a sentence.</extracomment>
        <translation>el archivo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; (where the link points)</source>
        <extracomment>The file a symbolic link names (%1), as the subject of a sentence.</extracomment>
        <translation>&apos;%1&apos; (el destino del enlace)</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file; nothing was written</source>
        <extracomment>%1 is the file, %2 its kind, such as a directory.</extracomment>
        <translation>%1 es %2, no un archivo normal; no se escribió nada</translation>
    </message>
    <message>
        <source>%1 is read-only (%2); the file is unchanged</source>
        <extracomment>%1 is the file, %2 why, in the words of the system.</extracomment>
        <translation>%1 es de solo lectura (%2); el archivo no ha cambiado</translation>
    </message>
    <message>
        <source>open failed (temporary file &apos;%1&apos;): %2; the file is unchanged</source>
        <extracomment>%1 is the temporary file the save writes first, %2 why, in the words of the system.</extracomment>
        <translation>falló la apertura (archivo temporal &apos;%1&apos;): %2; el archivo no ha cambiado</translation>
    </message>
    <message>
        <source>%1 failed (temporary file &apos;%2&apos;): %3; the file is unchanged</source>
        <extracomment>%1 is the step that failed (write, flush, fsync, close: the system&apos;s names, as they stay), %2 the temporary file, %3 why.</extracomment>
        <translation>falló %1 (archivo temporal &apos;%2&apos;): %3; el archivo no ha cambiado</translation>
    </message>
    <message>
        <source>rename failed (&apos;%1&apos; over &apos;%2&apos;): %3; the file is unchanged</source>
        <extracomment>%1 is the temporary file, %2 the file it was to replace, %3 why, in the words of the system.</extracomment>
        <translation>falló el cambio de nombre (&apos;%1&apos; sobre &apos;%2&apos;): %3; el archivo no ha cambiado</translation>
    </message>
    <message>
        <source>%1; the temporary file could not be removed: %2</source>
        <extracomment>%1 is the failure before, %2 why the temporary file stays, in the words of the system.</extracomment>
        <translation>%1; no se pudo eliminar el archivo temporal: %2</translation>
    </message>
</context>
<context>
    <name>QuorvelPropertyPage</name>
    <message>
        <source>Quorvel Properties</source>
        <extracomment>Title of the control&apos;s design-time property dialog.</extracomment>
        <translation>Propiedades de Quorvel</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>Frame around the layout settings (columns, rows, sizes, value).</extracomment>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Caption Names</source>
        <extracomment>Frame around the editor of the items&apos; captions, one grid column at a time.</extracomment>
        <translation>Rótulos</translation>
    </message>
    <message>
        <source>%1 control</source>
        <extracomment>Label of the check box that switches the control&apos;s automatic alignment on; %1 is the property&apos;s name, AutoAlign, which stays as it is.</extracomment>
        <translation>Activar %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <extracomment>Title above the captions of one grid column; %1 is its number, from 1.</extracomment>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The property dialog&apos;s button that applies the page and closes the dialog.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The property dialog&apos;s button that closes it without applying.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <extracomment>The property dialog&apos;s button that applies the page and leaves it open.</extracomment>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Spoken name of the arrow button that shows the next grid column&apos;s captions.</extracomment>
        <translation>Columna siguiente</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>Spoken name of the arrow button that shows the previous grid column&apos;s captions.</extracomment>
        <translation>Columna anterior</translation>
    </message>
</context>
</TS>
