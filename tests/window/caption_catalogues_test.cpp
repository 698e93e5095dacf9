// Every caption, in French and English, as the window has always shown it: the catalogues built
// from translations/*.ts must give these texts byte for byte.
#include "window_shared/caption_language.h"

#include "results/wording.h"

#include <QTest>
#include <QTranslator>

namespace {

// One caption as the test expects it. The English text and the comment together form the key of
// the lookup, and the French is the answer. The comment is part of the key because one English
// text can need two translations: "Idler" is "Intermédiaire" in general but "Interm." in the
// narrow column of the shop page, and "real pitch" is "Pas réel" or "pas réel" depending on where
// it is read.
struct CaptionPair
{
    // Serves twice, as the key looked up and as the text expected back in English. When a caption
    // is reworded in the program it must be reworded here as well, or the lookup asks for a text
    // that the catalogues no longer hold. Placeholders such as %1 stay in it unfilled, since the
    // tests compare the pattern and not a finished sentence.
    const char *english; // also the source text
    // An empty string, never a null pointer, when the caption has no comment;
    // eachCatalogueHoldsEveryCaption reads its first character without asking. Where there is one,
    // it has to match the comment in the catalogue letter for letter, as it is compared and not
    // merely shown to the translator.
    const char *comment;
    // Compared exactly, so spacing, accents and quotation marks count: "%1: %2" is expected as "%1
    // : %2", with the space that French puts before a colon. The tests do not compare the
    // placeholders of the two languages with each other. When a row is added, check by eye that
    // the French holds the same %1, %2 and so on as the English, or a value would be dropped on
    // screen while the tests still pass.
    const char *french;
};

// Each row is looked up by itself, so the order of the rows has no effect on the result. Long
// texts are split into adjacent literals, which the compiler joins with nothing between them: a
// blank at the end of a piece is part of the caption, and losing it runs two words together. The
// tests go from this table to the catalogues and not the other way, so a new caption is covered
// only once it has a row here. Rows whose two languages agree, such as "%1 mm", still matter,
// because the catalogue must hold them too.
constexpr CaptionPair kCaptions[] = {
    {"A name of your own for this lathe, which the train card and the chart show.", "",
     "Un nom de votre choix pour ce tour, que la fiche du train et le tableau affichent."},
    {"The pitch of the lead screw, as the lathe's plate gives it or counted along the screw over "
     "25 mm or an inch: 1.5 mm, 16 Tpi, or another typed after \"Other:\" (2mm, 8tpi).",
     "",
     "Le pas de la vis mère, tel que la plaque du tour le donne ou compté le long de la vis sur 25 "
     "mm ou un pouce : 1,5 mm, 16 F/po, ou un autre tapé après « Autre : » (2mm, 8tpi)."},
    {"The module of the change gears, as their maker gives it: a gear's outside diameter in mm "
     "divided by its teeth plus 2. 1 mm when blank.",
     "",
     "Le module des engrenages de rechange, tel que leur fabricant le donne : le diamètre "
     "extérieur d'un engrenage en mm divisé par son nombre de dents plus 2. 1 mm si la case est "
     "vide."},
    {"From the centre of the shaft that carries gear A (on a lathe with a tumbler, its output "
     "shaft, not the spindle) to the centre of the lead screw, in mm.",
     "",
     "Du centre de l'arbre qui porte l'engrenage A (sur un tour à inverseur, son arbre de sortie, "
     "pas la broche) au centre de la vis mère, en mm."},
    {"From the centre of the lead screw to the centre of the stud, with the stud as near the lead "
     "screw as the banjo lets it go, in mm.",
     "",
     "Du centre de la vis mère au centre de l'axe intermédiaire, l'axe aussi près de la vis mère "
     "que la lyre le permet, en mm."},
    {"From the centre of the lead screw to the centre of the stud, with the stud as far from the "
     "lead screw as the banjo lets it go, in mm.",
     "",
     "Du centre de la vis mère au centre de l'axe intermédiaire, l'axe aussi loin de la vis mère "
     "que la lyre le permet, en mm."},
    {"How near the centre of the shaft that carries A the teeth of a gear on the stud or on the "
     "lead screw may come: the radius of that shaft's boss, key and nut, in mm. 8 mm when blank.",
     "",
     "Jusqu'où les dents d'un engrenage de l'axe intermédiaire ou de la vis mère peuvent approcher "
     "du centre de l'arbre qui porte A : le rayon du moyeu, de la clavette et de l'écrou de cet "
     "arbre, en mm. 8 mm si la case est vide."},
    {"How near the centre of the lead screw the teeth of a gear on the stud or on A's shaft may "
     "come: the radius of the lead screw's boss, key and nut, in mm. 8 mm when blank.",
     "",
     "Jusqu'où les dents d'un engrenage de l'axe intermédiaire ou de l'arbre de A peuvent "
     "approcher du centre de la vis mère : le rayon du moyeu, de la clavette et de l'écrou de la "
     "vis mère, en mm. 8 mm si la case est vide."},
    {"The most teeth of a gear that still fits under the gear cover, counted on your largest gear "
     "that does. No limit when blank.",
     "",
     "Le plus grand nombre de dents d'un engrenage qui tient encore sous le carter, compté sur "
     "votre plus grand engrenage qui y tient. Aucune limite si la case est vide."},
    {"The length of thread over which the lead error is given, in mm: about the length of the nut "
     "you will fit. 25 mm when blank.",
     "",
     "La longueur de filet sur laquelle l'erreur de pas est donnée, en mm : environ la longueur de "
     "l'écrou qui s'y vissera. 25 mm si la case est vide."},
    {"The last pitches calculated; the Down key in the pitch box opens them too.", "",
     "Les derniers pas calculés ; la touche Bas dans la case du pas les ouvre aussi."},
    {"The stud to lead screw distance \"from\"", "",
     "L'entraxe axe intermédiaire – vis mère « de »"},
    {"The stud to lead screw distance \"to\"", "", "L'entraxe axe intermédiaire – vis mère « à »"},
    {"The stud to lead screw distance \"from\" (%1 mm) lies beyond \"to\" (%2 mm).", "",
     "L'entraxe axe intermédiaire – vis mère « de » (%1 mm) dépasse « à » (%2 mm)."},
    {"The threading dial has more marks (%1) than teeth (%2): are the two swapped?", "",
     "L'indicateur de filetage a plus de repères (%1) que de dents (%2) : les deux sont-ils "
     "inversés ?"},
    {"%1 holds \"%2\": give the number alone or with \"%3\".", "",
     "%1 contient « %2 » : donnez le nombre seul ou suivi de « %3 »."},
    {"A's shaft", "", "Arbre de A"},
    {"clearance %1 mm", "", "dégagement %1 mm"},
    {"What to measure, from centre to centre: each box's tooltip says where.", "",
     "Ce qu'il faut mesurer, de centre à centre : l'info-bulle de chaque case dit où."},
    {"Start from…", "", "Partir de…"},
    {"Put its stock gears into a new copy of this set", "",
     "Mettre ses engrenages d'origine dans une nouvelle copie de ce jeu"},
    {"Typical values for such a lathe, filled into the blank boxes only: check each on your own "
     "lathe before you trust what mounts.",
     "",
     "Valeurs typiques d'un tel tour, mises dans les cases vides seulement : vérifiez chacune sur "
     "votre propre tour avant de vous fier à ce qui se monte."},
    {"No new copy of this gear set could be made, so nothing was filled in.", "",
     "Aucune nouvelle copie de ce jeu d'engrenages n'a pu être faite : rien n'a été rempli."},
    {"7x mini-lathe, 1.5 mm lead screw", "", "Mini-tour 7x, vis mère de 1,5 mm"},
    {"7x mini-lathe, 16 TPI", "", "Mini-tour 7x, 16 F/po"},
    {" (with the stud in the slot: %1)", "", " (axe intermédiaire dans la lumière : %1)"},
    {"%1 / %2 (two gears)", "", "%1 / %2 (deux engrenages)"},
    {"%1 TPI", "", "%1 F/po"},
    {"%1 Tpi", "", "%1 F/po"},
    {"%1 could not be written: %2", "", "%1 n'a pas pu être écrit : %2"},
    {"%1 holds \"%2\", a number out of range.", "",
     "%1 contient « %2 », un nombre hors des limites."},
    {"%1 holds \"%2\", which is not a finite number.", "",
     "%1 contient « %2 », qui n'est pas un nombre fini."},
    {"%1 holds \"%2\", which is not a number.", "", "%1 contient « %2 », qui n'est pas un nombre."},
    {"%1 holds \"%2\": a number of starts is a whole number from 1 to 99.", "",
     "%1 contient « %2 » : un nombre de filets est un nombre entier de 1 à 99."},
    {"%1 holds \"%2\": a pitch cannot be negative.", "",
     "%1 contient « %2 » : un pas ne peut pas être négatif."},
    {"%1 holds \"%2\": a pitch of 0 cuts no thread.", "",
     "%1 contient « %2 » : un pas de 0 ne donne aucun filet."},
    {"%1 holds \"%2\": a tooth count cannot be negative.", "",
     "%1 contient « %2 » : un nombre de dents ne peut pas être négatif."},
    {"%1 holds \"%2\": give it in mm or in threads per inch, as 2mm or 8tpi.", "",
     "%1 contient « %2 » : donnez-la en mm ou en filets par pouce, comme 2mm ou 8tpi."},
    {"%1 holds \"%2\": it cannot be negative.", "",
     "%1 contient « %2 » : il ne peut pas être négatif."},
    {"%1 holds \"%2\": it must be a whole number of teeth.", "",
     "%1 contient « %2 » : il doit être un nombre entier de dents."},
    {"%1 holds \"%2\": it must be greater than 0.", "",
     "%1 contient « %2 » : il doit être plus grand que 0."},
    {"%1 holds \"%2\": it must lie between %3 and %4.", "",
     "%1 contient « %2 » : il doit être compris entre %3 et %4."},
    {"%1 mm", "", "%1 mm"},
    {"%1 starts of %2", "", "%1 filets de %2"},
    {"%1 starts: lead %2", "", "%1 filets : pas de l'hélice %2"},
    {"%1 to %2 mm", "", "de %1 à %2 mm"},
    {"%1 trains within 0.5 % do not mount on %2", "",
     "%1 trains à 0,5 % près ne se montent pas sur %2"},
    {"%1 µm", "", "%1 µm"},
    {"%1 µm over %2 mm", "", "%1 µm sur %2 mm"},
    {"%1 was not moved into the lathe of this gear set, and stays in the preferences. %2", "",
     "%1 n'a pas été déplacé dans le tour de ce jeu d'engrenages et reste dans les préférences. "
     "%2"},
    {"%1, %2 starts (lead %3)", "", "%1, %2 filets (pas de l'hélice %3)"},
    {"%1: %2", "", "%1 : %2"},
    {"+/- %", "", "+/- %"},
    {"/inch", "", "/pouce"},
    {"1 train within 0.5 % does not mount on %1", "",
     "1 train à 0,5 % près ne se monte pas sur %1"},
    {"16 Tpi", "", "16 F/po"},
    {"A", "", "A"},
    {"A (spindle's gear shaft) drives B (stud); C turns with B and drives D (lead screw). Two "
     "gears: A drives D through the idler on the stud.",
     "",
     "A (arbre de la broche) entraîne B (axe intermédiaire) ; C tourne avec B et entraîne D (vis "
     "mère). Deux engrenages : A entraîne D par la roue intermédiaire sur l'axe intermédiaire."},
    {"A = %1: on the spindle's gear shaft", "", "A = %1 : sur l'arbre de la broche"},
    {"A drives D through an idler on the stud", "",
     "A entraîne D par une roue intermédiaire sur l'axe intermédiaire"},
    {"Add", "", "Ajouter"},
    {"Add the %1-tooth gear to your list, %2?\nThe change is stored in the gear-set file at once.",
     "",
     "Ajouter l'engrenage de %1 dents à votre liste, %2 ?\nLe changement est enregistré tout de "
     "suite dans le fichier des jeux d'engrenages."},
    {"Add to my list", "", "Ajouter à ma liste"},
    {"Another window changed this gear set. This window now shows what is stored, with your latest "
     "change.",
     "",
     "Une autre fenêtre a modifié ce jeu d'engrenages. La fenêtre montre maintenant ce qui est "
     "enregistré, avec votre dernière modification."},
    {"Another window deleted this gear set, so your latest change could not be saved. This window "
     "now shows what is stored.",
     "",
     "Une autre fenêtre a supprimé ce jeu d'engrenages : votre dernière modification n'a pas pu "
     "être enregistrée. La fenêtre montre maintenant ce qui est enregistré."},
    {"Any gear can serve as the idler, the smallest being %1; enter the distance from the spindle "
     "to the lead screw to know which one reaches.",
     "",
     "Tout engrenage peut servir de roue intermédiaire, le plus petit est %1 ; indiquer l'entraxe "
     "broche – vis mère pour savoir lequel atteint."},
    {"B", "", "B"},
    {"B = %1 and C = %2: together on the stud, B meshing A", "",
     "B = %1 et C = %2 : ensemble sur l'axe intermédiaire, B engrène avec A"},
    {"Between the %1 starts A turns by %2 teeth: its %3 teeth divided by the %1 starts.\n1. Swing "
     "the banjo (or %4) out of mesh with A.\n2. Turn the spindle until A has moved %2 teeth: mark "
     "a tooth of A and a fixed point beside it, and count the teeth that pass.\n3. Mesh %4 with A "
     "again, and cut the next start.",
     "",
     "Entre les %1 filets, A tourne de %2 dents : ses %3 dents divisées par les %1 filets.\n1. "
     "Écarter la lyre (ou %4) pour la sortir de l'engrènement avec A.\n2. Tourner la broche "
     "jusqu'à ce que A ait avancé de %2 dents : marquer une dent de A et un repère fixe à côté, et "
     "compter les dents qui passent.\n3. Remettre %4 en prise avec A, et tailler le filet "
     "suivant."},
    {"C", "", "C"},
    {"Calculate", "", "Calculer"},
    {"Cancel", "", "Annuler"},
    {"Clearance around the lead screw (mm)", "", "Dégagement autour de la vis mère (mm)"},
    {"Clearance around the spindle's shaft (mm)", "",
     "Dégagement autour de l'arbre de la broche (mm)"},
    {"Close", "", "Fermer"},
    {"Copy this set", "", "Copier ce jeu"},
    {"D", "", "D"},
    {"D = %1: on the lead screw", "", "D = %1 : sur la vis mère"},
    {"D = %1: on the lead screw, meshing C", "", "D = %1 : sur la vis mère, engrène avec C"},
    {"Date: %1", "", "Date : %1"},
    {"Delete", "", "Supprimer"},
    {"Delete gear set %1 from the file? It cannot be brought back.", "",
     "Supprimer le jeu d'engrenages %1 du fichier ? Il ne pourra pas être rétabli."},
    {"Delete this set", "", "Supprimer ce jeu"},
    {"Deviation: %1", "", "Écart : %1"},
    {"Deviation: %1; lead error %2 µm over %3 mm", "",
     "Écart : %1 ; erreur de pas %2 µm sur %3 mm"},
    {"ENTER PITCH TO CALCULATE", "", "ENTRER LA PAS DE FILETS À CALCULER"},
    {"End modification", "", "Modification terminée"},
    {"Enter the distance from the spindle to the lead screw to know whether the train mounts.", "",
     "Indiquer l'entraxe broche – vis mère pour savoir si le train se monte."},
    {"Error µm/25 mm", "", "Erreur µm/25 mm"},
    {"Exact", "", "Exacts"},
    {"Exact trains", "", "Trains exacts"},
    {"Exit", "", "Quitter"},
    {"File %1: %2.", "", "Fichier %1 : %2."},
    {"File not saved", "", "Fichier non enregistré"},
    {"Gear %1", "", "Engrenage %1"},
    {"Gear box %1", "", "La case d'engrenage %1"},
    {"Gear ratio: %1", "", "Rapport des engrenages : %1"},
    {"Gear-set file", "", "Fichier des jeux d'engrenages"},
    {"Gears calculation for threading on Mini Metal Lathe     V 1.06", "",
     "Calcul des engrenages pour faire des filets sur un Mini Tour à métal     V 1.06"},
    {"Gears set available", "", "Liste des engrenages disponibles"},
    {"Gears: %1 — lead screw: %2", "", "Engrenages : %1 — vis mère : %2"},
    {"Idler", "", "Intermédiaire"},
    {"Idler", "the shop page's column, as narrow as it can be", "Interm."},
    {"Standard", "the shop page's column of standard threads", "Norme"},
    {"Dial", "the shop page's column of the threading dial's marks", "Indic."},
    {"Dial: the marks to wait before closing the half-nut again, 1 for any mark; — keep it closed "
     "and bring the carriage back with the spindle reversed.",
     "",
     "Indic. : les repères à attendre avant de refermer le demi-écrou, 1 pour n'importe quel "
     "repère ; — le garder fermé et ramener le chariot en inversant la broche."},
    {"Half-nut: keep it closed on a train through 127 or one not exact; on the others a threading "
     "dial would let it open: give the dial in the lathe dialog.",
     "",
     "Demi-écrou : le garder fermé sur un train qui passe par 127 ou qui n'est pas exact ; sur les "
     "autres, un indicateur de filetage permettrait de l'ouvrir : donnez-le dans la fenêtre du "
     "tour."},
    {"Idler on the stud: %1", "", "Engrenage intermédiaire sur l'axe : %1"},
    {"Idler: %1, the gear of the list that puts the stud nearest the middle of the slot; the stud "
     "%2 mm from the spindle and %3 mm from the lead screw.",
     "",
     "Roue intermédiaire : %1, l'engrenage de la liste qui met l'axe intermédiaire au plus près du "
     "milieu de la lumière ; l'axe intermédiaire à %2 mm de la broche et à %3 mm de la vis mère."},
    {"Idler: %1, the smallest gear of the list that reaches; the stud %2 mm from the spindle and "
     "%3 mm from the lead screw.",
     "",
     "Roue intermédiaire : %1, le plus petit engrenage de la liste qui atteint ; l'axe "
     "intermédiaire à %2 mm de la broche et à %3 mm de la vis mère."},
    {"If B=0 and C=0 then B can be any gear", "",
     "Si B=0 et C=0 alors B peut être n'importe quel engrenage"},
    {"If you find an error or want to suggest an improvement, please send me an E-mail with an "
     "example of the error or explanation of your suggestion.",
     "",
     "Si vous trouvez des erreur ou que vous pensez à des améliorations, envoyez moi un petit mail "
     "explicatif."},
    {"If you find some langage mistake, please forgive me. I don't speak english very well. Thank "
     "you                                         Orvan",
     "",
     "J'espère que je n'ai pas fait de faute dans les textes. Si oui, pardonnez-moi.               "
     "     Merci                                         Orvan"},
    {"Input error", "", "Erreur de saisie"},
    {"Judged for the gears: %1", "", "Jugé pour les engrenages : %1"},
    {"Keep", "", "Garder"},
    {"Largest gear the cover takes (teeth)", "", "Plus grand engrenage sous le carter (dents)"},
    {"Lathe", "", "Tour"},
    {"Lathe: %1", "", "Tour : %1"},
    {"Lathe…", "", "Tour…"},
    {"Lead screw", "", "Vis mère"},
    {"Lead screw pitch", "", "Pas de la vis mère"},
    {"Length for the error (mm)", "", "Longueur pour l'erreur (mm)"},
    {"List as it stands: %1 threads exact, %2 within 0.01 %.", "",
     "Liste actuelle : %1 filetages exacts, %2 à 0,01 % près."},
    {"Made with C++ and Qt", "", "Réalisé en C++ avec Qt"},
    {"Makes exact", "", "Rend exacts"},
    {"Metric", "", "Métrique"},
    {"Modify list of gears", "", "Modification de la liste"},
    {"Module (mm)", "", "Module (mm)"},
    {"NOTE:                          Some gears sets giving in the result area may be unusable on "
     "your lathe. This program can be used to calculate gears for a wide range of lathes and also "
     "a wide range of gears set.",
     "",
     "NOTE:                          Certaines combinaisons d'engrenages peuvent être inutilisable "
     "sur votre tour.                            Ce logiciel a été conçu pour une grande variété "
     "de tours et d'engrenages"},
    {"Name", "", "Nom"},
    {"No change will be saved for the rest of this session.", "",
     "Aucune modification ne sera enregistrée jusqu'à la fin de la session."},
    {"No gear of the list besides A and D can serve as the idler between A and D %1 mm apart.", "",
     "Aucun engrenage de la liste, hors A et D, ne peut servir de roue intermédiaire entre A et D "
     "à %1 mm l'un de l'autre."},
    {"No gear train within ±0.5 %", "", "Aucun train d'engrenages à ±0,5 %"},
    {"No other gear of the list can serve as the idler between A and D.", "",
     "Aucun autre engrenage de la liste ne peut servir de roue intermédiaire entre A et D."},
    {"Normal printout", "", "Impression normale"},
    {"Number of starts", "", "Nombre de filets"},
    {"Once the lathe's own box holds a value, the preferences drop theirs at the next start.", "",
     "Dès que la case du tour contient une valeur, les préférences abandonnent la leur au "
     "démarrage suivant."},
    {"Other:", "", "Autre :"},
    {"Pitch", "", "Pas"},
    {"Pitch to calculate", "", "Pas à calculer"},
    {"Preferences", "", "Préférences"},
    {"Print…", "", "Imprimer…"},
    {"README : Reporting a fault", "", "README : Signaler une erreur"},
    {"Real lead (%3 starts): %1 mm — %2 TPI", "",
     "Pas réel de l'hélice (%3 filets) : %1 mm — %2 F/po"},
    {"Real pitch", "", "Pas réel"},
    {"Recent pitches", "", "Pas récents"},
    {"Real pitch: %1 mm — %2 TPI", "", "Pas réel : %1 mm — %2 F/po"},
    {"Result %1, %2", "", "Résultat %1, %2"},
    {"Save as CSV…", "", "Enregistrer en CSV…"},
    {"Save as PDF…", "", "Enregistrer en PDF…"},
    {"Saved: %1", "", "Enregistré : %1"},
    {"Search cancelled", "", "Recherche annulée"},
    {"Shop page", "", "Fiche d'atelier"},
    {"Shown: %1 on the %2 lead screw; press %3", "",
     "Affiché : %1 sur la vis mère de %2 ; appuyez sur %3"},
    {"Spindle", "", "Broche"},
    {"Spindle to lead screw (mm)", "", "Entraxe broche – vis mère (mm)"},
    {"Starts", "", "Filets"},
    {"Step-up train: the lead screw turns %1 times as fast as the spindle. Cut at the lowest "
     "spindle speed, or turn the spindle by hand.",
     "",
     "Train multiplicateur : la vis mère tourne %1 fois plus vite que la broche. Filetez à la "
     "vitesse de broche la plus basse, ou tournez la broche à la main."},
    {"Stud", "", "Axe interm."},
    {"Stud to lead screw, from (mm)", "", "Axe intermédiaire à la vis mère, de (mm)"},
    {"Teeth", "", "Dents"},
    {"Teeth from", "", "Dents de"},
    {"The box \"%1\" holds \"%2\", more than \"%3\" in the box \"%4\".", "",
     "La case « %1 » contient « %2 », plus que « %3 » dans la case « %4 »."},
    {"The box \"%1\" holds \"%2\", which is not a whole number of teeth.", "",
     "La case « %1 » contient « %2 », qui n'est pas un nombre entier de dents."},
    {"The box \"%1\" holds \"%2\": %3 teeth at most.", "",
     "La case « %1 » contient « %2 » : %3 dents au plus."},
    {"The box \"%1\" holds \"%2\": a gear has 1 tooth or more.", "",
     "La case « %1 » contient « %2 » : un engrenage a au moins 1 dent."},
    {"The box \"%1\" is empty.", "", "La case « %1 » est vide."},
    {"The calculation was not started.", "", "Le calcul n'a pas été lancé."},
    {"The clearance around the lead screw", "", "Le dégagement autour de la vis mère"},
    {"The clearance around the spindle's shaft", "",
     "Le dégagement autour de l'arbre de la broche"},
    {"The largest gear", "", "Le plus grand engrenage"},
    {"The lead screw", "", "La vis mère"},
    {"The length", "", "La longueur"},
    {"The module", "", "Le module"},
    {"The name", "", "Le nom"},
    {"The number of starts", "", "Le nombre de filets"},
    {"The pitch to calculate", "", "Le pas à calculer"},
    {"The preferences will be kept for this session only.", "",
     "Les préférences ne seront gardées que jusqu'à la fin de la session."},
    {"The shop page does not fit on one page, even in 10 pt type. Use the normal printout, on as "
     "many pages as the chart needs?",
     "",
     "La page d'atelier ne tient pas sur une page, même en corps 10. Utiliser l'impression "
     "normale, sur autant de pages que le tableau en demande ?"},
    {"The spindle to lead screw distance", "", "L'entraxe broche – vis mère"},
    {"The train cannot mount: %1 = %2 is larger than the largest gear the cover takes (%3).", "",
     "Le train ne se monte pas : %1 = %2 dépasse le plus grand engrenage que le carter accepte "
     "(%3)."},
    {"The train cannot mount: %1's tips come %2 mm into the lead screw's clearance.", "",
     "Le train ne se monte pas : les dents de %1 entrent de %2 mm dans le dégagement de la vis "
     "mère."},
    {"The train cannot mount: %1's tips come %2 mm into the spindle shaft's clearance.", "",
     "Le train ne se monte pas : les dents de %1 entrent de %2 mm dans le dégagement de l'arbre de "
     "la broche."},
    {"The train cannot mount: the stud at %1 mm from the lead screw falls outside the slot (%2).",
     "",
     "Le train ne se monte pas : l'axe intermédiaire à %1 mm de la vis mère tombe hors de la "
     "lumière (%2)."},
    {"The train cannot mount: the tips of A and D overlap by %1 mm.", "",
     "Le train ne se monte pas : les dents de A et de D se chevauchent de %1 mm."},
    {"The train cannot mount: the two pairs differ by %1 mm, more than the %2 mm from the spindle "
     "to the lead screw.",
     "",
     "Le train ne se monte pas : les deux paires diffèrent de %1 mm, plus que les %2 mm entre la "
     "broche et la vis mère."},
    {"The train cannot mount: the two pairs reach only %1 mm together, less than the %2 mm from "
     "the spindle to the lead screw.",
     "",
     "Le train ne se monte pas : les deux paires n'atteignent ensemble que %1 mm, moins que les %2 "
     "mm entre la broche et la vis mère."},
    {"The train mounts: the stud %1 mm from the spindle and %2 mm from the lead screw.", "",
     "Le train se monte : l'axe intermédiaire à %1 mm de la broche et à %2 mm de la vis mère."},
    {"The window shows the initial gear list instead.", "",
     "La fenêtre montre à la place la liste d'engrenages initiale."},
    {"This train cannot index the %1 starts: A has %2 teeth, not a multiple of %1. A train whose A "
     "is a multiple of %1 can.",
     "",
     "Ce train ne peut pas diviser les %1 filets : A a %2 dents, qui ne sont pas un multiple de "
     "%1. Un train dont A est un multiple de %1 le peut."},
    {"Thread", "", "Filetage"},
    {"Threading chart", "", "Tableau des filetages"},
    {"Train %1 is no longer among the results.", "", "Le train %1 n'est plus dans les résultats."},
    {"Train %1: %2", "", "Train %1 : %2"},
    {"Train card", "", "Fiche du train"},
    {"Trying every candidate gear on the chart…", "",
     "Chaque engrenage candidat est essayé sur le tableau…"},
    {"WARNING!!! This software is to be used at your own risk. No accuracy is stated nor is "
     "implied. If you are not agree with this statement, click on EXIT now.",
     "",
     "ATTENTION!!! Vous utilisez ce programme à vos risques. Aucune garantie de bon fonctionnement "
     "n'est donnée. Si vous n'êtes pas d'accord, cliquez sur QUITTER immédiatement."},
    {"What is on screen stays as it is.", "", "Ce qui est à l'écran reste tel quel."},
    {"Where", "", "Où"},
    {"Which gear to add?", "", "Quel engrenage ajouter ?"},
    {"With %1 in box %2 (not in your list)", "", "Avec %1 dans la case %2 (absent de votre liste)"},
    {"With %1 in place of the %2 in box %3 (not in your list)", "",
     "Avec %1 à la place du %2 de la case %3 (absent de votre liste)"},
    {"With any train, the top slide indexes the starts: set it parallel to the bed, and after "
     "each start advance it by one pitch, %1 mm, before cutting the next.",
     "",
     "Avec tout train, le chariot supérieur divise les filets : réglez-le parallèle au banc et, "
     "après chaque filet, avancez-le d'un pas, %1 mm, avant d'usiner le suivant."},
    {"Within 0.01 %", "", "À 0,01 % près"},
    {"a change could not be written to it", "", "une modification n'a pas pu y être écrite"},
    {"an interrupted save could not be undone, as the file is read-only", "",
     "un enregistrement interrompu n'a pas pu être annulé, car le fichier est en lecture seule"},
    {"another program (perhaps a second copy of this one) kept it locked too long", "",
     "un autre programme (peut-être une seconde copie de celui-ci) l'a gardé verrouillé trop "
     "longtemps"},
    {"any gear", "", "au choix"},
    {"converts between metric and inch", "", "convertit entre métrique et pouce"},
    {"deviation in %", "", "écart en %"},
    {"exact", "", "exact"},
    {"from %1 mm", "", "à partir de %1 mm"},
    {"in place of the %1 in box %2", "", "à la place du %1 de la case %2"},
    {"in the empty box %1", "", "dans la case vide %1"},
    {"it cannot be read", "", "il ne peut pas être lu"},
    {"it could not be created", "", "il n'a pas pu être créé"},
    {"it has no table \"%1\"", "", "il n'a pas de table « %1 »"},
    {"it holds lines that this program did not write", "",
     "il contient des lignes que ce programme n'a pas écrites"},
    {"it is a folder, not a file", "", "c'est un dossier, pas un fichier"},
    {"it is a named pipe, a device or a socket, not a file", "",
     "c'est un tube nommé, un périphérique ou une socket, pas un fichier"},
    {"it is not an SQLite database", "", "ce n'est pas une base de données SQLite"},
    {"Gears at once", "", "Engrenages à la fois"},
    {"Trying every combination of gears on the chart…", "",
     "Chaque combinaison d'engrenages est essayée sur le tableau…"},
    {"Add these gears to your list: %1?\nThe change is stored in the gear-set file at once.", "",
     "Ajouter ces engrenages à votre liste : %1 ?\nLe changement est enregistré tout de suite dans "
     "le fichier des jeux d'engrenages."},
    {"The box %1 has changed since the search: nothing was added to your list.", "",
     "La case %1 a changé depuis la recherche : rien n'a été ajouté à votre liste."},
    {"Without each gear", "", "Sans chaque engrenage"},
    {"%1 adds nothing", "", "%1 n'apporte rien"},
    {"without %1: %2 exact, %3 within 0.01 %", "", "sans %1 : %2 exacts, %3 à 0,01 % près"},
    {"With %1 (not in your list)", "", "Avec %1 (absent de votre liste)"},
    {"%1 in box %2", "", "%1 dans la case %2"},
    {"%1 in place of the %2 in box %3", "", "%1 à la place du %2 de la case %3"},
    {"it is read-only", "", "il est en lecture seule"},
    {"it was moved or deleted since it was opened", "",
     "il a été déplacé ou supprimé depuis son ouverture"},
    {"its \"Lathes\" is not a table", "", "son « Lathes » n'est pas une table"},
    {"its folder is read-only", "", "son dossier est en lecture seule"},
    {"its table \"Gears\" holds no gear set", "",
     "sa table « Gears » ne contient aucun jeu d'engrenages"},
    {"its table \"Gears\" lacks the fields %1", "", "sa table « Gears » n'a pas les champs %1"},
    {"its table \"Lathes\" lacks the fields %1", "", "sa table « Lathes » n'a pas les champs %1"},
    {"module %1 mm", "", "module %1 mm"},
    {"needs %1 mm of room across, more than any gear of your list", "",
     "demande %1 mm de place en diamètre, plus que tout engrenage de votre liste"},
    {"shop-page", "", "fiche-atelier"},
    {"slot %1", "", "lumière %1"},
    {"no idler fits", "", "aucune roue intermédiaire ne convient"},
    {"no train", "", "aucun train"},
    {"number", "", "numéro"},
    {"page %1 / %2", "", "page %1 / %2"},
    {"permission denied", "", "permission refusée"},
    {"real pitch", "", "Pas réel"},
    {"real pitch", "a grid column, as assistive tools read it", "pas réel"},
    {"spindle to lead screw %1 mm", "", "entraxe broche – vis mère %1 mm"},
    {"the disk is full", "", "le disque est plein"},
    {"the idler", "", "la roue intermédiaire"},
    {"the link points to nothing", "", "le lien symbolique ne mène à rien"},
    {"there is no such file", "", "il n'existe pas"},
    {"this lathe", "", "ce tour"},
    {"threading-chart", "", "tableau-des-filetages"},
    {"to", "", "à"},
    {"to (mm)", "", "à (mm)"},
    {"tpi", "", "F/po"},
    {"up to %1 mm", "", "jusqu'à %1 mm"},
    {"µm/25 mm", "", "µm/25 mm"},
    {"µm/25 mm: + the thread cut is longer than the one wanted, - shorter, by so many µm over "
     "25 mm.",
     "",
     "µm/25 mm : + le filet usiné est plus long que celui voulu, - plus court, de tant de µm sur "
     "25 mm."},
    // Threads by name in the pitch box, and the dialog that names one from a measurement.
    {"%1: %2, %3", "", "%1 : %2, %3"},
    {"; also %1", "", " ; aussi %1"},
    {"%1 is not a standard thread; %2?", "", "%1 n'est pas un filetage normalisé ; %2 ?"},
    {"%1 is neither a number nor a standard thread.", "",
     "%1 n'est ni un nombre ni un filetage normalisé."},
    {"%1 or %2", "", "%1 ou %2"},
    {"Difference", "", "Différence"},
    {"Series", "", "Série"},
    {"Identify a thread", "", "Identifier un filetage"},
    {"Length measured", "", "Longueur mesurée"},
    {"over so many threads", "", "sur tant de filets"},
    {"Outside diameter, if measured", "", "Diamètre extérieur, s'il est mesuré"},
    {"mm", "", "mm"},
    {"inches", "", "pouces"},
    {"Use this thread", "", "Prendre ce filetage"},
    {"Measured: %1 mm, %2 TPI", "", "Mesuré : %1 mm, %2 F/po"},
    {"Measured: %1 mm, %2 TPI. No standard thread lies within 2 %.", "",
     "Mesuré : %1 mm, %2 F/po. Aucun filetage normalisé à 2 % près."},
    {"Give the length as a number above 0, in mm or inches: 12.7, 12.7mm or 0.5in.", "",
     "Donnez la longueur par un nombre plus grand que 0, en mm ou en pouces : 12,7, 12.7mm ou "
     "0.5in."},
    {"Give the diameter as a number above 0, in mm or inches, or leave it blank.", "",
     "Donnez le diamètre par un nombre plus grand que 0, en mm ou en pouces, ou laissez la case "
     "vide."},
    {"Identify…", "", "Identifier…"},
    // The series of standard threads, and a tapered thread's setting.
    {"Acme", "", "Acme"},
    {"BA", "", "BA"},
    {"BSF", "", "BSF"},
    {"BSP parallel", "", "BSP cylindrique"},
    {"BSP taper", "", "BSP conique"},
    {"BSW", "", "BSW"},
    {"DP worm", "", "vis sans fin au diametral pitch"},
    {"ISO metric coarse", "", "métrique ISO à pas gros"},
    {"ISO metric fine", "", "métrique ISO à pas fin"},
    {"ISO trapezoidal", "", "trapézoïdal ISO"},
    {"Model Engineer", "", "Model Engineer"},
    {"NPT", "", "NPT"},
    {"UNC", "", "UNC"},
    {"UNEF", "", "UNEF"},
    {"UNF", "", "UNF"},
    {"module worm", "", "vis sans fin au module"},
    {"taper 1 in %1 on the diameter: set the top slide to %2° %3′", "",
     "conicité de 1 sur %1 au diamètre : inclinez le petit chariot de %2° %3′"},
    {"Threading dial: teeth of its gear", "", "Indicateur de filetage : dents de son pignon"},
    {"The threading dial's teeth", "", "Les dents de l'indicateur de filetage"},
    {"The teeth of the dial's gear that meshes the lead screw, counted on the gear: with its "
     "marks, the card tells on which marks the half-nut may close again. No dial when blank.",
     "",
     "Les dents du pignon de l'indicateur qui engrène la vis mère, comptées sur le pignon : avec "
     "ses repères, la fiche dit sur quels repères le demi-écrou peut se refermer. Pas d'indicateur "
     "si la case est vide."},
    {"marks on its face", "", "repères sur son cadran"},
    {"The threading dial's marks", "", "Les repères de l'indicateur de filetage"},
    {"The marks on the face of the threading dial, numbered or not, counted once round. No dial "
     "when blank.",
     "",
     "Les repères du cadran de l'indicateur de filetage, numérotés ou non, comptés sur un tour. "
     "Pas d'indicateur si la case est vide."},
    {"Half-nut: it may be opened between passes and closed again on any mark of the threading "
     "dial.",
     "",
     "Demi-écrou : il peut être ouvert entre les passes et refermé sur n'importe quel repère de "
     "l'indicateur de filetage."},
    {"Half-nut: it may be opened between passes and closed again once every %1 marks of the "
     "threading dial, counted from the mark it was first closed on.",
     "",
     "Demi-écrou : il peut être ouvert entre les passes et refermé tous les %1 repères de "
     "l'indicateur de filetage, comptés depuis le repère de la première fermeture."},
    {"Half-nut: it may be opened between passes and closed again only on the mark of the threading "
     "dial it was first closed on, once every %1 marks.",
     "",
     "Demi-écrou : il peut être ouvert entre les passes et refermé seulement sur le repère de "
     "l'indicateur de filetage de la première fermeture, tous les %1 repères."},
    {"Half-nut: keep it closed from the first pass to the last, as no mark of the threading dial "
     "brings the tool back into its groove; bring the carriage back by running the spindle in "
     "reverse.",
     "",
     "Demi-écrou : gardez-le fermé de la première passe à la dernière, car aucun repère de "
     "l'indicateur de filetage ne ramène l'outil dans son sillon ; ramenez le chariot en inversant "
     "le sens de la broche."},
    {"Half-nut: keep it closed from the first pass to the last, as this train's ratio holds the "
     "factor 127 or is not exact; bring the carriage back by running the spindle in reverse.",
     "",
     "Demi-écrou : gardez-le fermé de la première passe à la dernière, car le rapport de ce train "
     "contient le facteur 127 ou n'est pas exact ; ramenez le chariot en inversant le sens de la "
     "broche."},
    {"Half-nut: some marks of a threading dial would let it be opened between passes; enter the "
     "dial's teeth and marks in the lathe dialog to know which.",
     "",
     "Demi-écrou : certains repères d'un indicateur de filetage permettraient de l'ouvrir entre "
     "les passes ; entrez les dents et les repères de l'indicateur dans la fenêtre du tour pour "
     "savoir lesquels."},
    {"any mark", "", "tout repère"},
    {"every %1 marks", "", "tous les %1 repères"},
    {"keep closed", "", "rester fermé"},
    {"a dial would serve", "", "indicateur utile"},
    {"%1 (%2)", "", "%1 (%2)"},
    {"Standard threads of this pitch: %1", "", "Filetages normalisés de ce pas : %1"},
    {"Standard threads", "", "Filetages"},
    {"Half-nut", "", "Demi-écrou"},
    {"Feeds", "", "Avances"},
    {"mm/rev", "", "mm/tour"},
    {"in/rev", "", "po/tour"},
};

} // namespace

