#include "payrolls/ArGenelMaasBordrosuIcmalA4.h"

using namespace MaasBordrosu;

namespace {

using Kolon = BordroRaporu::Kolon;
using Alan = BordroRaporu::Alan;
using Tur = BordroRaporu::Tur;
using Toplam = BordroRaporu::Toplam;

constexpr int kGenislik = 16388;
constexpr int kTutarGenisligi = 700;

Alan tutar(const char* ad, const QString& baslik, QList<int> kaynak) {
  return {QString::fromUtf8(ad), baslik, Tur::Tutar, std::move(kaynak), Toplam::Tutar};
}
Kolon cift(Alan ust, Alan alt) { return {kTutarGenisligi, std::move(ust), std::move(alt), {}}; }
Kolon tek(Alan ust) { return {kTutarGenisligi, std::move(ust), {}, {}}; }

std::vector<Kolon> kolonlar() {
  std::vector<Kolon> k = {
      {280, Alan{QStringLiteral("fldSiraNo"), QStringLiteral("Sr No"), Tur::SiraNo, {}, Toplam::Yok}, {}, {}},
      {450, Alan{QStringLiteral("fldKurumNo"), QStringLiteral("Kurum No"), Tur::Metin, {5}, Toplam::Yok}, {}, {}},
      {1580, Alan{QStringLiteral("fldKurumAdi"), QStringLiteral("Adı Soyadı"), Tur::Metin, {2}, Toplam::Yok}, {}, {}},
      {900,
       Alan{QStringLiteral("fldMaasGostergeEkGosterge"), QStringLiteral("Maaş Gös.-EkGös."), Tur::Metin, {10},
            Toplam::Gosterge, {47, 48}},
       Alan{QStringLiteral("fldEmekliGostergeEkGosterge"), QStringLiteral("Emekli Gös.-EkGös."), Tur::Metin, {12},
            Toplam::Gosterge, {49, 50}},
       {}},
      {350, Alan{QStringLiteral("fldRapor"), QStringLiteral("Rapor Kesinti"), Tur::Duz, {13}, Toplam::Bos}, {}, {}},
      cift(tutar("fldGostergeTutari", QStringLiteral("Gösterge Tutarı"), {15}),
           tutar("fldEkGostergeTutari", QStringLiteral("Ek Gös. Tutarı"), {16})),
      cift(tutar("fldTabanAylik", QStringLiteral("Taban Aylık"), {14}),
           tutar("fldKidemAylik", QStringLiteral("Kıdem Aylık"), {17})),
      cift(tutar("fldEmekliDevletKurum", QStringLiteral("Emekli Dev.Kurum"), {18}),
           tutar("fldGirisArtis", QStringLiteral("İlk Giriş /%Artış"), {19})),
      cift(tutar("fldYanOdeme", QStringLiteral("Yan Ödeme"), {20}),
           tutar("fldOzellestirmeFarki", QStringLiteral("Özelleştirme Farkı"), {23})),
      cift(tutar("fldHizmetTazminati", QStringLiteral("Hizmet Tazminatı"), {21}),
           tutar("fldOzelHizmetTazminati", QStringLiteral("Özel Hiz. Tazminatı"), {22})),
      cift(tutar("fldLojmanTazminati", QStringLiteral("Ek Tazm."), {25}),
           tutar("fldYabanciDilMakamTayin", QStringLiteral("Dil+Mak +Tayın"), {24})),
      cift(tutar("fldAileCocukYardimi", QStringLiteral("Aile ve Çocuk Yar."), {26}),
           tutar("fldGelirlerToplami", QStringLiteral("Gelirler Toplamı"), {27})),
      cift(tutar("fldYillikVergiMatrahi", QStringLiteral("Yıllık Vergi Matrahı"), {28}),
           tutar("fldVergiIndirimleri", QStringLiteral("Vergi İndirimi"), {29})),
      cift(tutar("fldAylikVergiMatrahi", QStringLiteral("Aylık Vergi Matrahı"), {30}),
           tutar("fldGelirVergisi", QStringLiteral("Gelir Vergisi"), {31})),
      cift(tutar("fldDamgaVergisi", QStringLiteral("Damga Vergisi"), {32}),
           tutar("fldLojmanKesintisi", QStringLiteral("Lojman Kesinti"), {36})),
      cift(tutar("fldEmekliDevletKesintisi", QStringLiteral("Emekli Devlet"), {33}),
           tutar("fldEmekliKisiKesintisi", QStringLiteral("Emekli Şahıs"), {34})),
      cift(tutar("fldGirisArtisKesintisi", QStringLiteral("İlk Giriş /% Artış"), {35}),
           tutar("fldIlksanAidati", QStringLiteral("İlksan Aidatı"), {38})),
      cift(tutar("fldSendikaAidati", QStringLiteral("Sendika Aidatı"), {37}),
           tutar("fldAskerlikKesintisi", QStringLiteral("Askerlik Kesinti"), {39})),
      cift(tutar("fldIcraKesintisi", QStringLiteral("İcra Kesinti"), {40}),
           tutar("fldNafakaKesintisi", QStringLiteral("Nafaka Kesinti"), {41})),
      // The caption names the other deductions too: column 56 is printed with the private pension's.
      cift(tutar("fldİlacKefaletDiğer", QStringLiteral("BES+Kflt. +Diğer"), {42, 63, 56}),
           tutar("fldKesintilerToplami", QStringLiteral("Kesinti Toplamı"), {43})),
      tek(tutar("fldNetEleGecen", QStringLiteral("Bordro Net Ele Geçen"), {44})),
      tek(tutar("fldOgi", QStringLiteral("Özel Gider İndirimi"), {45})),
      tek(tutar("fldNetOdenecek", QStringLiteral("Ödenen Net Tutar"), {46})),
  };
  k.back().genislik += 220;  // the last total has no neighbour to spread into
  return k;
}

}  // namespace

ArGenelMaasBordrosuIcmalA4::ArGenelMaasBordrosuIcmalA4(const mvx::grid::Sheet& icmal, BordroUstBilgisi ust,
                                                       QObject* parent)
    : BordroRaporu(QStringLiteral("ArGenelMaasBordrosuIcmalA4"), icmal, std::move(ust), parent) {
  page().paperSize = rpt::A4;
  page().orientation = rpt::Orientation::Landscape;
  page().margins = {450, 0, 500, 0};
  printer().paperSize = rpt::A4;
  printer().orientation = rpt::Orientation::Landscape;
  setGrupSatirSayisi(kGrupSatirSayisi);

  pageHeader().height = 1780;
  ustBlokKur(kGenislik, false);
  Geometri g;
  g.baslikUst = 960;
  g.grupYuksekligi = 220;
  g.baslikYuksekligi = 800;
  g.detayYuksekligi = 380;
  g.toplamYuksekligi = 800;
  g.yazi = 5.5;
  kolonlariKur(kolonlar(), g, false);
  imzaBloklariKur(QStringLiteral("DÜZENLEYEN"), kGenislik);
}

void ArGenelMaasBordrosuIcmalA4::bordroBasladi() {
  ctl(QStringLiteral("LblBaslik")).text = QStringLiteral("AYLIK MAAŞ BORDROSU");
  imzalariDoldur();
}
