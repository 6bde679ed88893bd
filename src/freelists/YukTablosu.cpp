/*
 * Counts the ticked staff of a month into the fixed rows of two printed forms, the general table
 * and the staffing form. The person grid is filled first, then each ticked person is looked up in
 * data read once for the month, and his values are turned into row numbers by tables of exact
 * values. The counters only ever add, so they are reset before a count, and the report is made
 * from them afterwards. KurumlardaSay does the same for several institutions, counting each one
 * apart and adding it to a common total before one report is printed.
 */
#include "freelists/YukTablosu.h"

#include <QHash>
#include <cmath>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "engine/ClsGenelParametreler.h"
#include "payrolls/BordroOrtak.h"
#include "reporting/ArDigerListelerBos.h"

using mvx::grid::Sheet;
using mvx::liste::KurumDongusu;
using mvx::liste::ListeIlerleme;

namespace YukTablosu {

namespace {

// The row of a whole-number value in a table of values (row = position + `ilk`); -1 when the value
// is no whole number or not listed.
int satirBul(double deger, std::initializer_list<int> degerler, int ilk) {
  // Values come from floating-point sums and conversions, so a difference of up to one millionth
  // from a whole number is tolerated: 2199.9999999 is found as 2200, while 2200.4 has no row.
  const double yuvarlak = std::round(deger);
  if (std::abs(deger - yuvarlak) > 1e-6) return -1;
  int satir = ilk;
  for (int d : degerler) {
    // The first match wins, so a value listed twice would only ever reach its earlier row.
    if (double(d) == yuvarlak) return satir;
    ++satir;
  }
  return -1;
}

// Takes the -1 of satirBul as "do not count". The sign is tested before the conversion to size_t,
// and the array's own size limits the index, so a table longer than its counter cannot write past
// the end.
template <size_t N>
void artir(std::array<int, N>& sayac, int satir) {
  if (satir >= 0 && size_t(satir) < N) ++sayac[size_t(satir)];
}

// A person's row of the month, as the counts read it.
struct Kisi {
  // Trimmed duty code; it is matched against the trimmed codes of ekOdemeliGorevler and
  // hizmetTazminatiOranlari.
  QString gorev;
  // Stays outside the counted range 1 to 15 when the grade text is no number, since it then reads
  // as 0.
  int derece = 0;
  int kidem = 0;
  // The first two are indicators, the third an amount of money that dilMaktuSatiri turns into
  // hundredths.
  double ekGosterge = 0, makam = 0, dilMaktu = 0;
  bool aileYardimi = false;
  // Both are totals of the children paid for; the second covers the younger age group.
  int cocuk = 0, cocuk06 = 0;
  // The level code alone, the key into dilGostergeleri.
  QString dilSeviyesi;
  int sinif = 0;
};

qint32 kisiNo(const QVariant& v) { return qint32(MGenel::NullToCurrency(v).wholePart()); }
double sayi(const QVariant& v) { return MGenel::NullToCurrency(v).toDouble(); }
// Unlike sayi, reads through degerSayi, and a value that gives no number counts as 0.
double oranSayi(const QVariant& v) { return mvx::common::degerSayi(v).value_or(0); }

// The grade and additional indicator are those the month was paid at, the children those the
// allowance paid for (a disabled child in his age group).
QHash<qint32, Kisi> ayinKisileri(const Donem& donem) {
  // The month's records, results and paid children are each read once and then looked up by
  // number, so the loop below needs no query per person.
  QHash<qint32, Kisi> m;
  const QHash<qint32, SonucSatiri> kayitlar = Bordrolar::KayitSatirlari(donem.BordroDb, donem.Ay);
  const QHash<qint32, SonucSatiri> hesaplar = Bordrolar::GostergeSatirlari(donem.BordroDb, donem.Ay, true, true);
  const QHash<qint32, Bordrolar::OdenenCocukSayilari> cocuklar = Bordrolar::OdenenCocuklar(donem, donem.Ay);
  // The values are read by position further down, so a column added or removed here shifts the
  // indexes 10 and 11 used for language level and class.
  for (mvx::db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Gorev, Per_Derece, Per_KidemYili, Per_EkGosterge, Per_Makam_Gosterge, "
                          "Per_Yab_Dil_Miktari, Per_AileYardim, Per_CocukSayisi, Per_CocukSayisi_0_6, "
                          "Per_YabanciDil_Gosterge, Per_Sinifi FROM Personel_Genel WHERE Per_Ay = ?"),
           {donem.Ay});
       c.next();) {
    Kisi k;
    const qint32 no = kisiNo(c.value(0));
    // A person without a result row is passed on as nullopt, and Gostergeler is left to work from
    // his record alone.
    const auto hesap = hesaplar.constFind(no);
    const Bordrolar::BasilanGostergeler g = Bordrolar::Gostergeler(
        kayitlar.value(no), hesap == hesaplar.cend() ? std::nullopt : std::optional<SonucSatiri>(hesap.value()));
    k.gorev = MGenel::NullToTrimmedString(c.value(1));
    k.derece = g.derece.toInt();
    k.kidem = int(sayi(c.value(3)));
    k.ekGosterge = mvx::common::degerSayi(g.ekGosterge).value_or(0);
    k.makam = oranSayi(c.value(5));
    k.dilMaktu = sayi(c.value(6));
    k.aileYardimi = MGenel::NullToBoolean(c.value(7));
    const Bordrolar::OdenenCocukSayilari cocuk = cocuklar.value(no);
    k.cocuk = cocuk.toplam();
    k.cocuk06 = cocuk.altiToplam();
    // The code is at most two characters long; the trim turns a one-letter level followed by a
    // blank, "B ", into "B".
    k.dilSeviyesi = MGenel::NullToTrimmedString(c.value(10)).left(2).trimmed();
    k.sinif = int(sayi(c.value(11)));
    m.insert(no, k);
  }
  return m;
}

