/*
 * Compares one person's month with the month before and words each change as a Turkish reason.
 * OncekiAy::bul settles where the month before is read, KisiKayitlariniOku gathers the person's
 * rows of both months, and KisiFarklariniBul hands them to Kurallar, which applies the rules in a
 * fixed order and stops early where nothing further can be compared. The rules query no database
 * themselves: the few extra values they need come through the Aramalar callbacks. Failures while
 * reading a person's rows, or in those callbacks, are collected in hatalar, so one unreadable
 * table does not lose the other differences.
 */
#include "runs/MaasKarsilastirma.h"

#include <QDate>
#include <exception>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "engine/KumulatifMatrah.h"
#include "platform/db/Schema.h"

namespace MaasKarsilastirma {

using HesapSonuclari::Kayit;

// Fallback names for ranks 3 to 10, used when the month has no name of its own for a rank; ranks 6
// to 10 become "Tazminat6" to "Tazminat10". Rank 2 needs none, because tazminatlar() words it
// itself.
AyBilgisi::AyBilgisi() {
  tazminatAdlari[3] = QStringLiteral("Hizmet Tazminatı");
  tazminatAdlari[4] = QStringLiteral("Özel Hizmet Tazminatı");
  tazminatAdlari[5] = QStringLiteral("Olağan Üstü Hal Tazminatı");
  for (int i = 6; i <= 10; ++i) tazminatAdlari[size_t(i)] = QStringLiteral("Tazminat%1").arg(i);
}

// Starts from the constructor's names and overlays the month's rows on them. Unlike the person
// reads below it catches nothing, so a database error reaches the caller.
AyBilgisi AyBilgisiOku(const Donem& donem, int ay) {
  AyBilgisi a;
  for (mvx::db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT Sb_Taz_Sira, Sb_Tazminat_Adi, Sb_Taz_Tip FROM Sabit_Tazminat_Isimleri "
                          "WHERE Sb_Ay = ? ORDER BY Sb_Taz_Sira"),
           {ay});
       c.next();) {
    const Kayit r(c);
    const int sira = int(r.tutar(QStringLiteral("Sb_Taz_Sira")).wholePart());
    // The rank indexes the arrays directly, so a row outside 1 to 10 must be dropped before it is
    // used.
    if (sira < 1 || sira > 10) continue;
    const QString ad = r.metin(QStringLiteral("Sb_Tazminat_Adi"));
    // A blank name keeps the fallback, while the type on the next line is taken even when blank;
    // tazminatlar() then treats that rank as a plain amount.
    if (!ad.isEmpty()) a.tazminatAdlari[size_t(sira)] = ad;
    a.tazminatTipleri[size_t(sira)] = r.metin(QStringLiteral("Sb_Taz_Tip"));
  }
  const QVariant sinir =
      donem.BordroDb.lookup(QStringLiteral("SELECT Sb_Rapor_Siniri FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {ay});
  a.raporSiniri = MGenel::NullToCurrency(sinir).toDouble();
  return a;
}

// For months 2 to 12 the month before is in the same database, so only Ay changes in the copied
// period. For January it is December in the previous year's file, which may not exist; the result
// then carries last year's date without a database, and callers have to ask var() before reading.
OncekiAy OncekiAy::bul(const Donem& donem, int ay) {
  OncekiAy o;
  o.buDb_ = donem.BordroDb;
  o.buAy_ = ay;
  o.ayniDosya_ = ay != 1;
  o.donem_ = donem;
  if (ay != 1) {
    o.donem_.Ay = ay - 1;
    return o;
  }
  const int yil = donem.yil() - 1;
  // Cleared before the file is looked for, so that a missing file cannot leave this year's
  // database standing under last year's date.
  o.donem_.BordroDb = mvx::db::Database();
  o.donem_.Ay = 12;
  o.donem_.CalismaYili = QString::number(yil);
  o.donem_.CalismaTarihi = QDate(yil, 12, 31);
  const std::optional<QString> yol = genelmodule::BordroDbBul(donem.ProgramYolu, donem.KurumNo, yil);
  if (!yol) return o;
  // The counter gives successive calls different connection names, so a second OncekiAy for the
  // same institution does not take the name of one still open.
  static int sayac = 0;
  // Opened read-only and held by a shared pointer: copies of this object, such as those kept
  // inside the Aramalar callbacks, share the connection, and it stays open until the last of them
  // is gone.
  o.baglanti_ = std::make_shared<mvx::db::ScopedDatabase>(
      QStringLiteral("KarsilastirmaOncekiYil_%1_%2").arg(donem.KurumNo).arg(++sayac), *yol, mvx::db::OpenMode::ReadOnly);
  o.donem_.BordroDb = o.baglanti_->db();
  return o;
}

namespace {
// Whether `db` holds a personnel row of number `no` in month `ay`.
bool satiriVar(const mvx::db::Database& db, qint32 no, int ay) {
  return db.lookup(QStringLiteral("SELECT 1 FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?"), {no, ay}).isValid();
}
}  // namespace

// Looks the person up by identity first and falls back on the number only where identity cannot
// decide. An empty result means he has no counterpart in the month before.
std::optional<qint32> OncekiAy::kisiNo(qint32 no) const {
  if (!var()) return std::nullopt;
  const QHash<qint32, qint32> n = Hesaplama::KisileriEsle(buDb_, buAy_, db(), ay(), no);
  if (const auto it = n.constFind(no); it != n.cend()) return it.value();
  // In the same file every move of numbers moves all its months together: where one of the two
  // personnel rows is missing there is nothing to tell him by, and the number is his (as the
  // engine's identity join counts such a row). Another file (January's December) is read by who
  // he is only.
  if (ayniDosya_ && (!satiriVar(buDb_, no, buAy_) || !satiriVar(db(), no, ay()))) return no;
  // Reached in the same file only when both months have a row under this number and identity did
  // not pair them: the number then belonged to someone else, and returning it would compare two
  // different persons.
  return std::nullopt;
}

// The bulk form of kisiNo, for all persons of the month compared. Keys are numbers of this month,
// values the numbers in the month before; a person without a counterpart has no entry.
QHash<qint32, qint32> OncekiAy::kisiNumaralari() const {
  if (!var()) return {};
  QHash<qint32, qint32> n = Hesaplama::KisileriEsle(buDb_, buAy_, db(), ay());
  if (!ayniDosya_) return n;
  // The persons of the month compared with no row of the month before under their number: the
  // number is theirs (nothing tells otherwise).
  for (mvx::db::Cursor c = buDb_.query(
           QStringLiteral("SELECT b.Per_Sira_No FROM Personel_Genel b WHERE b.Per_Ay = ? AND b.Per_Sira_No IS NOT NULL "
                          "AND NOT EXISTS (SELECT 1 FROM Personel_Genel o WHERE o.Per_Sira_No = b.Per_Sira_No "
                          "AND o.Per_Ay = ?)"),
           {buAy_, ay()});
       c.next();) {
    const qint32 no = Hesaplama::KisiNumarasi(c);
    // A pair found by identity takes precedence over the number. The fallback cannot collide with
    // such a person's row, since the query picks only numbers that have no personnel row in the
    // month before.
    if (!n.contains(no)) n.insert(no, no);
  }
  return n;
}

QString OncekiYilYokMetni(const Donem& donem) {
  return QStringLiteral("OCAK ayı bir önceki yılın ARALIK ayı ile karşılaştırılır; %1 - %2 kurumunun %3 yılına ait "
                        "bordro veritabanı bu program klasöründe yok.")
      .arg(donem.KurumNo)
      .arg(donem.KurumAdi.trimmed())
      .arg(donem.yil() - 1);
}

// Finds the month before anew on each call, which in January means opening another file. A caller
// going through many persons can call OncekiAy::bul once and use the overload below.
KisiKayitlari KisiKayitlariniOku(const Donem& donem, qint32 kisiNo, int ay) {
  return KisiKayitlariniOku(donem, kisiNo, ay, OncekiAy::bul(donem, ay));
}

// Fills P and RP from the month before, T and RT from this month, each read on its own. A row that
// is missing or could not be read stays empty, and the rules treat both alike; only hatalar tells
// them apart.
KisiKayitlari KisiKayitlariniOku(const Donem& donem, qint32 kisiNo, int ay, const OncekiAy& onceki) {
  KisiKayitlari k;
  auto oku = [&](std::optional<Kayit>& hedef, const QString& tablo, int hangiAy) {
    try {
      hedef = HesapSonuclari::KisiSatiri(donem.BordroDb, tablo, kisiNo, hangiAy);
    } catch (const std::exception& e) {
      k.hatalar << QStringLiteral("%1 (%2. ay): %3").arg(tablo).arg(hangiAy).arg(HataMetni(e));
    }
  };
  // His number in the month before: he is found there by who he is (in January, the year-end
  // numbered the persons anew and left the leavers out).
  std::optional<qint32> oncekiNo;
  try {
    oncekiNo = onceki.kisiNo(kisiNo);
  } catch (const std::exception& e) {
    k.hatalar << QStringLiteral("Personel_Genel: ") + HataMetni(e);
  }
  auto oncekiOku = [&](std::optional<Kayit>& hedef, const QString& tablo) {
    if (!oncekiNo) return;  // nothing before: the rows are missing
    try {
      hedef = HesapSonuclari::KisiSatiri(onceki.db(), tablo, *oncekiNo, onceki.ay());
    } catch (const std::exception& e) {
      // The place is named by month alone within one year ("5. ay") and by month and year across
      // the year end ("12/2025"), where the month number alone would mislead.
      const QString hangi = onceki.yil() == donem.yil() ? QStringLiteral("%1. ay").arg(onceki.ay())
                                                        : QStringLiteral("%1/%2").arg(onceki.ay()).arg(onceki.yil());
      k.hatalar << QStringLiteral("%1 (%2): %3").arg(tablo, hangi, HataMetni(e));
    }
  };
  oncekiOku(k.P, QStringLiteral("Personel_Genel"));
  oku(k.T, QStringLiteral("Personel_Genel"), ay);
  oncekiOku(k.RP, QStringLiteral("Personel_Aylik_Hesap"));
  oku(k.RT, QStringLiteral("Personel_Aylik_Hesap"), ay);
  // Without a number in the month before there is nobody whose promotions could be looked up.
  if (!oncekiNo) return k;
  try {
    // The promotion results of an older database may lack the columns: no promotion is known then.
    const mvx::db::Database& db = onceki.db();
    const QString terfi = QStringLiteral("Personel_Terfii");
    if (mvx::db::columnExists(db, terfi, QStringLiteral("Per_TerfiiKodu")) &&
        mvx::db::columnExists(db, terfi, QStringLiteral("Per_Yil"))) {
      // The promotions read are those of the month before, since they explain what is different
      // now. DISTINCT keeps several promotion rows with the same code from giving the same reason
      // twice.
      for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT DISTINCT Per_TerfiiKodu FROM Personel_Terfii "
                                                       "WHERE Per_Sira_No = ? AND Per_Ay = ? AND Per_Yil = ?"),
                                        {*oncekiNo, onceki.ay(), QString::number(onceki.yil())});
           c.next();)
        k.terfiKodlari << MGenel::NullToTrimmedString(c.value(0));
    }
  } catch (const std::exception& e) {
    k.hatalar << QStringLiteral("Personel_Terfii: ") + HataMetni(e);
  }
  return k;
}

