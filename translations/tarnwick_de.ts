<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AddClipCommand</name>
    <message>
        <source>Add clip %1</source>
        <translation>Clip %1 hinzufügen</translation>
    </message>
</context>
<context>
    <name>AudioChapterReader</name>
    <message>
        <source>ffprobe was not found; it comes with FFmpeg and is needed to read the chapters of an audio file.</source>
        <translation>ffprobe wurde nicht gefunden; es gehört zu FFmpeg und wird gebraucht, um die Kapitel einer Audiodatei zu lesen.</translation>
    </message>
    <message>
        <source>ffprobe could not be started: %1</source>
        <translation>ffprobe konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>ffprobe did not finish reading the chapters within %1 seconds.</source>
        <translation>ffprobe hat die Kapitel nicht innerhalb von %1 Sekunden gelesen.</translation>
    </message>
    <message>
        <source>ffprobe could not read the chapters of %1: %2</source>
        <translation>ffprobe konnte die Kapitel von %1 nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1 has more chapters than a clip list can hold.</source>
        <translation>%1 hat mehr Kapitel, als eine Clipliste fassen kann.</translation>
    </message>
    <message>
        <source>ffprobe gave no list of chapters.</source>
        <translation>ffprobe lieferte keine Kapitelliste.</translation>
    </message>
    <message>
        <source>chapter %1: no valid start and end</source>
        <translation>Kapitel %1: kein gültiger Anfang und kein gültiges Ende</translation>
    </message>
    <message>
        <source>chapter %1: %2</source>
        <translation>Kapitel %1: %2</translation>
    </message>
</context>
<context>
    <name>AudioEngine</name>
    <message>
        <source>File not found: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>No audio could be read from this file</source>
        <translation>Aus dieser Datei konnte kein Audio gelesen werden</translation>
    </message>
    <message>
        <source>Invalid or unsupported audio format</source>
        <translation>Ungültiges oder nicht unterstütztes Audioformat</translation>
    </message>
    <message>
        <source>No sound output: playing silently</source>
        <translation>Keine Tonausgabe: Wiedergabe ohne Ton</translation>
    </message>
</context>
<context>
    <name>ChapterMetadataFormat</name>
    <message>
        <source>unknown section %1</source>
        <translation>unbekannter Abschnitt %1</translation>
    </message>
    <message>
        <source>expected key=value</source>
        <translation>Schlüssel=Wert erwartet</translation>
    </message>
    <message>
        <source>TIMEBASE %1 is not a fraction like 1/1000</source>
        <translation>TIMEBASE %1 ist kein Bruch wie 1/1000</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <translation>%1 %2 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 %2 is negative</source>
        <translation>%1 %2 ist negativ</translation>
    </message>
    <message>
        <source>chapter has no START</source>
        <translation>Kapitel hat kein START</translation>
    </message>
    <message>
        <source>chapter time is out of range</source>
        <translation>Kapitelzeit liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>This is not an FFmpeg metadata file: it does not begin with ;FFMETADATA1.</source>
        <translation>Dies ist keine FFmpeg-Metadatendatei: Sie beginnt nicht mit ;FFMETADATA1.</translation>
    </message>
</context>
<context>
    <name>CliDispatcher</name>
    <message>
        <source>no command given.</source>
        <translation>kein Befehl angegeben.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;.</source>
        <translation>unbekannter Befehl &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Usage: tarnwick-cli export|detect|clips ...
Try &apos;tarnwick-cli --help&apos; for more information.</source>
        <translation>Aufruf: tarnwick-cli export|detect|clips ...
&apos;tarnwick-cli --help&apos; zeigt mehr.</translation>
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
        <translation>Aufruf: tarnwick-cli BEFEHL [Optionen] DATEI

Clip-Erkennung und Export von Tarnwick, ohne Fenster.

Befehle:
  export PROJEKT  Jeden Clip einer Projektdatei in eine eigene Audiodatei exportieren.
  detect AUDIO    Die Clips zwischen den Pausen einer Audiodatei finden.
  clips PROJEKT   Die Clips eines Projekts als Labelspur, CUE-Sheet, CSV- oder
                  Kapiteldatei schreiben oder (mit --from) eine davon als neues
                  Projekt einlesen.

Optionen:
  -h, --help      Diese Hilfe zeigen und beenden.
  -v, --version   Die Version zeigen und beenden.

&apos;tarnwick-cli BEFEHL --help&apos; zeigt die Optionen eines Befehls. Fortschritt und
Meldungen gehen auf die Standardfehlerausgabe, Ergebnisse auf die Standardausgabe.
Exit-Status: 0, wenn alles geklappt hat, 1, wenn Clips nicht exportiert oder Zeilen
einer Clipliste abgelehnt wurden, 2 bei falschem Aufruf oder unlesbarer Eingabe.</translation>
    </message>
</context>
<context>
    <name>CliInput</name>
    <message>
        <source>cannot read project &apos;%1&apos;: %2</source>
        <translation>Projekt &apos;%1&apos; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a project file: %2</source>
        <translation>&apos;%1&apos; ist keine Projektdatei: %2</translation>
    </message>
    <message>
        <source>cannot read audio file &apos;%1&apos;: no such file.</source>
        <translation>Audiodatei &apos;%1&apos; kann nicht gelesen werden: Datei existiert nicht.</translation>
    </message>
    <message>
        <source>cannot read audio file &apos;%1&apos;: not a readable file.</source>
        <translation>Audiodatei &apos;%1&apos; kann nicht gelesen werden: keine lesbare Datei.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has %2 clips; at most %3 can be read.</source>
        <translation>&apos;%1&apos; hat %2 Clips; höchstens %3 können gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ClipEditor</name>
    <message>
        <source>Split clip</source>
        <translation>Clip teilen</translation>
    </message>
    <message>
        <source>Clear all clips</source>
        <translation>Alle Clips löschen</translation>
    </message>
    <message>
        <source>Auto-detect clips</source>
        <translation>Clips automatisch erkennen</translation>
    </message>
    <message>
        <source>Import clips</source>
        <translation>Clips importieren</translation>
    </message>
    <message>
        <source>Rename clip %1</source>
        <translation>Clip %1 umbenennen</translation>
    </message>
    <message>
        <source>Change colour of clip %1</source>
        <translation>Farbe von Clip %1 ändern</translation>
    </message>
    <message>
        <source>Move clip %1</source>
        <translation>Clip %1 verschieben</translation>
    </message>
    <message>
        <source>Resize clip %1</source>
        <translation>Größe von Clip %1 ändern</translation>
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
        <translation>Eigener Name (optional)</translation>
    </message>
    <message>
        <source>Preview clip</source>
        <translation>Clip anhören</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>Clip löschen</translation>
    </message>
    <message>
        <source>%1 → %2  (Duration: %3)</source>
        <translation>%1 → %2  (Dauer: %3)</translation>
    </message>
    <message>
        <source>Preview %1</source>
        <translation>%1 anhören</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Name of clip %1</source>
        <translation>Name von Clip %1</translation>
    </message>
</context>
<context>
    <name>ClipListActions</name>
    <message>
        <source>1 clip</source>
        <translation>1 Clip</translation>
    </message>
    <message>
        <source>%1 clips</source>
        <translation>%1 Clips</translation>
    </message>
    <message>
        <source>Open an audio file before importing clips</source>
        <translation>Öffnen Sie eine Audiodatei, bevor Sie Clips importieren</translation>
    </message>
    <message>
        <source>Still reading the last clip list</source>
        <translation>Die letzte Clipliste wird noch gelesen</translation>
    </message>
    <message>
        <source>Import chapters from the audio file (*.%1)</source>
        <translation>Kapitel aus der Audiodatei importieren (*.%1)</translation>
    </message>
    <message>
        <source>Import Clips</source>
        <translation>Clips importieren</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <source>Nothing imported: another audio file was opened meanwhile</source>
        <translation>Nichts importiert: Inzwischen wurde eine andere Audiodatei geöffnet</translation>
    </message>
    <message>
        <source>Nothing imported from %1</source>
        <translation>Nichts importiert aus %1</translation>
    </message>
    <message>
        <source>Nothing was imported from %1.

%2</source>
        <translation>Aus %1 wurde nichts importiert.

%2</translation>
    </message>
    <message>
        <source>No clips imported from %1: %2</source>
        <translation>Keine Clips importiert aus %1: %2</translation>
    </message>
    <message>
        <source>Import cancelled</source>
        <translation>Import abgebrochen</translation>
    </message>
    <message>
        <source>Imported from %1: %2</source>
        <translation>Importiert aus %1: %2</translation>
    </message>
    <message>
        <source>%1 holds %2. Add them to the %3 you have, or replace those?</source>
        <translation>%1 enthält %2. Zu den %3 hinzufügen, die Sie haben, oder diese ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>No clips to export</source>
        <translation>Keine Clips zum Exportieren</translation>
    </message>
    <message>
        <source>Export Clip List</source>
        <translation>Clipliste exportieren</translation>
    </message>
    <message>
        <source>Could not write %1:
%2</source>
        <translation>%1 konnte nicht geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>Clip list exported: %1 to %2</source>
        <translation>Clipliste exportiert: %1 nach %2</translation>
    </message>
    <message>
        <source>clips</source>
        <translation>Clips</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existiert bereits. Ersetzen?</translation>
    </message>
