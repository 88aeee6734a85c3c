<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AddClipCommand</name>
    <message>
        <source>Add clip %1</source>
        <translation>Añadir clip %1</translation>
    </message>
</context>
<context>
    <name>AudioChapterReader</name>
    <message>
        <source>ffprobe was not found; it comes with FFmpeg and is needed to read the chapters of an audio file.</source>
        <translation>No se encontró ffprobe; viene con FFmpeg y hace falta para leer los capítulos de un archivo de audio.</translation>
    </message>
    <message>
        <source>ffprobe could not be started: %1</source>
        <translation>No se pudo iniciar ffprobe: %1</translation>
    </message>
    <message>
        <source>ffprobe did not finish reading the chapters within %1 seconds.</source>
        <translation>ffprobe no terminó de leer los capítulos en %1 segundos.</translation>
    </message>
    <message>
        <source>ffprobe could not read the chapters of %1: %2</source>
        <translation>ffprobe no pudo leer los capítulos de %1: %2</translation>
    </message>
    <message>
        <source>%1 has more chapters than a clip list can hold.</source>
        <translation>%1 tiene más capítulos de los que cabe en una lista de clips.</translation>
    </message>
    <message>
        <source>ffprobe gave no list of chapters.</source>
        <translation>ffprobe no dio ninguna lista de capítulos.</translation>
    </message>
    <message>
        <source>chapter %1: no valid start and end</source>
        <translation>capítulo %1: sin inicio ni fin válidos</translation>
    </message>
    <message>
        <source>chapter %1: %2</source>
        <translation>capítulo %1: %2</translation>
    </message>
</context>
<context>
    <name>AudioEngine</name>
    <message>
        <source>File not found: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>No audio could be read from this file</source>
        <translation>No se pudo leer audio de este archivo</translation>
    </message>
    <message>
        <source>Invalid or unsupported audio format</source>
        <translation>Formato de audio no válido o no admitido</translation>
    </message>
    <message>
        <source>No sound output: playing silently</source>
        <translation>Sin salida de sonido: reproducción en silencio</translation>
    </message>
</context>
<context>
    <name>ChapterMetadataFormat</name>
    <message>
        <source>unknown section %1</source>
        <translation>sección desconocida %1</translation>
    </message>
    <message>
        <source>expected key=value</source>
        <translation>se esperaba clave=valor</translation>
    </message>
    <message>
        <source>TIMEBASE %1 is not a fraction like 1/1000</source>
        <translation>TIMEBASE %1 no es una fracción como 1/1000</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <translation>%1 %2 no es un número entero</translation>
    </message>
    <message>
        <source>%1 %2 is negative</source>
        <translation>%1 %2 es negativo</translation>
    </message>
    <message>
        <source>chapter has no START</source>
        <translation>el capítulo no tiene START</translation>
    </message>
    <message>
        <source>chapter time is out of range</source>
        <translation>el tiempo del capítulo está fuera de rango</translation>
    </message>
    <message>
        <source>This is not an FFmpeg metadata file: it does not begin with ;FFMETADATA1.</source>
        <translation>No es un archivo de metadatos de FFmpeg: no empieza por ;FFMETADATA1.</translation>
    </message>
</context>
<context>
    <name>CliDispatcher</name>
    <message>
        <source>no command given.</source>
        <translation>no se indicó ninguna orden.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;.</source>
        <translation>orden desconocida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Usage: tarnwick-cli export|detect|clips ...
Try &apos;tarnwick-cli --help&apos; for more information.</source>
        <translation>Uso: tarnwick-cli export|detect|clips ...
&apos;tarnwick-cli --help&apos; muestra más.</translation>
    </message>
    <message>
        <source>Usage: tarnwick-cli COMMAND [options] FILE

Tarnwick&apos;s clip detection and export, without the window.

Commands:
  export PROJECT  Export every clip of a project file, each to its own audio file.
  detect AUDIO    Find the clips between the silences of an audio file.
  clips PROJECT   Write a project&apos;s clips as a label track, CUE sheet, CSV or chapters
                  file, or (with --from) read one into a new project.

Options:
  -h, --help      Show this help and exit.
  -v, --version   Show the version and exit.

&apos;tarnwick-cli COMMAND --help&apos; shows the options of a command. Progress and messages go
to standard error, results to standard output. Exit status: 0 when everything worked,
1 when some clips failed to export or lines of a clip list were refused, 2 for bad
usage or unreadable input.</source>
        <translation>Uso: tarnwick-cli ORDEN [opciones] ARCHIVO

La detección y exportación de clips de Tarnwick, sin la ventana.

Órdenes:
  export PROYECTO  Exportar cada clip de un proyecto a su propio archivo de audio.
  detect AUDIO     Buscar los clips entre los silencios de un archivo de audio.
  clips PROYECTO   Escribir los clips de un proyecto como pista de etiquetas, hoja CUE,
                   CSV o archivo de capítulos, o (con --from) leer uno en un proyecto nuevo.

Opciones:
  -h, --help       Mostrar esta ayuda y salir.
  -v, --version    Mostrar la versión y salir.

&apos;tarnwick-cli ORDEN --help&apos; muestra las opciones de una orden. El progreso y los
mensajes van a la salida de error, los resultados a la salida estándar. Estado de
salida: 0 si todo funcionó, 1 si algunos clips no se exportaron o se rechazaron líneas
de una lista de clips, 2 por un uso incorrecto o una entrada ilegible.</translation>
    </message>
</context>
<context>
    <name>CliInput</name>
    <message>
        <source>cannot read project &apos;%1&apos;: %2</source>
        <translation>no se puede leer el proyecto &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a project file: %2</source>
        <translation>&apos;%1&apos; no es un archivo de proyecto: %2</translation>
    </message>
    <message>
        <source>cannot read audio file &apos;%1&apos;: no such file.</source>
        <translation>no se puede leer el archivo de audio &apos;%1&apos;: no existe.</translation>
    </message>
    <message>
        <source>cannot read audio file &apos;%1&apos;: not a readable file.</source>
        <translation>no se puede leer el archivo de audio &apos;%1&apos;: no es un archivo legible.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has %2 clips; at most %3 can be read.</source>
        <translation>&apos;%1&apos; tiene %2 clips; como mucho se pueden leer %3.</translation>
    </message>
</context>
<context>
    <name>ClipEditor</name>
    <message>
        <source>Split clip</source>
        <translation>Dividir clip</translation>
    </message>
    <message>
        <source>Clear all clips</source>
        <translation>Borrar todos los clips</translation>
    </message>
    <message>
        <source>Auto-detect clips</source>
        <translation>Detectar clips automáticamente</translation>
    </message>
    <message>
        <source>Import clips</source>
        <translation>Importar clips</translation>
    </message>
    <message>
        <source>Rename clip %1</source>
        <translation>Renombrar clip %1</translation>
    </message>
    <message>
        <source>Change colour of clip %1</source>
        <translation>Cambiar el color del clip %1</translation>
    </message>
    <message>
        <source>Move clip %1</source>
        <translation>Mover clip %1</translation>
    </message>
    <message>
        <source>Resize clip %1</source>
        <translation>Cambiar el tamaño del clip %1</translation>
    </message>
</context>
<context>
    <name>ClipItemWidget</name>
    <message>
        <source>#%1</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>Custom name (optional)</source>
        <translation>Nombre propio (opcional)</translation>
    </message>
    <message>
        <source>Preview clip</source>
        <translation>Escuchar clip</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>Eliminar clip</translation>
    </message>
    <message>
        <source>%1 → %2  (Duration: %3)</source>
        <translation>%1 → %2  (Duración: %3)</translation>
    </message>
    <message>
        <source>Preview %1</source>
        <translation>Escuchar %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <source>Name of clip %1</source>
        <translation>Nombre del clip %1</translation>
    </message>
</context>
<context>
    <name>ClipListActions</name>
    <message>
        <source>1 clip</source>
        <translation>1 clip</translation>
    </message>
    <message>
        <source>%1 clips</source>
        <translation>%1 clips</translation>
    </message>
    <message>
        <source>Open an audio file before importing clips</source>
        <translation>Abra un archivo de audio antes de importar clips</translation>
    </message>
    <message>
        <source>Still reading the last clip list</source>
        <translation>Todavía se está leyendo la última lista de clips</translation>
    </message>
    <message>
        <source>Import chapters from the audio file (*.%1)</source>
        <translation>Importar capítulos del archivo de audio (*.%1)</translation>
    </message>
    <message>
        <source>Import Clips</source>
        <translation>Importar clips</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Leyendo %1...</translation>
    </message>
    <message>
        <source>Nothing imported: another audio file was opened meanwhile</source>
        <translation>No se importó nada: mientras tanto se abrió otro archivo de audio</translation>
    </message>
    <message>
        <source>Nothing imported from %1</source>
        <translation>No se importó nada de %1</translation>
    </message>
    <message>
        <source>Nothing was imported from %1.

%2</source>
        <translation>No se importó nada de %1.

%2</translation>
    </message>
    <message>
        <source>No clips imported from %1: %2</source>
        <translation>No se importaron clips de %1: %2</translation>
    </message>
    <message>
        <source>Import cancelled</source>
        <translation>Importación cancelada</translation>
    </message>
    <message>
        <source>Imported from %1: %2</source>
        <translation>Importado de %1: %2</translation>
    </message>
    <message>
        <source>%1 holds %2. Add them to the %3 you have, or replace those?</source>
        <translation>%1 contiene %2. ¿Añadirlos a los %3 que tiene o reemplazarlos?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>No clips to export</source>
        <translation>No hay clips que exportar</translation>
    </message>
    <message>
        <source>Export Clip List</source>
        <translation>Exportar lista de clips</translation>
    </message>
    <message>
        <source>Could not write %1:
%2</source>
        <translation>No se pudo escribir %1:
%2</translation>
    </message>
    <message>
        <source>Clip list exported: %1 to %2</source>
        <translation>Lista de clips exportada: %1 a %2</translation>
    </message>
    <message>
        <source>clips</source>
        <translation>clips</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>ClipListFile</name>
    <message>
        <source>%1 is not a clip list: it is no label track, CUE sheet, CSV file or FFmpeg chapters file.</source>
        <translation>%1 no es una lista de clips: no es una pista de etiquetas, hoja CUE, archivo CSV ni archivo de capítulos de FFmpeg.</translation>
    </message>
    <message>
        <source>This is not a text file.</source>
        <translation>No es un archivo de texto.</translation>
    </message>
    <message>
        <source>Chapters are written as an FFmpeg chapters file, not into the audio file.</source>
        <translation>Los capítulos se escriben como archivo de capítulos de FFmpeg, no en el archivo de audio.</translation>
    </message>
    <message>
        <source>Label track</source>
        <translation>Pista de etiquetas</translation>
    </message>
    <message>
        <source>CUE sheet</source>
        <translation>Hoja CUE</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>FFmpeg chapters</source>
        <translation>Capítulos de FFmpeg</translation>
    </message>
    <message>
        <source>Clip lists (%1)</source>
        <translation>Listas de clips (%1)</translation>
    </message>
    <message>
        <source>Audio files with chapters (%1)</source>
        <translation>Archivos de audio con capítulos (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>1 clip read</source>
        <translation>1 clip leído</translation>
    </message>
    <message>
        <source>%1 clips read</source>
        <translation>%1 clips leídos</translation>
    </message>
    <message>
        <source>1 point label skipped</source>
        <translation>1 etiqueta de punto omitida</translation>
    </message>
    <message>
        <source>%1 point labels skipped</source>
        <translation>%1 etiquetas de punto omitidas</translation>
    </message>
    <message>
        <source>1 frequency line skipped</source>
        <translation>1 línea de frecuencia omitida</translation>
    </message>
    <message>
        <source>%1 frequency lines skipped</source>
        <translation>%1 líneas de frecuencia omitidas</translation>
    </message>
    <message>
        <source>1 clip cut at the end of the file</source>
        <translation>1 clip recortado al final del archivo</translation>
    </message>
    <message>
        <source>%1 clips cut at the end of the file</source>
        <translation>%1 clips recortados al final del archivo</translation>
    </message>
    <message>
        <source>1 clip past the end of the file left out</source>
        <translation>1 clip más allá del final del archivo omitido</translation>
    </message>
    <message>
        <source>%1 clips past the end of the file left out</source>
        <translation>%1 clips más allá del final del archivo omitidos</translation>
    </message>
    <message>
        <source>1 clip left out: it ends with the audio file, whose length is unknown</source>
        <translation>1 clip omitido: termina con el archivo de audio, cuya duración se desconoce</translation>
    </message>
    <message>
        <source>%1 clips left out: they end with the audio file, whose length is unknown</source>
        <translation>%1 clips omitidos: terminan con el archivo de audio, cuya duración se desconoce</translation>
    </message>
    <message>
        <source>1 line refused: %2</source>
        <translation>1 línea rechazada: %2</translation>
    </message>
    <message>
        <source>%1 lines refused, the first: %2</source>
        <translation>%1 líneas rechazadas, la primera: %2</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a clip list.</source>
        <translation>%1 es una carpeta, no una lista de clips.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe or a device, perhaps); only files are read.</source>
        <translation>%1 no es un archivo normal (quizá una tubería o un dispositivo); solo se leen archivos.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, too large for a clip list.</source>
        <translation>%1 supera los %2 MB, demasiado para una lista de clips.</translation>
    </message>
</context>
<context>
    <name>ClipListReadResult</name>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
</context>
<context>
    <name>ClipListText</name>
    <message>
        <source>%1 %2 is negative</source>
        <translation>%1 %2 es negativo</translation>
    </message>
    <message>
        <source>%1 %2 is out of range</source>
        <translation>%1 %2 está fuera de rango</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a time</source>
        <translation>%1 &quot;%2&quot; no es un tiempo</translation>
    </message>
    <message>
        <source>end %1 is before start %2</source>
        <translation>el fin %1 es anterior al inicio %2</translation>
    </message>
</context>
<context>
    <name>ClipListWidget</name>
    <message>
        <source>Clips</source>
        <translation>Clips</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>No clips yet.
Drag on the waveform to create clips.</source>
        <translation>Aún no hay clips.
Arrastre sobre la forma de onda para crear clips.</translation>
    </message>
</context>
<context>
    <name>ClipsArguments</name>
    <message>
        <source>PROJECT --to FORMAT [-o FILE]
       tarnwick-cli clips --from FILE --audio AUDIO -o PROJECT</source>
        <translation>PROYECTO --to FORMATO [-o ARCHIVO]
       tarnwick-cli clips --from ARCHIVO --audio AUDIO -o PROYECTO</translation>
    </message>
    <message>
        <source>Writes the clips of a project as a label track, CUE sheet, CSV file or FFmpeg chapters
file, or reads one of those (or the chapters of an audio file) into a new project.</source>
        <translation>Escribe los clips de un proyecto como pista de etiquetas, hoja CUE, archivo CSV o archivo de
capítulos de FFmpeg, o lee uno de ellos (o los capítulos de un audio) en un proyecto nuevo.</translation>
    </message>
    <message>
        <source>With --from: the audio file the clips belong to; clips reaching past its end are cut there.</source>
        <translation>Con --from: el archivo de audio al que pertenecen los clips; los clips que pasan de su final se recortan allí.</translation>
    </message>
    <message>
        <source>The project file, with --to.</source>
        <translation>El archivo de proyecto, con --to.</translation>
    </message>
    <message>
        <source>--output: no file given.</source>
        <translation>--output: no se indicó ningún archivo.</translation>
    </message>
    <message>
        <source>--from reads a clip list into a new project; it takes no PROJECT and no --to.</source>
        <translation>--from lee una lista de clips en un proyecto nuevo; no admite PROYECTO ni --to.</translation>
    </message>
    <message>
        <source>--from needs a file, --audio the audio file and -o the project to write.</source>
        <translation>--from necesita un archivo, --audio el archivo de audio y -o el proyecto que escribir.</translation>
    </message>
    <message>
        <source>the PROJECT argument is missing.</source>
        <translation>falta el argumento PROYECTO.</translation>
    </message>
    <message>
        <source>--audio goes with --from only.</source>
        <translation>--audio solo va con --from.</translation>
    </message>
    <message>
        <source>--to: unknown format &apos;%1&apos;; use one of %2.</source>
        <translation>--to: formato desconocido &apos;%1&apos;; use uno de %2.</translation>
    </message>
    <message>
        <source>--to: no format given; use one of %1.</source>
        <translation>--to: no se indicó ningún formato; use uno de %1.</translation>
    </message>
    <message>
        <source>The clip list format to write: %1. Each clip&apos;s own name is written, an unnamed clip&apos;s &quot;Clip mm:ss.zzz&quot; (h:mm:ss.zzz from an hour on), which reads back as unnamed.</source>
        <translation>El formato de lista de clips que escribir: %1. Se escribe el nombre de cada clip; el de un clip sin nombre es &quot;Clip mm:ss.zzz&quot; (h:mm:ss.zzz a partir de una hora), que al volver a leerse queda sin nombre.</translation>
    </message>
    <message>
        <source>The clip list to read, &apos;-&apos; for standard input; its format is found from its content or suffix. An audio file gives its chapters.</source>
        <translation>La lista de clips que leer, &apos;-&apos; para la entrada estándar; su formato se reconoce por el contenido o la extensión. Un archivo de audio da sus capítulos.</translation>
    </message>
    <message>
        <source>With --to: the clip list file, &apos;-&apos; or none for standard output; the format&apos;s suffix is added when missing. With --from: the project file written; &quot;.tarnwick&quot; is added unless the name ends in .tarnwick or .json. An existing file is replaced.</source>
        <translation>Con --to: el archivo de la lista, &apos;-&apos; o ninguno para la salida estándar; se añade la extensión del formato si falta. Con --from: el archivo de proyecto escrito; se añade &quot;.tarnwick&quot; salvo que el nombre acabe en .tarnwick o .json. Un archivo existente se reemplaza.</translation>
    </message>
</context>
<context>
    <name>ClipsCommand</name>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>no se puede escribir &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Wrote %1 clips to %2</source>
        <translation>%1 clips escritos en %2</translation>
    </message>
    <message>
        <source>cannot import &apos;%1&apos;: %2</source>
        <translation>no se puede importar &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no clips to import; no project written.</source>
        <translation>&apos;%1&apos; no contiene clips que importar; no se escribió ningún proyecto.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the project has no clips to write.</source>
        <translation>&apos;%1&apos;: el proyecto no tiene clips que escribir.</translation>
    </message>
    <message>
        <source>--output &apos;%1&apos; is a folder.</source>
        <translation>--output &apos;%1&apos; es una carpeta.</translation>
    </message>
    <message>
        <source>--output &apos;%1&apos;: the folder &apos;%2&apos; does not exist.</source>
        <translation>--output &apos;%1&apos;: la carpeta &apos;%2&apos; no existe.</translation>
    </message>
    <message>
        <source>ffprobe (part of FFmpeg) is needed to read the length of &apos;%1&apos; but was not found. %2</source>
        <translation>Hace falta ffprobe (parte de FFmpeg) para leer la duración de &apos;%1&apos;, pero no se encontró. %2</translation>
    </message>
    <message>
        <source>cannot read the length of &apos;%1&apos;: ffprobe did not answer.</source>
        <translation>no se puede leer la duración de &apos;%1&apos;: ffprobe no respondió.</translation>
    </message>
    <message>
        <source>cannot read the length of &apos;%1&apos;: %2</source>
        <translation>no se puede leer la duración de &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>not an audio file.</source>
        <translation>no es un archivo de audio.</translation>
    </message>
    <message>
        <source>cannot write project &apos;%1&apos;: %2</source>
        <translation>no se puede escribir el proyecto &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Saved %1 clips to %2</source>
        <translation>%1 clips guardados en %2</translation>
    </message>
</context>
<context>
    <name>CsvClipFormat</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un campo entre comillas no está cerrado</translation>
    </message>
    <message>
        <source>start</source>
        <translation>inicio</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>This is not a CSV clip list: the first row must name the start and end columns (start,end,name).</source>
        <translation>No es una lista de clips CSV: la primera fila debe nombrar las columnas de inicio y fin (start,end,name).</translation>
    </message>
