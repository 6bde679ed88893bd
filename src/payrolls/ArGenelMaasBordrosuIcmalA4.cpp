#include "payrolls/ArGenelMaasBordrosuIcmalA4.h"

using namespace MaasBordrosu;

namespace {

using Kolon = BordroRaporu::Kolon;
using Alan = BordroRaporu::Alan;
using Tur = BordroRaporu::Tur;
using Toplam = BordroRaporu::Toplam;

// The room of landscape A4 inside the 300 twips every printer prints, so the page is printed as
// laid out, not scaled down. A line is an institution's sums: at 5 points (the least it prints,
// as the A4 payroll whose columns it shares) a 645-twip column holds a seven-digit amount, the
// column of the year's tax base (730) an eight-digit one, the columns of the smaller sums (562) a
// six-digit one; an institution's name wraps onto the three lines of its box.
constexpr int kIcmalA4Genislik = 16238;
constexpr int kIcmalA4TutarGenisligi = 645;
constexpr int kIcmalA4SekizHane = 730;
constexpr int kIcmalA4AltiHane = 562;
constexpr double kIcmalA4Yazi = 5;

Alan icmalA4Tutar(const char* ad, const QString& baslik, QList<int> kaynak) {
  return {QString::fromUtf8(ad), baslik, Tur::Tutar, std::move(kaynak), Toplam::Tutar};
}
Kolon icmalA4Cift(Alan ust, Alan alt, int genislik = kIcmalA4TutarGenisligi) {
  return {genislik, std::move(ust), std::move(alt), {}};
}
Kolon tek(Alan ust) { return {kIcmalA4TutarGenisligi, std::move(ust), {}, {}}; }

std::vector<Kolon> icmalA4Kolonlari(bool istisna) {
  // The state's and the person's health premiums have columns of their own, and what a line's
  // gross and deductions total hold beyond the columns prints as "Diğer Ödemeler" and "Diğer
  // Kesintiler", so that every total adds up as printed.
  Alan digerOdemeler = icmalA4Tutar("fldDigerOdemeler", QStringLiteral("Diğer Ödemeler"), {27});
  digerOdemeler.dusulenler = {
      QStringLiteral("fldGostergeTutari"), QStringLiteral("fldEkGostergeTutari"), QStringLiteral("fldTabanAylik"),
      QStringLiteral("fldKidemAylik"), QStringLiteral("fldEmekliDevletKurum"), QStringLiteral("fldGirisArtis"),
      QStringLiteral("fldYanOdeme"), QStringLiteral("fldOzellestirmeFarki"), QStringLiteral("fldHizmetTazminati"),
      QStringLiteral("fldOzelHizmetTazminati"), QStringLiteral("fldLojmanTazminati"),
      QStringLiteral("fldYabanciDilMakamTayin"), QStringLiteral("fldSaglikPrimiDevlet"),
      QStringLiteral("fldAileCocukYardimi")};
  Alan digerKesintiler = icmalA4Tutar("fldDigerKesintiler", QStringLiteral("Diğer Kesintiler"), {43});
  digerKesintiler.dusulenler = {
      QStringLiteral("fldGelirVergisi"), QStringLiteral("fldDamgaVergisi"), QStringLiteral("fldLojmanKesintisi"),
      QStringLiteral("fldEmekliDevletKesintisi"), QStringLiteral("fldEmekliKisiKesintisi"),
      QStringLiteral("fldSaglikPrimiKurum"), QStringLiteral("fldSaglikPrimiKişi"), QStringLiteral("fldGirisArtisKesintisi"),
      QStringLiteral("fldIlksanAidati"), QStringLiteral("fldSendikaAidati"), QStringLiteral("fldAskerlikKesintisi"),
      QStringLiteral("fldIcraKesintisi"), QStringLiteral("fldNafakaKesintisi"), QStringLiteral("fldİlacKefaletDiğer")};
  std::vector<Kolon> k = {
      {260, Alan{QStringLiteral("fldSiraNo"), QStringLiteral("Sr No"), Tur::SiraNo, {}, Toplam::Yok}, {}, {}},
      {420, Alan{QStringLiteral("fldKurumNo"), QStringLiteral("Kurum No"), Tur::Metin, {5}, Toplam::Yok}, {}, {}},
      {1050, Alan{QStringLiteral("fldKurumAdi"), QStringLiteral("Adı Soyadı"), Tur::Metin, {2}, Toplam::Yok}, {}, {}},
      {720,
       Alan{QStringLiteral("fldMaasGostergeEkGosterge"), QStringLiteral("Maaş Gös.-EkGös."), Tur::Metin, {10},
            Toplam::Gosterge, {47, 48}},
       Alan{QStringLiteral("fldEmekliGostergeEkGosterge"), QStringLiteral("Emekli Gös.-EkGös."), Tur::Metin, {12},
            Toplam::Gosterge, {49, 50}},
       {}},
      {400, Alan{QStringLiteral("fldRapor"), QStringLiteral("Rapor Kesinti"), Tur::Duz, {13}, Toplam::Bos}, {}, {}},
      icmalA4Cift(icmalA4Tutar("fldGostergeTutari", QStringLiteral("Gösterge Tutarı"), {15}),
           icmalA4Tutar("fldEkGostergeTutari", QStringLiteral("Ek Gös. Tutarı"), {16}), kIcmalA4AltiHane),
      icmalA4Cift(icmalA4Tutar("fldTabanAylik", QStringLiteral("Taban Aylık"), {14}),
           icmalA4Tutar("fldKidemAylik", QStringLiteral("Kıdem Aylık"), {17})),
      icmalA4Cift(icmalA4Tutar("fldEmekliDevletKurum", QStringLiteral("Emekli Dev.Kurum"), {18}),
           icmalA4Tutar("fldGirisArtis", QStringLiteral("İlk Giriş /%Artış"), {19})),
      icmalA4Cift(icmalA4Tutar("fldYanOdeme", QStringLiteral("Yan Ödeme"), {20}),
           icmalA4Tutar("fldOzellestirmeFarki", QStringLiteral("Özelleşt. Farkı"), {23}), kIcmalA4AltiHane),
      icmalA4Cift(icmalA4Tutar("fldHizmetTazminati", QStringLiteral("Hizmet Tazminatı"), {21}),
           icmalA4Tutar("fldOzelHizmetTazminati", QStringLiteral("Özel Hiz. Tazminatı"), {22})),
      icmalA4Cift(icmalA4Tutar("fldLojmanTazminati", QStringLiteral("Ek Tazm."), {25}),
           icmalA4Tutar("fldYabanciDilMakamTayin", QStringLiteral("Dil+Mak +Tayın"), {24})),
      icmalA4Cift(icmalA4Tutar("fldSaglikPrimiDevlet", QStringLiteral("Sağlık Primi Dev"), {61}), digerOdemeler),
      icmalA4Cift(icmalA4Tutar("fldAileCocukYardimi", QStringLiteral("Aile ve Çocuk Yar."), {26}),
           icmalA4Tutar("fldGelirlerToplami", QStringLiteral("Gelirler Toplamı"), {27})),
      icmalA4Cift(icmalA4Tutar("fldYillikVergiMatrahi", QStringLiteral("Yıllık Vergi Matrahı"), {28}),
           icmalA4Tutar("fldVergiIndirimleri", QStringLiteral("Vergi İndirimi"), {29}), kIcmalA4SekizHane),
      icmalA4Cift(icmalA4Tutar("fldAylikVergiMatrahi", QStringLiteral("Aylık Vergi Matrahı"), {30}),
           icmalA4Tutar("fldGelirVergisi", QStringLiteral("Gelir Vergisi"), {31})),
      icmalA4Cift(icmalA4Tutar("fldDamgaVergisi", QStringLiteral("Damga Vergisi"), {32}),
           icmalA4Tutar("fldLojmanKesintisi", QStringLiteral("Lojman Kesinti"), {36}), kIcmalA4AltiHane),
      icmalA4Cift(icmalA4Tutar("fldEmekliDevletKesintisi", QStringLiteral("Emekli Devlet"), {33}),
           icmalA4Tutar("fldEmekliKisiKesintisi", QStringLiteral("Emekli Şahıs"), {34})),
      icmalA4Cift(icmalA4Tutar("fldSaglikPrimiKurum", QStringLiteral("Sağlık Primi Dev"), {61}),
           icmalA4Tutar("fldSaglikPrimiKişi", QStringLiteral("Sağlık Primi Kişi"), {62})),
      icmalA4Cift(icmalA4Tutar("fldGirisArtisKesintisi", QStringLiteral("İlk Giriş /% Artış"), {35}),
           icmalA4Tutar("fldIlksanAidati", QStringLiteral("İlksan Aidatı"), {38})),
      icmalA4Cift(icmalA4Tutar("fldSendikaAidati", QStringLiteral("Sendika Aidatı"), {37}),
           icmalA4Tutar("fldAskerlikKesintisi", QStringLiteral("Askerlik Kesinti"), {39}), kIcmalA4AltiHane),
      icmalA4Cift(icmalA4Tutar("fldIcraKesintisi", QStringLiteral("İcra Kesinti"), {40}),
           icmalA4Tutar("fldNafakaKesintisi", QStringLiteral("Nafaka Kesinti"), {41}), kIcmalA4AltiHane),
      tek(digerKesintiler),
      // The caption names the other deductions too: column 56 is printed with the private pension's.
      icmalA4Cift(icmalA4Tutar("fldİlacKefaletDiğer", QStringLiteral("BES+Kflt. +Diğer"), {42, 63, 56}),
           icmalA4Tutar("fldKesintilerToplami", QStringLiteral("Kesinti Toplamı"), {43})),
      tek(icmalA4Tutar("fldNetEleGecen", QStringLiteral("Bordro Net Ele Geçen"), {44})),
      // From 2022 the minimum-wage exemptions of the income tax over that of the stamp duty, as the
      // A4 payroll prints them; before, the minimum living allowance.
      istisna ? icmalA4Cift(icmalA4Tutar("fldOgi", QStringLiteral("Asgari Ver İnd"), {66}),
                            icmalA4Tutar("fldAsgariDamgaIstisnasi", QStringLiteral("Asgari Dam İnd"), {65}))
              : tek(icmalA4Tutar("fldOgi", QStringLiteral("Özel Gider İndirimi"), {45})),
      tek(icmalA4Tutar("fldNetOdenecek", QStringLiteral("Ödenen Net Tutar"), {46})),
  };
  k.back().genislik += 160;  // the last total has no neighbour to spread into: nine digits
  return k;
}

}  // namespace

