#include "designer/DizaynVeritabani.h"

#include <QDir>
#include <QFileInfo>

#include "common/Hata.h"
#include "designer/DizaynDurumu.h"
#include "platform/db/Attach.h"
#include "platform/db/Schema.h"
#include "platform/io/FileSystem.h"
#include "schema/VeriKontrolu.h"

namespace Dizayn {

void DizaynVeritabaniOlustur(const QString& yol) {
  if (QFileInfo::exists(yol))
    throw IsHatasi(QDir::toNativeSeparators(yol) + QStringLiteral(" dosyası zaten var."),
                   QStringLiteral("DizaynVeritabaniOlustur"));
  const QString baglanti = QStringLiteral("DizaynVeritabaniOlustur");
  {
    mvx::db::ScopedDatabase yeni(baglanti, yol, mvx::db::OpenMode::Create);
    Sema::RaporTemelTablolar(yeni.db());
  }
}

bool DizaynVeritabaniMi(const mvx::db::Database& db, const QString& sema) {
  for (const mvx::db::TableDef& tanim : Sema::RaporTabloTanimlari()) {
    const auto tablo = mvx::db::readTableColumns(db, sema, tanim.name);
    if (!tablo) return false;
    for (const mvx::db::ColumnDef& sutun : tanim.columns) {
      if (tablo->column(sutun.name)) continue;
      if (tanim.name == QLatin1String("TBLSAHA") && sutun.name == QLatin1String("bytEksiGosterme")) continue;
      return false;
    }
  }
  return true;
}

std::optional<QString> DizaynDosyasiBul(const QString& klasor, const QString& ad) {
  return mvx::io::findNoCase(klasor, ad);
}

QString DosyaBulunamadiMetni(const QString& klasor, const QString& ad) {
  return QDir::toNativeSeparators(QDir(klasor).filePath(ad)) + QStringLiteral(" dosyası bulunamadı!");
}

mvx::db::Database RaporDbAc(const QString& programYolu) {
  const auto yol = DizaynDosyasiBul(programYolu, QString::fromLatin1(kRaporDb));
  if (!yol)
    throw IsHatasi(DosyaBulunamadiMetni(programYolu, QString::fromLatin1(kRaporDb)), QStringLiteral("RaporDbAc"));
  DizaynDurumu& d = dizaynDurumu();
  d.RaporDb = mvx::db::Database::open(QString::fromLatin1(kRaporDbBaglantisi), *yol,
                                      d.yazmaHakki ? mvx::db::OpenMode::ReadWrite : mvx::db::OpenMode::ReadOnly);
  return d.RaporDb;
}

}  // namespace Dizayn