</context>
<context>
    <name>CueSheetFormat</name>
    <message>
        <source>track %1 is not an audio track</source>
        <translation>la pista %1 no es una pista de audio</translation>
    </message>
    <message>
        <source>track %1 has no INDEX 01</source>
        <translation>la pista %1 no tiene INDEX 01</translation>
    </message>
    <message>
        <source>INDEX 01 %1 is not after the previous track&apos;s INDEX 01 %2</source>
        <translation>INDEX 01 %1 no va después del INDEX 01 %2 de la pista anterior</translation>
    </message>
    <message>
        <source>INDEX 00 %1 is not between the previous track&apos;s start and INDEX 01 %2</source>
        <translation>INDEX 00 %1 no está entre el inicio de la pista anterior y el INDEX 01 %2</translation>
    </message>
    <message>
        <source>INDEX before the first TRACK</source>
        <translation>INDEX antes del primer TRACK</translation>
    </message>
    <message>
        <source>expected INDEX nn mm:ss:ff</source>
        <translation>se esperaba INDEX nn mm:ss:ff</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>orden desconocida %1</translation>
    </message>
    <message>
        <source>line %1: a second FILE line; only CUE sheets for one audio file can be read</source>
        <translation>línea %1: una segunda línea FILE; solo se pueden leer hojas CUE de un único archivo de audio</translation>
    </message>
    <message>
        <source>This is not a CUE sheet: it has neither a FILE nor a TRACK line.</source>
        <translation>No es una hoja CUE: no tiene ninguna línea FILE ni TRACK.</translation>
    </message>
    <message>
        <source>Two clips start at %1; a CUE sheet cannot hold both.</source>
        <translation>Dos clips empiezan en %1; una hoja CUE no puede contener ambos.</translation>
    </message>
    <message>
        <source>A CUE sheet holds at most %1 tracks, and there are %2 clips. Choose a CSV file, a label track or an FFmpeg chapters file, which hold any number.</source>
        <translation>Una hoja CUE admite como mucho %1 pistas, y hay %2 clips. Elija un archivo CSV, una pista de etiquetas o un archivo de capítulos de FFmpeg, que admiten cualquier número.</translation>
    </message>
</context>
<context>
    <name>DetectArguments</name>
    <message>
        <source>--threshold: &apos;%1&apos; is no level; give auto, dB (-30dB) or percent of the loudest (5%).</source>
        <translation>--threshold: «%1» no es un nivel; indique auto, dB (-30dB) o un porcentaje de lo más fuerte (5%).</translation>
    </message>
    <message>
        <source>--threshold %1: %2.</source>
        <translation>--threshold %1: %2.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is no time; give whole milliseconds (300ms) or seconds.</source>
        <translation>%1: &apos;%2&apos; no es un tiempo; indique milisegundos enteros (300ms) o segundos.</translation>
    </message>
    <message>
        <source>Finds the clips between the silences of an audio file, by default with the rule of the
window&apos;s Auto-Detect Clips (quieter than a threshold between the recording&apos;s noise floor
and its speech level for at least 500 ms, 150 ms kept around the sound),
and prints them as a table or writes them into a project file.</source>
        <translation>Encuentra los clips entre los silencios de un archivo de audio, por defecto con la regla de la
detección automática de la ventana (más bajo que un umbral entre el ruido de fondo de la
grabación y su nivel de voz durante al menos 500 ms, con 150 ms conservados alrededor del sonido),
y los muestra como tabla o los escribe en un archivo de proyecto.</translation>
    </message>
    <message>
        <source>Write a project file that the window opens, instead of the table. &quot;.tarnwick&quot; is added unless the name ends in .tarnwick or .json; an existing file is replaced.</source>
        <translation>Escribir un archivo de proyecto que abre la ventana, en lugar de la tabla. Se añade &quot;.tarnwick&quot; salvo que el nombre acabe en .tarnwick o .json; un archivo existente se reemplaza.</translation>
    </message>
    <message>
        <source>Quieter than this is silence: auto (the default: between the recording&apos;s noise floor and its speech level), dB of full scale (-30dB, the 10 ms RMS level as level meters show it) or percent of the loudest peak (5%, the former rule).</source>
        <translation>Más bajo que esto es silencio: auto (por defecto: entre el ruido de fondo de la grabación y su nivel de voz), dB de escala completa (-30dB, el nivel RMS de 10 ms como lo muestran los medidores) o un porcentaje del pico más fuerte (5%, la regla anterior).</translation>
    </message>
    <message>
        <source>The shortest pause that splits, 20 to 60000; default 500ms.</source>
        <translation>La pausa más corta que separa, de 20 a 60000; por defecto 500ms.</translation>
    </message>
    <message>
        <source>Sound must last longer than this to be a clip, 0 to 600000; default 100ms.</source>
        <translation>El sonido debe durar más que esto para ser un clip, de 0 a 600000; por defecto 100ms.</translation>
    </message>
    <message>
        <source>Kept before and after the sound of each clip, at most halfway to the next, 0 to 10000; default 150ms.</source>
        <translation>Conservado antes y después del sonido de cada clip, como mucho hasta la mitad hacia el siguiente, de 0 a 10000; por defecto 150 ms.</translation>
    </message>
    <message>
        <source>The audio file, in any format FFmpeg reads.</source>
        <translation>El archivo de audio, en cualquier formato que lea FFmpeg.</translation>
    </message>
    <message>
        <source>--output: no file given.</source>
        <translation>--output: no se indicó ningún archivo.</translation>
    </message>
    <message>
        <source>level: a pause is quieter than the threshold (the default); speech: a pause is where speech stops, also under music or steady noise, found from the recording&apos;s own levels (no threshold).</source>
        <translation>level: una pausa es más baja que el umbral (por defecto); speech: una pausa es donde el habla se detiene, también bajo música o ruido constante, hallada a partir de los propios niveles de la grabación (sin umbral).</translation>
    </message>
    <message>
        <source>--mode: &apos;%1&apos; is neither level nor speech.</source>
        <translation>--mode: &apos;%1&apos; no es level ni speech.</translation>
    </message>
    <message>
        <source>--threshold: --mode speech finds its pauses without a threshold.</source>
        <translation>--threshold: --mode speech encuentra sus pausas sin umbral.</translation>
    </message>
    <message>
        <source>How the clips are printed: table (the default), csv (start, end and length in seconds) or json (milliseconds), for scripts.</source>
        <translation>Cómo se muestran los clips: table (predeterminado), csv (inicio, fin y duración en segundos) o json (milisegundos), para scripts.</translation>
    </message>
    <message>
        <source>--format: &apos;%1&apos; is none of table, csv and json.</source>
        <translation>--format: &apos;%1&apos; no es table, csv ni json.</translation>
    </message>
    <message>
        <source>--format prints the clips; -o writes a project instead.</source>
        <translation>--format muestra los clips; -o escribe un proyecto en su lugar.</translation>
    </message>
</context>
<context>
    <name>DetectCommand</name>
    <message>
        <source>FFmpeg is needed to decode &apos;%1&apos; but was not found. %2</source>
        <translation>Hace falta FFmpeg para decodificar &apos;%1&apos;, pero no se encontró. %2</translation>
    </message>
    <message>
        <source>Created %1 clips from %2 silent regions detected</source>
        <translation>Se crearon %1 clips a partir de %2 silencios detectados</translation>
    </message>
    <message>
        <source>decoding %1</source>
        <translation>decodificando %1</translation>
    </message>
    <message>
        <source>cannot decode &apos;%1&apos;: %2</source>
        <translation>no se puede decodificar &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--output &apos;%1&apos; is a folder.</source>
        <translation>--output &apos;%1&apos; es una carpeta.</translation>
    </message>
    <message>
        <source>--output &apos;%1&apos;: the folder &apos;%2&apos; does not exist.</source>
        <translation>--output &apos;%1&apos;: la carpeta &apos;%2&apos; no existe.</translation>
    </message>
    <message>
        <source>cannot write project &apos;%1&apos;: %2</source>
        <translation>no se puede escribir el proyecto &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Saved %1 clips to %2</source>
        <translation>%1 clips guardados en %2</translation>
    </message>
    <message>
        <source>no audio samples in the file</source>
        <translation>no hay muestras de audio en el archivo</translation>
    </message>
</context>
<context>
    <name>EditController</name>
    <message>
        <source>Created clip: %1 - %2</source>
        <translation>Clip creado: %1 - %2</translation>
    </message>
    <message>
        <source>Invalid split point</source>
        <translation>Punto de división no válido</translation>
    </message>
    <message>
        <source>No clip at playhead position to split</source>
        <translation>No hay ningún clip en el cabezal que dividir</translation>
    </message>
    <message>
        <source>Split clip at %1</source>
        <translation>Clip dividido en %1</translation>
    </message>
    <message>
        <source>Mark IN: %1</source>
        <translation>Marca IN: %1</translation>
    </message>
    <message>
        <source>Mark OUT: %1</source>
        <translation>Marca OUT: %1</translation>
    </message>
    <message>
        <source>IN: %1 | OUT: %2 | Duration: %3 | Press X to create clip</source>
        <translation>IN: %1 | OUT: %2 | Duración: %3 | X crea el clip</translation>
    </message>
    <message>
        <source>Set Mark IN (I) and Mark OUT (O) first</source>
        <translation>Ponga primero la marca IN (I) y la marca OUT (O)</translation>
    </message>
    <message>
        <source>Clip too short (minimum 100ms)</source>
        <translation>Clip demasiado corto (mínimo 100 ms)</translation>
    </message>
    <message>
        <source>Created %1 clips from %2 silent regions detected</source>
        <translation>Se crearon %1 clips a partir de %2 silencios detectados</translation>
    </message>
    <message>
        <source>No clips to navigate</source>
        <translation>No hay clips por los que moverse</translation>
    </message>
    <message>
        <source>Jumped to Clip %1 at %2</source>
        <translation>Salto al clip %1 en %2</translation>
    </message>
    <message>
        <source>Selection cleared</source>
        <translation>Selección borrada</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Deshecho: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rehecho: %1</translation>
    </message>
    <message>
        <source>Already at the last clip</source>
        <translation>Ya está en el último clip</translation>
    </message>
    <message>
        <source>Already at the first clip</source>
        <translation>Ya está en el primer clip</translation>
    </message>
</context>
<context>
    <name>ExportArguments</name>
    <message>
        <source>Exports every clip of a project file to its own audio file through FFmpeg,
named and encoded as the window&apos;s Export All Clips does.</source>
        <translation>Exporta cada clip de un archivo de proyecto a su propio archivo de audio con FFmpeg,
