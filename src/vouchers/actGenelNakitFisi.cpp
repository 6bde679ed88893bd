/*
 * Lays out and fills a payment order on A4 portrait. The constructor builds the sections with
 * their boxes, captions and named empty fields; reportStart then resets the line counter and fills
 * head and foot from baski_, and each fetchData call fills the detail section with the next print
 * line until none is left. The control names are the only link between the layout and the filling
 * code, so a renamed control must be changed in both. The column constants are shared by the
 * heads, the lines and the totals, which keeps their frames aligned.
 */
#include "vouchers/actGenelNakitFisi.h"

#include "common/Okuyucular.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

using NakitFisi::BaskiSatiri;

namespace {

// The printable width (A4 portrait less the left 500 and right 100 twips) and the columns of the
// lines' table: account, institutional code (four parts and the unit code), functional code,
// finance code, economic code, debit, credit, line text.
constexpr int kGenislik = 11200;
// The columns adjoin without gaps: 600 + 4 x 270 + 360 = 2040, 2040 + 4 x 300 = 3240, 3240 + 520 =
// 3760, 3760 + 4 x 300 = 4960. Each x is written out by hand, so widening one column means moving
// those to its right; only the last width is derived, 11200 - 7860 = 3340.
constexpr int xHes = 0, wHes = 600;
constexpr int xKur = 600, wKur = 270, wBirim = 360;  // four parts of 270, the unit code 360
constexpr int xFon = 2040, wFon = 300;
constexpr int xFin = 3240, wFin = 520;
constexpr int xEko = 3760, wEko = 300;
constexpr int xBorc = 4960, wTutar = 1450;
constexpr int xAlacak = 6410;
constexpr int xAyr = 7860, wAyr = kGenislik - 7860;
// The head is 3960 high and the foot 5560, so 28 lines make 3960 + 6720 + 5560 = 16240 twips,
// against about 16838 for A4 less 300 of vertical margins. A higher line or a taller block uses up
// that small reserve.
constexpr int kSatir = 240;  // 28 lines with the head and the foot fit one page

constexpr double kYazi = 8;
constexpr double kKucuk = 7;

// Returns the new control so that a caller can still change what the parameters do not cover, such
// as visibility or word wrap.
rpt::Control& yazi(rpt::Section& s, const QString& ad, const QRect& r, const QString& metin, double boy,
                   bool kalin = false, rpt::HAlign hiza = rpt::HAlign::Left, bool cizgili = false) {
  return s.addLabel(ad, r, metin, {.size = boy, .bold = kalin, .hAlign = hiza, .framed = cizgili});
}

// The field starts without text; basligiDoldur, sonuDoldur or fetchData finds it later by this
// name, so no two controls may share one.
rpt::Control& alan(rpt::Section& s, const QString& ad, const QRect& r, double boy, rpt::HAlign hiza = rpt::HAlign::Left,
                   bool cizgili = false) {
  return s.addText(ad, r, {.size = boy, .hAlign = hiza, .framed = cizgili});
}

// A caption with its value to the right, both inside the area [x, x + w).
void satirAlani(rpt::Section& s, const QString& etiketAdi, const QString& baslik, const QString& alanAdi, int x, int y,
                int etiketGenisligi, int w, int h = 270) {
  // The area keeps 60 free at both ends. For x = 0, w = 7200 and a caption width of 1900, the
  // caption starts at 60, the colon at 1960 and the value at 2060 with a width of 5080, ending at
  // 7140. The width w must exceed the caption width by more than 220 or nothing is left for the
  // value.
  yazi(s, etiketAdi, {x + 60, y, etiketGenisligi, h}, baslik, kYazi, true);
  yazi(s, etiketAdi + QStringLiteral("Nokta"), {x + 60 + etiketGenisligi, y, 100, h}, QStringLiteral(":"), kYazi, true);
  alan(s, alanAdi, {x + 160 + etiketGenisligi, y, w - 220 - etiketGenisligi, h}, kYazi);
}

// Gives the foot's amounts one common format; the amounts of the lines do not pass through here,
// since fetchData copies them as they stand.
QString tutar(const Para& p) { return MGenel::FormatAmount(QVariant::fromValue(p)); }

}  // namespace

