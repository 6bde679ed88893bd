/*
 * Supplies the fixed SGK lists and the helpers that read codes out of them. Each list is a
 * function-local static, built on the first call and handed out by reference, so callers share one
 * copy and cannot change it. Grid cells hold whole entries while result rows hold two-character
 * codes: KodluOge goes from code to entry, Kodu from entry to code. Callers also depend on
 * positions and exact captions here, so order and wording are part of the contract.
 */
#include "declarations/SgkListeleri.h"

#include "extralessons/EkDersGirisi.h"

namespace Bildirge {

// SGK's missing-day reasons, as the extra-lesson entry offers them (without its empty entry).
const QStringList& EksikGunNedenleri() {
  // Without mid(1) the combo list of the person grid would start with two empty entries, because
  // SgkIzgarasiniHazirla puts one of its own in front.
  static const QStringList l = Module_EkDers::EksikGunNedenleri().mid(1);
  return l;
}

const QStringList& IstenCikisNedenleri() {
  static const QStringList l{
      QStringLiteral("01-Deneme süreli iş sözleşmesinin işverence feshi"),
      QStringLiteral("02-Deneme süreli iş sözleşmesinin işçi tarafından feshi"),
      QStringLiteral("03-Belirsiz süreli iş sözleşmesinin işçi tarafından feshi"),
      QStringLiteral("04-Belirsiz süreli iş sözleşmesinin işveren tarafından feshi"),
      QStringLiteral("05-Belirli iş süresinin sona ermesi"),
      QStringLiteral("06-İş sözleşmesinin haklı nedenlerle işçi tarafından feshi"),
      QStringLiteral("07-İş sözleşmesinin haklı nedenlerle işveren tarafından feshi"),
      QStringLiteral("08-Emeklilik (yaşlılık) veya toptan ödeme nedeniyle"),
      QStringLiteral("09-Malulen emeklilik nedeniyle"),
      QStringLiteral("10-Ölüm"),
      QStringLiteral("11-İş kazası sonucu ölüm"),
      QStringLiteral("12-Askerlik"),
      QStringLiteral("13-Kadın işçinin evlenmesi"),
      QStringLiteral("14-Emeklilik için yaş dışında diğer şartların tamamlanması"),
      QStringLiteral("15-Toplu işçi çıkarma"),
      QStringLiteral("16-Nakil"),
      QStringLiteral("17-Çalıştığı işyerinin kapanması"),
      QStringLiteral("18-İşin sona ermesi"),
      QStringLiteral("19-Mevsim bitimi"),
      QStringLiteral("20-Kampanya bitimi"),
      QStringLiteral("21-Statü değişikliği"),
      QStringLiteral("22-Diğer nedenler"),
      QStringLiteral("23-İşçi tarafından zorunlu nedenlerle fesih"),
      QStringLiteral("24-işçi tarafından sağlık nedeniyle fesih"),
      QStringLiteral("25-işverenin ahlak ve iyiniyet kurallara aykırı davranışı nedeniyle"),
      QStringLiteral("26-disiplin kurulu kararı ile"),
      QStringLiteral("27-işveren tarafından zorunlu nedenlerle ve tutukluluk nedeniyle"),
      QStringLiteral("28-işveren tarafından sağlık nedeniyle"),
      QStringLiteral("29-işveren tarafından işçinin ahlak ve iyi niyet kurallarına aykırı davranışı nedeniyle"),
      QStringLiteral("30-vize süresinin bitimi"),
      QStringLiteral("31-borçlar,sendikalar,grev ve lokavt kanunu kapsamında kendi istek ve kusuru dışında"),
      QStringLiteral("32-4046 sayılı kanunun 21. maddesine göre özelleştirme nedeniyle"),
      QStringLiteral("33-gazeteci tarafından sözleşmenin feshi"),
      QStringLiteral("34-işyerinin devri işin veya işyerinin niteliğinin değişmesi nedeniyle"),
      QStringLiteral("35-6495 SK nedeniyle devlet memurluğuna geçenler"),
      QStringLiteral("36-OHAL/KHK"),
      QStringLiteral("37-FETÖ/PDY"),
  };
  return l;
}

const QStringList& IstirahatCevaplari() {
  // The order is used by index: KurumPersonelleriniEkle takes entry 0 for yes and entry 1 for no.
  static const QStringList l{QStringLiteral("E-Evet"), QStringLiteral("H-Hayır")};
  return l;
}

const QList<BildirgeTuru>& BildirgeTurleri() {
  static const QList<BildirgeTuru> l{
      {2, QStringLiteral("Ücretli Personel(Normal SSK)")},
      {3, QStringLiteral("Ücretli Personel(Emekli SSK)")},
      {5, QStringLiteral("Sözleşmeli Personel(Normal SSK)")},
      {6, QStringLiteral("Sözleşmeli Personel(Emekli SSK)")},
      {7, QStringLiteral("Sözleşmeli Personel(Geçici-SSK)")},
      {11, QStringLiteral("İşkur Geçici Personel")},
      {9, QStringLiteral("Kısmi Zamanlı Geçici Öğretici")},
      {10, QStringLiteral("657-4/B Sözleşmeli Personel")},
  };
  return l;
}

// PekDuzeltmesiniYansit recognises the retired kinds by comparing a cell with the captions of 3
// and 6, so these two must stay different from the other captions. The wording differs in places
// from the names in BildirgeTurleri, so the two texts cannot stand in for each other.
QString PersonelTuruBasligi(int tur) {
  switch (tur) {
    case 2: return QStringLiteral("Ücretli Per(Normal SSK)");
    case 3: return QStringLiteral("Ücretli Per(Emekli SSK)");
    case 5: return QStringLiteral("Sözleşmeli Per(Normal SSK)");
    case 6: return QStringLiteral("Sözleşmeli Per(Emekli SSK)");
    case 7: return QStringLiteral("Sözleşmeli Personel(Geçici-SSK)");
    case 9: return QStringLiteral("Kısmi Zamanlı Geçici Öğretici");
    case 10: return QStringLiteral("657 4/B Sözleşmeli Personel");
    case 11: return QStringLiteral("İşkur Geçici Personel");
    default: return {};
  }
}

QString Kodu(const QString& oge) { return oge.left(2).trimmed(); }

QString KodluOge(const QStringList& liste, const QString& kod) {
  // Codes are compared as text, not as numbers: "1" finds nothing, while "01" finds the entry
  // beginning "01-". The first match wins.
  if (kod.size() != 2) return {};
  for (const QString& o : liste)
    if (o.left(2) == kod) return o;
  return {};
}

int BastakiSayi(const QString& metin) {
  const QString m = metin.trimmed();
  // isDigit also accepts the digits of other scripts; the limit of 128 keeps the run to 0 to 9.
  int i = 0;
  while (i < m.size() && m[i].isDigit() && m[i].unicode() < 128) ++i;
  // toInt gives 0 when it fails, so a run of digits too long for an int also ends as 0.
  return i == 0 ? 0 : m.left(i).toInt();
}

}  // namespace Bildirge
