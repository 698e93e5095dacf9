#include "main_window/captions.h"

#include <array>

namespace window {

namespace {

// Runs of blanks are part of the texts and stay as written.
constexpr auto kCaptionRows = std::to_array<CaptionRow>({
    {"Gears",
     {"Calcul des engrenages pour faire des filets sur un Mini Tour à métal     V 1.06",
      "Gears calculation for threading on Mini Metal Lathe     V 1.06"}},
    {"GS", {"Liste des engrenages disponibles", "Gears set available"}},
    {"LSP", {"Pas de la vis mère", "Lead screw pitch"}},
    {"TTC", {"Pas à calculer", "Pitch to calculate"}},
    {"RP", {"Pas réel", "real pitch"}},
    {"tpi", {"16 F/po", "16 Tpi"}},
    {"Metr", {"Métrique", "Metric"}},
    {"Impe", {"/pouce", "/inch"}},
    {"Pr", {"ENTRER LA PAS DE FILETS À CALCULER", "ENTER PITCH TO CALCULATE"}},
    {"Calcul", {"Calculer", "Calculate"}},
    {"Sortir", {"Quitter", "Exit"}},
    {"Label2_2", {"Réalisé en C++ avec Qt", "Made with C++ and Qt"}},
    {"Label2_3",
     {"Si vous trouvez des erreur ou que vous pensez à des améliorations, envoyez moi un petit "
      "mail explicatif.",
      "If you find an error or want to suggest an improvement, please send me an E-mail with an "
      "example of the error or explanation of your suggestion."}},
    {"Label2_4",
     {"J'espère que je n'ai pas fait de faute dans les textes. Si oui, pardonnez-moi.         "
      "           Merci                                         Orvan",
      "If you find some langage mistake, please forgive me. I don't speak english very well. Thank "
      "you                                         Orvan"}},
    {"Mod_gear", {"Modification de la liste", "Modify list of gears"}},
    {"Mod_fin", {"Modification terminée", "End modification"}},
    {"Set_add", {"Copier ce jeu", "Copy this set"}},
    {"Set_delete", {"Supprimer ce jeu", "Delete this set"}},
    {"Label3",
     {"Si B=0 et C=0 alors B peut être n'importe quel engrenage",
      "If B=0 and C=0 then B can be any gear"}},
    {"lang", {"1", "2"}},
    {"Avert",
     {"ATTENTION!!! Vous utilisez ce programme à vos risques. Aucune garantie de bon "
      "fonctionnement n'est donnée. Si vous n'êtes pas d'accord, cliquez sur QUITTER "
      "immédiatement.",
      "WARNING!!! This software is to be used at your own risk. No accuracy is stated nor is "
      "implied. If you are not agree with this statement, click on EXIT now."}},
    {"Label4",
     {"NOTE:                          Certaines combinaisons d'engrenages peuvent être "
      "inutilisable sur votre tour.                            Ce logiciel a été conçu pour une "
      "grande variété de tours et d'engrenages",
      "NOTE:                          Some gears sets giving in the result area may be unusable on "
      "your lathe. This program can be used to calculate gears for a wide range of lathes and also "
      "a wide range of gears set."}},
    {"Label2_1", {"README : Signaler une erreur", "README : Reporting a fault"}},
    {"No_result", {"Aucun train d'engrenages à ±0,5 %", "No gear train within ±0.5 %"}},
    {"Chart", {"Tableau des filetages", "Threading chart"}},
    {"Starts_caption", {"Filets", "Starts"}},
});

} // namespace

std::span<const CaptionRow> captionRows()
{
    return kCaptionRows;
}

} // namespace window
