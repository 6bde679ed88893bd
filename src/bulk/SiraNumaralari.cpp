/*
 * Renumbers, cancels or transfers the persons of a payroll database, keeping their numbers at 1,
 * 2, 3, ... without gaps. Each of the three runs settles pending photo moves, opens a unit of
 * work, checks the chosen persons against the list they were loaded with, deletes the agreed
 * ownerless rows, changes the tables, renumbers through SiraNoDuzenle, plans the photos and ends
 * in bitir. The questions are put beforehand: the caller gets ownerless rows and identity clashes
 * from the query functions and hands the agreed lists back in the request, where they are checked
 * again inside the unit. A cancel or an error leaves by exception before the commit.
 */
#include "bulk/SiraNumaralari.h"
#include "common/KurumKimligi.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <optional>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "engine/KisiAramalari.h"
#include "personnel/ResimTasima.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "runs/HesapSonuclari.h"
#include "schema/KisiTablolari.h"
#include "common/NumaraKusagi.h"

namespace Toplu {

namespace {

using mvx::db::Database;
using mvx::db::quoteIdentifier;
using Sema::KisiTablosu;

// The table that decides who exists: a number held in another person table but not here belongs to
// nobody.
const QString kGenel = QStringLiteral("Personel_Genel");
const QString kIptalMesaji = QStringLiteral("İşlem durduruldu. Hiçbir kayıt değiştirilmedi.");

QString ad(const QString& sema, const QString& tablo) { return sema + u'.' + quoteIdentifier(tablo); }

// Packs the numbers into one text such as [3,7], so a statement takes a list of any length as a
// single bound parameter and unpacks it with json_each.
QString jsonListe(const QList<qint32>& sayilar) {
  QJsonArray a;
  for (qint32 n : sayilar) a.append(n);
  return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

// Cancelling works by throwing, which leaves the caller's unit uncommitted. The runs ask between
// tables and a last time just before bitir; from there on a cancel is no longer looked at.
void iptalDenetle(const mvx::liste::ListeIlerleme& ilerleme) {
  if (ilerleme.iptalIstendi()) throw IsHatasi(kIptalMesaji);
}

struct Sutun {
  QString ad, tur;
};
// The columns of a table of schema `sema`, in their order.
QList<Sutun> sutunlar(const Database& db, const QString& sema, const QString& tablo) {
  QList<Sutun> s;
  for (mvx::db::Cursor c = db.query(QStringLiteral("PRAGMA %1.table_info(%2)").arg(sema, quoteIdentifier(tablo)));
       c.next();)
    s.append({c.value(1).toString(), c.value(2).toString()});
  return s;
}

// Deletes the rows of nobody the user agreed to delete, after counting them again.
qint64 sahipsizleriSil(const Database& db, const QList<SahipsizSatir>& onaylanan) {
  // Counted again inside the caller's unit. The whole lists are compared, so one row more in a
  // single table, or a table newly affected, refuses the run instead of deleting something the
  // user was not asked about.
  const QList<SahipsizSatir> simdi = SahipsizSatirlar(db);
  if (simdi != onaylanan)
    throw IsHatasi(QStringLiteral("Hiçbir personele ait olmayan kayıtlar soru sorulduktan sonra değişti. "
                                  "Hiçbir kayıt değiştirilmedi; lütfen işlemi yeniden başlatınız."));
  qint64 silinen = 0;
  for (const SahipsizSatir& s : simdi) {
    const KisiTablosu* t = Sema::KisiTablosuBul(s.tablo);
    const QString k = quoteIdentifier(t->anahtar);
    // The inner IS NOT NULL matters: a single NULL in the list would keep NOT IN from being true,
    // and no row would be deleted. Rows whose own key is NULL stay, just as the count leaves them
    // out.
    silinen += db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 IS NOT NULL AND %2 NOT IN "
                                         "(SELECT Per_Sira_No FROM Personel_Genel WHERE Per_Sira_No IS NOT NULL)")
                              .arg(quoteIdentifier(t->tablo), k));
  }
  return silinen;
}

// File names carry the number padded to eight digits: 42 gives "00000042".
QString sekizHane(qint32 no) { return QStringLiteral("%1").arg(no, 8, 10, QLatin1Char('0')); }

// Where a photo of person `no` (file name `dosya`) goes; std::nullopt: it stays.
using ResimKarari = std::function<std::optional<QString>(qint32 no, const QString& dosya)>;

// Plans the moves of the photos of folder `klasor`: every file named by an eight-digit number.
void resimleriPlanla(const QString& klasor, const ResimKarari& karar, Personel::ResimTasimasi& tasima) {
  const QDir d(klasor);
  if (!d.exists()) return;
  // Eight digits, then the end or a dot: "00000012" and "00000012.jpg" count as photos of person
  // 12, while "00000012_a.jpg" and "000000123.jpg" are left alone.
  static const QRegularExpression kAd(QStringLiteral("^[0-9]{8}(\\..*)?$"));
  // Files of this folder alone are listed, not those of its subfolders, so photos set aside under
  // "Sahipsiz" or "Iptal" are not planned a second time.
  for (const QString& dosya : d.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
    if (!kAd.match(dosya).hasMatch()) continue;
    if (const auto hedef = karar(dosya.left(8).toInt(), dosya)) tasima.ekle(d.filePath(dosya), *hedef);
  }
}

// The renumbering's decision: the new number, or "Sahipsiz" for a number nobody holds.
std::optional<QString> numarayaGore(const QString& klasor, const NumaraHaritasi& harita, qint32 no, const QString& dosya) {
  const auto it = harita.constFind(no);
  // A number missing from the map has no person, but the renumbering may give it to someone. With
  // persons 1, 2 and 4, person 4 becomes 3, and a stray 00000003.jpg left in place would become
  // that person's photo.
  if (it == harita.cend())
    return Personel::TarihliAd(QDir(klasor).filePath(QStringLiteral("Sahipsiz")), dosya);
  if (it.value() == no) return std::nullopt;
  // The part after the eighth character is kept: for 12 becoming 5, "00000012.jpg" turns into
  // "00000005.jpg".
  return QDir(klasor).filePath(sekizHane(it.value()) + dosya.mid(8));
}

// The end of every run: photos aside, the token, the commit, the photos into place.
void bitir(const Database& db, mvx::db::UnitOfWork& is, Personel::ResimTasimasi& resimler, const KontrolNoktasi& nokta,
           Sonuc& s) {
  if (nokta) {
    resimler.setAdimBildirimi([&](bool yerlestirme, int yapilan, int toplam) {
      // The caller's checkpoint is reported once per phase, at the middle rounded up: step 3 of 5,
      // or step 1 of 1.
      if (yapilan == (toplam + 1) / 2)
        nokta(yerlestirme ? QStringLiteral("resim-yerlestirme-yarisi") : QStringLiteral("resim-hazirlik-yarisi"));
    });
  }
  // The order matters. The photos are prepared while the unit can still be given up, and the
  // generation and the photo mark are set inside the unit, ahead of the commit. The photos take
  // their final places after it, when the new numbers are certain; problems found then are
  // reported in the result, since the numbers already stand.
  resimler.hazirla(db);
  Numaralama::Yukselt(db);  // every copy's screens loaded under the old numbers are refused
  if (nokta) nokta(QStringLiteral("commit-oncesi"));
  resimler.isaretle(db);
  is.commit();
  if (nokta) nokta(QStringLiteral("commit-sonrasi"));
  s.resimSorunlari = resimler.tamamla(db);
}

// Keeps the order of `liste`, because the position in it becomes the person's new number.
QList<qint32> haric(const QList<qint32>& liste, const QList<qint32>& cikarilan) {
  const QSet<qint32> c(cikarilan.begin(), cikarilan.end());
  QList<qint32> sonuc;
  for (qint32 n : liste)
    if (!c.contains(n)) sonuc << n;
  return sonuc;
}

}  // namespace

