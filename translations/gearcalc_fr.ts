<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>gearcalc</name>
    <message>
        <source> (with the stud in the slot: %1)</source>
        <translation> (axe intermédiaire dans la lumière : %1)</translation>
    </message>
    <message>
        <source>%1 / %2 (two gears)</source>
        <translation>%1 / %2 (deux engrenages)</translation>
    </message>
    <message>
        <source>%1 TPI</source>
        <translation>%1 F/po</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, a number out of range.</source>
        <translation>%1 contient « %2 », un nombre hors des limites.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a finite number.</source>
        <translation>%1 contient « %2 », qui n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>%1 contient « %2 », qui n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: a number of starts is a whole number from 1 to 99.</source>
        <translation>%1 contient « %2 » : un nombre de filets est un nombre entier de 1 à 99.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: a pitch cannot be negative.</source>
        <translation>%1 contient « %2 » : un pas ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: a tooth count cannot be negative.</source>
        <translation>%1 contient « %2 » : un nombre de dents ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: it cannot be negative.</source>
        <translation>%1 contient « %2 » : il ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: it must be a whole number of teeth.</source>
        <translation>%1 contient « %2 » : il doit être un nombre entier de dents.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: it must be greater than 0.</source>
        <translation>%1 contient « %2 » : il doit être plus grand que 0.</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 starts of %2</source>
        <translation>%1 filets de %2</translation>
    </message>
    <message>
        <source>%1 to %2 mm</source>
        <translation>de %1 à %2 mm</translation>
    </message>
    <message>
        <source>%1 µm over %2 mm</source>
        <translation>%1 µm sur %2 mm</translation>
    </message>
    <message>
        <source>+/- %</source>
        <translation>+/- %</translation>
    </message>
    <message>
        <source>/inch</source>
        <translation>/pouce</translation>
    </message>
    <message>
        <source>16 Tpi</source>
        <translation>16 F/po</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>A = %1: on the spindle&apos;s gear shaft</source>
        <translation>A = %1 : sur l&apos;arbre de la broche</translation>
    </message>
    <message>
        <source>A drives D through an idler on the stud</source>
        <translation>A entraîne D par une roue intermédiaire sur l&apos;axe intermédiaire</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add the %1-tooth gear to your list, %2?
The change is stored in the gear-set file at once.</source>
        <translation>Ajouter l&apos;engrenage de %1 dents à votre liste, %2 ?