// The print data is moved into baski_ before the body runs, because the body already takes the
// currency captions from it. All other values wait for reportStart.
actGenelNakitFisi::actGenelNakitFisi(NakitFisi::NakitFisiBaskisi baski, QObject* parent)
    : rpt::Report(QStringLiteral("actGenelNakitFisi"), parent), baski_(std::move(baski)) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("ÖDEME EMRİ BELGESİ");
  page().paperSize = rpt::A4;
  page().orientation = rpt::Orientation::Portrait;
  page().margins = {500, 100, 300, 0};
  // Assigning through the base class copies just the page settings and leaves the printer's own
  // fields alone. It is a single copy, so it has to come after the size, orientation and margins
  // are set.
  static_cast<rpt::PageSettings&>(printer()) = page();
  // The page sections take no space: the whole head and foot sit in the report header and report
  // footer.
  pageHeader().height = 0;
  pageFooter().height = 0;

  // ---- the document head ---------------------------------------------------------------------
  {
    rpt::Section& h = reportHeader();
    yazi(h, QStringLiteral("lblBaslik"), {0, 0, kGenislik, 400}, QStringLiteral("ÖDEME EMRİ BELGESİ"), 14, true,
         rpt::HAlign::Center);
    // Institution and accounting unit on the left, the codes and year on the right.
    const int ust = 450, sag = 7200, r = 270;
    // Each box holds four rows of 270 plus 30 to spare, and the rows start 15 below its top edge.
    // The two boxes meet at x = 7200.
    h.addBox(QStringLiteral("shpKurum"), {0, ust, sag, 4 * r + 30});
    h.addBox(QStringLiteral("shpKodlar"), {sag, ust, kGenislik - sag, 4 * r + 30});
    satirAlani(h, QStringLiteral("lblKurumAdi"), QStringLiteral("Kurum Adı"), QStringLiteral("fldKurumAdi"), 0,
               ust + 15, 1900, sag);
    satirAlani(h, QStringLiteral("lblBirimAdi"), QStringLiteral("Birim Adı"), QStringLiteral("fldBirimAdi"), 0,
               ust + 15 + r, 1900, sag);
    // A line without a caption for the institution text under the unit name; it ends at 7140,
    // level with the fields above and below it.
    alan(h, QStringLiteral("Field8"), {2120, ust + 15 + 2 * r, sag - 2180, r}, kYazi);
    satirAlani(h, QStringLiteral("lblSaymanlikAdi"), QStringLiteral("Muhasebe Birimi Adı"),
               QStringLiteral("fldSaymanlikAdi"), 0, ust + 15 + 3 * r, 1900, sag);
    const int sagEtiket = 2050;
    satirAlani(h, QStringLiteral("lblButceYili"), QStringLiteral("Bütçe Yılı"), QStringLiteral("fldButceYili"), sag,
               ust + 15, sagEtiket, kGenislik - sag);
    satirAlani(h, QStringLiteral("lblDaireKodu"), QStringLiteral("Kurumsal Kod"), QStringLiteral("fldDaireKodu"), sag,
               ust + 15 + r, sagEtiket, kGenislik - sag);
    satirAlani(h, QStringLiteral("lblSaymanKodu"), QStringLiteral("Muhasebe Birimi Kodu"),
               QStringLiteral("fldSaymanKodu"), sag, ust + 15 + 2 * r, sagEtiket, kGenislik - sag);
    // The unit code, or the whole institutional code in five boxes ("Kurumsal Kod Başlıkta Tam Çıksın").
    const int y4 = ust + 15 + 3 * r;
    // This caption with its single code and the five boxes below are built on the same row and
    // overlap. basligiDoldur makes one set visible and hides the other, so a control added to
    // either set must be added to its switch there too.
    yazi(h, QStringLiteral("lblBirim"), {sag + 60, y4, sagEtiket, r}, QStringLiteral("BİRİM"), kYazi, true);
    yazi(h, QStringLiteral("lblBirimNokta"), {sag + 60 + sagEtiket, y4, 100, r}, QStringLiteral(":"), kYazi, true);
    alan(h, QStringLiteral("fldBirimKodu"), {sag + 160 + sagEtiket, y4, 1500, r}, kYazi);
    yazi(h, QStringLiteral("lblKurumBirimKodu"), {sag + 60, y4, 1400, r}, QStringLiteral("Kurum-Birim Kodu"), kKucuk,
         true);
    const QString kodEtiketleri[5] = {QStringLiteral("Label47"), QStringLiteral("Label48"), QStringLiteral("Label49"),
                                      QStringLiteral("Label50"), QStringLiteral("Label85")};
    // The boxes step by 500 from x = 8700: a small digit 120 wide, then a frame of 360. The fifth
    // ends at 10700 + 120 + 360 = 11180, just inside the width of 11200.
    for (int i = 0; i < 5; ++i) {
      const int x = sag + 1500 + i * 500;
      yazi(h, kodEtiketleri[i], {x, y4, 120, r}, QString::number(i + 1), 6);
      alan(h, QStringLiteral("fldKurumKodu%1").arg(i + 1), {x + 120, y4 + 30, 360, 210}, kYazi, rpt::HAlign::Center,
           true);
    }

    // The institution's number at the accounting unit, the journal.
    const int ust2 = ust + 4 * r + 90;
    h.addBox(QStringLiteral("shpYevmiye"), {0, ust2, kGenislik, r + 30});
    satirAlani(h, QStringLiteral("lblKurumSaymanlikNo"), QStringLiteral("Kurum Saymanlık No"),
               QStringLiteral("fldKurumSaymanlikNo"), 0, ust2 + 15, 1900, 4600);
    // The row is divided into the institution's number up to 4600, this caption from 4700, the
    // date from 6000 and the number from 8500 to the right edge.
    yazi(h, QStringLiteral("lblYevmiye"), {4700, ust2 + 15, 1300, r}, QStringLiteral("Yevmiyenin"), kYazi, true);
    satirAlani(h, QStringLiteral("lblYevmiyeTarihi"), QStringLiteral("Tarihi"), QStringLiteral("fldYevmiyeTarihi"),
               6000, ust2 + 15, 600, 2500);
    satirAlani(h, QStringLiteral("lblYevmiyeNosu"), QStringLiteral("No'su"), QStringLiteral("fldYevmiyeNosu"), 8500,
               ust2 + 15, 600, kGenislik - 8500);

    // The payee, the bank, the reason of the document.
    const int ust3 = ust2 + r + 90;
    h.addBox(QStringLiteral("shpIlgili"), {0, ust3, kGenislik, 5 * r + 90});
    const int orta = 5600;
    // Despite their prefix, lblAdiSoyadi and lblKimlikNo are the value fields of this row, not
    // captions.
    satirAlani(h, QStringLiteral("lblIlgiliAdi"), QStringLiteral("İlgilinin Adı Soyadı"),
               QStringLiteral("lblAdiSoyadi"), 0, ust3 + 15, 2300, orta);
    satirAlani(h, QStringLiteral("lblIlgiliKimlik"), QStringLiteral("T.C./ Vergi Kimlik No"),
               QStringLiteral("lblKimlikNo"), orta, ust3 + 15, 2100, kGenislik - orta);
    satirAlani(h, QStringLiteral("lblBankaAdi"), QStringLiteral("Banka Şube Adı"), QStringLiteral("fldBankaAdi"), 0,
               ust3 + 15 + r, 2300, orta);
    satirAlani(h, QStringLiteral("lblBankaHesapNo"), QStringLiteral("Banka Hesap Numarası"),
               QStringLiteral("fldBankaHesapNo"), orta, ust3 + 15 + r, 2100, kGenislik - orta);
    satirAlani(h, QStringLiteral("lblBankaSubeSaymanlikNo"), QStringLiteral("Banka Şube Saymanlık No"),
               QStringLiteral("fldBankaSubeSaymanlikNo"), 0, ust3 + 15 + 2 * r, 2300, orta);
    satirAlani(h, QStringLiteral("lblVergiDairesi"), QStringLiteral("Bağlı Olduğu Vergi Dairesi"),
               QStringLiteral("fldVergiDairesi"), orta, ust3 + 15 + 2 * r, 2100, kGenislik - orta);
    // The rule lies below the three rows of payee data; the extra 45 leaves room for it, and the
    // two reason rows start 15 further down.
    h.addLine(QStringLiteral("linNeden"), {0, ust3 + 3 * r + 45}, {kGenislik, ust3 + 3 * r + 45});
    satirAlani(h, QStringLiteral("lblDuzenlemeNedeni"), QStringLiteral("Belge Düzenleme Nedeni"),
               QStringLiteral("fldDuzenlemeNedeni1"), 0, ust3 + 3 * r + 60, 2300, kGenislik);
    // Second line of the reason. Its x of 2460 is 160 + 2300, the place where satirAlani puts the
    // value above it, so the two lines start flush.
    alan(h, QStringLiteral("fldDuzenlemeNedeni2"), {2460, ust3 + 4 * r + 60, kGenislik - 2520, r}, kYazi);

    // The column heads of the lines.
    const int ust4 = ust3 + 5 * r + 150;
    const int yb = 480;  // height of the heads
    // Draws a framed, centred column head that wraps, since some captions are wider than their
    // column.
    auto bas = [&](const QString& ad, int x, int y, int w, int hh, const QString& metin, double boy = kKucuk) {
      rpt::Control& c = yazi(h, ad, {x, y, w, hh}, metin, boy, true, rpt::HAlign::Center, true);
      c.wordWrap = true;
      return &c;
    };
    bas(QStringLiteral("lblHesapNo"), xHes, ust4, wHes, yb, QStringLiteral("Hesap No"));
    // One head spans the four code parts and the unit code, 4 x 270 + 360 = 1440, while the lines
    // below show five separate cells.
    bas(QStringLiteral("lblKurumsalKod"), xKur, ust4, 4 * wKur + wBirim, yb, QStringLiteral("Kurumsal Kod"));
    bas(QStringLiteral("lblFonksiyonelKod"), xFon, ust4, 4 * wFon, yb, QStringLiteral("Fonksiyonel Kod"));
    bas(QStringLiteral("lblFinansKodu"), xFin, ust4, wFin, yb, QStringLiteral("Finans Kodu"), 6);
    bas(QStringLiteral("lblEkonomikKod"), xEko, ust4, 4 * wEko, yb, QStringLiteral("Ekonomik / Yrd. Hesap Kodu"), 6.5);
    // The amount head takes the upper half over both money columns; the debit and credit heads
    // share the lower half.
    bas(QStringLiteral("lblTutar"), xBorc, ust4, 2 * wTutar, yb / 2, QStringLiteral("T U T A R"));
    bas(QStringLiteral("lblBorc"), xBorc, ust4 + yb / 2, wTutar, yb / 2, QStringLiteral("B O R Ç"));
    bas(QStringLiteral("lblAlacak"), xAlacak, ust4 + yb / 2, wTutar, yb / 2, QStringLiteral("A L A C A K"));
    // The currency unit lies over the right end of the debit head, stopping 60 short of the
    // column's edge.
    yazi(h, QStringLiteral("lblTL1"), {xBorc + wTutar - 400, ust4 + yb / 2, 340, yb / 2}, baski_.paraBirimi, 6, false,
         rpt::HAlign::Right);
    yazi(h, QStringLiteral("lblTL2"), {xAlacak + wTutar - 400, ust4 + yb / 2, 340, yb / 2}, baski_.paraBirimi, 6, false,
         rpt::HAlign::Right);
    for (const char* ad : {"lblKRS1", "lblKRS2"})
      yazi(h, QString::fromLatin1(ad), {xAyr, ust4, 10, 10}, baski_.kurusBirimi, 6).visible = false;
    bas(QStringLiteral("lblAyrinti"), xAyr, ust4, wAyr, yb, QStringLiteral("Hesap / Ayrıntı Adı"));
    // The section ends exactly at the bottom of the column heads, so the first line's frame joins
    // them.
    h.height = ust4 + yb;
  }

  // ---- one ruled line per print line -------------------------------------------------------------
  rpt::Section& d = detail();
  // The section is no higher than its framed cells; extra height would open gaps between the lines
  // and break the table's vertical rules.
  d.height = kSatir;
  alan(d, QStringLiteral("fldHesapKodu"), {xHes, 0, wHes, kSatir}, kKucuk, rpt::HAlign::Center, true);
  // Control names count from 1 while the loop and the data count from 0; fetchData builds the
  // names in the same way.
  for (int i = 0; i < 4; ++i)
    alan(d, QStringLiteral("fldKurumsalKod%1").arg(i + 1), {xKur + i * wKur, 0, wKur, kSatir}, kKucuk,
         rpt::HAlign::Center, true);
  alan(d, QStringLiteral("fldKurumsalKod5"), {xKur + 4 * wKur, 0, wBirim, kSatir}, kKucuk, rpt::HAlign::Center, true);
  for (int i = 0; i < 4; ++i)
    alan(d, QStringLiteral("fldFonksiyonelKod%1").arg(i + 1), {xFon + i * wFon, 0, wFon, kSatir}, kKucuk,
         rpt::HAlign::Center, true);
  alan(d, QStringLiteral("fldFinansKodu"), {xFin, 0, wFin, kSatir}, kKucuk, rpt::HAlign::Center, true);
  for (int i = 0; i < 4; ++i)
    alan(d, QStringLiteral("fldEkonomikKod%1").arg(i + 1), {xEko + i * wEko, 0, wEko, kSatir}, kKucuk,
         rpt::HAlign::Center, true);
  alan(d, QStringLiteral("fldBorc"), {xBorc, 0, wTutar, kSatir}, kYazi, rpt::HAlign::Right, true);
  alan(d, QStringLiteral("fldAlacak"), {xAlacak, 0, wTutar, kSatir}, kYazi, rpt::HAlign::Right, true);
  alan(d, QStringLiteral("fldAyrintiCesidi"), {xAyr, 0, wAyr, kSatir}, kKucuk, rpt::HAlign::Left, true);

  // ---- the foot --------------------------------------------------------------------------------
  rpt::Section& f = reportFooter();
  const int r = 255;
  // Draws one totals row: the caption fills all the columns left of the debit, and an empty framed
  // label closes the row under the text column.
  auto toplamSatiri = [&](const QString& etiket, const QString& baslik, const QString& borc, const QString& alacak,
                          int y) {
    yazi(f, etiket, {0, y, xBorc, r}, baslik, kYazi, true, rpt::HAlign::Right, true);
    // The field helper has no parameter for bold, so it is set on the returned control.
    alan(f, borc, {xBorc, y, wTutar, r}, kYazi, rpt::HAlign::Right, true).font.bold = true;
    alan(f, alacak, {xAlacak, y, wTutar, r}, kYazi, rpt::HAlign::Right, true).font.bold = true;
    yazi(f, etiket + QStringLiteral("Bos"), {xAyr, y, wAyr, r}, QString(), kYazi, false, rpt::HAlign::Left, true);
  };
  toplamSatiri(QStringLiteral("lblToplamlar"), QStringLiteral("Toplamlar"), QStringLiteral("fldToplamBorc"),
               QStringLiteral("fldToplamAlacak"), 0);
  toplamSatiri(QStringLiteral("lblBGideriToplam"), QStringLiteral("Bütçe Gideri Tahakkuk Toplamı"),
               QStringLiteral("fldBGideriToplamBorc"), QStringLiteral("fldBGideriToplamAlacak"), r);

  // The allowance, deductions and the amount to pay; the accrual and the amount to pay in words.
  const int a = 2 * r + 60;
  // Holds five rows of 255, three amounts and two lines with words, plus 40 for the dividing rule
  // and the margins.
  f.addBox(QStringLiteral("shpOdenecek"), {0, a, kGenislik, 5 * r + 40});
  const struct {
    const char* etiket;
    const char* baslik;
    const char* alan;
    const char* birim;
  } tutarlar[] = {{"lblTahakkukOgi", "Asgari Geçim İndirimi Toplamı", "fldTahakkukOgi", "lblTL4"},
                  {"lblKesintiToplami", "Kesinti Toplamı", "fldKesintiToplami", "lblTL5"},
                  {"lblOdenmesiGereken", "Ödenmesi Gereken", "fldOdenmesiGereken", "lblTL6"}};
  int y = a + 15;
  for (const auto& t : tutarlar) {
    // Control names are plain ASCII, but the captions hold Turkish letters in UTF-8, which
    // fromLatin1 would garble. The same split is used for the tables further down.
    yazi(f, QString::fromLatin1(t.etiket), {60, y, 2900, r}, QString::fromUtf8(t.baslik), kYazi, true);
    alan(f, QString::fromLatin1(t.alan), {2960, y, 1500, r}, kYazi, rpt::HAlign::Right);
    yazi(f, QString::fromLatin1(t.birim), {4500, y, 400, r}, baski_.paraBirimi, kYazi);
    y += r;
  }
  // y now stands below the three amounts, so the net amount in words closes the upper part; the
  // accrual and its words follow under the rule.
  yazi(f, QStringLiteral("lblYalniz"), {60, y, 800, r}, QStringLiteral("Yalnız "), kYazi, true);
  alan(f, QStringLiteral("fldYaziIleEleGecen"), {860, y, kGenislik - 920, r}, kYazi);
  y += r + 10;
  f.addLine(QStringLiteral("linTahakkuk"), {0, y}, {kGenislik, y});
  y += 10;
  // The last row of the box: it starts at a + 1055 and ends at a + 1310, 5 above the box's lower
  // edge. Another row here needs a taller box and moves the blocks below, as their positions are
  // derived from a.
  alan(f, QStringLiteral("fldTahakkukEden"), {60, y, 1500, r}, kYazi, rpt::HAlign::Right).font.bold = true;
  yazi(f, QStringLiteral("lblTL3"), {1600, y, 400, r}, baski_.paraBirimi, kYazi);
  alan(f, QStringLiteral("fldYaziIleBrut"), {2000, y, kGenislik - 2060, r}, kYazi);
  for (const char* ad : {"lblKRS3", "lblKRS4", "lblKRS5", "lblKRS6"})
    yazi(f, QString::fromLatin1(ad), {0, a, 10, 10}, baski_.kurusBirimi, 6).visible = false;

  // The four signatories.
  const int b = a + 5 * r + 100;
  f.addBox(QStringLiteral("shpOnaylar"), {0, b, kGenislik, 5 * r});
  yazi(f, QStringLiteral("lblTahakkukEttirilmistir"), {60, b, 6500, r},
       QStringLiteral("Tahakkuk ettirilmiştir. Ödenmesi / Mahsubu gerekir."), kYazi, true);
  alan(f, QStringLiteral("fldTarih"), {6600, b, 1500, r}, kYazi);
  const int sw = kGenislik / 4;
  // Each entry gives a heading control with its designed text, an optional remark and the fields
  // for name and title. The second heading has no designed text, so it stays blank unless the
  // approvals supply one; a null remark leaves that row empty.
  const struct {
    const char* baslik;
    const char* varsayilan;
    const char* ek;
    const char* ad;
    const char* unvan;
  } imzalar[] = {{"Label3", "Düzenleyen", nullptr, "fldTahakkukMemuruAdi", "fldTahakkukMemuruUnvani"},
                 {"fldOnay1", "", nullptr, "fldOnay2", "fldOnay3"},
                 {"Label35", "Harcama Yetkilisi", "Uygundur", "fldItaAmiriAdi", "fldItaAmiriUnvani"},
                 {"fldOnay4", "Muhasebe Yetkilisi", "Ödeyiniz / Mahsup Ediniz", "fldSaymanAdi", "fldSaymanUnvani"}};
  f.addLine(QStringLiteral("linImza"), {0, b + r}, {kGenislik, b + r});
  for (int i = 0; i < 4; ++i) {
    const int x = i * sw;
    // The rules stand between the blocks at 2800, 5600 and 8400; the first block needs none
    // because the box already draws its left edge.
    if (i) f.addLine(QStringLiteral("linImza%1").arg(i), {x, b + r}, {x, b + 5 * r});
    yazi(f, QString::fromLatin1(imzalar[i].baslik), {x + 30, b + r, sw - 60, r},
         QString::fromUtf8(imzalar[i].varsayilan), kYazi, true, rpt::HAlign::Center);
    if (imzalar[i].ek)
      yazi(f, QStringLiteral("lblImzaEk%1").arg(i + 1), {x + 30, b + 2 * r, sw - 60, r},
           QString::fromUtf8(imzalar[i].ek), kKucuk, false, rpt::HAlign::Center);
    alan(f, QString::fromLatin1(imzalar[i].ad), {x + 30, b + 3 * r, sw - 60, r}, kYazi, rpt::HAlign::Center);
    alan(f, QString::fromLatin1(imzalar[i].unvan), {x + 30, b + 4 * r, sw - 60, r}, kYazi, rpt::HAlign::Center);
  }

  // The examining officers, the payment order's number and the document the payment rests on,
  // the address, explanation and attachments.
  const int c = b + 5 * r + 60;
  // Height shared by the three columns of this block: eight rows of 255 less 20, that is 2020. The
  // vertical rules and the explanation field are measured from it.
  const int tetkikBoy = 8 * r - 20;
  f.addBox(QStringLiteral("shpTetkik"), {0, c, kGenislik, tetkikBoy});
  const int k1 = 3900, k2 = 7300;
  f.addLine(QStringLiteral("linTetkik1"), {k1, c}, {k1, c + tetkikBoy});
  f.addLine(QStringLiteral("linTetkik2"), {k2, c}, {k2, c + tetkikBoy});
  yazi(f, QStringLiteral("lblTetkikEden"), {60, c, k1 - 120, r}, QStringLiteral("Tetkik Eden"), kYazi, true,
       rpt::HAlign::Center);
  const struct {
    const char* etiket;
    const char* baslik;
    const char* alan;
  } tetkik[] = {{"lblMemur", "Memur", "fldMemur"},
                {"lblSef", "Şef", "fldSef"},
                {"lblMudurYrd", "Muhasebe Yetkilisi Yrd.", "fldMudurYrd"}};
  y = c + r;
  for (const auto& t : tetkik) {
    satirAlani(f, QString::fromLatin1(t.etiket), QString::fromUtf8(t.baslik), QString::fromLatin1(t.alan), 0, y, 2150,
               k1, r);
    y += r;
  }
  // Continues with the y the loop left behind, so it becomes the fourth row; one more entry in the
  // table above would push it down towards the fixed row of the cheque number.
  satirAlani(f, QStringLiteral("lblVerileEmriNo"), QStringLiteral("Ödeme Emri Belgesi No."),
             QStringLiteral("fldVerileEmriNo"), 0, y, 2150, k1, r);
  yazi(f, QStringLiteral("lblCekNo"), {60, c + 6 * r, k1 - 120, r}, QStringLiteral("Çek / Gönderme Emri No."), kYazi,
       true);
  yazi(f, QStringLiteral("lblCekTarih"), {60, c + 7 * r - 20, k1 - 120, r}, QStringLiteral("...../...../20....."),
       kYazi);

  yazi(f, QStringLiteral("lblEsasBelge"), {k1 + 60, c, k2 - k1 - 120, r},
       QStringLiteral("Ö d e m e y e   E s a s   B e l g e n i n"), kYazi, true, rpt::HAlign::Center);
  const struct {
    const char* etiket;
    const char* baslik;
    const char* alan;
  } esas[] = {{"lblNevi", "Türü", "fldNevi"},
              {"lblTarihi", "Tarihi", "fldTarihi"},
              {"lblNosu", "Nosu", "fldNosu"},
              {"lblTutari", "Tutarı", "fldTutari"}};
  y = c + r;
  // The four rows end at c + 5 x 255, which leaves one free row before the receipt line at c + 6 x
  // 255.
  for (const auto& t : esas) {
    satirAlani(f, QString::fromLatin1(t.etiket), QString::fromUtf8(t.baslik), QString::fromLatin1(t.alan), k1, y, 800,
               k2 - k1, r);
    y += r;
  }
  yazi(f, QStringLiteral("lblAldim"), {k1 + 60, c + 6 * r, k2 - k1 - 120, r}, QStringLiteral("Aldım. İmza"), kYazi,
       true);
  yazi(f, QStringLiteral("lblAldimTarih"), {k1 + 60, c + 7 * r - 20, k2 - k1 - 120, r},
       QStringLiteral("...../...../20....."), kYazi);

  yazi(f, QStringLiteral("lblEkler"), {k2 + 60, c, kGenislik - k2 - 120, r},
       QStringLiteral("A d r e s   A ç ı k l a m a   v e   E k l e r"), kYazi, true, rpt::HAlign::Center);
  // These lines are only 210 high, not 255, so that six of them leave 2020 - 255 - 1260 - 20 = 485
  // for the explanation below.
  for (int i = 0; i < 6; ++i)
    alan(f, QStringLiteral("fldEk%1").arg(i + 1), {k2 + 60, c + r + i * 210, kGenislik - k2 - 120, 210}, kKucuk);
  rpt::Control& aciklama = alan(f, QStringLiteral("fldAciklama"),
                                {k2 + 60, c + r + 6 * 210, kGenislik - k2 - 120, tetkikBoy - r - 6 * 210 - 20}, kKucuk);
  // The explanation may run over several lines, so it wraps and starts at the top of its area.
  aciklama.wordWrap = true;
  aciklama.vAlign = rpt::VAlign::Top;
  yazi(f, QStringLiteral("lblYukarida"), {60, c + tetkikBoy + 20, 2400, 230}, QStringLiteral("Yukarıda"), kKucuk);
  yazi(f, QStringLiteral("lblYukaridaTarih"), {2460, c + tetkikBoy + 20, 2000, 230},
       QStringLiteral("...../...../20....."), kKucuk);
  // The last line of text starts 20 below the box and is 230 high, which leaves 10 to spare.
  f.height = c + tetkikBoy + 260;

  // No data source is attached; the lines come from fetchData alone.
  setDataMode(rpt::DataMode::Unbound);
}