// The month's indicator of each language level (all 0 when the month has no constants row).
QHash<QString, double> dilGostergeleri(const Donem& donem) {
  static const std::pair<const char*, const char*> kSeviyeler[] = {
      {"A1", "Sb_Yabancidil_Gostergesi1"}, {"A2", "Sb_Yabancidil_GostergesiA2"}, {"B", "Sb_Yabancidil_Gostergesi2"},
      {"C", "Sb_Yabancidil_Gostergesi3"},  {"DA", "Sb_Yabancidil_Gostergesi4"},  {"DB", "Sb_Yabancidil_GostergesiDB"},
      {"DC", "Sb_Yabancidil_GostergesiDC"}};
  // The columns are selected in the order of the table above, and the loop at the end relies on
  // that to pair each value with its level.
  QStringList sutunlar;
  for (const auto& s : kSeviyeler) sutunlar << QString::fromLatin1(s.second);
  QHash<QString, double> m;
  mvx::db::Cursor c = donem.BordroDb.query(
      QStringLiteral("SELECT %1 FROM Sabit_Bilgiler WHERE Sb_Ay = ?").arg(sutunlar.join(QStringLiteral(", "))), {donem.Ay});
  // With an empty result the callers' lookups fall back to 0, which has no row in dilSatiri, so
  // nobody is counted for a language.
  if (!c.next()) return m;
  for (int i = 0; i < int(std::size(kSeviyeler)); ++i) m.insert(QString::fromLatin1(kSeviyeler[i].first), sayi(c.value(i)));
  return m;
}

// The duties of the institution's duty group that carry an extra-payment indicator above 0.
QSet<QString> ekOdemeliGorevler(const Donem& donem) {
  QSet<QString> s;
  for (mvx::db::Cursor c = donem.SabitDb.query(
           QStringLiteral("SELECT GorevKodu, EkOdemeGostergesi FROM GorevTanimlari WHERE GorevGrubu = ?"), {donem.GorevGrubu});
       c.next();)
    if (oranSayi(c.value(1)) > 0) s.insert(MGenel::NullToTrimmedString(c.value(0)));
  return s;
}

// The service-allowance rates of the month by duty and grade ('Hizmet Tazminatı'); empty when the
// month has no such allowance.
QHash<QPair<QString, int>, double> hizmetTazminatiOranlari(const Donem& donem) {
  QHash<QPair<QString, int>, double> m;
  // The allowance has no fixed number: its place in the month is found by name first, and the
  // rates are then read for that place. No such name gives 0 and an empty table.
  const int sira = int(sayi(donem.BordroDb.lookup(
      QStringLiteral("SELECT Sb_Taz_Sira FROM Sabit_Tazminat_Isimleri WHERE Sb_Ay = ? AND Sb_Tazminat_Adi = ?"),
      {donem.Ay, QStringLiteral("Hizmet Tazminatı")})));
  if (sira <= 0) return m;
  for (mvx::db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT Sb_Unvan, Sb_Derece, Sb_Oran FROM Sabit_UnvanTazminat_Bilgileri WHERE Sb_Ay = ? AND Sb_Taz_Sira = ?"),
           {donem.Ay, sira});
       c.next();)
    m.insert({MGenel::NullToTrimmedString(c.value(0)), int(sayi(c.value(1)))}, oranSayi(c.value(2)));
  return m;
}

