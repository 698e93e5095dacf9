#include "results/file_fault_words.h"

#include "results/echoed_text.h"

namespace results {

Wording fileFaultWording(storage::DatabaseFault::Kind kind)
{
    using Kind = storage::DatabaseFault::Kind;
    switch (kind) {
    case Kind::NoFile:
        return {"il n'existe pas", "there is no such file"};
    case Kind::CannotCreate:
        return {"il n'a pas pu être créé", "it could not be created"};
    case Kind::NoPermission:
        return {"permission refusée", "permission denied"};
    case Kind::BrokenLink:
        return {"le lien symbolique ne mène à rien", "the link points to nothing"};
    case Kind::FolderInPlace:
        return {"c'est un dossier, pas un fichier", "it is a folder, not a file"};
    case Kind::NotAFile:
        return {"c'est un tube nommé, un périphérique ou une socket, pas un fichier",
                "it is a named pipe, a device or a socket, not a file"};
    case Kind::NotADatabase:
        return {"ce n'est pas une base de données SQLite", "it is not an SQLite database"};
    case Kind::TableMissing:
        return {"il n'a pas de table « %1 »", "it has no table \"%1\""};
    case Kind::FieldMissing:
        return {"sa table « Gears » n'a pas les champs %1",
                "its table \"Gears\" lacks the fields %1"};
    case Kind::NoRecord:
        return {"sa table « Gears » ne contient aucun jeu d'engrenages",
                "its table \"Gears\" holds no gear set"};
    case Kind::ReadOnly:
        return {"il est en lecture seule", "it is read-only"};
    case Kind::FolderReadOnly:
        return {"son dossier est en lecture seule", "its folder is read-only"};
    case Kind::InterruptedSave:
        return {"un enregistrement interrompu n'a pas pu être annulé, car le fichier est en "
                "lecture seule",
                "an interrupted save could not be undone, as the file is read-only"};
    case Kind::Busy:
        return {"un autre programme (peut-être une seconde copie de celui-ci) l'a gardé "
                "verrouillé trop longtemps",
                "another program (perhaps a second copy of this one) kept it locked too long"};
    case Kind::DiskFull:
        return {"le disque est plein", "the disk is full"};
    case Kind::FileGone:
        return {"il a été déplacé ou supprimé depuis son ouverture",
                "it was moved or deleted since it was opened"};
    case Kind::ForeignContent:
        return {"il contient des lignes que ce programme n'a pas écrites",
                "it holds lines that this program did not write"};
    case Kind::Unreadable:
        return {"il ne peut pas être lu", "it cannot be read"};
    case Kind::SaveFailed:
        return {"une modification n'a pas pu y être écrite", "a change could not be written to it"};
    }
    return {"", ""};
}

QString fileFaultReason(const QString &clause, const storage::DatabaseFault &fault)
{
    // The engine's words may hold a newline, which would split the message.
    const QString detail = escapedText(fault.detail);
    if (clause.contains(QLatin1String("%1")))
        return clause.arg(detail);
    return detail.isEmpty() ? clause : QStringLiteral("%1 (%2)").arg(clause, detail);
}

} // namespace results