QList<SahipsizSatir> SahipsizSatirlar(const Database& db, const QString& sema) {
  QList<SahipsizSatir> sonuc;
  const QList<KisiTablosu> tablolar = Sema::VarOlanKisiTablolari(db, sema);
  // Without Personel_Genel there is nobody to own anything, so each row with a key is counted as
  // ownerless.
  const bool genelVar = std::any_of(tablolar.begin(), tablolar.end(), [](const KisiTablosu& t) { return t.tablo == kGenel; });
  for (const KisiTablosu& t : tablolar) {
    if (t.tablo == kGenel) continue;
    const QString k = quoteIdentifier(t.anahtar);
    const QString sorgu =
        genelVar ? QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IS NOT NULL AND %2 NOT IN "
                                  "(SELECT Per_Sira_No FROM %3 WHERE Per_Sira_No IS NOT NULL)")
                       .arg(ad(sema, t.tablo), k, ad(sema, kGenel))
                 : QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IS NOT NULL").arg(ad(sema, t.tablo), k);
    const qint64 n = db.lookup(sorgu).toLongLong();
    // Tables without such rows are left out, so an empty result means there is nothing to ask. The
    // order follows the table list, which lets sahipsizleriSil compare two results directly.
    if (n > 0) sonuc.append({t.tablo, n});
  }
  return sonuc;
}