// The ticked rows with their progress: `adim` gets the person's row (nullptr when the person has
// no row of the month) and the grid row.
template <class Adim>
void isaretlileriGez(mvx::liste::ListeSecimi& secim, const Sheet& personel, const QHash<qint32, Kisi>& kisiler,
                     ListeIlerleme& ilerleme, Adim adim) {
  // Takes the ticked rows once, before the loop. A cancel stops between two persons and leaves the
  // counters partly filled, so a caller that adds them up must ask iptalIstendi afterwards.
  const QList<int> satirlar = secim.isaretliSatirlar();
  ilerleme.kisi(QString(), 0);
  int sira = 0;
  for (int satir : satirlar) {
    if (ilerleme.iptalIstendi()) return;
    ++sira;
    const QString no = personel.text(satir, YukTablosuListesi::sNo);
    const auto it = kisiler.constFind(kisiNo(no));
    // The pointer leads into the caller's table and is meant for the duration of the call only.
    adim(it == kisiler.constEnd() ? nullptr : &it.value(), satir);
    // Reported after the person is counted: the third of 12 gives 0.25, and the last gives 1.
    ilerleme.kisi(ListeIlerleme::metin(int(satirlar.size()), sira, no, personel.text(satir, YukTablosuListesi::sAdSoyad)),
                  double(sira) / double(satirlar.size()));
  }
}

}  // namespace

// Clears only the counters of the form about to be counted, so the figures of the other form
// survive a switch between the two.
void Sayilar::sifirla(Tur tur) {
  if (tur == Tur::Tablo) {
    // Assigning a fresh object clears the staffing counters as well, hence the copy put back
    // afterwards.
    const YukKadroFormu::Sayilar k = kadro;
    *this = Sayilar{};
    kadro = k;
  } else {
    kadro = YukKadroFormu::Sayilar{};
  }
}

// Rows start at 0 here, because an indicator of 0 has a row of its own: 0 gives row 0, 2200 gives
// row 15, 8000 gives row 28. A value between two entries is not rounded to a neighbour.
int ekGostergeSatiri(double g) {
  return satirBul(g, {0, 450, 500, 650, 750, 800, 850, 900, 950, 1100, 1150, 1200, 1300, 1500, 1600,
                      2200, 2300, 2700, 3000, 3600, 4000, 4300, 4800, 5300, 5800, 6400, 7000, 7600, 8000},
                  0);
}
// Rows start at 1, so a person with indicator 0 finds no row and is not counted: 3000 gives row 4.
int makamSatiri(double g) { return satirBul(g, {1000, 1500, 2000, 3000, 3500, 4500, 6000, 7000, 8000, 10000, 15000}, 1); }
int dilSatiri(double g) { return satirBul(g, {250, 300, 500, 600, 750, 900, 1200}, 1); }
// Amounts are compared in hundredths: 1.66 becomes 166 and gives row 2. The tolerance of satirBul
// absorbs the error of the multiplication.
int dilMaktuSatiri(double m) { return satirBul(m * 100, {83, 166, 249, 700, 1100, 1900}, 1); }
int egitimOranSatiri(double o) {
  // Row 8 (the second 15 of the form) is never counted: a rate of 15 is row 5.
  const int s = satirBul(o, {100, 95, 85, 20, 15, 40, 30, -1, 12, 10, 9, 8, 7, 6, 4}, 1);
  // Only a rate of -1 could match the placeholder; it is turned into "no row" as well.
  return s == 8 ? -1 : s;
}
int dinOranSatiri(double o) {
  // The order is that of the rows and not of size: 95 is row 5 and 115 row 6. Sorting the values
  // would move the counts to other rows.
  return satirBul(o, {160, 145, 130, 120, 95, 115, 111, 109, 105, 90, 80, 79, 78, 77, 76, 73, 74, 25}, 1);
}
int mulkiOranSatiri(double o) { return satirBul(o, {345, 335, 325, 290, 270, 230, 180, 145}, 1); }

