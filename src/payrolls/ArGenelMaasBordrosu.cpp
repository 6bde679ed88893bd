#include "payrolls/ArGenelMaasBordrosu.h"

using namespace MaasBordrosu;

namespace {

using Kolon = BordroRaporu::Kolon;
using Alan = BordroRaporu::Alan;
using Tur = BordroRaporu::Tur;
using Toplam = BordroRaporu::Toplam;
using Rol = BordroRaporu::Rol;

// The room of landscape A3 inside the 300 twips every printer prints (23811 less twice 300), so the
// page is printed as laid out, not scaled down. At 6 points an amount column holds a five-digit
// amount (620 twips, the width its captions' longest words need too), the gross, the tax base, the
// deductions and the net a six-digit one (665), the year's tax base a seven-digit one (765); two
// amounts that stand next to each other share a column where the page would not hold them side by
// side, so the name column holds a long name at 6 points.
constexpr int kGenislik = 23211;
constexpr int kTutarGenisligi = 620;
constexpr int kAltiHane = 665;
constexpr int kYediHane = 765;

Alan metin(const char* ad, const QString& baslik, int kaynak) {
  return {QLatin1String(ad), baslik, Tur::Metin, {kaynak}, Toplam::Yok};
}
Kolon tutar(const char* ad, const QString& baslik, QList<int> kaynak, Rol rol = Rol::Yok, const QString& grup = {},
            int genislik = kTutarGenisligi) {
  Kolon k{genislik, Alan{QString::fromUtf8(ad), baslik, Tur::Tutar, std::move(kaynak), Toplam::Tutar}, {}, grup};
  k.ust->rol = rol;
  return k;
}
// The minimum-wage exemptions of the income tax (column 66) over that of the stamp duty (65).
Kolon asgariIstisnalari() {
  Kolon k = BordroRaporu::altinda(tutar("fldOgi", QStringLiteral("Asgari Ver İnd"), {66}), "fldAsgariDamgaIstisnasi",
                                  QStringLiteral("Asgari Dam İnd"), {65});
  k.ust->baslikAdi = QStringLiteral("LBL_ASGARI_VERGI");
  k.alt->baslikAdi = QStringLiteral("LBL_ASGARI_DAMGA");
  return k;
}
// A column of two amounts: `ust` over the amount `ad` of the grid columns `kaynak`.
Kolon ustte(Kolon ust, const char* ad, const QString& baslik, QList<int> kaynak, Rol rol = Rol::Yok) {
  Kolon k = BordroRaporu::altinda(std::move(ust), ad, baslik, std::move(kaynak));
  k.alt->rol = rol;
  return k;
}

// Under the minimum-wage exemption's rules (from 2022) the column of the minimum living allowance
// shows, as the A4 payroll does, the income tax and the stamp duty the exemption took: the page
// keeps its width.
std::vector<Kolon> kolonlar(bool yeniDuzen) {
  const QString ucretlinin = QStringLiteral("ÜCRETLİNİN"), cocuk = QStringLiteral("Çocuk S."),
                kesenek = QStringLiteral("EMEKLİ KESENEKLERİ");
  std::vector<Kolon> k = {
      {300, Alan{QStringLiteral("fldSiraNo"), QStringLiteral("Sr No"), Tur::SiraNo, {}, Toplam::Yok}, {}, {}},
      {820, metin("fldVergiNo", QStringLiteral("TC.KimlikNo"), 5), metin("fldSaymanlikNo", QStringLiteral("Saym. No"), 6),
       ucretlinin},
      // What the page leaves: a name or a duty of some thirty letters at 6 points.
      {2911, metin("fldAdiSoyadi", QStringLiteral("Adı Soyadı"), 2), metin("fldGorevi", QStringLiteral("Görevi"), 4),
       ucretlinin},
      {665, metin("fldMedeniHali", QStringLiteral("M.Hal"), 7), {}, {}},  // "Bekar(Boş)"
      {310, Alan{QStringLiteral("fldCocukSayisi_0_6"), QStringLiteral("0-6"), Tur::Sayi, {8}, Toplam::Sayi}, {}, cocuk},
      {310, Alan{QStringLiteral("fldCocukSayisi_7_18"), QStringLiteral("7-18"), Tur::Sayi, {55}, Toplam::Sayi}, {}, cocuk},
      {660, metin("fldMaasDereceKademe", QStringLiteral("Dr./Kd."), 9),
       Alan{QStringLiteral("fldMaasGostergeEkGosterge"), QStringLiteral("Göst.-Ek Göst."), Tur::Metin, {10},
            Toplam::Gosterge, {47, 48}},
       QStringLiteral("MAAŞ")},
      {660, metin("fldEmekliDereceKademe", QStringLiteral("Dr./Kd."), 11),
       Alan{QStringLiteral("fldEmekliGostergeEkGosterge"), QStringLiteral("Göst.-Ek Göst."), Tur::Metin, {12},
            Toplam::Gosterge, {49, 50}},
       QStringLiteral("EMEKLİ")},
      {430, Alan{QStringLiteral("fldKidemYili"), QStringLiteral("Kıdem"), Tur::Sayi, {51}, Toplam::Yok},
       Alan{QStringLiteral("fldRapor"), QStringLiteral("Rapor"), Tur::Sayi, {13}, Toplam::Bos}, {}},
      tutar("fldTabanAylik", QStringLiteral("Taban Aylık"), {14}),
      ustte(tutar("fldGostergeTutari", QStringLiteral("Gösterge Tutarı"), {15}), "fldEkGostergeTutari",
            QStringLiteral("Ek Gösterge Tutarı"), {16}),
      tutar("fldKidemAylik", QStringLiteral("Kıdem Aylık"), {17}),
      BordroRaporu::altinda(tutar("fldEmekliDevletKurum", QStringLiteral("Emekli Devlet Kurum"), {18}), "fldSaglikPrimiDevlet",
           QStringLiteral("Sağlık Primi Dev"), {61}),
      tutar("fldGirisArtis", QStringLiteral("İlk Giriş /%100 Artış"), {19}),
      tutar("fldYanOdeme", QStringLiteral("Yan Ödeme"), {20}),
      ustte(tutar("fldHizmetTazminati", QStringLiteral("Hizmet Tazminatı"), {21}), "fldOzelHizmetTazminati",
            QStringLiteral("Özel Hizmet Tazminatı"), {22}),
      // The heading breaks before each "+" (a word longer than the column cannot be read).
      ustte(tutar("fldOzellestirmeFarki", QStringLiteral("Özelleşt. Farkı"), {23}), "fldYabanciDilMakamTayin",
            QStringLiteral("Yab.Dil +Makm +Tayın +Sendika"), {24, 60}),
      tutar("fldLojmanTazminati", QStringLiteral("Ek Odeme /Ek Tazm."), {25, 59}),
      BordroRaporu::altinda(tutar("fldAileCocukYardimi", QStringLiteral("Aile ve Çocuk Yardımı"), {26}), "fldDigerOdemeler",
           QStringLiteral("Diğer Ödemeler"), {27}, BordroRaporu::a3Kazanclari()),
      tutar("fldGelirlerToplami", QStringLiteral("Gelirler Toplamı"), {27}, Rol::Yok, {}, kAltiHane),
      // The year's base of the months before this one (the payslip's includes the month).
      ustte(tutar("fldYillikVergiMatrahi", QStringLiteral("Yıllık Vergi Matrahı (önceki aylar)"), {28}, Rol::Yok, {},
                  kYediHane),
            "fldVergiIndirimleri", QStringLiteral("Vergi İndirim Toplamı"), {29}),
      tutar("fldAylikVergiMatrahi", QStringLiteral("Aylık Vergi Matrahı"), {30}, Rol::Yok, {}, kAltiHane),
      ustte(tutar("fldGelirVergisi", QStringLiteral("Gelir Vergisi"), {31}), "fldDamgaVergisi",
            QStringLiteral("Damga Vergisi"), {32}, Rol::Damga),
      BordroRaporu::altinda(tutar("fldEmekliDevletKesintisi", QStringLiteral("Emekli Devlet"), {33}, Rol::Yok, kesenek),
           "fldSaglikPrimiKurum", QStringLiteral("Sağlık Primi Dev"), {61}),
      BordroRaporu::altinda(tutar("fldEmekliKisiKesintisi", QStringLiteral("Emekli Şahıs"), {34}, Rol::Yok, kesenek),
           "fldSaglikPrimiKişi", QStringLiteral("Sağlık Primi Kişi"), {62}),
      tutar("fldGirisArtisKesintisi", QStringLiteral("İlk Giriş /% Artış"), {35}, Rol::Yok, kesenek),
      tutar("fldLojmanKesintisi", QStringLiteral("Lojman Kesinti"), {36}),
      ustte(tutar("fldSendikaAidati", QStringLiteral("Sendika Aidatı"), {37}), "fldIlksanAidati",
            QStringLiteral("İlksan Aidatı"), {38}),
      ustte(tutar("fldAskerlikKesintisi", QStringLiteral("Askerlik Kesinti"), {39}), "fldIcraKesintisi",
            QStringLiteral("İcra Kesinti"), {40}),
      BordroRaporu::altinda(tutar("fldNafakaKesintisi", QStringLiteral("Nafaka  +Keflt. +Diğer"), {41, 56}), "fldDigerKesintiler",
           QStringLiteral("Diğer Kesintiler"), {43}, BordroRaporu::a3Kesintileri()),
      tutar("fldİlacKefaletDiğer", QStringLiteral("İlaç Kesintisi"), {42}),
      yeniDuzen ? asgariIstisnalari() : tutar("fldOgi", QStringLiteral("Asgari Geçim İndirimi"), {45}),
      tutar("fldKesintilerToplami", QStringLiteral("Kesintiler Toplamı"), {43}, Rol::Kesinti, {}, kAltiHane),
      tutar("fldNetEleGecen", QStringLiteral("Bordro Net Ele Geçen"), {44}, Rol::Net, {}, kAltiHane),
  };
  k.back().genislik += 300;  // the last total has no neighbour to spread into: an eight-digit net
  return k;
}

}  // namespace

