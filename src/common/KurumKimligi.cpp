/*
 * Ties an institution's number, name and identity together and refuses work when they no longer
 * agree. KurumYerinde checks a listed institution against the shared list, and KurumDosyasiDenetle
 * adds the comparison with the stamp inside the payroll database. KurumDonemi turns a checked
 * institution into a period, and KurumBordrosunuAc opens that period's database. The list is
 * therefore consulted before a file is looked up by number, and a mismatch leaves as a
 * KurumBaskasinin exception.
 */
#include "common/KurumKimligi.h"

#include <QDir>
#include <QUuid>

#include "common/VeritabaniAc.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"

namespace Numaralama {

namespace db = mvx::db;

namespace {

// Outer blanks, repeated inner blanks and letter case do not count, so " A  Okul" equals "a okul".
bool ayniAd(const QString& a, const QString& b) {
  return a.simplified().compare(b.simplified(), Qt::CaseInsensitive) == 0;
}

bool kimlikSutunuVar(const db::Database& sabitDb) {
  return db::columnExists(sabitDb, QStringLiteral("Okullar"), kKimlikSutunu);
}

QString tirnakli(const QString& ad) { return ad.simplified(); }

}  // namespace

// Id128 gives the 32 digits without braces or dashes. Identities are later compared exactly,
// letter case included, so they are made in upper case throughout.
QString YeniKurumKimligi() { return QUuid::createUuid().toString(QUuid::Id128).toUpper(); }

void KurumKimlikleriniYaz(const db::Database& sabitDb) {
  if (!db::tableExists(sabitDb, QStringLiteral("Okullar")) || !kimlikSutunuVar(sabitDb)) return;
  // The row ids are gathered first and the cursor is gone before the first update, so the table is
  // not changed under a running query. A second call finds only rows still blank and leaves given
  // identities alone.
  QList<qint64> satirlar;
  for (db::Cursor c = sabitDb.query(
           QStringLiteral("SELECT rowid FROM Okullar WHERE OkulKimligi IS NULL OR trim(OkulKimligi) = ''"));
       c.next();)
    satirlar << c.value(0).toLongLong();
  for (qint64 r : satirlar)
    sabitDb.execute(QStringLiteral("UPDATE Okullar SET OkulKimligi = ? WHERE rowid = ?"), {YeniKurumKimligi(), r});
}

QString KurumKimligiOku(const db::Database& sabitDb, int no) {
  if (!kimlikSutunuVar(sabitDb)) return {};
  return sabitDb.lookup(QStringLiteral("SELECT OkulKimligi FROM Okullar WHERE OkulNo = ?"), {no}).toString().trimmed();
}

std::optional<KurumKaydi> KimliginKurumu(const db::Database& sabitDb, const QString& kimlik) {
  // A blank identity must match nobody; otherwise it could pick out a row that has not been given
  // one yet.
  if (kimlik.trimmed().isEmpty() || !kimlikSutunuVar(sabitDb)) return std::nullopt;
  db::Cursor c = sabitDb.query(QStringLiteral("SELECT OkulNo, OkulAdi, OkulKimligi FROM Okullar WHERE OkulKimligi = ?"),
                               {kimlik.trimmed()});
  if (!c.next()) return std::nullopt;
  return KurumKaydi{c.value(0).toInt(), c.value(1).toString().simplified(), c.value(2).toString().trimmed()};
}

// The list's present name and number win; bilinenAd is used only when no row bears the identity
// any more.
QString KimlikMetni(const db::Database& sabitDb, const QString& kimlik, const QString& bilinenAd) {
  if (const std::optional<KurumKaydi> k = KimliginKurumu(sabitDb, kimlik))
    return QStringLiteral("%1 (şimdi %2 numarada)").arg(k->ad).arg(k->no);
  if (!bilinenAd.simplified().isEmpty())
    return QStringLiteral("%1 (artık kurum listesinde yok)").arg(bilinenAd.simplified());
  return QStringLiteral("kurum listesinde artık olmayan bir kurum");
}

// Marked as a foreseen refusal in the constructor, so the places that throw it need not do so.
KurumBaskasinin::KurumBaskasinin(const QString& mesaj, const QString& rutin) : IsHatasi(mesaj, rutin) {
  ongorulenRetOlarakIsaretle();
}

namespace {
const QString kNasil =
    QStringLiteral("Bu kurum için hiçbir işlem yapılmadı. Kurum listesi başka bir kullanıcı tarafından değiştirilmiş "
                   "olabilir (kurum iptali ya da yedekten geri yükleme): lütfen ekranı kapatıp yeniden açınız ve "
                   "kurumları yeniden seçiniz.");
}  // namespace

// Reads the row at the number once, then decides by identity if the caller has one, otherwise by
// name. The returned number is always the one asked for: an institution that has moved is reported
// through the exception, not silently followed.
KurumKaydi KurumYerinde(const db::Database& sabitDb, const KurumKaydi& kurum, const QString& rutin) {
  const bool sutun = kimlikSutunuVar(sabitDb);
  // Where the list has no identity column, a literal NULL takes its place, so the query stays
  // valid, column 1 still exists and the identity reads as empty.
  db::Cursor c = sabitDb.query(QStringLiteral("SELECT OkulAdi, %1 FROM Okullar WHERE OkulNo = ?")
                                   .arg(sutun ? QStringLiteral("OkulKimligi") : QStringLiteral("NULL")),
                               {kurum.no});
  const bool satirVar = c.next();
  const QString simdikiAd = satirVar ? c.value(0).toString().simplified() : QString();
  const QString simdikiKimlik = satirVar ? c.value(1).toString().trimmed() : QString();
  const QString ad = tirnakli(kurum.ad);
  const QString gosterilen = ad.isEmpty() ? QStringLiteral("%1 numaralı kurum").arg(kurum.no) : QStringLiteral("%1 (%2)").arg(ad).arg(kurum.no);
  const QString numaradaki = satirVar ? QStringLiteral("%1 numarada şimdi %2 var").arg(kurum.no).arg(simdikiAd)
                                      : QStringLiteral("%1 numarada artık bir kurum yok").arg(kurum.no);
  // A known identity decides alone, and the name is not tried as a fallback. If number 2 is
  // cancelled and 3 moves down, a record for 3 finds another identity or no row there; the lookup
  // by identity then lets the message say that it is now at 2.
  if (!kurum.kimlik.trimmed().isEmpty()) {
    if (satirVar && simdikiKimlik == kurum.kimlik.trimmed()) return {kurum.no, simdikiAd, simdikiKimlik};
    const std::optional<KurumKaydi> simdi = KimliginKurumu(sabitDb, kurum.kimlik);
    const QString ad2 = ad.isEmpty() ? QStringLiteral("Kurum") : ad;
    const QString nerede = simdi ? QStringLiteral(" %1 şimdi %2 numarada.").arg(ad2).arg(simdi->no)
                                 : QStringLiteral(" %1 artık kurum listesinde yok.").arg(ad2);
    throw KurumBaskasinin(
        QStringLiteral("%1: bu kurum artık bu numarada değil; %2.%3\n%4").arg(gosterilen, numaradaki, nerede, kNasil),
        rutin);
  }
  // Listed by name: the name at the number proves who it is only where no other institution bears it.
  if (satirVar && !ad.isEmpty() && ayniAd(simdikiAd, ad)) {
    // The count includes the row just matched, so 1 means the name is unique. With two rows of the
    // same name it is 2, and the number could belong to either after a move.
    int ayniAdli = 0;
    for (db::Cursor k = sabitDb.query(QStringLiteral("SELECT OkulAdi FROM Okullar")); k.next();)
      ayniAdli += ayniAd(k.value(0).toString(), ad) ? 1 : 0;
    if (ayniAdli == 1) return {kurum.no, simdikiAd, simdikiKimlik};
    throw KurumBaskasinin(QStringLiteral("%1: kurum listesinde bu adı taşıyan başka kurum da var; kurum adından "
                                         "tanınamıyor.\n%2")
                              .arg(gosterilen, kNasil),
                          rutin);
  }
  // Reached without an identity when the number has no row, the caller gave no name, or the names
  // differ.
  throw KurumBaskasinin(QStringLiteral("%1: bu kurum artık bu numarada değil; %2.%3\n%4")
                            .arg(gosterilen, numaradaki, KurumNerede(sabitDb, ad), kNasil),
                        rutin);
}

QString DosyaKimligi(const db::Database& d) {
  if (!db::tableExists(d, kDamgaTablosu)) return {};
  return d.lookup(QStringLiteral("SELECT OkulKimligi FROM %1 WHERE OkulKimligi IS NOT NULL").arg(kDamgaTablosu))
      .toString()
      .trimmed();
}

// A blank identity is a caller's error: DosyaKimligi would read such a stamp back as no stamp at
// all.
void DosyayiDamgala(const db::Database& d, const QString& kimlik) {
  if (kimlik.trimmed().isEmpty()) throw std::logic_error("Numaralama::DosyayiDamgala without an identity");
  YazmaBirimi is(d, Birim::Sema);
  if (!db::tableExists(d, kDamgaTablosu))
    db::createTable(d, {kDamgaTablosu, {{kKimlikSutunu, db::ColumnType::Text, 38}}, {}});
  // Emptying the table first keeps it at one row, which DosyaKimligi relies on as it reads without
  // an order. Both statements belong to the same unit of work, so the old stamp is not given up
  // without the new one.
  d.execute(QStringLiteral("DELETE FROM %1").arg(kDamgaTablosu));
  d.execute(QStringLiteral("INSERT INTO %1 (OkulKimligi) VALUES (?)").arg(kDamgaTablosu), {kimlik.trimmed()});
  is.commit();
}

// Compares the stamp with the identity the list gives now, not with the one the caller brought, so
// a record known by name only is checked just as strictly.
KurumKaydi KurumDosyasiDenetle(const db::Database& bordroDb, const db::Database& sabitDb, const KurumKaydi& kurum,
                               const QString& rutin) {
  const KurumKaydi yerinde = KurumYerinde(sabitDb, kurum, rutin);
  if (yerinde.kimlik.isEmpty()) return yerinde;  // a list that cannot be stamped (read only)
  const QString damga = DosyaKimligi(bordroDb);
  if (damga == yerinde.kimlik) return yerinde;
  if (damga.isEmpty()) {
    if (bordroDb.isReadOnly()) return yerinde;
    // Made before stamps, or new: the folder holds this number, and the list says whose it is.
    DosyayiDamgala(bordroDb, yerinde.kimlik);
    return yerinde;
  }
  // Only a stamp that is present and different gets here; the message names its owner through the
  // list.
  throw KurumBaskasinin(QStringLiteral("%1 (%2) kurumunun klasöründeki bordro veritabanı (%3) bu kuruma değil, %4 "
                                       "kurumuna ait. Bu veritabanında hiçbir işlem yapılmadı.\nKlasör başka bir "
                                       "kurumun klasörüyle karışmış ya da başka bir kurumun yedeği buraya açılmış "
                                       "olabilir: lütfen sistem yöneticisine bildiriniz; kurumun kendi yedeğini "
                                       "\"Yedek Aç\" ile geri yükleyebilirsiniz.")
                            .arg(yerinde.ad)
                            .arg(yerinde.no)
                            .arg(QDir::toNativeSeparators(bordroDb.filePath()), KimlikMetni(sabitDb, damga)),
                        rutin);
}

std::optional<QString> KurumBordrosuBul(const QString& programYolu, const db::Database& sabitDb,
                                        const KurumKaydi& kurum, int yil, const QString& rutin) {
  // Called for its exception alone; on return the number is confirmed, so kurum.no can be used for
  // the folder.
  KurumYerinde(sabitDb, kurum, rutin);
  return genelmodule::BordroDbBul(programYolu, kurum.no, yil);
}

KurumKaydi DonemKurumu(const Donem& donem) { return {donem.KurumNo, donem.KurumAdi, donem.KurumKimligi}; }

// The fallback goes by number alone, so it answers for whoever holds that number now.
QString DonemKimligi(const Donem& donem) {
  if (!donem.KurumKimligi.isEmpty()) return donem.KurumKimligi;
  if (!donem.SabitDb.isOpen() || donem.KurumNo <= 0) return {};
  return KurumKimligiOku(donem.SabitDb, donem.KurumNo);
}

namespace {
bool yalnizNumarasi(const KurumKaydi& k) { return k.kimlik.trimmed().isEmpty() && k.ad.simplified().isEmpty(); }
}  // namespace

Donem KurumDonemi(const Donem& secili, const KurumKaydi& kurum, const QString& rutin) {
  KurumKaydi k;
  // Known by its number alone, the chosen institution's number: the chosen institution itself
  // (a run of the program's own institution), checked as it was chosen: by its identity or name,
  // else by the list not having moved since it was chosen (KurumDenetle).
  const bool secilen = yalnizNumarasi(kurum) && kurum.no > 0 && kurum.no == secili.KurumNo;
  // Neither side has a name or identity, so KurumYerinde would have nothing to compare and would
  // refuse. KurumDenetle vouches for the number first, and only then are name and identity read
  // from the list.
  if (secilen && yalnizNumarasi(DonemKurumu(secili))) {
    KurumDenetle(secili);
    k = {kurum.no,
         secili.SabitDb.lookup(QStringLiteral("SELECT OkulAdi FROM Okullar WHERE OkulNo = ?"), {kurum.no}).toString().simplified(),
         KurumKimligiOku(secili.SabitDb, kurum.no)};
  } else {
    // For the chosen institution its fuller record replaces the bare number. A bare number of some
    // other institution is passed as it is and refused.
    k = KurumYerinde(secili.SabitDb, secilen ? DonemKurumu(secili) : kurum, rutin);
  }
  Donem d;
  d.ProgramYolu = secili.ProgramYolu;
  d.CalismaYili = secili.CalismaYili;
  d.Ay = secili.Ay;
  d.CalismaTarihi = secili.CalismaTarihi;
  d.SabitDb = secili.SabitDb;
  d.KurumNo = k.no;
  // A name given by the caller is kept as written; the list's name fills in only for a blank one.
  d.KurumAdi = kurum.ad.simplified().isEmpty() ? k.ad : kurum.ad;
  d.KurumKimligi = k.kimlik;
  d.GorevGrubu = QString::number(genelmodule::KurumGorevGrubu(secili.SabitDb, k.no));
  return d;
}

// The institution is checked before the path is sought, so one that has moved throws, while an
// empty result means only that it has no database for that year.
std::optional<Donem> KurumBordrosunuAc(const Donem& secili, const KurumKaydi& kurum, const QString& baglanti,
                                       Erisim erisim, const QString& rutin) {
  Donem d = KurumDonemi(secili, kurum, rutin);
  const std::optional<QString> yol = genelmodule::BordroDbBul(secili.ProgramYolu, d.KurumNo, secili.yil());
  if (!yol) return std::nullopt;
  if (erisim == Erisim::SaltOkunur) {
    d.BordroDb = db::Database::open(baglanti, *yol, db::OpenMode::ReadOnly);
    // The period already carries the identity KurumDonemi found, so this check goes by identity
    // wherever the list has one.
    KurumDosyasiDenetle(d.BordroDb, d.SabitDb, DonemKurumu(d), rutin);
  } else {
    // Creation is switched off, as the path was just found and a missing database must not be
    // replaced by an empty one.
    genelmodule::BordroDbAc(d, baglanti, /*olustur=*/false);
  }
  return d;
}

}  // namespace Numaralama
