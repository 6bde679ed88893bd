#pragma once
// The temporary files ("*.Tmp", any letter case) of the program folder. The folder may be shared
// by several computers, so a program ending deletes only the temporary files that came into the
// folder while it ran: those that were there at its start belong to another running instance.

#include <QSet>
#include <QString>
#include <QStringList>

namespace GeciciDosyalar {

// Names of the temporary files of the folder.
QSet<QString> Listele(const QString& klasor);
// Deletes the temporary files of the folder whose names are not in `oncekiler`; the names of
// those deleted. Failures are ignored.
QStringList Temizle(const QString& klasor, const QSet<QString>& oncekiler);

}  // namespace GeciciDosyalar
