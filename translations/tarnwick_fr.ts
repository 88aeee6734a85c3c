<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AddClipCommand</name>
    <message>
        <source>Add clip %1</source>
        <translation>Ajouter le clip %1</translation>
    </message>
</context>
<context>
    <name>AudioChapterReader</name>
    <message>
        <source>ffprobe was not found; it comes with FFmpeg and is needed to read the chapters of an audio file.</source>
        <translation>ffprobe est introuvable ; il est fourni avec FFmpeg et sert à lire les chapitres d&apos;un fichier audio.</translation>
    </message>
    <message>
        <source>ffprobe could not be started: %1</source>
        <translation>Impossible de lancer ffprobe : %1</translation>
    </message>
    <message>
        <source>ffprobe did not finish reading the chapters within %1 seconds.</source>
        <translation>ffprobe n&apos;a pas fini de lire les chapitres en %1 secondes.</translation>
    </message>
    <message>
        <source>ffprobe could not read the chapters of %1: %2</source>
        <translation>ffprobe n&apos;a pas pu lire les chapitres de %1 : %2</translation>
    </message>
    <message>
        <source>%1 has more chapters than a clip list can hold.</source>
        <translation>%1 a plus de chapitres qu&apos;une liste de clips ne peut en contenir.</translation>
    </message>
    <message>
        <source>ffprobe gave no list of chapters.</source>
        <translation>ffprobe n&apos;a donné aucune liste de chapitres.</translation>
    </message>
    <message>
        <source>chapter %1: no valid start and end</source>
        <translation>chapitre %1 : pas de début ni de fin valides</translation>
    </message>
    <message>
        <source>chapter %1: %2</source>
        <translation>chapitre %1 : %2</translation>
    </message>
</context>
<context>
    <name>AudioEngine</name>
    <message>
        <source>File not found: %1</source>
        <translation>Fichier introuvable : %1</translation>
    </message>
    <message>
        <source>No audio could be read from this file</source>
        <translation>Aucun son n&apos;a pu être lu dans ce fichier</translation>
    </message>
    <message>
        <source>Invalid or unsupported audio format</source>
        <translation>Format audio non valide ou non pris en charge</translation>
    </message>
    <message>
        <source>No sound output: playing silently</source>
        <translation>Aucune sortie son : lecture silencieuse</translation>
    </message>
</context>
<context>
    <name>ChapterMetadataFormat</name>
    <message>
        <source>unknown section %1</source>
        <translation>section inconnue %1</translation>
    </message>
    <message>
        <source>expected key=value</source>
        <translation>clé=valeur attendu</translation>
    </message>
    <message>
        <source>TIMEBASE %1 is not a fraction like 1/1000</source>
        <translation>TIMEBASE %1 n&apos;est pas une fraction comme 1/1000</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number</source>
        <translation>%1 %2 n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 %2 is negative</source>
        <translation>%1 %2 est négatif</translation>
    </message>
    <message>
        <source>chapter has no START</source>
        <translation>le chapitre n&apos;a pas de START</translation>
    </message>
    <message>
        <source>chapter time is out of range</source>
        <translation>le temps du chapitre est hors limites</translation>
    </message>
    <message>
        <source>This is not an FFmpeg metadata file: it does not begin with ;FFMETADATA1.</source>
        <translation>Ce n&apos;est pas un fichier de métadonnées FFmpeg : il ne commence pas par ;FFMETADATA1.</translation>
    </message>
</context>
<context>
    <name>CliDispatcher</name>
    <message>
        <source>no command given.</source>
        <translation>aucune commande donnée.</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;.</source>
        <translation>commande inconnue &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Usage: tarnwick-cli export|detect|clips ...
Try &apos;tarnwick-cli --help&apos; for more information.</source>
        <translation>Usage : tarnwick-cli export|detect|clips ...
&apos;tarnwick-cli --help&apos; en dit plus.</translation>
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
        <translation>Usage : tarnwick-cli COMMANDE [options] FICHIER

La détection et l&apos;export de clips de Tarnwick, sans la fenêtre.

Commandes :
  export PROJET   Exporter chaque clip d&apos;un projet dans son propre fichier audio.
  detect AUDIO    Trouver les clips entre les silences d&apos;un fichier audio.
  clips PROJET    Écrire les clips d&apos;un projet en piste de labels, feuille CUE, CSV ou
                  fichier de chapitres, ou (avec --from) en lire un dans un nouveau projet.

Options :
  -h, --help      Afficher cette aide et quitter.
  -v, --version   Afficher la version et quitter.

&apos;tarnwick-cli COMMANDE --help&apos; montre les options d&apos;une commande. La progression et
les messages vont sur la sortie d&apos;erreur, les résultats sur la sortie standard. Code de
sortie : 0 si tout a marché, 1 si des clips n&apos;ont pas été exportés ou des lignes d&apos;une
liste de clips refusées, 2 en cas de mauvais usage ou d&apos;entrée illisible.</translation>
    </message>
</context>
<context>
    <name>CliInput</name>
    <message>
        <source>cannot read project &apos;%1&apos;: %2</source>
        <translation>impossible de lire le projet &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a project file: %2</source>
        <translation>&apos;%1&apos; n&apos;est pas un fichier de projet : %2</translation>
    </message>
    <message>
        <source>cannot read audio file &apos;%1&apos;: no such file.</source>
        <translation>impossible de lire le fichier audio &apos;%1&apos; : fichier inexistant.</translation>
    </message>
    <message>
        <source>cannot read audio file &apos;%1&apos;: not a readable file.</source>
        <translation>impossible de lire le fichier audio &apos;%1&apos; : fichier illisible.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has %2 clips; at most %3 can be read.</source>
        <translation>&apos;%1&apos; a %2 clips ; au plus %3 peuvent être lus.</translation>
    </message>
</context>
<context>
    <name>ClipEditor</name>
    <message>
        <source>Split clip</source>
        <translation>Couper le clip</translation>
    </message>
    <message>
        <source>Clear all clips</source>
        <translation>Effacer tous les clips</translation>
    </message>
    <message>
        <source>Auto-detect clips</source>
        <translation>Détecter les clips</translation>
    </message>
    <message>
        <source>Import clips</source>
        <translation>Importer des clips</translation>
    </message>
    <message>
        <source>Rename clip %1</source>
        <translation>Renommer le clip %1</translation>
    </message>
    <message>
        <source>Change colour of clip %1</source>
        <translation>Changer la couleur du clip %1</translation>
    </message>
    <message>
        <source>Move clip %1</source>
        <translation>Déplacer le clip %1</translation>
    </message>
    <message>
        <source>Resize clip %1</source>
        <translation>Redimensionner le clip %1</translation>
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
        <translation>Nom personnalisé (facultatif)</translation>
    </message>
    <message>
        <source>Preview clip</source>
        <translation>Écouter le clip</translation>
    </message>
    <message>
        <source>Delete clip</source>
        <translation>Supprimer le clip</translation>
    </message>
    <message>
        <source>%1 → %2  (Duration: %3)</source>
        <translation>%1 → %2  (Durée : %3)</translation>
    </message>
    <message>
        <source>Preview %1</source>
        <translation>Écouter %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Name of clip %1</source>
        <translation>Nom du clip %1</translation>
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
        <translation>Ouvrez un fichier audio avant d&apos;importer des clips</translation>
    </message>
    <message>
        <source>Still reading the last clip list</source>
        <translation>La dernière liste de clips est encore en lecture</translation>
    </message>
    <message>
        <source>Import chapters from the audio file (*.%1)</source>
        <translation>Importer les chapitres du fichier audio (*.%1)</translation>
    </message>
    <message>
        <source>Import Clips</source>
        <translation>Importer des clips</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <source>Nothing imported: another audio file was opened meanwhile</source>
        <translation>Rien d&apos;importé : un autre fichier audio a été ouvert entre-temps</translation>
    </message>
    <message>
        <source>Nothing imported from %1</source>
        <translation>Rien d&apos;importé depuis %1</translation>
    </message>
    <message>
        <source>Nothing was imported from %1.

%2</source>
        <translation>Rien n&apos;a été importé depuis %1.

%2</translation>
    </message>
    <message>
        <source>No clips imported from %1: %2</source>
        <translation>Aucun clip importé depuis %1 : %2</translation>
    </message>
    <message>
        <source>Import cancelled</source>
        <translation>Import annulé</translation>
    </message>
    <message>
        <source>Imported from %1: %2</source>
        <translation>Importé depuis %1 : %2</translation>
    </message>
    <message>
        <source>%1 holds %2. Add them to the %3 you have, or replace those?</source>
        <translation>%1 contient %2. Les ajouter aux %3 existants, ou les remplacer ?</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>No clips to export</source>
        <translation>Aucun clip à exporter</translation>
    </message>
    <message>
        <source>Export Clip List</source>
        <translation>Exporter la liste des clips</translation>
    </message>
    <message>
        <source>Could not write %1:
%2</source>
        <translation>Impossible d&apos;écrire %1 :
%2</translation>
    </message>
    <message>
        <source>Clip list exported: %1 to %2</source>
        <translation>Liste de clips exportée : %1 vers %2</translation>
    </message>
    <message>
        <source>clips</source>
        <translation>clips</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