// Decides from the first two characters of the staff status and the action date whether a person
// is listed, and whether he is marked as drawing no salary. Other codes, and a missing or invalid
// date, give the default answer.
Listeleme ListelenirMi(const QString& kadroDurumu, const QVariant& islemTarihi, int yil, int ay) {
  const QString kod = kadroDurumu.left(2);
  const bool ayrilan = kod == QLatin1String("02") || kod == QLatin1String("03");
  const bool izinli = kod == QLatin1String("04") || kod == QLatin1String("05");
  if (!ayrilan && !izinli) return {};
  const std::optional<QDate> tarih = mvx::common::degerTarih(islemTarihi);
  if (!tarih || !tarih->isValid()) return {};
  // The action date against the 15th of the working month, both as eight digits.
  const qint64 islem = qint64(tarih->year()) * 10000 + tarih->month() * 100 + tarih->day();
  // Written as eight digits, dates compare like numbers. For March 2024 the limit is 20240315: an
  // action of 14 March, 20240314, takes effect, one of 15 March does not yet.
  const qint64 sinir = qint64(yil) * 10000 + ay * 100 + 15;
  if (islem >= sinir) return {};
  // Codes 02 and 03 take the person off the list; 04 and 05 keep him on it with the no-salary
  // mark.
  if (ayrilan) return {false, false};
  return {true, true};
}

// ---- YukTablosuListesi -----------------------------------------------------------------------

YukTablosuListesi::YukTablosuListesi(const Donem& donem) : ListeMotoru(kListeAdi, sSec), donem_(donem) {}
YukTablosuListesi::~YukTablosuListesi() = default;

void YukTablosuListesi::personelleriOku() {
  Sheet& s = personel();
  Sheet::UpdateBatch toplu(s);
  Bordrolar::SecimTablosuHazirla(s,
                                 {QStringLiteral("No"), QStringLiteral("Personel Adı Soyadı"), QStringLiteral("Görevi"),
                                  QStringLiteral("Seç"), QStringLiteral("Saymanlık No"), QStringLiteral("Vergi No"),
                                  QStringLiteral("soyadi adi"), QString()},
                                 sSec, {sNo});
  // The hidden columns run up to the no-salary mark, which is data for the count and not for the
  // eye.
  for (int c = sSaymanlikNo; c <= sMaasAlmayan; ++c) s.setColHidden(c, true);
  for (mvx::db::Cursor c = donem_.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Saymanlik_Personel_Karti, Per_Vergi_No, "
                          "Per_Kadro_Durumu, Per_Islem_Tarihi FROM Personel_Genel WHERE Per_Ay = ? AND "
                          "(Per_Ucretli IS NULL OR Per_Ucretli = 0 OR TRIM(Per_Ucretli) = '') ORDER BY Per_Sira_No"),
           {donem_.Ay});
       c.next();) {
    // Status and date decide before a row is added, so a person who is left out never appears in
    // the grid and cannot be ticked.
    const Listeleme l = ListelenirMi(MGenel::NullToTrimmedString(c.value(6)), c.value(7), donem_.yil(), donem_.Ay);
    if (!l.listelenir) continue;
    auto m = [&](int i) { return MGenel::NullToTrimmedString(c.value(i)); };
    const int r = secim().satirEkle(true);
    s.setTexts(r, sNo, {QString::number(kisiNo(c.value(0))), m(1) + u' ' + m(2), m(3)});
    // The mark is kept as text in the row itself; BilgiHazirla later tests only whether the cell
    // is empty.
    s.setTexts(r, sSaymanlikNo, {m(4), m(5), m(2) + u' ' + m(1), l.maasAlmayan ? kMaasAlmayan : QString()});
  }
}

