/*
 * Works out what garnishment files and alimony orders take from a person's pay.
 * IcraKesintisiHesapla leads the garnishment: it derives the base from the row, applies the
 * month's fraction to get the limit, then serves the files in order. The row's Per_Net and
 * allowances must be filled before it runs. The amounts used per position are shared with other
 * results of the month, so a position has to mean the same file in each. Alimony is summed
 * separately, outside the limit.
 */
#include "engine/Icra.h"

#include "common/Hata.h"
#include "common/Oran.h"
#include "engine/KesintiOrtak.h"

namespace Hesaplama {

std::optional<IcraOrani> IcraOraniCoz(const QString& metin) {
  if (metin.trimmed().isEmpty()) return IcraOrani{};
  const std::optional<mvx::common::Oran> o = mvx::common::oranCoz(metin);
  if (!o) return std::nullopt;
  return IcraOrani{double(o->pay), double(o->payda)};
}

QString IcraOraniHataMesaji(const QString& metin) {
  return QStringLiteral("Sabit bilgilerdeki icra kesinti oranı (\"%1\") geçerli değil: maaşın kesilebilecek "
                        "kısmı \"1/4\" gibi yazılmalıdır; %2 !")
      .arg(metin.trimmed(), mvx::common::kOranKurali);
}

Para HaczeEsasTutar(const HaczeEsasTutarlar& t, const Hesaplama::Rakamlar& sabit) {
  // Net 30000 with allowances of 2000 and 500 gives 27500.
  Para g = t.Net - (t.AileYardimi + t.CocukYardimi);
  if (sabit.Sb_EkOdemeIcraKesintisi()) g -= t.EkOdemeTutari;
  if (sabit.Sb_SendikaIcraKesintisi()) g -= t.SendikaYardimi;
  return g;
}

Para IcraSiniri(const Para& haczeEsas, const IcraOrani& oran) {
  Para l = Para::fromDoubleBankers(oran.Pay * haczeEsas.toDouble() / oran.Payda);
  l = genelmodule::RoundByCoefficient(l, 1);
  // Allowances above the net pay make the base negative; a limit of 0 then takes nothing.
  return l.isNegative() ? Para() : l;
}

bool IcraSlotuAlir(bool icraDosyasi, bool secili, const Para& toplamTutar, const Para& toplamKesilen) {
  return icraDosyasi && secili && toplamTutar > toplamKesilen;
}

Para IcraDosyalariniKes(const mvx::db::Database& db, qint32 kisiNo, int ay, Para sinir, const Para& haczeEsas,
                        std::array<Para, 6>& kullanilan, std::array<Para, 6>& kesintiler) {
  // Only this result's amounts are cleared; `kullanilan` keeps what the month has already taken.
  kesintiler = {};
  Para toplam;
  size_t i = 0;
  // The order fixes the positions; rowid settles equal file numbers.
  for (mvx::db::Cursor c = db.query(
           QStringLiteral("SELECT Per_Toplam_Tutar, Per_Toplam_Kesilen, Per_KesilecekOran1, Per_KesilecekOran2, "
                          "Per_Taahhut_Tutari FROM Personel_Icra WHERE Per_Ay = ? AND Per_Sira_No = ? AND "
                          "Per_secili = '1' AND Per_icraTipi = 'İcra' ORDER BY Per_Icra_No, rowid"),
           {ay, kisiNo});
       c.next();) {
    const Para toplamBorc = MGenel::NullToCurrency(c.value(0));
    const Para kesilen = MGenel::NullToCurrency(c.value(1));
    if (!IcraSlotuAlir(true, true, toplamBorc, kesilen)) continue;  // paid off: takes no position
    if (i == kesintiler.size()) break;
    const Para oran1 = MGenel::NullToCurrency(c.value(2)), oran2 = MGenel::NullToCurrency(c.value(3));
    Para a;
    if (oran1 > Para() && oran2 > Para()) {
      if (!toplamBorc.isZero()) {
        const Para kalan = enBuyuk(toplamBorc - kesilen - kullanilan[i], Para());
        a = Para::fromDoubleBankers((oran1 * haczeEsas).toDouble() / oran2.toDouble());
        // A quarter of 27500 is 6875, but a file with only 1000 left to pay takes 1000.
        if (kalan < a) a = kalan;
      }
    } else {
      a = MGenel::NullToCurrency(c.value(4)) - kullanilan[i];
    }
    // A commitment of 500 with 800 already used gives -300; left negative, it would raise the
    // limit for the files after it.
    a = enBuyuk(a, Para());
    Para kes;
    // With a limit of 6875, a first file of 5000 leaves 1875, which is all a second file of 3000
    // gets. Later files still take a position, with 0.
    if (sinir < a) {
      kes = sinir;
      sinir = Para();
    } else {
      kes = a;
      sinir = enBuyuk(sinir - a, Para());
    }
    kesintiler[i] = genelmodule::RoundByCoefficient(kes, 1);
    // The rounded amount is added here and to the total, so both agree with the positions.
    kullanilan[i] += kesintiler[i];
    toplam += kesintiler[i];
    ++i;
  }
  return toplam;
}

Para NafakaKesintisiHesapla(const mvx::db::Database& db, qint32 kisiNo, int ay) {
  const QVariant v = db.lookup(QStringLiteral("SELECT SUM(Per_Taahhut_Tutari) FROM Personel_Icra WHERE "
                                              "Per_Sira_No = ? AND Per_Ay = ? AND Per_icraTipi = 'Nafaka' AND "
                                              "Per_secili = '1'"),
                               {kisiNo, ay});
  return genelmodule::RoundByCoefficient(MGenel::NullToCurrency(v), 1);
}

Para IcraKesintisiHesapla(KisiHesabi& h, const HesapBaglami& b) {
  // Cleared before the switch is tested, so a switched-off garnishment leaves no old amounts
  // behind.
  h.IcraKesintileri = {};
  if (!b.ayarlar.Kalemler.dahil(KesintiSatiri::Icra)) return Para();
  const HesapSonucu& s = h.Sonuc;
  const Para g = HaczeEsasTutar({s.Per_Net, s.Per_AileYardimi, s.Per_CocukYardimi, s.Per_EkOdemeTutari,
                                 s.Per_SendikaYardimi},
                                b.ay.Sabit);
  const std::optional<IcraOrani> oran = IcraOraniCoz(b.ay.Sabit.Sb_Maas_Orani());
  if (!oran)
    throw IsHatasi(IcraOraniHataMesaji(b.ay.Sabit.Sb_Maas_Orani()), QStringLiteral("Hesaplama:IcraKesintisiHesapla"));
  return IcraDosyalariniKes(b.donem.BordroDb, h.HesapPersonelNo, EsasTakvimAyi(h), IcraSiniri(g, *oran), g, h.IcraKullanilan,
                            h.IcraKesintileri);
}

}  // namespace Hesaplama
