/*
 * Lays out and fills the payment order as a report. The constructor builds the head, the detail
 * rows and, through altKur, the footer, giving names to the controls that change. When the report
 * starts, reportStart finds those controls by name and writes the texts and amounts of belge_ into
 * them, so a control renamed in the layout must be renamed there too. tasarim_ selects between the
 * 2004 voucher and the side payments in both steps and must agree between them. KurumBasligiOku
 * supplies the institution fields for the head from the month's constants.
 */
#include "vouchers/OdemeEmriBelgesi.h"

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "constants/SabitBilgileri.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace OdemeEmri {

using namespace FisDuzeni;

// Without constants for the month only the budget year is filled and the other fields stay empty;
// this is not treated as an error.
KurumBasligi KurumBasligiOku(const Donem& donem) {
  KurumBasligi b;
  b.butceYili = donem.CalismaYili;
  const std::optional<Sabitler::SabitBilgileri> s = Sabitler::SabitBilgileriOku(donem.BordroDb, donem.Ay);
  if (!s) return b;
  b.saymanlikKodu = s->Sb_SaymanlikKodu.trimmed();
  b.saymanlikAdi = s->Sb_Kurum_Saymanlik_Adi.trimmed();
  b.kurumsalKod = s->Sb_KurumsalKod.trimmed();
  b.birimKodu = s->Sb_BirimKodu.trimmed();
  b.kurumAdi = s->Sb_BagliOlduguKurum.trimmed();
  b.birimAdi = s->Sb_BirimAdi.trimmed();
  return b;
}

QString YaziIle(const Para& tutar, const QString& paraBirimi, const QString& kurusBirimi) {
  return Genel_Module_1::TutarYaziylaDiyezli(tutar, paraBirimi, kurusBirimi);
}

namespace {

// Heights of a detail row and of a footer row, and the x position where the left and right halves
// of the accrual block meet.
constexpr int kSatirYuksekligi = 210;
constexpr int kSatir = 240;
constexpr int kOrta = 6800;

}  // namespace

// The layout depends only on tasarim_; the values in belge_ are not used until reportStart.
OdemeEmriBelgesi::OdemeEmriBelgesi(const QString& ad, Tasarim tasarim, Belge belge, QObject* parent)
    : rpt::Report(ad, parent), tasarim_(tasarim), belge_(std::move(belge)) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("ÖDEME EMRİ BELGESİ");
  setDataMode(rpt::DataMode::None);

  rpt::Section& ust = reportHeader();
  Adlar a(QStringLiteral("U"));
  Etiket(ust, QStringLiteral("lblBaslik"), {0, 0, kGenislik, 360}, QStringLiteral("ÖDEME EMRİ BELGESİ"), 12, true,
         rpt::HAlign::Center);
  // Each builder receives the top of its block and returns the y below it, so the blocks stack and
  // the last y becomes the section's height.
  int y = UstBilgiKur(ust, a, 420);
  y = IlgiliKur(ust, a, y + 80);
  int tl = 0;
  y = SutunBasliklariKur(ust, a, y + 80, tl);
  ust.height = y;
  pageHeader().height = 0;
  pageFooter().height = 0;
  // reportStart writes rows 1 to the same kSatirSayisi, so the two must keep using one constant.
  DetayKur(*this, kSatirSayisi, kSatirYuksekligi);
  altKur();
}