// Adds to `n` without clearing it. The different counters are independent, so one person can raise
// several of them.
void YukTablosuListesi::BilgiHazirla(Sayilar& n, ListeIlerleme& ilerleme) {
  const QHash<qint32, Kisi> kisiler = ayinKisileri(donem_);
  const QSet<QString> ekOdemeli = ekOdemeliGorevler(donem_);
  const QHash<QString, double> dil = dilGostergeleri(donem_);
  const Sheet& p = personel();
  isaretlileriGez(secim(), p, kisiler, ilerleme, [&](const Kisi* k, int satir) {
    // A person in the grid without a row in the month's data is counted nowhere, not even under
    // the no-salary mark.
    if (!k) return;
    if (ekOdemeli.contains(k->gorev)) ++n.ekOdemeAlan;
    // Grades index the array directly, from 1 to 15; 0 and anything from 16 up is left out.
    if (k->derece > 0 && k->derece < 16) ++n.derece[size_t(k->derece)];
    // The last place gathers 25 years and more: 31 years is counted at 25.
    if (k->kidem >= 0) ++n.kidem[size_t(std::min(k->kidem, 25))];
    artir(n.ekGosterge, ekGostergeSatiri(k->ekGosterge));
    artir(n.makam, makamSatiri(k->makam));
    artir(n.dilMaktu, dilMaktuSatiri(k->dilMaktu));
    if (k->aileYardimi) ++n.aileCocuk[1];
    // One child is counted at 4 when in the younger group, otherwise at 2.
    if (k->cocuk == 1) ++n.aileCocuk[k->cocuk06 == 1 ? 4 : 2];
    // Two children go to 5 when both are in the younger group, to 6 when one is, and to 3 when
    // neither is. No child, or three and more, raises none of these places.
    if (k->cocuk == 2) ++n.aileCocuk[k->cocuk06 == 2 ? 5 : k->cocuk06 == 1 ? 6 : 3];
    // Two steps: the level gives the month's indicator, and the indicator gives the row. An
    // unknown or empty level gives 0 and so no row.
    artir(n.dil, dilSatiri(dil.value(k->dilSeviyesi, 0)));
    if (!p.text(satir, sMaasAlmayan).isEmpty()) ++n.maasAlmayan;
  });
}

void YukTablosuListesi::BilgiHazirlaYukKadro(Sayilar& n, ListeIlerleme& ilerleme) {
  const QHash<qint32, Kisi> kisiler = ayinKisileri(donem_);
  const QHash<QPair<QString, int>, double> oranlar = hizmetTazminatiOranlari(donem_);
  isaretlileriGez(secim(), personel(), kisiler, ilerleme, [&](const Kisi* k, int) {
    if (!k) return;
    YukKadroFormu::Sayilar& y = n.kadro;
    // The class codes do not follow the order of the counters: code 4 goes to place 1, code 3 to
    // place 2, code 9 to place 4.
    switch (k->sinif) {
      case 1: ++y.sinif[0]; break;
      case 4: ++y.sinif[1]; break;
      case 3: ++y.sinif[2]; break;
      case 5: ++y.sinif[3]; break;
      case 9: ++y.sinif[4]; break;
      default: break;
    }
    // Only these three classes are also counted by rate. Class 5 is therefore counted twice, by
    // class and by rate, while 8 and 2 are counted by rate alone.
    if (k->sinif != 5 && k->sinif != 8 && k->sinif != 2) return;
    // Duty and grade must both match; without a rate for that pair the person is left out of the
    // rate counts.
    const auto it = oranlar.constFind({k->gorev, k->derece});
    if (it == oranlar.constEnd()) return;
    // The row functions count from 1 and the arrays from 0. "No row" becomes -2 here, which artir
    // ignores just as it does -1.
    if (k->sinif == 5) artir(y.egitim, egitimOranSatiri(*it) - 1);
    if (k->sinif == 8) artir(y.din, dinOranSatiri(*it) - 1);
    if (k->sinif == 2) artir(y.mulki, mulkiOranSatiri(*it) - 1);
  });
}

void YukTablosuListesi::satirlariHazirla(ListeIlerleme& ilerleme) {
  // Needed because the counting functions add to what is there; a second run would otherwise
  // double the figures.
  sayilar_.sifirla(tur_);
  if (tur_ == Tur::Tablo)
    BilgiHazirla(sayilar_, ilerleme);
  else
    BilgiHazirlaYukKadro(sayilar_, ilerleme);
}

// Prints the counters as they stand, so satirlariHazirla must have run for the same form before.
std::unique_ptr<rpt::Report> YukTablosuListesi::raporOlustur(ListeIlerleme&) { return Rapor(tur_, donem_, sayilar_, onaylar()); }

std::unique_ptr<rpt::Report> Rapor(Tur tur, const Donem& donem, const Sayilar& sayilar, const mvx::liste::OnayMetinleri& onaylar) {
  if (tur == Tur::YukKadro) return YukKadroFormu::arYukveKadroFormu1(donem, sayilar.kadro, onaylar, donem.CalismaTarihi);
  // The general parameters may be absent; the accounting office number is then left empty.
  const QString saymanlik = donem.GenelParametreler ? donem.GenelParametreler->txtSaymanlikKurumNo.trimmed() : QString();
  return ArTablo1(sayilar, onaylar, saymanlik, donem.CalismaTarihi);
}

