#include "lists/ArSozlesmeliMaasBordrosu.h"

#include "common/Metinler.h"
#include "common/OdenenOranlar.h"
#include "engine/PersonelTurleri.h"
#include "common/Okuyucular.h"
#include "lists/ListeKaynaklari.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace SB = SozlesmeliBordro;
using Listeler::BordroAlani;
using Listeler::BordroKolonu;

namespace {

using T = BordroAlani::Tur;
using O = BordroAlani::Toplam;

BordroAlani alan(const char* ad, const char* baslik, int kaynak, int satir = 0, T tur = T::Tutar, O toplam = O::Tutar) {
  return BordroAlani::Yap(ad, baslik, kaynak, satir, tur, toplam);
}
constexpr auto yan = &BordroAlani::YanYana;
constexpr auto satirlar = &BordroAlani::Satirlar;

constexpr int kSol = 0;
constexpr int kGenislik = Listeler::CokSatirliBordro::kA4YatayGenislik;
// Eighteen amount columns: each holds a six-digit amount at 6 points.
constexpr int kTutar = 665;
constexpr int kSatir = 230;  // a line of 6.5 points with room; nine persons leave the staggered totals their rows
// The column headings: a line of a three-line cell holds three lines of 6 points.
constexpr int kBaslikUst = 980;
constexpr int kSayfaBasi = kBaslikUst + 3 * 425 + 20;

}  // namespace