nombrado y codificado como lo hace «Exportar todos los clips» en la ventana.</translation>
    </message>
    <message>
        <source>Folder for the clips, created when missing (default: %1).</source>
        <translation>Carpeta para los clips, se crea si falta (por defecto: %1).</translation>
    </message>
    <message>
        <source>Audio format: %1 (default: %2).</source>
        <translation>Formato de audio: %1 (por defecto: %2).</translation>
    </message>
    <message>
        <source>File name pattern with {name}, {num}, {num:03d}, {time}, {date}, {datetime}, {start}, {end} and {duration} (default: %1). A clip&apos;s own name replaces it.</source>
        <translation>Patrón de nombre de archivo con {name}, {num}, {num:03d}, {time}, {date}, {datetime}, {start}, {end} y {duration} (por defecto: %1). El nombre propio de un clip lo sustituye.</translation>
    </message>
    <message>
        <source>Clips to export at the same time, 1 to %1 (default: 1).</source>
        <translation>Clips que exportar a la vez, de 1 a %1 (por defecto: 1).</translation>
    </message>
    <message>
        <source>Bring each clip to this loudness in LUFS, %1 to %2 (-16 for podcasts, -23 for broadcast, -14 for streaming), or &apos;off&apos; (default: off).</source>
        <translation>Llevar cada clip a esta sonoridad en LUFS, de %1 a %2 (-16 para pódcast, -23 para emisión, -14 para streaming), u &apos;off&apos; (por defecto: off).</translation>
    </message>
    <message>
        <source>Ceiling for the true peaks of a normalised clip in dBTP, %1 to %2 (default: -1).</source>
        <translation>Techo para los picos reales de un clip normalizado en dBTP, de %1 a %2 (por defecto: -1).</translation>
    </message>
    <message>
        <source>Fade in and out at both edges of each clip, in ms (default: 0, none; 5 avoids clicks).</source>
        <translation>Fundido de entrada y salida en ambos bordes de cada clip, en ms (por defecto: 0, ninguno; 5 evita chasquidos).</translation>
    </message>
    <message>
        <source>Fade in at the start of each clip, in ms.</source>
        <translation>Fundido de entrada al inicio de cada clip, en ms.</translation>
    </message>
    <message>
        <source>Fade out at the end of each clip, in ms.</source>
        <translation>Fundido de salida al final de cada clip, en ms.</translation>
    </message>
    <message>
        <source>Only these clips, by their position in the list: 1,3,5-7. {num} keeps each clip&apos;s position in the whole list.</source>
        <translation>Solo estos clips, por su posición en la lista: 1,3,5-7. {num} conserva la posición de cada clip en toda la lista.</translation>
    </message>
    <message>
        <source>Join the clips into this one file, each clip a chapter with its name; the suffix picks the format: %1.</source>
        <translation>Unir los clips en este único archivo, cada clip un capítulo con su nombre; la extensión elige el formato: %1.</translation>
    </message>
    <message>
        <source>With --single: keep the audio between the clips (default: left out).</source>
        <translation>Con --single: conservar el audio entre los clips (por defecto: se omite).</translation>
    </message>
    <message>
        <source>The project file (.tarnwick or .json).</source>
        <translation>El archivo de proyecto (.tarnwick o .json).</translation>
    </message>
    <message>
        <source>--format: unknown format &apos;%1&apos;; use one of %2.</source>
        <translation>--format: formato desconocido &apos;%1&apos;; use uno de %2.</translation>
    </message>
    <message>
        <source>--clips: &apos;%1&apos; is not a list of clip numbers such as 1,3,5-7.</source>
        <translation>--clips: &apos;%1&apos; no es una lista de números de clip como 1,3,5-7.</translation>
    </message>
    <message>
        <source>--single: &apos;%1&apos; cannot hold chapters; use a file ending in one of %2.</source>
        <translation>--single: &apos;%1&apos; no puede contener capítulos; use un archivo que acabe en uno de %2.</translation>
    </message>
    <message>
        <source>--loudness: &apos;%1&apos; is not &apos;off&apos; or a loudness from %2 to %3 LUFS.</source>
        <translation>--loudness: &apos;%1&apos; no es &apos;off&apos; ni una sonoridad de %2 a %3 LUFS.</translation>
    </message>
    <message>
        <source>--true-peak: &apos;%1&apos; is not a ceiling from %2 to %3 dBTP.</source>
        <translation>--true-peak: &apos;%1&apos; no es un techo de %2 a %3 dBTP.</translation>
    </message>
    <message>
        <source>When a clip&apos;s file is already there: skip the clip, replace the file, or keep both, the new one named with _1, _2... (default: keep).</source>
        <translation>Cuando el archivo de un clip ya existe: omitir el clip (skip), reemplazar el archivo (replace) o conservar ambos (keep), con el nuevo nombrado con _1, _2... (por defecto: keep).</translation>
    </message>
    <message>
        <source>--existing: &apos;%1&apos; is none of skip, replace and keep.</source>
        <translation>--existing: &apos;%1&apos; no es skip, replace ni keep.</translation>
    </message>
    <message>
        <source>--single names the file itself; leave out --output.</source>
        <translation>--single nombra el propio archivo; omita --output.</translation>
    </message>
    <message>
        <source>--output: no folder given.</source>
        <translation>--output: no se indicó ninguna carpeta.</translation>
    </message>
    <message>
        <source>Bitrate in kbit/s, %1 to %2, for mp3, aac, ogg and m4a (default: the one the project chose, else a lossy recording&apos;s own rounded up to a standard step, else %3).</source>
        <translation>Tasa de bits en kbit/s, de %1 a %2, para mp3, aac, ogg y m4a (por defecto: la elegida en el proyecto; si no, la de una grabación con pérdida redondeada hacia arriba a un valor estándar; si no, %3).</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>FFmpeg gave no reason</source>
        <translation>FFmpeg no dio ningún motivo</translation>
    </message>
    <message>
        <source>%1, chapter %2</source>
        <translation>%1, capítulo %2</translation>
    </message>
    <message>
        <source>tarnwick-cli: loudness: &apos;%1&apos;: %2</source>
        <translation>tarnwick-cli: sonoridad: &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>measuring loudness %1/%2</source>
        <translation>midiendo la sonoridad %1/%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the project does not name an audio file.</source>
        <translation>&apos;%1&apos;: el proyecto no nombra ningún archivo de audio.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the audio file was not found at &apos;%2&apos;.</source>
        <translation>&apos;%1&apos;: no se encontró el archivo de audio en &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: cannot read the audio file &apos;%2&apos;: %3</source>
        <translation>&apos;%1&apos;: no se puede leer el archivo de audio &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the project has no clips to export.</source>
        <translation>&apos;%1&apos;: el proyecto no tiene clips que exportar.</translation>
    </message>
    <message>
        <source>--clips: there is no clip %1; &apos;%2&apos; has %3.</source>
        <translation>--clips: no hay clip %1; &apos;%2&apos; tiene %3.</translation>
    </message>
    <message>
        <source>FFmpeg is required for exporting audio clips but was not found. </source>
        <translation>Hace falta FFmpeg para exportar clips de audio, pero no se encontró. </translation>
    </message>
    <message>
        <source>--out &apos;%1&apos; is not a folder.</source>
        <translation>--out &apos;%1&apos; no es una carpeta.</translation>
    </message>
    <message>
        <source>cannot create the folder --out &apos;%1&apos;.</source>
        <translation>no se puede crear la carpeta --out &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>cannot write into --out &apos;%1&apos;: %2</source>
        <translation>no se puede escribir en --out &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>tarnwick-cli: failed: &apos;%1&apos;: %2</source>
        <translation>tarnwick-cli: error: &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 hechos</translation>
    </message>
    <message>
        <source>%1 clips joined into %2</source>
        <translation>%1 clips unidos en %2</translation>
    </message>
    <message>
        <source>stopped by %1; %2 of %3 clips were finished and are kept in %4.</source>
        <translation>detenido por %1; %2 de %3 clips estaban terminados y se conservan en %4.</translation>
    </message>
    <message>
        <source>could not remove the unfinished file &apos;%1&apos;; delete it yourself.</source>
        <translation>no se pudo eliminar el archivo inacabado &apos;%1&apos;; bórrelo usted.</translation>
    </message>
    <message>
        <source>%1 of %2 clips exported to %3%4</source>
        <translation>%1 de %2 clips exportados a %3%4</translation>
    </message>
    <message>
        <source>, %1 skipped as they were there already</source>
        <translation>, %1 omitidos porque ya existían</translation>
    </message>
</context>
<context>
    <name>ExportManager</name>
    <message>
        <source>Export already in progress</source>
        <translation>Ya hay una exportación en curso</translation>
    </message>
    <message>
        <source>Could not prepare the joined file: %1</source>
        <translation>No se pudo preparar el archivo unido: %1</translation>
    </message>
    <message>
        <source>FFmpeg at %1 did not answer &quot;-version&quot; within %2 s.</source>
        <translation>FFmpeg en %1 no respondió a &quot;-version&quot; en %2 s.</translation>
    </message>
    <message>
        <source>FFmpeg at %1 failed its &quot;-version&quot; check (exit code %2).</source>
        <translation>FFmpeg en %1 no superó la prueba &quot;-version&quot; (código de salida %2).</translation>
    </message>
</context>
<context>
    <name>ExportOptionsDialog</name>
    <message>
        <source>-16 LUFS (podcasts)</source>
        <translation>-16 LUFS (pódcast)</translation>
    </message>
    <message>
        <source>-23 LUFS (broadcast, EBU R128)</source>
        <translation>-23 LUFS (emisión, EBU R128)</translation>
    </message>
    <message>
        <source>-14 LUFS (streaming)</source>
        <translation>-14 LUFS (streaming)</translation>
    </message>
    <message>
        <source>Export Options</source>
        <translation>Opciones de exportación</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Sonoridad</translation>
    </message>
    <message>
        <source>Normalize each clip&apos;s loudness</source>
        <translation>Normalizar la sonoridad de cada clip</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Propio</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Objetivo:</translation>
    </message>
    <message>
        <source> LUFS</source>
        <translation> LUFS</translation>
    </message>
    <message>
        <source> dBTP</source>
        <translation> dBTP</translation>
    </message>
    <message>
        <source>No true peak goes above this. Where one gain would push peaks over it, FFmpeg&apos;s loudnorm limits them dynamically; the summary says which was used.</source>
        <translation>Ningún pico real supera este valor. Donde una sola ganancia llevaría picos por encima, loudnorm de FFmpeg los limita de forma dinámica; el resumen indica qué se usó.</translation>
    </message>
    <message>
        <source>True peak ceiling:</source>
        <translation>Techo de pico real:</translation>
    </message>
    <message>
        <source>Fades at the clip edges</source>
        <translation>Fundidos en los bordes de los clips</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Avoid clicks (%1 ms fades)</source>
        <translation>Evitar chasquidos (fundidos de %1 ms)</translation>
    </message>
    <message>
        <source>Fade in:</source>
        <translation>Fundido de entrada:</translation>
    </message>
    <message>
        <source>Fade out:</source>
        <translation>Fundido de salida:</translation>
    </message>
    <message>
        <source>One file</source>
        <translation>Un solo archivo</translation>
    </message>
    <message>
        <source>Join the clips into one file, each clip a chapter</source>
        <translation>Unir los clips en un solo archivo, cada clip un capítulo</translation>
    </message>
    <message>
        <source>Chapters are written into MP3, M4A, M4B, Ogg, Opus, FLAC and Matroska audio files; the file&apos;s name picks the format.</source>
        <translation>Los capítulos se escriben en archivos de audio MP3, M4A, M4B, Ogg, Opus, FLAC y Matroska; el nombre del archivo elige el formato.</translation>
    </message>
    <message>
        <source>Keep the audio between the clips</source>
        <translation>Conservar el audio entre los clips</translation>
    </message>
    <message>
        <source>%1 LUFS</source>
        <translation>%1 LUFS</translation>
    </message>
    <message>
        <source>fades %1 ms</source>
        <translation>fundidos %1 ms</translation>
    </message>
    <message>
        <source>fades %1/%2 ms</source>
        <translation>fundidos %1/%2 ms</translation>
    </message>
    <message>
        <source>one file, gaps kept</source>
        <translation>un solo archivo, huecos conservados</translation>
    </message>
    <message>
        <source>one file</source>
        <translation>un solo archivo</translation>
    </message>
