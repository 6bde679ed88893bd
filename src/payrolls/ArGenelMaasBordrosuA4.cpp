#include "payrolls/ArGenelMaasBordrosuA4.h"

using namespace MaasBordrosu;

namespace {

using Kolon = BordroRaporu::Kolon;
using Alan = BordroRaporu::Alan;
using Tur = BordroRaporu::Tur;
using Toplam = BordroRaporu::Toplam;
using Rol = BordroRaporu::Rol;

constexpr int kGenislik = 16388;  // A4 landscape less the left margin
constexpr int kTutarGenisligi = 580;
constexpr double kBaslikYazisi = 6;

Alan metin(const char* ad, const QString& baslik, int kaynak) {
  return {QLatin1String(ad), baslik, Tur::Metin, {kaynak}, Toplam::Yok};
}
Alan tutar(const char* ad, const QString& baslik, QList<int> kaynak, Rol rol = Rol::Yok) {
  Alan a{QString::fromUtf8(ad), baslik, Tur::Tutar, std::move(kaynak), Toplam::Tutar};
  a.rol = rol;
  return a;
}
Kolon cift(Alan ust, Alan alt) { return {kTutarGenisligi, std::move(ust), std::move(alt), {}}; }

std::vector<Kolon> kolonlar(bool yeniDuzen, bool check1) {
  const QString ucretlinin = QStringLiteral("ÜCRETLİNİN");
  Alan yillik = tutar("fldYillikVergiMatrahi", QStringLiteral("Yıllık Ver. Matrahı"), {28});
  yillik.toplam = Toplam::Bos;
  Alan oyak = tutar("fldOyak", QStringLiteral("Oyak +Kflt. +Diğer"), {56});
  Alan bes = tutar("fldBES", QStringLiteral("BES Kesintisi"), {63});
  bes.toplamAdi = QStringLiteral("fldBESTop");
  Alan asgariDamga = tutar("fldİlacKefaletDiğer", yeniDuzen ? QStringLiteral("Asgari Dam İnd") : QString(),
                           {yeniDuzen ? 65 : 42});
  asgariDamga.baslikAdi = QStringLiteral("LBL_ASGARI_DAMGA");
  Alan asgariVergi =
      tutar("fldOgi", yeniDuzen ? QStringLiteral("Asgari Ver İnd") : QStringLiteral("Asgari Geçim İndirimi"),
            {yeniDuzen ? 66 : 45});
  asgariVergi.baslikAdi = QStringLiteral("LBL_ASGARI_VERGI");
  Alan hizmet = tutar("fldHizmetTazminati", QStringLiteral("Hizmet Tazminatı"), {21});
  hizmet.baslikAdi = QStringLiteral("lblHizmetTazminati");
  Alan ozelHizmet = tutar("fldOzelHizmetTazminati", QStringLiteral("Özel Hiz. Tazminatı"), {22});
  ozelHizmet.baslikAdi = QStringLiteral("lblOzelHizmetTazminati");
  QList<int> ekOdeme{59};
  if (check1) ekOdeme << 64;

  std::vector<Kolon> k = {
      {300, Alan{QStringLiteral("fldSiraNo"), QStringLiteral("Sıra No"), Tur::SiraNo, {}, Toplam::Yok}, {}, {}},
      {950, metin("fldVergiNo", QStringLiteral("T.C. Kimlik No"), 5),
       metin("fldSaymanlikNo", QStringLiteral("Saym. No"), 6), ucretlinin},
      {1400, metin("fldAdiSoyadi", QStringLiteral("Adı Soyadı"), 2), metin("fldGorevi", QStringLiteral("Görevi"), 4),
       ucretlinin},
      {380, {}, metin("fldMedeniHali", QStringLiteral("M.Hal"), 7), {}},
      {320, Alan{QStringLiteral("fldCocukSayisi_0_6"), QStringLiteral("0-6"), Tur::Sayi, {8}, Toplam::Sayi},
       Alan{QStringLiteral("fldCocukSayisi_7_18"), QStringLiteral("7-18"), Tur::Sayi, {55}, Toplam::Sayi},
       QStringLiteral("Çocuk")},
      {720, metin("fldMaasDereceKademe", QStringLiteral("Dr./Kd."), 9),
       Alan{QStringLiteral("fldMaasGostergeEkGosterge"), QStringLiteral("Göst.-Ek Göst."), Tur::Metin, {10},
            Toplam::Gosterge, {47, 48}},
       QStringLiteral("MAAŞ")},
      {720, metin("fldEmekliDereceKademe", QStringLiteral("Dr./Kd."), 11),
       Alan{QStringLiteral("fldEmekliGostergeEkGosterge"), QStringLiteral("Göst.-Ek Göst."), Tur::Metin, {12},
            Toplam::Gosterge, {49, 50}},
       QStringLiteral("EMEKLİ")},
      {330, Alan{QStringLiteral("fldKidemYili"), QStringLiteral("Kıdem"), Tur::Sayi, {51}, Toplam::Yok},
       Alan{QStringLiteral("fldRapor"), QStringLiteral("Rap Kes"), Tur::Sayi, {13}, Toplam::Yok}, {}},
      cift(tutar("fldGostergeTutari", QStringLiteral("Gösterge Tutarı"), {15}),
           tutar("fldEkGostergeTutari", QStringLiteral("Ek Gös. Tutarı"), {16})),
      cift(tutar("fldTabanAylik", QStringLiteral("Taban Aylık"), {14}),
           tutar("fldKidemAylik", QStringLiteral("Kıdem Aylık"), {17})),
      cift(tutar("fldEmekliDevletKurum", QStringLiteral("Emekli Dev.Kurum"), {18}),
           tutar("fldGirisArtis", QStringLiteral("İlk Giriş /%Artış"), {19})),
      cift(tutar("fldSaglikPrimiDevlet", QStringLiteral("Sağlık Primi Dev"), {61}),
           tutar("fldYanOdeme", QStringLiteral("Yan Ödeme"), {20})),
      cift(hizmet, ozelHizmet),
      cift(tutar("fldEkOdeme", QStringLiteral("Ek Ödeme"), ekOdeme),
           tutar("fldSendikaYardimi", QStringLiteral("Toplu Sözleşme Primi"), {60})),
      cift(tutar("fldLojmanTazminati", QStringLiteral("İlave Ödeme"), {25}),
           tutar("fldYabanciDilMakamTayin", QStringLiteral("Dil+Makm +Tay"), {24})),
      cift(tutar("fldAileCocukYardimi", QStringLiteral("Aile ve Çocuk Yar."), {26}),
           tutar("fldGelirlerToplami", QStringLiteral("Gelirler Toplamı"), {27})),
      cift(yillik, tutar("fldVergiIndirimleri", QStringLiteral("Vergi İndirimi"), {29})),
      cift(tutar("fldAylikVergiMatrahi", QStringLiteral("Aylık Vergi Matrahı"), {30}),
           tutar("fldGelirVergisi", QStringLiteral("Gelir Vergisi"), {31})),
      cift(tutar("fldDamgaVergisi", QStringLiteral("Damga Vergisi"), {32}, Rol::Damga),
           tutar("fldLojmanKesintisi", QStringLiteral("Lojman Kesinti"), {36})),
      cift(tutar("fldEmekliDevletKesintisi", QStringLiteral("Emekli Devlet"), {33}),
           tutar("fldEmekliKisiKesintisi", QStringLiteral("Emekli Şahıs"), {34})),
      cift(tutar("fldSaglikPrimiKurum", QStringLiteral("Sağlık Primi Dev"), {61}),
           tutar("fldSaglikPrimiKişi", QStringLiteral("Sağlık Primi Kişi"), {62})),
      cift(tutar("fldGirisArtisKesintisi", QStringLiteral("İlk Giriş /% Artış"), {35}),
           tutar("fldIlksanAidati", QStringLiteral("İlksan Aidatı"), {38})),
      cift(tutar("fldSendikaAidati", QStringLiteral("Sendika Aidatı"), {37}),
           tutar("fldAskerlikKesintisi", QStringLiteral("Askerlik Kesinti"), {39})),
      cift(tutar("fldIcraKesintisi", QStringLiteral("İcra Kesinti"), {40}),
           tutar("fldNafakaKesintisi", QStringLiteral("Nafaka Kesinti"), {41})),
      cift(oyak, bes),
      cift(asgariDamga, asgariVergi),
      cift(tutar("fldKesintilerToplami", QStringLiteral("Kesinti Toplamı"), {43}, Rol::Kesinti),
           tutar("fldNetEleGecen", QStringLiteral("Bordro Net Ele Geçen"), {44}, Rol::Net)),
  };
  k.back().genislik += 240;  // the last totals have no neighbour to spread into
  return k;
}

}  // namespace

