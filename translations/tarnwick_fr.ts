<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AddClipCommand</name>
    <message>
        <source>Add clip %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioChapterReader</name>
    <message>
        <source>ffprobe was not found; it comes with FFmpeg and is needed to read the chapters of an audio file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffprobe could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffprobe did not finish reading the chapters within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffprobe could not read the chapters of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has more chapters than a clip list can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffprobe gave no list of chapters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chapter %1: no valid start and end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chapter %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioEngine</name>
    <message>
        <source>File not found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This WAV file is larger than 4 GB, more than the player can read. Save the recording as FLAC to open it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio could be read from this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid or unsupported audio format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChapterMetadataFormat</name>
    <message>
        <source>unknown section %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected key=value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIMEBASE %1 is not a fraction like 1/1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chapter has no START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chapter time is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not an FFmpeg metadata file: it does not begin with ;FFMETADATA1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliDispatcher</name>
    <message>
        <source>no command given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tarnwick-cli export|detect|clips ...
Try &apos;tarnwick-cli --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CliInput</name>
    <message>
        <source>cannot read project &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a project file: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read audio file &apos;%1&apos;: no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read audio file &apos;%1&apos;: not a readable file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipEditor</name>
    <message>
        <source>Split clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-detect clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import clips</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipItemWidget</name>
    <message>
        <source>#%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom name (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → %2  (Duration: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of clip %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipListActions</name>
    <message>
        <source>1 clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an audio file before importing clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still reading the last clip list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import chapters from the audio file (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing imported: another audio file was opened meanwhile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing imported from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was imported from %1.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No clips imported from %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported from %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds %2. Add them to the %3 you have, or replace those?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No clips to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Clip List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip list exported: %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipListFile</name>
    <message>
        <source>%1 is not a clip list: it is no label track, CUE sheet, CSV file or FFmpeg chapters file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chapters are written as an FFmpeg chapters file, not into the audio file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CUE sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip lists (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio files with chapters (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 clip read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 clips read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 point label skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 point labels skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 frequency line skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 frequency lines skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 clip cut at the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 clips cut at the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 clip past the end of the file left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 clips past the end of the file left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 clip left out: it ends with the audio file, whose length is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 clips left out: they end with the audio file, whose length is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 line refused: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines refused, the first: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a clip list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe or a device, perhaps); only files are read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, too large for a clip list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipListReadResult</name>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipListText</name>
    <message>
        <source>%1 %2 is negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end %1 is before start %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipListWidget</name>
    <message>
        <source>Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No clips yet.
Drag on the waveform to create clips.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipsArguments</name>
    <message>
        <source>PROJECT --to FORMAT [-o FILE]
       tarnwick-cli clips --from FILE --audio AUDIO -o PROJECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the clips of a project as a label track, CUE sheet, CSV file or FFmpeg chapters
file, or reads one of those (or the chapters of an audio file) into a new project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clip list format to write: %1. Each clip&apos;s own name is written, an unnamed clip&apos;s &quot;Clip mm:ss.zzz&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clip list to read; its format is found from its content or suffix. An audio file gives its chapters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --from: the audio file the clips belong to; clips reaching past its end are cut there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --to: the clip list file (default: standard output); the format&apos;s suffix is added when missing. With --from: the project file written; &quot;.tarnwick&quot; is added unless the name ends in .tarnwick or .json. An existing file is replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file, with --to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--output: no file given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from reads a clip list into a new project; it takes no PROJECT and no --to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from needs a file, --audio the audio file and -o the project to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PROJECT argument is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--audio goes with --from only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--to: unknown format &apos;%1&apos;; use one of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--to: no format given; use one of %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipsCommand</name>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrote %1 clips to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot import &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no clips to import; no project written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the project has no clips to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--output &apos;%1&apos; is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--output &apos;%1&apos;: the folder &apos;%2&apos; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ffprobe (part of FFmpeg) is needed to read the length of &apos;%1&apos; but was not found. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the length of &apos;%1&apos;: ffprobe did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the length of &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not an audio file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write project &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 clips to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvClipFormat</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a CSV clip list: the first row must name the start and end columns (start,end,name).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CueSheetFormat</name>
    <message>
        <source>track %1 is not an audio track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>track %1 has no INDEX 01</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INDEX 01 %1 is not after the previous track&apos;s INDEX 01 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INDEX 00 %1 is not between the previous track&apos;s start and INDEX 01 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INDEX before the first TRACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected INDEX nn mm:ss:ff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: a second FILE line; only CUE sheets for one audio file can be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a CUE sheet: it has neither a FILE nor a TRACK line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A CUE sheet holds at most %1 tracks; there are %2 clips.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two clips start at %1; a CUE sheet cannot hold both.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetectArguments</name>
    <message>
        <source>--threshold: &apos;%1&apos; is no level; give dB (-30dB) or percent of the loudest (5%).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--threshold %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is no time; give whole milliseconds (300ms) or seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finds the clips between the silences of an audio file, by default with the rule of the
window&apos;s Auto-Detect Clips (quieter than 5% of the loudest for at least 500 ms),
and prints them as a table or writes them into a project file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a project file that the window opens, instead of the table. &quot;.tarnwick&quot; is added unless the name ends in .tarnwick or .json; an existing file is replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quieter than this is silence: dB of full scale (-30dB) or percent of the loudest part (5%, the default).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shortest pause that splits, 20 to 60000; default 500ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound must last longer than this to be a clip, 0 to 600000; default 100ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept before and after the sound of each clip, at most halfway to the next, 0 to 10000; default 0ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio file, in any format FFmpeg reads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--output: no file given.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetectCommand</name>
    <message>
        <source>FFmpeg is needed to decode &apos;%1&apos; but was not found. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created %1 clips from %2 silent regions detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decoding %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot decode &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--output &apos;%1&apos; is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--output &apos;%1&apos;: the folder &apos;%2&apos; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write project &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1 clips to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditController</name>
    <message>
        <source>Created clip: %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid split point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No clip at playhead position to split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split clip at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark IN: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark OUT: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IN: %1 | OUT: %2 | Duration: %3 | Press X to create clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Mark IN (I) and Mark OUT (O) first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip too short (minimum 100ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created %1 clips from %2 silent regions detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No clips to navigate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jumped to Clip %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already at the last clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already at the first clip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportArguments</name>
    <message>
        <source>Exports every clip of a project file to its own audio file through FFmpeg,
named and encoded as the window&apos;s Export All Clips does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder for the clips, created when missing (default: %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio format: %1 (default: %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate in kbit/s, %1 to %2, for mp3, aac, ogg and m4a (default: %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name pattern with {name}, {num}, {num:03d}, {time}, {date}, {datetime}, {start}, {end} and {duration} (default: %1). A clip&apos;s own name replaces it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clips to export at the same time, 1 to %1 (default: 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring each clip to this loudness in LUFS, %1 to %2 (-16 for podcasts, -23 for broadcast, -14 for streaming), or &apos;off&apos; (default: off).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceiling for the true peaks of a normalised clip in dBTP, %1 to %2 (default: -1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade in and out at both edges of each clip, in ms (default: 0, none; 5 avoids clicks).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade in at the start of each clip, in ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fade out at the end of each clip, in ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only these clips, by their position in the list: 1,3,5-7. {num} keeps each clip&apos;s position in the whole list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join the clips into this one file, each clip a chapter with its name; the suffix picks the format: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --single: keep the audio between the clips (default: left out).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file (.tarnwick or .json).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format: unknown format &apos;%1&apos;; use one of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--clips: &apos;%1&apos; is not a list of clip numbers such as 1,3,5-7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--single names the file itself; leave out --out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--single: &apos;%1&apos; cannot hold chapters; use a file ending in one of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--out: no folder given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--loudness: &apos;%1&apos; is not &apos;off&apos; or a loudness from %2 to %3 LUFS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--true-peak: &apos;%1&apos; is not a ceiling from %2 to %3 dBTP.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>FFmpeg gave no reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, chapter %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tarnwick-cli: loudness: &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measuring loudness %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the project does not name an audio file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the audio file was not found at &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the project has no clips to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--clips: there is no clip %1; &apos;%2&apos; has %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg is required for exporting audio clips but was not found. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--out &apos;%1&apos; is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create the folder --out &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write into --out &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tarnwick-cli: failed: &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 clips joined into %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 clips exported to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped by %1; %2 of %3 clips were finished and are kept in %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not remove the unfinished file &apos;%1&apos;; delete it yourself.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportManager</name>
    <message>
        <source>Export already in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not prepare the joined file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg at %1 did not answer &quot;-version&quot; within %2 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg at %1 failed its &quot;-version&quot; check (exit code %2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportPanel</name>
    <message>
        <source>Export Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original (no re-encoding)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the source&apos;s own audio. WAV and FLAC are cut at the exact sample. MP3, AAC, M4A, Ogg and WMA are copied as they are, cut at the codec&apos;s frame boundaries: a clip may start up to a few tens of milliseconds off (M4A clips start on time), and its first frame may sound rough.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naming:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter pattern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Export All Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Output Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create some clips first by dragging on the waveform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Output Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an output directory first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for FFmpeg...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export %1 clips to:
%2

Format: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting %1 clips...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export complete!

%1 of %2 clips exported successfully to:
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export complete: %1/%2 clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export cancelled: %1 of %2 clips finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export cancelled.

%1 of %2 clips were finished and kept in:
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg is required for exporting audio clips but was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File names</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom file name pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg Not Working</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportPlanner</name>
    <message>
        <source>Files of this type cannot be copied without re-encoding; choose another format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No clips to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output directory not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create output directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip %1 was not exported: it must start at or after 0 and end after its start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loudness normalisation and fades change the audio, so the clips cannot be copied as they are; choose another format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was cut at the end of the audio, %2; it was to end at %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip %1 was not exported: its name leads out of the output folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot hold chapters; name a file ending in one of: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not exported: it starts at %2, after the end of the audio at %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogg Vorbis clips are written at 48000 Hz: the encoder takes no higher rate than that at a set bitrate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogg Vorbis clips are written at %1 kbps instead of %2 kbps: that is the most the encoder takes for %3 at %4 Hz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mono audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no clip %1; the list has %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportRunner</name>
    <message>
        <source>Cannot write into the output folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg crashed during export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg exited with code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg did not finish this clip within %1 s and was stopped; the audio file may be damaged or mostly empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg not found!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfmpegInstallHint</name>
    <message>
        <source>Install it with: sudo apt install ffmpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install FFmpeg with your system&apos;s package manager, or download it from %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfmpegPeakSource</name>
    <message>
        <source>FFmpeg stopped decoding the waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg decoded a waveform segment only in part</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FfmpegSampleDecoder</name>
    <message>
        <source>FFmpeg did not start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg crashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no audio samples in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg ended with exit code %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileOpener</name>
    <message>
        <source>Open Audio File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have unsaved changes. Do you want to save before opening another audio file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have unsaved changes. Do you want to save before opening another project?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;About Tarnwick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tarnwick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FFmpeg was not found. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exports through FFmpeg %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark clips on a recording&apos;s waveform and export them all at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelTrackFormat</name>
    <message>
        <source>expected start, tab, end, tab and label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a label track: no line has a start time, a tab and an end time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoudnessAdjustment</name>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dynamic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>silent, unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below %1 LUFS, left unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 LUFS -&gt; %2 LUFS (%3%4), true peak %5 -&gt; %6 dBTP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Main Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open audio file (Ctrl+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play/Pause (Space)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Vol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-scroll to follow playhead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open audio file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position and length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the playhead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Clips Panel (F6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clips panel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings not used: %1. Changes are kept until Tarnwick closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recent Pro&amp;ject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Audio File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Clips...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Clips...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export C&amp;lip List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark &amp;In Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark &amp;Out Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Clip from Mar&amp;ks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Clip at Playhead (&amp;Blade)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-&amp;Detect Clips (Silence)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silence Detection Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear All Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready - Open an audio file to begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent files cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded: %1 | Duration: %2 | %3 Hz | %4 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all %1 clips?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have unsaved changes. Do you want to save before creating a new project?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New project created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have unsaved changes. Do you want to save before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export in Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An export is currently in progress. Are you sure you want to quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recent File 1-9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Selected Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Selection and Marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back 1 s (5 s while playing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward 1 s (5 s while playing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back 1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward 1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back 100 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward 100 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back 5 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward 5 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Center on Playhead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Mini-Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to Grid On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Clips Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nav Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open audio file (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play/Pause (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Clips Panel (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectSession</name>
    <message>
        <source>Audio Files (*.mp3 *.wav *.flac *.ogg *.m4a *.aac *.wma);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick Project (*.tarnwick);;JSON Files (*.json);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save project file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project is still loading; save it once it has loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project does not contain an audio file reference.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading project: %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open project file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid project file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio File Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio file was not found at:
%1

Would you like to locate it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate Audio File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project loaded: %1 clips</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentFilesMenu</name>
    <message>
        <source>(No recent files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than the limit of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>something else</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoveClipCommand</name>
    <message>
        <source>Remove clip %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SilenceSettings</name>
    <message>
        <source>Between %1 and %2 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between %1 and %2 ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SilenceSettingsDialog</name>
    <message>
        <source>Silence Detection Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dB relative to the loudest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dBFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum silence:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum clip:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound must last longer than this to become a clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept before and after the sound of each clip, never past the neighbouring clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep them, add clips only where there is none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing clips:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct the marked values to see the clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a level in dB, such as -30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter whole milliseconds, such as 500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an audio file to see the clips</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SilenceSettingsOpener</name>
    <message>
        <source>&lt;a href=&quot;settings&quot;&gt;Detection settings...&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SilenceText</name>
    <message>
        <source>%1 dB relative to the loudest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No clips to add: every one overlaps a clip that is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 clip, %1 s long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 clips, shortest %2 s, longest %3 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No silence below %1 found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound above %1 found: no clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound longer than %1 ms between the silences: no clips</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SubcommandParser</name>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show no progress and no summary; errors and notes still go to standard error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also trace what is done, such as each FFmpeg command line (the tarnwick.* logging categories).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--quiet and --verbose exclude each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 argument is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2
Usage: tarnwick-cli %1 %3
Try &apos;tarnwick-cli %1 --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1: &apos;%2&apos; is not a whole number from %3 to %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tarnwick-cli %1 %2

%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransportController</name>
    <message>
        <source>Jump to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centered on playhead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to grid enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision zoom - Press Z to return to overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Show &amp;Peak Indicators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Snap Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap &amp;Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to &amp;Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to &amp;Regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to &amp;Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color &amp;Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dark (Default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Classic Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ocean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme: Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme: Classic Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme: High Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme: Sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme: Ocean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact Clip &amp;List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Highlight Silent Regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Graphite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme: Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme: Graphite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme: Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaveformLoader</name>
    <message>
        <source>FFmpeg decoded no samples</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaveformLoadingStatus</name>
    <message>
        <source>Loading waveform...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaveformOverlay</name>
    <message>
        <source>Drag to scroll | Shift+Drag or Middle-click to pan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaveformWidget</name>
    <message>
        <source>Load an audio file to begin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