</context>
<context>
    <name>ExportPanel</name>
    <message>
        <source>Export Settings</source>
        <translation>Ajustes de exportación</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Original (no re-encoding)</source>
        <translation>Original (sin recodificar)</translation>
    </message>
    <message>
        <source>Keeps the source&apos;s own audio. WAV and FLAC are cut at the exact sample. MP3, AAC, M4A, Ogg and WMA are copied as they are, cut at the codec&apos;s frame boundaries: a clip may start up to a few tens of milliseconds off (M4A clips start on time), and its first frame may sound rough.</source>
        <translation>Conserva el audio de la fuente. WAV y FLAC se cortan en la muestra exacta. MP3, AAC, M4A, Ogg y WMA se copian tal cual, cortados en los límites de trama del códec: un clip puede empezar hasta unas decenas de milisegundos desplazado (los clips M4A empiezan a tiempo), y su primera trama puede sonar áspera.</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Tasa:</translation>
    </message>
    <message>
        <source> kbps</source>
        <translation> kbps</translation>
    </message>
    <message>
        <source>Naming:</source>
        <translation>Nombres:</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Propio...</translation>
    </message>
    <message>
        <source>Enter pattern...</source>
        <translation>Escriba un patrón...</translation>
    </message>
    <message>
        <source> Export All Clips</source>
        <translation> Exportar todos los clips</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>First file: %1</source>
        <translation>Primer archivo: %1</translation>
    </message>
    <message>
        <source>Select Output Directory</source>
        <translation>Elegir la carpeta de salida</translation>
    </message>
    <message>
        <source>No Clips</source>
        <translation>No hay clips</translation>
    </message>
    <message>
        <source>Create some clips first by dragging on the waveform.</source>
        <translation>Cree primero algunos clips arrastrando sobre la forma de onda.</translation>
    </message>
    <message>
        <source>No Output Directory</source>
        <translation>Sin carpeta de salida</translation>
    </message>
    <message>
        <source>Please select an output directory first.</source>
        <translation>Elija primero una carpeta de salida.</translation>
    </message>
    <message>
        <source>Looking for FFmpeg...</source>
        <translation>Buscando FFmpeg...</translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation>FFmpeg no encontrado</translation>
    </message>
    <message>
        <source>Export Clips</source>
        <translation>Exportar clips</translation>
    </message>
    <message>
        <source>Export %1 clips to:
%2

Format: %3</source>
        <translation>Exportar %1 clips a:
%2

Formato: %3</translation>
    </message>
    <message>
        <source>Cancel Export</source>
        <translation>Cancelar exportación</translation>
    </message>
    <message>
        <source>Exporting %1 clips...</source>
        <translation>Exportando %1 clips...</translation>
    </message>
    <message>
        <source>Exported: %1</source>
        <translation>Exportado: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation>Exportación terminada</translation>
    </message>
    <message>
        <source>Export complete!

%1 of %2 clips exported successfully to:
%3</source>
        <translation>¡Exportación terminada!

%1 de %2 clips exportados correctamente a:
%3</translation>
    </message>
    <message>
        <source>Export complete: %1/%2 clips</source>
        <translation>Exportación terminada: %1/%2 clips</translation>
    </message>
    <message>
        <source>Export cancelled: %1 of %2 clips finished</source>
        <translation>Exportación cancelada: %1 de %2 clips terminados</translation>
    </message>
    <message>
        <source>Export Cancelled</source>
        <translation>Exportación cancelada</translation>
    </message>
    <message>
        <source>Export cancelled.

%1 of %2 clips were finished and kept in:
%3</source>
        <translation>Exportación cancelada.

%1 de %2 clips estaban terminados y se conservan en:
%3</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>FFmpeg is required for exporting audio clips but was not found.</source>
        <translation>Hace falta FFmpeg para exportar clips de audio, pero no se encontró.</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Elegir la carpeta de salida</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Nombres de archivo</translation>
    </message>
    <message>
        <source>Available patterns:
  {name} - Source file name
  {clip} - Clip name
  {num} - Clip number, as wide as the clip count (01, 02...)
  {num:03d} - Padded number (001, 002...)
  {time} - Timestamp (HH-MM-SS)
  {start} - Start time
  {end} - End time
  {date} - Current date</source>
        <translation>Patrones disponibles:
  {name} - Nombre del archivo de origen
  {clip} - Nombre del clip
  {num} - Número del clip, tan ancho como el número de clips (01, 02...)
  {num:03d} - Número con ceros (001, 002...)
  {time} - Marca de tiempo (HH-MM-SS)
  {start} - Hora de inicio
  {end} - Hora de fin
  {date} - Fecha actual</translation>
    </message>
    <message>
        <source>Custom file name pattern</source>
        <translation>Patrón propio de nombre de archivo</translation>
    </message>
    <message>
        <source>FFmpeg Not Working</source>
        <translation>FFmpeg no funciona</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Loudness, fades at the clip edges, one file with chapters</source>
        <translation>Sonoridad, fundidos en los bordes de los clips, un solo archivo con capítulos</translation>
    </message>
    <message>
        <source>Export Selected</source>
        <translation>Exportar selección</translation>
    </message>
    <message>
        <source>Only the clips selected in the list (Ctrl-click, Shift-click, Ctrl+A); each keeps its number in the whole list</source>
        <translation>Solo los clips elegidos en la lista (Ctrl+clic, Mayús+clic, Ctrl+A); cada uno conserva su número en la lista completa</translation>
    </message>
    <message>
        <source>Measuring loudness: %1 of %2...</source>
        <translation>Midiendo la sonoridad: %1 de %2...</translation>
    </message>
    <message>
        <source>No Clips Selected</source>
        <translation>Ningún clip elegido</translation>
    </message>
    <message>
        <source>Select clips in the list first: Ctrl-click, Shift-click or Ctrl+A.</source>
        <translation>Elija primero clips en la lista: Ctrl+clic, Mayús+clic o Ctrl+A.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files are there already.</source>
        <translation>
            <numerusform>%n de los archivos ya existe.</numerusform>
            <numerusform>%n de los archivos ya existen.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Skip Existing</source>
        <translation>&amp;Omitir los existentes</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>&amp;Conservar ambos</translation>
    </message>
    <message>
        <source>Export as One File</source>
        <translation>Exportar como un solo archivo</translation>
    </message>
    <message>
        <source>Audio with chapters (%1)</source>
        <translation>Audio con capítulos (%1)</translation>
    </message>
    <message>
        <source>Export complete!

The clips were joined into:
%1</source>
        <translation>¡Exportación terminada!

Los clips se unieron en:
%1</translation>
    </message>
    <message>
        <source>%1, chapter %2</source>
        <translation>%1, capítulo %2</translation>
    </message>
    <message>
        <source>Loudness:
</source>
        <translation>Sonoridad:
</translation>
    </message>
</context>
<context>
    <name>ExportPlanner</name>
    <message>
        <source>Files of this type cannot be copied without re-encoding; choose another format.</source>
        <translation>Los archivos de este tipo no se pueden copiar sin recodificar; elija otro formato.</translation>
    </message>
    <message>
        <source>No clips to export</source>
        <translation>No hay clips que exportar</translation>
    </message>
    <message>
        <source>Output directory not set</source>
        <translation>Carpeta de salida sin definir</translation>
    </message>
    <message>
        <source>Failed to create output directory</source>
        <translation>No se pudo crear la carpeta de salida</translation>
    </message>
    <message>
        <source>Clip %1 was not exported: it must start at or after 0 and end after its start.</source>
        <translation>El clip %1 no se exportó: debe empezar en 0 o después y acabar después de su inicio.</translation>
    </message>
    <message>
        <source>Loudness normalisation and fades change the audio, so the clips cannot be copied as they are; choose another format.</source>
        <translation>La normalización de sonoridad y los fundidos cambian el audio, así que los clips no se pueden copiar tal cual; elija otro formato.</translation>
    </message>
    <message>
        <source>%1 was cut at the end of the audio, %2; it was to end at %3.</source>
        <translation>%1 se recortó al final del audio, %2; debía acabar en %3.</translation>
    </message>
    <message>
        <source>Clip %1 was not exported: its name leads out of the output folder.</source>
        <translation>El clip %1 no se exportó: su nombre sale de la carpeta de salida.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot hold chapters; name a file ending in one of: %2.</source>
        <translation>&apos;%1&apos; no puede contener capítulos; nombre un archivo que acabe en uno de: %2.</translation>
    </message>
    <message>
        <source>%1 was not exported: it starts at %2, after the end of the audio at %3.</source>
        <translation>%1 no se exportó: empieza en %2, después del final del audio en %3.</translation>
    </message>
    <message>
        <source>Ogg Vorbis clips are written at 48000 Hz: the encoder takes no higher rate than that at a set bitrate.</source>
        <translation>Los clips Ogg Vorbis se escriben a 48000 Hz: con una tasa de bits fija el codificador no admite una frecuencia mayor.</translation>
    </message>
    <message>
        <source>Ogg Vorbis clips are written at %1 kbps instead of %2 kbps: that is the most the encoder takes for %3 at %4 Hz.</source>
        <translation>Los clips Ogg Vorbis se escriben a %1 kbps en lugar de %2 kbps: es lo máximo que admite el codificador para %3 a %4 Hz.</translation>
    </message>
    <message>
        <source>mono audio</source>
        <translation>audio mono</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canales</translation>
    </message>
    <message>
        <source>There is no clip %1; the list has %2.</source>
        <translation>No hay clip %1; la lista tiene %2.</translation>
    </message>
    <message>
        <source>Clip %1</source>
        <translation>Clip %1</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;)</source>
        <translation>%1 («%2»)</translation>
    </message>