ArSozlesmeliMaasBordrosu::ArSozlesmeliMaasBordrosu(const mvx::grid::Sheet& bilgi, const SB::UstBilgi& ust,
                                                   int personelTuru, const QString& baslik,
                                                   const QString& bordroTarihi, QObject* parent)
    : CokSatirliBordro(QStringLiteral("ArSozlesmeliMaasBordrosu"), bilgi, parent),
      ust_(ust),
      tur_(personelTuru),
      baslik_(baslik),
      tarih_(bordroTarihi) {
  title = QStringLiteral("Sözleşmeli Maaş Bordrosu");
  // Laid out in the printable room of A4, nine persons, the totals and the closing block in its
  // height: printed as laid out, at 6 points at the least.
  a4Yatay();
  setGrupSutunu(SB::bGrup);
  setIcindekilerAlani(QStringLiteral("fldAdiSoyadi"));

  // ---- page header ----
  rpt::Section& ph = pageHeader();
  ph.height = kSayfaBasi;
  etiket(ph, QStringLiteral("LblBaslik"), {3500, 0, 8400, 400}, SB::BelgeBasligi(tur_), 12, true, rpt::HAlign::Center);
  struct Cift {
    const char* etiketAdi;
    const char* etiket;
    const char* alanAdi;
  };
  const Cift sol[] = {{"lblIlkogretim", " İlköğretim", "fldIlkogretim"},
                      {"lblLise", " Lise ve Dengi Okul", "fldLise"},
                      {"lblYuksekOgrenim", " Yüksek Öğrenim", "fldYuksekOgrenim"},
                      {"lblMaasKatsayisi", " Maaş Katsayısı", "fldMaasKatsayisi"}};
  for (int i = 0; i < 4; ++i) {
    etiket(ph, QLatin1String(sol[i].etiketAdi), {0, 300 + i * 165, 1800, 165}, QString::fromUtf8(sol[i].etiket), 7);
    kutu(ph, QLatin1String(sol[i].alanAdi), {1800, 300 + i * 165, 1600, 165}, 7, true);
  }
  const Cift sag[] = {{"lblSayfa", "Sayfa", "fldPageCount"},
                      {"lblAy", "Ait Olduğu Ay", "fldAy"},
                      {"lblYil", " Bütçe Yılı", "fldYil"},
                      {"lblKurumAdi", "Kurum Adı", "TxtKurumAdi"},
                      {"lblKurumSskNo", "Kurum SSK No", "fldKurumSskNo"}};
  // The values' boxes hold an institution's name of 40 capitals in bold at 6 points.
  for (int i = 0; i < 5; ++i) {
    etiket(ph, QLatin1String(sag[i].etiketAdi), {12000, 135 + i * 165, 1050, 165}, QString::fromUtf8(sag[i].etiket), 7);
    kutu(ph, QLatin1String(sag[i].alanAdi), {13050, 135 + i * 165, kGenislik - 13050, 165}, 7, true);
  }
  ctl(QStringLiteral("fldPageCount")).summaryType = rpt::SummaryType::PageNumber;

  // ---- the table ----
  const QString devletKatki = QStringLiteral("SGK Devlet Katkıları");
  const QString devletKesinti = QStringLiteral("SGK Devlet Kesintileri");
  const QString kisiKesinti = QStringLiteral("SGK Kişi Kesintileri");
  // Disability and military deductions and the private insurance, added.
  const BordroAlani indirimler = alan("fldIndirimler", "Sak.-Ask. İnd. Öz.Sigorta", SB::bIndirimler, 1);
  QList<BordroKolonu> kolonlar = {
      {300, {alan("fldSira", "Sıra", SB::bSira, 0, T::Sayi, O::Yok)}},
      {850,
       {alan("fldTcKimlikNo", "T.C. Kimlik No", SB::bTcKimlikNo, 0, T::Metin, O::Yok),
        alan("fldSskNo", "SSK Sicil No", SB::bSskNo, 1, T::Metin, O::Yok),
        alan("fldVergiNo", "Vergi Kimlik No", SB::bVergiNo, 2, T::Metin, O::Yok)}},
      // A long name and a long education wrap onto a second line.
      {0,  // the name takes the room the others leave
       {satirlar(alan("fldAdiSoyadi", "ADI SOYADI", SB::bAdSoyad, 0, T::Metin, O::Yok), 2),
        alan("fldBrans", "Branşı", SB::bBrans, 2, T::Metin, O::Yok)}},
      {740,
       {satirlar(alan("fldOgrenim", "Öğrenim Durumu", SB::bOgrenim, 0, T::Metin, O::Yok), 2),
        yan(alan("fldRaporGun", "Rap Gün", SB::bRaporGun, 2, T::SayiBos, O::Yok), 0),
        yan(alan("fldSgkGun", "SGK Gün", SB::bSgkGun, 2, T::Sayi, O::Sayi), 1)}},
      {670,
       {alan("fldSozlesme", "Sözleşme Tutarı", SB::bSozlesme),
        yan(alan("fldCocuk06", "0-6 Ç.S.", SB::bCocuk06, 1, T::SayiBos, O::Yok), 0),
        yan(alan("fldCocuk718", "7-18 Ç.S.", SB::bCocuk718, 1, T::SayiBos, O::Yok), 1),
        yan(alan("fldCocuk06E", "0-6 Eng. Ç.S.", SB::bCocuk06E, 2, T::SayiBos, O::Yok), 0),
        yan(alan("fldCocuk718E", "7-18 Eng. Ç.S.", SB::bCocuk718E, 2, T::SayiBos, O::Yok), 1)}},
      {kTutar, {alan("fldCocukYardimi", "Çocuk Yardımı", SB::bCocukYardimi), alan("fldAileYardimi", "Aile Yardımı", SB::bAileYardimi, 1)}},
      {kTutar, {alan("fldEkOdeme", "Ek Ödeme Tutarı", SB::bEkOdeme), alan("fldSendikaYardimi", "Sendika Yardımı", SB::bSendikaYardimi, 1)}},
      {kTutar, {alan("fldDevletEmekli", "Yaş.Mal Emekli", SB::bDevletEmekli), alan("fldDevletSaglik", "G.S.S Primi", SB::bDevletSaglik, 1)}, devletKatki},
      {kTutar, {alan("fldDevletKisaVade", "Kıs.Vd Sig.Kol", SB::bDevletKisaVade), alan("fldDevletIssizlik", "İşsizlik", SB::bDevletIssizlik, 1)}, devletKatki},
      {kTutar, {alan("fldDilTazminati", "Y. Dil Tazminatı", SB::bDilTazminati), alan("fldTahakkuk", "Tahakkuk Tutarı", SB::bTahakkuk, 1)}},
      {kTutar,
       {alan("fldSskMatrahi", "SSK Kes. Matrahı", SB::bSskMatrahi), alan("fldDamgaMatrahi", "Damga V. Matrahı", SB::bDamgaMatrahi, 1),
        alan("fldIlaveOdeme", "İlave Ödeme", SB::bIlaveOdeme, 2)}},
      {kTutar, {alan("fldKesDevletEmekli", "Yaş.Mal Emekli", SB::bDevletEmekli), alan("fldKesDevletSaglik", "G.S.S Primi", SB::bDevletSaglik, 1)}, devletKesinti},
      {kTutar, {alan("fldKesDevletKisaVade", "Kıs.Vd. Sig.Kol", SB::bDevletKisaVade), alan("fldKesDevletIssizlik", "İşsizlik", SB::bDevletIssizlik, 1)}, devletKesinti},
      {kTutar, {alan("fldKisiEmekli", "Yaş.Mal Emekli", SB::bKisiEmekli), alan("fldKisiSaglik", "G.S.S Primi", SB::bKisiSaglik, 1)}, kisiKesinti},
      {kTutar, {alan("fldKisiIssizlik", "İşsizlik", SB::bKisiIssizlik)}, kisiKesinti},
      {kTutar,
       {alan("fldYillikMatrah", "Yıllık Vergi Matrahı", SB::bYillikMatrah), alan("fldYillikAsgIst", "Yıllık Asg İst.Ver.M", SB::bYillikAsgIst, 1),
        alan("fldAylikMatrah", "Aylık Vergi Matrahı", SB::bAylikMatrah, 2)}},
      {kTutar,
       {alan("fldGelirVergisi", "Gelir Vergisi", SB::bGelirVergisi), alan("fldAsgariVergi", "Asgari Vergi İnd", SB::bAsgariVergi, 1),
        alan("fldAsgariDamga", "Asgari Damga İnd", SB::bAsgariDamga, 2)}},
      {kTutar, {alan("fldIlksan", "İlksan Kesintisi", SB::bIlksan), indirimler}},
      {kTutar, {alan("fldDamgaVergisi", "Damga Vergisi", SB::bDamgaVergisi), alan("fldLojman", "Lojman Kesintisi", SB::bLojman, 1)}},
      {kTutar, {alan("fldIcra", "İcra Kesintisi", SB::bIcra), alan("fldNafaka", "Nafaka Kesintisi", SB::bNafaka, 1)}},
      {kTutar, {alan("fldDisiplin", "Disiplin Cezası", SB::bDisiplin), alan("fldSendikaAidati", "Sendika Aidatı", SB::bSendikaAidati, 1)}},
      {kTutar, {alan("fldBes", "BES Kesintisi", SB::bBes), alan("fldKesintiToplami", "Kesinti Toplamı", SB::bKesintiToplami, 1)}},
      {kTutar, {alan("fldNet", "Net Tutar", SB::bNet)}},
  };
  int dolu = 0;
  for (const BordroKolonu& k : kolonlar) dolu += k.genislik;
  kolonlar[2].genislik = kGenislik - kSol - dolu;
  Listeler::BordroGeometrisi g;
  g.sol = kSol;
  g.baslikUst = kBaslikUst;
  g.grupYuksekligi = 200;
  g.baslikYuksekligi = kSayfaBasi - kBaslikUst - 20;
  g.satirYuksekligi = kSatir;
  g.satirSayisi = 3;
  kolonlariKur(kolonlar, g, QStringLiteral("txtGrup"), QStringLiteral("txtGrupKutusu"));

  // ---- the premium line of the group footer ----
  rpt::Section& gf = groupFooter(0);
  const int kPrimY = toplamBandi() + 20;
  const int katkiX = kolonX(5), katkiW = kolonX(9) - katkiX;
  const int kesintiX = kolonX(11), kesintiW = kolonX(15) - kesintiX;
  etiket(gf, QStringLiteral("lblSgkKurumKatkisi"), {katkiX, kPrimY, katkiW, 180}, QStringLiteral("S.G.K. Prim Kurum Katkısı "), 6.5,
         true, rpt::HAlign::Center);
  kutu(gf, QStringLiteral("fldSgkKurumKatkisi"), {katkiX, kPrimY + 180, katkiW, 180}, 6.5, true, rpt::HAlign::Center);
  etiket(gf, QStringLiteral("lblSgkKesintiToplami"), {kesintiX, kPrimY, kesintiW, 180},
         QStringLiteral("S.G.K. Prim Kesinti Top."), 6.5, true, rpt::HAlign::Center);
  kutu(gf, QStringLiteral("fldSgkKesintiDevlet"), {kesintiX, kPrimY + 180, kolonX(13) - kesintiX, 180}, 6.5, true,
       rpt::HAlign::Center);
  kutu(gf, QStringLiteral("fldSgkKesintiKisi"), {kolonX(13), kPrimY + 180, kolonX(15) - kolonX(13), 180}, 6.5, true,
       rpt::HAlign::Center);
  gf.height = kPrimY + 2 * 180 + 10;

  // ---- report footer ----
  rpt::Section& rf = reportFooter();
  rf.height = 1365;
  kutu(rf, QStringLiteral("fldSgkPrimToplami"), {kesintiX, 0, kesintiW, 200}, 6.5, true, rpt::HAlign::Center);
  etiket(rf, QStringLiteral("lblBordroTarihi"), {0, 0, 1300, 200}, QStringLiteral("Bordro Tarihi :"), 7);
  kutu(rf, QStringLiteral("TxtTarih"), {1300, 0, 1500, 200}, 7, true);
  rpt::Control& cumle = kutu(rf, QStringLiteral("Field103"), {0, 230, kGenislik, 420}, 7.5);
  cumle.wordWrap = true;
  onayBloklariKur(rf, 700, kGenislik, 210);
  // Why the premium totals are the premiums paid when the month works them out of the base: under
  // the approval blocks, printed only then.
  rpt::Control& aciklama = kutu(rf, QStringLiteral("fldPrimAciklamasi"), {0, 1365, kGenislik, 230}, 7);
  aciklama.wordWrap = true;
  aciklama.visible = !ust_.primAciklamasi.isEmpty();
  if (aciklama.visible) rf.height = 1365 + 250;
  rf.onFormat = [this] {
    ctl(QStringLiteral("Field103")).text = kapanisCumlesi();
    ctl(QStringLiteral("fldPrimAciklamasi")).text = ust_.primAciklamasi;
  };
}

