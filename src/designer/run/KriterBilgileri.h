#pragma once
// What the criteria form shows and writes, without its window: the design's name, the pay kinds
// and persons of the month, the institution's first bank, the design's screen inputs; the typed
// screen-input values stored into Rapor.mdb; the name of a run database.

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "designer/DizaynDurumu.h"
#include "designer/run/RaporCalismasi.h"
#include "platform/db/Database.h"

namespace Dizayn::Calisma {

struct KriterKisisi {
  QString adSoyad;  // Per_Ad, a blank, Per_Soyad
  qint32 no = 0;    // Per_Sira_No
  // Who he is, as listed: the run acts on him only while the number is still his.
  QString tcKimlikNo, ad, soyad;
};

struct KriterEkranGirisi {
  qint32 no = 0;    // lngSiraNo
  QString ad;
  int tip = 0;      // 0 "Sayısal", 1 "Metin"
  QString deger;    // the value entered last time
};

struct KriterBilgileri {
  QString baslik;                 // "Rapor Kriterleri (<no> - <name> )"
  QString bordroHatasi;           // the message when the payroll database is missing (empty otherwise)
  QStringList hesapAdlari;        // "Maaş", "Kıstel", "Terfi", the five extra-lesson names
  QList<FarkDonemi> farklar;      // the month's difference periods (pay kinds 9, 10, ...)
  QList<KriterKisisi> kisiler;    // persons of the month by number
  qint64 kusak = -1;              // the payroll database's numbering generation, read before them
  QString bankaAdi, hesapNo;      // the institution's first bank
  QList<KriterEkranGirisi> ekranGirisleri;  // inputs of the design's screen-input elements, once each
};

// Reads the form's lists for design `dizaynNo` of `rapor` in the period `donem`. The payroll
// database is opened read-only under a connection of its own and closed again.
KriterBilgileri KriterBilgileriniOku(const mvx::db::Database& rapor, const RaporDonemi& donem, qint32 dizaynNo);

// Stores the typed values of the screen inputs (number, value) into Rapor.mdb, in one unit of work.
void EkranGirisleriniKaydet(const mvx::db::Database& rapor, const QList<std::pair<qint32, QString>>& degerler);

// The path of a new run database in `klasor`: the moment as "yyyyMMddHHmmss" and ".mdb", with
// "_2", "_3" ... when a file of that name exists.
QString CalismaDbYolu(const QString& klasor, const QDateTime& an = QDateTime::currentDateTime());

// The ticks of the person rows 1..n after the range boxes changed: "1" for the rows from `bas`
// to `bit` (grid rows, counted from 1), "0" for the others.
QStringList AralikIsaretleri(int n, const QString& bas, const QString& bit);

}  // namespace Dizayn::Calisma
