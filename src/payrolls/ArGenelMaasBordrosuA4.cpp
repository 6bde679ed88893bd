#include "payrolls/ArGenelMaasBordrosuA4.h"

using namespace MaasBordrosu;

namespace {

using Kolon = BordroRaporu::Kolon;
using Alan = BordroRaporu::Alan;
using Tur = BordroRaporu::Tur;
using Toplam = BordroRaporu::Toplam;
using Rol = BordroRaporu::Rol;

// The room of landscape A4 inside the 300 twips every printer prints (16838 less twice 300), so
// the page is printed as laid out, not scaled down: at 5 points (the least this payroll prints, its
// twenty amount columns could not hold a five-digit amount at 6) a 562-twip column holds a
// six-digit amount whole, the year's tax base 660 a seven-digit one. The name takes two lines over
// a duty of one (a name of 31 capitals, a duty of the 30 letters a record keeps), the marital status
// holds "Bekar(Boş)"; the identity number, the children, the grades and the service years give up
// the room, each still holding its widest value at 5 points.
constexpr int kA4Genislik = 16238;
constexpr int kA4TutarGenisligi = 562;
constexpr int kA4YillikMatrahGenisligi = 660;
constexpr int kA4AdGenisligi = 1380;
constexpr int kA4AdYuksekligi = 245;  // two lines of 5 points; the duty's line under them
constexpr double kBaslikYazisi = 6;

Alan a4Metin(const char* ad, const QString& baslik, int kaynak) {
  return {QLatin1String(ad), baslik, Tur::Metin, {kaynak}, Toplam::Yok};
}
Alan a4Tutar(const char* ad, const QString& baslik, QList<int> kaynak, Rol rol = Rol::Yok) {
  Alan a{QString::fromUtf8(ad), baslik, Tur::Tutar, std::move(kaynak), Toplam::Tutar};
  a.rol = rol;
  return a;
}
Kolon cift(Alan ust, Alan alt) { return {kA4TutarGenisligi, std::move(ust), std::move(alt), {}}; }

std::vector<Kolon> kolonlar(bool yeniDuzen, bool check1) {
  const QString ucretlinin = QStringLiteral("ÜCRETLİNİN");
  Alan yillik = a4Tutar("fldYillikVergiMatrahi", QStringLiteral("Yıllık Ver. Matrahı"), {28});
  yillik.toplam = Toplam::Bos;
  Alan oyak = a4Tutar("fldOyak", QStringLiteral("Oyak +Kflt. +Diğer"), {56});
  Alan bes = a4Tutar("fldBES", QStringLiteral("BES Kesintisi"), {63});
  bes.toplamAdi = QStringLiteral("fldBESTop");
  Alan asgariDamga = a4Tutar("fldİlacKefaletDiğer", yeniDuzen ? QStringLiteral("Asgari Dam İnd") : QString(),
                           {yeniDuzen ? 65 : 42});
  asgariDamga.baslikAdi = QStringLiteral("LBL_ASGARI_DAMGA");
  Alan asgariVergi =
      a4Tutar("fldOgi", yeniDuzen ? QStringLiteral("Asgari Ver İnd") : QStringLiteral("Asgari Geçim İndirimi"),
            {yeniDuzen ? 66 : 45});
  asgariVergi.baslikAdi = QStringLiteral("LBL_ASGARI_VERGI");
  Alan hizmet = a4Tutar("fldHizmetTazminati", QStringLiteral("Hizmet Tazminatı"), {21});
  hizmet.baslikAdi = QStringLiteral("lblHizmetTazminati");
  Alan ozelHizmet = a4Tutar("fldOzelHizmetTazminati", QStringLiteral("Özel Hiz. Tazminatı"), {22});
  ozelHizmet.baslikAdi = QStringLiteral("lblOzelHizmetTazminati");
  QList<int> ekOdeme{59};
  if (check1) ekOdeme << 64;
  // What a line's gross (column 27) and deductions total (column 43) hold beyond the fields
  // printed: "Diğer Ödemeler" and "Diğer Kesintiler", so that every total adds up as printed.
  Alan digerOdemeler = a4Tutar("fldDigerOdemeler", QStringLiteral("Diğer Ödemeler"), {27});
  digerOdemeler.dusulenler = {
      QStringLiteral("fldGostergeTutari"), QStringLiteral("fldEkGostergeTutari"), QStringLiteral("fldTabanAylik"),
      QStringLiteral("fldKidemAylik"), QStringLiteral("fldEmekliDevletKurum"), QStringLiteral("fldGirisArtis"),
      QStringLiteral("fldSaglikPrimiDevlet"), QStringLiteral("fldYanOdeme"), QStringLiteral("fldHizmetTazminati"),
      QStringLiteral("fldOzelHizmetTazminati"), QStringLiteral("fldEkOdeme"), QStringLiteral("fldSendikaYardimi"),
      QStringLiteral("fldLojmanTazminati"), QStringLiteral("fldYabanciDilMakamTayin"), QStringLiteral("fldAileCocukYardimi")};
  Alan digerKesintiler = a4Tutar("fldDigerKesintiler", QStringLiteral("Diğer Kesintiler"), {43});
  digerKesintiler.dusulenler = {
      QStringLiteral("fldGelirVergisi"), QStringLiteral("fldDamgaVergisi"), QStringLiteral("fldLojmanKesintisi"),
      QStringLiteral("fldEmekliDevletKesintisi"), QStringLiteral("fldEmekliKisiKesintisi"),
      QStringLiteral("fldSaglikPrimiKurum"), QStringLiteral("fldSaglikPrimiKişi"), QStringLiteral("fldGirisArtisKesintisi"),
      QStringLiteral("fldIlksanAidati"), QStringLiteral("fldSendikaAidati"), QStringLiteral("fldAskerlikKesintisi"),
      QStringLiteral("fldIcraKesintisi"), QStringLiteral("fldNafakaKesintisi"), QStringLiteral("fldOyak"),
      QStringLiteral("fldBES")};
  // Before 2022 the pair under the minimum-wage headings holds the pharmacy deduction.
  if (!yeniDuzen) digerKesintiler.dusulenler << QStringLiteral("fldİlacKefaletDiğer");

  std::vector<Kolon> k = {
      {300, Alan{QStringLiteral("fldSiraNo"), QStringLiteral("Sıra No"), Tur::SiraNo, {}, Toplam::Yok}, {}, {}},
      {680, a4Metin("fldVergiNo", QStringLiteral("T.C. Kimlik No"), 5),
       a4Metin("fldSaymanlikNo", QStringLiteral("Saym. No"), 6), ucretlinin},
      {kA4AdGenisligi, a4Metin("fldAdiSoyadi", QStringLiteral("Adı Soyadı"), 2),
       a4Metin("fldGorevi", QStringLiteral("Görevi"), 4), ucretlinin, kA4AdYuksekligi},
      {570, {}, a4Metin("fldMedeniHali", QStringLiteral("M.Hal"), 7), {}},
      {370, Alan{QStringLiteral("fldCocukSayisi_0_6"), QStringLiteral("0-6"), Tur::Sayi, {8}, Toplam::Sayi},
       Alan{QStringLiteral("fldCocukSayisi_7_18"), QStringLiteral("7-18"), Tur::Sayi, {55}, Toplam::Sayi},
       QStringLiteral("Çocuk")},
      {540, a4Metin("fldMaasDereceKademe", QStringLiteral("Dr./Kd."), 9),
       // An indicator is a rate, not an amount: the total row adds none up.
       Alan{QStringLiteral("fldMaasGostergeEkGosterge"), QStringLiteral("Göst.-Ek Göst."), Tur::Metin, {10},
            Toplam::Yok},
       QStringLiteral("MAAŞ")},
      {540, a4Metin("fldEmekliDereceKademe", QStringLiteral("Dr./Kd."), 11),
       Alan{QStringLiteral("fldEmekliGostergeEkGosterge"), QStringLiteral("Göst.-Ek Göst."), Tur::Metin, {12},
            Toplam::Yok},
       QStringLiteral("EMEKLİ")},
      {370, Alan{QStringLiteral("fldKidemYili"), QStringLiteral("Kıdem"), Tur::Sayi, {51}, Toplam::Yok},
       Alan{QStringLiteral("fldRapor"), QStringLiteral("Rap Kes"), Tur::Sayi, {13}, Toplam::Yok}, {}},
      cift(a4Tutar("fldGostergeTutari", QStringLiteral("Gösterge Tutarı"), {15}),
           a4Tutar("fldEkGostergeTutari", QStringLiteral("Ek Gös. Tutarı"), {16})),
      cift(a4Tutar("fldTabanAylik", QStringLiteral("Taban Aylık"), {14}),
           a4Tutar("fldKidemAylik", QStringLiteral("Kıdem Aylık"), {17})),
      cift(a4Tutar("fldEmekliDevletKurum", QStringLiteral("Emekli Dev. Kurum"), {18}),
           a4Tutar("fldGirisArtis", QStringLiteral("İlk Giriş /%Artış"), {19})),
      cift(a4Tutar("fldSaglikPrimiDevlet", QStringLiteral("Sağlık Primi Dev"), {61}),
           a4Tutar("fldYanOdeme", QStringLiteral("Yan Ödeme"), {20})),
      cift(hizmet, ozelHizmet),
      cift(a4Tutar("fldEkOdeme", QStringLiteral("Ek Ödeme"), ekOdeme),
           a4Tutar("fldSendikaYardimi", QStringLiteral("Toplu Sözleşme Primi"), {60})),
      cift(a4Tutar("fldLojmanTazminati", QStringLiteral("İlave Ödeme"), {25}),
           a4Tutar("fldYabanciDilMakamTayin", QStringLiteral("Dil+Makm +Tay"), {24})),
      cift(a4Tutar("fldAileCocukYardimi", QStringLiteral("Aile ve Çocuk Yar."), {26}),
           a4Tutar("fldGelirlerToplami", QStringLiteral("Gelirler Toplamı"), {27})),
      {kA4YillikMatrahGenisligi, yillik, a4Tutar("fldVergiIndirimleri", QStringLiteral("Vergi İndirimi"), {29}), {}},
      cift(a4Tutar("fldAylikVergiMatrahi", QStringLiteral("Aylık Vergi Matrahı"), {30}),
           a4Tutar("fldGelirVergisi", QStringLiteral("Gelir Vergisi"), {31})),
      cift(a4Tutar("fldDamgaVergisi", QStringLiteral("Damga Vergisi"), {32}, Rol::Damga),
           a4Tutar("fldLojmanKesintisi", QStringLiteral("Lojman Kesinti"), {36})),
      cift(a4Tutar("fldEmekliDevletKesintisi", QStringLiteral("Emekli Devlet"), {33}),
           a4Tutar("fldEmekliKisiKesintisi", QStringLiteral("Emekli Şahıs"), {34})),
      cift(a4Tutar("fldSaglikPrimiKurum", QStringLiteral("Sağlık Primi Dev"), {61}),
           a4Tutar("fldSaglikPrimiKişi", QStringLiteral("Sağlık Primi Kişi"), {62})),
      cift(a4Tutar("fldGirisArtisKesintisi", QStringLiteral("İlk Giriş /% Artış"), {35}),
           a4Tutar("fldIlksanAidati", QStringLiteral("İlksan Aidatı"), {38})),
      cift(a4Tutar("fldSendikaAidati", QStringLiteral("Sendika Aidatı"), {37}),
           a4Tutar("fldAskerlikKesintisi", QStringLiteral("Askerlik Kesinti"), {39})),
      cift(a4Tutar("fldIcraKesintisi", QStringLiteral("İcra Kesinti"), {40}),
           a4Tutar("fldNafakaKesintisi", QStringLiteral("Nafaka Kesinti"), {41})),
      cift(oyak, bes),
      cift(asgariDamga, asgariVergi),
      cift(digerOdemeler, digerKesintiler),
      cift(a4Tutar("fldKesintilerToplami", QStringLiteral("Kesinti Toplamı"), {43}, Rol::Kesinti),
           a4Tutar("fldNetEleGecen", QStringLiteral("Bordro Net Ele Geçen"), {44}, Rol::Net)),
  };
  k.back().genislik += 140;  // the last totals (eight digits) have no neighbour to spread into
  return k;
}

}  // namespace