</context>
<context>
    <name>ClipListFile</name>
    <message>
        <source>%1 is not a clip list: it is no label track, CUE sheet, CSV file or FFmpeg chapters file.</source>
        <translation>%1 ist keine Clipliste: weder Labelspur noch CUE-Sheet, CSV-Datei oder FFmpeg-Kapiteldatei.</translation>
    </message>
    <message>
        <source>This is not a text file.</source>
        <translation>Dies ist keine Textdatei.</translation>
    </message>
    <message>
        <source>Chapters are written as an FFmpeg chapters file, not into the audio file.</source>
        <translation>Kapitel werden als FFmpeg-Kapiteldatei geschrieben, nicht in die Audiodatei.</translation>
    </message>
    <message>
        <source>Label track</source>
        <translation>Labelspur</translation>
    </message>
    <message>
        <source>CUE sheet</source>
        <translation>CUE-Sheet</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>FFmpeg chapters</source>
        <translation>FFmpeg-Kapitel</translation>
    </message>
    <message>
        <source>Clip lists (%1)</source>
        <translation>Cliplisten (%1)</translation>
    </message>
    <message>
        <source>Audio files with chapters (%1)</source>
        <translation>Audiodateien mit Kapiteln (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>1 clip read</source>
        <translation>1 Clip gelesen</translation>
    </message>
    <message>
        <source>%1 clips read</source>
        <translation>%1 Clips gelesen</translation>
    </message>
    <message>
        <source>1 point label skipped</source>
        <translation>1 Punktmarke übersprungen</translation>
    </message>
    <message>
        <source>%1 point labels skipped</source>
        <translation>%1 Punktmarken übersprungen</translation>
    </message>
    <message>
        <source>1 frequency line skipped</source>
        <translation>1 Frequenzzeile übersprungen</translation>
    </message>
    <message>
        <source>%1 frequency lines skipped</source>
        <translation>%1 Frequenzzeilen übersprungen</translation>
    </message>
    <message>
        <source>1 clip cut at the end of the file</source>
        <translation>1 Clip am Dateiende gekürzt</translation>
    </message>
    <message>
        <source>%1 clips cut at the end of the file</source>
        <translation>%1 Clips am Dateiende gekürzt</translation>
    </message>
    <message>
        <source>1 clip past the end of the file left out</source>
        <translation>1 Clip hinter dem Dateiende ausgelassen</translation>
    </message>
    <message>
        <source>%1 clips past the end of the file left out</source>
        <translation>%1 Clips hinter dem Dateiende ausgelassen</translation>
    </message>
    <message>
        <source>1 clip left out: it ends with the audio file, whose length is unknown</source>
        <translation>1 Clip ausgelassen: Er endet mit der Audiodatei, deren Länge unbekannt ist</translation>
    </message>
    <message>
        <source>%1 clips left out: they end with the audio file, whose length is unknown</source>
        <translation>%1 Clips ausgelassen: Sie enden mit der Audiodatei, deren Länge unbekannt ist</translation>
    </message>
    <message>
        <source>1 line refused: %2</source>
        <translation>1 Zeile abgelehnt: %2</translation>
    </message>
    <message>
        <source>%1 lines refused, the first: %2</source>
        <translation>%1 Zeilen abgelehnt, die erste: %2</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a clip list.</source>
        <translation>%1 ist ein Ordner, keine Clipliste.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe or a device, perhaps); only files are read.</source>
        <translation>%1 ist keine normale Datei (vielleicht eine Pipe oder ein Gerät); nur Dateien werden gelesen.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, too large for a clip list.</source>
        <translation>%1 ist größer als %2 MB, zu groß für eine Clipliste.</translation>
    </message>
</context>
<context>
    <name>ClipListReadResult</name>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>ClipListText</name>
    <message>
        <source>%1 %2 is negative</source>
        <translation>%1 %2 ist negativ</translation>
    </message>
    <message>
        <source>%1 %2 is out of range</source>
        <translation>%1 %2 liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a time</source>
        <translation>%1 &quot;%2&quot; ist keine Zeit</translation>
    </message>
    <message>
        <source>end %1 is before start %2</source>
        <translation>Ende %1 liegt vor Anfang %2</translation>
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
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>No clips yet.
Drag on the waveform to create clips.</source>
        <translation>Noch keine Clips.
Ziehen Sie über die Wellenform, um Clips anzulegen.</translation>
    </message>
</context>
<context>
    <name>ClipsArguments</name>
    <message>
        <source>PROJECT --to FORMAT [-o FILE]
       tarnwick-cli clips --from FILE --audio AUDIO -o PROJECT</source>
        <translation>PROJEKT --to FORMAT [-o DATEI]
       tarnwick-cli clips --from DATEI --audio AUDIO -o PROJEKT</translation>
    </message>
    <message>
        <source>Writes the clips of a project as a label track, CUE sheet, CSV file or FFmpeg chapters
file, or reads one of those (or the chapters of an audio file) into a new project.</source>
        <translation>Schreibt die Clips eines Projekts als Labelspur, CUE-Sheet, CSV-Datei oder FFmpeg-Kapiteldatei
oder liest eine davon (oder die Kapitel einer Audiodatei) in ein neues Projekt ein.</translation>
    </message>
    <message>
        <source>With --from: the audio file the clips belong to; clips reaching past its end are cut there.</source>
        <translation>Mit --from: die Audiodatei, zu der die Clips gehören; Clips über ihr Ende hinaus werden dort gekürzt.</translation>
    </message>
    <message>
        <source>The project file, with --to.</source>
        <translation>Die Projektdatei, mit --to.</translation>
    </message>
    <message>
        <source>--output: no file given.</source>
        <translation>--output: keine Datei angegeben.</translation>
    </message>
    <message>
        <source>--from reads a clip list into a new project; it takes no PROJECT and no --to.</source>
        <translation>--from liest eine Clipliste in ein neues Projekt; es nimmt kein PROJEKT und kein --to.</translation>
    </message>
    <message>
        <source>--from needs a file, --audio the audio file and -o the project to write.</source>
        <translation>--from braucht eine Datei, --audio die Audiodatei und -o das zu schreibende Projekt.</translation>
    </message>
    <message>
        <source>the PROJECT argument is missing.</source>
        <translation>das Argument PROJEKT fehlt.</translation>
    </message>
    <message>
        <source>--audio goes with --from only.</source>
        <translation>--audio gehört nur zu --from.</translation>
    </message>
    <message>
        <source>--to: unknown format &apos;%1&apos;; use one of %2.</source>
        <translation>--to: unbekanntes Format &apos;%1&apos;; verwenden Sie eines von %2.</translation>
    </message>
    <message>
        <source>--to: no format given; use one of %1.</source>
        <translation>--to: kein Format angegeben; verwenden Sie eines von %1.</translation>
    </message>
    <message>
        <source>The clip list format to write: %1. Each clip&apos;s own name is written, an unnamed clip&apos;s &quot;Clip mm:ss.zzz&quot; (h:mm:ss.zzz from an hour on), which reads back as unnamed.</source>
        <translation>Das zu schreibende Cliplisten-Format: %1. Geschrieben wird der eigene Name jedes Clips, für einen unbenannten &quot;Clip mm:ss.zzz&quot; (ab einer Stunde h:mm:ss.zzz), der beim Einlesen wieder als unbenannt gilt.</translation>
    </message>
    <message>
        <source>The clip list to read, &apos;-&apos; for standard input; its format is found from its content or suffix. An audio file gives its chapters.</source>
        <translation>Die zu lesende Clipliste, &apos;-&apos; für die Standardeingabe; ihr Format wird aus Inhalt oder Endung erkannt. Eine Audiodatei liefert ihre Kapitel.</translation>
    </message>
    <message>
        <source>With --to: the clip list file, &apos;-&apos; or none for standard output; the format&apos;s suffix is added when missing. With --from: the project file written; &quot;.tarnwick&quot; is added unless the name ends in .tarnwick or .json. An existing file is replaced.</source>
        <translation>Mit --to: die Cliplisten-Datei, &apos;-&apos; oder keine für die Standardausgabe; die Endung des Formats wird ergänzt, wenn sie fehlt. Mit --from: die geschriebene Projektdatei; &quot;.tarnwick&quot; wird angehängt, außer der Name endet auf .tarnwick oder .json. Eine vorhandene Datei wird ersetzt.</translation>
    </message>
</context>
<context>
    <name>ClipsCommand</name>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Wrote %1 clips to %2</source>
        <translation>%1 Clips nach %2 geschrieben</translation>
    </message>
    <message>
        <source>cannot import &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; kann nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no clips to import; no project written.</source>
        <translation>&apos;%1&apos; enthält keine Clips zum Importieren; kein Projekt geschrieben.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the project has no clips to write.</source>
        <translation>&apos;%1&apos;: Das Projekt hat keine Clips zum Schreiben.</translation>
    </message>
    <message>
        <source>--output &apos;%1&apos; is a folder.</source>
        <translation>--output &apos;%1&apos; ist ein Ordner.</translation>
    </message>
    <message>
        <source>--output &apos;%1&apos;: the folder &apos;%2&apos; does not exist.</source>
        <translation>--output &apos;%1&apos;: Der Ordner &apos;%2&apos; existiert nicht.</translation>
    </message>
    <message>
        <source>ffprobe (part of FFmpeg) is needed to read the length of &apos;%1&apos; but was not found. %2</source>
        <translation>ffprobe (Teil von FFmpeg) wird gebraucht, um die Länge von &apos;%1&apos; zu lesen, wurde aber nicht gefunden. %2</translation>
    </message>
    <message>
        <source>cannot read the length of &apos;%1&apos;: ffprobe did not answer.</source>
        <translation>Die Länge von &apos;%1&apos; kann nicht gelesen werden: ffprobe hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>cannot read the length of &apos;%1&apos;: %2</source>
        <translation>Die Länge von &apos;%1&apos; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>not an audio file.</source>
        <translation>keine Audiodatei.</translation>
    </message>
    <message>
        <source>cannot write project &apos;%1&apos;: %2</source>
        <translation>Projekt &apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Saved %1 clips to %2</source>
        <translation>%1 Clips in %2 gespeichert</translation>
    </message>
</context>
<context>
    <name>CsvClipFormat</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>ein Feld in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>end</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>This is not a CSV clip list: the first row must name the start and end columns (start,end,name).</source>
        <translation>Dies ist keine CSV-Clipliste: Die erste Zeile muss die Spalten für Anfang und Ende nennen (start,end,name).</translation>
    </message>
</context>
<context>
    <name>CueSheetFormat</name>
    <message>
        <source>track %1 is not an audio track</source>
        <translation>Track %1 ist kein Audiotrack</translation>
    </message>
    <message>
        <source>track %1 has no INDEX 01</source>
        <translation>Track %1 hat kein INDEX 01</translation>
    </message>
    <message>
        <source>INDEX 01 %1 is not after the previous track&apos;s INDEX 01 %2</source>
        <translation>INDEX 01 %1 liegt nicht nach INDEX 01 %2 des vorigen Tracks</translation>
    </message>
    <message>
        <source>INDEX 00 %1 is not between the previous track&apos;s start and INDEX 01 %2</source>
        <translation>INDEX 00 %1 liegt nicht zwischen dem Anfang des vorigen Tracks und INDEX 01 %2</translation>
    </message>
    <message>
        <source>INDEX before the first TRACK</source>
        <translation>INDEX vor dem ersten TRACK</translation>
    </message>
    <message>
        <source>expected INDEX nn mm:ss:ff</source>
        <translation>INDEX nn mm:ss:ff erwartet</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>line %1: a second FILE line; only CUE sheets for one audio file can be read</source>
        <translation>Zeile %1: eine zweite FILE-Zeile; nur CUE-Sheets für eine Audiodatei können gelesen werden</translation>
    </message>
    <message>
        <source>This is not a CUE sheet: it has neither a FILE nor a TRACK line.</source>
        <translation>Dies ist kein CUE-Sheet: Es hat weder eine FILE- noch eine TRACK-Zeile.</translation>
    </message>
    <message>
        <source>Two clips start at %1; a CUE sheet cannot hold both.</source>
        <translation>Zwei Clips beginnen bei %1; ein CUE-Sheet kann nicht beide aufnehmen.</translation>
    </message>
    <message>
        <source>A CUE sheet holds at most %1 tracks, and there are %2 clips. Choose a CSV file, a label track or an FFmpeg chapters file, which hold any number.</source>
        <translation>Ein CUE-Sheet fasst höchstens %1 Tracks, und es gibt %2 Clips. Wählen Sie eine CSV-Datei, eine Labelspur oder eine FFmpeg-Kapiteldatei, die beliebig viele fassen.</translation>
    </message>
