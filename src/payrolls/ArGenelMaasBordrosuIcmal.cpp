#include "payrolls/ArGenelMaasBordrosuIcmal.h"

using namespace MaasBordrosu;

namespace {

using Kolon = BordroRaporu::Kolon;
using Alan = BordroRaporu::Alan;
using Tur = BordroRaporu::Tur;
using Toplam = BordroRaporu::Toplam;

// The room of landscape A3 inside the 300 twips every printer prints, so the page is printed as
// laid out, not scaled down. A line is an institution's sums on two rows: neighbouring fields
// share a column (upper over lower, in the order of the A3 payroll), so that at 6 points a
// 765-twip column holds a seven-digit sum, the year's tax base (835) an eight-digit one, and the
// name column keeps the room of a long name, wrapped onto the rows of its line. Fifty lines do not
// fit one page: a block runs on to the next one under the page header, its totals and signatures
// kept together after its last line.
constexpr int kIcmalGenislik = 23211;
constexpr int kIcmalTutarGenisligi = 765;
constexpr int kIcmalSekizHane = 835;
constexpr int kIcmalGostergeGenisligi = 900;  // an institution's indicator sums, "90000-216000"

Kolon icmalTutar(const char* ad, const QString& baslik, QList<int> kaynak, const QString& grup = {},
                 int genislik = kIcmalTutarGenisligi) {
  return {genislik, Alan{QString::fromUtf8(ad), baslik, Tur::Tutar, std::move(kaynak), Toplam::Tutar}, {}, grup};
}
// Two sums in one column: `ust` over the amount `ad` of the grid columns `kaynak`.
Kolon icmalCift(Kolon ust, const char* ad, const QString& baslik, QList<int> kaynak) {
  return BordroRaporu::altinda(std::move(ust), ad, baslik, std::move(kaynak));
}

// The state's and the person's health premiums stand under the retirement shares, and what a
// line's gross and deductions total hold beyond the columns under the last amount of each side,
// as on the A3 payroll.
// The minimum living allowance (before 2022), or the minimum-wage exemptions of the income tax
// (column 66) over that of the stamp duty (65), as the A3 payroll prints them.
Kolon icmalAsgari(bool istisna) {
  if (istisna)
    return icmalCift(icmalTutar("fldOgi", QStringLiteral("Asgari Ver İnd"), {66}), "fldAsgariDamgaIstisnasi",
                     QStringLiteral("Asgari Dam İnd"), {65});
  return {kIcmalTutarGenisligi,
          Alan{QStringLiteral("fldOgi"), QStringLiteral("Özel Gider İndirimi Brüt"), Tur::Duz, {52}, Toplam::Tutar},
          Alan{QStringLiteral("fldOgiDamga"), QStringLiteral("Özel Gider İndirimi Damga"), Tur::Duz, {53}, Toplam::Bos},
          {}};
}

std::vector<Kolon> icmalKolonlari(bool istisna) {
  const QString kesenek = QStringLiteral("EMEKLİ KESENEKLERİ");
  std::vector<Kolon> k = {
      {300, Alan{QStringLiteral("fldSiraNo"), QStringLiteral("Sr No"), Tur::SiraNo, {}, Toplam::Yok}, {}, {}},
      {520, Alan{QStringLiteral("fldKurumNo"), QStringLiteral("Kurum No"), Tur::Metin, {5}, Toplam::Yok}, {}, {}},
      // What the page leaves: a name of some fifty letters on the two rows of its line.
      {2460, Alan{QStringLiteral("fldKurumAdi"), QStringLiteral("Kurum Adı"), Tur::Metin, {2}, Toplam::Yok}, {}, {}},
      {kIcmalGostergeGenisligi,
       Alan{QStringLiteral("fldMaasGostergeEkGosterge"), QStringLiteral("Maaş Gösterge - EkGösterge"), Tur::Metin, {10},
            Toplam::Gosterge, {47, 48}},
       Alan{QStringLiteral("fldEmekliGostergeEkGosterge"), QStringLiteral("Emekli Gösterge - EkGösterge"), Tur::Metin,
            {12}, Toplam::Gosterge, {49, 50}},
       {}},
      {430, Alan{QStringLiteral("fldRapor"), QStringLiteral("Rapor"), Tur::Duz, {13}, Toplam::Bos}, {}, {}},
      icmalTutar("fldTabanAylik", QStringLiteral("Taban Aylık"), {14}),
      icmalCift(icmalTutar("fldGostergeTutari", QStringLiteral("Gösterge Tutarı"), {15}), "fldEkGostergeTutari",
            QStringLiteral("Ek Gösterge Tutarı"), {16}),
      icmalTutar("fldKidemAylik", QStringLiteral("Kıdem Aylık"), {17}),
      icmalCift(icmalTutar("fldEmekliDevletKurum", QStringLiteral("Emekli Devlet Kurum"), {18}), "fldSaglikPrimiDevlet",
            QStringLiteral("Sağlık Primi Dev"), {61}),
      icmalCift(icmalTutar("fldGirisArtis", QStringLiteral("İlk Giriş /%100 Artış"), {19}), "fldYanOdeme",
            QStringLiteral("Yan Ödeme"), {20}),
      icmalCift(icmalTutar("fldHizmetTazminati", QStringLiteral("Hizmet Tazminatı"), {21}), "fldOzelHizmetTazminati",
            QStringLiteral("Özel Hizmet Tazminatı"), {22}),
      icmalCift(icmalTutar("fldOzellestirmeFarki", QStringLiteral("Özelleşt. Farkı"), {23}), "fldYabanciDilMakamTayin",
            QStringLiteral("Yab.Dil +Makm +Tayın"), {24, 60}),
      icmalTutar("fldLojmanTazminati", QStringLiteral("Ek Tazm."), {25, 59}),
      BordroRaporu::altinda(icmalTutar("fldAileCocukYardimi", QStringLiteral("Aile ve Çocuk Yardımı"), {26}),
                            "fldDigerOdemeler", QStringLiteral("Diğer Ödemeler"), {27}, BordroRaporu::a3Kazanclari()),
      icmalTutar("fldGelirlerToplami", QStringLiteral("Gelirler Toplamı"), {27}),
      // The year's base of the months before this one (the payslip's includes the month).
      icmalCift(icmalTutar("fldYillikVergiMatrahi", QStringLiteral("Yıllık Vergi Matrahı (önceki aylar)"), {28}, {},
                       kIcmalSekizHane),
            "fldVergiIndirimleri", QStringLiteral("Vergi İndirim Toplamı"), {29}),
      icmalTutar("fldAylikVergiMatrahi", QStringLiteral("Aylık Vergi Matrahı"), {30}),
      icmalCift(icmalTutar("fldGelirVergisi", QStringLiteral("Gelir Vergisi"), {31}), "fldDamgaVergisi",
            QStringLiteral("Damga Vergisi"), {32}),
      icmalCift(icmalTutar("fldEmekliDevletKesintisi", QStringLiteral("Emekli Devlet"), {33}, kesenek),
            "fldSaglikPrimiKurum", QStringLiteral("Sağlık Primi Dev"), {61}),
      icmalCift(icmalTutar("fldEmekliKisiKesintisi", QStringLiteral("Emekli Şahıs"), {34}, kesenek), "fldSaglikPrimiKişi",
            QStringLiteral("Sağlık Primi Kişi"), {62}),
      icmalTutar("fldGirisArtisKesintisi", QStringLiteral("İlk Giriş /% Artış"), {35}, kesenek),
      icmalTutar("fldLojmanKesintisi", QStringLiteral("Lojman Kesinti"), {36}),
      icmalCift(icmalTutar("fldSendikaAidati", QStringLiteral("Sendika Aidatı"), {37}), "fldIlksanAidati",
            QStringLiteral("İlksan Aidatı"), {38}),
      icmalCift(icmalTutar("fldAskerlikKesintisi", QStringLiteral("Askerlik Kesinti"), {39}), "fldIcraKesintisi",
            QStringLiteral("İcra Kesinti"), {40}),
      BordroRaporu::altinda(icmalTutar("fldNafakaKesintisi", QStringLiteral("Nafaka Kesinti"), {41}),
                            "fldDigerKesintiler", QStringLiteral("Diğer Kesintiler"), {43}, BordroRaporu::a3Kesintileri()),
      // The caption names the other deductions too: column 56 is printed with the pharmacy's.
      icmalCift(icmalTutar("fldİlacKefaletDiğer", QStringLiteral("İlaç K. +Keflt. +Diğer"), {42, 56}),
            "fldKesintilerToplami", QStringLiteral("Kesintiler Toplamı"), {43}),
      icmalTutar("fldNetEleGecen", QStringLiteral("Bordro Net Ele Geçen"), {44}),
      icmalAsgari(istisna),
      icmalTutar("fldNetOdenecek", QStringLiteral("Ödenen Net Tutar"), {46}),
  };
  k.back().genislik += 170;  // the last total has no neighbour to spread into: nine digits
  return k;
}

}  // namespace