Le changement est enregistré tout de suite dans le fichier des jeux d&apos;engrenages.</translation>
    </message>
    <message>
        <source>Add to my list</source>
        <translation>Ajouter à ma liste</translation>
    </message>
    <message>
        <source>Another window changed this gear set. This window now shows what is stored, with your latest change.</source>
        <translation>Une autre fenêtre a modifié ce jeu d&apos;engrenages. La fenêtre montre maintenant ce qui est enregistré, avec votre dernière modification.</translation>
    </message>
    <message>
        <source>Another window deleted this gear set, so your latest change could not be saved. This window now shows what is stored.</source>
        <translation>Une autre fenêtre a supprimé ce jeu d&apos;engrenages : votre dernière modification n&apos;a pas pu être enregistrée. La fenêtre montre maintenant ce qui est enregistré.</translation>
    </message>
    <message>
        <source>Any gear can serve as the idler, the smallest being %1; enter the distance from the spindle to the lead screw to know which one reaches.</source>
        <translation>Tout engrenage peut servir de roue intermédiaire, le plus petit est %1 ; indiquer l&apos;entraxe broche – vis mère pour savoir lequel atteint.</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>B = %1 and C = %2: together on the stud, B meshing A</source>
        <translation>B = %1 et C = %2 : ensemble sur l&apos;axe intermédiaire, B engrène avec A</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copy this set</source>
        <translation>Copier ce jeu</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>D = %1: on the lead screw</source>
        <translation>D = %1 : sur la vis mère</translation>
    </message>
    <message>
        <source>D = %1: on the lead screw, meshing C</source>
        <translation>D = %1 : sur la vis mère, engrène avec C</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete gear set %1 from the file? It cannot be brought back.</source>
        <translation>Supprimer le jeu d&apos;engrenages %1 du fichier ? Il ne pourra pas être rétabli.</translation>
    </message>
    <message>
        <source>Delete this set</source>
        <translation>Supprimer ce jeu</translation>
    </message>
    <message>
        <source>Deviation: %1</source>
        <translation>Écart : %1</translation>
    </message>
    <message>
        <source>Deviation: %1; lead error %2 µm over %3 mm</source>
        <translation>Écart : %1 ; erreur de pas %2 µm sur %3 mm</translation>
    </message>
    <message>
        <source>ENTER PITCH TO CALCULATE</source>
        <translation>ENTRER LA PAS DE FILETS À CALCULER</translation>
    </message>
    <message>
        <source>End modification</source>
        <translation>Modification terminée</translation>
    </message>
    <message>
        <source>Enter the distance from the spindle to the lead screw to know whether the train mounts.</source>
        <translation>Indiquer l&apos;entraxe broche – vis mère pour savoir si le train se monte.</translation>
    </message>
    <message>
        <source>Error µm/25 mm</source>
        <translation>Erreur µm/25 mm</translation>
    </message>
    <message>
        <source>Exact</source>
        <translation>Exacts</translation>
    </message>
    <message>
        <source>Exact trains</source>
        <translation>Trains exacts</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Fichier non enregistré</translation>
    </message>
    <message>
        <source>Gear %1</source>
        <translation>Engrenage %1</translation>
    </message>
    <message>
        <source>Gear box %1</source>
        <translation>La case d&apos;engrenage %1</translation>
    </message>
    <message>
        <source>Gear-set file</source>
        <translation>Fichier des jeux d&apos;engrenages</translation>
    </message>
    <message>
        <source>Gears calculation for threading on Mini Metal Lathe     V 1.06</source>
        <translation>Calcul des engrenages pour faire des filets sur un Mini Tour à métal     V 1.06</translation>
    </message>
    <message>
        <source>Gears set available</source>
        <translation>Liste des engrenages disponibles</translation>
    </message>
    <message>
        <source>Gears: %1 — lead screw: %2</source>
        <translation>Engrenages : %1 — vis mère : %2</translation>
    </message>
    <message>
        <source>Idler: %1, the smallest gear of the list that reaches; the stud %2 mm from the spindle and %3 mm from the lead screw.</source>
        <translation>Roue intermédiaire : %1, le plus petit engrenage de la liste qui atteint ; l&apos;axe intermédiaire à %2 mm de la broche et à %3 mm de la vis mère.</translation>
    </message>
    <message>
        <source>If B=0 and C=0 then B can be any gear</source>
        <translation>Si B=0 et C=0 alors B peut être n&apos;importe quel engrenage</translation>
    </message>
    <message>
        <source>If you find an error or want to suggest an improvement, please send me an E-mail with an example of the error or explanation of your suggestion.</source>
        <translation>Si vous trouvez des erreur ou que vous pensez à des améliorations, envoyez moi un petit mail explicatif.</translation>
    </message>
    <message>
        <source>If you find some langage mistake, please forgive me. I don&apos;t speak english very well. Thank you                                         Orvan</source>
        <translation>J&apos;espère que je n&apos;ai pas fait de faute dans les textes. Si oui, pardonnez-moi.                    Merci                                         Orvan</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Erreur de saisie</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Lead screw</source>
        <translation>Vis mère</translation>
    </message>
    <message>
        <source>Lead screw pitch</source>
        <translation>Pas de la vis mère</translation>
    </message>
    <message>
        <source>Length for the error (mm)</source>
        <translation>Longueur pour l&apos;erreur (mm)</translation>
    </message>
    <message>
        <source>List as it stands: %1 threads exact, %2 within 0.01 %.</source>
        <translation>Liste actuelle : %1 filetages exacts, %2 à 0,01 % près.</translation>
    </message>
    <message>
        <source>Made with C++ and Qt</source>
        <translation>Réalisé en C++ avec Qt</translation>
    </message>
    <message>
        <source>Makes exact</source>
        <translation>Rend exacts</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Modify list of gears</source>
        <translation>Modification de la liste</translation>
    </message>
    <message>
        <source>Module (mm)</source>
        <translation>Module (mm)</translation>
    </message>
    <message>
        <source>NOTE:                          Some gears sets giving in the result area may be unusable on your lathe. This program can be used to calculate gears for a wide range of lathes and also a wide range of gears set.</source>
        <translation>NOTE:                          Certaines combinaisons d&apos;engrenages peuvent être inutilisable sur votre tour.                            Ce logiciel a été conçu pour une grande variété de tours et d&apos;engrenages</translation>
    </message>
    <message>
        <source>No change will be saved for the rest of this session.</source>
        <translation>Aucune modification ne sera enregistrée jusqu&apos;à la fin de la session.</translation>
    </message>
    <message>
        <source>No gear of the list besides A and D can serve as the idler between A and D %1 mm apart.</source>
        <translation>Aucun engrenage de la liste, hors A et D, ne peut servir de roue intermédiaire entre A et D à %1 mm l&apos;un de l&apos;autre.</translation>
    </message>
    <message>
        <source>No gear train within ±0.5 %</source>
        <translation>Aucun train d&apos;engrenages à ±0,5 %</translation>
    </message>
    <message>
        <source>No other gear of the list can serve as the idler between A and D.</source>
        <translation>Aucun autre engrenage de la liste ne peut servir de roue intermédiaire entre A et D.</translation>
    </message>
    <message>
        <source>Number of starts</source>
        <translation>Nombre de filets</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Pitch to calculate</source>
        <translation>Pas à calculer</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>README : Reporting a fault</source>
        <translation>README : Signaler une erreur</translation>
    </message>
    <message>
        <source>Real lead (%3 starts): %1 mm — %2 TPI</source>
        <translation>Pas réel de l&apos;hélice (%3 filets) : %1 mm — %2 F/po</translation>
    </message>
    <message>
        <source>Real pitch</source>
        <translation>Pas réel</translation>
    </message>
    <message>
        <source>Real pitch: %1 mm — %2 TPI</source>
        <translation>Pas réel : %1 mm — %2 F/po</translation>
    </message>
    <message>
        <source>Result %1, %2</source>
        <translation>Résultat %1, %2</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>Save as PDF…</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Search cancelled</source>
        <translation>Recherche annulée</translation>
    </message>
    <message>
        <source>Shop page</source>
        <translation>Fiche d&apos;atelier</translation>
    </message>
    <message>
        <source>Shown: %1 on the %2 lead screw; press %3</source>
        <translation>Affiché : %1 sur la vis mère de %2 ; appuyez sur %3</translation>
    </message>
    <message>
        <source>Spindle</source>
        <translation>Broche</translation>
    </message>
    <message>
        <source>Spindle to lead screw (mm)</source>
        <translation>Entraxe broche – vis mère (mm)</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Filets</translation>
    </message>
    <message>
        <source>Stud</source>
        <translation>Axe interm.</translation>
    </message>
    <message>
        <source>Stud to lead screw, from (mm)</source>
        <translation>Axe intermédiaire à la vis mère, de (mm)</translation>
    </message>
    <message>
        <source>Teeth</source>
        <translation>Dents</translation>
    </message>
    <message>
        <source>Teeth from</source>
        <translation>Dents de</translation>
    </message>
    <message>
        <source>The box &quot;%1&quot; holds &quot;%2&quot;, more than &quot;%3&quot; in the box &quot;%4&quot;.</source>
        <translation>La case « %1 » contient « %2 », plus que « %3 » dans la case « %4 ».</translation>
    </message>
    <message>
        <source>The box &quot;%1&quot; holds &quot;%2&quot;, which is not a whole number of teeth.</source>
        <translation>La case « %1 » contient « %2 », qui n&apos;est pas un nombre entier de dents.</translation>
    </message>
    <message>
        <source>The box &quot;%1&quot; holds &quot;%2&quot;: %3 teeth at most.</source>
        <translation>La case « %1 » contient « %2 » : %3 dents au plus.</translation>
    </message>
    <message>
        <source>The box &quot;%1&quot; holds &quot;%2&quot;: a gear has 1 tooth or more.</source>
        <translation>La case « %1 » contient « %2 » : un engrenage a au moins 1 dent.</translation>
    </message>
    <message>
        <source>The box &quot;%1&quot; is empty.</source>
        <translation>La case « %1 » est vide.</translation>
    </message>
    <message>
        <source>The calculation was not started.</source>
        <translation>Le calcul n&apos;a pas été lancé.</translation>
    </message>
    <message>
        <source>The length</source>
        <translation>La longueur</translation>
    </message>
    <message>
        <source>The module</source>
        <translation>Le module</translation>
    </message>
    <message>
        <source>The number of starts</source>
        <translation>Le nombre de filets</translation>
    </message>
    <message>
        <source>The pitch to calculate</source>
        <translation>Le pas à calculer</translation>
    </message>
    <message>
        <source>The spindle to lead screw distance</source>
        <translation>L&apos;entraxe broche – vis mère</translation>
    </message>
    <message>
        <source>The train cannot mount: the stud at %1 mm from the lead screw falls outside the slot (%2).</source>
        <translation>Le train ne se monte pas : l&apos;axe intermédiaire à %1 mm de la vis mère tombe hors de la lumière (%2).</translation>
    </message>
    <message>
        <source>The train cannot mount: the two pairs differ by %1 mm, more than the %2 mm from the spindle to the lead screw.</source>
        <translation>Le train ne se monte pas : les deux paires diffèrent de %1 mm, plus que les %2 mm entre la broche et la vis mère.</translation>
    </message>
    <message>
        <source>The train cannot mount: the two pairs reach only %1 mm together, less than the %2 mm from the spindle to the lead screw.</source>
        <translation>Le train ne se monte pas : les deux paires n&apos;atteignent ensemble que %1 mm, moins que les %2 mm entre la broche et la vis mère.</translation>
    </message>
    <message>
        <source>The train mounts: the stud %1 mm from the spindle and %2 mm from the lead screw.</source>
        <translation>Le train se monte : l&apos;axe intermédiaire à %1 mm de la broche et à %2 mm de la vis mère.</translation>
    </message>
    <message>
        <source>The window shows the initial gear list instead.</source>
        <translation>La fenêtre montre à la place la liste d&apos;engrenages initiale.</translation>
    </message>
    <message>
        <source>This train cannot index the %1 starts: A has %2 teeth, not a multiple of %1. A train whose A is a multiple of %1 can.</source>
        <translation>Ce train ne peut pas diviser les %1 filets : A a %2 dents, qui ne sont pas un multiple de %1. Un train dont A est un multiple de %1 le peut.</translation>
    </message>
    <message>
        <source>Thread</source>
        <translation>Filetage</translation>
    </message>
    <message>
        <source>Threading chart</source>
        <translation>Tableau des filetages</translation>
    </message>
    <message>
        <source>Train %1 is no longer among the results.</source>
        <translation>Le train %1 n&apos;est plus dans les résultats.</translation>
    </message>
    <message>
        <source>Train %1: %2</source>
        <translation>Train %1 : %2</translation>
    </message>
    <message>
        <source>Train card</source>
        <translation>Fiche du train</translation>
    </message>
    <message>
        <source>Trying every candidate gear on the chart…</source>
        <translation>Chaque engrenage candidat est essayé sur le tableau…</translation>
    </message>
    <message>
        <source>WARNING!!! This software is to be used at your own risk. No accuracy is stated nor is implied. If you are not agree with this statement, click on EXIT now.</source>
        <translation>ATTENTION!!! Vous utilisez ce programme à vos risques. Aucune garantie de bon fonctionnement n&apos;est donnée. Si vous n&apos;êtes pas d&apos;accord, cliquez sur QUITTER immédiatement.</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Où</translation>
    </message>
    <message>
        <source>Which gear to add?</source>
        <translation>Quel engrenage ajouter ?</translation>
    </message>
    <message>
        <source>Within 0.01 %</source>
        <translation>À 0,01 % près</translation>
    </message>
    <message>
        <source>deviation in %</source>
        <translation>écart en %</translation>
    </message>
    <message>
        <source>exact</source>
        <translation>exact</translation>
    </message>
    <message>
        <source>from %1 mm</source>
        <translation>à partir de %1 mm</translation>
    </message>
    <message>
        <source>in place of the %1 in box %2</source>
        <translation>à la place du %1 de la case %2</translation>
    </message>
    <message>
        <source>in the empty box %1</source>
        <translation>dans la case vide %1</translation>
    </message>
    <message>
        <source>no train</source>
        <translation>aucun train</translation>
    </message>
    <message>
        <source>number</source>
        <translation>numéro</translation>
    </message>
    <message>
        <source>page %1 / %2</source>
        <translation>page %1 / %2</translation>
    </message>
    <message>
        <source>real pitch</source>
        <translation>Pas réel</translation>
    </message>
    <message>
        <source>real pitch</source>
        <comment>a grid column, as assistive tools read it</comment>
        <translation>pas réel</translation>
    </message>
    <message>
        <source>the idler</source>
        <translation>la roue intermédiaire</translation>
    </message>
    <message>
        <source>threading-chart</source>
        <translation>tableau-des-filetages</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>to (mm)</source>
        <translation>à (mm)</translation>
    </message>
    <message>
        <source>tpi</source>
        <translation>F/po</translation>
    </message>
    <message>
        <source>up to %1 mm</source>
        <translation>jusqu&apos;à %1 mm</translation>
    </message>
    <message>
        <source>µm/25 mm</source>
        <translation>µm/25 mm</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <source>it could not be created</source>
        <translation>il n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>the link points to nothing</source>
        <translation>le lien symbolique ne mène à rien</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a file</source>
        <translation>c&apos;est un tube nommé, un périphérique ou une socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <translation>ce n&apos;est pas une base de données SQLite</translation>
    </message>
    <message>
        <source>it has no table &quot;%1&quot;</source>
        <translation>il n&apos;a pas de table « %1 »</translation>
    </message>
    <message>
        <source>its &quot;Lathes&quot; is not a table</source>
        <translation>son « Lathes » n&apos;est pas une table</translation>
    </message>
    <message>
        <source>its table &quot;Lathes&quot; lacks the fields %1</source>
        <translation>sa table « Lathes » n&apos;a pas les champs %1</translation>
    </message>
    <message>
        <source>its table &quot;Gears&quot; lacks the fields %1</source>
        <translation>sa table « Gears » n&apos;a pas les champs %1</translation>
    </message>
    <message>
        <source>its table &quot;Gears&quot; holds no gear set</source>
        <translation>sa table « Gears » ne contient aucun jeu d&apos;engrenages</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>il est en lecture seule</translation>
    </message>
    <message>
        <source>its folder is read-only</source>
        <translation>son dossier est en lecture seule</translation>
    </message>
    <message>
        <source>an interrupted save could not be undone, as the file is read-only</source>
        <translation>un enregistrement interrompu n&apos;a pas pu être annulé, car le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>another program (perhaps a second copy of this one) kept it locked too long</source>
        <translation>un autre programme (peut-être une seconde copie de celui-ci) l&apos;a gardé verrouillé trop longtemps</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>it was moved or deleted since it was opened</source>
        <translation>il a été déplacé ou supprimé depuis son ouverture</translation>
    </message>
    <message>
        <source>it holds lines that this program did not write</source>
        <translation>il contient des lignes que ce programme n&apos;a pas écrites</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>a change could not be written to it</source>
        <translation>une modification n&apos;a pas pu y être écrite</translation>
    </message>
    <message>
        <source>File %1: %2.</source>
        <translation>Fichier %1 : %2.</translation>
    </message>
    <message>
        <source>What is on screen stays as it is.</source>
        <translation>Ce qui est à l&apos;écran reste tel quel.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>The preferences will be kept for this session only.</source>
        <translation>Les préférences ne seront gardées que jusqu&apos;à la fin de la session.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: a pitch of 0 cuts no thread.</source>
        <translation>%1 contient « %2 » : un pas de 0 ne donne aucun filet.</translation>
    </message>
    <message>
        <source>The train cannot mount: %1&apos;s tips come %2 mm into the spindle shaft&apos;s clearance.</source>
        <translation>Le train ne se monte pas : les dents de %1 entrent de %2 mm dans le dégagement de l&apos;arbre de la broche.</translation>
    </message>
    <message>
        <source>The train cannot mount: %1&apos;s tips come %2 mm into the lead screw&apos;s clearance.</source>
        <translation>Le train ne se monte pas : les dents de %1 entrent de %2 mm dans le dégagement de la vis mère.</translation>
    </message>
    <message>
        <source>The train cannot mount: the tips of A and D overlap by %1 mm.</source>
        <translation>Le train ne se monte pas : les dents de A et de D se chevauchent de %1 mm.</translation>
    </message>
    <message>
        <source>The train cannot mount: %1 = %2 is larger than the largest gear the cover takes (%3).</source>
        <translation>Le train ne se monte pas : %1 = %2 dépasse le plus grand engrenage que le carter accepte (%3).</translation>
    </message>
    <message>
        <source>Idler: %1, the gear of the list that puts the stud nearest the middle of the slot; the stud %2 mm from the spindle and %3 mm from the lead screw.</source>
        <translation>Roue intermédiaire : %1, l&apos;engrenage de la liste qui met l&apos;axe intermédiaire au plus près du milieu de la lumière ; l&apos;axe intermédiaire à %2 mm de la broche et à %3 mm de la vis mère.</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: it must lie between %3 and %4.</source>
        <translation>%1 contient « %2 » : il doit être compris entre %3 et %4.</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <source>The shop page does not fit on one page, even in 10 pt type. Use the normal printout, on as many pages as the chart needs?</source>
        <translation>La page d&apos;atelier ne tient pas sur une page, même en corps 10. Utiliser l&apos;impression normale, sur autant de pages que le tableau en demande ?</translation>
    </message>
    <message>
        <source>Normal printout</source>
        <translation>Impression normale</translation>
    </message>
    <message>
        <source>Lathe: %1</source>
        <translation>Tour : %1</translation>
    </message>
    <message>
        <source>module %1 mm</source>
        <translation>module %1 mm</translation>
    </message>
    <message>
        <source>spindle to lead screw %1 mm</source>
        <translation>entraxe broche – vis mère %1 mm</translation>
    </message>
    <message>
        <source>any gear</source>
        <translation>au choix</translation>
    </message>
    <message>
        <source>no idler fits</source>
        <translation>aucune roue intermédiaire ne convient</translation>
    </message>
    <message>
        <source>%1 µm</source>
        <translation>%1 µm</translation>
    </message>
    <message>
        <source>With %1 in box %2 (not in your list)</source>
        <translation>Avec %1 dans la case %2 (absent de votre liste)</translation>
    </message>
    <message>
        <source>With %1 in place of the %2 in box %3 (not in your list)</source>
        <translation>Avec %1 à la place du %2 de la case %3 (absent de votre liste)</translation>
    </message>
    <message>
        <source>converts between metric and inch</source>
        <translation>convertit entre métrique et pouce</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1, %2 starts (lead %3)</source>
        <translation>%1, %2 filets (pas de l&apos;hélice %3)</translation>
    </message>
    <message>
        <source>Judged for the gears: %1</source>
        <translation>Jugé pour les engrenages : %1</translation>
    </message>
    <message>
        <source>Gear ratio: %1</source>
        <translation>Rapport des engrenages : %1</translation>
    </message>
    <message>
        <source>Between the %1 starts A turns by %2 teeth: its %3 teeth divided by the %1 starts.
