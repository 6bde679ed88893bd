#include "payrolls/ArGenelMaasBordrosuIcmal.h"

using namespace MaasBordrosu;

namespace {

using Kolon = BordroRaporu::Kolon;
using Alan = BordroRaporu::Alan;
using Tur = BordroRaporu::Tur;
using Toplam = BordroRaporu::Toplam;

// The room of landscape A3 inside the 300 twips every printer prints, so the page is printed as
// laid out, not scaled down. A line is an institution's sums, fifty lines to a block: at 5 points
// (the least it prints: a line of 36 columns of seven-digit sums in the height of a 50-line block
// cannot be held at 6) a 645-twip column holds a seven-digit amount, the year's tax base (730) an
// eight-digit one, the columns of the smaller sums (562) a six-digit one; neighbouring small sums
// share a column.
constexpr int kIcmalGenislik = 23211;
constexpr int kIcmalTutarGenisligi = 645;
constexpr int kIcmalSekizHane = 730;
constexpr int kIcmalAltiHane = 562;
constexpr double kIcmalYazi = 5;

Kolon icmalTutar(const char* ad, const QString& baslik, QList<int> kaynak, const QString& grup = {},
                 int genislik = kIcmalTutarGenisligi) {
  return {genislik, Alan{QString::fromUtf8(ad), baslik, Tur::Tutar, std::move(kaynak), Toplam::Tutar}, {}, grup};
}
Kolon kucuk(const char* ad, const QString& baslik, QList<int> kaynak) {
  return icmalTutar(ad, baslik, std::move(kaynak), {}, kIcmalAltiHane);
}
// Two small sums in one column: `ust` over the amount `ad`.
Kolon kucukCift(Kolon ust, const char* ad, const QString& baslik, QList<int> kaynak) {
  return BordroRaporu::altinda(std::move(ust), ad, baslik, std::move(kaynak));
}

// The state's and the person's health premiums stand under the retirement shares, and what a
// line's gross and deductions total hold beyond the columns under the last amount of each side,
// as on the A3 payroll.
std::vector<Kolon> icmalKolonlari() {
  const QString kesenek = QStringLiteral("EMEKLİ KESENEKLERİ");
  std::vector<Kolon> k = {
      {260, Alan{QStringLiteral("fldSiraNo"), QStringLiteral("Sr No"), Tur::SiraNo, {}, Toplam::Yok}, {}, {}},
      {420, Alan{QStringLiteral("fldKurumNo"), QStringLiteral("Kurum No"), Tur::Metin, {5}, Toplam::Yok}, {}, {}},
      {2039, Alan{QStringLiteral("fldKurumAdi"), QStringLiteral("Kurum Adı"), Tur::Metin, {2}, Toplam::Yok}, {}, {}},
      {720,
       Alan{QStringLiteral("fldMaasGostergeEkGosterge"), QStringLiteral("Maaş Gösterge - EkGösterge"), Tur::Metin, {10},
            Toplam::Gosterge, {47, 48}},
       {}, {}},
      {720,
       Alan{QStringLiteral("fldEmekliGostergeEkGosterge"), QStringLiteral("Emekli Gösterge - EkGösterge"), Tur::Metin,
            {12}, Toplam::Gosterge, {49, 50}},
       {}, {}},
      {350, Alan{QStringLiteral("fldRapor"), QStringLiteral("Rapor"), Tur::Duz, {13}, Toplam::Bos}, {}, {}},
      icmalTutar("fldTabanAylik", QStringLiteral("Taban Aylık"), {14}),
      kucukCift(kucuk("fldGostergeTutari", QStringLiteral("Gösterge Tutarı"), {15}), "fldEkGostergeTutari",
                QStringLiteral("Ek Gösterge Tutarı"), {16}),
      kucuk("fldKidemAylik", QStringLiteral("Kıdem Aylık"), {17}),
      BordroRaporu::altinda(icmalTutar("fldEmekliDevletKurum", QStringLiteral("Emekli Devlet Kurum"), {18}),
                            "fldSaglikPrimiDevlet", QStringLiteral("Sağlık Primi Dev"), {61}),
      icmalTutar("fldGirisArtis", QStringLiteral("İlk Giriş /%100 Artış"), {19}),
      kucuk("fldYanOdeme", QStringLiteral("Yan Ödeme"), {20}),
      icmalTutar("fldHizmetTazminati", QStringLiteral("Hizmet Tazminatı"), {21}),
      icmalTutar("fldOzelHizmetTazminati", QStringLiteral("Özel Hizmet Tazminatı"), {22}),
      kucuk("fldOzellestirmeFarki", QStringLiteral("Özelleşt. Farkı"), {23}),
      kucuk("fldYabanciDilMakamTayin", QStringLiteral("Yab.Dil +Makm +Tayın"), {24, 60}),
      icmalTutar("fldLojmanTazminati", QStringLiteral("Ek Tazm."), {25, 59}),
      BordroRaporu::altinda(icmalTutar("fldAileCocukYardimi", QStringLiteral("Aile ve Çocuk Yardımı"), {26}),
                            "fldDigerOdemeler", QStringLiteral("Diğer Ödemeler"), {27}, BordroRaporu::a3Kazanclari()),
      icmalTutar("fldGelirlerToplami", QStringLiteral("Gelirler Toplamı"), {27}),
      // The year's base of the months before this one (the payslip's includes the month).
      icmalTutar("fldYillikVergiMatrahi", QStringLiteral("Yıllık Vergi Matrahı (önceki aylar)"), {28}, {},
                 kIcmalSekizHane),
      icmalTutar("fldVergiIndirimleri", QStringLiteral("Vergi İndirim Toplamı"), {29}),
      icmalTutar("fldAylikVergiMatrahi", QStringLiteral("Aylık Vergi Matrahı"), {30}),
      icmalTutar("fldGelirVergisi", QStringLiteral("Gelir Vergisi"), {31}),
      kucuk("fldDamgaVergisi", QStringLiteral("Damga Vergisi"), {32}),
      BordroRaporu::altinda(icmalTutar("fldEmekliDevletKesintisi", QStringLiteral("Emekli Devlet"), {33}, kesenek),
                            "fldSaglikPrimiKurum", QStringLiteral("Sağlık Primi Dev"), {61}),
      BordroRaporu::altinda(icmalTutar("fldEmekliKisiKesintisi", QStringLiteral("Emekli Şahıs"), {34}, kesenek),
                            "fldSaglikPrimiKişi", QStringLiteral("Sağlık Primi Kişi"), {62}),
      icmalTutar("fldGirisArtisKesintisi", QStringLiteral("İlk Giriş /% Artış"), {35}, kesenek),
      kucuk("fldLojmanKesintisi", QStringLiteral("Lojman Kesinti"), {36}),
      kucukCift(kucuk("fldSendikaAidati", QStringLiteral("Sendika Aidatı"), {37}), "fldIlksanAidati",
                QStringLiteral("İlksan Aidatı"), {38}),
      kucukCift(kucuk("fldAskerlikKesintisi", QStringLiteral("Askerlik Kesinti"), {39}), "fldIcraKesintisi",
                QStringLiteral("İcra Kesinti"), {40}),
      BordroRaporu::altinda(icmalTutar("fldNafakaKesintisi", QStringLiteral("Nafaka Kesinti"), {41}),
                            "fldDigerKesintiler", QStringLiteral("Diğer Kesintiler"), {43}, BordroRaporu::a3Kesintileri()),
      // The caption names the other deductions too: column 56 is printed with the pharmacy's.
      kucuk("fldİlacKefaletDiğer", QStringLiteral("İlaç K. +Keflt. +Diğer"), {42, 56}),
      icmalTutar("fldKesintilerToplami", QStringLiteral("Kesintiler Toplamı"), {43}),
      icmalTutar("fldNetEleGecen", QStringLiteral("Bordro Net Ele Geçen"), {44}),
      {kIcmalAltiHane, Alan{QStringLiteral("fldOgi"), QStringLiteral("Özel Gider İndirimi Brüt"), Tur::Duz, {52},
                            Toplam::Tutar},
       Alan{QStringLiteral("fldOgiDamga"), QStringLiteral("Özel Gider İndirimi Damga"), Tur::Duz, {53}, Toplam::Bos},
       {}},
      icmalTutar("fldNetOdenecek", QStringLiteral("Ödenen Net Tutar"), {46}),
  };
  k.back().genislik += 160;  // the last total has no neighbour to spread into: nine digits
  return k;
}

}  // namespace