</context>
<context>
    <name>ExportRunner</name>
    <message>
        <source>Cannot write into the output folder: %1</source>
        <translation>No se puede escribir en la carpeta de salida: %1</translation>
    </message>
    <message>
        <source>FFmpeg crashed during export</source>
        <translation>FFmpeg se bloqueó durante la exportación</translation>
    </message>
    <message>
        <source>FFmpeg exited with code %1</source>
        <translation>FFmpeg terminó con el código %1</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>FFmpeg did not finish this clip within %1 s and was stopped; the audio file may be damaged or mostly empty.</source>
        <translation>FFmpeg no terminó este clip en %1 s y se detuvo; puede que el archivo de audio esté dañado o casi vacío.</translation>
    </message>
    <message>
        <source>FFmpeg not found!</source>
        <translation>¡FFmpeg no encontrado!</translation>
    </message>
</context>
<context>
    <name>FfmpegInstallHint</name>
    <message>
        <source>Install it with: sudo apt install ffmpeg</source>
        <translation>Instálelo con: sudo apt install ffmpeg</translation>
    </message>
    <message>
        <source>Install FFmpeg with your system&apos;s package manager, or download it from %1</source>
        <translation>Instale FFmpeg con el gestor de paquetes de su sistema o descárguelo de %1</translation>
    </message>
</context>
<context>
    <name>FfmpegPeakSource</name>
    <message>
        <source>FFmpeg stopped decoding the waveform</source>
        <translation>FFmpeg dejó de decodificar la forma de onda</translation>
    </message>
    <message>
        <source>FFmpeg decoded a waveform segment only in part</source>
        <translation>FFmpeg solo decodificó en parte un segmento de la forma de onda</translation>
    </message>
    <message>
        <source>FFmpeg decoded the waveform&apos;s segments in different formats</source>
        <translation>FFmpeg decodificó los segmentos de la forma de onda en formatos distintos</translation>
    </message>
</context>
<context>
    <name>FileOpener</name>
    <message>
        <source>Open Audio File</source>
        <translation>Abrir archivo de audio</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>You have unsaved changes. Do you want to save before opening another audio file?</source>
        <translation>Hay cambios sin guardar. ¿Guardarlos antes de abrir otro archivo de audio?</translation>
    </message>
    <message>
        <source>You have unsaved changes. Do you want to save before opening another project?</source>
        <translation>Hay cambios sin guardar. ¿Guardarlos antes de abrir otro proyecto?</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>Cargando %1...</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; no longer exists.</source>
        <translation>El archivo &apos;%1&apos; ya no existe.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;About Tarnwick</source>
        <translation>Acerca &amp;de Tarnwick</translation>
    </message>
    <message>
        <source>Tarnwick Manual</source>
        <translation>Manual de Tarnwick</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>About Tarnwick</source>
        <translation>Acerca de Tarnwick</translation>
    </message>
    <message>
        <source>FFmpeg was not found. %1</source>
        <translation>No se encontró FFmpeg. %1</translation>
    </message>
    <message>
        <source>Exports through FFmpeg %1.</source>
        <translation>Exporta con FFmpeg %1.</translation>
    </message>
    <message>
        <source>Mark clips on a recording&apos;s waveform and export them all at once.</source>
        <translation>Marque clips en la forma de onda de una grabación y expórtelos todos a la vez.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Software libre bajo la licencia MIT.</translation>
    </message>
</context>
<context>
    <name>LabelTrackFormat</name>
    <message>
        <source>expected start, tab, end, tab and label</source>
        <translation>se esperaba inicio, tabulador, fin, tabulador y etiqueta</translation>
    </message>
    <message>
        <source>start</source>
        <translation>inicio</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>This is not a label track: no line has a start time, a tab and an end time.</source>
        <translation>No es una pista de etiquetas: ninguna línea tiene un tiempo de inicio, un tabulador y un tiempo de fin.</translation>
    </message>
</context>
<context>
    <name>LevelHistogram</name>
    <message>
        <source>Levels of the recording</source>
        <translation>Niveles de la grabación</translation>
    </message>
    <message>
        <source>Noise floor</source>
        <translation>Ruido de fondo</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>0 dBFS</source>
        <translation>0 dBFS</translation>
    </message>
    <message>
        <source>No levels measured</source>
        <translation>No se han medido niveles</translation>
    </message>
    <message>
        <source>Noise floor %1 dBFS, speech %2 dBFS</source>
        <translation>Ruido de fondo %1 dBFS, voz %2 dBFS</translation>
    </message>
    <message>
        <source>%1, threshold %2 dBFS</source>
        <translation>%1, umbral %2 dBFS</translation>
    </message>