// Checks the captions along two ways. One goes through results::shown, as the program does, and
// compares the texts; the other asks each catalogue directly and finds entries that are absent,
// which the first way cannot always see. The caption language is state shared by the whole
// process, so each test that calls results::shown sets the language itself beforehand and does not
// count on what an earlier test left.
class CaptionCataloguesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with the next slot by its name plus "_data". If one of the two is
    // renamed, the other must follow, or the test runs without its rows and has nothing to fetch.
    void eachCaptionReadsAsItAlwaysHas_data();
    // Runs once for each row of the table, so one wrong caption is reported by itself and the
    // remaining ones are still checked.
    void eachCaptionReadsAsItAlwaysHas();
    // Runs once with its own loops and no data rows. A failed check leaves the function, so a run
    // names the first absent caption only; others may follow once that one has been added.
    void eachCatalogueHoldsEveryCaption();
    // Covers the wording that no row of the table can stand for, the one with no text at all.
    void blankWordingIsEmpty();
};

// Copies the table into Qt Test's own rows. The texts become QString here, and the test turns the
// key back into UTF-8 for the lookup; for valid UTF-8 that round trip gives the same bytes.
void CaptionCataloguesTest::eachCaptionReadsAsItAlwaysHas_data()
{
    // The name and type of a column must agree with the QFETCH that reads it, which is checked
    // only when the test runs. The columns have to be declared before the first row is added, and
    // the values streamed into a row follow the order of these declarations.
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("french");
    // The row is named after its English text, so a failure tells at once which caption is wrong.
    // Captions that differ only in their comment, such as the two of "Idler", share that name, and
    // the expected French in the message tells them apart. fromUtf8 is spelled out because the
    // texts hold letters beyond ASCII: read as Latin-1, the two bytes of "é" would become two
    // characters.
    for (const CaptionPair &c : kCaptions)
        QTest::newRow(c.english) << QString::fromUtf8(c.english) << QString::fromUtf8(c.comment)
                                 << QString::fromUtf8(c.french);
}

