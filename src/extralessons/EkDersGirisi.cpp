/*
 * Lists staff for extra-lesson entry, checks and stores their hours by kind, day or weekday, and
 * maps a calculated result to named panel boxes and back to table columns. A list row carries a
 * person's type, flags and dates, which later decide which days are locked and whether support
 * hours are derived. The save paths check first, then derive support hours, then price, then
 * write, because each step reads what the one before it left. Writes go through a
 * Numaralama::KisiBirimi that is committed last. Staff and weekly programmes are keyed by the
 * active month, while day rows, kind totals and results use the month in k.Ay.
 */
#include "extralessons/EkDersGirisi.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <algorithm>

#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "extralessons/EkDersKisi.h"
#include "extralessons/EkDersOrtak.h"
#include "extralessons/EkDersSaatKurali.h"
#include "extralessons/EkDersSonuclari.h"
#include "platform/db/Statement.h"
#include "platform/io/FileSystem.h"
#include "platform/io/SharedFile.h"
#include "platform/io/LineFile.h"
#include "platform/db/UnitOfWork.h"
#include "common/NumaraKusagi.h"

namespace Module_EkDers {

namespace {

using mvx::db::Cursor;
using mvx::db::Database;

// The fixed-width year-month-day form lets dates be compared as plain strings. An invalid date
// becomes an empty string, which sorts before every real date, so callers have to test for empty
// before comparing.
QString gunMetniYaz(const QDate& t) { return t.isValid() ? t.toString(QStringLiteral("yyyyMMdd")) : QString(); }

// Returns a fragment to append to an existing WHERE clause, hence the leading AND. Choice 2 is the
// union of choices 3 and 4, so a type added to either of those belongs in 2 as well. Any other
// choice filters nothing.
QString turKosulu(int secim) {
  switch (secim) {
    case 1: return QStringLiteral(" AND Per_Ucretli < 2");
    case 2: return QStringLiteral(" AND Per_Ucretli IN (7, 10, 2, 3, 5, 6, 9)");
    case 3: return QStringLiteral(" AND Per_Ucretli IN (2, 3, 5, 6, 9)");
    case 4: return QStringLiteral(" AND Per_Ucretli IN (7, 10)");
    default: return {};
  }
}

// The day index of the week's last day (Sunday or the period's last day) for each day.
bool haftaSonuGunu(const EkDersDonemBilgisi& k, std::size_t g) {
  // The period's last day closes a week even when it is not a Sunday, so hours gathered in a final
  // partial week are still paid out.
  return g + 1 == k.Gunler.size() || k.Gunler[g].dayOfWeek() == Qt::Sunday;
}

// EgitimeDestekTuru counts from 1 and the kinds from 0. A setting of 0 gives -1, which matches no
// index and so means there is no support kind.
int destekSirasi(const EkDersDonemBilgisi& k) { return int(k.EgitimeDestekTuru) - 1; }

// The support kind is left out even if it carries the flag itself, otherwise derived support hours
// would feed into their own calculation.
bool yuzYuze(const EkDersDonemBilgisi& k, std::size_t i) {
  return k.Turler[i].YuzYuzeEgitim == 1 && int(i) != destekSirasi(k);
}

}  // namespace

// AgiBayraklari is read by position: the first character is passed on as text, the second and
// third become 0 or 1. PersonelleriListele builds the string in this order, so both must change
// together.
EkDersKisisi PersonelSatiri::kisi() const {
  EkDersKisisi k;
  k.PersonelNo = No;
  k.PersonelTuru = PersonelTuru;
  k.OgrenimDurumu = Ogrenim;
  k.AgiYok = AgiBayraklari.left(1);
  k.BaskaKurumdaCalisiyor = quint8(AgiBayraklari.mid(1, 1) == QLatin1String("1"));
  k.ResmiGoreviVar = quint8(AgiBayraklari.mid(2, 1) == QLatin1String("1"));
  k.CikisTarihi = CikisTarihi;
  k.GirisTarihi = GirisTarihi;
  k.AdSoyad = AdSoyad;
  return k;
}

// Gives the 14th of the month before the given one, as comparable text. Year 2024, month 1 gives
// 20231214, as addMonths carries the step back into the previous year.
QString MemurAyrilisSiniri(int yil, int ay) {
  const QDate once = QDate(yil, ay, 1).addMonths(-1);
  return gunMetniYaz(QDate(once.year(), once.month(), 14));
}

// The SQL text and its parameters grow side by side, so each add must follow the order in which
// the question marks appear in the finished text. Hours are first gathered into hashes by person
// number and joined to the staff rows in the last loop, which avoids a query per person.
std::vector<PersonelSatiri> PersonelleriListele(const ::Donem& donem, const EkDersDonemBilgisi& k,
                                                const SgkDonemi& sgk, const PersonelFiltresi& f, ListeTuru tur,
                                                bool saatlerle) {
  const Database& db = donem.BordroDb;
  const int aktifAy = donem.Ay;
  // Column 12: whether the person has day rows in the result month (the entry list's mark), one
  // seek of the day rows' key each, not a pass over every day row of the month.
  const bool gunlukIsaret = saatlerle && tur == ListeTuru::Giris;
  QString sql = QStringLiteral(
      "SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Ucretli, Per_AYAR, Per_BaskaKurumdaCalisiyor, "
      "Per_ResmiGoreviVar, Per_Kadro_Durumu, Per_Islem_Tarihi, Per_Kurulusa_Ilk_Giris_Tarihi, Per_OgrenimDurumu, "
      "%1 FROM Personel_Genel AS g WHERE Per_Ay = ?")
      .arg(gunlukIsaret ? QStringLiteral("EXISTS (SELECT 1 FROM Ekders_Saatleri AS s WHERE s.Per_Ay = ? AND "
                                         "s.Per_Sira_No = g.Per_Sira_No)")
                        : QStringLiteral("0"));
  mvx::db::Params p;
  // The EXISTS test stands in the select list, ahead of the WHERE clause, so its month has to be
  // bound before the active month.
  if (gunlukIsaret) p.add(k.Ay);
  p.add(aktifAy);
  // An empty letter and "*" both mean every letter. The flag also picks the sort order further
  // down.
  const bool harf = !f.Harf.isEmpty() && f.Harf != QLatin1String("*");
  if (harf) {
    sql += QStringLiteral(" AND UPPER(SUBSTR(COALESCE(Per_Ad, ''), 1, 1)) = ?");
    p.add(f.Harf.toUpper());
  }
  if (tur == ListeTuru::Giris && !f.GorevYeri.isEmpty()) {
    sql += QStringLiteral(" AND Per_Gorev_Yeri_Okul = ?");
    p.add(f.GorevYeri);
  }
  if (!f.No.trimmed().isEmpty()) {
    sql += QStringLiteral(" AND Per_Sira_No = ?");
    // Text that is not a number converts to 0, so the filter then looks for person number 0 and is
    // not dropped.
    p.add(f.No.trimmed().toLongLong());
  }
  const QString ad = f.AdSoyad.trimmed();
  if (!ad.isEmpty()) {
    // A prefix match over first name and surname joined without a space. Typing "cand" finds Can
    // Demir, because the first four characters of "CanDemir" are compared in upper case.
    sql += QStringLiteral(" AND UPPER(SUBSTR(COALESCE(Per_Ad, '') || COALESCE(Per_Soyad, ''), 1, ?)) = UPPER(?)");
    p.add(int(ad.size()));
    p.add(ad);
  }
  sql += turKosulu(f.PersonelTuruSecimi);
  // With a letter chosen the list is alphabetical by Turkish collation, and the person number
  // settles equal names so that the order stays fixed.
  sql += harf ? QStringLiteral(" ORDER BY Per_Ad COLLATE TR, Per_Soyad COLLATE TR, Per_Sira_No")
              : QStringLiteral(" ORDER BY Per_Sira_No");

  // The month's hours, one query per table.
  QHash<qint32, std::vector<int>> saatler;
  QHash<qint32, int> hesaplanan, haftalik;
  const std::size_t turSayisi = k.Turler.size();
  if (saatlerle && tur == ListeTuru::Giris) {
    for (Cursor c = db.query(QStringLiteral("SELECT Per_Sira_No, Kodu, SaatToplami FROM Ekders_Detaylari WHERE Per_Ay = ?"),
                             {k.Ay});
         c.next();) {
      // Rows whose kind is not among this period's kinds have no column to go into and are passed
      // over.
      const int i = k.turSirasi(TamSayi(c.value(1)));
      if (i < 0) continue;
      auto& v = saatler[qint32(TamSayi(c.value(0)))];
      // The first access creates an empty vector, so it must be sized before the indexed write.
      // The hours are assigned and not added, so a second row for the same person and kind would
      // replace the first.
      v.resize(turSayisi, 0);
      v[std::size_t(i)] = KayitliSaat(c.value(2));
    }
    for (Cursor c = db.query(QStringLiteral("SELECT Per_Sira_No, SaatToplami FROM Ekders_Hesaplari WHERE Per_Ay = ?"),
                             {k.Ay});
         c.next();)
      hesaplanan.insert(qint32(TamSayi(c.value(0))), KayitliSaat(c.value(1)));
  } else if (saatlerle) {
    // The weekly list needs one sum per person, taken from the active month. Only codes in this
    // period's kinds count, so rows left for other kinds do not inflate the sum.
    QSet<int> kodlar;
    for (const EkDersTuru& t : k.Turler) kodlar.insert(t.Kodu);
    for (Cursor c = db.query(QStringLiteral("SELECT Per_Sira_No, Kodu, SaatToplami FROM Ekders_Haftalik WHERE Per_Ay = ?"),
                             {aktifAy});
         c.next();)
      if (kodlar.contains(TamSayi(c.value(1)))) haftalik[qint32(TamSayi(c.value(0)))] += KayitliSaat(c.value(2));
  }
  // The clamp keeps the month valid for QDate. An invalid date would give an empty limit, and then
  // no leaver would be filtered out by it.
  const QString memurSiniri = MemurAyrilisSiniri(donem.yil(), std::clamp(aktifAy, 1, 12));

  std::vector<PersonelSatiri> l;
  for (Cursor c = db.query(sql, p); c.next();) {
    PersonelSatiri s;
    s.No = qint32(TamSayi(c.value(0)));
    s.PersonelTuru = TamSayi(c.value(4));
    // Only the first two characters of the status are read as a number. Text that does not parse
    // gives 0, which falls in neither the leaving range 2 to 5 nor the entry code 1.
    const QString kod = MGenel::NullToTrimmedString(c.value(8)).left(2);
    const int islem = kod.toInt();
    const QString islemTarihi = gunMetniYaz(mvx::common::degerTarih(c.value(9)).value_or(QDate()));
    // A dated status from 2 to 5 counts as leaving, and the person is dropped if the date lies
    // before the limit. Types 0, 1 and 4 use the 14th of the previous month, others the start of
    // the sgk period. For March 2024 the first group keeps 20240214 and drops 20240213.
    if (islem >= 2 && islem <= 5 && !islemTarihi.isEmpty()) {
      const bool memur = s.PersonelTuru == 0 || s.PersonelTuru == 1 || s.PersonelTuru == 4;
      if (islemTarihi < (memur ? memurSiniri : sgk.Baslangic)) continue;
      // A leaver can pass the limit with a date outside the sgk period. The exit date then stays
      // empty, so GunSutunlari locks no days because of it.
      if (islemTarihi >= sgk.Baslangic && islemTarihi <= sgk.Bitis) s.CikisTarihi = islemTarihi;
    }
    const QString ilkGiris = gunMetniYaz(mvx::common::degerTarih(c.value(10)).value_or(QDate()));
    // Both ends of the period count as inside. The empty test comes first because an empty string
    // is not a date to compare.
    const auto donemde = [&](const QString& t) { return !t.isEmpty() && t >= sgk.Baslangic && t <= sgk.Bitis; };
    if (donemde(ilkGiris)) s.GirisTarihi = ilkGiris;
    // Status 1 supplies an entry date as well. In the weekly list it overrides the first-entry
    // date, in the others it only fills a gap.
    if (islem == 1 && donemde(islemTarihi) && (tur == ListeTuru::Haftalik || s.GirisTarihi.isEmpty()))
      s.GirisTarihi = islemTarihi;
    s.AdSoyad = MGenel::NullToTrimmedString(c.value(1)) + u' ' + MGenel::NullToTrimmedString(c.value(2));
    s.Gorev = MGenel::NullToTrimmedString(c.value(3));
    const QString ayar = MGenel::NullToTrimmedString(c.value(5));
    // Exactly three characters are needed, since readers pick them by position. A missing setting
    // becomes "0", and any nonzero number becomes "1": a setting starting with 1, then 0 and 5,
    // gives "101".
    s.AgiBayraklari = (ayar.isEmpty() ? QStringLiteral("0") : ayar.left(1)) + QString::number(TamSayi(c.value(6)) != 0) +
                      QString::number(TamSayi(c.value(7)) != 0);
    s.Ogrenim = OgrenimKodu(MGenel::NullToTrimmedString(c.value(11)));
    if (saatlerle) {
      // A person without stored hours gets a zero for each kind, so later code can index the row
      // by kind.
      s.Saatler = saatler.value(s.No, std::vector<int>(turSayisi, 0));
      s.Saatler.resize(turSayisi, 0);
      for (int h : s.Saatler) s.ToplamSaat += h;
      s.HesaplananSaat = hesaplanan.value(s.No);
      // Column 12 is the constant 0 unless gunlukIsaret asked for the EXISTS test, so this stays
      // false in the other lists.
      s.GunlukSaatVar = TamSayi(c.value(12)) != 0;
      s.HaftalikSaat = haftalik.value(s.No);
    }
    l.push_back(std::move(s));
  }
  return l;
}

QStringList GorevYerleri(const Database& db, int aktifAy) {
  QStringList l;
  for (Cursor c = db.query(QStringLiteral("SELECT DISTINCT Per_Gorev_Yeri_Okul FROM Personel_Genel WHERE Per_Ay = ? "
                                          "AND Per_Gorev_Yeri_Okul <> '' ORDER BY Per_Gorev_Yeri_Okul COLLATE TR"),
                           {aktifAy});
       c.next();) {
    const QString y = MGenel::NullToTrimmedString(c.value(0));
    // DISTINCT works on the stored text. Two values that differ only in outer spaces become equal
    // after trimming, so duplicates are checked again here.
    if (!y.isEmpty() && !l.contains(y)) l << y;
  }
  return l;
}

// The position in this list is what gets stored, not the number in the text. The codes skip 02 and
// 14, so position 13 is the entry starting with 15. Inserting or reordering entries would change
// the meaning of saved choices.
const QStringList& EksikGunNedenleri() {
  static const QStringList l{QString(),
                             QStringLiteral("01-İstirahat"),
                             QStringLiteral("03-Disiplin cezası"),
                             QStringLiteral("04-Gözaltıma alınma"),
                             QStringLiteral("05-Tutukluluk"),
                             QStringLiteral("06-Kısmi istihdam"),
                             QStringLiteral("07-Puantaj kayıtları"),
                             QStringLiteral("08-Grev"),
                             QStringLiteral("09-lokavt"),
                             QStringLiteral("10-Genel hayatı etkileyen olaylar"),
                             QStringLiteral("11-Doğal afet"),
                             QStringLiteral("12-Birden fazla"),
                             QStringLiteral("13-Diğer nedenler"),
                             QStringLiteral("15-Devamsızlık"),
                             QStringLiteral("16-Fesih tarihinde çalışmamış"),
                             QStringLiteral("17-Ev hizmetlerinde 30 günden az çalışma"),
                             QStringLiteral("18-Kısa çalışma ödeneği"),
                             QStringLiteral("19-Ücretsiz doğum izni"),
                             QStringLiteral("20-Ücretsiz yol izni"),
                             QStringLiteral("21-Diğer ücretsiz izin"),
                             QStringLiteral("22-5434 SK EK 76, GM 192")};
  return l;
}

namespace {
// Reader and writer both take the path from here, so they cannot drift apart on the file name.
QString nedenDosyasi(const QString& programYolu) {
  return mvx::io::resolveNoCase(programYolu, QStringLiteral("EKDERS_EKSIKGUN.INI"));
}
}  // namespace

// Falls back to position 5, the entry starting with 06, when the file cannot be read, its first
// line is not a number, or the number lies outside the list. Callers can therefore use the result
// as an index without a further check.
int EksikGunNedeniOku(const QString& programYolu) {
  QByteArray bayt;
  if (mvx::io::readSharedFile(nedenDosyasi(programYolu), mvx::io::kSettingsLimit, &bayt) != mvx::io::SharedRead::Read)
    return 5;
  // toInt returns 0 on failure, and 0 is also a valid choice, the empty reason. Only this flag
  // tells the two apart.
  bool ok = false;
  const int sira = QString::fromLatin1(bayt.left(bayt.indexOf('\n'))).trimmed().toInt(&ok);
  return ok && sira >= 0 && sira < EksikGunNedenleri().size() ? sira : 5;
}

// The position is written without a range check. EksikGunNedeniOku does that check when the value
// comes back.
void EksikGunNedeniYaz(const QString& programYolu, int sira) {
  mvx::io::LineFileWriter w(nedenDosyasi(programYolu), mvx::io::TextEncoding::Utf8);
  w.print(QString::number(sira));
  w.save();
}

// Makes one column per day of the period, in the order of k.Gunler, so a column's index is also
// its day index. Locks are only ever added: a day closed by entry or exit date stays closed
// whichever part is shown.
std::vector<GunSutunu> GunSutunlari(const EkDersDonemBilgisi& k, const EkDersKisisi& kisi, int parca) {
  const QDate giris = GunMetniTarih(kisi.GirisTarihi), cikis = GunMetniTarih(kisi.CikisTarihi);
  std::vector<GunSutunu> v;
  for (std::size_t g = 0; g < k.Gunler.size(); ++g) {
    const QDate t = k.Gunler[g];
    GunSutunu s;
    // Day and month are padded to two digits, so 5 March starts with "05 03". The name comes from
    // the period if it has one for this index, otherwise it is worked out from the date.
    s.Baslik = QStringLiteral("%1 %2 %3")
                   .arg(t.day(), 2, 10, QLatin1Char('0'))
                   .arg(t.month(), 2, 10, QLatin1Char('0'))
                   .arg(g < k.GunAdlari.size() ? k.GunAdlari[g] : Module_Ortak::GunAdiGetir(t, 2));
    s.HaftaSonu = t.dayOfWeek() >= Qt::Saturday;
    // The comparisons are strict, so the entry day and the exit day themselves stay open. A
    // missing date locks nothing on its side.
    s.Kilitli = (giris.isValid() && t < giris) || (cikis.isValid() && t > cikis);
    if (k.AyBasiGunu > 0) {
      // The split counts position in the period, not the day of the month. With AyBasiGunu 17,
      // part 0 leaves days 1 to 16 open and part 1 leaves day 17 onward. Any other part value adds
      // no lock.
      const int gun = int(g) + 1;
      if (parca == 1 && gun < k.AyBasiGunu) s.Kilitli = true;
      if (parca == 0 && gun >= k.AyBasiGunu) s.Kilitli = true;
    }
    v.push_back(s);
  }
  return v;
}

// Besides the person's type and duty flag, this checks that the support kind exists in the list
// and that the divisor is not zero, so the division made later is valid when it returns true.
bool EgitimeDestegiUygulanir(const EkDersDonemBilgisi& k, int personelTuru, int resmiGoreviVar) {
  return k.EgitimeDestekTuru > 0 && int(k.EgitimeDestekTuru) <= int(k.Turler.size()) &&
         k.EgitimeDestekGoreviSaat != 0 && (personelTuru == 2 || personelTuru == 3) && resmiGoreviVar == 0;
}

// Replaces the support kind's hours with the face-to-face sum divided by EgitimeDestekGoreviSaat,
// dropping the remainder: 20 and 13 hours with a divisor of 10 give 3. The old value is cleared
// first, so a sum of zero leaves 0 and not an outdated figure.
void EgitimeDestekToplamHesapla(const EkDersDonemBilgisi& k, std::vector<int>& saatler) {
  const int d = destekSirasi(k);
  if (d < 0 || std::size_t(d) >= saatler.size() || k.EgitimeDestekGoreviSaat == 0) return;
  saatler[std::size_t(d)] = 0;
  int toplam = 0;
  for (std::size_t i = 0; i < k.Turler.size() && i < saatler.size(); ++i)
    if (yuzYuze(k, i)) toplam += saatler[i];
  if (toplam > 0) saatler[std::size_t(d)] = toplam / k.EgitimeDestekGoreviSaat;
}

// The per-day counterpart of EgitimeDestekToplamHesapla. It overwrites the support kind's day
// hours in k and places each derived amount on a day that has face-to-face hours. Depending on
// EgitimeDestekGoreviHesapTuru, the division is made once for the whole period or once per week.
void EgitimeDestekSaatleriniDagit(EkDersDonemBilgisi& k) {
  const int d = destekSirasi(k);
  if (d < 0 || std::size_t(d) >= k.Turler.size() || k.EgitimeDestekGoreviSaat == 0) return;
  const std::size_t n = k.Gunler.size();
  std::vector<int>& destek = k.Turler[std::size_t(d)].GunSaatleri;
  destek.assign(n, 0);
  const int bolen = k.EgitimeDestekGoreviSaat;
  // A kind may hold fewer day entries than the period has days. Missing ones read as 0, which
  // avoids an access past the end.
  const auto saat = [&](std::size_t i, std::size_t g) {
    const auto& v = k.Turler[i].GunSaatleri;
    return g < v.size() ? v[g] : 0;
  };
  if (k.EgitimeDestekGoreviHesapTuru == 1) {
    int toplam = 0;
    int hedef = -1;
    // Kinds are walked one after another, so the target ends up as the last day with hours of the
    // last face-to-face kind that has any.
    for (std::size_t i = 0; i < k.Turler.size(); ++i) {
      if (!yuzYuze(k, i)) continue;
      for (std::size_t g = 0; g < n; ++g)
        if (saat(i, g) > 0) {
          toplam += saat(i, g);
          hedef = int(g);
        }
    }
    if (toplam <= 0 || hedef < 0) return;
    const int destekSaati = toplam / bolen;
    if (destekSaati < 100) {
      destek[std::size_t(hedef)] = destekSaati;
    } else {
      // A day receives at most 99 support hours here, and the excess goes to the day before. A
      // result of 120 becomes 99 on the target day and 21 on the previous one.
      destek[std::size_t(hedef)] = 99;
      if (hedef > 0) destek[std::size_t(hedef - 1)] = destekSaati - 99;
    }
    return;
  }
  int toplam = 0, hedef = -1;
  // Days form the outer loop here, so the target is the latest day of the week with hours. Each
  // week drops its own remainder: with a divisor of 10, two weeks of 15 hours give 1 and 1, where
  // the whole-period method gives 3.
  for (std::size_t g = 0; g < n; ++g) {
    for (std::size_t i = 0; i < k.Turler.size(); ++i)
      if (yuzYuze(k, i) && saat(i, g) > 0) {
        toplam += saat(i, g);
        hedef = int(g);
      }
    if (haftaSonuGunu(k, g)) {
      if (toplam > 0 && hedef >= 0) destek[std::size_t(hedef)] = toplam / bolen;
      // The sum and target must restart for each week, otherwise hours already converted would be
      // counted again in the next one.
      toplam = 0;
      hedef = -1;
    }
  }
}

namespace {

bool destekUygulanir(const EkDersDonemBilgisi& k, const PersonelSatiri& satir) {
  return EgitimeDestegiUygulanir(k, satir.PersonelTuru, satir.AgiBayraklari.mid(2, 1) == QLatin1String("1"));
}

// The kinds given a negative number of hours ("Gündüz -5"): no hours, refused, never read as 0.
QString eksiSaatHatasi(const QString& kim, const QStringList& eksiler) {
  return QStringLiteral("%1: saat eksi olamaz (%2).").arg(kim, eksiler.join(QStringLiteral(", ")));
}

}  // namespace

// An empty result means the hours are accepted. Negative entries are reported first because
// SatirinGirilenSaati counts them as 0, so the limit check that follows would not notice them.
QString SatirSaatleriHatasi(const EkDersDonemBilgisi& k, const PersonelSatiri& satir) {
  QStringList eksiler;
  for (std::size_t i = 0; i < satir.Saatler.size() && i < k.Turler.size(); ++i)
    if (satir.Saatler[i] < 0) eksiler << QStringLiteral("%1 %2").arg(k.Turler[i].Tanimi.trimmed()).arg(satir.Saatler[i]);
  if (!eksiler.isEmpty()) return eksiSaatHatasi(satir.AdSoyad, eksiler);
  const QStringList asan = SaatKuraliIhlalleri(k, {}, SatirinGirilenSaati(k, satir));
  return asan.isEmpty() ? QString() : SaatKuraliMesaji(satir.AdSoyad, k, asan);
}

// Derived support hours are left out, since they are not typed and would count the same teaching
// twice. The 64-bit sum leaves room for very large entries, so the limit check sees the real
// total.
qint64 SatirinGirilenSaati(const EkDersDonemBilgisi& k, const PersonelSatiri& satir) {
  const bool destek = destekUygulanir(k, satir);
  qint64 toplam = 0;
  for (std::size_t i = 0; i < satir.Saatler.size() && i < k.Turler.size(); ++i)
    if (!destek || int(i) != destekSirasi(k)) toplam += std::max(satir.Saatler[i], 0);
  return toplam;
}

qint64 GunlukGirilenSaat(const EkDersDonemBilgisi& k, const PersonelSatiri& satir) {
  // The value -1 equals no kind index, so every kind is counted when support does not apply.
  const int haric = destekUygulanir(k, satir) ? destekSirasi(k) : -1;
  qint64 toplam = 0;
  for (std::size_t i = 0; i < k.Turler.size(); ++i)
    if (int(i) != haric)
      for (int h : k.Turler[i].GunSaatleri) toplam += std::max(h, 0);
  return toplam;
}

// Works like SatirSaatleriHatasi but on the day hours held in k. A bad entry is named by its date,
// or by its position counted from 1 if the period has no such day.
QString GunlukSaatlerHatasi(const EkDersDonemBilgisi& k, const PersonelSatiri& satir) {
  QStringList eksiler;
  for (const EkDersTuru& t : k.Turler)
    for (std::size_t d = 0; d < t.GunSaatleri.size(); ++d)
      if (t.GunSaatleri[d] < 0)
        eksiler << QStringLiteral("%1 %2 %3")
                       .arg(d < k.Gunler.size() ? k.Gunler[d].toString(QStringLiteral("dd.MM")) : QString::number(d + 1),
                            t.Tanimi.trimmed())
                       .arg(t.GunSaatleri[d]);
  if (!eksiler.isEmpty()) return eksiSaatHatasi(satir.AdSoyad, eksiler);
  const QStringList asan = GunSaatleriIhlalleri(k, destekUygulanir(k, satir) ? destekSirasi(k) : -1);
  return asan.isEmpty() ? QString() : SaatKuraliMesaji(satir.AdSoyad, k, asan);
}

// Takes k by value, so the totals and prices set here stay in the copy. Refused hours raise
// IsHatasi before the unit is opened, so nothing has been written by then.
void SatirSaatleriniKaydet(const Database& db, const Numaralama::Yukleme& yukleme, EkDersDonemBilgisi k,
                           const PersonelSatiri& satir) {
  if (const QString hata = SatirSaatleriHatasi(k, satir); !hata.isEmpty())
    throw IsHatasi(hata, QStringLiteral("SatirSaatleriniKaydet"));
  std::vector<int> saatler = satir.Saatler;
  saatler.resize(k.Turler.size(), 0);
  // Support hours are worked out after the check, and this replaces whatever the row held in that
  // column.
  if (destekUygulanir(k, satir)) EgitimeDestekToplamHesapla(k, saatler);
  SaatUcretleriniHesapla(k, satir.Ogrenim);
  for (std::size_t i = 0; i < k.Turler.size(); ++i) {
    k.Turler[i].SaatToplami = std::max(saatler[i], 0);
    k.Turler[i].UcretToplami = (k.Turler[i].SaatUcreti * k.Turler[i].SaatToplami).kurus();
  }
  Numaralama::KisiBirimi is(db, yukleme, QStringLiteral("SatirSaatleriniKaydet"));
  EkdersDetaylariYaz(db, k, satir.No);
  is.commit();
}

// Takes k by reference, unlike SatirSaatleriniKaydet, so the caller sees the distributed support
// hours and the new totals. If the hours are refused, the exception comes before k is changed.
void GunlukSaatleriKaydet(const Database& db, const Numaralama::Yukleme& yukleme, EkDersDonemBilgisi& k,
                          const PersonelSatiri& satir) {
  if (const QString hata = GunlukSaatlerHatasi(k, satir); !hata.isEmpty())
    throw IsHatasi(hata, QStringLiteral("GunlukSaatleriKaydet"));
  // Has to come before the totals below, which add up the day hours including those placed here.
  if (destekUygulanir(k, satir)) EgitimeDestekSaatleriniDagit(k);
  SaatUcretleriniHesapla(k, satir.Ogrenim);
  for (EkDersTuru& t : k.Turler) {
    t.SaatToplami = 0;
    for (int h : t.GunSaatleri) t.SaatToplami += std::max(h, 0);
    t.UcretToplami = (t.SaatUcreti * t.SaatToplami).kurus();
  }
  // Day rows and kind totals are written in one unit because the totals are sums of the days, and
  // storing one without the other would leave them disagreeing.
  Numaralama::KisiBirimi is(db, yukleme, QStringLiteral("GunlukSaatleriKaydet"));
  EkdersSaatleriYaz(db, k, satir.No);
  EkdersDetaylariYaz(db, k, satir.No);
  is.commit();
}

// ---- Panel --------------------------------------------------------------------------------------

const std::vector<PanelKutusu>& PanelKutulari() {
  // Pairs each box with the result column it is saved to. A null column marks a box that
  // DuzeltmeleriKaydet does not store. The names are also the keys of the value hash, so a name
  // changed here must change in PanelDegerleri too, or the box reads a default Para.
  static const std::vector<PanelKutusu> v = {
      {"TXT_SAAT_TOPLAMI", nullptr},
      {"TXT_UCRET_TOPLAMI", "UcretToplami"},
      {"TXT_UCRET_TOPLAMI_1", nullptr},
      {"TXT_UCRET_TOPLAMI_2", "UcretToplami_DYK"},
      {"TXT_SGK_GUN", "SGK_Gunu"},
      {"TXT_ISSIZLIK_KURUM", "SGK_IssizlikDevlet"},
      {"TXT_ISSIZLIK_KISI", "SGK_IssizlikKisi"},
      {"TXT_YASLILIK_KURUM", "SGK_YaslilikPrimiDevlet"},
      {"TXT_YASLILIK_KISI", "SGK_YaslilikPrimiKisi"},
      {"TXT_SAGLIK_KURUM", "SGK_SaglikPrimiDevlet"},
      {"TXT_SAGLIK_KISI", "SGK_SaglikPrimiKisi"},
      {"TXT_KISA_VADELI", "SGK_KisaVadeliDevlet"},
      {"TXT_GELIR_VERGISI", "GelirVergisi"},
      {"TXT_GELIR_VERGISI1", "AsgariVergiIstisnasi_GV"},
      {"TXT_GELIR_VERGISI2", nullptr},
      {"TXT_DAMGA_VERGISI", "DamgaVergisi"},
      {"TXT_DAMGA_VERGISI1", "AsgariDamgaIstisnasi_DV"},
      {"TXT_DAMGA_VERGISI2", nullptr},
      {"TXT_ASGARI_GECIM_INDIRIMI", "AsgariGecimIndirimi"},
      {"TXT_SAKATLIK_INDIRIMI", nullptr},
      {"TXT_OZEL_SIGORTA_INDIRIMI", nullptr},
      {"TXT_ASGARI_DAMGA_INDIRIMI", nullptr},
      {"TXT_ASGARI_VERGI_INDIRIMI", nullptr},
      {"TXT_BES_KESINTISI", "BireyselEmeklilikKesintisi"},
      {"TXT_NAFAKA_KESINTISI", "NafakaKesintisi"},
      {"TXT_ICRA_KESINTISI", "IcraKesintisi"},
      {"TXT_ICRA_KESINTISI1", "IcraKesintisi1"},
      {"TXT_ICRA_KESINTISI2", "IcraKesintisi2"},
      {"TXT_ICRA_KESINTISI3", "IcraKesintisi3"},
      {"TXT_ICRA_KESINTISI4", "IcraKesintisi4"},
      {"TXT_ICRA_KESINTISI5", "IcraKesintisi5"},
      {"TXT_ICRA_KESINTISI6", "IcraKesintisi6"},
      {"TXT_SGK_MATRAHI", nullptr},
      {"TXT_DAMGA_VERGISI_MATRAHI", nullptr},
      {"TXT_GELIR_VERGISI_MATRAHI", nullptr},
      {"TXT_GELIR_VERGISI_MATRAHI2", nullptr},
      {"TXT_YILLIK_VERGI_MATRAHI", nullptr},
      {"TXT_YILLIK_VERGI_MATRAHI1", nullptr},
      {"TXT_GELIR_TOPLAMI", "TahakkukToplami"},
      {"TXT_KESINTI_TOPLAMI", "KesintiToplami"},
      {"TXT_NET_ELE_GECEN", "NetTutar"},
  };
  return v;
}

// Hours and day counts are wrapped in Para as well, so one hash can serve every box. Boxes without
// a column of their own are either copied from the result or derived here, such as pay without the
// DYK part.
QHash<QString, Para> PanelDegerleri(const EkDersSonucu& s) {
  QHash<QString, Para> d;
  const auto ekle = [&d](const char* ad, const Para& p) { d.insert(QString::fromLatin1(ad), p); };
  ekle("TXT_SAAT_TOPLAMI", Para(s.SaatToplami));
  ekle("TXT_UCRET_TOPLAMI", s.UcretToplami);
  ekle("TXT_UCRET_TOPLAMI_1", s.UcretToplami - s.UcretToplami_DYK);
  ekle("TXT_UCRET_TOPLAMI_2", s.UcretToplami_DYK);
  ekle("TXT_SGK_GUN", Para(s.SGK_Gunu));
  ekle("TXT_ISSIZLIK_KURUM", s.SGK_IssizlikDevlet);
  ekle("TXT_ISSIZLIK_KISI", s.SGK_IssizlikKisi);
  ekle("TXT_YASLILIK_KURUM", s.SGK_YaslilikPrimiDevlet);
  ekle("TXT_YASLILIK_KISI", s.SGK_YaslilikPrimiKisi);
  ekle("TXT_SAGLIK_KURUM", s.SGK_SaglikPrimiDevlet);
  ekle("TXT_SAGLIK_KISI", s.SGK_SaglikPrimiKisi);
  ekle("TXT_KISA_VADELI", s.SGK_KisaVadeliDevlet);
  ekle("TXT_GELIR_VERGISI", s.GelirVergisi[0]);
  ekle("TXT_GELIR_VERGISI1", s.AsgariVergiIstisnasi_GV);
  // Tax plus exemption. PanelToplamlariniGuncelle rebuilds this sum and its stamp tax twin after
  // an edit, so the formulas must match in both places.
  ekle("TXT_GELIR_VERGISI2", s.GelirVergisi[0] + s.AsgariVergiIstisnasi_GV);
  ekle("TXT_DAMGA_VERGISI", s.DamgaVergisi);
  ekle("TXT_DAMGA_VERGISI1", s.AsgariDamgaIstisnasi_DV);
  ekle("TXT_DAMGA_VERGISI2", s.DamgaVergisi + s.AsgariDamgaIstisnasi_DV);
  ekle("TXT_ASGARI_GECIM_INDIRIMI", s.AsgariGecimIndirimi);
  ekle("TXT_SAKATLIK_INDIRIMI", s.SakatlikIndirimi);
  ekle("TXT_OZEL_SIGORTA_INDIRIMI", s.OzelSigortaIndirimi);
  ekle("TXT_ASGARI_DAMGA_INDIRIMI", s.AsgariDamgaIstisnasi);
  ekle("TXT_ASGARI_VERGI_INDIRIMI", s.AsgariVergiIstisnasi);
  ekle("TXT_BES_KESINTISI", s.BireyselEmeklilikKesintisi);
  ekle("TXT_NAFAKA_KESINTISI", s.NafakaKesintisi);
  ekle("TXT_ICRA_KESINTISI", s.IcraKesintisi[0]);
  // Index 0 holds the total and went into the box without a digit. Indexes 1 to 6 are the single
  // items.
  for (int i = 1; i <= 6; ++i)
    d.insert(QStringLiteral("TXT_ICRA_KESINTISI%1").arg(i), s.IcraKesintisi[std::size_t(i)]);
  ekle("TXT_SGK_MATRAHI", s.SGK_Matrahi);
  ekle("TXT_DAMGA_VERGISI_MATRAHI", s.DamgaVergisiMatrahi);
  ekle("TXT_GELIR_VERGISI_MATRAHI", s.GelirVergisiMatrahi[0]);
  ekle("TXT_GELIR_VERGISI_MATRAHI2", s.DamgaVergisiMatrahi - s.AsgariDamgaIstisnasi);
  ekle("TXT_YILLIK_VERGI_MATRAHI", s.YillikGelirVergisiMatrahi);
  ekle("TXT_YILLIK_VERGI_MATRAHI1", s.AsgariVergiIstisnasi_Yillik);
  ekle("TXT_GELIR_TOPLAMI", s.TahakkukToplami);
  ekle("TXT_KESINTI_TOPLAMI", s.KesintiToplami);
  ekle("TXT_NET_ELE_GECEN", s.NetTutar);
  return d;
}

// Rebuilds each total from its parts after an edit, so a figure typed into a total box is
// overwritten. The sums run first because the income line reads TXT_UCRET_TOPLAMI back from the
// hash. Boxes that are missing count as a default Para.
void PanelToplamlariniGuncelle(QHash<QString, Para>& d) {
  const auto v = [&d](const char* ad) { return d.value(QString::fromLatin1(ad)); };
  const auto yaz = [&d](const char* ad, const Para& p) { d.insert(QString::fromLatin1(ad), p); };
  yaz("TXT_UCRET_TOPLAMI", v("TXT_UCRET_TOPLAMI_1") + v("TXT_UCRET_TOPLAMI_2"));
  yaz("TXT_DAMGA_VERGISI2", v("TXT_DAMGA_VERGISI") + v("TXT_DAMGA_VERGISI1"));
  yaz("TXT_GELIR_VERGISI2", v("TXT_GELIR_VERGISI") + v("TXT_GELIR_VERGISI1"));
  Para icra;
  for (int i = 1; i <= 6; ++i) icra += d.value(QStringLiteral("TXT_ICRA_KESINTISI%1").arg(i));
  yaz("TXT_ICRA_KESINTISI", icra);
  // These shares are added to both income and deductions, so they cancel out in the net. Pay of
  // 1000, shares of 200 and other deductions of 150 give income 1200, deductions 350 and net 850.
  const Para devlet = v("TXT_ISSIZLIK_KURUM") + v("TXT_YASLILIK_KURUM") + v("TXT_SAGLIK_KURUM") + v("TXT_KISA_VADELI");
  const Para gelir = v("TXT_UCRET_TOPLAMI") + devlet;
  const Para kesinti = v("TXT_GELIR_VERGISI") + icra + devlet + v("TXT_ISSIZLIK_KISI") + v("TXT_YASLILIK_KISI") +
                       v("TXT_SAGLIK_KISI") + v("TXT_DAMGA_VERGISI") + v("TXT_BES_KESINTISI") +
                       v("TXT_NAFAKA_KESINTISI");
  yaz("TXT_GELIR_TOPLAMI", gelir);
  yaz("TXT_KESINTI_TOPLAMI", kesinti);
  yaz("TXT_NET_ELE_GECEN", gelir - kesinti);
}

// Splits the amounts per kind by the DYK flag and overwrites the three pay boxes. Amounts are
// matched to kinds by index, and those without a partner in the other list are ignored.
void PanelUcretleriniDoldur(const EkDersDonemBilgisi& k, const std::vector<Para>& ucretler, QHash<QString, Para>& d) {
  Para hepsi, dyk, diger;
  for (std::size_t i = 0; i < k.Turler.size() && i < ucretler.size(); ++i) {
    hepsi += ucretler[i];
    (k.Turler[i].DYK == 1 ? dyk : diger) += ucretler[i];
  }
  d.insert(QStringLiteral("TXT_UCRET_TOPLAMI"), hepsi);
  d.insert(QStringLiteral("TXT_UCRET_TOPLAMI_1"), diger);
  d.insert(QStringLiteral("TXT_UCRET_TOPLAMI_2"), dyk);
}

// Returns false if the person has no result row for the month, in which case the kind amounts are
// left alone and nothing is committed. The hash is taken by value, so the recalculated totals do
// not reach the caller's panel.
bool DuzeltmeleriKaydet(const Database& db, const Numaralama::Yukleme& yukleme, const EkDersDonemBilgisi& k,
                        qint32 no, QHash<QString, Para> d, const std::vector<Para>& ucretler) {
  const bool ayri = k.EkDersAyriAyriYuvarla == 1;
  // With separate rounding the amounts per kind are the source of the pay boxes. They must be
  // filled before the totals are rebuilt, since the overall pay is the sum of boxes 1 and 2.
  if (ayri) PanelUcretleriniDoldur(k, ucretler, d);
  PanelToplamlariniGuncelle(d);
  QStringList atamalar;
  mvx::db::Params p;
  for (const PanelKutusu& b : PanelKutulari()) {
    if (!b.Sutun) continue;
    // The column and its parameter are added in the same pass, which keeps the two lists aligned.
    // The month and person number follow the loop because their placeholders come last in the
    // statement.
    atamalar << QStringLiteral("%1 = ?").arg(QLatin1String(b.Sutun));
    const Para v = d.value(QString::fromLatin1(b.Ad));
    // The day count is stored as a whole number limited to 0 through 255, so 300 is saved as 255
    // and -2 as 0. The other columns take the Para value itself.
    if (QLatin1String(b.Sutun) == QLatin1String("SGK_Gunu"))
      p.add(int(std::clamp<qint64>(v.toLongBankers(), 0, 255)));
    else
      p.add(QVariant::fromValue(v));
  }
  p.add(k.Ay);
  p.add(no);
  Numaralama::KisiBirimi is(db, yukleme, QStringLiteral("EKDERS_HESAP_KAYDET"));
  const qint64 n = db.execute(
      QStringLiteral("UPDATE Ekders_Hesaplari SET %1 WHERE Per_Ay = ? AND Per_Sira_No = ?").arg(atamalar.join(u',')), p);
  if (n == 0) return false;
  if (ayri)
    for (std::size_t i = 0; i < k.Turler.size() && i < ucretler.size(); ++i)
      db.execute(QStringLiteral("UPDATE Ekders_Detaylari SET UcretToplami = ? WHERE Per_Ay = ? AND Per_Sira_No = ? AND "
                                "Kodu = ?"),
                 {QVariant::fromValue(ucretler[i]), k.Ay, no, int(k.Turler[i].Kodu)});
  is.commit();
  return true;
}

// Only result rows are counted in silinen, not the hour rows removed along with them. With
// saatlerle set, a person's hours are deleted even if there was no result row.
IptalSonucu SonuclariIptalEt(const Database& db, const Numaralama::Yukleme& yukleme, int sonucAyi,
                             const QList<qint32>& kisiler, bool saatlerle) {
  IptalSonucu sonuc;
  Numaralama::KisiBirimi is(db, yukleme, kisiler, QStringLiteral("CMD_EKDERS_IPTAL_ET"));
  for (qint32 no : is.secilenler().numaralar) {
    sonuc.silinen += int(db.execute(
        QStringLiteral("DELETE FROM Ekders_Hesaplari WHERE Per_Ay = ? AND Per_Sira_No = ?"), {sonucAyi, no}));
    if (saatlerle) {
      EkdersDetaylariSil(db, sonucAyi, no);
      EkdersSaatleriSil(db, sonucAyi, no);
    }
  }
  is.commit();
  sonuc.gecilenler = is.secilenler().gecilenMetinleri();
  return sonuc;
}

// Fills only number, name and duty. The remaining fields keep their defaults, so these rows are
// not fit for the checks that depend on type or flags.
std::vector<PersonelSatiri> TopluIptalKisileri(const Database& db, int ay) {
  std::vector<PersonelSatiri> l;
  for (Cursor c = db.query(QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev FROM Personel_Genel "
                                          "WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
                           {ay});
       c.next();) {
    PersonelSatiri p;
    p.No = qint32(TamSayi(c.value(0)));
    p.AdSoyad = MGenel::NullToTrimmedString(c.value(1)) + u' ' + MGenel::NullToTrimmedString(c.value(2));
    p.Gorev = MGenel::NullToTrimmedString(c.value(3));
    l.push_back(std::move(p));
  }
  return l;
}

// The pattern is indexed by kind and then by day, in the order of k.Turler and k.Gunler. Once
// anything is marked, each processed person also loses the calculated result, even if no marked
// day held hours, because a result belongs to the hours it was made from.
IptalSonucu GunlukSaatleriTopluIptal(const Database& db, const Numaralama::Yukleme& yukleme,
                                     const EkDersDonemBilgisi& k, const QList<qint32>& kisiler,
                                     const std::vector<std::vector<bool>>& desen) {
  bool herhangi = false;
  for (const auto& tur : desen)
    for (bool b : tur) herhangi = herhangi || b;
  IptalSonucu sonuc;
  // An empty pattern has to stop here, since the loop below would otherwise delete results without
  // removing any hours.
  if (!herhangi) return sonuc;
  Numaralama::KisiBirimi is(db, yukleme, kisiler, QStringLiteral("GunlukSaatleriTopluIptal"));
  for (qint32 no : is.secilenler().numaralar) {
    for (std::size_t i = 0; i < k.Turler.size() && i < desen.size(); ++i) {
      const int kodu = k.Turler[i].Kodu;
      int toplam = 0;
      for (std::size_t g = 0; g < k.Gunler.size() && g < desen[i].size(); ++g) {
        if (!desen[i][g]) continue;
        // The hours are read before the row is deleted, because the kind total has to be lowered
        // by exactly that amount.
        Cursor c = db.query(QStringLiteral("SELECT SaatToplami FROM Ekders_Saatleri WHERE Per_Ay = ? AND Per_Sira_No = ? "
                                           "AND Kodu = ? AND Tarih = ?"),
                            {k.Ay, no, kodu, k.Gunler[g]});
        if (!c.next()) continue;
        toplam += KayitliSaat(c.value(0));
        db.execute(QStringLiteral("DELETE FROM Ekders_Saatleri WHERE Per_Ay = ? AND Per_Sira_No = ? AND Kodu = ? AND "
                                  "Tarih = ?"),
                   {k.Ay, no, kodu, k.Gunler[g]});
      }
      // The total is reduced and not summed afresh, so hours that have no day row stay in it.
      // Removing 8 from 30 leaves 22, while removing 8 from 5 stops at 0.
      if (toplam > 0)
        db.execute(QStringLiteral("UPDATE Ekders_Detaylari SET SaatToplami = MAX(0, COALESCE(SaatToplami, 0) - ?) "
                                  "WHERE Per_Ay = ? AND Per_Sira_No = ? AND Kodu = ?"),
                   {toplam, k.Ay, no, kodu});
    }
    sonuc.silinen += int(db.execute(
        QStringLiteral("DELETE FROM Ekders_Hesaplari WHERE Per_Ay = ? AND Per_Sira_No = ?"), {k.Ay, no}));
  }
  is.commit();
  sonuc.gecilenler = is.secilenler().gecilenMetinleri();
  return sonuc;
}

namespace {

// Without a kind code, or with 0, the whole week of the person is removed across all kinds. The
// return value is the number of deleted rows.
int haftalikSatirlariSil(const Database& db, int aktifAy, qint32 no, int kodu = 0) {
  if (kodu > 0)
    return int(db.execute(QStringLiteral("DELETE FROM Ekders_Haftalik WHERE Per_Ay = ? AND Per_Sira_No = ? AND Kodu = ?"),
                          {aktifAy, no, kodu}));
  return int(db.execute(QStringLiteral("DELETE FROM Ekders_Haftalik WHERE Per_Ay = ? AND Per_Sira_No = ?"),
                        {aktifAy, no}));
}

QString listelenenAdi(const Numaralama::Yukleme& yukleme, qint32 no) {
  for (const Cakisma::Kisi& k : yukleme.kisiler)
    if (k.siraNo == no && !k.adSoyad().isEmpty()) return k.adSoyad();
  return QStringLiteral("%1 numaralı personel").arg(no);
}

}  // namespace

// Replaces one kind's week and returns the person's weekly sum over all kinds, read back after the
// commit. The code must be above 0, because the delete helper takes 0 to mean every kind. Seven
// zeros clear the kind, as zero hours are not stored.
int HaftalikSatirKaydet(const Database& db, const Numaralama::Yukleme& yukleme, int aktifAy, qint32 no, int kodu,
                        const std::array<int, 7>& saatler) {
  const QString rutin = QStringLiteral("EkdersSatiriKaydet");
  const QString kim = listelenenAdi(yukleme, no);
  QStringList eksiler;
  for (std::size_t g = 0; g < saatler.size(); ++g)
    if (saatler[g] < 0) eksiler << QString::number(saatler[g]);
  if (!eksiler.isEmpty())
    throw IsHatasi(QStringLiteral("%1: saat eksi olamaz (%2).").arg(kim, eksiler.join(QStringLiteral(", "))), rutin);
  Numaralama::KisiBirimi is(db, yukleme, rutin);
  // A weekday holds at most a day's hours over all his kinds: the other kinds as stored, this one as given.
  std::array<qint64, 7> gunler{};
  for (std::size_t g = 0; g < saatler.size(); ++g) gunler[g] = saatler[g];
  for (Cursor c = db.query(QStringLiteral("SELECT Gun_Sira, SUM(SaatToplami) FROM Ekders_Haftalik WHERE Per_Ay = ? AND "
                                          "Per_Sira_No = ? AND Kodu <> ? GROUP BY Gun_Sira"),
                           {aktifAy, no, kodu});
       c.next();) {
    const int gun = TamSayi(c.value(0));
    // Stored weekdays run from 1 to 7 and the array from 0 to 6. A row with any other weekday is
    // ignored, which also keeps the index in range.
    if (gun >= 1 && gun <= 7) gunler[std::size_t(gun - 1)] += std::max(KayitliSaat(c.value(1)), 0);
  }
  if (const QStringList asan = HaftaGunuIhlalleri(gunler); !asan.isEmpty())
    throw IsHatasi(HaftaGunuMesaji(kim, asan), rutin);
  // The old rows go only after both checks have passed, so a refusal leaves the stored week as it
  // was. Deleting first also prevents two rows for one weekday.
  haftalikSatirlariSil(db, aktifAy, no, kodu);
  for (int gun = 1; gun <= 7; ++gun) {
    const int saat = saatler[std::size_t(gun - 1)];
    if (saat > 0)
      db.execute(QStringLiteral("INSERT INTO Ekders_Haftalik (Per_Ay, Per_Sira_No, Kodu, Gun_Sira, SaatToplami) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 {aktifAy, no, kodu, gun, saat});
  }
  is.commit();
  return KayitliSaat(db.lookup(QStringLiteral("SELECT SUM(SaatToplami) FROM Ekders_Haftalik WHERE Per_Ay = ? AND "
                                          "Per_Sira_No = ?"),
                           {aktifAy, no}));
}

IptalSonucu HaftalikSaatleriIptalEt(const Database& db, const Numaralama::Yukleme& yukleme, int aktifAy,
                                    const QList<qint32>& kisiler) {
  IptalSonucu sonuc;
  Numaralama::KisiBirimi is(db, yukleme, kisiler, QStringLiteral("HaftalikSaatleriSil"));
  // Counts weekly rows, not people: one kind taught on five weekdays adds 5.
  for (qint32 no : is.secilenler().numaralar) sonuc.silinen += haftalikSatirlariSil(db, aktifAy, no);
  is.commit();
  sonuc.gecilenler = is.secilenler().gecilenMetinleri();
  return sonuc;
}

// Only judges and writes nothing. The returned totals have the same form as the onaylananlar
// argument of HaftalikProgramlariAktar, keyed by person number.
QHash<qint32, qint64> HaftalikSiniriAsanProgramlar(const Database& db, int aktifAy, const EkDersDonemBilgisi& kurulum,
                                                   const std::vector<EkDersKisisi>& kisiler) {
  QHash<qint32, qint64> asanlar;
  for (const EkDersKisisi& kisi : kisiler) {
    // Each person starts from a fresh copy of the setup, so hours read for one cannot carry over
    // into the next.
    EkDersDonemBilgisi k = kurulum;
    HaftalikProgramiOku(db, aktifAy, kisi.PersonelNo, k);
    if (const SaatYargisi y = HaftalikProgramiYargila(k, kisi); y.kuralTutuyor() && y.haftalikAsiyor)
      asanlar.insert(kisi.PersonelNo, y.toplam);
  }
  return asanlar;
}

// All people share one unit and one commit. An IsHatasi only puts that person's message on the
// refused list, while any other exception leaves the function before the commit.
HaftalikAktarimSonucu HaftalikProgramlariAktar(const Database& db, const Numaralama::Yukleme& yukleme, int aktifAy,
                                               const EkDersDonemBilgisi& kurulum,
                                               const std::vector<EkDersKisisi>& kisiler,
                                               const QHash<qint32, qint64>& onaylananlar) {
  QList<qint32> nolar;
  for (const EkDersKisisi& k : kisiler) nolar << k.PersonelNo;
  HaftalikAktarimSonucu sonuc;
  Numaralama::KisiBirimi is(db, yukleme, nolar, QStringLiteral("HaftalikProgramdanSaatleriOlustur"));
  for (const EkDersKisisi& kisi : kisiler) {
    // People the unit will not write are skipped here and reported through gecilenler, so they
    // count as neither transferred nor refused.
    if (!is.yazilacak(kisi.PersonelNo)) continue;
    EkDersDonemBilgisi k = kurulum;
    HaftalikProgramiOku(db, aktifAy, kisi.PersonelNo, k);
    try {
      // A person with no entry in onaylananlar is passed as -1, which keeps a missing confirmation
      // distinct from a confirmed total of 0.
      HaftalikProgramdanSaatleriOlustur(db, k, kisi, onaylananlar.value(kisi.PersonelNo, -1));
      ++sonuc.aktarilan;
    } catch (const IsHatasi& e) {
      // Refused before anything of his was written: the others go on.
      sonuc.reddedilenler << e.mesaj();
    }
  }
  is.commit();
  sonuc.gecilenler = is.secilenler().gecilenMetinleri();
  return sonuc;
}

}  // namespace Module_EkDers