ArGenelMaasBordrosu::ArGenelMaasBordrosu(const mvx::grid::Sheet& vspBilgiler, BordroUstBilgisi ust, QObject* parent)
    : BordroRaporu(QStringLiteral("ArGenelMaasBordrosu"), vspBilgiler, std::move(ust), parent) {
  const bool yeniDuzen = ustBilgi().asgariIstisnaYili();
  page().paperSize = rpt::A3;
  page().orientation = rpt::Orientation::Landscape;
  page().margins = {300, 0, 500, 100};
  printer().paperSize = rpt::A3;
  printer().orientation = rpt::Orientation::Landscape;
  setGrupSatirSayisi(kGrupSatirSayisi);

  pageHeader().height = 2170;
  ustBlokKur(kGenislik, true);
  Geometri g;
  g.baslikUst = 1000;
  g.grupYuksekligi = 260;
  g.baslikYuksekligi = 1150;
  g.detayYuksekligi = 420;
  g.toplamYuksekligi = 720;  // four rows of totals where two amounts share a column
  g.eksiYuksekligi = 300;
  g.yazi = 6;
  g.kaydirmaliGosterge = true;
  kolonlariKur(kolonlar(yeniDuzen), g, true);
  onayVeKapanisKur(kGenislik);
}

void ArGenelMaasBordrosu::bordroBasladi() {
  ctl(QStringLiteral("TxtKurumAdi")).text = ustBilgi().kurumAdi;
  ctl(QStringLiteral("LblBaslik")).text = baslikMetni(QStringLiteral("MAAŞ BORDROSU"), Baslik);
  setEksiTerfiSatiri(blnTekTerfiVar);
}