// Takes one caption through both languages in the same call, which also shows that a switch of
// language takes effect at once and not just at start-up. If the French comparison fails, the
// function ends there with French still chosen; that does no harm, as the next row chooses its
// language again.
void CaptionCataloguesTest::eachCaptionReadsAsItAlwaysHas()
{
    // Declares a local variable with the column's name and fills it from the current row.
    QFETCH(QString, english);
    QFETCH(QString, comment);
    QFETCH(QString, french);
    // Kept in a named variable because the wording below is built from a bare pointer into these
    // bytes. The result of toUtf8() used directly in that line would be destroyed at its end, and
    // the pointer would lead nowhere by the time the caption is looked up.
    const QByteArray source = english.toUtf8();
    // Held in a variable for the same reason. For a caption without a comment this is an empty
    // array, whose constData() points to an empty string and is not null, so the wording gets ""
    // as its comment.
    const QByteArray note = comment.toUtf8();
    // The source text comes first and the comment second. Both are plain char pointers, so
    // swapping them would compile without complaint and look up the wrong key.
    const results::Wording wording{source.constData(), note.constData()};
    // The language has to be chosen before the caption is asked for, since results::shown takes no
    // language and answers in the current one.
    window_shared::setCaptionLanguage(window_shared::Language::French);
    // The lookup tells capitals from small letters: "Exact" is expected as "Exacts", the heading
    // over several trains, while "exact" stays "exact". The text comes back with its placeholders
    // as they are, so "%1 TPI" must give "%1 F/po" here.
    QCOMPARE(results::shown(wording), french);
    // Switching back also shows that the French catalogue no longer answers once English is
    // chosen.
    window_shared::setCaptionLanguage(window_shared::Language::English);
    // In English the caption must be its own source text. This catches an English entry that
    // differs from the source, but not one that is absent, since the fallback gives the same text;
    // eachCatalogueHoldsEveryCaption covers that case.
    QCOMPARE(results::shown(wording), english);
}