ArGenelMaasBordrosuIcmalA4::ArGenelMaasBordrosuIcmalA4(const mvx::grid::Sheet& icmal, BordroUstBilgisi ust,
                                                       QObject* parent)
    : BordroRaporu(QStringLiteral("ArGenelMaasBordrosuIcmalA4"), icmal, std::move(ust), parent) {
  page().paperSize = rpt::A4;
  page().orientation = rpt::Orientation::Landscape;
  page().margins = {300, 0, 500, 0};
  printer().paperSize = rpt::A4;
  printer().orientation = rpt::Orientation::Landscape;
  setGrupSatirSayisi(kGrupSatirSayisi);

  pageHeader().height = 1780;
  ustBlokKur(kIcmalA4Genislik, false);
  Geometri g;
  g.baslikUst = 960;
  g.grupYuksekligi = 220;
  g.baslikYuksekligi = 800;
  g.detayYuksekligi = 380;
  g.toplamYuksekligi = 800;
  g.yazi = kIcmalA4Yazi;
  g.baslikYazisi = kIcmalA4Yazi;
  g.kaydirmaliGosterge = true;
  kolonlariKur(icmalA4Kolonlari(ustBilgi().asgariIstisnaYili()), g, false);
  imzaBloklariKur(QStringLiteral("DÜZENLEYEN"), kIcmalA4Genislik);
}

void ArGenelMaasBordrosuIcmalA4::bordroBasladi() {
  ctl(QStringLiteral("LblBaslik")).text = QStringLiteral("AYLIK MAAŞ BORDROSU");
  imzalariDoldur();
}