</context>
<context>
    <name>DetectArguments</name>
    <message>
        <source>--threshold: &apos;%1&apos; is no level; give auto, dB (-30dB) or percent of the loudest (5%).</source>
        <translation>--threshold: &apos;%1&apos; ist kein Pegel; geben Sie auto, dB (-30dB) oder Prozent des Lautesten (5%) an.</translation>
    </message>
    <message>
        <source>--threshold %1: %2.</source>
        <translation>--threshold %1: %2.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is no time; give whole milliseconds (300ms) or seconds.</source>
        <translation>%1: &apos;%2&apos; ist keine Zeit; geben Sie ganze Millisekunden (300ms) oder Sekunden an.</translation>
    </message>
    <message>
        <source>Finds the clips between the silences of an audio file, by default with the rule of the
window&apos;s Auto-Detect Clips (quieter than a threshold between the recording&apos;s noise floor
and its speech level for at least 500 ms, 150 ms kept around the sound),
and prints them as a table or writes them into a project file.</source>
        <translation>Findet die Clips zwischen den Pausen einer Audiodatei, standardmäßig mit der Regel der
Automatischen Clip-Erkennung im Fenster (leiser als eine Schwelle zwischen dem Grundrauschen
der Aufnahme und ihrem Sprachpegel für mindestens 500 ms, 150 ms um den Ton behalten),
und gibt sie als Tabelle aus oder schreibt sie in eine Projektdatei.</translation>
    </message>
    <message>
        <source>Write a project file that the window opens, instead of the table. &quot;.tarnwick&quot; is added unless the name ends in .tarnwick or .json; an existing file is replaced.</source>
        <translation>Eine Projektdatei schreiben, die das Fenster öffnet, statt der Tabelle. &quot;.tarnwick&quot; wird angehängt, außer der Name endet auf .tarnwick oder .json; eine vorhandene Datei wird ersetzt.</translation>
    </message>
    <message>
        <source>Quieter than this is silence: auto (the default: between the recording&apos;s noise floor and its speech level), dB of full scale (-30dB, the 10 ms RMS level as level meters show it) or percent of the loudest peak (5%, the former rule).</source>
        <translation>Leiser als dies ist Stille: auto (der Standard: zwischen dem Grundrauschen der Aufnahme und ihrem Sprachpegel), dB der Vollaussteuerung (-30dB, der 10-ms-RMS-Pegel, wie Pegelmesser ihn zeigen) oder Prozent der lautesten Spitze (5%, die frühere Regel).</translation>
    </message>
    <message>
        <source>The shortest pause that splits, 20 to 60000; default 500ms.</source>
        <translation>Die kürzeste Pause, die trennt, 20 bis 60000; Standard 500ms.</translation>
    </message>
    <message>
        <source>Sound must last longer than this to be a clip, 0 to 600000; default 100ms.</source>
        <translation>Ton muss länger dauern, um ein Clip zu werden, 0 bis 600000; Standard 100ms.</translation>
    </message>
    <message>
        <source>Kept before and after the sound of each clip, at most halfway to the next, 0 to 10000; default 150ms.</source>
        <translation>Vor und nach dem Ton jedes Clips behalten, höchstens bis zur Hälfte zum nächsten, 0 bis 10000; Standard 150ms.</translation>
    </message>
    <message>
        <source>The audio file, in any format FFmpeg reads.</source>
        <translation>Die Audiodatei, in jedem Format, das FFmpeg liest.</translation>
    </message>
    <message>
        <source>--output: no file given.</source>
        <translation>--output: keine Datei angegeben.</translation>
    </message>
    <message>
        <source>level: a pause is quieter than the threshold (the default); speech: a pause is where speech stops, also under music or steady noise, found from the recording&apos;s own levels (no threshold).</source>
        <translation>level: eine Pause ist leiser als die Schwelle (der Standard); speech: eine Pause ist, wo die Sprache aufhört, auch unter Musik oder gleichmäßigem Rauschen, gefunden aus den eigenen Pegeln der Aufnahme (ohne Schwelle).</translation>
    </message>
    <message>
        <source>--mode: &apos;%1&apos; is neither level nor speech.</source>
        <translation>--mode: &apos;%1&apos; ist weder level noch speech.</translation>
    </message>
    <message>
        <source>--threshold: --mode speech finds its pauses without a threshold.</source>
        <translation>--threshold: --mode speech findet seine Pausen ohne Schwelle.</translation>
    </message>
    <message>
        <source>How the clips are printed: table (the default), csv (start, end and length in seconds) or json (milliseconds), for scripts.</source>
        <translation>Wie die Clips ausgegeben werden: table (Vorgabe), csv (Anfang, Ende und Länge in Sekunden) oder json (Millisekunden), für Skripte.</translation>
    </message>
    <message>
        <source>--format: &apos;%1&apos; is none of table, csv and json.</source>
        <translation>--format: &apos;%1&apos; ist weder table noch csv noch json.</translation>
    </message>
    <message>
        <source>--format prints the clips; -o writes a project instead.</source>
        <translation>--format gibt die Clips aus; -o schreibt stattdessen ein Projekt.</translation>
    </message>
</context>
<context>
    <name>DetectCommand</name>
    <message>
        <source>FFmpeg is needed to decode &apos;%1&apos; but was not found. %2</source>
        <translation>FFmpeg wird gebraucht, um &apos;%1&apos; zu dekodieren, wurde aber nicht gefunden. %2</translation>
    </message>
    <message>
        <source>Created %1 clips from %2 silent regions detected</source>
        <translation>%1 Clips aus %2 gefundenen stillen Bereichen angelegt</translation>
    </message>
    <message>
        <source>decoding %1</source>
        <translation>%1 wird dekodiert</translation>
    </message>
    <message>
        <source>cannot decode &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; kann nicht dekodiert werden: %2</translation>
    </message>
    <message>
        <source>--output &apos;%1&apos; is a folder.</source>
        <translation>--output &apos;%1&apos; ist ein Ordner.</translation>
    </message>
    <message>
        <source>--output &apos;%1&apos;: the folder &apos;%2&apos; does not exist.</source>
        <translation>--output &apos;%1&apos;: Der Ordner &apos;%2&apos; existiert nicht.</translation>
    </message>
    <message>
        <source>cannot write project &apos;%1&apos;: %2</source>
        <translation>Projekt &apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Saved %1 clips to %2</source>
        <translation>%1 Clips in %2 gespeichert</translation>
    </message>
    <message>
        <source>no audio samples in the file</source>
        <translation>keine Audiosamples in der Datei</translation>
    </message>
</context>
<context>
    <name>EditController</name>
    <message>
        <source>Created clip: %1 - %2</source>
        <translation>Clip angelegt: %1 - %2</translation>
    </message>
    <message>
        <source>Invalid split point</source>
        <translation>Ungültiger Teilungspunkt</translation>
    </message>
    <message>
        <source>No clip at playhead position to split</source>
        <translation>Kein Clip am Abspielkopf zum Teilen</translation>
    </message>
    <message>
        <source>Split clip at %1</source>
        <translation>Clip bei %1 geteilt</translation>
    </message>
    <message>
        <source>Mark IN: %1</source>
        <translation>Marke IN: %1</translation>
    </message>
    <message>
        <source>Mark OUT: %1</source>
        <translation>Marke OUT: %1</translation>
    </message>
    <message>
        <source>IN: %1 | OUT: %2 | Duration: %3 | Press X to create clip</source>
        <translation>IN: %1 | OUT: %2 | Dauer: %3 | X legt den Clip an</translation>
    </message>
    <message>
        <source>Set Mark IN (I) and Mark OUT (O) first</source>
        <translation>Setzen Sie zuerst Marke IN (I) und Marke OUT (O)</translation>
    </message>
    <message>
        <source>Clip too short (minimum 100ms)</source>
        <translation>Clip zu kurz (mindestens 100 ms)</translation>
    </message>
    <message>
        <source>Created %1 clips from %2 silent regions detected</source>
        <translation>%1 Clips aus %2 gefundenen stillen Bereichen angelegt</translation>
    </message>
    <message>
        <source>No clips to navigate</source>
        <translation>Keine Clips zum Ansteuern</translation>
    </message>
    <message>
        <source>Jumped to Clip %1 at %2</source>
        <translation>Zu Clip %1 bei %2 gesprungen</translation>
    </message>
    <message>
        <source>Selection cleared</source>
        <translation>Auswahl aufgehoben</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederholt: %1</translation>
    </message>
    <message>
        <source>Already at the last clip</source>
        <translation>Schon beim letzten Clip</translation>
    </message>
    <message>
        <source>Already at the first clip</source>
        <translation>Schon beim ersten Clip</translation>
    </message>
</context>
<context>
    <name>ExportArguments</name>
    <message>
        <source>Exports every clip of a project file to its own audio file through FFmpeg,
named and encoded as the window&apos;s Export All Clips does.</source>
        <translation>Exportiert jeden Clip einer Projektdatei über FFmpeg in eine eigene Audiodatei,