void ArSozlesmeliMaasBordrosu::bordroBasladi() {
  SayfaAyarlariniUygula(*this);
  printer().renderMode = 1;
  printer().printQuality = -2;
  ctl(QStringLiteral("LblBaslik")).text = baslik_;
  ctl(QStringLiteral("TxtTarih")).text = tarih_;
  ctl(QStringLiteral("fldAy")).text = ust_.ayAdi;
  ctl(QStringLiteral("fldYil")).text = ust_.yil;
  ctl(QStringLiteral("TxtKurumAdi")).text = ust_.kurumAdi;
  ctl(QStringLiteral("fldMaasKatsayisi")).text = ust_.maasKatsayisi;
  ctl(QStringLiteral("fldKurumSskNo")).text = ust_.kurumSskNo;
  onaylariYaz(ust_.onaylar);
  // The education pairs: all three for kind 7, the gross pay alone for kind 11, none for kind 10.
  const bool gecici = tur_ == SB::kGecici;
  for (const char* ad : {"lblIlkogretim", "fldIlkogretim", "lblLise", "fldLise"}) ctl(QLatin1String(ad)).visible = gecici;
  for (const char* ad : {"lblYuksekOgrenim", "fldYuksekOgrenim"}) ctl(QLatin1String(ad)).visible = tur_ != SB::k4B;
  ctl(QStringLiteral("lblYuksekOgrenim")).text =
      gecici ? QStringLiteral(" Yüksek Öğrenim") : QStringLiteral("Bürüt Maaş Tutarı");
  ctl(QStringLiteral("fldIlkogretim")).text = ust_.gosterge1;
  ctl(QStringLiteral("fldLise")).text = ust_.gosterge2;
  ctl(QStringLiteral("fldYuksekOgrenim")).text = gecici ? ust_.gosterge3 : Listeler::TutarMetni(ust_.sozlesmeTutari4B);
  // Before 2022 the exemption columns held the allowance.
  const bool eski = ust_.yil.toInt() < 2022;
  ctl(QStringLiteral("lblAsgariVergi")).text = eski ? QStringLiteral("Agi+G.Ver") : QStringLiteral("Asgari Vergi İnd");
  ctl(QStringLiteral("lblAsgariDamga")).text = eski ? QStringLiteral("Agi") : QStringLiteral("Asgari Damga İnd");
  for (const char* ad : {"fldSgkKurumKatkisi", "fldSgkKesintiDevlet", "fldSgkKesintiKisi", "fldSgkPrimToplami"})
    ctl(QLatin1String(ad)).text.clear();
}