Aramalar DonemAramalari(const Donem& donem, qint32 kisiNo) {
  return DonemAramalari(donem, kisiNo, OncekiAy::bul(donem, donem.Ay));
}

// The callbacks hold copies of the period and of `onceki`, so the result may outlive both
// arguments and keeps last year's connection open while it exists.
Aramalar DonemAramalari(const Donem& donem, qint32 kisiNo, const OncekiAy& onceki) {
  Aramalar a;
  // Month 0 is the December of the year before, in the database `onceki` reads it from.
  const auto ayinDonemi = [donem, onceki](int ay) -> std::pair<const Donem*, int> {
    // The pointer returned refers to the copy inside this lambda, which each callback holds for
    // itself, so it is valid while that callback lives. In January the rules ask for month ay - 1
    // = 0, which is turned into month 12 of the other file.
    if (ay >= 1) return {&donem, ay};
    if (!onceki.var()) return {nullptr, 0};
    return {&onceki.donem(), onceki.ay()};
  };
  a.unvanDegeri = [ayinDonemi](int hangiAy, const QString& unvan, int sira, int derece, char sutun) {
    const auto [d, ay] = ayinDonemi(hangiAy);
    if (!d) return 0.0;
    // A column name cannot be bound as a query parameter, so it is picked from three fixed
    // literals: 'P' points, 'O' rate, anything else the amount.
    const QString ad = sutun == 'P' ? QStringLiteral("Sb_Puan") : sutun == 'O' ? QStringLiteral("Sb_Oran")
                                                                                : QStringLiteral("Sb_Tutar");
    const QVariant v = d->BordroDb.lookup(
        QStringLiteral("SELECT ") + ad +
            QStringLiteral(" FROM Sabit_UnvanTazminat_Bilgileri WHERE Sb_Ay = ? AND TRIM(Sb_Unvan) = ? COLLATE TR "
                           "AND Sb_Taz_Sira = ? AND Sb_Derece = ?"),
        {ay, unvan.trimmed(), sira, derece});
    return MGenel::NullToCurrency(v).toDouble();
  };
  a.kumulatifMatrah = [ayinDonemi, kisiNo, onceki](int hangiAy) {
    const auto [d, ay] = ayinDonemi(hangiAy);
    if (!d) return Para();
    // Within this year the number passed in is used as it stands. Only month 0 goes through
    // kisiNo, because another file may number the same person differently; if he is not found
    // there, the base is zero.
    if (hangiAy >= 1) return Module_Ortak::KumulatifMatrahBul(*d, kisiNo, ay, true);
    // The year before: his number there, found by who he is.
    const std::optional<qint32> no = onceki.kisiNo(kisiNo);
    return no ? Module_Ortak::KumulatifMatrahBul(*d, *no, ay, true) : Para();
  };
  return a;
}