benannt und kodiert wie bei &quot;Alle Clips exportieren&quot; im Fenster.</translation>
    </message>
    <message>
        <source>Folder for the clips, created when missing (default: %1).</source>
        <translation>Ordner für die Clips, wird angelegt, wenn er fehlt (Standard: %1).</translation>
    </message>
    <message>
        <source>Audio format: %1 (default: %2).</source>
        <translation>Audioformat: %1 (Standard: %2).</translation>
    </message>
    <message>
        <source>File name pattern with {name}, {num}, {num:03d}, {time}, {date}, {datetime}, {start}, {end} and {duration} (default: %1). A clip&apos;s own name replaces it.</source>
        <translation>Dateinamenmuster mit {name}, {num}, {num:03d}, {time}, {date}, {datetime}, {start}, {end} und {duration} (Standard: %1). Der eigene Name eines Clips ersetzt es.</translation>
    </message>
    <message>
        <source>Clips to export at the same time, 1 to %1 (default: 1).</source>
        <translation>Gleichzeitig zu exportierende Clips, 1 bis %1 (Standard: 1).</translation>
    </message>
    <message>
        <source>Bring each clip to this loudness in LUFS, %1 to %2 (-16 for podcasts, -23 for broadcast, -14 for streaming), or &apos;off&apos; (default: off).</source>
        <translation>Jeden Clip auf diese Lautheit in LUFS bringen, %1 bis %2 (-16 für Podcasts, -23 für Rundfunk, -14 für Streaming), oder &apos;off&apos; (Standard: off).</translation>
    </message>
    <message>
        <source>Ceiling for the true peaks of a normalised clip in dBTP, %1 to %2 (default: -1).</source>
        <translation>Obergrenze für die True Peaks eines normalisierten Clips in dBTP, %1 bis %2 (Standard: -1).</translation>
    </message>
    <message>
        <source>Fade in and out at both edges of each clip, in ms (default: 0, none; 5 avoids clicks).</source>
        <translation>An beiden Rändern jedes Clips ein- und ausblenden, in ms (Standard: 0, keine; 5 vermeidet Klicks).</translation>
    </message>
    <message>
        <source>Fade in at the start of each clip, in ms.</source>
        <translation>Am Anfang jedes Clips einblenden, in ms.</translation>
    </message>
    <message>
        <source>Fade out at the end of each clip, in ms.</source>
        <translation>Am Ende jedes Clips ausblenden, in ms.</translation>
    </message>
    <message>
        <source>Only these clips, by their position in the list: 1,3,5-7. {num} keeps each clip&apos;s position in the whole list.</source>
        <translation>Nur diese Clips, nach ihrer Position in der Liste: 1,3,5-7. {num} behält die Position jedes Clips in der ganzen Liste.</translation>
    </message>
    <message>
        <source>Join the clips into this one file, each clip a chapter with its name; the suffix picks the format: %1.</source>
        <translation>Die Clips zu dieser einen Datei verbinden, jeder Clip ein Kapitel mit seinem Namen; die Endung bestimmt das Format: %1.</translation>
    </message>
    <message>
        <source>With --single: keep the audio between the clips (default: left out).</source>
        <translation>Mit --single: das Audio zwischen den Clips behalten (Standard: weggelassen).</translation>
    </message>
    <message>
        <source>The project file (.tarnwick or .json).</source>
        <translation>Die Projektdatei (.tarnwick oder .json).</translation>
    </message>
    <message>
        <source>--format: unknown format &apos;%1&apos;; use one of %2.</source>
        <translation>--format: unbekanntes Format &apos;%1&apos;; verwenden Sie eines von %2.</translation>
    </message>
    <message>
        <source>--clips: &apos;%1&apos; is not a list of clip numbers such as 1,3,5-7.</source>
        <translation>--clips: &apos;%1&apos; ist keine Liste von Clipnummern wie 1,3,5-7.</translation>
    </message>
    <message>
        <source>--single: &apos;%1&apos; cannot hold chapters; use a file ending in one of %2.</source>
        <translation>--single: &apos;%1&apos; kann keine Kapitel aufnehmen; verwenden Sie eine Datei mit einer der Endungen %2.</translation>
    </message>
    <message>
        <source>--loudness: &apos;%1&apos; is not &apos;off&apos; or a loudness from %2 to %3 LUFS.</source>
        <translation>--loudness: &apos;%1&apos; ist weder &apos;off&apos; noch eine Lautheit von %2 bis %3 LUFS.</translation>
    </message>
    <message>
        <source>--true-peak: &apos;%1&apos; is not a ceiling from %2 to %3 dBTP.</source>
        <translation>--true-peak: &apos;%1&apos; ist keine Obergrenze von %2 bis %3 dBTP.</translation>
    </message>
    <message>
        <source>When a clip&apos;s file is already there: skip the clip, replace the file, or keep both, the new one named with _1, _2... (default: keep).</source>
        <translation>Wenn die Datei eines Clips schon vorhanden ist: den Clip überspringen (skip), die Datei ersetzen (replace) oder beide behalten (keep), die neue mit _1, _2... benannt (Standard: keep).</translation>
    </message>
    <message>
        <source>--existing: &apos;%1&apos; is none of skip, replace and keep.</source>
        <translation>--existing: &apos;%1&apos; ist weder skip noch replace noch keep.</translation>
    </message>
    <message>
        <source>--single names the file itself; leave out --output.</source>
        <translation>--single nennt die Datei selbst; lassen Sie --output weg.</translation>
    </message>
    <message>
        <source>--output: no folder given.</source>
        <translation>--output: kein Ordner angegeben.</translation>
    </message>
    <message>
        <source>Bitrate in kbit/s, %1 to %2, for mp3, aac, ogg and m4a (default: the one the project chose, else a lossy recording&apos;s own rounded up to a standard step, else %3).</source>
        <translation>Bitrate in kbit/s, %1 bis %2, für mp3, aac, ogg und m4a (Standard: die im Projekt gewählte, sonst die eigene einer verlustbehafteten Aufnahme, auf eine Standardstufe aufgerundet, sonst %3).</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>FFmpeg gave no reason</source>
        <translation>FFmpeg nannte keinen Grund</translation>
    </message>
    <message>
        <source>%1, chapter %2</source>
        <translation>%1, Kapitel %2</translation>
    </message>
    <message>
        <source>tarnwick-cli: loudness: &apos;%1&apos;: %2</source>
        <translation>tarnwick-cli: Lautheit: &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>measuring loudness %1/%2</source>
        <translation>Lautheit wird gemessen %1/%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the project does not name an audio file.</source>
        <translation>&apos;%1&apos;: Das Projekt nennt keine Audiodatei.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the audio file was not found at &apos;%2&apos;.</source>
        <translation>&apos;%1&apos;: Die Audiodatei wurde nicht unter &apos;%2&apos; gefunden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: cannot read the audio file &apos;%2&apos;: %3</source>
        <translation>&apos;%1&apos;: Die Audiodatei &apos;%2&apos; lässt sich nicht lesen: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the project has no clips to export.</source>
        <translation>&apos;%1&apos;: Das Projekt hat keine Clips zum Exportieren.</translation>
    </message>
    <message>
        <source>--clips: there is no clip %1; &apos;%2&apos; has %3.</source>
        <translation>--clips: Es gibt keinen Clip %1; &apos;%2&apos; hat %3.</translation>
    </message>
    <message>
        <source>FFmpeg is required for exporting audio clips but was not found. </source>
        <translation>FFmpeg wird zum Exportieren von Audioclips gebraucht, wurde aber nicht gefunden. </translation>
    </message>
    <message>
        <source>--out &apos;%1&apos; is not a folder.</source>
        <translation>--out &apos;%1&apos; ist kein Ordner.</translation>
    </message>
    <message>
        <source>cannot create the folder --out &apos;%1&apos;.</source>
        <translation>Der Ordner --out &apos;%1&apos; kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>cannot write into --out &apos;%1&apos;: %2</source>
        <translation>In --out &apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>tarnwick-cli: failed: &apos;%1&apos;: %2</source>
        <translation>tarnwick-cli: fehlgeschlagen: &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 fertig</translation>
    </message>
    <message>
        <source>%1 clips joined into %2</source>
        <translation>%1 Clips zu %2 verbunden</translation>
    </message>
    <message>
        <source>stopped by %1; %2 of %3 clips were finished and are kept in %4.</source>
        <translation>durch %1 angehalten; %2 von %3 Clips waren fertig und bleiben in %4.</translation>
    </message>
    <message>
        <source>could not remove the unfinished file &apos;%1&apos;; delete it yourself.</source>
        <translation>Die unfertige Datei &apos;%1&apos; konnte nicht entfernt werden; löschen Sie sie selbst.</translation>
    </message>
    <message>
        <source>%1 of %2 clips exported to %3%4</source>
        <translation>%1 von %2 Clips nach %3 exportiert%4</translation>
    </message>
    <message>
        <source>, %1 skipped as they were there already</source>
        <translation>, %1 übersprungen, da bereits vorhanden</translation>
    </message>
</context>
<context>
    <name>ExportManager</name>
    <message>
        <source>Export already in progress</source>
        <translation>Ein Export läuft bereits</translation>
    </message>
    <message>
        <source>Could not prepare the joined file: %1</source>
        <translation>Die verbundene Datei konnte nicht vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>FFmpeg at %1 did not answer &quot;-version&quot; within %2 s.</source>
        <translation>FFmpeg unter %1 hat nicht innerhalb von %2 s auf &quot;-version&quot; geantwortet.</translation>
    </message>
    <message>
        <source>FFmpeg at %1 failed its &quot;-version&quot; check (exit code %2).</source>
        <translation>FFmpeg unter %1 hat die Prüfung mit &quot;-version&quot; nicht bestanden (Exit-Code %2).</translation>
    </message>