// The list shown here is the one to hand back as `sahipsizler` in the request after a yes; the run
// compares it with a fresh count.
QString SahipsizSorusu(const QList<SahipsizSatir>& sahipsizler) {
  QString metin = QStringLiteral("Aşağıdaki tablolarda hiçbir personele ait olmayan (Personel_Genel'de numarası "
                                 "bulunmayan) kayıtlar var:\n\n");
  for (const SahipsizSatir& s : sahipsizler) metin += QStringLiteral("%1: %2 kayıt\n").arg(s.tablo).arg(s.sayi);
  metin += QStringLiteral("\nBu kayıtlar numara verilen personellere geçmesin diye işlem sırasında silinecektir.\n"
                          "Evet: silinsin ve işleme devam edilsin.  Hayır: işlem yapılmasın.");
  return metin;
}

// Gives the persons the numbers 1, 2, 3, ... and returns old to new. Numbers in `sira` that are
// unknown or repeated are passed over: with persons 2, 5, 7, 9 and the order 7, 2, 7, 4 the result
// is 7, 2, 5, 9, so 7 becomes 1, 2 stays 2, 5 becomes 3 and 9 becomes 4. It opens no unit itself,
// so the caller must hold one, and ownerless rows must be gone before: they are not in the map,
// would keep their number and end up with its next holder.
NumaraHaritasi SiraNoDuzenle(const Database& db, const QList<qint32>& sira, mvx::liste::ListeIlerleme& ilerleme) {
  // Every person of the database: the grid's order first, then the others in ascending order.
  QList<qint32> kisiler;
  for (mvx::db::Cursor c = db.query(QStringLiteral(
           "SELECT DISTINCT Per_Sira_No FROM Personel_Genel WHERE Per_Sira_No IS NOT NULL ORDER BY Per_Sira_No"));
       c.next();)
    kisiler << c.value(0).toInt();
  const QSet<qint32> varolan(kisiler.begin(), kisiler.end());
  QList<qint32> yeniSira;
  QSet<qint32> konan;
  for (qint32 n : sira)
    if (varolan.contains(n) && !konan.contains(n)) {
      yeniSira << n;
      konan.insert(n);
    }
  for (qint32 n : kisiler)
    if (!konan.contains(n)) yeniSira << n;

  NumaraHaritasi harita;
  // A temporary table lives as long as the connection, so one left by an earlier call is removed
  // first. The PRIMARY KEY and UNIQUE below make a doubled old or new number fail at the insert.
  db.execute(QStringLiteral("DROP TABLE IF EXISTS temp.MVX_NUMARA"));
  db.execute(QStringLiteral("CREATE TEMP TABLE MVX_NUMARA (Eski INTEGER PRIMARY KEY, Yeni INTEGER NOT NULL UNIQUE)"));
  for (int i = 0; i < yeniSira.size(); ++i) {
    harita.insert(yeniSira[i], i + 1);
    db.execute(QStringLiteral("INSERT INTO temp.MVX_NUMARA (Eski, Yeni) VALUES (?, ?)"), {yeniSira[i], i + 1});
  }
  const QList<KisiTablosu> tablolar = Sema::VarOlanKisiTablolari(db);
  for (int j = 0; j < tablolar.size(); ++j) {
    iptalDenetle(ilerleme);
    const KisiTablosu& t = tablolar[j];
    ilerleme.kisi(t.baslik + QStringLiteral(" aktarılıyor."), double(j) / tablolar.size());
    const QString tablo = quoteIdentifier(t.tablo), k = quoteIdentifier(t.anahtar);
    // Old to minus new, then minus to plus: no key is ever held twice on the way.
    db.execute(QStringLiteral("UPDATE %1 SET %2 = -(SELECT m.Yeni FROM temp.MVX_NUMARA m WHERE m.Eski = %1.%2) "
                              "WHERE %2 IN (SELECT Eski FROM temp.MVX_NUMARA WHERE Eski <> Yeni)")
                   .arg(tablo, k));
    // Second half of the exchange: if 1 and 2 change places, the rows go 1 to -2 and 2 to -1, then
    // to 2 and 1. Rows whose number stays were not made negative and are not touched here. This
    // relies on stored person numbers being positive.
    db.execute(QStringLiteral("UPDATE %1 SET %2 = -%2 WHERE %2 < 0").arg(tablo, k));
  }
  // The numbers kept as values (the paymaster) follow their persons; a person no longer here
  // (cancelled, transferred) is nobody's any more.
  Sema::KisiReferanslariniTasi(db, harita);
  db.execute(QStringLiteral("DROP TABLE temp.MVX_NUMARA"));
  ilerleme.kisi(QString(), 0);
  return harita;
}