// Writes at most four decimals, without trailing zeros and with a decimal comma: 12.5 goes through
// "12.5000" to "12,5". For 100 the loop removes the zeros and then the point, and stops there
// because no point is left, so the zeros of the whole part survive.
QString SayiMetni(double deger) {
  QString s = QString::number(deger, 'f', 4);
  while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.'))) s.chop(1);
  // A tiny negative such as -0.00001 rounds to "-0.0000", which the loop cuts down to "-0".
  if (s == QLatin1String("-0")) s = QStringLiteral("0");
  return s.replace(u'.', u',');
}

QString TutarMetni(const Para& tutar) { return tutar.toRegionalText(2, true); }

namespace {

// The eight-digit key yyyymmdd of a year, a month number and a day, as the rules build their bounds.
qint64 anahtar(int yil, int ay, int gun) { return qint64(yil) * 10000 + ay * 100 + gun; }
// An invalid date has year, month and day 0 and would give key 0, earlier than every bound;
// callers therefore test isValid() first.
qint64 anahtar(const QDate& t) { return anahtar(t.year(), t.month(), t.day()); }

// The rules of one person, with what they add to the lines and rows.
class Kurallar {
 public:
  // Keeps references to the records, the month's data and the callbacks, so all three must outlive
  // the object. One object serves one run of calistir(), since f_ gathers its results.
  Kurallar(const KisiKayitlari& k, const AyBilgisi& a, int ay, int yil, Mod mod, const Aramalar& aramalar)
      : k_(k), a_(a), ay_(ay), yil_(yil), liste_(mod == Mod::Liste), aramalar_(aramalar) {}

  Farklar calistir();