// y is the running top of the next block. Each block moves it down by its own height plus a gap,
// and its final value sets the section's height.
void OdemeEmriBelgesi::altKur() {
  rpt::Section& s = reportFooter();
  Adlar a(QStringLiteral("A"));
  // Continues the numbering of the unit labels after the two pairs in the head. The three
  // ParaBirimleri calls here make pairs 3 to 5, and reportStart fills exactly 1 to 5, so another
  // pair means raising that limit.
  int tl = 2;
  // Takes the column edges from the table's own cells, so the totals stand under their debit and
  // credit columns.
  const int borc = HucreSutunu(16).sol, alacak = HucreSutunu(17).sol, ad = HucreSutunu(18).sol;
  const bool yanOdeme = tasarim_ != Tasarim::NakitFisi2004;

  // The totals under the table.
  int y = 0;
  ParaBirimleri(s, a, borc, alacak, y, 180, tl);
  ParaBirimleri(s, a, alacak, ad, y, 180, tl);
  y += 180;
  Kutu(s, a.cizgi(), {0, y, kGenislik, kSatir});
  for (int x : {borc, alacak, ad}) Cizgi(s, a.cizgi(), {x, y}, {x, y + kSatir});
  // The budget line's rules go with it.
  Kutu(s, QStringLiteral("lnButce0"), {0, y + kSatir, kGenislik, kSatir});
  // Numbers the rules lnButce1 to lnButce3. They have fixed names, unlike the other rules, because
  // reportStart shows or hides them with the budget line.
  int butceCizgisi = 0;
  for (int x : {borc, alacak, ad})
    Cizgi(s, QStringLiteral("lnButce%1").arg(++butceCizgisi), {x, y + kSatir}, {x, y + 2 * kSatir});
  Etiket(s, a.etiket(), {0, y, borc, kSatir}, QStringLiteral("Toplamlar"), kYazi, true, rpt::HAlign::Right);
  Alan(s, QStringLiteral("fldToplamBorc"), {borc, y, alacak - borc, kSatir}, kYazi, rpt::HAlign::Right);
  Alan(s, QStringLiteral("fldToplamAlacak"), {alacak, y, ad - alacak, kSatir}, kYazi, rpt::HAlign::Right);
  const QString yildiz = QStringLiteral("*");
  // The side payments show stars here. reportStart overwrites the two amounts when the budget line
  // is shown, but the stars in the label and in Label83 remain.
  Etiket(s, QStringLiteral("Labelbgideri"), {0, y + kSatir, borc, kSatir},
         yanOdeme ? yildiz : QStringLiteral("Bütçe Gideri Tahakkuk Toplamı"), kYazi, true, rpt::HAlign::Right);
  Alan(s, QStringLiteral("fldBGideriToplamBorc"), {borc, y + kSatir, alacak - borc, kSatir}, kYazi, rpt::HAlign::Right)
      .text = yanOdeme ? yildiz : QString();
  Alan(s, QStringLiteral("fldBGideriToplamAlacak"), {alacak, y + kSatir, ad - alacak, kSatir}, kYazi,
       rpt::HAlign::Right)
      .text = yanOdeme ? yildiz : QString();
  Etiket(s, QStringLiteral("Label83"), {ad, y + kSatir, kGenislik - ad, kSatir}, yanOdeme ? yildiz : QString());
  // Moves past the budget line even when reportStart hides it, so a hidden line leaves a blank row
  // and nothing below shifts.
  y += 2 * kSatir + 100;

  // The accrual in words (left) and the three totals (right).
  const int kutuY = y;
  const int tutarSol = kGenislik - 1650;
  Etiket(s, a.etiket(), {0, y + 180, 900, kSatir}, QStringLiteral("Yukarıda"), kYazi);
  Etiket(s, a.etiket(), {0, y + 180 + kSatir, 700, kSatir}, QStringLiteral("Yalnız "), kYazi);
  Alan(s, QStringLiteral("fldYaziIleBrut"), {700, y + 180 + kSatir, kOrta - 800, kSatir}, kKucuk).font.bold = true;
  Etiket(s, QStringLiteral("lblTahakkukCumlesi"), {0, y + 180 + 2 * kSatir, kOrta - 100, kSatir},
         yanOdeme ? QStringLiteral("TL. tahakkuk ettirilmiştir. Ödenmesi / Mahsubu gerekir.")
                  : QStringLiteral("tahakkuk ettirilmiştir. Ödenmesi / Mahsubu gerekir."),
         kYazi);
  ParaBirimleri(s, a, tutarSol, kGenislik, y, 180, tl);
  y += 180;
  Kutu(s, a.cizgi(), {kOrta, y, kGenislik - kOrta, 3 * kSatir});
  Cizgi(s, a.cizgi(), {tutarSol, y}, {tutarSol, y + 3 * kSatir});
  const std::pair<const char*, const char*> toplamlar[] = {{"Tahakkuk Toplamı", "fldTahakkukEden"},
                                                           {"Kesinti Toplamı", "fldKesintiToplami"},
                                                           {"Ödenmesi Gereken", "fldOdenmesiGereken"}};
  for (const auto& [baslik, alan] : toplamlar) {
    Etiket(s, a.etiket(), {kOrta, y, tutarSol - kOrta, kSatir}, QString::fromUtf8(baslik), kYazi, true);
    Alan(s, QString::fromLatin1(alan), {tutarSol, y, kGenislik - tutarSol, kSatir}, kYazi, rpt::HAlign::Right);
    y += kSatir;
    // Draws a rule after the first and second rows only; after the third, y reaches the bottom
    // edge of the box.
    if (y < kutuY + 180 + 3 * kSatir) Cizgi(s, a.cizgi(), {kOrta, y}, {kGenislik, y}, 8);
  }
  Kutu(s, a.cizgi(), {0, kutuY + 180, kOrta - 100, 3 * kSatir});
  y += 100;

  // Document numbers and the payment's basis (left); the examiners (right).
  const int blokY = y;
  const int sol = 5300;
  Kutu(s, a.cizgi(), {0, y, sol, 5 * kSatir});
  Etiket(s, a.etiket(), {0, y, 2300, kSatir}, QStringLiteral("Ödeme emri Belgesi No."), kYazi);
  Alan(s, QStringLiteral("fldOdemeEmriNo"), {2300, y, sol - 2300, kSatir}).text = QStringLiteral("..................");
  Etiket(s, a.etiket(), {0, y + kSatir, 2300, kSatir}, QStringLiteral("Çek / Gönderme Emri No."), kYazi);
  Alan(s, QStringLiteral("fldCekNo"), {2300, y + kSatir, sol - 2300, kSatir}).text = QStringLiteral("..................");
  Cizgi(s, a.cizgi(), {0, y + 2 * kSatir}, {sol, y + 2 * kSatir});
  Etiket(s, a.etiket(), {0, y + 2 * kSatir, sol, kSatir}, QStringLiteral("Ö d e m e y e   E s a s   B e l g e n i n"),
         kYazi, true, rpt::HAlign::Center);
  Cizgi(s, a.cizgi(), {0, y + 3 * kSatir}, {sol, y + 3 * kSatir}, 8);
  const char* esas[] = {"Türü", "Tarihi", "Nosu", "Tutarı"};
  for (int i = 0; i < 4; ++i) {
    // Multiplies before dividing, giving columns at 0, 1325, 2650 and 3975 for a width of 5300.
    const int x = i * sol / 4;
    Etiket(s, a.etiket(), {x, y + 3 * kSatir, sol / 4, kSatir}, QString::fromUtf8(esas[i]), kKucuk, false,
           rpt::HAlign::Center);
    if (i > 0) Cizgi(s, a.cizgi(), {x, y + 3 * kSatir}, {x, y + 5 * kSatir}, 8);
  }
  Cizgi(s, a.cizgi(), {0, y + 4 * kSatir}, {sol, y + 4 * kSatir}, 5);
  const int tetkik = sol + 200;
  Kutu(s, a.cizgi(), {tetkik, y, kGenislik - tetkik, 5 * kSatir});
  Etiket(s, a.etiket(), {tetkik, y, kGenislik - tetkik, kSatir}, QStringLiteral("Tetkik Eden"), kYazi, true,
         rpt::HAlign::Center);
  Cizgi(s, a.cizgi(), {tetkik, y + kSatir}, {kGenislik, y + kSatir}, 8);
  const char* tetkikler[] = {"Memur", "Şef", "Muhasebe Yetkilisi Yrd."};
  const int tg = (kGenislik - tetkik) / 3;
  for (int i = 0; i < 3; ++i) {
    const int x = tetkik + i * tg;
    // The last column takes the width that remains, so the rounding of the division by three
    // leaves no gap at the right edge.
    Etiket(s, a.etiket(), {x, y + kSatir, i == 2 ? kGenislik - x : tg, kSatir}, QString::fromUtf8(tetkikler[i]), kKucuk,
           false, rpt::HAlign::Center);
    if (i > 0) Cizgi(s, a.cizgi(), {x, y + kSatir}, {x, y + 5 * kSatir}, 8);
  }
  Cizgi(s, a.cizgi(), {tetkik, y + 2 * kSatir}, {kGenislik, y + 2 * kSatir}, 5);
  y = blokY + 5 * kSatir + 100;

  // The signatures: four columns.
  const int sg = kGenislik / 4;
  const int imzaY = y;
  // Seven steps of 220: heading, role, date, three steps for the signature space with the date
  // row, less the date itself, then name and title. In offsets, roles start at 220, dates at 440,
  // names at 1100 and titles at 1320, ending at 1540.
  const int imzaH = 7 * 220;
  Kutu(s, a.cizgi(), {0, y, kGenislik, imzaH});
  for (int i = 1; i < 4; ++i) Cizgi(s, a.cizgi(), {i * sg, y}, {i * sg, y + imzaH}, 10);
  Etiket(s, a.etiket(), {2 * sg, y, sg, 220}, QStringLiteral("Uygundur"), kYazi, true, rpt::HAlign::Center);
  Etiket(s, a.etiket(), {3 * sg, y, sg, 220}, QStringLiteral("Ödeyiniz / Mahsup Ediniz"), kYazi, true,
         rpt::HAlign::Center);
  y += 220;
  Etiket(s, QStringLiteral("lblOnayRol1"), {0, y, sg, 220}, QStringLiteral("Düzenleyen"), kYazi, true,
         rpt::HAlign::Center);
  // The role texts of columns 2 and 4 are the fields fldOnay1 and fldOnay4, and those of columns 1
  // and 3 are labels. The number in fldOnay1 is therefore not its column.
  Alan(s, QStringLiteral("fldOnay1"), {sg, y, sg, 220}, kYazi, rpt::HAlign::Center).font.bold = true;
  Etiket(s, QStringLiteral("lblOnayRol3"), {2 * sg, y, sg, 220}, QStringLiteral("Harcama Yetkilisi"), kYazi, true,
         rpt::HAlign::Center);
  Alan(s, QStringLiteral("fldOnay4"), {3 * sg, y, sg, 220}, kYazi, rpt::HAlign::Center).font.bold = true;
  y += 220;
  for (int i = 0; i < 4; ++i) {
    // Only the first column's date is filled, by reportStart, with the document's date. The other
    // three print dots to be completed by hand.
    rpt::Control& tarih = Alan(s, i == 0 ? QStringLiteral("fldTarih") : QStringLiteral("fldImzaTarihi%1").arg(i + 1),
                               {i * sg, y, sg, 220}, kYazi, rpt::HAlign::Center);
    if (i > 0) tarih.text = QStringLiteral("....../....../......");
  }
  y += 220 + 440;  // room for the signature
  // Listed by signature column from left to right. reportStart repeats both lists in this order to
  // match them with the signatory blocks.
  const char* adlar[] = {"fldTahakkukMemuruAdi", "fldTahakkukMemuruAdi1", "fldItaAmiriAdi", "fldSaymanAdi"};
  const char* unvanlar[] = {"fldTahakkukMemuruUnvani", "fldTahakkukMemuruUnvani1", "fldItaAmiriUnvani",
                            "fldSaymanUnvani"};
  for (int i = 0; i < 4; ++i) {
    Alan(s, QString::fromLatin1(adlar[i]), {i * sg, y, sg, 220}, kYazi, rpt::HAlign::Center);
    Alan(s, QString::fromLatin1(unvanlar[i]), {i * sg, y + 220, sg, 220}, kYazi, rpt::HAlign::Center);
  }
  // Counted from the top of the signature box, because y still stands at the row of names.
  y = imzaY + imzaH + 100;

  // The payee's receipt.
  Kutu(s, a.cizgi(), {0, y, kGenislik, 2 * kSatir});
  Etiket(s, a.etiket(), {0, y, 700, kSatir}, QStringLiteral("Yalnız "), kYazi);
  Alan(s, QStringLiteral("fldYaziIleEleGecen"), {700, y, kGenislik - 800, kSatir}, kKucuk).font.bold = true;
  Etiket(s, a.etiket(), {0, y + kSatir, 1500, kSatir}, QStringLiteral(".aldım. İmza"), kYazi);
  Alan(s, QStringLiteral("fldAlindiTarihi"), {kGenislik - 2500, y + kSatir, 2500, kSatir}, kYazi, rpt::HAlign::Center)
      .text = QStringLiteral("....../....../......");
  y += 2 * kSatir + 100;

  // Address, explanation and attachments.
  const int ekH = tasarim_ == Tasarim::NakitFisi2004 ? 5 : 4;
  Kutu(s, a.cizgi(), {0, y, kGenislik, kSatir + (ekH - 1) * 220});
  Etiket(s, a.etiket(), {0, y, kGenislik, kSatir}, QStringLiteral("A d r e s   A ç ı k l a m a   v e   E k l e r"),
         kYazi, true, rpt::HAlign::Center);
  Cizgi(s, a.cizgi(), {0, y + kSatir}, {kGenislik, y + kSatir}, 8);
  y += kSatir;
  // Fills downwards, then across: attachments 1 to 3 on the left, 4 to 6 on the right. For i = 4
  // the column is 4 / 3 = 1 and the row 4 % 3 = 1, so fldEk5 is the middle one on the right.
  for (int i = 0; i < 6; ++i)
    Alan(s, QStringLiteral("fldEk%1").arg(i + 1), {(i / 3) * (kGenislik / 2), y + (i % 3) * 220, kGenislik / 2, 220},
         kYazi);
  y += 3 * 220;
  // fldAciklama exists only in this design, so reportStart writes it under the same condition.
  if (tasarim_ == Tasarim::NakitFisi2004) {
    Alan(s, QStringLiteral("fldAciklama"), {0, y, kGenislik, 220}, kYazi);
    y += 220;
  }
  s.height = y;
}