ArGenelMaasBordrosuA4::ArGenelMaasBordrosuA4(const mvx::grid::Sheet& vspBilgiler, BordroUstBilgisi ust, bool check1,
                                             QObject* parent)
    : BordroRaporu(QStringLiteral("ArGenelMaasBordrosuA4"), vspBilgiler, std::move(ust), parent),
      yeniDuzen_(ustBilgi().yil.trimmed().toInt() >= 2022) {
  page().paperSize = rpt::A4;
  page().orientation = rpt::Orientation::Landscape;
  page().margins = {450, 0, 500, 0};
  printer().paperSize = rpt::A4;
  printer().orientation = rpt::Orientation::Landscape;
  setGrupSatirSayisi(kGrupSatirSayisi);

  pageHeader().height = 1780;
  ustBlokKur(kGenislik, true);
  Geometri g;
  g.baslikUst = 960;
  g.grupYuksekligi = 220;
  g.baslikYuksekligi = 800;
  g.detayYuksekligi = 370;
  g.toplamYuksekligi = 800;
  g.eksiYuksekligi = 400;
  g.yazi = 5.5;
  g.baslikYazisi = kBaslikYazisi;
  kolonlariKur(kolonlar(yeniDuzen_, check1), g, true);
  onayVeKapanisKur(kGenislik);
}

void ArGenelMaasBordrosuA4::bordroBasladi() {
  ctl(QStringLiteral("TxtKurumAdi")).text = ustBilgi().kurumAdi;
  ctl(QStringLiteral("LblBaslik")).text = baslikMetni(QStringLiteral("MAAŞ BORDROSU"), Baslik);
  // The month's names of compensations 3 and 4 head their columns (empty when there is none).
  for (const auto& [ad, metin] : {std::pair{QStringLiteral("lblHizmetTazminati"), ustBilgi().tazminat3Adi},
                                  std::pair{QStringLiteral("lblOzelHizmetTazminati"), ustBilgi().tazminat4Adi}}) {
    rpt::Control& baslik = ctl(ad);
    baslik.text = metin;
    baslik.font.size = kBaslikYazisi;
    baslikSigdir(baslik);
  }
  setEksiTerfiSatiri(blnTekTerfiVar);
}
