/*
 * Finds where staged web payroll data and the payroll databases disagree, at three depths:
 * institutions, then the persons of one institution, then the changed items of one person. The
 * institution list is the input of the change list, which runs the person and item steps for each
 * institution and flattens the result into rows. Both long loops open the staging database once,
 * read its code tables once, and open one payroll file at a time read-only. Progress and
 * cancellation go through the ListeIlerleme passed in.
 */
#include "exchange/WebKontrol.h"

#include "common/ArkaPlanIsi.h"
#include "common/KurumKimligi.h"
#include "common/SemaNesneleri.h"
#include "common/VeritabaniAc.h"

#include <QFileInfo>

namespace WebBordro {

namespace {

// The staging database for reading, under a connection of the calling thread.
mvx::db::ScopedDatabase stagingAc(const QString& programYolu) {
  return mvx::db::ScopedDatabase(mvx::arkaplan::KendiBaglantilari::baglantiAdi(QStringLiteral("webkontrol_staging")),
                                 StagingYolu(programYolu));
}

const QString kRutin = QStringLiteral("frmInternetPersonelKontrol:DegisiklikListesi");

// Both loops reuse this one name for every payroll file. That works because the ScopedDatabase is
// local to the loop body, so one file's connection is gone before the next is opened.
QString bordroBaglantisi() { return mvx::arkaplan::KendiBaglantilari::baglantiAdi(QStringLiteral("webkontrol_bordro")); }

}  // namespace

QList<FarkliKurum> KurumListesiniDoldur(const KontrolDonemi& d, mvx::liste::ListeIlerleme& il) {
  QList<FarkliKurum> l;
  if (!QFileInfo(StagingYolu(d.programYolu)).isFile()) return l;
  const MebKodlari okullar = MebKodlari::oku(d.sabitDb);
  auto staging = stagingAc(d.programYolu);
  genelmodule::YabanciNesneyiReddet(staging.db(), StagingYolu(d.programYolu));
  const KodTablolari kodlar = KodTablolari::oku(staging.db());
  // Candidates are gathered before any payroll file is opened, so the total for the progress
  // display is known at the start.
  struct Aday {
    qint64 kurumId;
    QString meb;
    OkulBilgisi okul;
  };
  QList<Aday> adaylar;
  for (auto c = staging.db().query(QStringLiteral("SELECT KURUMID, MEBKodu FROM Kurumlar ORDER BY KURUMID")); c.next();) {
    const QString meb = c.value(1).toString().trimmed();
    // An institution whose trimmed code is not among the known schools is left out here and does
    // not count in the total.
    if (const auto okul = okullar.bul(meb)) adaylar << Aday{c.value(0).toLongLong(), meb, *okul};
  }
  const int n = int(adaylar.size());
  int i = 0;
  for (const Aday& a : adaylar) {
    // Cancelling keeps the institutions found so far and still reaches the progress reset below.
    if (il.iptalIstendi()) break;
    il.kurum(mvx::liste::ListeIlerleme::metin(n, i, QString::number(a.okul.no), a.okul.ad), double(i) / std::max(n, 1));
    const auto dosya = genelmodule::BordroDbBul(d.programYolu, a.okul.no, d.yil);
    if (!dosya) continue;
    mvx::db::ScopedDatabase bordro(bordroBaglantisi(), *dosya, mvx::db::OpenMode::ReadOnly);
    // Only institutions with a payroll file advance the counter, so the position shown can stay
    // below the total.
    ++i;
    if (!KurumFarkliMi(staging.db(), a.kurumId, bordro.db(), d.ay, kodlar)) continue;
    const qint64 staged =
        staging.db().lookup(QStringLiteral("SELECT COUNT(PERSONELID) FROM Personeller WHERE KURUMID = ?"), {a.kurumId}).toLongLong();
    const qint64 bordroSayi =
        bordro.db().lookup(QStringLiteral("SELECT COUNT(Per_Sira_No) FROM Personel_Genel WHERE Per_Ay = ?"), {d.ay}).toLongLong();
    // The difference is signed: 12 staged persons against 10 payroll rows give 2, and 10 against
    // 12 give -2. It is 0 when the counts agree but a person differs.
    l << FarkliKurum{a.okul.no, a.okul.ad, staged - bordroSayi, a.meb, a.kurumId};
  }
  il.kurum(QString(), 0);
  return l;
}

// Lists the staged persons who have no payroll row in the month or whose row differs. It walks
// staged rows only, so an institution listed because payroll has one person more, say 6 against 5
// matching ones, gives an empty list here.
QList<FarkliKisi> PersonelListesiniDoldur(const mvx::db::Database& staging, qint64 kurumId,
                                          const mvx::db::Database& bordroDb, int ay, const KodTablolari& kodlar) {
  QList<FarkliKisi> l;
  for (auto c = staging.query(QStringLiteral("SELECT * FROM Personeller WHERE KURUMID = ? ORDER BY PERSONELID"), {kurumId});
       c.next();) {
    const Satir st = Satir::oku(c);
    const QString ad = st[QStringLiteral("Adi")].toString().trimmed() + u' ' + st[QStringLiteral("Soyadi")].toString().trimmed();
    const auto bd = BordroSatiriTcIle(bordroDb, ay, st[QStringLiteral("TCKimlikNo")].toString());
    if (bd && !KisiFarkliMi(st, *bd, kodlar)) continue;
    // A perSiraNo of 0 marks a person without a payroll row; KisiFarklari relies on it.
    l << FarkliKisi{bd ? (*bd)[QStringLiteral("Per_Sira_No")].toInt() : 0, ad, st[QStringLiteral("PERSONELID")].toDouble()};
  }
  return l;
}

// Reads the staged row again by its id, then finds the payroll row by perSiraNo rather than by
// identity number. With perSiraNo 0 no payroll data is read and the result is "Yeni Atama" alone.
QStringList KisiFarklari(const mvx::db::Database& staging, const mvx::db::Database& bordroDb, int ay,
                         const FarkliKisi& kisi, qint64 kurumId, const KodTablolari& kodlar, const DegisiklikAlici& alici) {
  auto c = staging.query(QStringLiteral("SELECT * FROM Personeller WHERE KURUMID = ? AND PERSONELID = ?"),
                         {kurumId, kisi.personelId});
  // If the staged row is gone since the listing, the result is empty and `alici` is not called.
  if (!c.next()) return {};
  const Satir st = Satir::oku(c);
  const std::optional<Satir> bd = kisi.perSiraNo > 0 ? BordroSatiri(bordroDb, ay, kisi.perSiraNo) : std::nullopt;
  const StagedIliskiler sti = StagedIliskileriOku(staging, kisi.personelId);
  const BordroIliskiler bdi = kisi.perSiraNo > 0 ? BordroIliskileriOku(bordroDb, kisi.perSiraNo, ay) : BordroIliskiler();
  return FarklariGoster(st, bd, kodlar, sti, bdi, alici);
}

QList<DegisiklikListesiSatiri> DegisiklikListesiHazirla(const KontrolDonemi& d, const QList<FarkliKurum>& kurumlar,
                                                        mvx::liste::ListeIlerleme& il) {
  QList<DegisiklikListesiSatiri> l;
  if (!QFileInfo(StagingYolu(d.programYolu)).isFile()) return l;
  auto staging = stagingAc(d.programYolu);
  genelmodule::YabanciNesneyiReddet(staging.db(), StagingYolu(d.programYolu));
  const KodTablolari kodlar = KodTablolari::oku(staging.db());
  const int n = int(kurumlar.size());
  int i = 0;
  for (const FarkliKurum& k : kurumlar) {
    // The institution as the comparison listed it: still at its number, and its file its own
    // (a refusal names where it is now; nothing of another institution is listed under its name).
    const Numaralama::KurumKaydi listede{k.no, k.ad};
    const auto dosya = Numaralama::KurumBordrosuBul(d.programYolu, d.sabitDb, listede, d.yil, kRutin);
    if (!dosya) continue;
    ++i;
    il.kurum(mvx::liste::ListeIlerleme::metin(n, i, QString::number(k.no), k.ad), double(i) / n);
    mvx::db::ScopedDatabase bordro(bordroBaglantisi(), *dosya, mvx::db::OpenMode::ReadOnly);
    // This check looks at the opened database itself, and must stay ahead of the first read of its
    // persons.
    Numaralama::KurumDosyasiDenetle(bordro.db(), d.sabitDb, listede, kRutin);
    const QList<FarkliKisi> kisiler = PersonelListesiniDoldur(staging.db(), k.kurumId, bordro.db(), d.ay, kodlar);
    const int m = int(kisiler.size());
    for (int j = 0; j < m; ++j) {
      // Cancellation is tested before each person, so the rows returned hold complete persons
      // only.
      if (il.iptalIstendi()) return l;
      const FarkliKisi& kisi = kisiler[j];
      il.kisi(mvx::liste::ListeIlerleme::metin(m, j + 1, QString::number(kisi.perSiraNo), kisi.adSoyad), double(j + 1) / m);
      // The listed person carries no tax or identity number, so both are fetched here; they stay
      // empty if the row is gone.
      auto c = staging.db().query(QStringLiteral("SELECT VergiNo, TCKimlikNo FROM Personeller WHERE KURUMID = ? AND PERSONELID = ?"),
                                  {k.kurumId, kisi.personelId});
      const bool var = c.next();
      const QString vergi = var ? c.value(0).toString().trimmed() : QString();
      const QString tc = var ? c.value(1).toString().trimmed() : QString();
      // The returned list is ignored because the callback collects the rows: a person with three
      // changed items adds three, each repeating the institution, name and numbers.
      KisiFarklari(staging.db(), bordro.db(), d.ay, kisi, k.kurumId, kodlar, [&](const DegisiklikSatiri& s) {
        l << DegisiklikListesiSatiri{k.ad, vergi, tc, kisi.adSoyad, s.degisiklik, s.eski, s.yeni};
      });
    }
    il.kisi(QString(), 0);
  }
  il.kurum(QString(), 0);
  return l;
}

}  // namespace WebBordro