void actGenelNakitFisi::reportStart() {
  printer().renderMode = 1;
  printer().printQuality = -2;
  page().orientation = rpt::Orientation::Portrait;
  SayfaAyarlariniUygula(*this);
  // Without this reset a second run would start where the last one stopped, at the end of the
  // table, and print no lines.
  satir_ = 0;
  basligiDoldur();
  sonuDoldur();
}

// Only writes into controls the constructor has made. Text and visibility are set afresh on each
// call, so repeating it does no harm.
void actGenelNakitFisi::basligiDoldur() {
  const NakitFisi::NakitFisiBaskisi& b = baski_;
  const auto yaz = [this](const char* ad, const QString& metin) { ctl(QString::fromLatin1(ad)).text = metin; };
  yaz("fldKurumAdi", b.kurumAdi);
  yaz("fldBirimAdi", b.birimAdi);
  yaz("Field8", b.aktifKurumAdi);
  yaz("fldSaymanlikAdi", b.saymanlikAdi);
  yaz("fldSaymanKodu", b.saymanlikKodu);
  yaz("fldKurumSaymanlikNo", b.kurumSaymanlikNo);
  yaz("fldDaireKodu", b.kurumsalKod);
  // Cuts the code into pairs of characters: "12345678" fills the boxes with 12, 34, 56 and 78. A
  // shorter code leaves the later boxes empty, as mid returns an empty string past the end.
  for (int i = 0; i < 4; ++i) ctl(QStringLiteral("fldKurumKodu%1").arg(i + 1)).text = b.kurumsalKod.mid(i * 2, 2);
  // The unit code goes both into the fifth box and into the single field, because only one of the
  // two is shown.
  yaz("fldKurumKodu5", b.birimKodu);
  yaz("fldBirimKodu", b.birimKodu);
  yaz("fldButceYili", b.butceYili);
  yaz("fldYevmiyeTarihi", b.islemTarihi);
  yaz("fldYevmiyeNosu", b.yevmiyeNo);
  yaz("lblAdiSoyadi", b.ilgiliAdi);
  yaz("lblKimlikNo", b.ilgiliKimlik);
  yaz("fldBankaAdi", b.bankaAdi);
  yaz("fldBankaHesapNo", b.bankaHesapNo);
  yaz("fldBankaSubeSaymanlikNo", b.subeSaymanlikNo);
  yaz("fldVergiDairesi", b.vergiDairesi);
  yaz("fldDuzenlemeNedeni1", b.neden1);
  yaz("fldDuzenlemeNedeni2", b.neden2);
  // The unit code, or the whole institutional code in its boxes.
  const bool tam = b.kurumsalKodTam;
  // The two sets get opposite visibility from the same flag, so they cannot print over each other.
  for (const char* ad : {"lblBirim", "lblBirimNokta", "fldBirimKodu"}) ctl(QString::fromLatin1(ad)).visible = !tam;
  ctl(QStringLiteral("lblKurumBirimKodu")).visible = tam;
  for (int i = 1; i <= 5; ++i) ctl(QStringLiteral("fldKurumKodu%1").arg(i)).visible = tam;
  for (const char* ad : {"Label47", "Label48", "Label49", "Label50", "Label85"})
    ctl(QString::fromLatin1(ad)).visible = tam;
}