void ArSozlesmeliMaasBordrosu::satirBasildi() {
  if (!ust_.sgkMatrahtanHesapla) return;
  // The premiums of the totals worked out again from the total base, at the rates the printed rows
  // were paid by.
  const Para b = toplam(QStringLiteral("fldSskMatrahi"));
  const long k = ust_.yuvarlamaKatsayisi;
  const Odenen::PrimOranlari& o = ust_.oranlar;
  const auto pay = [&](double oran) { return Odenen::MatrahtanPrim(b, oran, k); };
  auto devlet = [&](const char* katki, const char* kesinti, double oran) {
    const Para p = pay(oran);
    toplamAyarla(QLatin1String(katki), p);
    toplamAyarla(QLatin1String(kesinti), p);
  };
  if (ust_.yil.toInt() < 2015) {
    devlet("fldDevletEmekli", "fldKesDevletEmekli", o.sskDevlet);
    toplamAyarla(QStringLiteral("fldKisiEmekli"), pay(o.sskKisi));
  } else {
    devlet("fldDevletEmekli", "fldKesDevletEmekli", o.yaslilikDevlet);
    devlet("fldDevletSaglik", "fldKesDevletSaglik", o.saglikDevlet);
    devlet("fldDevletKisaVade", "fldKesDevletKisaVade", o.kisaVadeliDevlet);
    toplamAyarla(QStringLiteral("fldKisiEmekli"), pay(o.yaslilikKisi));
    toplamAyarla(QStringLiteral("fldKisiSaglik"), pay(o.saglikKisi));
  }
  // The unemployment shares only for a kind that pays them: the 4/C and 4/B staff pay none, and a
  // total worked out of their base would state a premium never paid.
  if (!Hesaplama::IssizlikPrimsizTur(tur_)) {
    devlet("fldDevletIssizlik", "fldKesDevletIssizlik", o.issizlikDevlet);
    toplamAyarla(QStringLiteral("fldKisiIssizlik"), pay(o.issizlikKisi));
  }
}

