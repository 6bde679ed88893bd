#include "payrolls/ArGenelMaasBordrosuIcmal.h"

using namespace MaasBordrosu;

namespace {

using Kolon = BordroRaporu::Kolon;
using Alan = BordroRaporu::Alan;
using Tur = BordroRaporu::Tur;
using Toplam = BordroRaporu::Toplam;

constexpr int kGenislik = 23361;
constexpr int kTutarGenisligi = 545;

Kolon tutar(const char* ad, const QString& baslik, QList<int> kaynak, const QString& grup = {}) {
  return {kTutarGenisligi, Alan{QString::fromUtf8(ad), baslik, Tur::Tutar, std::move(kaynak), Toplam::Tutar}, {}, grup};
}
Kolon duz(const char* ad, const QString& baslik, int kaynak, Toplam toplam) {
  return {kTutarGenisligi, Alan{QString::fromUtf8(ad), baslik, Tur::Duz, {kaynak}, toplam}, {}, {}};
}

std::vector<Kolon> kolonlar() {
  const QString kesenek = QStringLiteral("EMEKLİ KESENEKLERİ");
  std::vector<Kolon> k = {
      {280, Alan{QStringLiteral("fldSiraNo"), QStringLiteral("Sr No"), Tur::SiraNo, {}, Toplam::Yok}, {}, {}},
      {450, Alan{QStringLiteral("fldKurumNo"), QStringLiteral("Kurum No"), Tur::Metin, {5}, Toplam::Yok}, {}, {}},
      {1620, Alan{QStringLiteral("fldKurumAdi"), QStringLiteral("Kurum Adı"), Tur::Metin, {2}, Toplam::Yok}, {}, {}},
      {850,
       Alan{QStringLiteral("fldMaasGostergeEkGosterge"), QStringLiteral("Maaş Gösterge - EkGösterge"), Tur::Metin, {10},
            Toplam::Gosterge, {47, 48}},
       {}, {}},
      {850,
       Alan{QStringLiteral("fldEmekliGostergeEkGosterge"), QStringLiteral("Emekli Gösterge - EkGösterge"), Tur::Metin,
            {12}, Toplam::Gosterge, {49, 50}},
       {}, {}},
      {300, Alan{QStringLiteral("fldRapor"), QStringLiteral("Rapor"), Tur::Duz, {13}, Toplam::Bos}, {}, {}},
      tutar("fldTabanAylik", QStringLiteral("Taban Aylık"), {14}),
      tutar("fldGostergeTutari", QStringLiteral("Gösterge Tutarı"), {15}),
      tutar("fldEkGostergeTutari", QStringLiteral("Ek Gösterge Tutarı"), {16}),
      tutar("fldKidemAylik", QStringLiteral("Kıdem Aylık"), {17}),
      tutar("fldEmekliDevletKurum", QStringLiteral("Emekli Devlet Kurum"), {18}),
      tutar("fldGirisArtis", QStringLiteral("İlk Giriş /%100 Artış"), {19}),
      tutar("fldYanOdeme", QStringLiteral("Yan Ödeme"), {20}),
      tutar("fldHizmetTazminati", QStringLiteral("Hizmet Tazminatı"), {21}),
      tutar("fldOzelHizmetTazminati", QStringLiteral("Özel Hizmet Tazminatı"), {22}),
      tutar("fldOzellestirmeFarki", QStringLiteral("Özelleştirme Farkı"), {23}),
      tutar("fldYabanciDilMakamTayin", QStringLiteral("Yab.Dil +Makm +Tayın"), {24, 60}),
      tutar("fldLojmanTazminati", QStringLiteral("Ek Tazm."), {25, 59}),
      tutar("fldAileCocukYardimi", QStringLiteral("Aile ve Çocuk Yardımı"), {26}),
      tutar("fldGelirlerToplami", QStringLiteral("Gelirler Toplamı"), {27}),
      tutar("fldYillikVergiMatrahi", QStringLiteral("Yıllık Vergi Matrahı"), {28}),
      tutar("fldVergiIndirimleri", QStringLiteral("Vergi İndirim Toplamı"), {29}),
      tutar("fldAylikVergiMatrahi", QStringLiteral("Aylık Vergi Matrahı"), {30}),
      tutar("fldGelirVergisi", QStringLiteral("Gelir Vergisi"), {31}),
      tutar("fldDamgaVergisi", QStringLiteral("Damga Vergisi"), {32}),
      tutar("fldEmekliDevletKesintisi", QStringLiteral("Emekli Devlet"), {33}, kesenek),
      tutar("fldEmekliKisiKesintisi", QStringLiteral("Emekli Şahıs"), {34}, kesenek),
      tutar("fldGirisArtisKesintisi", QStringLiteral("İlk Giriş /% Artış"), {35}, kesenek),
      tutar("fldLojmanKesintisi", QStringLiteral("Lojman Kesinti"), {36}),
      tutar("fldSendikaAidati", QStringLiteral("Sendika Aidatı"), {37}),
      tutar("fldIlksanAidati", QStringLiteral("İlksan Aidatı"), {38}),
      tutar("fldAskerlikKesintisi", QStringLiteral("Askerlik Kesinti"), {39}),
      tutar("fldIcraKesintisi", QStringLiteral("İcra Kesinti"), {40}),
      tutar("fldNafakaKesintisi", QStringLiteral("Nafaka Kesinti"), {41}),
      // The caption names the other deductions too: column 56 is printed with the pharmacy's.
      tutar("fldİlacKefaletDiğer", QStringLiteral("İlaç K. +Keflt. +Diğer"), {42, 56}),
      tutar("fldKesintilerToplami", QStringLiteral("Kesintiler Toplamı"), {43}),
      tutar("fldNetEleGecen", QStringLiteral("Bordro Net Ele Geçen"), {44}),
      duz("fldOgi", QStringLiteral("Özel Gider İndirimi Brüt"), 52, Toplam::Tutar),
      duz("fldOgiDamga", QStringLiteral("Özel Gider İndirimi Damga"), 53, Toplam::Bos),
      tutar("fldNetOdenecek", QStringLiteral("Ödenen Net Tutar"), {46}),
  };
  k.back().genislik += 380;  // the last total has no neighbour to spread into
  return k;
}

}  // namespace

ArGenelMaasBordrosuIcmal::ArGenelMaasBordrosuIcmal(const mvx::grid::Sheet& icmal, BordroUstBilgisi ust, QObject* parent)
    : BordroRaporu(QStringLiteral("ArGenelMaasBordrosuIcmal"), icmal, std::move(ust), parent) {
  page().paperSize = rpt::A3;
  page().orientation = rpt::Orientation::Landscape;
  page().margins = {450, 0, 500, 0};
  printer().paperSize = rpt::A3;
  printer().orientation = rpt::Orientation::Landscape;
  setGrupSatirSayisi(kGrupSatirSayisi);

  pageHeader().height = 2170;
  ustBlokKur(kGenislik, false);
  Geometri g;
  g.baslikUst = 1000;
  g.grupYuksekligi = 260;
  g.baslikYuksekligi = 1150;
  g.detayYuksekligi = 250;
  g.toplamYuksekligi = 400;
  g.yazi = 5.5;
  kolonlariKur(kolonlar(), g, false);
  imzaBloklariKur(QStringLiteral("DÜENLEYEN"), kGenislik);
}

void ArGenelMaasBordrosuIcmal::bordroBasladi() {
  ctl(QStringLiteral("LblBaslik")).text = QStringLiteral("AYLIK MAAŞ BORDROSU İCMALİ");
  imzalariDoldur();
}