 private:
  // These four dereference without a test. P and T may be used only after calistir() has found
  // both present, RP and RT only after sonucSatirlari() has returned true.
  const Kayit& P() const { return *k_.P; }
  const Kayit& T() const { return *k_.T; }
  const Kayit& RP() const { return *k_.RP; }
  const Kayit& RT() const { return *k_.RT; }

  void satir(const QString& neden) { f_.satirlar << neden; }
  // Does nothing outside list mode, so rules can call it unconditionally; satir() above adds its
  // line in both modes. The tax and accounting numbers come from this month's row and are put on
  // every list row.
  void liste(const QString& neden, const QString& eski = {}, const QString& yeni = {}) {
    if (!liste_) return;
    DegisiklikSatiri s;
    s.vergiNo = vergiNo_;
    s.saymanlikNo = saymanlikNo_;
    s.degisiklik = neden;
    s.eski = eski;
    s.yeni = yeni;
    f_.listeSatirlari << s;
  }
  void ikisi(const QString& neden, const QString& eski = {}, const QString& yeni = {}) {
    satir(neden);
    liste(neden, eski, yeni);
  }

  bool hizmetDurumu();  // false: the comparison ends here
  void personelKalemleri();
  void raporKesintisi();
  bool sonucSatirlari();  // false: the comparison ends here
  void tutarKalemleri();
  void ikisindeOrtak();
  void tazminatlar();
  void kalanTutarlar();

