#pragma once
// The export archives of the web payroll service: ZIP files whose data-set entries are named
// after the archive's own base name with a numbered suffix (Okul123.zip holds Okul123_0.Xml,
// Okul123_2.Xml, ...). Only the members a table names are taken, matched by their whole name
// without regard to letter case, and written straight to their fixed names in TolvekNet/Xml;
// other entries are ignored. An archive that is broken or hostile (a link, a device, an
// encrypted entry, a name with a folder, names twice, a passed limit) is refused as a whole, and
// nothing of it is left written.

#include "platform/archive/ArchiveReader.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace WebBordro {

// A member of an archive: its suffix after the base name and the fixed name it is written to.
struct ArsivUyesi {
  const char* sonek;
  const char* hedef;
};

// The personnel archive: institutions and personnel.
const QList<ArsivUyesi>& PersonelArsivUyeleri();
// The extra-lesson archive: institutions, extra-lesson types, totals and day rows of both periods.
const QList<ArsivUyesi>& EkDersArsivUyeleri();

// The base name of a picked archive: its file name without the folder (either separator) and
// without its last four characters, whatever they are.
QString ArsivTabanAdi(const QString& secilenYol);

struct CikarmaSonucu {
  enum class Sonuc { Tamam, YolYok, Basarisiz };
  Sonuc sonuc = Sonuc::Tamam;
  QString mesaj;             // the box to show; empty when all went well
  QStringList yazilanlar;    // fixed names written, in table order
  QStringList eksikler;      // fixed names whose member the archive lacks
};

// The limits of the service's archives: a data set at most kVeriSetiSiniri bytes, as it is read.
mvx::archive::Limits VeriSetiSinirlari();

// Unpacks the members of `uyeler` of the archive `arsivYolu` into TolvekNet/Xml of the program
// folder, after deleting every .Xml file there.
CikarmaSonucu ArsivDosyalariniCikar(const QString& arsivYolu, const QString& programYolu,
                                    const QList<ArsivUyesi>& uyeler, const mvx::archive::Limits& sinirlar = VeriSetiSinirlari());

}  // namespace WebBordro