</context>
<context>
    <name>ExportOptionsDialog</name>
    <message>
        <source>-16 LUFS (podcasts)</source>
        <translation>-16 LUFS (Podcasts)</translation>
    </message>
    <message>
        <source>-23 LUFS (broadcast, EBU R128)</source>
        <translation>-23 LUFS (Rundfunk, EBU R128)</translation>
    </message>
    <message>
        <source>-14 LUFS (streaming)</source>
        <translation>-14 LUFS (Streaming)</translation>
    </message>
    <message>
        <source>Export Options</source>
        <translation>Export-Optionen</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Lautheit</translation>
    </message>
    <message>
        <source>Normalize each clip&apos;s loudness</source>
        <translation>Lautheit jedes Clips normalisieren</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigener Wert</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Zielwert:</translation>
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
        <translation>Kein True Peak geht darüber. Wo eine einzige Verstärkung Spitzen darüber hinaus treiben würde, begrenzt FFmpegs loudnorm sie dynamisch; die Zusammenfassung sagt, was verwendet wurde.</translation>
    </message>
    <message>
        <source>True peak ceiling:</source>
        <translation>True-Peak-Obergrenze:</translation>
    </message>
    <message>
        <source>Fades at the clip edges</source>
        <translation>Blenden an den Clip-Rändern</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Avoid clicks (%1 ms fades)</source>
        <translation>Klicks vermeiden (Blenden von %1 ms)</translation>
    </message>
    <message>
        <source>Fade in:</source>
        <translation>Einblenden:</translation>
    </message>
    <message>
        <source>Fade out:</source>
        <translation>Ausblenden:</translation>
    </message>
    <message>
        <source>One file</source>
        <translation>Eine Datei</translation>
    </message>
    <message>
        <source>Join the clips into one file, each clip a chapter</source>
        <translation>Die Clips zu einer Datei verbinden, jeder Clip ein Kapitel</translation>
    </message>
    <message>
        <source>Chapters are written into MP3, M4A, M4B, Ogg, Opus, FLAC and Matroska audio files; the file&apos;s name picks the format.</source>
        <translation>Kapitel werden in MP3-, M4A-, M4B-, Ogg-, Opus-, FLAC- und Matroska-Audiodateien geschrieben; der Dateiname bestimmt das Format.</translation>
    </message>
    <message>
        <source>Keep the audio between the clips</source>
        <translation>Das Audio zwischen den Clips behalten</translation>
    </message>
    <message>
        <source>%1 LUFS</source>
        <translation>%1 LUFS</translation>
    </message>
    <message>
        <source>fades %1 ms</source>
        <translation>Blenden %1 ms</translation>
    </message>
    <message>
        <source>fades %1/%2 ms</source>
        <translation>Blenden %1/%2 ms</translation>
    </message>
    <message>
        <source>one file, gaps kept</source>
        <translation>eine Datei, Lücken behalten</translation>
    </message>
    <message>
        <source>one file</source>
        <translation>eine Datei</translation>
    </message>
</context>
<context>
    <name>ExportPanel</name>
    <message>
        <source>Export Settings</source>
        <translation>Export-Einstellungen</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Original (no re-encoding)</source>
        <translation>Original (ohne Neukodierung)</translation>
    </message>
    <message>
        <source>Keeps the source&apos;s own audio. WAV and FLAC are cut at the exact sample. MP3, AAC, M4A, Ogg and WMA are copied as they are, cut at the codec&apos;s frame boundaries: a clip may start up to a few tens of milliseconds off (M4A clips start on time), and its first frame may sound rough.</source>
        <translation>Behält das Audio der Quelle. WAV und FLAC werden auf das Sample genau geschnitten. MP3, AAC, M4A, Ogg und WMA werden unverändert kopiert und an den Rahmengrenzen des Codecs geschnitten: Ein Clip kann bis zu einigen zehn Millisekunden versetzt beginnen (M4A-Clips beginnen pünktlich), und sein erster Rahmen kann rau klingen.</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source> kbps</source>
        <translation> kbit/s</translation>
    </message>
    <message>
        <source>Naming:</source>
        <translation>Benennung:</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Eigenes...</translation>
    </message>
    <message>
        <source>Enter pattern...</source>
        <translation>Muster eingeben...</translation>
    </message>
    <message>
        <source> Export All Clips</source>
        <translation> Alle Clips exportieren</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>First file: %1</source>
        <translation>Erste Datei: %1</translation>
    </message>
    <message>
        <source>Select Output Directory</source>
        <translation>Zielordner wählen</translation>
    </message>
    <message>
        <source>No Clips</source>
        <translation>Keine Clips</translation>
    </message>
    <message>
        <source>Create some clips first by dragging on the waveform.</source>
        <translation>Legen Sie zuerst Clips an, indem Sie über die Wellenform ziehen.</translation>
    </message>
    <message>
        <source>No Output Directory</source>
        <translation>Kein Zielordner</translation>
    </message>
    <message>
        <source>Please select an output directory first.</source>
        <translation>Bitte wählen Sie zuerst einen Zielordner.</translation>
    </message>
    <message>
        <source>Looking for FFmpeg...</source>
        <translation>FFmpeg wird gesucht...</translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation>FFmpeg nicht gefunden</translation>
    </message>
    <message>
        <source>Export Clips</source>
        <translation>Clips exportieren</translation>
    </message>
    <message>
        <source>Export %1 clips to:
%2

Format: %3</source>
        <translation>%1 Clips exportieren nach:
%2

Format: %3</translation>
    </message>
    <message>
        <source>Cancel Export</source>
        <translation>Export abbrechen</translation>
    </message>
    <message>
        <source>Exporting %1 clips...</source>
        <translation>%1 Clips werden exportiert...</translation>
    </message>
    <message>
        <source>Exported: %1</source>
        <translation>Exportiert: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>Export complete!

%1 of %2 clips exported successfully to:
%3</source>
        <translation>Export abgeschlossen!

%1 von %2 Clips erfolgreich exportiert nach:
%3</translation>
    </message>
    <message>
        <source>Export complete: %1/%2 clips</source>
        <translation>Export abgeschlossen: %1/%2 Clips</translation>
    </message>
    <message>
        <source>Export cancelled: %1 of %2 clips finished</source>
        <translation>Export abgebrochen: %1 von %2 Clips fertig</translation>
    </message>
    <message>
        <source>Export Cancelled</source>
        <translation>Export abgebrochen</translation>
    </message>
    <message>
        <source>Export cancelled.

%1 of %2 clips were finished and kept in:
%3</source>
        <translation>Export abgebrochen.

%1 von %2 Clips waren fertig und bleiben in:
%3</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>FFmpeg is required for exporting audio clips but was not found.</source>
        <translation>FFmpeg wird zum Exportieren von Audioclips gebraucht, wurde aber nicht gefunden.</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Zielordner wählen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Dateinamen</translation>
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
        <translation>Verfügbare Muster:
  {name} - Name der Quelldatei
  {clip} - Name des Clips
  {num} - Clipnummer, so breit wie die Anzahl der Clips (01, 02...)
  {num:03d} - Aufgefüllte Nummer (001, 002...)
  {time} - Zeitstempel (HH-MM-SS)
  {start} - Anfangszeit
  {end} - Endzeit
  {date} - Heutiges Datum</translation>
    </message>
    <message>
        <source>Custom file name pattern</source>
        <translation>Eigenes Dateinamenmuster</translation>
    </message>
    <message>
        <source>FFmpeg Not Working</source>
        <translation>FFmpeg funktioniert nicht</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Loudness, fades at the clip edges, one file with chapters</source>
        <translation>Lautheit, Blenden an den Clip-Rändern, eine Datei mit Kapiteln</translation>
    </message>
    <message>
        <source>Export Selected</source>
        <translation>Ausgewählte exportieren</translation>
    </message>
    <message>
        <source>Only the clips selected in the list (Ctrl-click, Shift-click, Ctrl+A); each keeps its number in the whole list</source>
        <translation>Nur die in der Liste ausgewählten Clips (Strg+Klick, Umschalt+Klick, Strg+A); jeder behält seine Nummer in der ganzen Liste</translation>
    </message>
    <message>
        <source>Measuring loudness: %1 of %2...</source>
        <translation>Lautheit wird gemessen: %1 von %2...</translation>
    </message>
    <message>
        <source>No Clips Selected</source>
        <translation>Keine Clips ausgewählt</translation>
    </message>
    <message>
        <source>Select clips in the list first: Ctrl-click, Shift-click or Ctrl+A.</source>
        <translation>Wählen Sie zuerst Clips in der Liste aus: Strg+Klick, Umschalt+Klick oder Strg+A.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files are there already.</source>
        <translation>
            <numerusform>%n der Dateien ist bereits vorhanden.</numerusform>
            <numerusform>%n der Dateien sind bereits vorhanden.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Skip Existing</source>
        <translation>&amp;Vorhandene überspringen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>&amp;Beide behalten</translation>
    </message>
    <message>
        <source>Export as One File</source>
        <translation>Als eine Datei exportieren</translation>
    </message>
    <message>
        <source>Audio with chapters (%1)</source>
        <translation>Audio mit Kapiteln (%1)</translation>
    </message>
    <message>
        <source>Export complete!

The clips were joined into:
%1</source>
        <translation>Export abgeschlossen!

Die Clips wurden verbunden zu:
%1</translation>
    </message>
    <message>
        <source>%1, chapter %2</source>
        <translation>%1, Kapitel %2</translation>
    </message>
    <message>
        <source>Loudness:
</source>
        <translation>Lautheit:
</translation>
    </message>
</context>
<context>
    <name>ExportPlanner</name>
    <message>
        <source>Files of this type cannot be copied without re-encoding; choose another format.</source>
        <translation>Dateien dieses Typs können nicht ohne Neukodierung kopiert werden; wählen Sie ein anderes Format.</translation>
    </message>
    <message>
        <source>No clips to export</source>
        <translation>Keine Clips zum Exportieren</translation>
    </message>
    <message>
        <source>Output directory not set</source>
        <translation>Kein Zielordner festgelegt</translation>
    </message>
    <message>
        <source>Failed to create output directory</source>
        <translation>Zielordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Clip %1 was not exported: it must start at or after 0 and end after its start.</source>
        <translation>Clip %1 wurde nicht exportiert: Er muss bei 0 oder später beginnen und nach seinem Anfang enden.</translation>
    </message>
    <message>
        <source>Loudness normalisation and fades change the audio, so the clips cannot be copied as they are; choose another format.</source>
        <translation>Lautheitsnormalisierung und Blenden verändern das Audio, daher können die Clips nicht unverändert kopiert werden; wählen Sie ein anderes Format.</translation>
    </message>
    <message>
        <source>%1 was cut at the end of the audio, %2; it was to end at %3.</source>
        <translation>%1 wurde am Ende des Audios gekürzt, %2; es sollte bei %3 enden.</translation>
    </message>
    <message>
        <source>Clip %1 was not exported: its name leads out of the output folder.</source>
        <translation>Clip %1 wurde nicht exportiert: Sein Name führt aus dem Zielordner hinaus.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot hold chapters; name a file ending in one of: %2.</source>
        <translation>&apos;%1&apos; kann keine Kapitel aufnehmen; nennen Sie eine Datei mit einer dieser Endungen: %2.</translation>
    </message>
    <message>
        <source>%1 was not exported: it starts at %2, after the end of the audio at %3.</source>
        <translation>%1 wurde nicht exportiert: Es beginnt bei %2, nach dem Ende des Audios bei %3.</translation>
    </message>
    <message>
        <source>Ogg Vorbis clips are written at 48000 Hz: the encoder takes no higher rate than that at a set bitrate.</source>
        <translation>Ogg-Vorbis-Clips werden mit 48000 Hz geschrieben: Bei fester Bitrate nimmt der Encoder keine höhere Rate.</translation>
    </message>
    <message>
        <source>Ogg Vorbis clips are written at %1 kbps instead of %2 kbps: that is the most the encoder takes for %3 at %4 Hz.</source>
        <translation>Ogg-Vorbis-Clips werden mit %1 kbit/s statt %2 kbit/s geschrieben: Mehr nimmt der Encoder für %3 bei %4 Hz nicht.</translation>
    </message>
    <message>
        <source>mono audio</source>
        <translation>Mono-Audio</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 Kanäle</translation>
    </message>
    <message>
        <source>There is no clip %1; the list has %2.</source>
        <translation>Es gibt keinen Clip %1; die Liste hat %2.</translation>
    </message>
    <message>
        <source>Clip %1</source>
        <translation>Clip %1</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;)</source>
        <translation>%1 (&quot;%2&quot;)</translation>
    </message>