void actGenelNakitFisi::sonuDoldur() {
  const NakitFisi::NakitFisiBaskisi& b = baski_;
  const auto yaz = [this](const char* ad, const QString& metin) { ctl(QString::fromLatin1(ad)).text = metin; };
  yaz("fldToplamBorc", tutar(b.toplamBorc));
  yaz("fldToplamAlacak", tutar(b.toplamAlacak));
  // One amount serves as debit, as credit and as the accrual further down, so the three always
  // agree.
  yaz("fldBGideriToplamBorc", tutar(b.butceGideri));
  yaz("fldBGideriToplamAlacak", tutar(b.butceGideri));
  yaz("fldTahakkukEden", tutar(b.butceGideri));
  yaz("fldTahakkukOgi", tutar(b.ogi));
  // Without the allowance's line the lines under it move up into its place.
  for (const char* ad : {"lblTahakkukOgi", "fldTahakkukOgi", "lblTL4"}) ctl(QString::fromLatin1(ad)).visible = b.agiSatiri;
  // The flag makes the move happen once per report object: the tops are changed for good, and a
  // second run would otherwise shift the lines up again.
  if (!b.agiSatiri && !agiSatiriKaldirildi_) {
    agiSatiriKaldirildi_ = true;
    // The distance is one row, 840 - 585 = 255: the deductions move from 840 to 585, the amount to
    // pay from 1095 to 840 and its words from 1350 to 1095. The rule and the accrual row keep
    // their places, which leaves the free row above the rule.
    const int yukari = ctl(QStringLiteral("lblKesintiToplami")).top - ctl(QStringLiteral("lblTahakkukOgi")).top;
    for (const char* ad : {"lblKesintiToplami", "fldKesintiToplami", "lblTL5", "lblOdenmesiGereken", "fldOdenmesiGereken",
                           "lblTL6", "lblYalniz", "fldYaziIleEleGecen"})
      ctl(QString::fromLatin1(ad)).top -= yukari;
  }
  yaz("fldKesintiToplami", tutar(b.kesinti));
  yaz("fldOdenmesiGereken", tutar(b.odenecek));
  yaz("fldYaziIleBrut", b.yaziIleBrut);
  yaz("fldYaziIleEleGecen", b.yaziIleNet);
  yaz("fldTarih", b.islemTarihi);
  // The approval blocks; a block's heading keeps its designed text when the file gives none.
  const auto onay = [&](int blok, const char* baslik, const char* ad, const char* unvan) {
    const auto& o = b.onaylar.bloklar[size_t(blok)];
    if (!o[0].trimmed().isEmpty()) yaz(baslik, o[0].trimmed());
    // Unlike the heading, name and title are written even when empty, so a block without a
    // signatory prints blank there.
    yaz(ad, o[1].trimmed());
    yaz(unvan, o[2].trimmed());
  };
  onay(0, "Label3", "fldTahakkukMemuruAdi", "fldTahakkukMemuruUnvani");
  onay(1, "fldOnay1", "fldOnay2", "fldOnay3");
  onay(2, "Label35", "fldItaAmiriAdi", "fldItaAmiriUnvani");
  onay(3, "fldOnay4", "fldSaymanAdi", "fldSaymanUnvani");
  // The entries are picked by position: 0 to 2 are the examining officers, 3 the payment order's
  // number and 5 to 8 the kind, date, number and amount of the underlying document. Reordering the
  // array would put values under the wrong captions.
  yaz("fldVerileEmriNo", b.tetkik[3]);
  yaz("fldMemur", b.tetkik[0]);
  yaz("fldSef", b.tetkik[1]);
  yaz("fldMudurYrd", b.tetkik[2]);
  yaz("fldNevi", b.tetkik[5]);
  yaz("fldTarihi", b.tetkik[6]);
  yaz("fldNosu", b.tetkik[7]);
  yaz("fldTutari", b.tetkik[8]);
  // Reads six entries by index, matching the six fields built in the foot; the two counts must
  // change together.
  for (int i = 0; i < 6; ++i) ctl(QStringLiteral("fldEk%1").arg(i + 1)).text = b.ekler[size_t(i)];
  yaz("fldAciklama", b.onaylar.aciklama.trimmed());
}