Sonuc PersonelNumaralariniDuzenle(const Donem& donem, const SiraNoIstegi& istek, mvx::liste::ListeIlerleme& ilerleme) {
  const QString rutin = QStringLiteral("Form_PerNo_Duzenleme:Cmd_Kaydet_Click");
  try {
    const Database& db = donem.BordroDb;
    const QString klasor = genelmodule::ResimKlasoru(donem);
    // Pending moves are settled before anything is planned, because the plan reads the file names
    // in the folder as the current numbers of the persons.
    Personel::TasimalariBitir(klasor);
    Sonuc s;
    Personel::ResimTasimasi resimler(klasor);
    // Declared before the unit, so it is destroyed after it and covers the unit's whole life.
    const Numaralama::YazmaTuru tasima(db, Numaralama::Birim::NumaraTasima);  // moves numbers, raises the generation
    mvx::db::UnitOfWork is(db);
    // The order is one intent: a list whose persons moved is refused whole.
    const Numaralama::Secilenler sira = Numaralama::ListeDenetle(db, istek.yukleme, istek.sira, rutin);
    if (!sira.gecilenler.isEmpty()) throw Numaralama::NumaraKaydi(sira.gecilenler, rutin);
    s.yapilanlar = sira.adlar();
    // Must come before the renumbering: rows left under a free number 3 would otherwise pass to
    // whoever becomes 3.
    s.silinenSahipsiz = sahipsizleriSil(db, istek.sahipsizler);
    s.harita = SiraNoDuzenle(db, sira.numaralar, ilerleme);
    // The plan needs the finished map; here the moves are merely collected, and bitir carries them
    // out.
    resimleriPlanla(klasor, [&](qint32 no, const QString& dosya) { return numarayaGore(klasor, s.harita, no, dosya); },
                    resimler);
    iptalDenetle(ilerleme);
    bitir(db, is, resimler, istek.nokta, s);
    return s;
  } catch (const IsHatasi&) {
    // An IsHatasi already has its message for the user and goes on unchanged; other exceptions are
    // turned into one that names the routine.
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, rutin);
  }
}

Sonuc PersonelleriIptalEt(const Donem& donem, const IptalIstegi& istek, mvx::liste::ListeIlerleme& ilerleme) {
  const QString rutin = QStringLiteral("Frm_Per_Kayit_Iptal:Cmd_Sil_Click");
  if (istek.iptal.isEmpty()) return {};
  try {
    const Database& db = donem.BordroDb;
    const QString klasor = genelmodule::ResimKlasoru(donem);
    Personel::TasimalariBitir(klasor);
    Sonuc s;
    Personel::ResimTasimasi resimler(klasor);
    const Numaralama::YazmaTuru tasima(db, Numaralama::Birim::NumaraTasima);  // moves numbers, raises the generation
    mvx::db::UnitOfWork is(db);
    // Only the persons still under the numbers they were ticked with.
    const Numaralama::Secilenler iptal = Numaralama::ListeDenetle(db, istek.yukleme, istek.iptal, rutin);
    s.gecilenler = iptal.gecilenMetinleri();
    // When none of the ticked persons is still under his number, the run ends without a commit,
    // and the result carries just the reasons. Unlike the reordering, a partly outdated list goes
    // on with the persons that still match.
    if (iptal.numaralar.isEmpty()) return s;
    s.yapilanlar = iptal.adlar();
    // The ticked persons are taken out of the order by their numbers as loaded, then the rest is
    // checked the same way. Someone dropped here but still in the database is not lost:
    // SiraNoDuzenle appends him after the ordered ones, by ascending number.
    const QList<qint32> sira = Numaralama::ListeDenetle(db, istek.yukleme, haric(istek.sira, istek.iptal), rutin).numaralar;
    s.silinenSahipsiz = sahipsizleriSil(db, istek.sahipsizler);
    const QString liste = jsonListe(iptal.numaralar);
    const QList<KisiTablosu> tablolar = Sema::VarOlanKisiTablolari(db);
    for (int j = 0; j < tablolar.size(); ++j) {
      iptalDenetle(ilerleme);
      const KisiTablosu& t = tablolar[j];
      ilerleme.kisi(t.baslik + QStringLiteral(" siliniyor."), double(j) / tablolar.size());
      // Runs over each person table present, Personel_Genel included, so the renumbering below no
      // longer finds the cancelled persons and closes their gaps.
      db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 IN (SELECT value FROM json_each(?))")
                     .arg(quoteIdentifier(t.tablo), quoteIdentifier(t.anahtar)),
                 {liste});
    }
    s.harita = SiraNoDuzenle(db, sira, ilerleme);
    const QSet<qint32> iptaller(iptal.numaralar.begin(), iptal.numaralar.end());
    const QString iptalKlasoru = QDir(klasor).filePath(QStringLiteral("Iptal"));
    // The cancelled are tested first because they are missing from the map too, and numarayaGore
    // would file them under "Sahipsiz". Cancelling 2 of 1, 2, 3 sends 00000002.jpg to "Iptal" and
    // renames 00000003.jpg to 00000002.jpg.
    resimleriPlanla(
        klasor,
        [&](qint32 no, const QString& dosya) -> std::optional<QString> {
          // A cancelled person's photo is kept, never inherited by the one who gets the number.
          if (iptaller.contains(no)) return Personel::TarihliAd(iptalKlasoru, dosya);
          return numarayaGore(klasor, s.harita, no, dosya);
        },
        resimler);
    iptalDenetle(ilerleme);
    bitir(db, is, resimler, istek.nokta, s);
    return s;
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, rutin);
  }
}