</context>
<context>
    <name>ExportRunner</name>
    <message>
        <source>Cannot write into the output folder: %1</source>
        <translation>In den Zielordner kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>FFmpeg crashed during export</source>
        <translation>FFmpeg ist beim Export abgestürzt</translation>
    </message>
    <message>
        <source>FFmpeg exited with code %1</source>
        <translation>FFmpeg endete mit Code %1</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>FFmpeg did not finish this clip within %1 s and was stopped; the audio file may be damaged or mostly empty.</source>
        <translation>FFmpeg hat diesen Clip nicht innerhalb von %1 s fertiggestellt und wurde angehalten; die Audiodatei ist vielleicht beschädigt oder größtenteils leer.</translation>
    </message>
    <message>
        <source>FFmpeg not found!</source>
        <translation>FFmpeg nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>FfmpegInstallHint</name>
    <message>
        <source>Install it with: sudo apt install ffmpeg</source>
        <translation>Installieren mit: sudo apt install ffmpeg</translation>
    </message>
    <message>
        <source>Install FFmpeg with your system&apos;s package manager, or download it from %1</source>
        <translation>Installieren Sie FFmpeg mit der Paketverwaltung Ihres Systems oder laden Sie es herunter von %1</translation>
    </message>
</context>
<context>
    <name>FfmpegPeakSource</name>
    <message>
        <source>FFmpeg stopped decoding the waveform</source>
        <translation>FFmpeg hat das Dekodieren der Wellenform abgebrochen</translation>
    </message>
    <message>
        <source>FFmpeg decoded a waveform segment only in part</source>
        <translation>FFmpeg hat einen Abschnitt der Wellenform nur teilweise dekodiert</translation>
    </message>
    <message>
        <source>FFmpeg decoded the waveform&apos;s segments in different formats</source>
        <translation>FFmpeg hat die Abschnitte der Wellenform in verschiedenen Formaten dekodiert</translation>
    </message>
</context>
<context>
    <name>FileOpener</name>
    <message>
        <source>Open Audio File</source>
        <translation>Audiodatei öffnen</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>You have unsaved changes. Do you want to save before opening another audio file?</source>
        <translation>Es gibt ungespeicherte Änderungen. Vor dem Öffnen einer anderen Audiodatei speichern?</translation>
    </message>
    <message>
        <source>You have unsaved changes. Do you want to save before opening another project?</source>
        <translation>Es gibt ungespeicherte Änderungen. Vor dem Öffnen eines anderen Projekts speichern?</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>%1 wird geladen...</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; no longer exists.</source>
        <translation>Die Datei &apos;%1&apos; existiert nicht mehr.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;About Tarnwick</source>
        <translation>Ü&amp;ber Tarnwick</translation>
    </message>
    <message>
        <source>Tarnwick Manual</source>
        <translation>Tarnwick-Handbuch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>About Tarnwick</source>
        <translation>Über Tarnwick</translation>
    </message>
    <message>
        <source>FFmpeg was not found. %1</source>
        <translation>FFmpeg wurde nicht gefunden. %1</translation>
    </message>
    <message>
        <source>Exports through FFmpeg %1.</source>
        <translation>Exportiert über FFmpeg %1.</translation>
    </message>
    <message>
        <source>Mark clips on a recording&apos;s waveform and export them all at once.</source>
        <translation>Clips auf der Wellenform einer Aufnahme markieren und alle auf einmal exportieren.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Freie Software unter der MIT-Lizenz.</translation>
    </message>
</context>
<context>
    <name>LabelTrackFormat</name>
    <message>
        <source>expected start, tab, end, tab and label</source>
        <translation>Anfang, Tab, Ende, Tab und Label erwartet</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>end</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>This is not a label track: no line has a start time, a tab and an end time.</source>
        <translation>Dies ist keine Labelspur: Keine Zeile hat eine Anfangszeit, einen Tab und eine Endzeit.</translation>
    </message>
</context>
<context>
    <name>LevelHistogram</name>
    <message>
        <source>Levels of the recording</source>
        <translation>Pegel der Aufnahme</translation>
    </message>
    <message>
        <source>Noise floor</source>
        <translation>Grundrauschen</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>0 dBFS</source>
        <translation>0 dBFS</translation>
    </message>
    <message>
        <source>No levels measured</source>
        <translation>Keine Pegel gemessen</translation>
    </message>
    <message>
        <source>Noise floor %1 dBFS, speech %2 dBFS</source>
        <translation>Grundrauschen %1 dBFS, Sprache %2 dBFS</translation>
    </message>
    <message>
        <source>%1, threshold %2 dBFS</source>
        <translation>%1, Schwelle %2 dBFS</translation>
    </message>
</context>
<context>
    <name>LoudnessAdjustment</name>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>dynamic</source>
        <translation>dynamisch</translation>
    </message>
    <message>
        <source>silent, unchanged</source>
        <translation>still, unverändert</translation>
    </message>
    <message>
        <source>below %1 LUFS, left unchanged</source>
        <translation>unter %1 LUFS, unverändert</translation>
    </message>
    <message>
        <source>%1 LUFS -&gt; %2 LUFS (%3%4), true peak %5 -&gt; %6 dBTP</source>
        <translation>%1 LUFS -&gt; %2 LUFS (%3%4), True Peak %5 -&gt; %6 dBTP</translation>
    </message>
    <message>
        <source>%1 LUFS -&gt; %2 LUFS (%3%4), true peak at most %5 dBTP</source>
        <translation>%1 LUFS -&gt; %2 LUFS (%3%4), True Peak höchstens %5 dBTP</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Main Toolbar</source>
        <translation>Hauptwerkzeugleiste</translation>
    </message>
    <message>
        <source> Open</source>
        <translation> Öffnen</translation>
    </message>
    <message>
        <source>Open audio file (Ctrl+O)</source>
        <translation>Audiodatei öffnen (Strg+O)</translation>
    </message>
    <message>
        <source>  Play</source>
        <translation>  Start</translation>
    </message>
    <message>
        <source>Play/Pause (Space)</source>
        <translation>Abspielen/Pause (Leertaste)</translation>
    </message>
    <message>
        <source> Stop</source>
        <translation> Stopp</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source> Vol:</source>
        <translation> Vol.:</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ganz</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Folgen</translation>
    </message>
    <message>
        <source>Auto-scroll to follow playhead</source>
        <translation>Automatisch dem Abspielkopf folgen</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Clips</translation>
    </message>
    <message>
        <source>Open audio file</source>
        <translation>Audiodatei öffnen</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Abspielen oder anhalten</translation>
    </message>
    <message>
        <source>Position and length</source>
        <translation>Position und Länge</translation>
    </message>
    <message>
        <source>Follow the playhead</source>
        <translation>Dem Abspielkopf folgen</translation>
    </message>
    <message>
        <source>Show/Hide Clips Panel (F6)</source>
        <translation>Clip-Bereich zeigen/verbergen (F6)</translation>
    </message>
    <message>
        <source>Clips panel</source>
        <translation>Clip-Bereich</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings not used: %1. Changes are kept until Tarnwick closes.</source>
        <translation>Einstellungen nicht verwendet: %1. Änderungen bleiben, bis Tarnwick beendet wird.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Neues Projekt</translation>
    </message>
    <message>
        <source>Open &amp;Project...</source>
        <translation>&amp;Projekt öffnen...</translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation>Projekt &amp;speichern</translation>
    </message>
    <message>
        <source>Save Project &amp;As...</source>
        <translation>Projekt speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Open Recent Pro&amp;ject</source>
        <translation>Zuletzt geöffnete Pro&amp;jekte</translation>
    </message>
    <message>
        <source>&amp;Open Audio File...</source>
        <translation>Audiodatei ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>&amp;Export Clips...</source>
        <translation>Clips &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Import Clips...</source>
        <translation>Clips &amp;importieren...</translation>
    </message>
    <message>
        <source>Export C&amp;lip List...</source>
        <translation>C&amp;lipliste exportieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Mark &amp;In Point</source>
        <translation>&amp;In-Punkt setzen</translation>
    </message>
    <message>
        <source>Mark &amp;Out Point</source>
        <translation>&amp;Out-Punkt setzen</translation>
    </message>
    <message>
        <source>Create Clip from Mar&amp;ks</source>
        <translation>Clip aus &amp;Marken anlegen</translation>
    </message>
    <message>
        <source>Split Clip at Playhead (&amp;Blade)</source>
        <translation>Clip am Abspielkopf &amp;teilen (Klinge)</translation>
    </message>
    <message>
        <source>Auto-&amp;Detect Clips (Silence)</source>
        <translation>Clips automatisch &amp;erkennen (Stille)</translation>
    </message>
    <message>
        <source>Silence Detection Settings...</source>
        <translation>Einstellungen der Stilleerkennung...</translation>
    </message>
    <message>
        <source>&amp;Clear All Clips</source>
        <translation>&amp;Alle Clips löschen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Ready - Open an audio file to begin</source>
        <translation>Bereit - Öffnen Sie eine Audiodatei, um zu beginnen</translation>
    </message>
    <message>
        <source>Recent files cleared</source>
        <translation>Liste der zuletzt geöffneten Dateien geleert</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Clips</translation>
    </message>
    <message>
        <source>Loaded: %1 | Duration: %2 | %3 Hz | %4 channels</source>
        <translation>Geladen: %1 | Dauer: %2 | %3 Hz | %4 Kanäle</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Fehler beim Laden der Datei</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source> Pause</source>
        <translation> Pause</translation>
    </message>
    <message>
        <source>  Play</source>
        <translation>  Start</translation>
    </message>
    <message>
        <source>Clear All Clips</source>
        <translation>Alle Clips löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all %1 clips?</source>
        <translation>Wirklich alle %1 Clips löschen?</translation>
    </message>
    <message>
        <source>You have unsaved changes. Do you want to save before creating a new project?</source>
        <translation>Es gibt ungespeicherte Änderungen. Vor dem Anlegen eines neuen Projekts speichern?</translation>
    </message>
    <message>
        <source>New project created</source>
        <translation>Neues Projekt angelegt</translation>
    </message>
    <message>
        <source>You have unsaved changes. Do you want to save before closing?</source>
        <translation>Es gibt ungespeicherte Änderungen. Vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Export in Progress</source>
        <translation>Export läuft</translation>
    </message>
    <message>
        <source>An export is currently in progress. Are you sure you want to quit?</source>
        <translation>Gerade läuft ein Export. Wirklich beenden?</translation>
    </message>
    <message>
        <source>Open Recent File 1-9</source>
        <translation>Zuletzt geöffnete Datei 1-9 öffnen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Rename Selected Clip</source>
        <translation>Ausgewählten Clip umbenennen</translation>
    </message>
    <message>
        <source>Delete Selected Clip</source>
        <translation>Ausgewählten Clip löschen</translation>
    </message>
    <message>
        <source>Clear Selection and Marks</source>
        <translation>Auswahl und Marken aufheben</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Abspielen/Pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Back 1 s (5 s while playing)</source>
        <translation>1 s zurück (5 s beim Abspielen)</translation>
    </message>
    <message>
        <source>Forward 1 s (5 s while playing)</source>
        <translation>1 s vor (5 s beim Abspielen)</translation>
    </message>
    <message>
        <source>Back 1 s</source>
        <translation>1 s zurück</translation>
    </message>
    <message>
        <source>Forward 1 s</source>
        <translation>1 s vor</translation>
    </message>
    <message>
        <source>Back 100 ms</source>
        <translation>100 ms zurück</translation>
    </message>
    <message>
        <source>Forward 100 ms</source>
        <translation>100 ms vor</translation>
    </message>
    <message>
        <source>Back 5 s</source>
        <translation>5 s zurück</translation>
    </message>
    <message>
        <source>Forward 5 s</source>
        <translation>5 s vor</translation>
    </message>
    <message>
        <source>Jump to Start</source>
        <translation>Zum Anfang springen</translation>
    </message>
    <message>
        <source>Jump to End</source>
        <translation>Zum Ende springen</translation>
    </message>
    <message>
        <source>Previous Clip</source>
        <translation>Voriger Clip</translation>
    </message>
    <message>
        <source>Next Clip</source>
        <translation>Nächster Clip</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>&amp;An Fenster anpassen</translation>
    </message>
    <message>
        <source>&amp;Center on Playhead</source>
        <translation>Auf Abspielkopf &amp;zentrieren</translation>
    </message>
    <message>
        <source>Precision Zoom</source>
        <translation>Präzisionszoom</translation>
    </message>
    <message>
        <source>Show &amp;Mini-Map</source>
        <translation>&amp;Übersichtskarte anzeigen</translation>
    </message>
    <message>
        <source>Snap to Grid On/Off</source>
        <translation>Am Raster einrasten an/aus</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>Show/Hide Clips Panel</source>
        <translation>Clip-Bereich zeigen/verbergen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Nav Clips</source>
        <translation>Clips wählen</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Springen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Open audio file (%1)</source>
        <translation>Audiodatei öffnen (%1)</translation>
    </message>
    <message>
        <source>Play/Pause (%1)</source>
        <translation>Abspielen/Pause (%1)</translation>
    </message>
    <message>
        <source>Show/Hide Clips Panel (%1)</source>
        <translation>Clip-Bereich zeigen/verbergen (%1)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Reading clips</source>
        <translation>Clips lesen</translation>
    </message>
    <message>
        <source>Slower Playback</source>
        <translation>Langsamer abspielen</translation>
    </message>
    <message>
        <source>Faster Playback</source>
        <translation>Schneller abspielen</translation>
    </message>
    <message>
        <source>Select All Clips</source>
        <translation>Alle Clips auswählen</translation>
    </message>
    <message>
        <source>Export Selected Clips...</source>
        <translation>Ausgewählte Clips exportieren...</translation>
    </message>
    <message>
        <source>Export Options...</source>
        <translation>Export-Optionen...</translation>
    </message>
    <message>
        <source>Recover Unsaved Work</source>
        <translation>Ungespeicherte Arbeit wiederherstellen</translation>
    </message>
    <message>
        <source>Tarnwick did not close properly. Unsaved work on %1 from %2 was kept.</source>
        <translation>Tarnwick wurde nicht ordnungsgemäß beendet. Ungespeicherte Arbeit an %1 vom %2 wurde aufbewahrt.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>PlaybackSpeedMenu</name>
    <message>
        <source>Loop Clip Preview</source>
        <translation>Clip-Vorschau wiederholen</translation>
    </message>
    <message>
        <source>Playback speed ([ slower, ] faster) and clip preview loop</source>
        <translation>Abspielgeschwindigkeit ([ langsamer, ] schneller) und Wiederholung der Clip-Vorschau</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Abspielgeschwindigkeit</translation>
    </message>
    <message>
        <source>Playback speed: %1</source>
        <translation>Abspielgeschwindigkeit: %1</translation>
    </message>
