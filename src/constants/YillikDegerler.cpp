/*
 * Decides which figures of a month's constants are missing for a calculation and builds the
 * messages that refuse one. Two tables drive it: the yearly columns, each with its degree of need,
 * and the statutory rates, each with the years in which it is in force. Both checks find a column
 * in the record by its name, so a table entry works only while its spelling leads to a field.
 * EksikRakamlar joins the two checks into one list, while HesabiEngelleyenBoslar and
 * BosYasalOranlar give the names of each for the message functions.
 */
#include "constants/YillikDegerler.h"

#include <algorithm>

#include "common/Metinler.h"
#include "constants/DevredilenTutarlar.h"
#include "schema/YillikSabitler.h"

namespace Sabitler {

namespace {

// clang-format off
const YillikSutun kYillikSutunlar[] = {
    {"Sb_Maas_Katsayisi", "Maaş Katsayısı", Gerek::Her},
    {"Sb_Gucluk_Katsayisi", "İş Güçlüğü Katsayısı", Gerek::Her},
    {"Sb_Taban_Aylik_Katsayi", "Taban Aylık Katsayı", Gerek::Her},
    {"Sb_Engelli_Cocuk_Yardim_orani", "Engelli Çocuk Yardım Oranı"},
    {"Sb_SendikaYardimi", "Sendika Yardımı Göstergesi"},
    {"Sb_Sakatlik_Indirimi1", "Sakatlık İndirimi 1. Derece", Gerek::YilVerirse},
    {"Sb_Sakatlik_Indirimi2", "Sakatlık İndirimi 2. Derece", Gerek::YilVerirse},
    {"Sb_Sakatlik_Indirimi3", "Sakatlık İndirimi 3. Derece", Gerek::YilVerirse},
    {"Sb_YabanciDil_Gostergesi1", "Yabancı Dil Göstergesi A1"},
    {"Sb_YabanciDil_Gostergesi2", "Yabancı Dil Göstergesi B"},
    {"Sb_YabanciDil_Gostergesi3", "Yabancı Dil Göstergesi C"},
    {"Sb_YabanciDil_Gostergesi4", "Yabancı Dil Göstergesi DA"},
    {"Sb_Tayin", "Tayın Bedeli 01 - Normal", Gerek::Hayir, true},
    {"Sb_TayinKuvvetli", "Tayın Bedeli 02 - Kuvvetli", Gerek::Hayir, true},
    {"Sb_TayinHemsire", "Tayın Bedeli 03 - Hemşire", Gerek::Hayir, true},
    {"Sb_TayinZayif", "Tayın Bedeli 04 - Zayıf", Gerek::Hayir, true},
    {"Sb_YabanciDil_GostergesiA2", "Yabancı Dil Göstergesi A2"},
    {"Sb_YabanciDil_GostergesiDB", "Yabancı Dil Göstergesi DB"},
    {"Sb_YabanciDil_GostergesiDC", "Yabancı Dil Göstergesi DC"},
    {"Sb_SSK_Tavan_BirGun", "Bir Günlük SSK Tavanı", Gerek::YilVerirse},
    {"Sb_SSK_Taban_BirGun", "Bir Günlük SSK Tabanı", Gerek::YilVerirse},
    {"Sb_SozlesmeTutari4B", "657-4/B Sözleşme Tutarı"},
    {"Sb_AdliyeTavani", "Kıstas Aylık Tutarı", Gerek::Hayir, true},
    {"Sb_AdliyeVergiTavani", "Vergi Kıstas Tutarı", Gerek::Hayir, true},
    {"Sb_SozlesmeliGeciciGosterge1", "Sözleşmeli (Geçici) Gösterge İlköğretim", Gerek::Hayir, true},
    {"Sb_SozlesmeliGeciciGosterge2", "Sözleşmeli (Geçici) Gösterge Lise", Gerek::Hayir, true},
    {"Sb_SozlesmeliGeciciGosterge3", "Sözleşmeli (Geçici) Gösterge Yükseköğrenim", Gerek::Hayir, true},
    {"Sb_AsgariUcretBrutTutar", "Brüt Asgari Ücret", Gerek::YilVerirse},
    {"Sb_SGKYaslilikPrimiDevlet", "SGK Yaşlılık Primi Oranı (Devlet)", Gerek::YilVerirse},
    {"Sb_SGKKisaVadeliDevlet", "SGK Kısa Vadeli Prim Oranı", Gerek::YilVerirse},
    {"Sb_SGKKisaVadeliDevletEmekli", "Emekli SGK Kısa Vadeli Prim Oranı"},
    {"Sb_SGKAsgariUcret", "Net Asgari Ücret", Gerek::YilVerirse},
    {"Sb_IlaveOdeme_Gostergesi", "İlave Ödeme Göstergesi", Gerek::YilVerirse},
    {"Sb_YaslilikPrimiDevlet", "Devlet Yaşlılık Kesinti Oranı", Gerek::YilVerirse},
    {"Sb_MasterOrani1", "1. Ek Ders Yüksek Lisans Artış Oranı"},
    {"Sb_MasterOrani2", "2. Ek Ders Yüksek Lisans Artış Oranı"},
    {"Sb_MasterOrani3", "3. Ek Ders Yüksek Lisans Artış Oranı"},
    {"Sb_DoktoraOrani1", "1. Ek Ders Doktora Artış Oranı"},
    {"Sb_DoktoraOrani2", "2. Ek Ders Doktora Artış Oranı"},
    {"Sb_DoktoraOrani3", "3. Ek Ders Doktora Artış Oranı"},
};
// clang-format on

bool bos(const SabitBilgileri& kayit, const YillikSutun& y) {
  const SabitAlani* alan = SabitAlaniBul(QString::fromLatin1(y.sutun));
  // A column the record does not know counts as empty here, whereas bosYasalOranlar passes such a
  // column over.
  if (!alan) return true;
  const QVariant v = AlanDegeri(kayit, *alan);
  if (v.userType() == qMetaTypeId<Para>()) return v.value<Para>().isZero();
  return v.toDouble() == 0;
}

}  // namespace

std::span<const YillikSutun> YillikSutunlar() { return kYillikSutunlar; }

// The pointer leads into the static table, so it stays valid for the whole run and must not be
// deleted.
const YillikSutun* YillikSutunBul(QStringView sutun) {
  for (const YillikSutun& y : kYillikSutunlar)
    if (sutun.compare(QLatin1String(y.sutun), Qt::CaseInsensitive) == 0) return &y;
  return nullptr;
}

QList<const YillikSutun*> BosYillikSutunlar(const SabitBilgileri& kayit) {
  QList<const YillikSutun*> l;
  for (const YillikSutun& y : kYillikSutunlar)
    if (bos(kayit, y)) l << &y;
  return l;
}

namespace {
// The empty yearly values of `kayit` (calendar month `ay` of year `yil`) that a run cannot do
// without.
QList<const YillikSutun*> engelleyenBoslar(const SabitBilgileri& kayit, int yil, int ay) {
  QList<const YillikSutun*> l;
  // For a month number outside 1..12 the list stays empty, even when a coefficient marked
  // Gerek::Her is 0.
  if (ay < 1 || ay > 12) return l;
  QList<std::pair<QString, double>> yilin;
  try {
    yilin = Sema::BaslangicDegerleri(yil, ay);
  } catch (const std::exception&) {
    // Data files that cannot be read name only the coefficients.
  }
  // Tells whether the year's figures hold a value other than 0 for the column. A column they lack
  // and one they give as 0 are treated alike. If the figures could not be read, `yilin` is empty
  // and the answer is false for each column.
  const auto yilVerir = [&](const char* sutun) {
    for (const auto& [ad, deger] : yilin)
      if (ad.compare(QLatin1String(sutun), Qt::CaseInsensitive) == 0) return deger != 0;
    return false;
  };
  // Three cases: an empty Sb_Maas_Katsayisi (Her) blocks in any calendar month; an empty
  // Sb_SSK_Tavan_BirGun (YilVerirse) blocks when the year's figures give it; an empty
  // Sb_SendikaYardimi (Hayir, the default) is left out.
  for (const YillikSutun* y : BosYillikSutunlar(kayit))
    if (y->gerek == Gerek::Her || (y->gerek == Gerek::YilVerirse && yilVerir(y->sutun)))
      l << y;
  return l;
}
}  // namespace

QStringList HesabiEngelleyenBoslar(const SabitBilgileri& kayit, int yil, int ay, bool dilimVar) {
  QStringList l;
  for (const YillikSutun* y : engelleyenBoslar(kayit, yil, ay)) l << QString::fromUtf8(y->ad);
  // The brackets are judged whatever the month number: for month 15 without brackets the list
  // holds just their name, since engelleyenBoslar reports nothing beyond 12.
  if (!dilimVar) l << kGelirVergisiDilimleriAdi;
  return l;
}

QString DurdurulanOdemeler(const QString& neyi) {
  return QStringLiteral("maaş hesabı ile bu %1 kullanan kıst maaş, fark, terfi, ek ders, fazla mesai, tazminat, "
                        "eğitim ödeneği, rapor kesintisi ve ödenek hesapları")
      .arg(neyi);
}

QString EksikYillikDegerMesaji(int ay, const QStringList& eksikler, const QString& is) {
  // Both texts are passed in a single arg call, which fills the markers in one pass, so a percent
  // sign inside a figure's name or in `is` is not taken for a marker.
  return Module_Ortak::AyAdiGetir(ay) +
         QStringLiteral(" ayının sabit bilgilerinde şu değerler boş: %1. Bu değerler girilmeden %2 "
                        "yapılamaz; Sabit Bilgiler ekranından giriniz.")
             .arg(eksikler.join(QStringLiteral(", ")), is);
}

namespace {

// One statutory rate with the years in which it is judged, both bounds included. Bounds that meet
// hand a rate over from one scheme to the next: 2014 is asked for Sb_Normal_SSK_Dev, 2015 for
// Sb_SGKYaslilikPrimiDevlet instead.
struct YasalOran {
  const char* sutun;
  const char* ad;
  YasalOranTuru tur;
  int ilkYil = 0;     // in force from this year (0: every year)
  int sonYil = 9999;  // up to this year
};

// The single SSK shares gave way to the separate old-age, health and short-term shares in 2015.
constexpr int kAyrikPrimIlkYil = 2015;
// Public employees were enrolled automatically in the private pension from 2017 on.
constexpr int kBesIlkYil = 2017;

// The state's old-age and short-term shares are yearly values besides (Gerek::YilVerirse): a salary
// run names them with the empty yearly values whenever the year's figures give them; read at 0 in
// any other year they are refused as the rates they are.
// clang-format off
const YasalOran kYasalOranlar[] = {
    {"Sb_Damga_Vergisi_Orani", "Damga Vergisi Oranı (Binde)", YasalOranTuru::Damga},
    {"Sb_Normal_SSK_Dev", "Normal SGK Prim Oranı (Devlet)", YasalOranTuru::Sgk, 0, kAyrikPrimIlkYil - 1},
    {"Sb_Normal_SSK_Per", "Normal SGK Prim Oranı (Kişi)", YasalOranTuru::Sgk, 0, kAyrikPrimIlkYil - 1},
    {"Sb_SGKYaslilikPrimiDevlet", "SGK Yaşlılık Primi Oranı (Devlet)", YasalOranTuru::Sgk, kAyrikPrimIlkYil},
    {"Sb_SGKYaslilikPrimiKisi", "SGK Yaşlılık Primi Oranı (Kişi)", YasalOranTuru::Sgk, kAyrikPrimIlkYil},
    {"Sb_SGKSaglikPrimiDevlet", "SGK Genel Sağlık Primi Oranı (Devlet)", YasalOranTuru::Sgk, kAyrikPrimIlkYil},
    {"Sb_SGKSaglikPrimiKisi", "SGK Genel Sağlık Primi Oranı (Kişi)", YasalOranTuru::Sgk, kAyrikPrimIlkYil},
    {"Sb_SGKKisaVadeliDevlet", "SGK Kısa Vadeli Prim Oranı", YasalOranTuru::Sgk, kAyrikPrimIlkYil},
    // The support premium (SGDP) of retired staff working again (5510 art. 30) and their
    // short-term share.
    {"Sb_Emekli_SSK_Dev", "Emekli SGK Destek Primi Oranı (Devlet)", YasalOranTuru::Sgk},
    {"Sb_Emekli_SSK_Per", "Emekli SGK Destek Primi Oranı (Kişi)", YasalOranTuru::Sgk},
    {"Sb_SGKKisaVadeliDevletEmekli", "Emekli SGK Kısa Vadeli Prim Oranı", YasalOranTuru::Sgk, kAyrikPrimIlkYil},
    {"Sb_Issizlik_Dev", "İşsizlik Sigortası Primi Oranı (Devlet)", YasalOranTuru::Sgk},
    {"Sb_Issizlik_Per", "İşsizlik Sigortası Primi Oranı (Kişi)", YasalOranTuru::Sgk},
    // The pension fund of civil servants who entered before 1.10.2008 (5434 art. 15 and 16).
    {"Sb_Emekli_Kesenek_Personel", "Personel Emekli Keseneği (%)", YasalOranTuru::Kesenek},
    {"Sb_Emekli_Kesenek_Devlet", "Devlet Emekli Keseneği (%)", YasalOranTuru::Kesenek},
    {"Sb_YaslilikPrimiDevlet", "Devlet Yaşlılık Kesinti Oranı", YasalOranTuru::Kesenek, 2009},
    {"Sb_YaslilikPrimiKisi", "Kişi Yaşlılık Kesinti Oranı", YasalOranTuru::Kesenek, 2009},
    {"Sb_SaglikPrimiDevlet", "Devlet Genel Sağlık Kesinti Oranı", YasalOranTuru::Kesenek, 2009},
    {"Sb_SaglikPrimiKisi", "Kişi Genel Sağlık Kesinti Oranı", YasalOranTuru::Kesenek, 2009},
    // The state's health share of staff who entered from 15.01.2010 on.
    {"Sb_SaglikPrimiDevletNormalPersonel", "Devlet Genel Sağlık Kesinti Oranı (15.01.2010 Sonrası)", YasalOranTuru::Kesenek, 2010},
    // The automatic private-pension contribution, 3 % of the premium base (4632 additional art. 2).
    {"Sb_BireyselEmeklilikOrani", "Bireysel Emeklilik Kesinti Oranı", YasalOranTuru::Bes, kBesIlkYil},
};
// clang-format on

QList<const YasalOran*> bosYasalOranlar(const SabitBilgileri& kayit, int yil);

}  // namespace

QStringList BosYasalOranlar(const SabitBilgileri& kayit, int yil) {
  QStringList l;
  for (const YasalOran* o : bosYasalOranlar(kayit, yil)) l << QString::fromUtf8(o->ad);
  return l;
}

QStringList YasalOranSutunlari() {
  QStringList l;
  for (const YasalOran& o : kYasalOranlar) l << QString::fromLatin1(o.sutun);
  return l;
}

// Both the year and the column must fit: Sb_Normal_SSK_Dev gives its name for 2014 and an empty
// text for 2015.
QString YasalOranAdi(QStringView sutun, int yil) {
  for (const YasalOran& o : kYasalOranlar)
    if (yil >= o.ilkYil && yil <= o.sonYil && sutun.compare(QLatin1String(o.sutun), Qt::CaseInsensitive) == 0)
      return QString::fromUtf8(o.ad);
  return {};
}

QStringList BosYasalOranSutunlari(const SabitBilgileri& kayit, int yil) {
  QStringList l;
  for (const YasalOran* o : bosYasalOranlar(kayit, yil)) l << QString::fromLatin1(o->sutun);
  return l;
}

namespace {
// The one place where rates are judged against the record. BosYasalOranlar, BosYasalOranSutunlari
// and EksikRakamlar all take its list, so names, columns and entries agree on what is missing and
// in which order.
QList<const YasalOran*> bosYasalOranlar(const SabitBilgileri& kayit, int yil) {
  QList<const YasalOran*> l;
  for (const YasalOran& o : kYasalOranlar) {
    // A rate outside its years is not looked at, so a 2012 month may hold the separate SGK shares
    // at 0 without being refused for them.
    if (yil < o.ilkYil || yil > o.sonYil) continue;
    const SabitAlani* alan = SabitAlaniBul(QString::fromLatin1(o.sutun));
    if (!alan) continue;
    const QVariant v = AlanDegeri(kayit, *alan);
    const bool bosMu = v.userType() == qMetaTypeId<Para>() ? v.value<Para>() <= Para() : v.toDouble() <= 0;
    if (bosMu) l << &o;
  }
  return l;
}
}  // namespace

// The yearly values are entered first and the rates are then matched against them, so a column
// that stands in both tables gives one entry. With `takvimAyi` 0 the yearly part is empty and such
// a column appears as a plain rate.
QList<EksikRakam> EksikRakamlar(const SabitBilgileri& kayit, int yil, int takvimAyi) {
  QList<EksikRakam> l;
  // oranTuru keeps its default, Damga, in these entries. It means something only once yasalOran is
  // true, so a reader has to test that flag first.
  for (const YillikSutun* y : engelleyenBoslar(kayit, yil, takvimAyi))
    l << EksikRakam{QString::fromLatin1(y->sutun), QString::fromUtf8(y->ad), EksikTuru::YillikDeger};
  for (const YasalOran* o : bosYasalOranlar(kayit, yil)) {
    const QString sutun = QString::fromLatin1(o->sutun);
    // The match is by exact spelling, letter case included, so the two tables must write a shared
    // column such as Sb_SGKKisaVadeliDevlet in the same way.
    const auto yillik = std::find_if(l.begin(), l.end(), [&](const EksikRakam& e) { return e.sutun == sutun; });
    if (yillik == l.end()) {
      l << EksikRakam{sutun, QString::fromUtf8(o->ad), EksikTuru::YasalOran, o->tur, true};
    } else {
      // The entry keeps EksikTuru::YillikDeger and is only marked as a rate besides.
      // Sb_SGKKisaVadeliDevlet at 0 in a 2020 month ends up so when the year's figures give it;
      // otherwise the branch above enters it as YasalOran.
      yillik->oranTuru = o->tur;
      yillik->yasalOran = true;
    }
  }
  return l;
}

QString EksikYasalOranMesaji(int yil, int ay, const QStringList& eksikler, const QString& is) {
  // Only a calendar month is given its half-year; other month numbers get their name alone.
  const QString ayi = ay >= 1 && ay <= 12
                          ? QStringLiteral("%1 ayının (%2)").arg(Module_Ortak::AyAdiGetir(ay), YariYilAdi(yil, ay))
                          : Module_Ortak::AyAdiGetir(ay) + QStringLiteral(" ayının");
  // The names may contain percent signs, as "Personel Emekli Keseneği (%)" does. Passing the three
  // texts in one call keeps an inserted text from being searched for markers again.
  return QStringLiteral("%1 sabit bilgilerinde şu yasal oranlar boş ya da sıfır: %2. Bu oranlar kanunla "
                        "belirlenmiştir; girilmeden %3 yapılamaz. Sabit Bilgiler ekranından giriniz.")
      .arg(ayi, eksikler.join(QStringLiteral(", ")), is);
}

QString YazilanYasalOranMesaji(int yil, int ay, const QString& ad, const QString& is, const QString& yer) {
  const QString ayi = ay >= 1 && ay <= 12
                          ? QStringLiteral("%1 ayının (%2)").arg(Module_Ortak::AyAdiGetir(ay), YariYilAdi(yil, ay))
                          : Module_Ortak::AyAdiGetir(ay) + QStringLiteral(" ayının");
  // %2, the payment, occurs twice and is filled in both places by the same argument. The arguments
  // follow the marker numbers, not their order in the sentence, where %3 stands before the second
  // %2.
  return QStringLiteral("%1 %2 için yazılan %3 boş ya da sıfır. Bu oran kanunla belirlenmiştir; girilmeden %2 "
                        "yapılamaz. %4")
      .arg(ayi, is, ad, yer);
}

QString EngelliCocukOraniEksikMesaji(qint32 personelNo) {
  // The name comes from the yearly table, so the message and the constants screen use the same
  // words. The column must stay in that table, because YillikSutunBul gives nullptr for one that
  // is not listed, and the result is used at once.
  return QStringLiteral("%1 numaralı personelin engelli çocuğu için çocuk yardımı hesaplanamaz: ayın sabit "
                        "bilgilerinde %2 boş. Sabit Bilgiler ekranından giriniz.")
      .arg(personelNo)
      .arg(QString::fromUtf8(YillikSutunBul(u"Sb_Engelli_Cocuk_Yardim_orani")->ad));
}

QString SendikaYardimiEksikMesaji(qint32 personelNo, int ay) {
  // The union column is looked up in the same way and must stay in the yearly table too. The three
  // values are filled in by marker number: person, month name, then the name of the empty figure.
  return QStringLiteral("%1 numaralı personelin sendika yardımı hesaplanamaz: %2 ayı sendika yardımının ödendiği bir "
                        "aydır, ancak ayın sabit bilgilerinde %3 boş ve üyesi olduğu sendikanın tanımında da sendika "
                        "yardımı yok. Sabit Bilgiler ekranından giriniz.")
      .arg(personelNo)
      .arg(Module_Ortak::AyAdiGetir(ay))
      .arg(QString::fromUtf8(YillikSutunBul(u"Sb_SendikaYardimi")->ad));
}

}  // namespace Sabitler