// Opens the source's payroll database of the year for writing under the connection name
// `baglanti`. std::nullopt means the year has no database; on success the connection stays open
// and the caller has to close it.
std::optional<mvx::db::Database> KaynakBordroAc(const Donem& kaynak, const QString& baglanti) {
  const auto yol = genelmodule::BordroDbBul(kaynak.ProgramYolu, kaynak.KurumNo, kaynak.yil());
  if (!yol) return std::nullopt;
  mvx::db::Database db = mvx::db::Database::open(baglanti, *yol, mvx::db::OpenMode::ReadWrite);
  // The source as listed, and its database its own.
  try {
    Numaralama::KurumDosyasiDenetle(db, kaynak.SabitDb, Numaralama::DonemKurumu(kaynak));
  } catch (...) {
    // The handle is let go before its connection is closed by name, and the name is free again
    // when the error reaches the caller.
    db = {};
    mvx::db::Database::close(baglanti);
    throw;
  }
  return db;
}

QString HedefHazirla(const Donem& kaynak, const Numaralama::KurumKaydi& hedefKurum) {
  const QString rutin = QStringLiteral("frmKrmPersonelAktarimi:PersonelleriAktar");
  if (hedefKurum.no == kaynak.KurumNo)
    throw IsHatasi(QStringLiteral("Seçilen Personellerin Kurumu ile Aktarımı Yapılacak Kurumun Bilgileri Aynıdır.\n"
                                  "Lütfen Personellerin Aktarılacağı Kurumu Tekrar Seçiniz."),
                   rutin);
  // The institution chosen, still at its number (else refused naming where it is now).
  Donem hedef = Numaralama::KurumDonemi(kaynak, hedefKurum, rutin);
  // Looked up before opening, so a missing year is refused with its own message.
  if (!genelmodule::BordroDbBul(kaynak.ProgramYolu, hedef.KurumNo, kaynak.yil()))
    throw IsHatasi(QStringLiteral("Personellerin aktarılacağı kurumun %1 yılı bordro veritabanı yok.").arg(kaynak.yil()),
                   rutin);
  const QString baglanti = QStringLiteral("AktarimHedefi");
  try {
    // The database is opened once through the program's opener and closed again; what the caller
    // gets is its path, which PersonelleriAktar later attaches.
    genelmodule::BordroDbAc(hedef, baglanti, false);
  } catch (const genelmodule::VeritabaniAcmaHatasi& e) {
    throw IsHatasi(e.mesaj(), rutin);
  }
  const QString yol = hedef.BordroDb.filePath();
  Database::close(baglanti);
  return yol;
}

// Finds which of `kisiler` are already known in the receiving database by identity number, in the
// order given. Someone without an identity number in any month cannot be matched and is left out.
QList<KimlikCakismasi> KimlikCakismalari(const Donem& kaynak, const QString& hedefYolu, const QList<qint32>& kisiler) {
  QList<KimlikCakismasi> sonuc;
  if (kisiler.isEmpty()) return sonuc;
  QList<KimlikCakismasi> adaylar;
  QJsonArray numaralar;
  for (qint32 no : kisiler) {
    // The person's identity number of the latest month that has one.
    mvx::db::Cursor c = kaynak.BordroDb.query(
        QStringLiteral("SELECT TRIM(Per_TcKimlikNo), TRIM(Per_Ad) || ' ' || TRIM(Per_Soyad) FROM Personel_Genel "
                       "WHERE Per_Sira_No = ? AND TRIM(COALESCE(Per_TcKimlikNo, '')) <> '' ORDER BY Per_Ay DESC LIMIT 1"),
        {no});
    if (!c.next()) continue;
    // The 0 holds the place of the target's number until the match below fills it in.
    adaylar.append({no, 0, c.value(0).toString(), c.value(1).toString()});
    numaralar.append(c.value(0).toString());
  }
  if (adaylar.isEmpty()) return sonuc;
  // The target read once for all of them: the number of the latest month holding each identity.
  QHash<QString, qint32> hedefte;
  mvx::db::ScopedDatabase hedef(QStringLiteral("AktarimKimlik"), hedefYolu, mvx::db::OpenMode::ReadOnly);
  // Rows come with the latest month first and the first one per identity is kept: held by 12 in
  // month 3 and by 30 in month 5, it yields 30.
  for (mvx::db::Cursor h = hedef.db().query(
           QStringLiteral("SELECT TRIM(Per_TcKimlikNo), Per_Sira_No FROM Personel_Genel "
                          "WHERE TRIM(Per_TcKimlikNo) IN (SELECT value FROM json_each(?)) ORDER BY Per_Ay DESC"),
           {QString::fromUtf8(QJsonDocument(numaralar).toJson(QJsonDocument::Compact))});
       h.next();)
    if (!hedefte.contains(h.value(0).toString())) hedefte.insert(h.value(0).toString(), h.value(1).toInt());
  for (KimlikCakismasi& k : adaylar)
    if (const auto it = hedefte.constFind(k.tcKimlikNo); it != hedefte.cend()) {
      k.hedefNo = it.value();
      sonuc.append(k);
    }
  return sonuc;
}

