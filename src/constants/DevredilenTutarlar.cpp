#include "constants/DevredilenTutarlar.h"

#include <QHash>
#include <QThread>
#include <algorithm>
#include <cmath>

#include "common/Metinler.h"
#include "constants/YillikDegerler.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "constants/SabitTablolari.h"
#include "constants/YillikDegerler.h"
#include "schema/YillikSabitler.h"

namespace Sabitler {

namespace {

const char* const k4BSutunu = "Sb_SozlesmeTutari4B";

// clang-format off
const KatsayisizTutar kKatsayisizTutarlar[] = {
    {k4BSutunu, "657-4/B Sözleşme Tutarı"},
    {"Sb_KismiZamanliTutari", "Kısmi Zamanlı Geçici Öğretici Sözleşme Tutarı"},
    {"Sb_KismiZamanliSaatUcreti", "Kısmi Zamanlı Geçici Öğretici Saat Ücreti"},
    {"Sb_Sozlesme_Tavani", "Sözleşmeli Personel (Sağlık Bakanlığı) Sözleşme Tavanı"},
    {"Sb_AdliyeTavani", "Kıstas Aylık Tutarı"},
    {"Sb_AdliyeVergiTavani", "Vergi Kıstas Tutarı"},
    {"Sb_AsgariUcretBrutTutar", "Brüt Asgari Ücret"},
    {"Sb_SGKAsgariUcret", "Net Asgari Ücret"},
    {"Sb_SSK_Taban_BirGun", "Bir Günlük SSK Tabanı"},
    {"Sb_SSK_Tavan_BirGun", "Bir Günlük SSK Tavanı"},
    {"Sb_Sakatlik_Indirimi1", "Sakatlık İndirimi 1. Derece"},
    {"Sb_Sakatlik_Indirimi2", "Sakatlık İndirimi 2. Derece"},
    {"Sb_Sakatlik_Indirimi3", "Sakatlık İndirimi 3. Derece"},
    {"Sb_Tayin", "Tayın Bedeli 01 - Normal"},
    {"Sb_TayinKuvvetli", "Tayın Bedeli 02 - Kuvvetli"},
    {"Sb_TayinHemsire", "Tayın Bedeli 03 - Hemşire"},
    {"Sb_TayinZayif", "Tayın Bedeli 04 - Zayıf"},
    // Indicators and rates a year's figures fix that no coefficient moves either.
    {"Sb_IlaveOdeme_Gostergesi", "İlave Ödeme Göstergesi"},
    {"Sb_SGKYaslilikPrimiDevlet", "SGK Yaşlılık Primi Oranı (Devlet)"},
    {"Sb_SGKKisaVadeliDevlet", "SGK Kısa Vadeli Prim Oranı"},
    {"Sb_YaslilikPrimiDevlet", "Devlet Yaşlılık Kesinti Oranı"},
    // The other yearly values the month-end and the year-end carry as they stand.
    {"Sb_Engelli_Cocuk_Yardim_orani", "Engelli Çocuk Yardım Oranı"},
    {"Sb_SendikaYardimi", "Sendika Yardımı Göstergesi"},
    {"Sb_YabanciDil_Gostergesi1", "Yabancı Dil Göstergesi A1"},
    {"Sb_YabanciDil_GostergesiA2", "Yabancı Dil Göstergesi A2"},
    {"Sb_YabanciDil_Gostergesi2", "Yabancı Dil Göstergesi B"},
    {"Sb_YabanciDil_Gostergesi3", "Yabancı Dil Göstergesi C"},
    {"Sb_YabanciDil_Gostergesi4", "Yabancı Dil Göstergesi DA"},
    {"Sb_YabanciDil_GostergesiDB", "Yabancı Dil Göstergesi DB"},
    {"Sb_YabanciDil_GostergesiDC", "Yabancı Dil Göstergesi DC"},
    {"Sb_SozlesmeliGeciciGosterge1", "Sözleşmeli (Geçici) Gösterge İlköğretim"},
    {"Sb_SozlesmeliGeciciGosterge2", "Sözleşmeli (Geçici) Gösterge Lise"},
    {"Sb_SozlesmeliGeciciGosterge3", "Sözleşmeli (Geçici) Gösterge Yükseköğrenim"},
    {"Sb_SGKKisaVadeliDevletEmekli", "Emekli SGK Kısa Vadeli Prim Oranı"},
    {"Sb_MasterOrani1", "1. Ek Ders Yüksek Lisans Artış Oranı"},
    {"Sb_MasterOrani2", "2. Ek Ders Yüksek Lisans Artış Oranı"},
    {"Sb_MasterOrani3", "3. Ek Ders Yüksek Lisans Artış Oranı"},
    {"Sb_DoktoraOrani1", "1. Ek Ders Doktora Artış Oranı"},
    {"Sb_DoktoraOrani2", "2. Ek Ders Doktora Artış Oranı"},
    {"Sb_DoktoraOrani3", "3. Ek Ders Doktora Artış Oranı"},
};
// clang-format on

Para tutar(const SabitBilgileri& kayit, const char* sutun) {
  const SabitAlani* alan = SabitAlaniBul(QString::fromLatin1(sutun));
  return alan ? MGenel::NullToCurrency(AlanDegeri(kayit, *alan)) : Para();
}

// True when a duty of the group holds a contract amount (a database without the table has none).
bool gorevTutariVar(const mvx::db::Database& sabitDb, int grup) {
  if (!sabitDb.isOpen()) return false;
  try {
    return sabitDb
        .lookup(QStringLiteral("SELECT 1 FROM GorevTanimlari WHERE GorevGrubu = ? AND SozlesmeliPersonelTutari <> 0 "
                               "LIMIT 1"),
                {grup})
        .isValid();
  } catch (const mvx::db::DbError&) {
    return false;
  }
}

// The official figures of the month's half-year, by column; none when the data files cannot be
// read (every unchanged value is then named).
QList<std::pair<QString, double>> resmiDegerler(int yil, int ay) {
  try {
    return Sema::YillikSabitDegerleri(yil, ay);
  } catch (const std::exception&) {
    return {};
  }
}

// The official figure of `sutun` among them.
std::optional<double> resmiDeger(const QList<std::pair<QString, double>>& resmi, const char* sutun) {
  for (const auto& [ad, deger] : resmi)
    if (ad.compare(QLatin1String(sutun), Qt::CaseInsensitive) == 0) return deger;
  return std::nullopt;
}

// The constants a year after the files starts from (Sema::BaslangicDegerleri), as a month row.
SabitBilgileri devredilenYil(int yil, int ay) {
  SabitBilgileri k;
  try {
    for (const auto& [ad, deger] : Sema::BaslangicDegerleri(yil, ay))
      if (const SabitAlani* alan = SabitAlaniBul(ad)) AlanDegeriAta(k, *alan, deger);
  } catch (const std::exception&) {
  }
  return k;
}

// The brackets of December of the year before, from that year's database; empty when it cannot be
// read.
std::vector<GelirVergisiDilimi> gecenYilinAralikDilimleri(const DevirKaynagi& k) {
  try {
    const std::optional<QString> yol = genelmodule::BordroDbBul(k.programYolu, k.kurumNo, k.yil - 1);
    if (!yol) return {};
    const mvx::db::ScopedDatabase gecen(
        QStringLiteral("OncekiYilDilimleri-%1").arg(quintptr(QThread::currentThreadId())), *yol,
        mvx::db::OpenMode::ReadOnly);
    return GelirVergisiDilimleriOku(gecen.db(), 12);
  } catch (const std::exception&) {
    return {};
  }
}

bool ayniDilimler(std::vector<GelirVergisiDilimi> a, std::vector<GelirVergisiDilimi> b) {
  const auto sira = [](const GelirVergisiDilimi& x, const GelirVergisiDilimi& y) { return x.Sb_Baslangic < y.Sb_Baslangic; };
  std::sort(a.begin(), a.end(), sira);
  std::sort(b.begin(), b.end(), sira);
  return a == b;
}

// True when January's brackets (not none) stand as December of the year before left them or as the
// brackets of the year the database started from.
bool dilimlerDevredildi(const DevirKaynagi& k) {
  std::vector<GelirVergisiDilimi> ocak;
  try {
    ocak = GelirVergisiDilimleriOku(k.bordroDb, 1);
  } catch (const std::exception&) {
    return false;
  }
  if (ocak.empty()) return false;  // refused as empty
  std::vector<GelirVergisiDilimi> baslangic;
  try {
    for (const auto& d : Sema::BaslangicDilimleri(k.yil))
      baslangic.push_back(
          {Para::fromDoubleBankers(d[0]), Para::fromDoubleBankers(d[1]), Para::fromDoubleBankers(d[2])});
  } catch (const std::exception&) {
  }
  if (!baslangic.empty() && ayniDilimler(ocak, baslangic)) return true;
  const std::vector<GelirVergisiDilimi> aralik = gecenYilinAralikDilimleri(k);
  return !aralik.empty() && ayniDilimler(ocak, aralik);
}

}  // namespace

std::span<const KatsayisizTutar> KatsayisizTutarlar() { return kKatsayisizTutarlar; }

QList<DevredilenTutar> DegismedenDevredilenler(const SabitBilgileri& kayit, const SabitBilgileri& onceki, int yil,
                                               int ay) {
  QList<DevredilenTutar> l;
  if (!YariYilinIlkAyi(ay)) return l;
  const QList<std::pair<QString, double>> resmi = resmiDegerler(yil, ay);
  for (const KatsayisizTutar& t : kKatsayisizTutarlar) {
    if (kayit.Sb_GorevTutar657 && qstrcmp(t.sutun, k4BSutunu) == 0) continue;
    const Para bu = tutar(kayit, t.sutun);
    if (bu.isZero() || bu != tutar(onceki, t.sutun)) continue;
    if (const std::optional<double> r = resmiDeger(resmi, t.sutun); r && Para::fromDoubleBankers(*r) == bu) continue;
    l.append({QString::fromUtf8(t.ad), bu});
  }
  return l;
}

std::optional<SabitBilgileri> OncekiYariYilinSonAyi(const mvx::db::Database& bordroDb, const QString& programYolu,
                                                    int kurumNo, int yil, int ay) {
  try {
    if (ay >= 7 && ay <= 12) return SabitBilgileriOku(bordroDb, 6);
    if (ay < 1 || ay > 6) return std::nullopt;
    const std::optional<QString> yol = genelmodule::BordroDbBul(programYolu, kurumNo, yil - 1);
    if (!yol) return std::nullopt;
    // A name of the calling thread's own: runs over institutions read on several threads at once.
    const mvx::db::ScopedDatabase gecen(
        QStringLiteral("OncekiYariYil-%1").arg(quintptr(QThread::currentThreadId())), *yol,
        mvx::db::OpenMode::ReadOnly);
    return SabitBilgileriOku(gecen.db(), 12);
  } catch (const std::exception&) {
    // A database that cannot be read gives nothing to compare with; the month is not refused.
    return std::nullopt;
  }
}

QList<DevredilenTutar> OnaylanacakTutarlar(const DevirKaynagi& k, const SabitBilgileri& kayit, int ay) {
  QList<DevredilenTutar> l;
  if (!YariYilinIlkAyi(ay)) return l;
  if (kayit.Sb_GorevTutar657 && gorevTutariVar(k.sabitDb, k.gorevGrubu))
    l.append({kGorevSozlesmeTutarlariAdi, std::nullopt});
  const auto ekle = [&](const QList<DevredilenTutar>& yeni) {
    for (const DevredilenTutar& t : yeni)
      if (!l.contains(t)) l.append(t);
  };
  if (const std::optional<SabitBilgileri> onceki = OncekiYariYilinSonAyi(k.bordroDb, k.programYolu, k.kurumNo, k.yil, ay))
    ekle(DegismedenDevredilenler(kayit, *onceki, k.yil, ay));
  // A year the program holds no figures of started from the last year's (a database made from the
  // template): what still stands as those figures is carried too, whether or not the year before
  // is at hand.
  if (k.yil > Sema::SonSabitYili()) ekle(DegismedenDevredilenler(kayit, devredilenYil(k.yil, ay), k.yil, ay));
  // The income-tax brackets of a new tax year the program holds none of, standing as the year
  // before left them (the year-end) or as the year the database started from.
  if (ay == 1 && !Sema::DilimleriVar(k.yil) && dilimlerDevredildi(k)) l.append({kGelirVergisiDilimleriAdi, std::nullopt});
  return l;
}

QString DevredilenTutarMesaji(int ay, const QList<DevredilenTutar>& tutarlar) {
  if (tutarlar.isEmpty()) return {};
  // Each amount as it is stored: two places at least, and the third and fourth when it has them
  // (an hourly rate of 9,7166 is checked as 9,7166, not as 9,72).
  const auto metni = [](const Para& p) {
    const std::int64_t r = p.tenThousandths() % 100;
    return p.toRegionalText(r == 0 ? 2 : r % 10 == 0 ? 3 : 4, true);
  };
  QStringList adlar;
  for (const DevredilenTutar& t : tutarlar)
    adlar << (t.tutar ? QStringLiteral("%1 (%2)").arg(t.ad, metni(*t.tutar)) : t.ad);
  return QStringLiteral("%1 ayı yeni yarıyılın ilk ayıdır; şu tutarlar önceki yarıyıldan değişmeden gelmiştir, "
                        "doğruluklarını kontrol ediniz: %2.")
      .arg(Module_Ortak::AyAdiGetir(ay), adlar.join(QStringLiteral(", ")));
}

// ---- coefficients -------------------------------------------------------------------------------

namespace {

// Coefficients carry six decimals; a stored double may differ from the typed one in the last bits.
bool ayni(double a, double b) { return std::abs(a - b) < 0.0000005; }

double katsayi(const SabitBilgileri& kayit, const QString& sutun) {
  const SabitAlani* alan = SabitAlaniBul(sutun);
  return alan ? AlanDegeri(kayit, *alan).toDouble() : 0;
}

// A coefficient the program ships for a half-year.
struct BilinenKatsayi {
  int yil, ilkAy;  // ilkAy 1 or 7
  QString sutun;
  double deger;
};

// Every coefficient of every half-year the data files hold, read once (the files do not change
// while the program runs); none when they cannot be read.
const QList<BilinenKatsayi>& bilinenKatsayilar() {
  static const QList<BilinenKatsayi> l = [] {
    QList<BilinenKatsayi> b;
    try {
      for (int yil = 2006; yil <= Sema::SonSabitYili(); ++yil)
        for (int ilkAy : {1, 7})
          for (const auto& [ad, deger] : Sema::YillikSabitDegerleri(yil, ilkAy))
            if (Sema::KatsayiSutunlari().contains(ad, Qt::CaseInsensitive)) b.append({yil, ilkAy, ad, deger});
    } catch (const std::exception&) {
      b.clear();
    }
    return b;
  }();
  return l;
}

int yariBasi(int ay) { return ay <= 6 ? 1 : 7; }

}  // namespace

QString YariYilAdi(int yil, int ay) {
  return (ay <= 6 ? QStringLiteral("Ocak–Haziran %1") : QStringLiteral("Temmuz–Aralık %1")).arg(yil);
}

namespace {

// The carried coefficients of `kayit` (DegismedenDevredilenKatsayilar): those still to confirm, or
// (`onaylilar`) those the officer confirmed for the half-year.
QList<DevredilenKatsayi> devredilenler(const mvx::db::Database& bordroDb, const SabitBilgileri& kayit,
                                       const std::optional<SabitBilgileri>& onceki, int yil, int ay, bool onaylilar) {
  QList<DevredilenKatsayi> l;
  if (ay < 1 || ay > 12) return l;
  const QList<BilinenKatsayi>& bilinen = bilinenKatsayilar();
  const QList<std::pair<QString, double>> onay = Sema::YariYilinKatsayiOnaylari(bordroDb, ay);
  for (const QString& sutun : Sema::KatsayiSutunlari()) {
    const double bu = katsayi(kayit, sutun);
    if (bu == 0) continue;  // an empty one is refused as empty
    const auto sutunun = [&](const QString& s) { return s.compare(sutun, Qt::CaseInsensitive) == 0; };
    // Shipped for the month's half-year.
    bool kendi = false;
    for (const BilinenKatsayi& b : bilinen)
      kendi = kendi || (b.yil == yil && b.ilkAy == yariBasi(ay) && sutunun(b.sutun) && ayni(b.deger, bu));
    if (kendi) continue;
    // Confirmed (or written on purpose) for a month of the half-year.
    bool onayli = false;
    for (const auto& [s, d] : onay) onayli = onayli || (sutunun(s) && ayni(d, bu));
    if (onayli != onaylilar) continue;
    // Carried: the figure of another half-year (the latest one that had it), or the value the last
    // month of the half-year before held. A value that is none of these was typed for the month.
    QString donemi;
    for (const BilinenKatsayi& b : bilinen)
      if (sutunun(b.sutun) && ayni(b.deger, bu) && !(b.yil == yil && b.ilkAy == yariBasi(ay)))
        donemi = YariYilAdi(b.yil, b.ilkAy);
    const bool oncekiGibi = onceki && ayni(katsayi(*onceki, sutun), bu);
    if (donemi.isEmpty() && !oncekiGibi) continue;
    const YillikSutun* y = YillikSutunBul(sutun);
    l.append({sutun, y ? QString::fromUtf8(y->ad) : sutun, bu, donemi});
  }
  return l;
}

QList<DevredilenKatsayi> oncekiyle(const DevirKaynagi& k, const SabitBilgileri& kayit, int ay, bool onaylilar,
                                   const std::optional<SabitBilgileri>& onceki) {
  if (ay < 1 || ay > 12) return {};
  try {
    return devredilenler(k.bordroDb, kayit, onceki, k.yil, ay, onaylilar);
  } catch (const std::exception&) {
    // A confirmation that cannot be read confirms nothing.
    return onaylilar ? QList<DevredilenKatsayi>{} : devredilenler({}, kayit, onceki, k.yil, ay, false);
  }
}

QList<DevredilenKatsayi> kaynaktan(const DevirKaynagi& k, const SabitBilgileri& kayit, int ay, bool onaylilar) {
  if (ay < 1 || ay > 12) return {};
  return oncekiyle(k, kayit, ay, onaylilar, OncekiYariYilinSonAyi(k.bordroDb, k.programYolu, k.kurumNo, k.yil, ay));
}

}  // namespace

QList<DevredilenKatsayi> DegismedenDevredilenKatsayilar(const mvx::db::Database& bordroDb, const SabitBilgileri& kayit,
                                                        const std::optional<SabitBilgileri>& onceki, int yil,
                                                        int ay) {
  return devredilenler(bordroDb, kayit, onceki, yil, ay, false);
}

QList<DevredilenKatsayi> OnaylanacakKatsayilar(const DevirKaynagi& k, const SabitBilgileri& kayit, int ay) {
  return kaynaktan(k, kayit, ay, false);
}

QList<DevredilenKatsayi> OnaylanacakKatsayilar(const DevirKaynagi& k, const SabitBilgileri& kayit, int ay,
                                               const std::optional<SabitBilgileri>& onceki) {
  return oncekiyle(k, kayit, ay, false, onceki);
}

QList<DevredilenKatsayi> OnaylanmisDevredilenKatsayilar(const DevirKaynagi& k, const SabitBilgileri& kayit, int ay) {
  return kaynaktan(k, kayit, ay, true);
}

void KatsayilariOnayla(const mvx::db::Database& db, const SabitBilgileri& kayit, int ay) {
  QList<std::pair<QString, double>> l;
  for (const QString& sutun : Sema::KatsayiSutunlari()) l.append({sutun, katsayi(kayit, sutun)});
  Sema::KatsayiOnayiYaz(db, ay, l);
}

QString DevredilenKatsayiListesi(const QList<DevredilenKatsayi>& katsayilar, bool onaylandi) {
  QStringList adlar;
  for (const DevredilenKatsayi& k : katsayilar)
    adlar << QStringLiteral("%1 (%2; %3%4)")
                 .arg(k.ad, QString::number(k.deger, 'f', 6).replace(u'.', u','),
                      k.donemi.isEmpty() ? QStringLiteral("önceki yarıyılın değeri")
                                         : QStringLiteral("%1 katsayısı").arg(k.donemi),
                      onaylandi ? QStringLiteral("; onaylandı") : QString());
  return adlar.join(QStringLiteral(", "));
}

QString DevredilenKatsayiMesaji(int yil, int ay, const QList<DevredilenKatsayi>& katsayilar) {
  if (katsayilar.isEmpty()) return {};
  return QStringLiteral("%1 ayı %2 yarıyılındadır; şu katsayılar bu yarıyılın değerleri değildir: %3. Yarıyılın "
                        "katsayılarını giriniz ya da bu değerleri \"Katsayıları Onayla\" ile bu yarıyıl için "
                        "onaylayınız; bu yapılmadan ayın %4 yapılamaz.")
      .arg(Module_Ortak::AyAdiGetir(ay), YariYilAdi(yil, ay), DevredilenKatsayiListesi(katsayilar),
           DurdurulanOdemeler(QStringLiteral("katsayıları")));
}

QString DevredilenKatsayiRedMesaji(int yil, int ay, const QList<DevredilenKatsayi>& katsayilar, const QString& is) {
  return QStringLiteral("%1 ayı %2 yarıyılındadır; şu katsayılar bu yarıyılın değerleri değildir: %3. Yarıyılın "
                        "katsayıları girilmeden ya da bu değerler Sabit Bilgiler ekranında onaylanmadan %4 "
                        "yapılamaz.")
      .arg(Module_Ortak::AyAdiGetir(ay), YariYilAdi(yil, ay), DevredilenKatsayiListesi(katsayilar), is);
}

QString AyinKatsayiNotu(const DevirKaynagi& kaynak, int ay) {
  if (ay < 1 || ay > 12 || !kaynak.bordroDb.isOpen()) return {};
  try {
    const std::optional<SabitBilgileri> kayit = SabitBilgileriOku(kaynak.bordroDb, ay);
    if (!kayit) return {};
    QStringList l;
    if (const QString m = DevredilenKatsayiMesaji(kaynak.yil, ay, OnaylanacakKatsayilar(kaynak, *kayit, ay)); !m.isEmpty())
      l << m;
    if (const QString m = OnayliKatsayiNotu(kaynak.yil, ay, OnaylanmisDevredilenKatsayilar(kaynak, *kayit, ay));
        !m.isEmpty())
      l << m;
    return l.join(u' ');
  } catch (const std::exception&) {
    return {};
  }
}

QString OnayliKatsayiNotu(int yil, int ay, const QList<DevredilenKatsayi>& katsayilar) {
  if (katsayilar.isEmpty()) return {};
  return QStringLiteral("%1 ayı %2 yarıyılındadır ve başka bir yarıyılın onaylanmış katsayılarıyla ödenmektedir: %3. "
                        "Yarıyılın katsayıları yayımlandığında girilip aradaki fark ödenmelidir.")
      .arg(Module_Ortak::AyAdiGetir(ay), YariYilAdi(yil, ay), DevredilenKatsayiListesi(katsayilar, true));
}

}  // namespace Sabitler
