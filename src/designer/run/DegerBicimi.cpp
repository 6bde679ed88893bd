/*
 * Turns a stored value into its printed form according to the element's settings. DegerBicimle
 * first sends dates to TarihBicimle, then passes through whatever is not a readable number, and
 * last applies the number rules, which stop earlier for the detail than for the other sections.
 * Null values come back unchanged.
 */
#include "designer/run/DegerBicimi.h"

#include "common/Metinler.h"
#include "designer/DizaynKayitlari.h"
#include "designer/FormulDerleyici.h"
#include "designer/OrtakRutinler.h"
#include "platform/money/Para.h"
#include "platform/report/Format.h"

namespace Dizayn::Calisma {

QString TarihBicimle(const QString& tarih, int format) {
  if (format < 1 || format > 3) return tarih;
  if (tarih == QLatin1String("00000000")) return {};
  // "20030405" splits into year "2003", month "04" and day "05".
  const QString gun = tarih.right(2), ay = tarih.mid(4, 2), yil = tarih.left(4);
  switch (format) {
    case 1: return gun + u'.' + ay + u'.' + yil;
    case 2: return gun + u'-' + AyAdiGetir(ay.toInt()) + u'-' + yil;
    default: return AyAdiGetir(ay.toInt()) + u'-' + yil;
  }
}

QVariant DegerBicimle(const QVariant& deger, const SahaBicimi& b, BicimYeri yer) {
  if (b.dataTip == 2) {
    if (!deger.isValid() || deger.isNull()) return deger;
    return TarihBicimle(deger.toString(), b.tarihFormat);
  }
  const bool sayisal = b.dataTip == 0 && b.tip != Metin && b.tip != Cizgi && b.tip != Kutu && b.tip != DigerBilgi;
  if (!sayisal || !deger.isValid() || deger.isNull()) return deger;
  // Blank text stays blank and is not read as a number.
  if (deger.typeId() == QMetaType::QString && deger.toString().trimmed().isEmpty()) return deger;
  const std::optional<double> sayi = FormulDerleyici::Sayi(deger);
  if (!sayi) return deger;
  // Words are decided before the zero and minus settings, so those have no effect on a value
  // printed in words.
  if (b.yaziIle) {
    if (yer == BicimYeri::Detay) return deger;  // the detail prints a value marked for words as it is
    const Para tutar = Para::fromDoubleBankers(*sayi);
    const QString ytl = QStringLiteral("YTL"), ykr = QStringLiteral("YKR");
    return Genel_Module_1::TutarYaziylaDiyezli(tutar, ytl, ykr);
  }
  double x = *sayi;
  // A hidden zero becomes empty text; with the minus hidden, −5 goes on as 5.
  if (b.sifirGosterme && x == 0) return QString();
  if (b.eksiGosterme && x < 0) x = -x;
  if (yer == BicimYeri::Detay) return x;
  return rpt::formatValue(x, b.cikisBicimi);
}

}  // namespace Dizayn::Calisma