</context>
<context>
    <name>LoudnessAdjustment</name>
    <message>
        <source>off</source>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>lineal</translation>
    </message>
    <message>
        <source>dynamic</source>
        <translation>dinámica</translation>
    </message>
    <message>
        <source>silent, unchanged</source>
        <translation>silencioso, sin cambios</translation>
    </message>
    <message>
        <source>below %1 LUFS, left unchanged</source>
        <translation>por debajo de %1 LUFS, sin cambios</translation>
    </message>
    <message>
        <source>%1 LUFS -&gt; %2 LUFS (%3%4), true peak %5 -&gt; %6 dBTP</source>
        <translation>%1 LUFS -&gt; %2 LUFS (%3%4), pico real %5 -&gt; %6 dBTP</translation>
    </message>
    <message>
        <source>%1 LUFS -&gt; %2 LUFS (%3%4), true peak at most %5 dBTP</source>
        <translation>%1 LUFS -&gt; %2 LUFS (%3%4), pico real máximo de %5 dBTP</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Main Toolbar</source>
        <translation>Barra de herramientas principal</translation>
    </message>
    <message>
        <source> Open</source>
        <translation> Abrir</translation>
    </message>
    <message>
        <source>Open audio file (Ctrl+O)</source>
        <translation>Abrir archivo de audio (Ctrl+O)</translation>
    </message>
    <message>
        <source>  Play</source>
        <translation>  Play</translation>
    </message>
    <message>
        <source>Play/Pause (Space)</source>
        <translation>Reproducir/Pausa (Espacio)</translation>
    </message>
    <message>
        <source> Stop</source>
        <translation> Parar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source> Vol:</source>
        <translation> Vol:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Auto-scroll to follow playhead</source>
        <translation>Desplazar solo para seguir al cabezal</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Clips</translation>
    </message>
    <message>
        <source>Open audio file</source>
        <translation>Abrir archivo de audio</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Reproducir o pausar</translation>
    </message>
    <message>
        <source>Position and length</source>
        <translation>Posición y duración</translation>
    </message>
    <message>
        <source>Follow the playhead</source>
        <translation>Seguir al cabezal</translation>
    </message>
    <message>
        <source>Show/Hide Clips Panel (F6)</source>
        <translation>Mostrar/ocultar el panel de clips (F6)</translation>
    </message>
    <message>
        <source>Clips panel</source>
        <translation>Panel de clips</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings not used: %1. Changes are kept until Tarnwick closes.</source>
        <translation>Ajustes no usados: %1. Los cambios se conservan hasta que se cierre Tarnwick.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Nuevo proyecto</translation>
    </message>
    <message>
        <source>Open &amp;Project...</source>
        <translation>Abrir &amp;proyecto...</translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation>&amp;Guardar proyecto</translation>
    </message>
    <message>
        <source>Save Project &amp;As...</source>
        <translation>Guardar proyecto &amp;como...</translation>
    </message>
    <message>
        <source>Open Recent Pro&amp;ject</source>
        <translation>Proyectos &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Open Audio File...</source>
        <translation>&amp;Abrir archivo de audio...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Archivos rec&amp;ientes</translation>
    </message>
    <message>
        <source>&amp;Export Clips...</source>
        <translation>&amp;Exportar clips...</translation>
    </message>
    <message>
        <source>&amp;Import Clips...</source>
        <translation>I&amp;mportar clips...</translation>
    </message>
    <message>
        <source>Export C&amp;lip List...</source>
        <translation>Exportar &amp;lista de clips...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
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
        <source>Mark &amp;In Point</source>
        <translation>Marcar punto de &amp;entrada</translation>
    </message>
    <message>
        <source>Mark &amp;Out Point</source>
        <translation>Marcar punto de &amp;salida</translation>
    </message>
    <message>
        <source>Create Clip from Mar&amp;ks</source>
        <translation>Crear clip desde las &amp;marcas</translation>
    </message>
    <message>
        <source>Split Clip at Playhead (&amp;Blade)</source>
        <translation>Dividir clip en el cabezal (&amp;cuchilla)</translation>
    </message>
    <message>
        <source>Auto-&amp;Detect Clips (Silence)</source>
        <translation>Detectar clips &amp;automáticamente (silencio)</translation>
    </message>
    <message>
        <source>Silence Detection Settings...</source>
        <translation>Ajustes de detección de silencio...</translation>
    </message>
    <message>
        <source>&amp;Clear All Clips</source>
        <translation>&amp;Borrar todos los clips</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Ready - Open an audio file to begin</source>
        <translation>Listo - Abra un archivo de audio para empezar</translation>
    </message>
    <message>
        <source>Recent files cleared</source>
        <translation>Archivos recientes borrados</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Clips</translation>
    </message>
    <message>
        <source>Loaded: %1 | Duration: %2 | %3 Hz | %4 channels</source>
        <translation>Cargado: %1 | Duración: %2 | %3 Hz | %4 canales</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Error al cargar el archivo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source> Pause</source>
        <translation> Pausa</translation>
    </message>
    <message>
        <source>  Play</source>
        <translation>  Play</translation>
    </message>
    <message>
        <source>Clear All Clips</source>
        <translation>Borrar todos los clips</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all %1 clips?</source>
        <translation>¿Seguro que quiere eliminar los %1 clips?</translation>
    </message>
    <message>
        <source>You have unsaved changes. Do you want to save before creating a new project?</source>
        <translation>Hay cambios sin guardar. ¿Guardarlos antes de crear un proyecto nuevo?</translation>
    </message>
    <message>
        <source>New project created</source>
        <translation>Proyecto nuevo creado</translation>
    </message>
    <message>
        <source>You have unsaved changes. Do you want to save before closing?</source>
        <translation>Hay cambios sin guardar. ¿Guardarlos antes de cerrar?</translation>
    </message>
    <message>
        <source>Export in Progress</source>
        <translation>Exportación en curso</translation>
    </message>
    <message>
        <source>An export is currently in progress. Are you sure you want to quit?</source>
        <translation>Hay una exportación en curso. ¿Seguro que quiere salir?</translation>
    </message>
    <message>
        <source>Open Recent File 1-9</source>
        <translation>Abrir archivo reciente 1-9</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Rename Selected Clip</source>
        <translation>Renombrar el clip elegido</translation>
    </message>
    <message>
        <source>Delete Selected Clip</source>
        <translation>Eliminar el clip elegido</translation>
    </message>
    <message>
        <source>Clear Selection and Marks</source>
        <translation>Borrar selección y marcas</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Back 1 s (5 s while playing)</source>
        <translation>1 s atrás (5 s al reproducir)</translation>
    </message>
    <message>
        <source>Forward 1 s (5 s while playing)</source>
        <translation>1 s adelante (5 s al reproducir)</translation>
    </message>
    <message>
        <source>Back 1 s</source>
        <translation>1 s atrás</translation>
    </message>
    <message>
        <source>Forward 1 s</source>
        <translation>1 s adelante</translation>
    </message>
    <message>
        <source>Back 100 ms</source>
        <translation>100 ms atrás</translation>
    </message>
    <message>
        <source>Forward 100 ms</source>
        <translation>100 ms adelante</translation>
    </message>
    <message>
        <source>Back 5 s</source>
        <translation>5 s atrás</translation>
    </message>
    <message>
        <source>Forward 5 s</source>
        <translation>5 s adelante</translation>
    </message>
    <message>
        <source>Jump to Start</source>
        <translation>Ir al inicio</translation>
    </message>
    <message>
        <source>Jump to End</source>
        <translation>Ir al final</translation>
    </message>
    <message>
        <source>Previous Clip</source>
        <translation>Clip anterior</translation>
    </message>
    <message>
        <source>Next Clip</source>
        <translation>Clip siguiente</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>Ajustar a la &amp;ventana</translation>
    </message>
    <message>
        <source>&amp;Center on Playhead</source>
        <translation>&amp;Centrar en el cabezal</translation>
    </message>
    <message>
        <source>Precision Zoom</source>
        <translation>Zoom de precisión</translation>
    </message>
    <message>
        <source>Show &amp;Mini-Map</source>
        <translation>Mostrar &amp;minimapa</translation>
    </message>
    <message>
        <source>Snap to Grid On/Off</source>
        <translation>Ajuste a la cuadrícula sí/no</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>Show/Hide Clips Panel</source>
        <translation>Mostrar/ocultar el panel de clips</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Nav Clips</source>
        <translation>Navegar clips</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Open audio file (%1)</source>
        <translation>Abrir archivo de audio (%1)</translation>
    </message>
    <message>
        <source>Play/Pause (%1)</source>
        <translation>Reproducir/Pausa (%1)</translation>
    </message>
    <message>
        <source>Show/Hide Clips Panel (%1)</source>
        <translation>Mostrar/ocultar el panel de clips (%1)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Atajos de &amp;teclado</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Abriendo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportación</translation>
    </message>
    <message>
        <source>Reading clips</source>
        <translation>Leyendo clips</translation>
    </message>
    <message>
        <source>Slower Playback</source>
        <translation>Reproducción más lenta</translation>
    </message>
    <message>
        <source>Faster Playback</source>
        <translation>Reproducción más rápida</translation>
    </message>
    <message>
        <source>Select All Clips</source>
        <translation>Seleccionar todos los clips</translation>
    </message>
    <message>
        <source>Export Selected Clips...</source>
        <translation>Exportar los clips elegidos...</translation>
    </message>
    <message>
        <source>Export Options...</source>
        <translation>Opciones de exportación...</translation>
    </message>
    <message>
        <source>Recover Unsaved Work</source>
        <translation>Recuperar el trabajo sin guardar</translation>
    </message>
    <message>
        <source>Tarnwick did not close properly. Unsaved work on %1 from %2 was kept.</source>
        <translation>Tarnwick no se cerró correctamente. Se conservó el trabajo sin guardar en %1 del %2.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>PlaybackSpeedMenu</name>
    <message>
        <source>Loop Clip Preview</source>
        <translation>Repetir la escucha del clip</translation>
    </message>
    <message>
        <source>Playback speed ([ slower, ] faster) and clip preview loop</source>
        <translation>Velocidad de reproducción ([ más lenta, ] más rápida) y repetición de la escucha del clip</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>Playback speed: %1</source>
        <translation>Velocidad de reproducción: %1</translation>
    </message>