// ---- over several institutions ---------------------------------------------------------------

KurumlarSonucu KurumlardaSay(const Donem& secili, const QList<KurumDongusu::Kurum>& kurumlar, Tur tur, int nusha, ListeIlerleme& ilerleme,
                             const KurumDongusu::DonemKurucu& kurucu) {
  KurumlarSonucu sonuc;
  // The approvals of the run's own list, for the chosen institution and month.
  const mvx::liste::OnayMetinleri onaylar =
      mvx::liste::ListeBilgisi::onaylariYukle(secili.SabitDb, secili.BordroDb, kKrmListeAdi, secili.Ay);
  sonuc.sayilar.sifirla(tur);
  const KurumDongusu::Sonuc dongu = KurumDongusu(kurucu).calistir(
      secili, kurumlar,
      [&](const Donem& donem) {
        // Counted apart first: an institution failing half way adds nothing.
        YukTablosuListesi liste(donem);
        // Loading ticks each person it adds, so here the whole listed staff of the institution is
        // counted.
        liste.personelYukle();
        Sayilar ara;
        if (tur == Tur::Tablo)
          liste.BilgiHazirla(ara, ilerleme);
        else
          liste.BilgiHazirlaYukKadro(ara, ilerleme);
        // A cancel leaves `ara` partly filled, so it is dropped before anything reaches the
        // totals.
        if (ilerleme.iptalIstendi()) return;
        auto topla = [](auto& a, const auto& b) {
          for (size_t i = 0; i < a.size(); ++i) a[i] += b[i];
        };
        // Both forms' counters are added whatever the form; those not counted are still 0 in
        // `ara`. A counter added to Sayilar needs its own line here, or the total over
        // institutions will lack it.
        Sayilar& n = sonuc.sayilar;
        topla(n.derece, ara.derece);
        topla(n.kidem, ara.kidem);
        topla(n.ekGosterge, ara.ekGosterge);
        topla(n.makam, ara.makam);
        topla(n.aileCocuk, ara.aileCocuk);
        topla(n.dil, ara.dil);
        topla(n.dilMaktu, ara.dilMaktu);
        n.maasAlmayan += ara.maasAlmayan;
        n.ekOdemeAlan += ara.ekOdemeAlan;
        topla(n.kadro.sinif, ara.kadro.sinif);
        topla(n.kadro.egitim, ara.kadro.egitim);
        topla(n.kadro.din, ara.kadro.din);
        topla(n.kadro.mulki, ara.kadro.mulki);
        // Noted only after the adding, so this list names the institutions that are really in the
        // totals.
        sonuc.sayilan.append(donem.KurumNo);
      },
      ilerleme);
  sonuc.iptalEdildi = dongu.iptalEdildi || ilerleme.iptalIstendi();
  // An institution without a payroll database of the year is passed over; one that failed is named.
  for (const QString& h : dongu.hatalar) {
    // A failure arrives as "<number>: <why>"; it is split at the first ": " and written again with
    // the institution's name in between.
    const int ayrac = h.indexOf(QStringLiteral(": "));
    const int no = h.left(ayrac).toInt();
    QString ad;
    for (const auto& k : kurumlar)
      if (k.no == no) ad = k.ad;
    sonuc.atlananlar << QStringLiteral("%1 - %2: %3").arg(no).arg(ad, h.mid(ayrac + 2));
  }
  // After a cancel the result carries no report, only the totals and names gathered up to then.
  if (sonuc.iptalEdildi) return sonuc;
  std::unique_ptr<rpt::Report> rapor = Rapor(tur, secili, sonuc.sayilar, onaylar);
  // The report must have run before its pages can be copied into the collector below.
  rapor->run();
  auto toplu = std::make_unique<ArDigerListelerBos>(rapor->title);
  // At least one copy is printed: a count of 0 or less gives 1. The sets follow one another whole.
  for (int kopya = 0; kopya < std::max(1, nusha); ++kopya)
    for (int i = 0; i < rapor->document().count(); ++i) toplu->document().append(rapor->document().page(i));
  toplu->document().commit();
  sonuc.rapor = std::move(toplu);
  return sonuc;
}

}  // namespace YukTablosu