1. Swing the banjo (or %4) out of mesh with A.
2. Turn the spindle until A has moved %2 teeth: mark a tooth of A and a fixed point beside it, and count the teeth that pass.
3. Mesh %4 with A again, and cut the next start.</source>
        <translation>Entre les %1 filets, A tourne de %2 dents : ses %3 dents divisées par les %1 filets.
1. Écarter la lyre (ou %4) pour la sortir de l&apos;engrènement avec A.
2. Tourner la broche jusqu&apos;à ce que A ait avancé de %2 dents : marquer une dent de A et un repère fixe à côté, et compter les dents qui passent.
3. Remettre %4 en prise avec A, et tailler le filet suivant.</translation>
    </message>
    <message>
        <source>%1 starts: lead %2</source>
        <translation>%1 filets : pas de l&apos;hélice %2</translation>
    </message>
    <message>
        <source>Lathe</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Autre :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Le nom</translation>
    </message>
    <message>
        <source>The lead screw</source>
        <translation>La vis mère</translation>
    </message>
    <message>
        <source>Clearance around the spindle&apos;s shaft (mm)</source>
        <translation>Dégagement autour de l&apos;arbre de la broche (mm)</translation>
    </message>
    <message>
        <source>The clearance around the spindle&apos;s shaft</source>
        <translation>Le dégagement autour de l&apos;arbre de la broche</translation>
    </message>
    <message>
        <source>Clearance around the lead screw (mm)</source>
        <translation>Dégagement autour de la vis mère (mm)</translation>
    </message>
    <message>
        <source>The clearance around the lead screw</source>
        <translation>Le dégagement autour de la vis mère</translation>
    </message>
    <message>
        <source>Largest gear the cover takes (teeth)</source>
        <translation>Plus grand engrenage sous le carter (dents)</translation>
    </message>
    <message>
        <source>The largest gear</source>
        <translation>Le plus grand engrenage</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: give it in mm or in threads per inch, as 2mm or 8tpi.</source>
        <translation>%1 contient « %2 » : donnez-la en mm ou en filets par pouce, comme 2mm ou 8tpi.</translation>
    </message>
    <message>
        <source>%1 Tpi</source>
        <translation>%1 F/po</translation>
    </message>
    <message>
        <source>this lathe</source>
        <translation>ce tour</translation>
    </message>
    <message>
        <source>Lathe…</source>
        <translation>Tour…</translation>
    </message>
    <message>
        <source>Idler on the stud: %1</source>
        <translation>Engrenage intermédiaire sur l&apos;axe : %1</translation>
    </message>
    <message>
        <source>1 train within 0.5 % does not mount on %1</source>
        <translation>1 train à 0,5 % près ne se monte pas sur %1</translation>
    </message>
    <message>
        <source>%1 trains within 0.5 % do not mount on %2</source>
        <translation>%1 trains à 0,5 % près ne se montent pas sur %2</translation>
    </message>
    <message>
        <source>%1 was not moved into the lathe of this gear set, and stays in the preferences. %2</source>
        <translation>%1 n&apos;a pas été déplacé dans le tour de ce jeu d&apos;engrenages et reste dans les préférences. %2</translation>
    </message>
    <message>
        <source>Once the lathe&apos;s own box holds a value, the preferences drop theirs at the next start.</source>
        <translation>Dès que la case du tour contient une valeur, les préférences abandonnent la leur au démarrage suivant.</translation>
    </message>
    <message>
        <source>slot %1</source>
        <translation>lumière %1</translation>
    </message>
    <message>
        <source>A name of your own for this lathe, which the train card and the chart show.</source>
        <translation>Un nom de votre choix pour ce tour, que la fiche du train et le tableau affichent.</translation>
    </message>
    <message>
        <source>The pitch of the lead screw, as the lathe&apos;s plate gives it or counted along the screw over 25 mm or an inch: 1.5 mm, 16 Tpi, or another typed after &quot;Other:&quot; (2mm, 8tpi).</source>
        <translation>Le pas de la vis mère, tel que la plaque du tour le donne ou compté le long de la vis sur 25 mm ou un pouce : 1,5 mm, 16 F/po, ou un autre tapé après « Autre : » (2mm, 8tpi).</translation>
    </message>
    <message>
        <source>The module of the change gears, as their maker gives it: a gear&apos;s outside diameter in mm divided by its teeth plus 2. 1 mm when blank.</source>
        <translation>Le module des engrenages de rechange, tel que leur fabricant le donne : le diamètre extérieur d&apos;un engrenage en mm divisé par son nombre de dents plus 2. 1 mm si la case est vide.</translation>
    </message>
    <message>
        <source>From the centre of the shaft that carries gear A (on a lathe with a tumbler, its output shaft, not the spindle) to the centre of the lead screw, in mm.</source>
        <translation>Du centre de l&apos;arbre qui porte l&apos;engrenage A (sur un tour à inverseur, son arbre de sortie, pas la broche) au centre de la vis mère, en mm.</translation>
    </message>
    <message>
        <source>From the centre of the lead screw to the centre of the stud, with the stud as near the lead screw as the banjo lets it go, in mm.</source>
        <translation>Du centre de la vis mère au centre de l&apos;axe intermédiaire, l&apos;axe aussi près de la vis mère que la lyre le permet, en mm.</translation>
    </message>
    <message>
        <source>From the centre of the lead screw to the centre of the stud, with the stud as far from the lead screw as the banjo lets it go, in mm.</source>
        <translation>Du centre de la vis mère au centre de l&apos;axe intermédiaire, l&apos;axe aussi loin de la vis mère que la lyre le permet, en mm.</translation>
    </message>
    <message>
        <source>How near the centre of the shaft that carries A the teeth of a gear on the stud or on the lead screw may come: the radius of that shaft&apos;s boss, key and nut, in mm. 8 mm when blank.</source>
        <translation>Jusqu&apos;où les dents d&apos;un engrenage de l&apos;axe intermédiaire ou de la vis mère peuvent approcher du centre de l&apos;arbre qui porte A : le rayon du moyeu, de la clavette et de l&apos;écrou de cet arbre, en mm. 8 mm si la case est vide.</translation>
    </message>
    <message>
        <source>How near the centre of the lead screw the teeth of a gear on the stud or on A&apos;s shaft may come: the radius of the lead screw&apos;s boss, key and nut, in mm. 8 mm when blank.</source>
        <translation>Jusqu&apos;où les dents d&apos;un engrenage de l&apos;axe intermédiaire ou de l&apos;arbre de A peuvent approcher du centre de la vis mère : le rayon du moyeu, de la clavette et de l&apos;écrou de la vis mère, en mm. 8 mm si la case est vide.</translation>
    </message>
    <message>
        <source>The most teeth of a gear that still fits under the gear cover, counted on your largest gear that does. No limit when blank.</source>
        <translation>Le plus grand nombre de dents d&apos;un engrenage qui tient encore sous le carter, compté sur votre plus grand engrenage qui y tient. Aucune limite si la case est vide.</translation>
    </message>
    <message>
        <source>The length of thread over which the lead error is given, in mm: about the length of the nut you will fit. 25 mm when blank.</source>
        <translation>La longueur de filet sur laquelle l&apos;erreur de pas est donnée, en mm : environ la longueur de l&apos;écrou qui s&apos;y vissera. 25 mm si la case est vide.</translation>
    </message>
    <message>
        <source>The stud to lead screw distance &quot;from&quot;</source>
        <translation>L&apos;entraxe axe intermédiaire – vis mère « de »</translation>
    </message>
    <message>
        <source>The stud to lead screw distance &quot;to&quot;</source>
        <translation>L&apos;entraxe axe intermédiaire – vis mère « à »</translation>
    </message>
    <message>
        <source>The stud to lead screw distance &quot;from&quot; (%1 mm) lies beyond &quot;to&quot; (%2 mm).</source>
        <translation>L&apos;entraxe axe intermédiaire – vis mère « de » (%1 mm) dépasse « à » (%2 mm).</translation>
    </message>
    <message>
        <source>The threading dial has more marks (%1) than teeth (%2): are the two swapped?</source>
        <translation>L&apos;indicateur de filetage a plus de repères (%1) que de dents (%2) : les deux sont-ils inversés ?</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;: give the number alone or with &quot;%3&quot;.</source>
        <translation>%1 contient « %2 » : donnez le nombre seul ou suivi de « %3 ».</translation>
    </message>
    <message>
        <source>A&apos;s shaft</source>
        <translation>Arbre de A</translation>
    </message>
    <message>
        <source>clearance %1 mm</source>
        <translation>dégagement %1 mm</translation>
    </message>
    <message>
        <source>What to measure, from centre to centre: each box&apos;s tooltip says where.</source>
        <translation>Ce qu&apos;il faut mesurer, de centre à centre : l&apos;info-bulle de chaque case dit où.</translation>
    </message>
    <message>
        <source>Start from…</source>
        <translation>Partir de…</translation>
    </message>
    <message>
        <source>Put its stock gears into a new copy of this set</source>
        <translation>Mettre ses engrenages d&apos;origine dans une nouvelle copie de ce jeu</translation>
    </message>
    <message>
        <source>Typical values for such a lathe, filled into the blank boxes only: check each on your own lathe before you trust what mounts.</source>
        <translation>Valeurs typiques d&apos;un tel tour, mises dans les cases vides seulement : vérifiez chacune sur votre propre tour avant de vous fier à ce qui se monte.</translation>
    </message>
    <message>
        <source>No new copy of this gear set could be made, so nothing was filled in.</source>
        <translation>Aucune nouvelle copie de ce jeu d&apos;engrenages n&apos;a pu être faite : rien n&apos;a été rempli.</translation>
    </message>
    <message>
        <source>7x mini-lathe, 1.5 mm lead screw</source>
        <translation>Mini-tour 7x, vis mère de 1,5 mm</translation>
    </message>
    <message>
        <source>7x mini-lathe, 16 TPI</source>
        <translation>Mini-tour 7x, 16 F/po</translation>
    </message>
    <message>
        <source>With any train, the top slide indexes the starts: set it parallel to the bed, and after each start advance it by one pitch, %1 mm, before cutting the next.</source>
        <translation>Avec tout train, le chariot supérieur divise les filets : réglez-le parallèle au banc et, après chaque filet, avancez-le d&apos;un pas, %1 mm, avant d&apos;usiner le suivant.</translation>
    </message>
    <message>
        <source>Step-up train: the lead screw turns %1 times as fast as the spindle. Cut at the lowest spindle speed, or turn the spindle by hand.</source>
        <translation>Train multiplicateur : la vis mère tourne %1 fois plus vite que la broche. Filetez à la vitesse de broche la plus basse, ou tournez la broche à la main.</translation>
    </message>
    <message>
        <source>Idler</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>shop-page</source>
        <translation>fiche-atelier</translation>
    </message>
    <message>
        <source>A (spindle&apos;s gear shaft) drives B (stud); C turns with B and drives D (lead screw). Two gears: A drives D through the idler on the stud.</source>
        <translation>A (arbre de la broche) entraîne B (axe intermédiaire) ; C tourne avec B et entraîne D (vis mère). Deux engrenages : A entraîne D par la roue intermédiaire sur l&apos;axe intermédiaire.</translation>
    </message>
    <message>
        <source>µm/25 mm: + the thread cut is longer than the one wanted, - shorter, by so many µm over 25 mm.</source>
        <translation>µm/25 mm : + le filet usiné est plus long que celui voulu, - plus court, de tant de µm sur 25 mm.</translation>
    </message>
    <message>
        <source>needs %1 mm of room across, more than any gear of your list</source>
        <translation>demande %1 mm de place en diamètre, plus que tout engrenage de votre liste</translation>
    </message>
    <message>
        <source>Idler</source>
        <comment>the shop page&apos;s column, as narrow as it can be</comment>
        <translation>Interm.</translation>
    </message>
    <message>
        <source>Acme</source>
        <translation>Acme</translation>
    </message>
    <message>
        <source>BA</source>
        <translation>BA</translation>
    </message>
    <message>
        <source>BSF</source>
        <translation>BSF</translation>
    </message>
    <message>
        <source>BSP parallel</source>
        <translation>BSP cylindrique</translation>
    </message>
    <message>
        <source>BSP taper</source>
        <translation>BSP conique</translation>
    </message>
    <message>
        <source>BSW</source>
        <translation>BSW</translation>
    </message>
    <message>
        <source>DP worm</source>
        <translation>vis sans fin au diametral pitch</translation>
    </message>
    <message>
        <source>ISO metric coarse</source>
        <translation>métrique ISO à pas gros</translation>
    </message>
    <message>
        <source>ISO metric fine</source>
        <translation>métrique ISO à pas fin</translation>
    </message>
    <message>
        <source>ISO trapezoidal</source>
        <translation>trapézoïdal ISO</translation>
    </message>
    <message>
        <source>Model Engineer</source>
        <translation>Model Engineer</translation>
    </message>
    <message>
        <source>NPT</source>
        <translation>NPT</translation>
    </message>
    <message>
        <source>UNC</source>
        <translation>UNC</translation>
    </message>
    <message>
        <source>UNEF</source>
        <translation>UNEF</translation>
    </message>
    <message>
        <source>UNF</source>
        <translation>UNF</translation>
    </message>
    <message>
        <source>module worm</source>
        <translation>vis sans fin au module</translation>
    </message>
    <message>
        <source>taper 1 in %1 on the diameter: set the top slide to %2° %3′</source>
        <translation>conicité de 1 sur %1 au diamètre : inclinez le petit chariot de %2° %3′</translation>
    </message>
    <message>
        <source>Gears at once</source>
        <translation>Engrenages à la fois</translation>
    </message>
    <message>
        <source>Trying every combination of gears on the chart…</source>
        <translation>Chaque combinaison d&apos;engrenages est essayée sur le tableau…</translation>
    </message>
    <message>
        <source>Add these gears to your list: %1?