// A caption missing from a catalogue would fall back to English in silence.
void CaptionCataloguesTest::eachCatalogueHoldsEveryCaption()
{
    // Each code completes the name of a catalogue: "fr" leads to gearcalc_fr.qm and "en" to
    // gearcalc_en.qm. English is checked as well although its texts equal the source, because it
    // has a catalogue of its own that is meant to be complete.
    for (const char *code : {"fr", "en"}) {
        // A new translator for each language, never installed in the application. It answers from
        // its own file alone, so neither the caption language chosen by another test nor the other
        // catalogue can fill a gap and hide it.
        QTranslator catalogue;
        // The path begins with ":/", so the catalogue is read from the resources built into the
        // test program and not from the disk. Without this check a catalogue that failed to load
        // would answer each question with an empty text, and the test would blame the first
        // caption for it.
        QVERIFY(
            catalogue.load(QStringLiteral(":/i18n/gearcalc_%1.qm").arg(QLatin1StringView(code))));
        // Goes through the same table as the other test, so a row added there is looked for in
        // both catalogues with no further work.
        for (const CaptionPair &c : kCaptions) {
            // Asked directly, a translator gives an empty text for an entry it does not have,
            // where the program's usual way falls back to the source. That makes this the place to
            // find gaps, above all for captions that read alike in both languages: with "%1 mm"
            // absent from the French, the comparison of texts would still pass. The context has to
            // be the one the catalogues were made with, as it is part of the key. A blank comment
            // is passed as a null pointer, meaning no comment.
            const QString text = catalogue.translate(results::kCaptionContext, c.english,
                                                     *c.comment ? c.comment : nullptr);
            // Asks only that there is a text; whether it is the right one is left to
            // eachCaptionReadsAsItAlwaysHas. The message gives the language and the caption, as
            // in: fr lacks "%1 mm". Both values go into one arg() call, which fills the places in
            // a single pass, so a %1 inside the caption is printed as it stands and is not taken
            // for a place to fill.
            QVERIFY2(!text.isEmpty(),
                     qPrintable(QStringLiteral("%1 lacks \"%2\"")
                                    .arg(QLatin1StringView(code), QString::fromUtf8(c.english))));
        }
    }
}

// A wording with no text must show as nothing at all: no stray text from a catalogue, and no
// failure over the absent source. Code that holds a caption which may be blank can then show it
// without testing it first.
void CaptionCataloguesTest::blankWordingIsEmpty()
{
    // Chosen here and not left to chance, since the test before may have ended in either language.
    // In French the answer has to come out empty although a catalogue that changes most texts is
    // in use.
    window_shared::setCaptionLanguage(window_shared::Language::French);
    // The empty braces leave the wording's members at their defaults, which is not the same as a
    // row with an English text and a blank comment.
    QVERIFY(results::shown(results::Wording{}).isEmpty());
}

// Texts and catalogues need no window, so a main with only the core application is enough, and the
// test can run on a machine without a display. The generated .moc file has to be included after
// the class it belongs to, which is why it stands at the very end.
QTEST_GUILESS_MAIN(CaptionCataloguesTest)
#include "caption_catalogues_test.moc"