</context>
<context>
    <name>ProjectSession</name>
    <message>
        <source>Tarnwick Project (*.tarnwick);;JSON Files (*.json);;All Files (*)</source>
        <translation>Tarnwick-Projekt (*.tarnwick);;JSON-Dateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not save project file:
%1</source>
        <translation>Projektdatei konnte nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>Project saved: %1</source>
        <translation>Projekt gespeichert: %1</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>The project is still loading; save it once it has loaded</source>
        <translation>Das Projekt wird noch geladen; speichern Sie es, sobald es geladen ist</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Project does not contain an audio file reference.</source>
        <translation>Das Projekt verweist auf keine Audiodatei.</translation>
    </message>
    <message>
        <source>Loading project: %1...</source>
        <translation>Projekt wird geladen: %1...</translation>
    </message>
    <message>
        <source>Could not open project file:
%1</source>
        <translation>Projektdatei konnte nicht geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>Invalid project file:
%1</source>
        <translation>Ungültige Projektdatei:
%1</translation>
    </message>
    <message>
        <source>Audio File Not Found</source>
        <translation>Audiodatei nicht gefunden</translation>
    </message>
    <message>
        <source>The audio file was not found at:
%1

Would you like to locate it?</source>
        <translation>Die Audiodatei wurde nicht gefunden unter:
%1

