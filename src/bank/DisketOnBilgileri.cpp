/*
 * Proposes the values of a bank file run by walking the items of the layout. OnBilgileriHazirla
 * turns each K, G and S item into a row of one of four lists, captioned by KurumOnBilgisi,
 * SonucOnBilgisi or the general-field definitions. OnBilgiDegerleri then flattens the lists into
 * arrays indexed by field number, and OnerilenDegerler runs both steps in one call.
 */
#include "bank/DisketOnBilgileri.h"

namespace Banka {

OnBilgiAlani KurumOnBilgisi(int no, const OnBilgiBaglami& b) {
  const QString ay2 = QStringLiteral("%1").arg(b.bugun.month(), 2, 10, QLatin1Char('0'));
  switch (no) {
    case 1: return {no, QStringLiteral("Kurum Şube Kodu"), b.banka.subeKodu};
    case 2: return {no, QStringLiteral("Kurum Hesap Numarası"), b.banka.kurumHesapNo};
    case 3: return {no, QStringLiteral("İşlem Günü"), QString::number(b.bugun.day())};
    case 4: return {no, QStringLiteral("İşlem Ayı"), QString::number(b.bugun.month())};
    case 5: return {no, QStringLiteral("İşlem Yılı"), QString::number(b.bugun.year())};
    case 6: return {no, QStringLiteral("Ödeme Günü"), QStringLiteral("15")};
    case 7: return {no, QStringLiteral("Ödeme Ayı"), QString::number(b.ay)};
    case 8: return {no, QStringLiteral("Ödeme Yılı"), b.yil};
    case 9: return {no, QStringLiteral("Kurum Adı"), b.kurumAdi};
    // On 3 March 2024 this is "15032024". The month needs its two digits because the file writer
    // reorders a right-aligned date by fixed positions.
    case 10: return {no, QStringLiteral("Bordro Tarihi"), QStringLiteral("15") + ay2 + QString::number(b.bugun.year())};
    case 11: return {no, QStringLiteral("ÖDEME TÜRÜ"), b.odemeTuru.trimmed()};
    case 12: return {no, QStringLiteral("Banka Firma Kodu"), b.banka.firmaKodu};
    case 13: return {no, QStringLiteral("AÇIKLAMA"), QString()};
    default: return {no, QString(), QString()};
  }
}

OnBilgiAlani SonucOnBilgisi(int no) {
  // Indexed by the field number itself; index 0 is unused.
  static const char* const sabitler[16] = {"", "WW", "", "", "XX", "MTRL", "TRY", "DHN", "0", "2", "TRL",
                                           "", "", "", "", "YTL"};
  const QString s = no >= 1 && no <= 15 ? QString::fromLatin1(sabitler[no]) : QString();
  return {no, s, s, no == 2 || no == 3 || no == 9 || no == 11};
}

OnBilgiler OnBilgileriHazirla(const DisketDeseni& desen, const OnBilgiBaglami& b) {
  OnBilgiler l;
  const QMap<int, GenelAlan> genel = GenelTanimlariOku(desen.genelFormatBilgileri);
  const bool ikinciKurum = desen.kurumKaydi && !desen.kurumFormati2.trimmed().isEmpty();
  const auto ekle = [&](const QString& format, int ogeBoyu, QList<OnBilgiAlani>& kurumListesi) {
    for (const Oge& o : OgeleriAyir(format, ogeBoyu)) {
      const int no = o.alanNo();
      if (o.tur == u'K')
        kurumListesi.append(KurumOnBilgisi(no, b));
      else if (o.tur == u'G')
        l.genel.append({no, genel.value(no).baslik, QString()});
      else if (o.tur == u'S')
        l.sonuc.append(SonucOnBilgisi(no));
    }
  };
  // The order of these calls is the row order, and for a field used twice it decides which value
  // OnBilgiDegerleri keeps.
  ekle(desen.kurumFormati, kOgeBoyu, l.kurum1);
  ekle(desen.kurumFormati2, kOgeBoyu, l.kurum2);
  ekle(desen.personelFormati, PersonelOgeBoyu(desen.bankaNo), l.kurum1);
  // The writer still has the last institution record's values selected when it renders the result
  // record, so K items found here must go to the same set.
  ekle(desen.sonucFormati, kOgeBoyu, ikinciKurum ? l.kurum2 : l.kurum1);
  return l;
}

DisketDegerleri OnBilgiDegerleri(const OnBilgiler& b) {
  DisketDegerleri v;
  // A later row overwrites an earlier one of the same number. An item without a readable number
  // has number 0 and is dropped here.
  const auto al = [](const QList<OnBilgiAlani>& liste, std::array<QString, 16>& hedef) {
    for (const OnBilgiAlani& a : liste)
      if (a.no >= 1 && a.no <= 15) hedef[size_t(a.no)] = a.deger;
  };
  al(b.kurum1, v.kurum1);
  al(b.kurum2, v.kurum2);
  al(b.genel, v.genel);
  al(b.sonuc, v.sonuc);
  return v;
}

DisketDegerleri OnerilenDegerler(const DisketDeseni& desen, const OnBilgiBaglami& b) {
  return OnBilgiDegerleri(OnBilgileriHazirla(desen, b));
}

}  // namespace Banka