ArGenelMaasBordrosuIcmal::ArGenelMaasBordrosuIcmal(const mvx::grid::Sheet& icmal, BordroUstBilgisi ust, QObject* parent)
    : BordroRaporu(QStringLiteral("ArGenelMaasBordrosuIcmal"), icmal, std::move(ust), parent) {
  page().paperSize = rpt::A3;
  page().orientation = rpt::Orientation::Landscape;
  page().margins = {300, 0, 500, 0};
  printer().paperSize = rpt::A3;
  printer().orientation = rpt::Orientation::Landscape;
  setGrupSatirSayisi(kGrupSatirSayisi);

  pageHeader().height = 2060;  // the page holds a block of fifty lines and its signatures
  ustBlokKur(kIcmalGenislik, false);
  Geometri g;
  g.baslikUst = 950;
  g.grupYuksekligi = 260;
  g.baslikYuksekligi = 1100;
  g.detayYuksekligi = 250;
  g.toplamYuksekligi = 520;  // four rows of totals where two amounts share a column
  g.yazi = kIcmalYazi;
  g.baslikYazisi = kIcmalYazi;
  g.kaydirmaliGosterge = true;
  kolonlariKur(icmalKolonlari(), g, false);
  imzaBloklariKur(QStringLiteral("DÜZENLEYEN"), kIcmalGenislik);
}

void ArGenelMaasBordrosuIcmal::bordroBasladi() {
  ctl(QStringLiteral("LblBaslik")).text = QStringLiteral("AYLIK MAAŞ BORDROSU İCMALİ");
  imzalariDoldur();
}