// Called once per line: it either sets eof or fills the detail fields and moves on. An empty table
// ends at the first call, leaving a document with head and foot but no lines.
void actGenelNakitFisi::fetchData(bool& eof) {
  if (satir_ >= baski_.tablo.satirlar.size()) {
    eof = true;
    return;
  }
  // The counter moves on here, so the next call takes the next line; s refers to the entry in
  // baski_ and is not a copy.
  const BaskiSatiri& s = baski_.tablo.satirlar.at(satir_++);
  ctl(QStringLiteral("fldHesapKodu")).text = s.hesapKodu;
  // Each of the three codes has four parts, so one loop fills them all; the institutional code's
  // fifth cell, the unit code, is filled separately.
  for (int i = 0; i < 4; ++i) {
    ctl(QStringLiteral("fldKurumsalKod%1").arg(i + 1)).text = s.kurumsal[size_t(i)];
    ctl(QStringLiteral("fldFonksiyonelKod%1").arg(i + 1)).text = s.fonksiyonel[size_t(i)];
    ctl(QStringLiteral("fldEkonomikKod%1").arg(i + 1)).text = s.ekonomik[size_t(i)];
  }
  ctl(QStringLiteral("fldKurumsalKod5")).text = s.birimKod;
  ctl(QStringLiteral("fldFinansKodu")).text = s.finansKodu;
  // Debit and credit are already text in the table and are not formatted again.
  ctl(QStringLiteral("fldBorc")).text = s.borc;
  ctl(QStringLiteral("fldAlacak")).text = s.alacak;
  ctl(QStringLiteral("fldAyrintiCesidi")).text = s.ayrinti;
}

void actGenelNakitFisi::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

// The shared handler does the work; this report adds only the name under which it is exported.
void actGenelNakitFisi::toolbarClick(rpt::Tool& tool) { Active_Report_Ayar::AR_ToolbarClick(*this, tool, kAktarmaAdi); }

// Escape closes the report; other keys are ignored here.
void actGenelNakitFisi::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

// Each resize of the viewer asks for the maximized state again.
void actGenelNakitFisi::viewerResized() { requestMaximized(); }