ArGenelMaasBordrosuA4::ArGenelMaasBordrosuA4(const mvx::grid::Sheet& vspBilgiler, BordroUstBilgisi ust, bool check1,
                                             QObject* parent)
    : BordroRaporu(QStringLiteral("ArGenelMaasBordrosuA4"), vspBilgiler, std::move(ust), parent),
      yeniDuzen_(ustBilgi().asgariIstisnaYili()) {
  page().paperSize = rpt::A4;
  page().orientation = rpt::Orientation::Landscape;
  page().margins = {300, 0, 500, 0};
  printer().paperSize = rpt::A4;
  printer().orientation = rpt::Orientation::Landscape;
  setGrupSatirSayisi(kGrupSatirSayisi);

  pageHeader().height = 1780;
  ustBlokKur(kA4Genislik, true);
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
  onayVeKapanisKur(kA4Genislik);
}

void ArGenelMaasBordrosuA4::bordroBasladi() {
  ctl(QStringLiteral("TxtKurumAdi")).text = ustBilgi().kurumAdi;
  ctl(QStringLiteral("LblBaslik")).text = baslikMetni(QStringLiteral("MAAŞ BORDROSU"), Baslik);
  // The month's names of compensations 3 and 4 head their columns (empty when there is none).
  for (const auto& [ad, a4Metin] : {std::pair{QStringLiteral("lblHizmetTazminati"), ustBilgi().tazminat3Adi},
                                  std::pair{QStringLiteral("lblOzelHizmetTazminati"), ustBilgi().tazminat4Adi}}) {
    rpt::Control& baslik = ctl(ad);
    baslik.text = a4Metin;
    baslik.font.size = kBaslikYazisi;
    baslikSigdir(baslik);
  }
  setEksiTerfiSatiri(blnTekTerfiVar);
}