</context>
<context>
    <name>ProjectSession</name>
    <message>
        <source>Tarnwick Project (*.tarnwick);;JSON Files (*.json);;All Files (*)</source>
        <translation>Proyecto de Tarnwick (*.tarnwick);;Archivos JSON (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not save project file:
%1</source>
        <translation>No se pudo guardar el archivo de proyecto:
%1</translation>
    </message>
    <message>
        <source>Project saved: %1</source>
        <translation>Proyecto guardado: %1</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>The project is still loading; save it once it has loaded</source>
        <translation>El proyecto aún se está cargando; guárdelo cuando termine de cargarse</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Project does not contain an audio file reference.</source>
        <translation>El proyecto no hace referencia a ningún archivo de audio.</translation>
    </message>
    <message>
        <source>Loading project: %1...</source>
        <translation>Cargando proyecto: %1...</translation>
    </message>
    <message>
        <source>Could not open project file:
%1</source>
        <translation>No se pudo abrir el archivo de proyecto:
%1</translation>
    </message>
    <message>
        <source>Invalid project file:
%1</source>
        <translation>Archivo de proyecto no válido:
%1</translation>
    </message>
    <message>
        <source>Audio File Not Found</source>
        <translation>Archivo de audio no encontrado</translation>
    </message>
    <message>
        <source>The audio file was not found at:
%1

Would you like to locate it?</source>
        <translation>No se encontró el archivo de audio en:
%1

¿Quiere buscarlo?</translation>
    </message>
    <message>
        <source>Locate Audio File</source>
        <translation>Buscar archivo de audio</translation>
    </message>
    <message>
        <source>Project loaded: %1 clips</source>
        <translation>Proyecto cargado: %1 clips</translation>
    </message>
    <message>
        <source>Audio Files (%1);;All Files (*)</source>
        <translation>Archivos de audio (%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Project Changed</source>
        <translation>Proyecto modificado</translation>
    </message>
    <message>
        <source>This project was changed by another program since you opened it.</source>
        <translation>Otro programa ha modificado este proyecto desde que lo abrió.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Volver a cargar</translation>
    </message>
    <message>
        <source>Reading project: %1...</source>
        <translation>Leyendo proyecto: %1...</translation>
    </message>
    <message>
        <source>Project Already Open</source>
        <translation>Proyecto ya abierto</translation>
    </message>
    <message>
        <source>This project is open in another Tarnwick window.</source>
        <translation>Este proyecto está abierto en otra ventana de Tarnwick.</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Abrir de todos modos</translation>
    </message>
    <message>
        <source>Project Too Large</source>
        <translation>Proyecto demasiado grande</translation>
    </message>
    <message>
        <source>This project has %1 clips; Tarnwick opens projects of up to %2 clips.</source>
        <translation>Este proyecto tiene %1 clips; Tarnwick abre proyectos de hasta %2 clips.</translation>
    </message>
    <message>
        <source>Restoring unsaved work...</source>
        <translation>Restaurando el trabajo sin guardar...</translation>
    </message>
    <message>
        <source>Unsaved work restored: %1 clips</source>
        <translation>Trabajo sin guardar restaurado: %1 clips</translation>
    </message>
</context>
<context>
    <name>RecentFilesMenu</name>
    <message>
        <source>(No recent files)</source>
        <translation>(No hay archivos recientes)</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Files</source>
        <translation>&amp;Borrar la lista</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 es %2, no un archivo normal</translation>
    </message>
    <message>
        <source>%1 is larger than the limit of %2</source>
        <translation>%1 supera el límite de %2</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>una tubería con nombre (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>otra cosa</translation>
    </message>
</context>
<context>
    <name>RemoveClipCommand</name>
    <message>
        <source>Remove clip %1</source>
        <translation>Quitar clip %1</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
</context>
<context>
    <name>SilenceSettings</name>
    <message>
        <source>Between %1 and %2 dB</source>
        <translation>Entre %1 y %2 dB</translation>
    </message>
    <message>
        <source>Between %1 and %2 ms</source>
        <translation>Entre %1 y %2 ms</translation>
    </message>
</context>
<context>
    <name>SilenceSettingsDialog</name>
    <message>
        <source>Silence Detection Settings</source>
        <translation>Ajustes de detección de silencio</translation>
    </message>
    <message>
        <source>dBFS</source>
        <translation>dBFS</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Umbral:</translation>
    </message>
    <message>
        <source>Minimum silence:</source>
        <translation>Silencio mínimo:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Minimum clip:</source>
        <translation>Clip mínimo:</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Margen:</translation>
    </message>
    <message>
        <source>Sound must last longer than this to become a clip</source>
        <translation>El sonido debe durar más que esto para convertirse en clip</translation>
    </message>
    <message>
        <source>Kept before and after the sound of each clip, never past the neighbouring clip</source>
        <translation>Conservado antes y después del sonido de cada clip, nunca más allá del clip vecino</translation>
    </message>
    <message>
        <source>Replace them</source>
        <translation>Reemplazarlos</translation>
    </message>
    <message>
        <source>Keep them, add clips only where there is none</source>
        <translation>Conservarlos, añadir clips solo donde no hay ninguno</translation>
    </message>
    <message>
        <source>Existing clips:</source>
        <translation>Clips existentes:</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Valores por defecto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Create Clips</source>
        <translation>Crear clips</translation>
    </message>
    <message>
        <source>Correct the marked values to see the clips</source>
        <translation>Corrija los valores marcados para ver los clips</translation>
    </message>
    <message>
        <source>Enter a level in dB, such as -30</source>
        <translation>Escriba un nivel en dB, por ejemplo -30</translation>
    </message>
    <message>
        <source>Enter whole milliseconds, such as 500</source>
        <translation>Escriba milisegundos enteros, por ejemplo 500</translation>
    </message>
    <message>
        <source>Open an audio file to see the clips</source>
        <translation>Abra un archivo de audio para ver los clips</translation>
    </message>
    <message>
        <source>Threshold unit</source>
        <translation>Unidad del umbral</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>A pause is where the recording is quiet</source>
        <translation>Una pausa es donde la grabación está en silencio</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>A pause is where speech stops, also while music or noise goes on</source>
        <translation>Una pausa es donde se detiene la voz, aunque sigan la música o el ruido</translation>
    </message>
    <message>
        <source>Find pauses by</source>
        <translation>Buscar pausas por</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Between the recording&apos;s noise floor and its speech level</source>
        <translation>Entre el ruido de fondo de la grabación y su nivel de voz</translation>
    </message>
    <message>
        <source>Relative to loudest</source>
        <translation>Respecto al más fuerte</translation>
    </message>
    <message>
        <source>dB below the loudest peak</source>
        <translation>dB por debajo del pico más fuerte</translation>
    </message>
    <message>
        <source>dB of full scale, as level meters show it</source>
        <translation>dB de escala completa, como lo muestran los medidores de nivel</translation>
    </message>
    <message>
        <source>Find pauses by:</source>
        <translation>Buscar pausas por:</translation>
    </message>
    <message>
        <source>Speech mode finds each pause from how the speech around it falls</source>
        <translation>El modo Voz encuentra cada pausa según cómo baja la voz a su alrededor</translation>
    </message>
    <message>
        <source>No levels measured yet</source>
        <translation>Aún no se han medido niveles</translation>
    </message>
    <message>
        <source>Noise floor %1 dBFS, speech %2 dBFS, automatic threshold %3 dBFS</source>
        <translation>Ruido de fondo %1 dBFS, voz %2 dBFS, umbral automático %3 dBFS</translation>
    </message>
    <message>
        <source>Levels are peaks until the waveform has been measured.</source>
        <translation>Los niveles son picos hasta que se haya medido la forma de onda.</translation>
    </message>
    <message>
        <source>Levels are short-time RMS over %1 ms, as level meters show them; &quot;Relative to loudest&quot; compares the peaks.</source>
        <translation>Los niveles son RMS de corto plazo sobre %1 ms, como los muestran los medidores de nivel; «Respecto al más fuerte» compara los picos.</translation>
    </message>
</context>
<context>
    <name>SilenceSettingsOpener</name>
    <message>
        <source>&lt;a href=&quot;settings&quot;&gt;Detection settings...&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;settings&quot;&gt;Ajustes de detección...&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>SilenceText</name>
    <message>
        <source>the automatic threshold</source>
        <translation>el umbral automático</translation>
    </message>
    <message>
        <source>%1 dB relative to the loudest</source>
        <translation>%1 dB respecto al más fuerte</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>No clips to add: every one overlaps a clip that is kept</source>
        <translation>No hay clips que añadir: todos se solapan con un clip conservado</translation>
    </message>
    <message>
        <source>1 clip, %1 s long</source>
        <translation>1 clip de %1 s</translation>
    </message>
    <message>
        <source>%1 clips, shortest %2 s, longest %3 s</source>
        <translation>%1 clips, el más corto de %2 s, el más largo de %3 s</translation>
    </message>
    <message>
        <source>No silence below %1 found</source>
        <translation>No se encontró silencio bajo %1</translation>
    </message>
    <message>
        <source>No sound above %1 found: no clips</source>
        <translation>No se encontró sonido que supere %1: no hay clips</translation>
    </message>
    <message>
        <source>No sound longer than %1 ms between the silences: no clips</source>
        <translation>No hay sonido de más de %1 ms entre los silencios: no hay clips</translation>
    </message>
    <message>
        <source>No pause between sentences found</source>
        <translation>No se encontró ninguna pausa entre frases</translation>
    </message>
    <message>
        <source>No speech found: no clips</source>
        <translation>No se encontró habla: no hay clips</translation>
    </message>
</context>
<context>
    <name>SubcommandParser</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show no progress and no summary; errors and notes still go to standard error.</source>
        <translation>No mostrar progreso ni resumen; los errores y avisos siguen yendo a la salida de error.</translation>
    </message>
    <message>
        <source>Also trace what is done, such as each FFmpeg command line (the tarnwick.* logging categories).</source>
        <translation>Registrar también lo que se hace, como cada línea de orden de FFmpeg (las categorías de registro tarnwick.*).</translation>
    </message>
    <message>
        <source>--quiet and --verbose exclude each other.</source>
        <translation>--quiet y --verbose se excluyen mutuamente.</translation>
    </message>
    <message>
        <source>the %1 argument is missing.</source>
        <translation>falta el argumento %1.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1: %2
Usage: tarnwick-cli %1 %3
Try &apos;tarnwick-cli %1 --help&apos; for more information.</source>
        <translation>%1: %2
Uso: tarnwick-cli %1 %3
&apos;tarnwick-cli %1 --help&apos; muestra más.</translation>
    </message>
    <message>
        <source>--%1: &apos;%2&apos; is not a whole number from %3 to %4.</source>
        <translation>--%1: &apos;%2&apos; no es un número entero de %3 a %4.</translation>
    </message>
    <message>
        <source>Usage: tarnwick-cli %1 %2

%3</source>
        <translation>Uso: tarnwick-cli %1 %2

%3</translation>
    </message>
</context>
<context>
    <name>TransportController</name>
    <message>
        <source>Jump to start</source>
        <translation>Ir al inicio</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Ir al final</translation>
    </message>
    <message>
        <source>Centered on playhead</source>
        <translation>Centrado en el cabezal</translation>
    </message>
    <message>
        <source>Snap disabled</source>
        <translation>Ajuste desactivado</translation>
    </message>
    <message>
        <source>Snap to grid enabled</source>
        <translation>Ajuste a la cuadrícula activado</translation>
    </message>
    <message>
        <source>Precision zoom - Press Z to return to overview</source>
        <translation>Zoom de precisión - Z vuelve a la vista general</translation>
    </message>
    <message>
        <source>Overview mode</source>
        <translation>Vista general</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Show &amp;Peak Indicators</source>
        <translation>Mostrar indicadores de &amp;picos</translation>
    </message>
    <message>
        <source>&amp;Snap Settings</source>
        <translation>A&amp;juste</translation>
    </message>
    <message>
        <source>Snap &amp;Off</source>
        <translation>&amp;Desactivado</translation>
    </message>
    <message>
        <source>Snap to &amp;Grid</source>
        <translation>A la &amp;cuadrícula</translation>
    </message>
    <message>
        <source>Snap to &amp;Regions</source>
        <translation>A las &amp;regiones</translation>
    </message>
    <message>
        <source>Snap to &amp;Both</source>
        <translation>A &amp;ambas</translation>
    </message>
    <message>
        <source>Snap Edges to &amp;Zero Crossings</source>
        <translation>Bordes a los &amp;pasos por cero</translation>
    </message>
    <message>
        <source>Color &amp;Theme</source>
        <translation>&amp;Tema de color</translation>
    </message>
    <message>
        <source>&amp;Dark (Default)</source>
        <translation>&amp;Oscuro (predeterminado)</translation>
    </message>
    <message>
        <source>&amp;Classic Blue</source>
        <translation>Azul &amp;clásico</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Alto contraste</translation>
    </message>
    <message>
        <source>&amp;Sunset</source>
        <translation>A&amp;tardecer</translation>
    </message>
    <message>
        <source>&amp;Ocean</source>
        <translation>Océa&amp;no</translation>
    </message>
    <message>
        <source>Theme: Dark</source>
        <translation>Tema: Oscuro</translation>
    </message>
    <message>
        <source>Theme: Classic Blue</source>
        <translation>Tema: Azul clásico</translation>
    </message>
    <message>
        <source>Theme: High Contrast</source>
        <translation>Tema: Alto contraste</translation>
    </message>
    <message>
        <source>Theme: Sunset</source>
        <translation>Tema: Atardecer</translation>
    </message>
    <message>
        <source>Theme: Ocean</source>
        <translation>Tema: Océano</translation>
    </message>
    <message>
        <source>Compact Clip &amp;List</source>
        <translation>Lista de clips c&amp;ompacta</translation>
    </message>
    <message>
        <source>&amp;Highlight Silent Regions</source>
        <translation>Resaltar regiones &amp;silenciosas</translation>
    </message>
    <message>
        <source>&amp;Teal</source>
        <translation>&amp;Verde azulado</translation>
    </message>
    <message>
        <source>&amp;Graphite</source>
        <translation>&amp;Grafito</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>C&amp;laro</translation>
    </message>
    <message>
        <source>Theme: Teal</source>
        <translation>Tema: Verde azulado</translation>
    </message>
    <message>
        <source>Theme: Graphite</source>
        <translation>Tema: Grafito</translation>
    </message>
    <message>
        <source>Theme: Light</source>
        <translation>Tema: Claro</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>Apa&amp;riencia</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>Clip List Follo&amp;ws Playhead</source>
        <translation>La lista de clips si&amp;gue al cabezal</translation>
    </message>
    <message>
        <source>Show Cha&amp;nnels</source>
        <translation>Mostrar ca&amp;nales</translation>
    </message>
</context>
<context>
    <name>WaveformLoader</name>
    <message>
        <source>FFmpeg decoded no samples</source>
        <translation>FFmpeg no decodificó ninguna muestra</translation>
    </message>
</context>
<context>
    <name>WaveformLoadingStatus</name>
    <message>
        <source>Loading waveform...</source>
        <translation>Cargando la forma de onda...</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forma de onda</translation>
    </message>
</context>
<context>
    <name>WaveformOverlay</name>
    <message>
        <source>Drag to scroll | Shift+Drag or Middle-click to pan</source>
        <translation>Arrastrar para desplazar | Mayús+arrastrar o clic central para mover</translation>
    </message>
</context>
<context>
    <name>WaveformWidget</name>
    <message>
        <source>Load an audio file to begin</source>
        <translation>Cargue un archivo de audio para empezar</translation>
    </message>
</context>
</TS>