The change is stored in the gear-set file at once.</source>
        <translation>Ajouter ces engrenages à votre liste : %1 ?
Le changement est enregistré tout de suite dans le fichier des jeux d&apos;engrenages.</translation>
    </message>
    <message>
        <source>The box %1 has changed since the search: nothing was added to your list.</source>
        <translation>La case %1 a changé depuis la recherche : rien n&apos;a été ajouté à votre liste.</translation>
    </message>
    <message>
        <source>Without each gear</source>
        <translation>Sans chaque engrenage</translation>
    </message>
    <message>
        <source>%1 adds nothing</source>
        <translation>%1 n&apos;apporte rien</translation>
    </message>
    <message>
        <source>without %1: %2 exact, %3 within 0.01 %</source>
        <translation>sans %1 : %2 exacts, %3 à 0,01 % près</translation>
    </message>
    <message>
        <source>With %1 (not in your list)</source>
        <translation>Avec %1 (absent de votre liste)</translation>
    </message>
    <message>
        <source>%1 in box %2</source>
        <translation>%1 dans la case %2</translation>
    </message>
    <message>
        <source>%1 in place of the %2 in box %3</source>
        <translation>%1 à la place du %2 de la case %3</translation>
    </message>
    <message>
        <source>Recent pitches</source>
        <translation>Pas récents</translation>
    </message>
    <message>
        <source>The last pitches calculated; the Down key in the pitch box opens them too.</source>
        <translation>Les derniers pas calculés ; la touche Bas dans la case du pas les ouvre aussi.</translation>
    </message>
    <message>
        <source>Threading dial: teeth of its gear</source>
        <translation>Indicateur de filetage : dents de son pignon</translation>
    </message>
    <message>
        <source>The threading dial&apos;s teeth</source>
        <translation>Les dents de l&apos;indicateur de filetage</translation>
    </message>
    <message>
        <source>The teeth of the dial&apos;s gear that meshes the lead screw, counted on the gear: with its marks, the card tells on which marks the half-nut may close again. No dial when blank.</source>
        <translation>Les dents du pignon de l&apos;indicateur qui engrène la vis mère, comptées sur le pignon : avec ses repères, la fiche dit sur quels repères le demi-écrou peut se refermer. Pas d&apos;indicateur si la case est vide.</translation>
    </message>
    <message>
        <source>marks on its face</source>
        <translation>repères sur son cadran</translation>
    </message>
    <message>
        <source>The threading dial&apos;s marks</source>
        <translation>Les repères de l&apos;indicateur de filetage</translation>
    </message>
    <message>
        <source>The marks on the face of the threading dial, numbered or not, counted once round. No dial when blank.</source>
        <translation>Les repères du cadran de l&apos;indicateur de filetage, numérotés ou non, comptés sur un tour. Pas d&apos;indicateur si la case est vide.</translation>
    </message>
    <message>
        <source>Half-nut: it may be opened between passes and closed again on any mark of the threading dial.</source>
        <translation>Demi-écrou : il peut être ouvert entre les passes et refermé sur n&apos;importe quel repère de l&apos;indicateur de filetage.</translation>
    </message>
    <message>
        <source>Half-nut: it may be opened between passes and closed again once every %1 marks of the threading dial, counted from the mark it was first closed on.</source>
        <translation>Demi-écrou : il peut être ouvert entre les passes et refermé tous les %1 repères de l&apos;indicateur de filetage, comptés depuis le repère de la première fermeture.</translation>
    </message>
    <message>
        <source>Half-nut: it may be opened between passes and closed again only on the mark of the threading dial it was first closed on, once every %1 marks.</source>
        <translation>Demi-écrou : il peut être ouvert entre les passes et refermé seulement sur le repère de l&apos;indicateur de filetage de la première fermeture, tous les %1 repères.</translation>
    </message>
    <message>
        <source>Half-nut: keep it closed from the first pass to the last, as no mark of the threading dial brings the tool back into its groove; bring the carriage back by running the spindle in reverse.</source>
        <translation>Demi-écrou : gardez-le fermé de la première passe à la dernière, car aucun repère de l&apos;indicateur de filetage ne ramène l&apos;outil dans son sillon ; ramenez le chariot en inversant le sens de la broche.</translation>
    </message>
    <message>
        <source>Half-nut: keep it closed from the first pass to the last, as this train&apos;s ratio holds the factor 127 or is not exact; bring the carriage back by running the spindle in reverse.</source>
        <translation>Demi-écrou : gardez-le fermé de la première passe à la dernière, car le rapport de ce train contient le facteur 127 ou n&apos;est pas exact ; ramenez le chariot en inversant le sens de la broche.</translation>
    </message>
    <message>
        <source>Half-nut: some marks of a threading dial would let it be opened between passes; enter the dial&apos;s teeth and marks in the lathe dialog to know which.</source>
        <translation>Demi-écrou : certains repères d&apos;un indicateur de filetage permettraient de l&apos;ouvrir entre les passes ; entrez les dents et les repères de l&apos;indicateur dans la fenêtre du tour pour savoir lesquels.</translation>
    </message>
    <message>
        <source>any mark</source>
        <translation>tout repère</translation>
    </message>
    <message>
        <source>every %1 marks</source>
        <translation>tous les %1 repères</translation>
    </message>
    <message>
        <source>keep closed</source>
        <translation>rester fermé</translation>
    </message>
    <message>
        <source>a dial would serve</source>
        <translation>indicateur utile</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Standard threads of this pitch: %1</source>
        <translation>Filetages normalisés de ce pas : %1</translation>
    </message>
    <message>
        <source>Standard threads</source>
        <translation>Filetages</translation>
    </message>
    <message>
        <source>Half-nut</source>
        <translation>Demi-écrou</translation>
    </message>
    <message>
        <source>Feeds</source>
        <translation>Avances</translation>
    </message>
    <message>
        <source>mm/rev</source>
        <translation>mm/tour</translation>
    </message>
    <message>
        <source>in/rev</source>
        <translation>po/tour</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1 : %2, %3</translation>
    </message>
    <message>
        <source>; also %1</source>
        <translation> ; aussi %1</translation>
    </message>
    <message>
        <source>%1 is not a standard thread; %2?</source>
        <translation>%1 n&apos;est pas un filetage normalisé ; %2 ?</translation>
    </message>
    <message>
        <source>%1 is neither a number nor a standard thread.</source>
        <translation>%1 n&apos;est ni un nombre ni un filetage normalisé.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Identify a thread</source>
        <translation>Identifier un filetage</translation>
    </message>
    <message>
        <source>Length measured</source>
        <translation>Longueur mesurée</translation>
    </message>
    <message>
        <source>over so many threads</source>
        <translation>sur tant de filets</translation>
    </message>
    <message>
        <source>Outside diameter, if measured</source>
        <translation>Diamètre extérieur, s&apos;il est mesuré</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>Use this thread</source>
        <translation>Prendre ce filetage</translation>
    </message>
    <message>
        <source>Measured: %1 mm, %2 TPI</source>
        <translation>Mesuré : %1 mm, %2 F/po</translation>
    </message>
    <message>
        <source>Measured: %1 mm, %2 TPI. No standard thread lies within 2 %.</source>
        <translation>Mesuré : %1 mm, %2 F/po. Aucun filetage normalisé à 2 % près.</translation>
    </message>
    <message>
        <source>Give the length as a number above 0, in mm or inches: 12.7, 12.7mm or 0.5in.</source>
        <translation>Donnez la longueur par un nombre plus grand que 0, en mm ou en pouces : 12,7, 12.7mm ou 0.5in.</translation>
    </message>
    <message>
        <source>Give the diameter as a number above 0, in mm or inches, or leave it blank.</source>
        <translation>Donnez le diamètre par un nombre plus grand que 0, en mm ou en pouces, ou laissez la case vide.</translation>
    </message>
    <message>
        <source>Identify…</source>
        <translation>Identifier…</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>the shop page&apos;s column of standard threads</comment>
        <translation>Norme</translation>
    </message>
    <message>
        <source>Dial</source>
        <comment>the shop page&apos;s column of the threading dial&apos;s marks</comment>
        <translation>Indic.</translation>
    </message>
    <message>
        <source>Dial: the marks to wait before closing the half-nut again, 1 for any mark; — keep it closed and bring the carriage back with the spindle reversed.</source>
        <translation>Indic. : les repères à attendre avant de refermer le demi-écrou, 1 pour n&apos;importe quel repère ; — le garder fermé et ramener le chariot en inversant la broche.</translation>
    </message>
    <message>
        <source>Half-nut: keep it closed on a train through 127 or one not exact; on the others a threading dial would let it open: give the dial in the lathe dialog.</source>
        <translation>Demi-écrou : le garder fermé sur un train qui passe par 127 ou qui n&apos;est pas exact ; sur les autres, un indicateur de filetage permettrait de l&apos;ouvrir : donnez-le dans la fenêtre du tour.</translation>
    </message>
</context>
</TS>