  const KisiKayitlari& k_;
  const AyBilgisi& a_;
  int ay_, yil_;
  // The key of day `gun` of the month before (January's: December of the year before).
  qint64 oncekiAyAnahtari(int gun) const { return ay_ == 1 ? anahtar(yil_ - 1, 12, gun) : anahtar(yil_, ay_ - 1, gun); }
  bool liste_;
  const Aramalar& aramalar_;
  QString vergiNo_, saymanlikNo_;
  Farklar f_;
};

// The order matters: the presence tests guard the accessors, and each early return keeps what was
// found so far. A person without results, for example, still gets his personnel differences.
Farklar Kurallar::calistir() {
  f_.hatalar = k_.hatalar;
  // Taken before the first exit so that even the "Yeni Atama" row carries them; without a row this
  // month they stay empty.
  if (k_.T) {
    vergiNo_ = T().metin(QStringLiteral("Per_Vergi_No"));
    saymanlikNo_ = T().metin(QStringLiteral("Per_Saymanlik_Personel_Karti"));
  }
  // A row with an empty name counts as no row. This test comes first, so a person missing from
  // both months is reported as a new appointment, not as missing this month.
  if (!k_.P || P().metin(QStringLiteral("Per_Ad")).isEmpty()) {
    ikisi(QStringLiteral("Yeni Atama"));
    return f_;
  }
  if (!k_.T || T().metin(QStringLiteral("Per_Ad")).isEmpty()) {
    ikisi(QStringLiteral("Bu Ay Personel Kaydı Bulunamadı"));
    return f_;
  }
  // Each known code adds its own reason and the comparison goes on; an unknown code is passed
  // over.
  for (const QString& kod : k_.terfiKodlari) {
    const QString k = kod.trimmed().toUpper();
    if (k == QLatin1String("H"))
      ikisi(QStringLiteral("Derece/Kademe/Kıdem Terfisi Var"));
    else if (k == QLatin1String("T"))
      ikisi(QStringLiteral("Derece ve Kademe Terfisi Var"));
    else if (k == QLatin1String("K"))
      ikisi(QStringLiteral("Kıdem Terfisi Var"));
    else if (k == QLatin1String("E"))
      ikisi(QStringLiteral("Müktesep Terfisi Var"));
  }
  if (!hizmetDurumu()) return f_;
  personelKalemleri();
  if (!sonucSatirlari()) return f_;
  // These items only add lines and have no list rows, so list mode leaves them out altogether.
  if (!liste_) tutarKalemleri();
  ikisindeOrtak();
  tazminatlar();
  kalanTutarlar();
  return f_;
}

// Works on the first two characters of the status. This month's code decides if there is one; last
// month's is consulted only when this month's is empty. Only a departure dated inside the current
// pay period ends the comparison.
bool Kurallar::hizmetDurumu() {
  const QString buAy = T().metin(QStringLiteral("Per_Kadro_Durumu")).left(2);
  const QString gecenAy = P().metin(QStringLiteral("Per_Kadro_Durumu")).left(2);
  auto ayrilma = [](const QString& kod) -> QString {
    if (kod == QLatin1String("02")) return QStringLiteral("İşten Ayrılmış");
    if (kod == QLatin1String("03")) return QStringLiteral("Naklen Gitmiş");
    if (kod == QLatin1String("04")) return QStringLiteral("Ücretsiz İzin");
    if (kod == QLatin1String("05")) return QStringLiteral("Askere Gitmiş");
    if (kod == QLatin1String("06")) return QStringLiteral("Açığa Alınmış");
    return {};
  };
  if (!buAy.isEmpty()) {
    if (buAy == QLatin1String("01")) {
      satir(QStringLiteral("Bu Ay Memuriyete İlk Giriş"));
      return true;
    }
    const QString neden = ayrilma(buAy);
    const QDate t = T().tarih(QStringLiteral("Per_Islem_Tarihi"));
    if (!neden.isEmpty() && t.isValid()) {
      const qint64 d = anahtar(t);
      // From the 15th of the month before to the 14th of the month.
      if (oncekiAyAnahtari(14) < d && d < anahtar(yil_, ay_, 15)) {
        ikisi(neden);
        return false;
      }
    }
    return true;
  }
  if (!gecenAy.isEmpty()) {
    if (gecenAy == QLatin1String("01")) {
      satir(QStringLiteral("Geçen Ay İlk Giriş Var"));
    } else if (!ayrilma(gecenAy).isEmpty()) {
      const QDate t = P().tarih(QStringLiteral("Per_Islem_Tarihi"));
      // A return is reported when last month's row held a leaving code, this month's has none, and
      // the departure is dated before the current period: for June, before 15 May.
      if (t.isValid() && anahtar(t) < oncekiAyAnahtari(15)) ikisi(QStringLiteral("Kuruma Dönüş Yapmış"));
    }
  }
  return true;
}

void Kurallar::personelKalemleri() {
  const Kayit& p = P();
  const Kayit& t = T();
  auto sayi = [](const Kayit& r, const char* s) { return r.tutar(QString::fromLatin1(s)); };
  auto metin = [](const Kayit& r, const char* s) { return r.metin(QString::fromLatin1(s)); };
  auto bayrak = [](const Kayit& r, const char* s) { return r.bayrak(QString::fromLatin1(s)); };
  auto sm = [](const Para& x) { return SayiMetni(x.toDouble()); };

  // 1. Duty title.
  if (metin(p, "Per_Gorev") != metin(t, "Per_Gorev"))
    ikisi(QStringLiteral("Görevi Değişmiş"), metin(p, "Per_Gorev"), metin(t, "Per_Gorev"));
  // 2, 3. Grade and step, actual and acquired-right.
  auto dereceKademe = [&](const char* d, const char* k, const QString& neden) {
    // Grade and step are one item: if either differs, one reason is given showing both, such as
    // "5/1" and "5/2".
    if (sayi(p, d) == sayi(t, d) && sayi(p, k) == sayi(t, k)) return;
    ikisi(neden, sm(sayi(p, d)) + u'/' + sm(sayi(p, k)), sm(sayi(t, d)) + u'/' + sm(sayi(t, k)));
  };
  dereceKademe("Per_Derece", "Per_Kademe", QStringLiteral("Maaş Derece/Kademe Değişmiş"));
  dereceKademe("Per_Muktesep_Derece", "Per_Muktesep_Kademe", QStringLiteral("Emekli Derece/Kademe Değişmiş"));
  // 4. The added pension additional indicator: a line only.
  if (sayi(p, "Per_Muktesep_IlaveEkGos") != sayi(t, "Per_Muktesep_IlaveEkGos"))
    satir(QStringLiteral("İlave Emekli Ek Göstergesi Değişmiş"));
  // 5..8. Indicators: rows of the list only.
  auto listeSayi = [&](const Para& eski, const Para& yeni, const QString& neden) {
    if (eski != yeni) liste(neden, sm(eski), sm(yeni));
  };
  listeSayi(sayi(p, "Per_Gosterge"), sayi(t, "Per_Gosterge"), QStringLiteral("Maaş Göstergesi Değişmiş"));
  listeSayi(sayi(p, "Per_EkGosterge"), sayi(t, "Per_EkGosterge"), QStringLiteral("Maaş Ek Göstergesi Değişmiş"));
  listeSayi(sayi(p, "Per_Muktesep_Gos"), sayi(t, "Per_Muktesep_Gos"), QStringLiteral("Emekli Göstergesi Değişmiş"));
  // Compares the sum of the two indicators, so a shift between them gives no row here: 2200 + 0
  // against 1600 + 600 is 2200 both times, although item 4 has already added its line for the
  // second part.
  listeSayi(sayi(p, "Per_EkGosterge") + sayi(p, "Per_Muktesep_IlaveEkGos"),
            sayi(t, "Per_EkGosterge") + sayi(t, "Per_Muktesep_IlaveEkGos"),
            QStringLiteral("Emekli Ek Göstergesi Değişmiş"));
  // 9. Seniority.
  auto ikisiSayi = [&](const char* s, const QString& neden) {
    if (sayi(p, s) != sayi(t, s)) ikisi(neden, sm(sayi(p, s)), sm(sayi(t, s)));
  };
  ikisiSayi("Per_KidemYili", QStringLiteral("Kıdem Yılı Değişmiş"));
  // 10, 11. Acting and pooled post: the reason says which way.
  if (bayrak(p, "Per_Vekilmi") != bayrak(t, "Per_Vekilmi"))
    ikisi(bayrak(t, "Per_Vekilmi") ? QStringLiteral("Vekil Olmuş") : QStringLiteral("Vekilliği Kalkmış"));
  if (bayrak(p, "Per_TorbaKadro") != bayrak(t, "Per_TorbaKadro"))
    ikisi(bayrak(t, "Per_TorbaKadro") ? QStringLiteral("Torba Kadroya Geçmiş") : QStringLiteral("Torba Kadrosu Kalkmış"));
  // 12..16.
  ikisiSayi("Per_Maas_Orani", QStringLiteral("Maaş Yüzdesi Değişmiş"));
  if (metin(p, "Per_Maas_Orani_Esas") != metin(t, "Per_Maas_Orani_Esas"))
    ikisi(QStringLiteral("Maaş Oranı Değişmiş"), metin(p, "Per_Maas_Orani_Esas"), metin(t, "Per_Maas_Orani_Esas"));
  ikisiSayi("Per_Makam_Tazminati", QStringLiteral("Makam Tazminatı Değişmiş"));
  ikisiSayi("Per_CocukSayisi_0_6", QStringLiteral("0-6 Yaş Çocuk Sayısı Değişmiş"));
  ikisiSayi("Per_CocukSayisi_7_18", QStringLiteral("7-18 Yaş Çocuk Sayısı Değişmiş"));
  // 17. Sick leave.
  raporKesintisi();
  // The two modes differ in detail: the list gives each language a row with its old and new value,
  // while the display adds a single line however many languages changed.
  if (liste_) {
    // 18..26: list mode only.
    listeSayi(sayi(p, "Per_Sakatlik_Derece"), sayi(t, "Per_Sakatlik_Derece"),
              QStringLiteral("Sakatlık Derecesi Değişmiş"));
    if (bayrak(p, "Per_Ilksan_Varmi") != bayrak(t, "Per_Ilksan_Varmi"))
      liste(bayrak(t, "Per_Ilksan_Varmi") ? QStringLiteral("İlksana Üye Olmuş") : QStringLiteral("İlksandan Ayrılmış"));
    if (sayi(p, "Per_Yab_Dil_Miktari") != sayi(t, "Per_Yab_Dil_Miktari"))
      liste(QStringLiteral("Bulgarca Değişmiş"), TutarMetni(sayi(p, "Per_Yab_Dil_Miktari")),
            TutarMetni(sayi(t, "Per_Yab_Dil_Miktari")));
    const std::pair<const char*, const char*> diller[] = {
        {"Per_YabanciDil_Gosterge", "İngilizce Değişmiş"},  {"Per_YabanciDil_Gosterge2", "Almanca Değişmiş"},
        {"Per_YabanciDil_Gosterge3", "Fransızca Değişmiş"}, {"Per_YabanciDil_Gosterge4", "İtalyanca Değişmiş"},
        {"Per_YabanciDil_Gosterge5", "İspanyolca Değişmiş"}, {"Per_YabanciDil_Gosterge6", "Y.Dil(Diğer) Değişmiş"}};
    for (const auto& [sutun, neden] : diller)
      if (metin(p, sutun) != metin(t, sutun)) liste(QString::fromUtf8(neden), metin(p, sutun), metin(t, sutun));
  } else {
    // 27, 28: display mode only.
    if (sayi(p, "Per_Yab_Dil_Miktari") != sayi(t, "Per_Yab_Dil_Miktari"))
      satir(QStringLiteral("Yabancı Dil Tutari Değişmiş"));
    bool dilFarkli = false;
    for (const char* s : {"Per_YabanciDil_Gosterge", "Per_YabanciDil_Gosterge2", "Per_YabanciDil_Gosterge3",
                          "Per_YabanciDil_Gosterge4", "Per_YabanciDil_Gosterge5", "Per_YabanciDil_Gosterge6"})
      dilFarkli = dilFarkli || metin(p, s) != metin(t, s);
    if (dilFarkli) satir(QStringLiteral("Yabancı Dil Seviyeleri Değişmiş"));
  }
}

// Only days above the month's limit count, the days of Per_Toplam_Rapor_Gun coming before those of
// Per_Bu_Ay_Rapor_Gun. The display compares the excess of both months; the list looks at this
// month alone and gives the number of days over.
void Kurallar::raporKesintisi() {
  const double L = a_.raporSiniri;
  auto bu = [](const Kayit& r) { return r.sayi(QStringLiteral("Per_Bu_Ay_Rapor_Gun")); };
  auto once = [](const Kayit& r) { return r.sayi(QStringLiteral("Per_Toplam_Rapor_Gun")); };
  const QString neden = QStringLiteral("Rapor Kesintisi Var");
  if (!liste_) {
    if (bu(T()) == 0 && bu(P()) == 0) return;
    const double eP = once(P()) + bu(P()) - L;
    const double eT = once(T()) + bu(T()) - L;
    // Reported only if at least one month is over the limit and the two results differ. With a
    // limit of 7, 2 + 3 days last month give -2 and 5 + 4 this month give 2, so the line appears;
    // -2 against -1 stays silent.
    if ((eP > 0 || eT > 0) && eP != eT) satir(neden);
    return;
  }
  const double B = bu(T());
  if (B == 0) return;
  const double S = once(T());
  // If the earlier days have passed the limit, all of this month's count; otherwise the unused
  // part of the limit is taken off first. With limit 7, 5 earlier days and 4 now, 4 - (7 - 5) = 2
  // days are over; with 3 earlier days the result is 0 and no row is made.
  const double asan = S > L ? B : B - (L - S);
  if (asan > 0) liste(neden, QString(), SayiMetni(asan));
}

// A result row whose income and deduction totals are both zero counts as not calculated, just like
// a missing row. Without this stop, almost every amount of the other month would be reported as
// changed.
bool Kurallar::sonucSatirlari() {
  auto bos = [](const Kayit& r) {
    return r.tutar(QStringLiteral("Per_GelirlerToplami")).isZero() &&
           r.tutar(QStringLiteral("Per_KesintilerToplami")).isZero();
  };
  auto gecenAyYok = [&] {
    satir(QStringLiteral("Geçen Ay Hesaplama Yapılmamış"));
    liste(QStringLiteral("Geçen Ay Hesaplama Yok"));
  };
  auto buAyYok = [&] {
    satir(QStringLiteral("Bu Ay Hesaplama Yapılmamış"));
    liste(QStringLiteral("Bu Ay Hesaplama Yok"));
  };
  // Presence is tested for both months before bos() reads either row. Where both months lack a
  // result, only last month's is reported.
  if (!k_.RP) return gecenAyYok(), false;
  if (!k_.RT) return buAyYok(), false;
  if (bos(RP())) return gecenAyYok(), false;
  if (bos(RT())) return buAyYok(), false;
  return true;
}

void Kurallar::tutarKalemleri() {
  const std::pair<const char*, const char*> kalemler[] = {
      {"Per_Tutar", "Gösterge Tutarı Değişmiş"},
      {"Per_EkTutar", "Ek Gösterge Tutarı Değişmiş"},
      {"Per_KidemAylik", "Kıdem Aylık Değişmiş"},
      {"Per_DilTazminati", "Yabancı Dil Tazminatı Değişmiş"},
      {"Per_CocukYardimi", "Çocuk Yardımı Değişmiş"},
      {"Per_Sakatlik", "Sakatlık İndirimi Değişmiş"},
      {"Per_aylikgvmatrahi", "Vergi Matrahı Değişmiş"},
      {"Per_GelirVergisi", "Gelir Vergisi Değişmiş"},
      {"Per_DamgaVergisi", "Damga Vergisi Değişmiş"},
      {"Per_EmekliKesenekDevlet", "Emekli Devlet Keseneği Değişmiş"},
      {"Per_EmekliKesenekPersonel", "Emekli Şahıs Keseneği Değişmiş"},
      {"Per_Ilksan", "İlksan Değişmiş"},
      {"Per_VergiIadesi", "Özel Gider İndirimi(Brüt)Değişmiş"},
      {"Per_VergiIadesi_DamgaVergisi", "Özel Gider İndirimi(Damga)Değişmiş"},
  };
  // Column names are plain ASCII, but the reasons contain Turkish letters and must be decoded as
  // UTF-8. The table's order is the order of the lines.
  for (const auto& [sutun, neden] : kalemler) {
    const QString s = QString::fromLatin1(sutun);
    if (RP().tutar(s) != RT().tutar(s)) satir(QString::fromUtf8(neden));
  }
}

void Kurallar::ikisindeOrtak() {
  if (RP().tutar(QStringLiteral("Per_TabanAylik")) != RT().tutar(QStringLiteral("Per_TabanAylik")))
    satir(QStringLiteral("Taban Aylık Değişmiş"));
  const Para aileP = RP().tutar(QStringLiteral("Per_AileYardimi"));
  const Para aileT = RT().tutar(QStringLiteral("Per_AileYardimi"));
  if (aileP != aileT) ikisi(QStringLiteral("Aile Yardımı Değişmiş"), TutarMetni(aileP), TutarMetni(aileT));
  // The highest of brackets 1..4 that holds a base.
  auto dilim = [](const Kayit& r) {
    int d = 0;
    for (int i = 1; i <= 4; ++i)
      if (!r.tutar(QStringLiteral("Per_Gelir_Vergisi_Dilim_%1").arg(i)).isZero()) d = i;
    return d;
  };
  if (dilim(RP()) != dilim(RT())) {
    const QString neden = QStringLiteral("Yillik Vergi Matrahı değişmiş");
    satir(neden);
    if (liste_) {
      QString eski, yeni;
      // The cumulative bases are looked up only for the list, which shows them. If a lookup fails,
      // the row is still added with whatever was read, and the error goes to hatalar.
      try {
        eski = TutarMetni(aramalar_.kumulatifMatrah(ay_ - 1));
        yeni = TutarMetni(aramalar_.kumulatifMatrah(ay_));
      } catch (const std::exception& e) {
        f_.hatalar << QStringLiteral("Kümülatif matrah: ") + HataMetni(e);
      }
      liste(neden, eski, yeni);
    }
  }
}

// The line depends on the paid amount, the list row on the value set for the title. An amount that
// changed while the title's value stayed the same therefore gives a line but no row.
void Kurallar::tazminatlar() {
  struct Kalem {
    int sira;
    QString sutun, satirNedeni, listeNedeni;
    char deger;  // 'P', 'O', 'T' or 0 (by the item's letter)
  };
  QList<Kalem> kalemler{{2, QStringLiteral("Per_isGuclugu"), QStringLiteral("Yan Ödeme (İş Güçlüğü) Değişmiş"),
                         QStringLiteral("Yan Ödeme Değişmiş"), 'P'}};
  const QString sutunlar[] = {QStringLiteral("Per_EgitimTazminati"), QStringLiteral("Per_OzelHizmetTazminati"),
                              QStringLiteral("Per_OHALtazminati")};
  for (int sira = 3; sira <= 10; ++sira) {
    const QString neden = a_.tazminatAdlari[size_t(sira)] + QStringLiteral(" Değişmiş");
    const QString sutun = sira <= 5 ? sutunlar[sira - 3] : QStringLiteral("Per_Tazminat%1").arg(sira);
    // Ranks 3 and 4 are always compared by rate; from rank 5 on, 0 leaves the choice to the
    // month's type letter.
    kalemler.append({sira, sutun, neden, neden, sira <= 4 ? 'O' : char(0)});
  }
  for (const Kalem& k : kalemler) {
    if (RP().tutar(k.sutun) == RT().tutar(k.sutun)) continue;
    satir(k.satirNedeni);
    if (!liste_) continue;
    char deger = k.deger;
    if (!deger) {
      const QString tip = a_.tazminatTipleri[size_t(k.sira)].trimmed().toUpper();
      // O and A select the rate, P, E and G the points; any other letter, or none, selects the
      // amount.
      deger = tip == QLatin1String("O") || tip == QLatin1String("A")                                ? 'O'
              : tip == QLatin1String("P") || tip == QLatin1String("E") || tip == QLatin1String("G") ? 'P'
                                                                                                     : 'T';
    }
    double eski = 0, yeni = 0;
    try {
      // Each month is looked up with its own duty and its own grade, the grade coming from the
      // result row and not from the personnel row. A promotion or a change of duty thus shows up
      // as a different value.
      eski = aramalar_.unvanDegeri(ay_ - 1, P().metin(QStringLiteral("Per_Gorev")), k.sira,
                                   int(RP().tutar(QStringLiteral("Per_FiiliDerece")).wholePart()), deger);
      yeni = aramalar_.unvanDegeri(ay_, T().metin(QStringLiteral("Per_Gorev")), k.sira,
                                   int(RT().tutar(QStringLiteral("Per_FiiliDerece")).wholePart()), deger);
    } catch (const std::exception& e) {
      f_.hatalar << QStringLiteral("Ünvan tazminatı (%1): %2").arg(k.sira).arg(HataMetni(e));
      // Only the list row is given up; the line was added before the lookup.
      continue;
    }
    if (eski == yeni) continue;
    auto metin = [deger](double x) -> QString {
      // Zero is shown as blank, so an allowance newly gained has an empty old value and one lost
      // an empty new value.
      if (x == 0) return {};
      return deger == 'T' ? TutarMetni(Para::fromDoubleBankers(x)) : SayiMetni(x);
    };
    liste(k.listeNedeni, metin(eski), metin(yeni));
  }
}

// Every changed amount gives a line; satirVar says whether it gives a list row as well. An item
// marked false appears only among the lines, in list mode too.
void Kurallar::kalanTutarlar() {
  struct Kalem {
    const char* sutun;
    const char* neden;
    bool satirVar;
  };
  const Kalem kalemler[] = {
      {"Per_2Gorev", "İkinci Görev Değişmiş", false},
      {"Per_LojmanTazminati", "Lojman Tazminatı Değişmiş", true},
      {"Per_GirisArtisi", "Giriş/Artış Değişmiş", false},
      {"Per_TayinBedeli", "Tayın Bedeli Değişmiş", true},
      {"Per_OzellestirmeFarki", "Özelleştirme Farkı Değişmiş", true},
      {"Per_Sozlesme_Tutari", "Sözleşme Tutarı Değişmiş", true},
      {"Per_AsgariGecimIndirimi", "Aylık Geçim İndirimi Değişmiş", false},
      {"Per_OzelSigorta", "Özel Sigorta İndirimi Değişmiş", true},
      {"Per_Bireysel_Emeklilik", "Bireysel Emeklilik İndirimi Değişmiş", true},
      {"Per_Askerlik_Ind", "Askerlik İndirimi Değişmiş", true},
      {"Per_silahkesintisi", "İnzibati Para Cezası Değişmiş", true},
      {"Per_sendikaaidati", "Sendika Kesintisi Değişmiş", true},
      {"Per_Ikraz", "İkraz Değişmiş", true},
      {"Per_Icra", "İcra Değişmiş", true},
      {"Per_Nafaka", "Nafaka Değişmiş", true},
      {"Per_Kefalet", "Kefalet Kesintisi Değişmiş", true},
      {"Per_IlksanIkraz", "İlksan İkraz Değişmiş", true},
      {"Per_LojmanKesintisi", "Lojman(Kira) Kesintisi Değişmiş", true},
      {"Per_AskerlikBorcu", "Askerlik Kesintisi Değişmiş", true},
      {"Per_OyakKesintisi", "Oyak Kesintisi Değişmiş", true},
      {"Per_disiplincezasi", "Disiplin Cezası Değişmiş", false},
  };
  for (const Kalem& k : kalemler) {
    const QString s = QString::fromLatin1(k.sutun);
    const Para eski = RP().tutar(s), yeni = RT().tutar(s);
    if (eski == yeni) continue;
    const QString neden = QString::fromUtf8(k.neden);
    satir(neden);
    if (k.satirVar) liste(neden, TutarMetni(eski), TutarMetni(yeni));
  }
}

}  // namespace

// The rule object lives only for this call, so the references it keeps need to be valid no longer
// than that. The result is returned by value and already includes the read errors carried in `k`.
Farklar KisiFarklariniBul(const KisiKayitlari& k, const AyBilgisi& ayBilgisi, int ay, int yil, Mod mod,
                          const Aramalar& aramalar) {
  return Kurallar(k, ayBilgisi, ay, yil, mod, aramalar).calistir();
}

}  // namespace MaasKarsilastirma