Möchten Sie sie suchen?</translation>
    </message>
    <message>
        <source>Locate Audio File</source>
        <translation>Audiodatei suchen</translation>
    </message>
    <message>
        <source>Project loaded: %1 clips</source>
        <translation>Projekt geladen: %1 Clips</translation>
    </message>
    <message>
        <source>Audio Files (%1);;All Files (*)</source>
        <translation>Audiodateien (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Project Changed</source>
        <translation>Projekt geändert</translation>
    </message>
    <message>
        <source>This project was changed by another program since you opened it.</source>
        <translation>Dieses Projekt wurde seit dem Öffnen von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Reading project: %1...</source>
        <translation>Projekt wird gelesen: %1...</translation>
    </message>
    <message>
        <source>Project Already Open</source>
        <translation>Projekt bereits geöffnet</translation>
    </message>
    <message>
        <source>This project is open in another Tarnwick window.</source>
        <translation>Dieses Projekt ist in einem anderen Tarnwick-Fenster geöffnet.</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Trotzdem öffnen</translation>
    </message>
    <message>
        <source>Project Too Large</source>
        <translation>Projekt zu groß</translation>
    </message>
    <message>
        <source>This project has %1 clips; Tarnwick opens projects of up to %2 clips.</source>
        <translation>Dieses Projekt hat %1 Clips; Tarnwick öffnet Projekte mit bis zu %2 Clips.</translation>
    </message>
    <message>
        <source>Restoring unsaved work...</source>
        <translation>Ungespeicherte Arbeit wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>Unsaved work restored: %1 clips</source>
        <translation>Ungespeicherte Arbeit wiederhergestellt: %1 Clips</translation>
    </message>
</context>
<context>
    <name>RecentFilesMenu</name>
    <message>
        <source>(No recent files)</source>
        <translation>(Keine zuletzt geöffneten Dateien)</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Files</source>
        <translation>Liste &amp;leeren</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 ist %2, keine normale Datei</translation>
    </message>
    <message>
        <source>%1 is larger than the limit of %2</source>
        <translation>%1 ist größer als die Grenze von %2</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>etwas anderes</translation>
    </message>
</context>
<context>
    <name>RemoveClipCommand</name>
    <message>
        <source>Remove clip %1</source>
        <translation>Clip %1 entfernen</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>SilenceSettings</name>
    <message>
        <source>Between %1 and %2 dB</source>
        <translation>Zwischen %1 und %2 dB</translation>
    </message>
    <message>
        <source>Between %1 and %2 ms</source>
        <translation>Zwischen %1 und %2 ms</translation>
    </message>
</context>
<context>
    <name>SilenceSettingsDialog</name>
    <message>
        <source>Silence Detection Settings</source>
        <translation>Einstellungen der Stilleerkennung</translation>
    </message>
    <message>
        <source>dBFS</source>
        <translation>dBFS</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Schwelle:</translation>
    </message>
    <message>
        <source>Minimum silence:</source>
        <translation>Mindeststille:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Minimum clip:</source>
        <translation>Mindestlänge des Clips:</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Rand:</translation>
    </message>
    <message>
        <source>Sound must last longer than this to become a clip</source>
        <translation>Ton muss länger dauern, um ein Clip zu werden</translation>
    </message>
    <message>
        <source>Kept before and after the sound of each clip, never past the neighbouring clip</source>
        <translation>Vor und nach dem Ton jedes Clips behalten, nie über den Nachbarclip hinaus</translation>
    </message>
    <message>
        <source>Replace them</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Keep them, add clips only where there is none</source>
        <translation>Behalten, Clips nur dort anlegen, wo keiner ist</translation>
    </message>
    <message>
        <source>Existing clips:</source>
        <translation>Vorhandene Clips:</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Create Clips</source>
        <translation>Clips anlegen</translation>
    </message>
    <message>
        <source>Correct the marked values to see the clips</source>
        <translation>Korrigieren Sie die markierten Werte, um die Clips zu sehen</translation>
    </message>
    <message>
        <source>Enter a level in dB, such as -30</source>
        <translation>Geben Sie einen Pegel in dB ein, etwa -30</translation>
    </message>
    <message>
        <source>Enter whole milliseconds, such as 500</source>
        <translation>Geben Sie ganze Millisekunden ein, etwa 500</translation>
    </message>
    <message>
        <source>Open an audio file to see the clips</source>
        <translation>Öffnen Sie eine Audiodatei, um die Clips zu sehen</translation>
    </message>
    <message>
        <source>Threshold unit</source>
        <translation>Einheit der Schwelle</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>A pause is where the recording is quiet</source>
        <translation>Eine Pause ist, wo die Aufnahme leise ist</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>A pause is where speech stops, also while music or noise goes on</source>
        <translation>Eine Pause ist, wo die Sprache aussetzt, auch wenn Musik oder Rauschen weiterläuft</translation>
    </message>
    <message>
        <source>Find pauses by</source>
        <translation>Pausen finden nach</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Between the recording&apos;s noise floor and its speech level</source>
        <translation>Zwischen dem Grundrauschen der Aufnahme und ihrem Sprachpegel</translation>
    </message>
    <message>
        <source>Relative to loudest</source>
        <translation>Relativ zum Lautesten</translation>
    </message>
    <message>
        <source>dB below the loudest peak</source>
        <translation>dB unter der lautesten Spitze</translation>
    </message>
    <message>
        <source>dB of full scale, as level meters show it</source>
        <translation>dB der Vollaussteuerung, wie Pegelmesser es zeigen</translation>
    </message>
    <message>
        <source>Find pauses by:</source>
        <translation>Pausen finden nach:</translation>
    </message>
    <message>
        <source>Speech mode finds each pause from how the speech around it falls</source>
        <translation>Der Sprachmodus findet jede Pause daran, wie die Sprache um sie herum abfällt</translation>
    </message>
    <message>
        <source>No levels measured yet</source>
        <translation>Noch keine Pegel gemessen</translation>
    </message>
    <message>
        <source>Noise floor %1 dBFS, speech %2 dBFS, automatic threshold %3 dBFS</source>
        <translation>Grundrauschen %1 dBFS, Sprache %2 dBFS, automatische Schwelle %3 dBFS</translation>
    </message>
    <message>
        <source>Levels are peaks until the waveform has been measured.</source>
        <translation>Bis die Wellenform gemessen ist, sind die Pegel Spitzenwerte.</translation>
    </message>
    <message>
        <source>Levels are short-time RMS over %1 ms, as level meters show them; &quot;Relative to loudest&quot; compares the peaks.</source>
        <translation>Pegel sind Kurzzeit-RMS über %1 ms, wie Pegelmesser sie zeigen; „Relativ zum Lautesten“ vergleicht die Spitzen.</translation>
    </message>
</context>
<context>
    <name>SilenceSettingsOpener</name>
    <message>
        <source>&lt;a href=&quot;settings&quot;&gt;Detection settings...&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;settings&quot;&gt;Erkennungseinstellungen...&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>SilenceText</name>
    <message>
        <source>the automatic threshold</source>
        <translation>der automatischen Schwelle</translation>
    </message>
    <message>
        <source>%1 dB relative to the loudest</source>
        <translation>%1 dB relativ zum Lautesten</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>No clips to add: every one overlaps a clip that is kept</source>
        <translation>Keine Clips hinzuzufügen: Jeder überlappt einen behaltenen Clip</translation>
    </message>
    <message>
        <source>1 clip, %1 s long</source>
        <translation>1 Clip, %1 s lang</translation>
    </message>
    <message>
        <source>%1 clips, shortest %2 s, longest %3 s</source>
        <translation>%1 Clips, kürzester %2 s, längster %3 s</translation>
    </message>
    <message>
        <source>No silence below %1 found</source>
        <translation>Keine Stille unter %1 gefunden</translation>
    </message>
    <message>
        <source>No sound above %1 found: no clips</source>
        <translation>Kein Ton über %1 gefunden: keine Clips</translation>
    </message>
    <message>
        <source>No sound longer than %1 ms between the silences: no clips</source>
        <translation>Kein Ton länger als %1 ms zwischen den Pausen: keine Clips</translation>
    </message>
    <message>
        <source>No pause between sentences found</source>
        <translation>Keine Pause zwischen Sätzen gefunden</translation>
    </message>
    <message>
        <source>No speech found: no clips</source>
        <translation>Keine Sprache gefunden: keine Clips</translation>
    </message>
</context>
<context>
    <name>SubcommandParser</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show no progress and no summary; errors and notes still go to standard error.</source>
        <translation>Keinen Fortschritt und keine Zusammenfassung zeigen; Fehler und Hinweise gehen weiter auf die Standardfehlerausgabe.</translation>
    </message>
    <message>
        <source>Also trace what is done, such as each FFmpeg command line (the tarnwick.* logging categories).</source>
        <translation>Auch protokollieren, was getan wird, etwa jede FFmpeg-Befehlszeile (die Logging-Kategorien tarnwick.*).</translation>
    </message>
    <message>
        <source>--quiet and --verbose exclude each other.</source>
        <translation>--quiet und --verbose schließen einander aus.</translation>
    </message>
    <message>
        <source>the %1 argument is missing.</source>
        <translation>das Argument %1 fehlt.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1: %2
Usage: tarnwick-cli %1 %3
Try &apos;tarnwick-cli %1 --help&apos; for more information.</source>
        <translation>%1: %2
Aufruf: tarnwick-cli %1 %3
&apos;tarnwick-cli %1 --help&apos; zeigt mehr.</translation>
    </message>
    <message>
        <source>--%1: &apos;%2&apos; is not a whole number from %3 to %4.</source>
        <translation>--%1: &apos;%2&apos; ist keine ganze Zahl von %3 bis %4.</translation>
    </message>
    <message>
        <source>Usage: tarnwick-cli %1 %2

%3</source>
        <translation>Aufruf: tarnwick-cli %1 %2

%3</translation>
    </message>
</context>
<context>
    <name>TransportController</name>
    <message>
        <source>Jump to start</source>
        <translation>Zum Anfang gesprungen</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Zum Ende gesprungen</translation>
    </message>
    <message>
        <source>Centered on playhead</source>
        <translation>Auf Abspielkopf zentriert</translation>
    </message>
    <message>
        <source>Snap disabled</source>
        <translation>Einrasten aus</translation>
    </message>
    <message>
        <source>Snap to grid enabled</source>
        <translation>Am Raster einrasten an</translation>
    </message>
    <message>
        <source>Precision zoom - Press Z to return to overview</source>
        <translation>Präzisionszoom - Z kehrt zur Übersicht zurück</translation>
    </message>
    <message>
        <source>Overview mode</source>
        <translation>Übersicht</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Show &amp;Peak Indicators</source>
        <translation>&amp;Pegelspitzen anzeigen</translation>
    </message>
    <message>
        <source>&amp;Snap Settings</source>
        <translation>&amp;Einrasten</translation>
    </message>
    <message>
        <source>Snap &amp;Off</source>
        <translation>Einrasten &amp;aus</translation>
    </message>
    <message>
        <source>Snap to &amp;Grid</source>
        <translation>Am &amp;Raster</translation>
    </message>
    <message>
        <source>Snap to &amp;Regions</source>
        <translation>An &amp;Bereichen</translation>
    </message>
    <message>
        <source>Snap to &amp;Both</source>
        <translation>Raster &amp;und Bereiche</translation>
    </message>
    <message>
        <source>Snap Edges to &amp;Zero Crossings</source>
        <translation>Kanten an &amp;Nulldurchgängen</translation>
    </message>
    <message>
        <source>Color &amp;Theme</source>
        <translation>&amp;Farbschema</translation>
    </message>
    <message>
        <source>&amp;Dark (Default)</source>
        <translation>&amp;Dunkel (Standard)</translation>
    </message>
    <message>
        <source>&amp;Classic Blue</source>
        <translation>&amp;Klassisch Blau</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>Hoher Kon&amp;trast</translation>
    </message>
    <message>
        <source>&amp;Sunset</source>
        <translation>&amp;Sonnenuntergang</translation>
    </message>
    <message>
        <source>&amp;Ocean</source>
        <translation>&amp;Ozean</translation>
    </message>
    <message>
        <source>Theme: Dark</source>
        <translation>Farbschema: Dunkel</translation>
    </message>
    <message>
        <source>Theme: Classic Blue</source>
        <translation>Farbschema: Klassisch Blau</translation>
    </message>
    <message>
        <source>Theme: High Contrast</source>
        <translation>Farbschema: Hoher Kontrast</translation>
    </message>
    <message>
        <source>Theme: Sunset</source>
        <translation>Farbschema: Sonnenuntergang</translation>
    </message>
    <message>
        <source>Theme: Ocean</source>
        <translation>Farbschema: Ozean</translation>
    </message>
    <message>
        <source>Compact Clip &amp;List</source>
        <translation>Kompakte C&amp;lipliste</translation>
    </message>
    <message>
        <source>&amp;Highlight Silent Regions</source>
        <translation>&amp;Stille Bereiche hervorheben</translation>
    </message>
    <message>
        <source>&amp;Teal</source>
        <translation>&amp;Petrol</translation>
    </message>
    <message>
        <source>&amp;Graphite</source>
        <translation>&amp;Graphit</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <source>Theme: Teal</source>
        <translation>Farbschema: Petrol</translation>
    </message>
    <message>
        <source>Theme: Graphite</source>
        <translation>Farbschema: Graphit</translation>
    </message>
    <message>
        <source>Theme: Light</source>
        <translation>Farbschema: Hell</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Darstellung</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>Clip List Follo&amp;ws Playhead</source>
        <translation>&amp;Clipliste folgt dem Abspielkopf</translation>
    </message>
    <message>
        <source>Show Cha&amp;nnels</source>
        <translation>Ka&amp;näle anzeigen</translation>
    </message>
</context>
<context>
    <name>WaveformLoader</name>
    <message>
        <source>FFmpeg decoded no samples</source>
        <translation>FFmpeg hat keine Samples dekodiert</translation>
    </message>
</context>
<context>
    <name>WaveformLoadingStatus</name>
    <message>
        <source>Loading waveform...</source>
        <translation>Wellenform wird geladen...</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Wellenform</translation>
    </message>
</context>
<context>
    <name>WaveformOverlay</name>
    <message>
        <source>Drag to scroll | Shift+Drag or Middle-click to pan</source>
        <translation>Ziehen zum Blättern | Umschalt+Ziehen oder Mittelklick zum Verschieben</translation>
    </message>
</context>
<context>
    <name>WaveformWidget</name>
    <message>
        <source>Load an audio file to begin</source>
        <translation>Laden Sie eine Audiodatei, um zu beginnen</translation>
    </message>
</context>
</TS>