</context>
<context>
    <name>ClipListFile</name>
    <message>
        <source>%1 is not a clip list: it is no label track, CUE sheet, CSV file or FFmpeg chapters file.</source>
        <translation>%1 n&apos;est pas une liste de clips : ni piste de labels, ni feuille CUE, ni fichier CSV, ni fichier de chapitres FFmpeg.</translation>
    </message>
    <message>
        <source>This is not a text file.</source>
        <translation>Ce n&apos;est pas un fichier texte.</translation>
    </message>
    <message>
        <source>Chapters are written as an FFmpeg chapters file, not into the audio file.</source>
        <translation>Les chapitres sont écrits dans un fichier de chapitres FFmpeg, pas dans le fichier audio.</translation>
    </message>
    <message>
        <source>Label track</source>
        <translation>Piste de labels</translation>
    </message>
    <message>
        <source>CUE sheet</source>
        <translation>Feuille CUE</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>FFmpeg chapters</source>
        <translation>Chapitres FFmpeg</translation>
    </message>
    <message>
        <source>Clip lists (%1)</source>
        <translation>Listes de clips (%1)</translation>
    </message>
    <message>
        <source>Audio files with chapters (%1)</source>
        <translation>Fichiers audio avec chapitres (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>1 clip read</source>
        <translation>1 clip lu</translation>
    </message>
    <message>
        <source>%1 clips read</source>
        <translation>%1 clips lus</translation>
    </message>
    <message>
        <source>1 point label skipped</source>
        <translation>1 label ponctuel ignoré</translation>
    </message>
    <message>
        <source>%1 point labels skipped</source>
        <translation>%1 labels ponctuels ignorés</translation>
    </message>
    <message>
        <source>1 frequency line skipped</source>
        <translation>1 ligne de fréquence ignorée</translation>
    </message>
    <message>
        <source>%1 frequency lines skipped</source>
        <translation>%1 lignes de fréquence ignorées</translation>
    </message>
    <message>
        <source>1 clip cut at the end of the file</source>
        <translation>1 clip coupé à la fin du fichier</translation>
    </message>
    <message>
        <source>%1 clips cut at the end of the file</source>
        <translation>%1 clips coupés à la fin du fichier</translation>
    </message>
    <message>
        <source>1 clip past the end of the file left out</source>
        <translation>1 clip au-delà de la fin du fichier laissé de côté</translation>
    </message>
    <message>
        <source>%1 clips past the end of the file left out</source>
        <translation>%1 clips au-delà de la fin du fichier laissés de côté</translation>
    </message>
    <message>
        <source>1 clip left out: it ends with the audio file, whose length is unknown</source>
        <translation>1 clip laissé de côté : il finit avec le fichier audio, dont la durée est inconnue</translation>
    </message>
    <message>
        <source>%1 clips left out: they end with the audio file, whose length is unknown</source>
        <translation>%1 clips laissés de côté : ils finissent avec le fichier audio, dont la durée est inconnue</translation>
    </message>
    <message>
        <source>1 line refused: %2</source>
        <translation>1 ligne refusée : %2</translation>
    </message>
    <message>
        <source>%1 lines refused, the first: %2</source>
        <translation>%1 lignes refusées, la première : %2</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a clip list.</source>
        <translation>%1 est un dossier, pas une liste de clips.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (a pipe or a device, perhaps); only files are read.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire (un tube ou un périphérique, peut-être) ; seuls les fichiers sont lus.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, too large for a clip list.</source>
        <translation>%1 dépasse %2 Mo, trop pour une liste de clips.</translation>
    </message>
</context>
<context>
    <name>ClipListReadResult</name>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>ClipListText</name>
    <message>
        <source>%1 %2 is negative</source>
        <translation>%1 %2 est négatif</translation>
    </message>
    <message>
        <source>%1 %2 is out of range</source>
        <translation>%1 %2 est hors limites</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not a time</source>
        <translation>%1 &quot;%2&quot; n&apos;est pas un temps</translation>
    </message>
    <message>
        <source>end %1 is before start %2</source>
        <translation>la fin %1 précède le début %2</translation>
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
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>No clips yet.
Drag on the waveform to create clips.</source>
        <translation>Pas encore de clips.
Faites glisser sur la forme d&apos;onde pour créer des clips.</translation>
    </message>
</context>
<context>
    <name>ClipsArguments</name>
    <message>
        <source>PROJECT --to FORMAT [-o FILE]
       tarnwick-cli clips --from FILE --audio AUDIO -o PROJECT</source>
        <translation>PROJET --to FORMAT [-o FICHIER]
       tarnwick-cli clips --from FICHIER --audio AUDIO -o PROJET</translation>
    </message>
    <message>
        <source>Writes the clips of a project as a label track, CUE sheet, CSV file or FFmpeg chapters
file, or reads one of those (or the chapters of an audio file) into a new project.</source>
        <translation>Écrit les clips d&apos;un projet en piste de labels, feuille CUE, fichier CSV ou fichier de chapitres
FFmpeg, ou lit l&apos;un d&apos;eux (ou les chapitres d&apos;un fichier audio) dans un nouveau projet.</translation>
    </message>
    <message>
        <source>With --from: the audio file the clips belong to; clips reaching past its end are cut there.</source>
        <translation>Avec --from : le fichier audio auquel appartiennent les clips ; les clips qui dépassent sa fin y sont coupés.</translation>
    </message>
    <message>
        <source>The project file, with --to.</source>
        <translation>Le fichier de projet, avec --to.</translation>
    </message>
    <message>
        <source>--output: no file given.</source>
        <translation>--output : aucun fichier donné.</translation>
    </message>
    <message>
        <source>--from reads a clip list into a new project; it takes no PROJECT and no --to.</source>
        <translation>--from lit une liste de clips dans un nouveau projet ; il ne prend ni PROJET ni --to.</translation>
    </message>
    <message>
        <source>--from needs a file, --audio the audio file and -o the project to write.</source>
        <translation>--from demande un fichier, --audio le fichier audio et -o le projet à écrire.</translation>
    </message>
    <message>
        <source>the PROJECT argument is missing.</source>
        <translation>l&apos;argument PROJET manque.</translation>
    </message>
    <message>
        <source>--audio goes with --from only.</source>
        <translation>--audio ne va qu&apos;avec --from.</translation>
    </message>
    <message>
        <source>--to: unknown format &apos;%1&apos;; use one of %2.</source>
        <translation>--to : format inconnu &apos;%1&apos; ; utilisez l&apos;un de %2.</translation>
    </message>
    <message>
        <source>--to: no format given; use one of %1.</source>
        <translation>--to : aucun format donné ; utilisez l&apos;un de %1.</translation>
    </message>
    <message>
        <source>The clip list format to write: %1. Each clip&apos;s own name is written, an unnamed clip&apos;s &quot;Clip mm:ss.zzz&quot; (h:mm:ss.zzz from an hour on), which reads back as unnamed.</source>
        <translation>Le format de liste de clips à écrire : %1. Le nom de chaque clip est écrit, pour un clip sans nom &quot;Clip mm:ss.zzz&quot; (h:mm:ss.zzz à partir d&apos;une heure), qui se relit comme sans nom.</translation>
    </message>
    <message>
        <source>The clip list to read, &apos;-&apos; for standard input; its format is found from its content or suffix. An audio file gives its chapters.</source>
        <translation>La liste de clips à lire, &apos;-&apos; pour l&apos;entrée standard ; son format est reconnu d&apos;après son contenu ou son extension. Un fichier audio donne ses chapitres.</translation>
    </message>
    <message>
        <source>With --to: the clip list file, &apos;-&apos; or none for standard output; the format&apos;s suffix is added when missing. With --from: the project file written; &quot;.tarnwick&quot; is added unless the name ends in .tarnwick or .json. An existing file is replaced.</source>
        <translation>Avec --to : le fichier de la liste, &apos;-&apos; ou rien pour la sortie standard ; l&apos;extension du format est ajoutée si elle manque. Avec --from : le fichier de projet écrit ; &quot;.tarnwick&quot; est ajouté sauf si le nom finit par .tarnwick ou .json. Un fichier existant est remplacé.</translation>
    </message>
</context>
<context>
    <name>ClipsCommand</name>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>impossible d&apos;écrire &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>Wrote %1 clips to %2</source>
        <translation>%1 clips écrits dans %2</translation>
    </message>
    <message>
        <source>cannot import &apos;%1&apos;: %2</source>
        <translation>impossible d&apos;importer &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no clips to import; no project written.</source>
        <translation>&apos;%1&apos; ne contient aucun clip à importer ; aucun projet écrit.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the project has no clips to write.</source>
        <translation>&apos;%1&apos; : le projet n&apos;a aucun clip à écrire.</translation>
    </message>
    <message>
        <source>--output &apos;%1&apos; is a folder.</source>
        <translation>--output &apos;%1&apos; est un dossier.</translation>
    </message>
    <message>
        <source>--output &apos;%1&apos;: the folder &apos;%2&apos; does not exist.</source>
        <translation>--output &apos;%1&apos; : le dossier &apos;%2&apos; n&apos;existe pas.</translation>
    </message>
    <message>
        <source>ffprobe (part of FFmpeg) is needed to read the length of &apos;%1&apos; but was not found. %2</source>
        <translation>ffprobe (fourni avec FFmpeg) est nécessaire pour lire la durée de &apos;%1&apos; mais est introuvable. %2</translation>
    </message>
    <message>
        <source>cannot read the length of &apos;%1&apos;: ffprobe did not answer.</source>
        <translation>impossible de lire la durée de &apos;%1&apos; : ffprobe n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>cannot read the length of &apos;%1&apos;: %2</source>
        <translation>impossible de lire la durée de &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>not an audio file.</source>
        <translation>ce n&apos;est pas un fichier audio.</translation>
    </message>
    <message>
        <source>cannot write project &apos;%1&apos;: %2</source>
        <translation>impossible d&apos;écrire le projet &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>Saved %1 clips to %2</source>
        <translation>%1 clips enregistrés dans %2</translation>
    </message>
</context>
<context>
    <name>CsvClipFormat</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un champ entre guillemets n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>start</source>
        <translation>début</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>This is not a CSV clip list: the first row must name the start and end columns (start,end,name).</source>
        <translation>Ce n&apos;est pas une liste de clips CSV : la première ligne doit nommer les colonnes de début et de fin (start,end,name).</translation>
    </message>
</context>
<context>
    <name>CueSheetFormat</name>
    <message>
        <source>track %1 is not an audio track</source>
        <translation>la piste %1 n&apos;est pas une piste audio</translation>
    </message>
    <message>
        <source>track %1 has no INDEX 01</source>
        <translation>la piste %1 n&apos;a pas d&apos;INDEX 01</translation>
    </message>
    <message>
        <source>INDEX 01 %1 is not after the previous track&apos;s INDEX 01 %2</source>
        <translation>INDEX 01 %1 ne vient pas après l&apos;INDEX 01 %2 de la piste précédente</translation>
    </message>
    <message>
        <source>INDEX 00 %1 is not between the previous track&apos;s start and INDEX 01 %2</source>
        <translation>INDEX 00 %1 n&apos;est pas entre le début de la piste précédente et l&apos;INDEX 01 %2</translation>
    </message>
    <message>
        <source>INDEX before the first TRACK</source>
        <translation>INDEX avant le premier TRACK</translation>
    </message>
    <message>
        <source>expected INDEX nn mm:ss:ff</source>
        <translation>INDEX nn mm:ss:ff attendu</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>commande inconnue %1</translation>
    </message>
    <message>
        <source>line %1: a second FILE line; only CUE sheets for one audio file can be read</source>
        <translation>ligne %1 : une deuxième ligne FILE ; seules les feuilles CUE d&apos;un seul fichier audio peuvent être lues</translation>
    </message>
    <message>
        <source>This is not a CUE sheet: it has neither a FILE nor a TRACK line.</source>
        <translation>Ce n&apos;est pas une feuille CUE : elle n&apos;a ni ligne FILE ni ligne TRACK.</translation>
    </message>
    <message>
        <source>Two clips start at %1; a CUE sheet cannot hold both.</source>
        <translation>Deux clips commencent à %1 ; une feuille CUE ne peut pas contenir les deux.</translation>
    </message>
    <message>
        <source>A CUE sheet holds at most %1 tracks, and there are %2 clips. Choose a CSV file, a label track or an FFmpeg chapters file, which hold any number.</source>
        <translation>Une feuille CUE contient au plus %1 pistes, et il y a %2 clips. Choisissez un fichier CSV, une piste de labels ou un fichier de chapitres FFmpeg, qui en contiennent un nombre quelconque.</translation>
    </message>
</context>
<context>
    <name>DetectArguments</name>
    <message>
        <source>--threshold: &apos;%1&apos; is no level; give auto, dB (-30dB) or percent of the loudest (5%).</source>
        <translation>--threshold : « %1 » n&apos;est pas un niveau ; indiquez auto, des dB (-30dB) ou un pourcentage du plus fort (5%).</translation>
    </message>
    <message>
        <source>--threshold %1: %2.</source>
        <translation>--threshold %1 : %2.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is no time; give whole milliseconds (300ms) or seconds.</source>
        <translation>%1 : &apos;%2&apos; n&apos;est pas une durée ; donnez des millisecondes entières (300ms) ou des secondes.</translation>
    </message>
    <message>
        <source>Finds the clips between the silences of an audio file, by default with the rule of the
window&apos;s Auto-Detect Clips (quieter than a threshold between the recording&apos;s noise floor
and its speech level for at least 500 ms, 150 ms kept around the sound),
and prints them as a table or writes them into a project file.</source>
        <translation>Trouve les clips entre les silences d&apos;un fichier audio, par défaut avec la règle de la
détection automatique de la fenêtre (plus faible qu&apos;un seuil entre le bruit de fond de
l&apos;enregistrement et son niveau de parole pendant au moins 500 ms, 150 ms gardées autour du son),
et les affiche en tableau ou les écrit dans un fichier de projet.</translation>
    </message>
    <message>
        <source>Write a project file that the window opens, instead of the table. &quot;.tarnwick&quot; is added unless the name ends in .tarnwick or .json; an existing file is replaced.</source>
        <translation>Écrire un fichier de projet que la fenêtre ouvre, au lieu du tableau. &quot;.tarnwick&quot; est ajouté sauf si le nom finit par .tarnwick ou .json ; un fichier existant est remplacé.</translation>
    </message>
    <message>
        <source>Quieter than this is silence: auto (the default: between the recording&apos;s noise floor and its speech level), dB of full scale (-30dB, the 10 ms RMS level as level meters show it) or percent of the loudest peak (5%, the former rule).</source>
        <translation>Plus faible que ceci est un silence : auto (par défaut : entre le bruit de fond de l&apos;enregistrement et son niveau de parole), des dB de pleine échelle (-30dB, le niveau RMS sur 10 ms tel que l&apos;affichent les vumètres) ou un pourcentage de la crête la plus forte (5%, l&apos;ancienne règle).</translation>
    </message>
    <message>
        <source>The shortest pause that splits, 20 to 60000; default 500ms.</source>
        <translation>La plus courte pause qui sépare, de 20 à 60000 ; par défaut 500ms.</translation>
    </message>
    <message>
        <source>Sound must last longer than this to be a clip, 0 to 600000; default 100ms.</source>
        <translation>Le son doit durer plus longtemps que ceci pour faire un clip, de 0 à 600000 ; par défaut 100ms.</translation>
    </message>
    <message>
        <source>Kept before and after the sound of each clip, at most halfway to the next, 0 to 10000; default 150ms.</source>
        <translation>Gardé avant et après le son de chaque clip, au plus jusqu&apos;à mi-chemin du suivant, de 0 à 10000 ; par défaut 150 ms.</translation>
    </message>
    <message>
        <source>The audio file, in any format FFmpeg reads.</source>
        <translation>Le fichier audio, dans tout format que FFmpeg lit.</translation>
    </message>
    <message>
        <source>--output: no file given.</source>
        <translation>--output : aucun fichier donné.</translation>
    </message>
    <message>
        <source>level: a pause is quieter than the threshold (the default); speech: a pause is where speech stops, also under music or steady noise, found from the recording&apos;s own levels (no threshold).</source>
        <translation>level : une pause est plus faible que le seuil (par défaut) ; speech : une pause est là où la parole s&apos;arrête, même sous une musique ou un bruit constant, trouvée d&apos;après les niveaux de l&apos;enregistrement lui-même (sans seuil).</translation>
    </message>
    <message>
        <source>--mode: &apos;%1&apos; is neither level nor speech.</source>
        <translation>--mode : &apos;%1&apos; n&apos;est ni level ni speech.</translation>
    </message>
    <message>
        <source>--threshold: --mode speech finds its pauses without a threshold.</source>
        <translation>--threshold : --mode speech trouve ses pauses sans seuil.</translation>
    </message>
    <message>
        <source>How the clips are printed: table (the default), csv (start, end and length in seconds) or json (milliseconds), for scripts.</source>
        <translation>Comment les clips sont affichés : table (par défaut), csv (début, fin et durée en secondes) ou json (millisecondes), pour les scripts.</translation>
    </message>
    <message>
        <source>--format: &apos;%1&apos; is none of table, csv and json.</source>
        <translation>--format : &apos;%1&apos; n&apos;est ni table, ni csv, ni json.</translation>
    </message>
    <message>
        <source>--format prints the clips; -o writes a project instead.</source>
        <translation>--format affiche les clips ; -o écrit un projet à la place.</translation>
    </message>
</context>
<context>
    <name>DetectCommand</name>
    <message>
        <source>FFmpeg is needed to decode &apos;%1&apos; but was not found. %2</source>
        <translation>FFmpeg est nécessaire pour décoder &apos;%1&apos; mais est introuvable. %2</translation>
    </message>
    <message>
        <source>Created %1 clips from %2 silent regions detected</source>
        <translation>%1 clips créés à partir de %2 silences détectés</translation>
    </message>
    <message>
        <source>decoding %1</source>
        <translation>décodage de %1</translation>
    </message>
    <message>
        <source>cannot decode &apos;%1&apos;: %2</source>
        <translation>impossible de décoder &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>--output &apos;%1&apos; is a folder.</source>
        <translation>--output &apos;%1&apos; est un dossier.</translation>
    </message>
    <message>
        <source>--output &apos;%1&apos;: the folder &apos;%2&apos; does not exist.</source>
        <translation>--output &apos;%1&apos; : le dossier &apos;%2&apos; n&apos;existe pas.</translation>
    </message>
    <message>
        <source>cannot write project &apos;%1&apos;: %2</source>
        <translation>impossible d&apos;écrire le projet &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>Saved %1 clips to %2</source>
        <translation>%1 clips enregistrés dans %2</translation>
    </message>
    <message>
        <source>no audio samples in the file</source>
        <translation>aucun échantillon audio dans le fichier</translation>
    </message>
</context>
<context>
    <name>EditController</name>
    <message>
        <source>Created clip: %1 - %2</source>
        <translation>Clip créé : %1 - %2</translation>
    </message>
    <message>
        <source>Invalid split point</source>
        <translation>Point de coupe non valide</translation>
    </message>
    <message>
        <source>No clip at playhead position to split</source>
        <translation>Aucun clip sous la tête de lecture à couper</translation>
    </message>
    <message>
        <source>Split clip at %1</source>
        <translation>Clip coupé à %1</translation>
    </message>
    <message>
        <source>Mark IN: %1</source>
        <translation>Marque IN : %1</translation>
    </message>
    <message>
        <source>Mark OUT: %1</source>
        <translation>Marque OUT : %1</translation>
    </message>
    <message>
        <source>IN: %1 | OUT: %2 | Duration: %3 | Press X to create clip</source>
        <translation>IN : %1 | OUT : %2 | Durée : %3 | X crée le clip</translation>
    </message>
    <message>
        <source>Set Mark IN (I) and Mark OUT (O) first</source>
        <translation>Placez d&apos;abord la marque IN (I) et la marque OUT (O)</translation>
    </message>
    <message>
        <source>Clip too short (minimum 100ms)</source>
        <translation>Clip trop court (minimum 100 ms)</translation>
    </message>
    <message>
        <source>Created %1 clips from %2 silent regions detected</source>
        <translation>%1 clips créés à partir de %2 silences détectés</translation>
    </message>
    <message>
        <source>No clips to navigate</source>
        <translation>Aucun clip à parcourir</translation>
    </message>
    <message>
        <source>Jumped to Clip %1 at %2</source>
        <translation>Saut au clip %1 à %2</translation>
    </message>
    <message>
        <source>Selection cleared</source>
        <translation>Sélection effacée</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annulé : %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rétabli : %1</translation>
    </message>
    <message>
        <source>Already at the last clip</source>
        <translation>Déjà au dernier clip</translation>
    </message>
    <message>
        <source>Already at the first clip</source>
        <translation>Déjà au premier clip</translation>
    </message>
</context>
<context>
    <name>ExportArguments</name>
    <message>
        <source>Exports every clip of a project file to its own audio file through FFmpeg,
named and encoded as the window&apos;s Export All Clips does.</source>
        <translation>Exporte chaque clip d&apos;un fichier de projet dans son propre fichier audio via FFmpeg,
nommé et encodé comme le fait « Exporter tous les clips » dans la fenêtre.</translation>
    </message>
    <message>
        <source>Folder for the clips, created when missing (default: %1).</source>
        <translation>Dossier des clips, créé s&apos;il manque (par défaut : %1).</translation>
    </message>
    <message>
        <source>Audio format: %1 (default: %2).</source>
        <translation>Format audio : %1 (par défaut : %2).</translation>
    </message>
    <message>
        <source>File name pattern with {name}, {num}, {num:03d}, {time}, {date}, {datetime}, {start}, {end} and {duration} (default: %1). A clip&apos;s own name replaces it.</source>
        <translation>Modèle de nom de fichier avec {name}, {num}, {num:03d}, {time}, {date}, {datetime}, {start}, {end} et {duration} (par défaut : %1). Le nom propre d&apos;un clip le remplace.</translation>
    </message>
    <message>
        <source>Clips to export at the same time, 1 to %1 (default: 1).</source>
        <translation>Clips à exporter en même temps, de 1 à %1 (par défaut : 1).</translation>
    </message>
    <message>
        <source>Bring each clip to this loudness in LUFS, %1 to %2 (-16 for podcasts, -23 for broadcast, -14 for streaming), or &apos;off&apos; (default: off).</source>
        <translation>Amener chaque clip à cette sonie en LUFS, de %1 à %2 (-16 pour les podcasts, -23 pour la diffusion, -14 pour le streaming), ou &apos;off&apos; (par défaut : off).</translation>
    </message>
    <message>
        <source>Ceiling for the true peaks of a normalised clip in dBTP, %1 to %2 (default: -1).</source>
        <translation>Plafond des crêtes réelles d&apos;un clip normalisé en dBTP, de %1 à %2 (par défaut : -1).</translation>
    </message>
    <message>
        <source>Fade in and out at both edges of each clip, in ms (default: 0, none; 5 avoids clicks).</source>
        <translation>Fondu d&apos;entrée et de sortie aux deux bords de chaque clip, en ms (par défaut : 0, aucun ; 5 évite les clics).</translation>
    </message>
    <message>
        <source>Fade in at the start of each clip, in ms.</source>
        <translation>Fondu d&apos;entrée au début de chaque clip, en ms.</translation>
    </message>
    <message>
        <source>Fade out at the end of each clip, in ms.</source>
        <translation>Fondu de sortie à la fin de chaque clip, en ms.</translation>
    </message>
    <message>
        <source>Only these clips, by their position in the list: 1,3,5-7. {num} keeps each clip&apos;s position in the whole list.</source>
        <translation>Seulement ces clips, par leur position dans la liste : 1,3,5-7. {num} garde la position de chaque clip dans toute la liste.</translation>
    </message>
    <message>
        <source>Join the clips into this one file, each clip a chapter with its name; the suffix picks the format: %1.</source>
        <translation>Réunir les clips dans ce seul fichier, chaque clip un chapitre à son nom ; l&apos;extension choisit le format : %1.</translation>
    </message>
    <message>
        <source>With --single: keep the audio between the clips (default: left out).</source>
        <translation>Avec --single : garder le son entre les clips (par défaut : omis).</translation>
    </message>
    <message>
        <source>The project file (.tarnwick or .json).</source>
        <translation>Le fichier de projet (.tarnwick ou .json).</translation>
    </message>
    <message>
        <source>--format: unknown format &apos;%1&apos;; use one of %2.</source>
        <translation>--format : format inconnu &apos;%1&apos; ; utilisez l&apos;un de %2.</translation>
    </message>
    <message>
        <source>--clips: &apos;%1&apos; is not a list of clip numbers such as 1,3,5-7.</source>
        <translation>--clips : &apos;%1&apos; n&apos;est pas une liste de numéros de clips comme 1,3,5-7.</translation>
    </message>
    <message>
        <source>--single: &apos;%1&apos; cannot hold chapters; use a file ending in one of %2.</source>
        <translation>--single : &apos;%1&apos; ne peut pas contenir de chapitres ; utilisez un fichier finissant par l&apos;un de %2.</translation>
    </message>
    <message>
        <source>--loudness: &apos;%1&apos; is not &apos;off&apos; or a loudness from %2 to %3 LUFS.</source>
        <translation>--loudness : &apos;%1&apos; n&apos;est ni &apos;off&apos; ni une sonie de %2 à %3 LUFS.</translation>
    </message>
    <message>
        <source>--true-peak: &apos;%1&apos; is not a ceiling from %2 to %3 dBTP.</source>
        <translation>--true-peak : &apos;%1&apos; n&apos;est pas un plafond de %2 à %3 dBTP.</translation>
    </message>
    <message>
        <source>When a clip&apos;s file is already there: skip the clip, replace the file, or keep both, the new one named with _1, _2... (default: keep).</source>
        <translation>Quand le fichier d&apos;un clip existe déjà : ignorer le clip (skip), remplacer le fichier (replace) ou garder les deux (keep), le nouveau nommé avec _1, _2... (par défaut : keep).</translation>
    </message>
    <message>
        <source>--existing: &apos;%1&apos; is none of skip, replace and keep.</source>
        <translation>--existing : &apos;%1&apos; n&apos;est ni skip, ni replace, ni keep.</translation>
    </message>
    <message>
        <source>--single names the file itself; leave out --output.</source>
        <translation>--single nomme le fichier lui-même ; omettez --output.</translation>
    </message>
    <message>
        <source>--output: no folder given.</source>
        <translation>--output : aucun dossier donné.</translation>
    </message>
    <message>
        <source>Bitrate in kbit/s, %1 to %2, for mp3, aac, ogg and m4a (default: the one the project chose, else a lossy recording&apos;s own rounded up to a standard step, else %3).</source>
        <translation>Débit en kbit/s, de %1 à %2, pour mp3, aac, ogg et m4a (par défaut : celui choisi dans le projet, sinon celui d&apos;un enregistrement avec perte arrondi au palier standard supérieur, sinon %3).</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>FFmpeg gave no reason</source>
        <translation>FFmpeg n&apos;a donné aucune raison</translation>
    </message>
    <message>
        <source>%1, chapter %2</source>
        <translation>%1, chapitre %2</translation>
    </message>
    <message>
        <source>tarnwick-cli: loudness: &apos;%1&apos;: %2</source>
        <translation>tarnwick-cli: sonie : &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>measuring loudness %1/%2</source>
        <translation>mesure de la sonie %1/%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the project does not name an audio file.</source>
        <translation>&apos;%1&apos; : le projet ne nomme aucun fichier audio.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the audio file was not found at &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; : le fichier audio est introuvable à &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: cannot read the audio file &apos;%2&apos;: %3</source>
        <translation>&apos;%1&apos; : impossible de lire le fichier audio &apos;%2&apos; : %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: the project has no clips to export.</source>
        <translation>&apos;%1&apos; : le projet n&apos;a aucun clip à exporter.</translation>
    </message>
    <message>
        <source>--clips: there is no clip %1; &apos;%2&apos; has %3.</source>
        <translation>--clips : il n&apos;y a pas de clip %1 ; &apos;%2&apos; en a %3.</translation>
    </message>
    <message>
        <source>FFmpeg is required for exporting audio clips but was not found. </source>
        <translation>FFmpeg est nécessaire pour exporter des clips audio mais est introuvable. </translation>
    </message>
    <message>
        <source>--out &apos;%1&apos; is not a folder.</source>
        <translation>--out &apos;%1&apos; n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>cannot create the folder --out &apos;%1&apos;.</source>
        <translation>impossible de créer le dossier --out &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>cannot write into --out &apos;%1&apos;: %2</source>
        <translation>impossible d&apos;écrire dans --out &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>tarnwick-cli: failed: &apos;%1&apos;: %2</source>
        <translation>tarnwick-cli: échec : &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>%1/%2 done</source>
        <translation>%1/%2 terminés</translation>
    </message>
    <message>
        <source>%1 clips joined into %2</source>
        <translation>%1 clips réunis dans %2</translation>
    </message>
    <message>
        <source>stopped by %1; %2 of %3 clips were finished and are kept in %4.</source>
        <translation>arrêté par %1 ; %2 sur %3 clips étaient terminés et restent dans %4.</translation>
    </message>
    <message>
        <source>could not remove the unfinished file &apos;%1&apos;; delete it yourself.</source>
        <translation>impossible de supprimer le fichier inachevé &apos;%1&apos; ; supprimez-le vous-même.</translation>
    </message>
    <message>
        <source>%1 of %2 clips exported to %3%4</source>
        <translation>%1 sur %2 clips exportés vers %3%4</translation>
    </message>
    <message>
        <source>, %1 skipped as they were there already</source>
        <translation>, %1 ignorés car déjà présents</translation>
    </message>
</context>
<context>
    <name>ExportManager</name>
    <message>
        <source>Export already in progress</source>
        <translation>Un export est déjà en cours</translation>
    </message>
    <message>
        <source>Could not prepare the joined file: %1</source>
        <translation>Impossible de préparer le fichier réuni : %1</translation>
    </message>
    <message>
        <source>FFmpeg at %1 did not answer &quot;-version&quot; within %2 s.</source>
        <translation>FFmpeg à %1 n&apos;a pas répondu à &quot;-version&quot; en %2 s.</translation>
    </message>
    <message>
        <source>FFmpeg at %1 failed its &quot;-version&quot; check (exit code %2).</source>
        <translation>FFmpeg à %1 a échoué au test &quot;-version&quot; (code de sortie %2).</translation>
    </message>
</context>
<context>
    <name>ExportOptionsDialog</name>
    <message>
        <source>-16 LUFS (podcasts)</source>
        <translation>-16 LUFS (podcasts)</translation>
    </message>
    <message>
        <source>-23 LUFS (broadcast, EBU R128)</source>
        <translation>-23 LUFS (diffusion, EBU R128)</translation>
    </message>
    <message>
        <source>-14 LUFS (streaming)</source>
        <translation>-14 LUFS (streaming)</translation>
    </message>
    <message>
        <source>Export Options</source>
        <translation>Options d&apos;export</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Sonie</translation>
    </message>
    <message>
        <source>Normalize each clip&apos;s loudness</source>
        <translation>Normaliser la sonie de chaque clip</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Cible :</translation>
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
        <translation>Aucune crête réelle ne dépasse cette valeur. Là où un gain unique pousserait des crêtes au-delà, loudnorm de FFmpeg les limite dynamiquement ; le résumé indique ce qui a été utilisé.</translation>
    </message>
    <message>
        <source>True peak ceiling:</source>
        <translation>Plafond de crête réelle :</translation>
    </message>
    <message>
        <source>Fades at the clip edges</source>
        <translation>Fondus aux bords des clips</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Avoid clicks (%1 ms fades)</source>
        <translation>Éviter les clics (fondus de %1 ms)</translation>
    </message>
    <message>
        <source>Fade in:</source>
        <translation>Fondu d&apos;entrée :</translation>
    </message>
    <message>
        <source>Fade out:</source>
        <translation>Fondu de sortie :</translation>
    </message>
    <message>
        <source>One file</source>
        <translation>Un seul fichier</translation>
    </message>
    <message>
        <source>Join the clips into one file, each clip a chapter</source>
        <translation>Réunir les clips dans un seul fichier, chaque clip un chapitre</translation>
    </message>
    <message>
        <source>Chapters are written into MP3, M4A, M4B, Ogg, Opus, FLAC and Matroska audio files; the file&apos;s name picks the format.</source>
        <translation>Les chapitres sont écrits dans les fichiers audio MP3, M4A, M4B, Ogg, Opus, FLAC et Matroska ; le nom du fichier choisit le format.</translation>
    </message>
    <message>
        <source>Keep the audio between the clips</source>
        <translation>Garder l&apos;audio entre les clips</translation>
    </message>
    <message>
        <source>%1 LUFS</source>
        <translation>%1 LUFS</translation>
    </message>
    <message>
        <source>fades %1 ms</source>
        <translation>fondus %1 ms</translation>
    </message>
    <message>
        <source>fades %1/%2 ms</source>
        <translation>fondus %1/%2 ms</translation>
    </message>
    <message>
        <source>one file, gaps kept</source>
        <translation>un seul fichier, intervalles gardés</translation>
    </message>
    <message>
        <source>one file</source>
        <translation>un seul fichier</translation>
    </message>
</context>
<context>
    <name>ExportPanel</name>
    <message>
        <source>Export Settings</source>
        <translation>Réglages d&apos;export</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Sortie :</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Original (no re-encoding)</source>
        <translation>Original (sans réencodage)</translation>
    </message>
    <message>
        <source>Keeps the source&apos;s own audio. WAV and FLAC are cut at the exact sample. MP3, AAC, M4A, Ogg and WMA are copied as they are, cut at the codec&apos;s frame boundaries: a clip may start up to a few tens of milliseconds off (M4A clips start on time), and its first frame may sound rough.</source>
        <translation>Garde le son de la source. WAV et FLAC sont coupés à l&apos;échantillon près. MP3, AAC, M4A, Ogg et WMA sont copiés tels quels, coupés aux limites des trames du codec : un clip peut commencer jusqu&apos;à quelques dizaines de millisecondes à côté (les clips M4A commencent à l&apos;heure), et sa première trame peut sonner rugueuse.</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Débit :</translation>
    </message>
    <message>
        <source> kbps</source>
        <translation> kbit/s</translation>
    </message>
    <message>
        <source>Naming:</source>
        <translation>Noms :</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisé...</translation>
    </message>
    <message>
        <source>Enter pattern...</source>
        <translation>Saisir un modèle...</translation>
    </message>
    <message>
        <source> Export All Clips</source>
        <translation> Exporter tous les clips</translation>
    </message>
    <message>
        <source>audio</source>
        <translation>audio</translation>
    </message>
    <message>
        <source>First file: %1</source>
        <translation>Premier fichier : %1</translation>
    </message>
    <message>
        <source>Select Output Directory</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>No Clips</source>
        <translation>Aucun clip</translation>
    </message>
    <message>
        <source>Create some clips first by dragging on the waveform.</source>
        <translation>Créez d&apos;abord des clips en faisant glisser sur la forme d&apos;onde.</translation>
    </message>
    <message>
        <source>No Output Directory</source>
        <translation>Aucun dossier de sortie</translation>
    </message>
    <message>
        <source>Please select an output directory first.</source>
        <translation>Veuillez d&apos;abord choisir un dossier de sortie.</translation>
    </message>
    <message>
        <source>Looking for FFmpeg...</source>
        <translation>Recherche de FFmpeg...</translation>
    </message>
    <message>
        <source>FFmpeg Not Found</source>
        <translation>FFmpeg introuvable</translation>
    </message>
    <message>
        <source>Export Clips</source>
        <translation>Exporter les clips</translation>
    </message>
    <message>
        <source>Export %1 clips to:
%2

Format: %3</source>
        <translation>Exporter %1 clips vers :
%2

Format : %3</translation>
    </message>
    <message>
        <source>Cancel Export</source>
        <translation>Annuler l&apos;export</translation>
    </message>
    <message>
        <source>Exporting %1 clips...</source>
        <translation>Export de %1 clips...</translation>
    </message>
    <message>
        <source>Exported: %1</source>
        <translation>Exporté : %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation>Export terminé</translation>
    </message>
    <message>
        <source>Export complete!

%1 of %2 clips exported successfully to:
%3</source>
        <translation>Export terminé !

%1 sur %2 clips exportés vers :
%3</translation>
    </message>
    <message>
        <source>Export complete: %1/%2 clips</source>
        <translation>Export terminé : %1/%2 clips</translation>
    </message>
    <message>
        <source>Export cancelled: %1 of %2 clips finished</source>
        <translation>Export annulé : %1 sur %2 clips terminés</translation>
    </message>
    <message>
        <source>Export Cancelled</source>
        <translation>Export annulé</translation>
    </message>
    <message>
        <source>Export cancelled.

%1 of %2 clips were finished and kept in:
%3</source>
        <translation>Export annulé.

%1 sur %2 clips étaient terminés et restent dans :
%3</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Erreur d&apos;export</translation>
    </message>
    <message>
        <source>FFmpeg is required for exporting audio clips but was not found.</source>
        <translation>FFmpeg est nécessaire pour exporter des clips audio mais est introuvable.</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>File names</source>
        <translation>Noms de fichiers</translation>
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
        <translation>Modèles disponibles :
  {name} - Nom du fichier source
  {clip} - Nom du clip
  {num} - Numéro du clip, aussi large que le nombre de clips (01, 02...)
  {num:03d} - Numéro complété (001, 002...)
  {time} - Horodatage (HH-MM-SS)
  {start} - Heure de début
  {end} - Heure de fin
  {date} - Date du jour</translation>
    </message>
    <message>
        <source>Custom file name pattern</source>
        <translation>Modèle de nom de fichier personnalisé</translation>
    </message>
    <message>
        <source>FFmpeg Not Working</source>
        <translation>FFmpeg ne fonctionne pas</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Loudness, fades at the clip edges, one file with chapters</source>
        <translation>Sonie, fondus aux bords des clips, un seul fichier avec chapitres</translation>
    </message>
    <message>
        <source>Export Selected</source>
        <translation>Exporter la sélection</translation>
    </message>
    <message>
        <source>Only the clips selected in the list (Ctrl-click, Shift-click, Ctrl+A); each keeps its number in the whole list</source>
        <translation>Seulement les clips choisis dans la liste (Ctrl+clic, Maj+clic, Ctrl+A) ; chacun garde son numéro dans la liste entière</translation>
    </message>
    <message>
        <source>Measuring loudness: %1 of %2...</source>
        <translation>Mesure de la sonie : %1 sur %2...</translation>
    </message>
    <message>
        <source>No Clips Selected</source>
        <translation>Aucun clip choisi</translation>
    </message>
    <message>
        <source>Select clips in the list first: Ctrl-click, Shift-click or Ctrl+A.</source>
        <translation>Choisissez d&apos;abord des clips dans la liste : Ctrl+clic, Maj+clic ou Ctrl+A.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files are there already.</source>
        <translation>
            <numerusform>%n des fichiers existe déjà.</numerusform>
            <numerusform>%n des fichiers existent déjà.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Skip Existing</source>
        <translation>&amp;Ignorer les existants</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>&amp;Garder les deux</translation>
    </message>
    <message>
        <source>Export as One File</source>
        <translation>Exporter en un seul fichier</translation>
    </message>
    <message>
        <source>Audio with chapters (%1)</source>
        <translation>Audio avec chapitres (%1)</translation>
    </message>
    <message>
        <source>Export complete!

The clips were joined into:
%1</source>
        <translation>Export terminé !

Les clips ont été réunis dans :
%1</translation>
    </message>
    <message>
        <source>%1, chapter %2</source>
        <translation>%1, chapitre %2</translation>
    </message>
    <message>
        <source>Loudness:
</source>
        <translation>Sonie :
</translation>
    </message>
</context>
<context>
    <name>ExportPlanner</name>
    <message>
        <source>Files of this type cannot be copied without re-encoding; choose another format.</source>
        <translation>Les fichiers de ce type ne peuvent pas être copiés sans réencodage ; choisissez un autre format.</translation>
    </message>
    <message>
        <source>No clips to export</source>
        <translation>Aucun clip à exporter</translation>
    </message>
    <message>
        <source>Output directory not set</source>
        <translation>Dossier de sortie non défini</translation>
    </message>
    <message>
        <source>Failed to create output directory</source>
        <translation>Impossible de créer le dossier de sortie</translation>
    </message>
    <message>
        <source>Clip %1 was not exported: it must start at or after 0 and end after its start.</source>
        <translation>Le clip %1 n&apos;a pas été exporté : il doit commencer à 0 ou après et finir après son début.</translation>
    </message>
    <message>
        <source>Loudness normalisation and fades change the audio, so the clips cannot be copied as they are; choose another format.</source>
        <translation>La normalisation de la sonie et les fondus modifient le son, les clips ne peuvent donc pas être copiés tels quels ; choisissez un autre format.</translation>
    </message>
    <message>
        <source>%1 was cut at the end of the audio, %2; it was to end at %3.</source>
        <translation>%1 a été coupé à la fin du son, %2 ; il devait finir à %3.</translation>
    </message>
    <message>
        <source>Clip %1 was not exported: its name leads out of the output folder.</source>
        <translation>Le clip %1 n&apos;a pas été exporté : son nom sort du dossier de sortie.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot hold chapters; name a file ending in one of: %2.</source>
        <translation>&apos;%1&apos; ne peut pas contenir de chapitres ; nommez un fichier finissant par l&apos;un de : %2.</translation>
    </message>
    <message>
        <source>%1 was not exported: it starts at %2, after the end of the audio at %3.</source>
        <translation>%1 n&apos;a pas été exporté : il commence à %2, après la fin du son à %3.</translation>
    </message>
    <message>
        <source>Ogg Vorbis clips are written at 48000 Hz: the encoder takes no higher rate than that at a set bitrate.</source>
        <translation>Les clips Ogg Vorbis sont écrits à 48000 Hz : à débit fixe, l&apos;encodeur n&apos;accepte pas de fréquence plus haute.</translation>
    </message>
    <message>
        <source>Ogg Vorbis clips are written at %1 kbps instead of %2 kbps: that is the most the encoder takes for %3 at %4 Hz.</source>
        <translation>Les clips Ogg Vorbis sont écrits à %1 kbit/s au lieu de %2 kbit/s : c&apos;est le maximum de l&apos;encodeur pour %3 à %4 Hz.</translation>
    </message>
    <message>
        <source>mono audio</source>
        <translation>un son mono</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canaux</translation>
    </message>
    <message>
        <source>There is no clip %1; the list has %2.</source>
        <translation>Il n&apos;y a pas de clip %1 ; la liste en a %2.</translation>
    </message>
    <message>
        <source>Clip %1</source>
        <translation>Clip %1</translation>
    </message>
    <message>
        <source>%1 (&quot;%2&quot;)</source>
        <translation>%1 (« %2 »)</translation>
    </message>
</context>
<context>
    <name>ExportRunner</name>
    <message>
        <source>Cannot write into the output folder: %1</source>
        <translation>Impossible d&apos;écrire dans le dossier de sortie : %1</translation>
    </message>
    <message>
        <source>FFmpeg crashed during export</source>
        <translation>FFmpeg a planté pendant l&apos;export</translation>
    </message>
    <message>
        <source>FFmpeg exited with code %1</source>
        <translation>FFmpeg s&apos;est terminé avec le code %1</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>FFmpeg did not finish this clip within %1 s and was stopped; the audio file may be damaged or mostly empty.</source>
        <translation>FFmpeg n&apos;a pas fini ce clip en %1 s et a été arrêté ; le fichier audio est peut-être abîmé ou presque vide.</translation>
    </message>
    <message>
        <source>FFmpeg not found!</source>
        <translation>FFmpeg introuvable !</translation>
    </message>
</context>
<context>
    <name>FfmpegInstallHint</name>
    <message>
        <source>Install it with: sudo apt install ffmpeg</source>
        <translation>Installez-le avec : sudo apt install ffmpeg</translation>
    </message>
    <message>
        <source>Install FFmpeg with your system&apos;s package manager, or download it from %1</source>
        <translation>Installez FFmpeg avec le gestionnaire de paquets de votre système, ou téléchargez-le sur %1</translation>
    </message>
</context>
<context>
    <name>FfmpegPeakSource</name>
    <message>
        <source>FFmpeg stopped decoding the waveform</source>
        <translation>FFmpeg a arrêté de décoder la forme d&apos;onde</translation>
    </message>
    <message>
        <source>FFmpeg decoded a waveform segment only in part</source>
        <translation>FFmpeg n&apos;a décodé qu&apos;en partie un segment de la forme d&apos;onde</translation>
    </message>
    <message>
        <source>FFmpeg decoded the waveform&apos;s segments in different formats</source>
        <translation>FFmpeg a décodé les segments de la forme d&apos;onde dans des formats différents</translation>
    </message>
</context>
<context>
    <name>FileOpener</name>
    <message>
        <source>Open Audio File</source>
        <translation>Ouvrir un fichier audio</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>You have unsaved changes. Do you want to save before opening another audio file?</source>
        <translation>Des modifications ne sont pas enregistrées. Les enregistrer avant d&apos;ouvrir un autre fichier audio ?</translation>
    </message>
    <message>
        <source>You have unsaved changes. Do you want to save before opening another project?</source>
        <translation>Des modifications ne sont pas enregistrées. Les enregistrer avant d&apos;ouvrir un autre projet ?</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>Chargement de %1...</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; no longer exists.</source>
        <translation>Le fichier &apos;%1&apos; n&apos;existe plus.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;About Tarnwick</source>
        <translation>À &amp;propos de Tarnwick</translation>
    </message>
    <message>
        <source>Tarnwick Manual</source>
        <translation>Manuel de Tarnwick</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>About Tarnwick</source>
        <translation>À propos de Tarnwick</translation>
    </message>
    <message>
        <source>FFmpeg was not found. %1</source>
        <translation>FFmpeg est introuvable. %1</translation>
    </message>
    <message>
        <source>Exports through FFmpeg %1.</source>
        <translation>Exporte via FFmpeg %1.</translation>
    </message>
    <message>
        <source>Mark clips on a recording&apos;s waveform and export them all at once.</source>
        <translation>Marquez des clips sur la forme d&apos;onde d&apos;un enregistrement et exportez-les tous d&apos;un coup.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Logiciel libre sous licence MIT.</translation>
    </message>
</context>
<context>
    <name>LabelTrackFormat</name>
    <message>
        <source>expected start, tab, end, tab and label</source>
        <translation>début, tabulation, fin, tabulation et label attendus</translation>
    </message>
    <message>
        <source>start</source>
        <translation>début</translation>
    </message>
    <message>
        <source>end</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>This is not a label track: no line has a start time, a tab and an end time.</source>
        <translation>Ce n&apos;est pas une piste de labels : aucune ligne n&apos;a un temps de début, une tabulation et un temps de fin.</translation>
    </message>
</context>
<context>
    <name>LevelHistogram</name>
    <message>
        <source>Levels of the recording</source>
        <translation>Niveaux de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Noise floor</source>
        <translation>Bruit de fond</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>0 dBFS</source>
        <translation>0 dBFS</translation>
    </message>
    <message>
        <source>No levels measured</source>
        <translation>Aucun niveau mesuré</translation>
    </message>
    <message>
        <source>Noise floor %1 dBFS, speech %2 dBFS</source>
        <translation>Bruit de fond %1 dBFS, parole %2 dBFS</translation>
    </message>
    <message>
        <source>%1, threshold %2 dBFS</source>
        <translation>%1, seuil %2 dBFS</translation>
    </message>
</context>
<context>
    <name>LoudnessAdjustment</name>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>dynamic</source>
        <translation>dynamique</translation>
    </message>
    <message>
        <source>silent, unchanged</source>
        <translation>silencieux, inchangé</translation>
    </message>
    <message>
        <source>below %1 LUFS, left unchanged</source>
        <translation>sous %1 LUFS, laissé tel quel</translation>
    </message>
    <message>
        <source>%1 LUFS -&gt; %2 LUFS (%3%4), true peak %5 -&gt; %6 dBTP</source>
        <translation>%1 LUFS -&gt; %2 LUFS (%3%4), crête réelle %5 -&gt; %6 dBTP</translation>
    </message>
    <message>
        <source>%1 LUFS -&gt; %2 LUFS (%3%4), true peak at most %5 dBTP</source>
        <translation>%1 LUFS -&gt; %2 LUFS (%3%4), crête réelle d&apos;au plus %5 dBTP</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Main Toolbar</source>
        <translation>Barre d&apos;outils principale</translation>
    </message>
    <message>
        <source> Open</source>
        <translation> Ouvrir</translation>
    </message>
    <message>
        <source>Open audio file (Ctrl+O)</source>
        <translation>Ouvrir un fichier audio (Ctrl+O)</translation>
    </message>
    <message>
        <source>  Play</source>
        <translation>  Lire</translation>
    </message>
    <message>
        <source>Play/Pause (Space)</source>
        <translation>Lecture/Pause (Espace)</translation>
    </message>
    <message>
        <source> Stop</source>
        <translation> Stop</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source> Vol:</source>
        <translation> Vol :</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Suivre</translation>
    </message>
    <message>
        <source>Auto-scroll to follow playhead</source>
        <translation>Défilement automatique avec la tête de lecture</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Clips</translation>
    </message>
    <message>
        <source>Open audio file</source>
        <translation>Ouvrir un fichier audio</translation>
    </message>
    <message>
        <source>Play or pause</source>
        <translation>Lire ou mettre en pause</translation>
    </message>
    <message>
        <source>Position and length</source>
        <translation>Position et durée</translation>
    </message>
    <message>
        <source>Follow the playhead</source>
        <translation>Suivre la tête de lecture</translation>
    </message>
    <message>
        <source>Show/Hide Clips Panel (F6)</source>
        <translation>Afficher/masquer le panneau des clips (F6)</translation>
    </message>
    <message>
        <source>Clips panel</source>
        <translation>Panneau des clips</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Settings not used: %1. Changes are kept until Tarnwick closes.</source>
        <translation>Réglages non utilisés : %1. Les changements sont gardés jusqu&apos;à la fermeture de Tarnwick.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Nouveau projet</translation>
    </message>
    <message>
        <source>Open &amp;Project...</source>
        <translation>Ouvrir un &amp;projet...</translation>
    </message>
    <message>
        <source>&amp;Save Project</source>
        <translation>&amp;Enregistrer le projet</translation>
    </message>
    <message>
        <source>Save Project &amp;As...</source>
        <translation>Enregistrer le projet &amp;sous...</translation>
    </message>
    <message>
        <source>Open Recent Pro&amp;ject</source>
        <translation>Pro&amp;jets récents</translation>
    </message>
    <message>
        <source>&amp;Open Audio File...</source>
        <translation>&amp;Ouvrir un fichier audio...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Export Clips...</source>
        <translation>E&amp;xporter les clips...</translation>
    </message>
    <message>
        <source>&amp;Import Clips...</source>
        <translation>&amp;Importer des clips...</translation>
    </message>
    <message>
        <source>Export C&amp;lip List...</source>
        <translation>Exporter la &amp;liste des clips...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Mark &amp;In Point</source>
        <translation>Placer le point d&apos;&amp;entrée</translation>
    </message>
    <message>
        <source>Mark &amp;Out Point</source>
        <translation>Placer le point de &amp;sortie</translation>
    </message>
    <message>
        <source>Create Clip from Mar&amp;ks</source>
        <translation>&amp;Créer un clip depuis les marques</translation>
    </message>
    <message>
        <source>Split Clip at Playhead (&amp;Blade)</source>
        <translation>Co&amp;uper le clip à la tête de lecture (lame)</translation>
    </message>
    <message>
        <source>Auto-&amp;Detect Clips (Silence)</source>
        <translation>&amp;Détecter les clips automatiquement (silence)</translation>
    </message>
    <message>
        <source>Silence Detection Settings...</source>
        <translation>Réglages de la détection de silence...</translation>
    </message>
    <message>
        <source>&amp;Clear All Clips</source>
        <translation>Effacer &amp;tous les clips</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Ready - Open an audio file to begin</source>
        <translation>Prêt - Ouvrez un fichier audio pour commencer</translation>
    </message>
    <message>
        <source>Recent files cleared</source>
        <translation>Fichiers récents effacés</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Clips</translation>
    </message>
    <message>
        <source>Loaded: %1 | Duration: %2 | %3 Hz | %4 channels</source>
        <translation>Chargé : %1 | Durée : %2 | %3 Hz | %4 canaux</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Erreur de chargement du fichier</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source> Pause</source>
        <translation> Pause</translation>
    </message>
    <message>
        <source>  Play</source>
        <translation>  Lire</translation>
    </message>
    <message>
        <source>Clear All Clips</source>
        <translation>Effacer tous les clips</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all %1 clips?</source>
        <translation>Voulez-vous vraiment supprimer les %1 clips ?</translation>
    </message>
    <message>
        <source>You have unsaved changes. Do you want to save before creating a new project?</source>
        <translation>Des modifications ne sont pas enregistrées. Les enregistrer avant de créer un nouveau projet ?</translation>
    </message>
    <message>
        <source>New project created</source>
        <translation>Nouveau projet créé</translation>
    </message>
    <message>
        <source>You have unsaved changes. Do you want to save before closing?</source>
        <translation>Des modifications ne sont pas enregistrées. Les enregistrer avant de fermer ?</translation>
    </message>
    <message>
        <source>Export in Progress</source>
        <translation>Export en cours</translation>
    </message>
    <message>
        <source>An export is currently in progress. Are you sure you want to quit?</source>
        <translation>Un export est en cours. Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Open Recent File 1-9</source>
        <translation>Ouvrir le fichier récent 1-9</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Rename Selected Clip</source>
        <translation>Renommer le clip choisi</translation>
    </message>
    <message>
        <source>Delete Selected Clip</source>
        <translation>Supprimer le clip choisi</translation>
    </message>
    <message>
        <source>Clear Selection and Marks</source>
        <translation>Effacer la sélection et les marques</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Back 1 s (5 s while playing)</source>
        <translation>1 s en arrière (5 s en lecture)</translation>
    </message>
    <message>
        <source>Forward 1 s (5 s while playing)</source>
        <translation>1 s en avant (5 s en lecture)</translation>
    </message>
    <message>
        <source>Back 1 s</source>
        <translation>1 s en arrière</translation>
    </message>
    <message>
        <source>Forward 1 s</source>
        <translation>1 s en avant</translation>
    </message>
    <message>
        <source>Back 100 ms</source>
        <translation>100 ms en arrière</translation>
    </message>
    <message>
        <source>Forward 100 ms</source>
        <translation>100 ms en avant</translation>
    </message>
    <message>
        <source>Back 5 s</source>
        <translation>5 s en arrière</translation>
    </message>
    <message>
        <source>Forward 5 s</source>
        <translation>5 s en avant</translation>
    </message>
    <message>
        <source>Jump to Start</source>
        <translation>Aller au début</translation>
    </message>
    <message>
        <source>Jump to End</source>
        <translation>Aller à la fin</translation>
    </message>
    <message>
        <source>Previous Clip</source>
        <translation>Clip précédent</translation>
    </message>
    <message>
        <source>Next Clip</source>
        <translation>Clip suivant</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Fit to Window</source>
        <translation>A&amp;juster à la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Center on Playhead</source>
        <translation>&amp;Centrer sur la tête de lecture</translation>
    </message>
    <message>
        <source>Precision Zoom</source>
        <translation>Zoom de précision</translation>
    </message>
    <message>
        <source>Show &amp;Mini-Map</source>
        <translation>Afficher la &amp;mini-carte</translation>
    </message>
    <message>
        <source>Snap to Grid On/Off</source>
        <translation>Magnétisme de la grille oui/non</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>Show/Hide Clips Panel</source>
        <translation>Afficher/masquer le panneau des clips</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marquer</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Nav Clips</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Open audio file (%1)</source>
        <translation>Ouvrir un fichier audio (%1)</translation>
    </message>
    <message>
        <source>Play/Pause (%1)</source>
        <translation>Lecture/Pause (%1)</translation>
    </message>
    <message>
        <source>Show/Hide Clips Panel (%1)</source>
        <translation>Afficher/masquer le panneau des clips (%1)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Raccourcis &amp;clavier</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Reading clips</source>
        <translation>Lecture des clips</translation>
    </message>
    <message>
        <source>Slower Playback</source>
        <translation>Lecture plus lente</translation>
    </message>
    <message>
        <source>Faster Playback</source>
        <translation>Lecture plus rapide</translation>
    </message>
    <message>
        <source>Select All Clips</source>
        <translation>Sélectionner tous les clips</translation>
    </message>
    <message>
        <source>Export Selected Clips...</source>
        <translation>Exporter les clips choisis...</translation>
    </message>
    <message>
        <source>Export Options...</source>
        <translation>Options d&apos;export...</translation>
    </message>
    <message>
        <source>Recover Unsaved Work</source>
        <translation>Récupérer le travail non enregistré</translation>
    </message>
    <message>
        <source>Tarnwick did not close properly. Unsaved work on %1 from %2 was kept.</source>
        <translation>Tarnwick ne s&apos;est pas fermé correctement. Le travail non enregistré sur %1 du %2 a été conservé.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
</context>
<context>
    <name>PlaybackSpeedMenu</name>
    <message>
        <source>Loop Clip Preview</source>
        <translation>Répéter l&apos;écoute des clips</translation>
    </message>
    <message>
        <source>Playback speed ([ slower, ] faster) and clip preview loop</source>
        <translation>Vitesse de lecture ([ plus lent, ] plus rapide) et répétition de l&apos;écoute des clips</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Playback speed: %1</source>
        <translation>Vitesse de lecture : %1</translation>
    </message>
</context>
<context>
    <name>ProjectSession</name>
    <message>
        <source>Tarnwick Project (*.tarnwick);;JSON Files (*.json);;All Files (*)</source>
        <translation>Projet Tarnwick (*.tarnwick);;Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not save project file:
%1</source>
        <translation>Impossible d&apos;enregistrer le fichier de projet :
%1</translation>
    </message>
    <message>
        <source>Project saved: %1</source>
        <translation>Projet enregistré : %1</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>The project is still loading; save it once it has loaded</source>
        <translation>Le projet est encore en chargement ; enregistrez-le une fois chargé</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Project does not contain an audio file reference.</source>
        <translation>Le projet ne désigne aucun fichier audio.</translation>
    </message>
    <message>
        <source>Loading project: %1...</source>
        <translation>Chargement du projet : %1...</translation>
    </message>
    <message>
        <source>Could not open project file:
%1</source>
        <translation>Impossible d&apos;ouvrir le fichier de projet :
%1</translation>
    </message>
    <message>
        <source>Invalid project file:
%1</source>
        <translation>Fichier de projet non valide :
%1</translation>
    </message>
    <message>
        <source>Audio File Not Found</source>
        <translation>Fichier audio introuvable</translation>
    </message>
    <message>
        <source>The audio file was not found at:
%1

Would you like to locate it?</source>
        <translation>Le fichier audio est introuvable à :
%1

Voulez-vous le chercher ?</translation>
    </message>
    <message>
        <source>Locate Audio File</source>
        <translation>Chercher le fichier audio</translation>
    </message>
    <message>
        <source>Project loaded: %1 clips</source>
        <translation>Projet chargé : %1 clips</translation>
    </message>
    <message>
        <source>Audio Files (%1);;All Files (*)</source>
        <translation>Fichiers audio (%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Project Changed</source>
        <translation>Projet modifié</translation>
    </message>
    <message>
        <source>This project was changed by another program since you opened it.</source>
        <translation>Ce projet a été modifié par un autre programme depuis que vous l&apos;avez ouvert.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Reading project: %1...</source>
        <translation>Lecture du projet : %1...</translation>
    </message>
    <message>
        <source>Project Already Open</source>
        <translation>Projet déjà ouvert</translation>
    </message>
    <message>
        <source>This project is open in another Tarnwick window.</source>
        <translation>Ce projet est ouvert dans une autre fenêtre de Tarnwick.</translation>
    </message>
    <message>
        <source>Open Anyway</source>
        <translation>Ouvrir quand même</translation>
    </message>
    <message>
        <source>Project Too Large</source>
        <translation>Projet trop volumineux</translation>
    </message>
    <message>
        <source>This project has %1 clips; Tarnwick opens projects of up to %2 clips.</source>
        <translation>Ce projet a %1 clips ; Tarnwick ouvre des projets d&apos;au plus %2 clips.</translation>
    </message>
    <message>
        <source>Restoring unsaved work...</source>
        <translation>Restauration du travail non enregistré...</translation>
    </message>
    <message>
        <source>Unsaved work restored: %1 clips</source>
        <translation>Travail non enregistré restauré : %1 clips</translation>
    </message>
</context>
<context>
    <name>RecentFilesMenu</name>
    <message>
        <source>(No recent files)</source>
        <translation>(Aucun fichier récent)</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Files</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>%1 is %2, not a regular file</source>
        <translation>%1 est %2, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is larger than the limit of %2</source>
        <translation>%1 dépasse la limite de %2</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>un tube nommé (FIFO)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>autre chose</translation>
    </message>
</context>
<context>
    <name>RemoveClipCommand</name>
    <message>
        <source>Remove clip %1</source>
        <translation>Supprimer le clip %1</translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>SilenceSettings</name>
    <message>
        <source>Between %1 and %2 dB</source>
        <translation>Entre %1 et %2 dB</translation>
    </message>
    <message>
        <source>Between %1 and %2 ms</source>
        <translation>Entre %1 et %2 ms</translation>
    </message>
</context>
<context>
    <name>SilenceSettingsDialog</name>
    <message>
        <source>Silence Detection Settings</source>
        <translation>Réglages de la détection de silence</translation>
    </message>
    <message>
        <source>dBFS</source>
        <translation>dBFS</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Seuil :</translation>
    </message>
    <message>
        <source>Minimum silence:</source>
        <translation>Silence minimal :</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Minimum clip:</source>
        <translation>Clip minimal :</translation>
    </message>
    <message>
        <source>Padding:</source>
        <translation>Marge :</translation>
    </message>
    <message>
        <source>Sound must last longer than this to become a clip</source>
        <translation>Le son doit durer plus longtemps que ceci pour devenir un clip</translation>
    </message>
    <message>
        <source>Kept before and after the sound of each clip, never past the neighbouring clip</source>
        <translation>Gardé avant et après le son de chaque clip, jamais au-delà du clip voisin</translation>
    </message>
    <message>
        <source>Replace them</source>
        <translation>Les remplacer</translation>
    </message>
    <message>
        <source>Keep them, add clips only where there is none</source>
        <translation>Les garder, n&apos;ajouter des clips que là où il n&apos;y en a pas</translation>
    </message>
    <message>
        <source>Existing clips:</source>
        <translation>Clips existants :</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Create Clips</source>
        <translation>Créer les clips</translation>
    </message>
    <message>
        <source>Correct the marked values to see the clips</source>
        <translation>Corrigez les valeurs marquées pour voir les clips</translation>
    </message>
    <message>
        <source>Enter a level in dB, such as -30</source>
        <translation>Saisissez un niveau en dB, par exemple -30</translation>
    </message>
    <message>
        <source>Enter whole milliseconds, such as 500</source>
        <translation>Saisissez des millisecondes entières, par exemple 500</translation>
    </message>
    <message>
        <source>Open an audio file to see the clips</source>
        <translation>Ouvrez un fichier audio pour voir les clips</translation>
    </message>
    <message>
        <source>Threshold unit</source>
        <translation>Unité du seuil</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>A pause is where the recording is quiet</source>
        <translation>Une pause est un passage où l&apos;enregistrement est calme</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>A pause is where speech stops, also while music or noise goes on</source>
        <translation>Une pause est un passage où la parole s&apos;arrête, même si la musique ou le bruit continue</translation>
    </message>
    <message>
        <source>Find pauses by</source>
        <translation>Trouver les pauses par</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Between the recording&apos;s noise floor and its speech level</source>
        <translation>Entre le bruit de fond de l&apos;enregistrement et son niveau de parole</translation>
    </message>
    <message>
        <source>Relative to loudest</source>
        <translation>Par rapport au plus fort</translation>
    </message>
    <message>
        <source>dB below the loudest peak</source>
        <translation>dB sous la crête la plus forte</translation>
    </message>
    <message>
        <source>dB of full scale, as level meters show it</source>
        <translation>dB de la pleine échelle, comme l&apos;affichent les VU-mètres</translation>
    </message>
    <message>
        <source>Find pauses by:</source>
        <translation>Trouver les pauses par :</translation>
    </message>
    <message>
        <source>Speech mode finds each pause from how the speech around it falls</source>
        <translation>Le mode Parole trouve chaque pause d&apos;après la baisse de la parole autour d&apos;elle</translation>
    </message>
    <message>
        <source>No levels measured yet</source>
        <translation>Aucun niveau mesuré pour l&apos;instant</translation>
    </message>
    <message>
        <source>Noise floor %1 dBFS, speech %2 dBFS, automatic threshold %3 dBFS</source>
        <translation>Bruit de fond %1 dBFS, parole %2 dBFS, seuil automatique %3 dBFS</translation>
    </message>
    <message>
        <source>Levels are peaks until the waveform has been measured.</source>
        <translation>Les niveaux sont des crêtes tant que la forme d&apos;onde n&apos;est pas mesurée.</translation>
    </message>
    <message>
        <source>Levels are short-time RMS over %1 ms, as level meters show them; &quot;Relative to loudest&quot; compares the peaks.</source>
        <translation>Les niveaux sont des RMS à court terme sur %1 ms, comme les affichent les VU-mètres ; « Par rapport au plus fort » compare les crêtes.</translation>
    </message>
</context>
<context>
    <name>SilenceSettingsOpener</name>
    <message>
        <source>&lt;a href=&quot;settings&quot;&gt;Detection settings...&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;settings&quot;&gt;Réglages de détection...&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>SilenceText</name>
    <message>
        <source>the automatic threshold</source>
        <translation>le seuil automatique</translation>
    </message>
    <message>
        <source>%1 dB relative to the loudest</source>
        <translation>%1 dB par rapport au plus fort</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>No clips to add: every one overlaps a clip that is kept</source>
        <translation>Aucun clip à ajouter : chacun chevauche un clip gardé</translation>
    </message>
    <message>
        <source>1 clip, %1 s long</source>
        <translation>1 clip de %1 s</translation>
    </message>
    <message>
        <source>%1 clips, shortest %2 s, longest %3 s</source>
        <translation>%1 clips, le plus court %2 s, le plus long %3 s</translation>
    </message>
    <message>
        <source>No silence below %1 found</source>
        <translation>Aucun silence sous %1 trouvé</translation>
    </message>
    <message>
        <source>No sound above %1 found: no clips</source>
        <translation>Aucun son dépassant %1 trouvé : aucun clip</translation>
    </message>
    <message>
        <source>No sound longer than %1 ms between the silences: no clips</source>
        <translation>Aucun son de plus de %1 ms entre les silences : aucun clip</translation>
    </message>
    <message>
        <source>No pause between sentences found</source>
        <translation>Aucune pause entre les phrases trouvée</translation>
    </message>
    <message>
        <source>No speech found: no clips</source>
        <translation>Aucune parole trouvée : aucun clip</translation>
    </message>
</context>
<context>
    <name>SubcommandParser</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show no progress and no summary; errors and notes still go to standard error.</source>
        <translation>N&apos;afficher ni progression ni résumé ; les erreurs et remarques vont toujours sur la sortie d&apos;erreur.</translation>
    </message>
    <message>
        <source>Also trace what is done, such as each FFmpeg command line (the tarnwick.* logging categories).</source>
        <translation>Tracer aussi ce qui est fait, comme chaque ligne de commande FFmpeg (les catégories de journal tarnwick.*).</translation>
    </message>
    <message>
        <source>--quiet and --verbose exclude each other.</source>
        <translation>--quiet et --verbose s&apos;excluent.</translation>
    </message>
    <message>
        <source>the %1 argument is missing.</source>
        <translation>l&apos;argument %1 manque.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>argument inattendu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1: %2
Usage: tarnwick-cli %1 %3
Try &apos;tarnwick-cli %1 --help&apos; for more information.</source>
        <translation>%1 : %2
Usage : tarnwick-cli %1 %3
&apos;tarnwick-cli %1 --help&apos; en dit plus.</translation>
    </message>
    <message>
        <source>--%1: &apos;%2&apos; is not a whole number from %3 to %4.</source>
        <translation>--%1 : &apos;%2&apos; n&apos;est pas un nombre entier de %3 à %4.</translation>
    </message>
    <message>
        <source>Usage: tarnwick-cli %1 %2

%3</source>
        <translation>Usage : tarnwick-cli %1 %2

%3</translation>
    </message>
</context>
<context>
    <name>TransportController</name>
    <message>
        <source>Jump to start</source>
        <translation>Aller au début</translation>
    </message>
    <message>
        <source>Jump to end</source>
        <translation>Aller à la fin</translation>
    </message>
    <message>
        <source>Centered on playhead</source>
        <translation>Centré sur la tête de lecture</translation>
    </message>
    <message>
        <source>Snap disabled</source>
        <translation>Magnétisme désactivé</translation>
    </message>
    <message>
        <source>Snap to grid enabled</source>
        <translation>Magnétisme de la grille activé</translation>
    </message>
    <message>
        <source>Precision zoom - Press Z to return to overview</source>
        <translation>Zoom de précision - Z revient à la vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Overview mode</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Show &amp;Peak Indicators</source>
        <translation>Afficher les &amp;pics</translation>
    </message>
    <message>
        <source>&amp;Snap Settings</source>
        <translation>Ma&amp;gnétisme</translation>
    </message>
    <message>
        <source>Snap &amp;Off</source>
        <translation>&amp;Désactivé</translation>
    </message>
    <message>
        <source>Snap to &amp;Grid</source>
        <translation>Sur la &amp;grille</translation>
    </message>
    <message>
        <source>Snap to &amp;Regions</source>
        <translation>Sur les &amp;régions</translation>
    </message>
    <message>
        <source>Snap to &amp;Both</source>
        <translation>Grille &amp;et régions</translation>
    </message>
    <message>
        <source>Snap Edges to &amp;Zero Crossings</source>
        <translation>Bords aux &amp;passages par zéro</translation>
    </message>
    <message>
        <source>Color &amp;Theme</source>
        <translation>&amp;Thème de couleurs</translation>
    </message>
    <message>
        <source>&amp;Dark (Default)</source>
        <translation>&amp;Sombre (par défaut)</translation>
    </message>
    <message>
        <source>&amp;Classic Blue</source>
        <translation>Bleu &amp;classique</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Haut contraste</translation>
    </message>
    <message>
        <source>&amp;Sunset</source>
        <translation>Co&amp;ucher de soleil</translation>
    </message>
    <message>
        <source>&amp;Ocean</source>
        <translation>Océa&amp;n</translation>
    </message>
    <message>
        <source>Theme: Dark</source>
        <translation>Thème : Sombre</translation>
    </message>
    <message>
        <source>Theme: Classic Blue</source>
        <translation>Thème : Bleu classique</translation>
    </message>
    <message>
        <source>Theme: High Contrast</source>
        <translation>Thème : Haut contraste</translation>
    </message>
    <message>
        <source>Theme: Sunset</source>
        <translation>Thème : Coucher de soleil</translation>
    </message>
    <message>
        <source>Theme: Ocean</source>
        <translation>Thème : Océan</translation>
    </message>
    <message>
        <source>Compact Clip &amp;List</source>
        <translation>Liste de c&amp;lips compacte</translation>
    </message>
    <message>
        <source>&amp;Highlight Silent Regions</source>
        <translation>Mettre en évidence les &amp;silences</translation>
    </message>
    <message>
        <source>&amp;Teal</source>
        <translation>Bleu-&amp;vert</translation>
    </message>
    <message>
        <source>&amp;Graphite</source>
        <translation>&amp;Graphite</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>C&amp;lair</translation>
    </message>
    <message>
        <source>Theme: Teal</source>
        <translation>Thème : Bleu-vert</translation>
    </message>
    <message>
        <source>Theme: Graphite</source>
        <translation>Thème : Graphite</translation>
    </message>
    <message>
        <source>Theme: Light</source>
        <translation>Thème : Clair</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>Appar&amp;ence</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>S&amp;ystème</translation>
    </message>
    <message>
        <source>Clip List Follo&amp;ws Playhead</source>
        <translation>La liste des clips s&amp;uit la tête de lecture</translation>
    </message>
    <message>
        <source>Show Cha&amp;nnels</source>
        <translation>Afficher les ca&amp;naux</translation>
    </message>
</context>
<context>
    <name>WaveformLoader</name>
    <message>
        <source>FFmpeg decoded no samples</source>
        <translation>FFmpeg n&apos;a décodé aucun échantillon</translation>
    </message>
</context>
<context>
    <name>WaveformLoadingStatus</name>
    <message>
        <source>Loading waveform...</source>
        <translation>Chargement de la forme d&apos;onde...</translation>
    </message>
    <message>
        <source>Waveform</source>
        <translation>Forme d&apos;onde</translation>
    </message>
</context>
<context>
    <name>WaveformOverlay</name>
    <message>
        <source>Drag to scroll | Shift+Drag or Middle-click to pan</source>
        <translation>Glisser pour défiler | Maj+glisser ou clic du milieu pour déplacer</translation>
    </message>
</context>
<context>
    <name>WaveformWidget</name>
    <message>
        <source>Load an audio file to begin</source>
        <translation>Chargez un fichier audio pour commencer</translation>
    </message>
</context>
</TS>