void ArSozlesmeliMaasBordrosu::toplamlarYazildi() {
  const Para devlet = toplam(QStringLiteral("fldDevletEmekli")) + toplam(QStringLiteral("fldDevletSaglik")) +
                      toplam(QStringLiteral("fldDevletKisaVade"));
  const Para kisi = toplam(QStringLiteral("fldKisiEmekli")) + toplam(QStringLiteral("fldKisiSaglik"));
  ctl(QStringLiteral("fldSgkKurumKatkisi")).text = Listeler::TutarMetni(devlet);
  ctl(QStringLiteral("fldSgkKesintiDevlet")).text = Listeler::TutarMetni(devlet);
  ctl(QStringLiteral("fldSgkKesintiKisi")).text = Listeler::TutarMetni(kisi);
  ctl(QStringLiteral("fldSgkPrimToplami")).text = Listeler::TutarMetni(devlet + kisi);
}

QString ArSozlesmeliMaasBordrosu::kapanisCumlesi() const {
  const Para t = toplam(QStringLiteral("fldTahakkuk"));
  return QStringLiteral("Kurumumuzda ") + SozlesmeliBordro::CalisanTuru(tur_) + QStringLiteral(" olarak çalışan     ") +
         QString::number(basilanSayisi()) +
         QStringLiteral("     personelin     ") + ust_.yil + QStringLiteral("     ") + ust_.ayAdi +
         QStringLiteral("    ") + QStringLiteral(" ayına ait ücretlerinin toplamı yukarda gösterildiği üzere   ") +
         Genel_Module_1::TutarYaziylaDiyezli(t, ust_.yil) +
         QStringLiteral("   tahakkuk ettirilmiştir.");
}

void ArSozlesmeliMaasBordrosu::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, ust_.ayAdi + QStringLiteral(" Sozlesmeli_Maas_Bordrosu"));
}