ArGenelMaasBordrosuIcmal::ArGenelMaasBordrosuIcmal(const mvx::grid::Sheet& icmal, BordroUstBilgisi ust, QObject* parent)
    : BordroRaporu(QStringLiteral("ArGenelMaasBordrosuIcmal"), icmal, std::move(ust), parent) {
  page().paperSize = rpt::A3;
  page().orientation = rpt::Orientation::Landscape;
  // The body ends 300 twips above the paper's edge: a block's lines run on to the next page there.
  page().margins = {300, 0, 500, 300};
  printer().paperSize = rpt::A3;
  printer().orientation = rpt::Orientation::Landscape;
  setGrupSatirSayisi(kGrupSatirSayisi);

  pageHeader().height = 2170;
  ustBlokKur(kIcmalGenislik, false);
  Geometri g;
  g.baslikUst = 1000;
  g.grupYuksekligi = 260;
  g.baslikYuksekligi = 1150;
  g.detayYuksekligi = 420;
  g.toplamYuksekligi = 720;  // four rows of totals where two amounts share a column
  g.yazi = 6;
  g.baslikYazisi = 6;
  g.kaydirmaliGosterge = true;
  g.dortSatirliToplam = true;
  kolonlariKur(icmalKolonlari(ustBilgi().asgariIstisnaYili()), g, false);
  imzaBloklariKur(QStringLiteral("DÜZENLEYEN"), kIcmalGenislik);
}

void ArGenelMaasBordrosuIcmal::bordroBasladi() {
  ctl(QStringLiteral("LblBaslik")).text = QStringLiteral("AYLIK MAAŞ BORDROSU İCMALİ");
  imzalariDoldur();
}