// After a yes the same list goes back as `kimlikOnayi`; the transfer accepts a known identity
// number just for the source numbers in it.
QString KimlikSorusu(const QList<KimlikCakismasi>& cakismalar) {
  QString metin = QStringLiteral("Aşağıdaki personeller T.C. Kimlik Numaralarıyla aktarılacak kurumda zaten kayıtlı:\n\n");
  for (const KimlikCakismasi& k : cakismalar)
    metin += QStringLiteral("%1 - %2 (T.C. %3): kurumdaki %4 numaralı personel\n")
                 .arg(k.kaynakNo)
                 .arg(k.adSoyad, k.tcKimlikNo)
                 .arg(k.hedefNo);
  metin += QStringLiteral("\nBu personeller yeni numaralarla bir kez daha eklenecektir. Devam edilsin mi?");
  return metin;
}

Sonuc PersonelleriAktar(const Donem& kaynak, const AktarimIstegi& istek, mvx::liste::ListeIlerleme& ilerleme) {
  const QString rutin = QStringLiteral("frmKrmPersonelAktarimi:PersonelleriAktar");
  if (istek.aktarilacak.isEmpty()) return {};
  try {
    if (istek.hedefKurum.no == kaynak.KurumNo || istek.hedefYolu.isEmpty())
      throw IsHatasi(QStringLiteral("Seçilen Personellerin Kurumu ile Aktarımı Yapılacak Kurumun Bilgileri Aynıdır.\n"
                                    "Lütfen Personellerin Aktarılacağı Kurumu Tekrar Seçiniz."),
                     rutin);
    // The institution chosen is still at its number and the database prepared is its own: a
    // cancellation since the choice would put the persons into whichever institution holds the
    // number now. Refused by name, nothing moved.
    if (kaynak.SabitDb.isOpen()) {
      // This read-only connection ends with the block, before the file is opened for writing or
      // attached.
      mvx::db::ScopedDatabase hedefVt(QStringLiteral("AktarimHedefiDenetimi"), istek.hedefYolu, mvx::db::OpenMode::ReadOnly);
      Numaralama::KurumDosyasiDenetle(hedefVt.db(), kaynak.SabitDb, istek.hedefKurum, rutin);
    }
    const Database& db = kaynak.BordroDb;
    // The receiving institution as it stands when its database is written (the note of its
    // corrected results is kept by its number).
    const Numaralama::KurumYuklemesi hedefKurum =
        kaynak.SabitDb.isOpen() ? Numaralama::KurumlariYukle(kaynak.SabitDb) : Numaralama::KurumYuklemesi{};
    // Filled just far enough to work out the target's photo folder; its databases are not opened
    // here.
    Donem hedefDonemi;
    hedefDonemi.ProgramYolu = kaynak.ProgramYolu;
    hedefDonemi.KurumNo = istek.hedefKurum.no;
    hedefDonemi.CalismaYili = kaynak.CalismaYili;
    const QString klasor = genelmodule::ResimKlasoru(kaynak);
    const QString hedefKlasoru = genelmodule::ResimKlasoru(hedefDonemi);
    const QString isaretListesi = jsonListe(istek.aktarilacak);

    // Corrected results travel with their marks: the receiving database gets the marks' table and
    // triggers, the shared database the note of the receiving institution.
    if (mvx::db::tableExists(db, QStringLiteral("MVX_SONUC_DUZELTME"))) {
      // The marks are read to the end into a list before anything is written. The writes that
      // follow use connections of their own ahead of the unit and are no part of it. They go by
      // all ticked persons, since the check of who still matches comes later.
      QList<std::pair<QString, int>> notlar;
      for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT DISTINCT Tablo, Per_Ay FROM MVX_SONUC_DUZELTME WHERE "
                                                       "Per_Sira_No IN (SELECT value FROM json_each(?))"),
                                        {isaretListesi});
           c.next();)
        notlar.append({c.value(0).toString(), c.value(1).toInt()});
      if (!notlar.isEmpty()) {
        {
          // The inner block closes this connection before the notes are written and the same file
          // is attached below.
          mvx::db::ScopedDatabase hedef(QStringLiteral("AktarimIsaretleri"), istek.hedefYolu, mvx::db::OpenMode::ReadWrite);
          HesapSonuclari::DuzeltmeIsaretleriniHazirla(hedef.db());
        }
        for (const auto& [tablo, ay] : notlar)
          HesapSonuclari::DuzeltmeNotunuYaz(kaynak.SabitDb, hedefKurum, istek.hedefKurum.no, kaynak.yil(), tablo, ay);
      }
    }

    Personel::TasimalariBitir(klasor);
    Sonuc s;
    Personel::ResimTasimasi resimler(klasor);
    // Attached before the unit opens and, by the reverse order of destruction, detached after it
    // ends, as SQLite does not detach a database inside a transaction. One unit thus spans the
    // rows of both databases.
    mvx::db::AttachedDatabase hedefVt(db, QStringLiteral("hedef"), istek.hedefYolu);
    const Numaralama::YazmaTuru tasima(db, Numaralama::Birim::NumaraTasima);  // moves numbers, raises the generation
    mvx::db::UnitOfWork is(db);
    // Only the persons still under the numbers they were ticked with.
    const Numaralama::Secilenler secilen = Numaralama::ListeDenetle(db, istek.yukleme, istek.aktarilacak, rutin);
    s.gecilenler = secilen.gecilenMetinleri();
    if (secilen.numaralar.isEmpty()) return s;
    s.yapilanlar = secilen.adlar();
    const QList<qint32> sira = Numaralama::ListeDenetle(db, istek.yukleme, haric(istek.sira, istek.aktarilacak), rutin).numaralar;
    const QString liste = jsonListe(secilen.numaralar);
    s.silinenSahipsiz = sahipsizleriSil(db, istek.sahipsizler);

    // Identity numbers already in the receiving institution: only those the user agreed to.
    {
      // The clash is looked for again inside the unit, because the target may have gained persons
      // since the question was answered.
      QSet<qint32> onayli;
      for (const KimlikCakismasi& k : istek.kimlikOnayi) onayli.insert(k.kaynakNo);
      // The target's numbers are gathered once (a join on TRIM would compare every pair of rows).
      mvx::db::Cursor c = db.query(
          QStringLiteral("SELECT DISTINCT k.Per_Sira_No FROM main.Personel_Genel k "
                         "WHERE k.Per_Sira_No IN (SELECT value FROM json_each(?)) AND TRIM(COALESCE(k.Per_TcKimlikNo, '')) <> '' "
                         "AND TRIM(k.Per_TcKimlikNo) IN (SELECT TRIM(h.Per_TcKimlikNo) FROM hedef.Personel_Genel h)"),
          {liste});
      while (c.next())
        if (!onayli.contains(c.value(0).toInt()))
          throw IsHatasi(QStringLiteral("%1 numaralı personel T.C. Kimlik Numarasıyla aktarılacak kurumda zaten kayıtlı. "
                                        "Aktarım yapılmadı.")
                             .arg(c.value(0).toInt()),
                         rutin);
    }

    // The new numbers: one above the largest number of every person-keyed table of the target.
    const QList<KisiTablosu> hedefTablolari = Sema::VarOlanKisiTablolari(db, QStringLiteral("hedef"));
    // Going through every person table, not just Personel_Genel, keeps newcomers away from rows
    // left under higher numbers: with 40 as the largest in Personel_Genel and 43 elsewhere, the
    // first newcomer gets 44. An empty target starts at 1.
    qint64 enBuyuk = 0;
    for (const KisiTablosu& t : hedefTablolari)
      enBuyuk = std::max(enBuyuk, db.lookup(QStringLiteral("SELECT MAX(%1) FROM %2")
                                                .arg(quoteIdentifier(t.anahtar), ad(QStringLiteral("hedef"), t.tablo)))
                                      .toLongLong());
    db.execute(QStringLiteral("DROP TABLE IF EXISTS temp.MVX_AKTARIM"));
    db.execute(QStringLiteral("CREATE TEMP TABLE MVX_AKTARIM (Eski INTEGER PRIMARY KEY, Yeni INTEGER NOT NULL UNIQUE)"));
    qint32 yeni = qint32(enBuyuk);
    for (qint32 no : secilen.numaralar) {
      // A repeated number keeps its first new number and uses up no second one.
      if (s.aktarilan.contains(no)) continue;
      s.aktarilan.insert(no, ++yeni);
      db.execute(QStringLiteral("INSERT INTO temp.MVX_AKTARIM (Eski, Yeni) VALUES (?, ?)"), {no, yeni});
    }

    // Every row of theirs, column by column by name, into the target.
    const QList<KisiTablosu> tablolar = Sema::VarOlanKisiTablolari(db);
    for (int j = 0; j < tablolar.size(); ++j) {
      iptalDenetle(ilerleme);
      const KisiTablosu& t = tablolar[j];
      ilerleme.kisi(t.baslik + QStringLiteral(" aktarılıyor."), double(j) / tablolar.size());
      const QString k = quoteIdentifier(t.anahtar);
      const qint64 satir = db.lookup(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IN (SELECT Eski FROM temp.MVX_AKTARIM)")
                                         .arg(ad(QStringLiteral("main"), t.tablo), k))
                               .toLongLong();
      // Skipped before the target is examined, so a table or column missing there stops the
      // transfer only if there are rows to put into it.
      if (satir == 0) continue;
      const bool hedefteVar = std::any_of(hedefTablolari.begin(), hedefTablolari.end(),
                                          [&](const KisiTablosu& h) { return h.tablo == t.tablo; });
      if (!hedefteVar)
        throw IsHatasi(QStringLiteral("Personellerin aktarılacağı kurumun veritabanında %1 tablosu yok. Aktarım yapılmadı.")
                           .arg(t.tablo),
                       rutin);
      // SQLite ignores case in column names, so both sides are compared in lower case.
      QSet<QString> hedefSutunlari;
      for (const Sutun& c : sutunlar(db, QStringLiteral("hedef"), t.tablo)) hedefSutunlari.insert(c.ad.toLower());
      QStringList adlar, degerler;
      for (const Sutun& c : sutunlar(db, QStringLiteral("main"), t.tablo)) {
        if (mvx::db::columnTypeOf(c.tur) == mvx::db::ColumnType::Counter) continue;  // the target numbers its own
        if (!hedefSutunlari.contains(c.ad.toLower()))
          throw IsHatasi(QStringLiteral("Personellerin aktarılacağı kurumun veritabanında %1 tablosunun %2 alanı yok. "
                                        "Aktarım yapılmadı.")
                             .arg(t.tablo, c.ad),
                         rutin);
        const QString q = quoteIdentifier(c.ad);
        adlar << q;
        // Both lists grow together, which pairs each column with its value. The key column takes
        // the new number from the map, the others are copied as they are: for 7 becoming 41, a row
        // arrives with key 41 and is otherwise unchanged.
        degerler << (c.ad.compare(t.anahtar, Qt::CaseInsensitive) == 0
                         ? QStringLiteral("(SELECT m.Yeni FROM temp.MVX_AKTARIM m WHERE m.Eski = k.%1)").arg(q)
                         : QStringLiteral("k.") + q);
      }
      db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 k WHERE k.%5 IN (SELECT Eski FROM temp.MVX_AKTARIM)")
                     .arg(ad(QStringLiteral("hedef"), t.tablo), adlar.join(u','), degerler.join(u','),
                          ad(QStringLiteral("main"), t.tablo), k));
    }
    // The source rows go in a separate pass after all copies are made. Both passes choose by the
    // map table, which is therefore dropped only afterwards.
    for (const KisiTablosu& t : tablolar)
      db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 IN (SELECT Eski FROM temp.MVX_AKTARIM)")
                     .arg(ad(QStringLiteral("main"), t.tablo), quoteIdentifier(t.anahtar)));
    db.execute(QStringLiteral("DROP TABLE temp.MVX_AKTARIM"));

    // KaynakSiraNoDuzenle: the source's remaining persons 1, 2, 3, ...
    s.harita = SiraNoDuzenle(db, sira, ilerleme);
    resimleriPlanla(
        klasor,
        [&](qint32 no, const QString& dosya) -> std::optional<QString> {
          // Tested first, since those who left are missing from the source's map. Their photo goes
          // to the receiving institution's folder under the new number: 00000007.jpg becomes
          // 00000041.jpg there if 7 became 41.
          if (const auto it = s.aktarilan.constFind(no); it != s.aktarilan.cend())
            return QDir(hedefKlasoru).filePath(sekizHane(it.value()) + dosya.mid(8));
          return numarayaGore(klasor, s.harita, no, dosya);
        },
        resimler);
    // Last point at which a cancel still leaves both databases as they were before the unit.
    iptalDenetle(ilerleme);
    bitir(db, is, resimler, istek.nokta, s);
    return s;
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, rutin);
  }
}

}  // namespace Toplu