void OdemeEmriBelgesi::reportStart() {
  printer().renderMode = 1;
  printer().printQuality = -2;
  page().paperSize = belge_.kagit;
  printer().paperSize = belge_.kagit;
  page().orientation = rpt::Orientation::Portrait;
  page().margins = {500, 100, 300, 0};
  // Runs after the paper, orientation and margins above, so whatever it sets takes the place of
  // those defaults.
  SayfaAyarlariniUygula(*this);

  const Belge& b = belge_;
  // Signatories: the designed texts unless the file gives them.
  if (b.onaylar) {
    // The first index is the signature column, the second the text: 0 role, 1 name, 2 title. An
    // empty text in the file also replaces the designed one.
    const auto& o = b.onaylar->bloklar;
    ctl(QStringLiteral("lblOnayRol1")).text = o[0][0];
    ctl(QStringLiteral("fldOnay1")).text = o[1][0];
    ctl(QStringLiteral("lblOnayRol3")).text = o[2][0];
    ctl(QStringLiteral("fldOnay4")).text = o[3][0];
    const char* adlar[] = {"fldTahakkukMemuruAdi", "fldTahakkukMemuruAdi1", "fldItaAmiriAdi", "fldSaymanAdi"};
    const char* unvanlar[] = {"fldTahakkukMemuruUnvani", "fldTahakkukMemuruUnvani1", "fldItaAmiriUnvani",
                              "fldSaymanUnvani"};
    for (int i = 0; i < 4; ++i) {
      ctl(QString::fromLatin1(adlar[i])).text = o[size_t(i)][1];
      ctl(QString::fromLatin1(unvanlar[i])).text = o[size_t(i)][2];
    }
    if (tasarim_ == Tasarim::NakitFisi2004) ctl(QStringLiteral("fldAciklama")).text = b.onaylar->aciklama;
  } else {
    ctl(QStringLiteral("fldOnay4")).text = QStringLiteral("Muhasebe Yetkilisi");
  }
  // The unit names: the other-expenses voucher takes the year's, the side payments keep "TL" and "Kr".
  for (int i = 1; i <= 5; ++i) {
    ctl(QStringLiteral("lblTL%1").arg(i)).text = tasarim_ == Tasarim::NakitFisi2004 ? b.paraBirimi : QStringLiteral("TL");
    ctl(QStringLiteral("lblKr%1").arg(i)).text = tasarim_ == Tasarim::NakitFisi2004 ? b.kurusBirimi : QStringLiteral("Kr");
  }
  KurumsalKodGoster(*this, b.kurumsalKodTam);

  const KurumBasligi& k = b.kurum;
  ctl(QStringLiteral("fldSaymanKodu")).text = k.saymanlikKodu;
  ctl(QStringLiteral("fldSaymanlikAdi")).text = k.saymanlikAdi;
  const QString kod = k.kurumsalKod;
  // Splits the code into pairs of characters, so "12345678" fills the boxes with 12, 34, 56 and
  // 78. A short code leaves the later boxes empty.
  for (int i = 0; i < 4; ++i) ctl(QStringLiteral("fldKurumKodu%1").arg(i + 1)).text = kod.mid(i * 2, 2);
  // The unit code is written whole, both as the fifth part of the institutional code and in its
  // own field.
  ctl(QStringLiteral("fldKurumKodu5")).text = k.birimKodu;
  ctl(QStringLiteral("fldBirimKodu")).text = k.birimKodu;
  ctl(QStringLiteral("fldKurumAdi")).text = k.kurumAdi;
  ctl(QStringLiteral("fldBirimAdi")).text = k.birimAdi;
  ctl(QStringLiteral("fldButceYili")).text = k.butceYili;
  ctl(QStringLiteral("fldYevmiyeTarihi")).text = b.tarih;
  // The same date goes to the head and to the first signature column.
  ctl(QStringLiteral("fldTarih")).text = b.tarih;
  ctl(QStringLiteral("fldDuzenlemeNedeni1")).text = b.neden1;
  ctl(QStringLiteral("fldDuzenlemeNedeni2")).text = b.neden2;
  ctl(QStringLiteral("lblAdiSoyadi")).text = b.alacakliAdi;
  ctl(QStringLiteral("lblVergiNo")).text = b.vergiNo;
  ctl(QStringLiteral("fldVergiDairesi")).text = b.vergiDairesi;
  ctl(QStringLiteral("fldBankaAdi")).text = b.bankaAdi;
  ctl(QStringLiteral("fldBankaHesapNo")).text = b.hesapNo;
  ctl(QStringLiteral("fldBankaSubeSaymanikNo")).text = b.subeSaymanlikNo;
  for (int i = 0; i < 6; ++i) ctl(QStringLiteral("fldEk%1").arg(i + 1)).text = b.ekler[size_t(i)];

  auto tutar = [](const Para& p) { return MGenel::FormatAmount(QVariant::fromValue(p)); };
  ctl(QStringLiteral("fldToplamBorc")).text = tutar(b.toplamBorc);
  ctl(QStringLiteral("fldToplamAlacak")).text = tutar(b.toplamAlacak);
  // Sets the label, amounts, box and rules of the budget line together, in either direction, so no
  // part of it is left standing alone.
  for (const char* ad : {"Labelbgideri", "fldBGideriToplamBorc", "fldBGideriToplamAlacak", "Label83", "lnButce0",
                         "lnButce1", "lnButce2", "lnButce3"})
    ctl(QString::fromLatin1(ad)).visible = b.butceGideri;
  if (b.butceGideri) {
    ctl(QStringLiteral("fldBGideriToplamBorc")).text = tutar(b.butceBorc);
    ctl(QStringLiteral("fldBGideriToplamAlacak")).text = tutar(b.butceAlacak);
  }
  ctl(QStringLiteral("fldTahakkukEden")).text = tutar(b.tahakkuk);
  ctl(QStringLiteral("fldKesintiToplami")).text = tutar(b.kesinti);
  ctl(QStringLiteral("fldOdenmesiGereken")).text = tutar(b.odenecek);
  // The words use the document's unit names in both designs, while the column labels of the side
  // payments keep their fixed ones. Each text is made from the same amount that is printed in
  // figures above.
  ctl(QStringLiteral("fldYaziIleBrut")).text = YaziIle(b.tahakkuk, b.paraBirimi, b.kurusBirimi);
  ctl(QStringLiteral("fldYaziIleEleGecen")).text = YaziIle(b.odenecek, b.paraBirimi, b.kurusBirimi);

  // Rows beyond the end of the list are written with an empty Satir, so they print blank. Row l
  // takes element l - 1.
  for (int l = 1; l <= kSatirSayisi; ++l) SatiriYaz(*this, l, l <= b.satirlar.size() ? b.satirlar.at(l - 1) : Satir{});
}

void OdemeEmriBelgesi::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void OdemeEmriBelgesi::toolbarClick(rpt::Tool& tool) {
  // The name passed on is the same for every design.
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("Nakit Fişi"));
}

}  // namespace OdemeEmri
