/*
 * Turns the spending order's tab in view into a printed report. TalimatRaporu first has the print
 * grid built, then takes a snapshot of texts and totals, and the report is made from that snapshot
 * alone. The constructor creates the controls, reportStart fills the header and footer once per
 * run, and fetchData fills one detail line per call. The control names tie these steps together,
 * so a name changed in the layout must change where it is filled too.
 */
#include "vouchers/AR_Harcama_Talimati.h"

#include "common/Okuyucular.h"
#include "constants/SabitBilgileri.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"
#include "vouchers/FisDuzeni.h"

using namespace FisDuzeni;

namespace Harcama {

using mvx::grid::Sheet;

// Rebuilds print grid 0 from the tab sekme_. Most lines are copied as they are; a pension or union
// line is replaced by one line per company or union that has an amount.
void HarcamaTalimati::BILGI_HAZIRLA() {
  Sheet& s = detay(sekme_);
  if (s.maxRows() == 0) return;
  // Slot 0 takes the tab's totals as they stand, because BaskiBilgileri reads slot 0; they are not
  // added up again from the printed lines.
  sekmeToplamlari_[0] = sekmeToplamlari_[size_t(sekme_)];
  Sheet& b = detay(0);
  Sheet::UpdateBatch toplu(b);
  // The lines of an earlier preparation have to go first, since kopya only appends.
  b.setMaxRows(0);
  // Appends a copy of line r and returns its number in the print grid, so that the caller can
  // overwrite single cells of the copy.
  auto kopya = [&](int r) {
    const int y = b.appendRow();
    for (int c = 1; c <= kSutunSayisi; ++c) b.setText(y, c, s.text(r, c));
    return y;
  };
  for (int r = 1; r <= s.maxRows(); ++r) {
    // Every line with an amount, negative ones too, so that the printed lines add up to the totals.
    if (MGenel::NullToCurrency(s.text(r, 4)).isZero() && MGenel::NullToCurrency(s.text(r, 9)).isZero()) continue;
    const QString kalem = s.text(r, 1).trimmed();
    // The collective line itself is not copied, since its amount would then count twice. A line of
    // 300 with company amounts of 200, 0 and 100 prints as two lines, 200 and 100, each with its
    // company's text in column 6 and its own amount in column 9.
    if (kalem == u"BES Kesintisi") {
      for (int k = 1; k <= bes_.maxRows(); ++k) {
        if (MGenel::NullToCurrency(bes_.text(k, 3)).isZero()) continue;
        const int y = kopya(r);
        b.setText(y, 6, bes_.text(k, 2));
        b.setText(y, 9, bes_.text(k, 3));
      }
    } else if (kalem == u"Sendika Kesintisi") {
      // The same spreading for the unions, but sendika_ holds the text in column 1 and the amount
      // in column 2, one column further left than bes_.
      for (int k = 1; k <= sendika_.maxRows(); ++k) {
        if (MGenel::NullToCurrency(sendika_.text(k, 2)).isZero()) continue;
        const int y = kopya(r);
        b.setText(y, 6, sendika_.text(k, 1));
        b.setText(y, 9, sendika_.text(k, 2));
      }
    } else {
      kopya(r);
    }
  }
}

// Collects what the report prints as finished texts. It changes nothing and reads print grid 0 and
// totals slot 0, so BILGI_HAZIRLA has to run before it.
Baski HarcamaTalimati::BaskiBilgileri() const {
  Baski p;
  p.kurumAdi = donem_.KurumAdi;
  p.butceYili = donem_.CalismaYili;
  // When no fixed data is found for the month, the corporate code and the institution's tax number
  // stay empty and the order still prints.
  if (const auto s = Sabitler::SabitBilgileriOku(donem_.BordroDb, donem_.Ay)) {
    p.kurumsalKod = s->Sb_KurumsalKod.trimmed();
    p.vkn = s->Sb_VergiSicilNo.trimmed();
  }
  p.tarih = duzenlemeTarihi.toString(QStringLiteral("dd.MM.yyyy"));
  p.adiSoyadi = adiSoyadi;
  p.vkn1 = vkn;
  p.ibanNo = ibanNo;
  p.odemeTuru = belgeBilgi_.text(1, 1);
  p.odemeYontemi = belgeBilgi_.text(1, 2);
  p.odemeKaynagi = belgeBilgi_.text(1, 3);
  p.odemeKaynagiAlt = belgeBilgi_.text(1, 4);
  // The description of the kind (first that applies) and the group.
  int k = 0;
  // The sequence is the priority when several kinds are ticked, and the number is the kind's row
  // in aciklama_ and altTuru_. With FMesai and Maas both ticked, FMesai comes first and row 7 is
  // used, not row 1.
  const std::pair<Tur, int> siralama[] = {{Tur::FMesai, 7}, {Tur::EOdenegi, 6}, {Tur::GeciciGorev, 9},
                                          {Tur::SurekliGorev, 8}, {Tur::Maas, 1}, {Tur::EkDers, 5},
                                          {Tur::Kistel, 2}, {Tur::Terfi, 3}, {Tur::Fark, 4}};
  for (const auto& [t, satir] : siralama)
    if (isaretli(t)) {
      k = satir;
      break;
    }
  int grup = 0;
  // The first ticked group wins; the loop ends as soon as grup is no longer 0.
  for (int r = 1; r <= grup_.maxRows() && grup == 0; ++r)
    if (grup_.isTicked(r, 1)) grup = r;
  // The texts of group n stand in column n + 1, so group 2 reads column 3. Without a ticked group
  // the description and the sub-type stay empty.
  const int sutun = grup + 1;
  if (grup >= 1 && sutun <= aciklama_.maxCols()) {
    p.aciklama = aciklama_.text(k, sutun);
    p.odemeTuruAlt = altTuru_.text(k, sutun);
  }
  const SekmeToplamlari& t = sekmeToplamlari_[0];
  auto metin = [](const Para& x) { return MGenel::FormatAmount2(QVariant::fromValue(x)); };
  p.brut = metin(t.brut);
  p.kesinti = metin(t.kesinti);
  p.indirim = metin(t.agi);
  p.net = metin(t.net);
  p.gerceklestirme = onay_.text(1, 2);
  p.harcamaYetkilisi = onay_.text(2, 2);
  const Sheet& b = *detay_[0];
  // Grid columns count from 1 and the array from 0: column 4 becomes satir[3]. fetchData relies on
  // this shift.
  for (int r = 1; r <= b.maxRows(); ++r) {
    std::array<QString, kSutunSayisi> satir;
    for (int c = 1; c <= kSutunSayisi; ++c) satir[size_t(c - 1)] = b.text(r, c);
    p.satirlar << satir;
  }
  return p;
}

}  // namespace Harcama

// ---- the layout ---------------------------------------------------------------------------------

namespace {

constexpr int kEn = 15500;  // A4 landscape less the margins
constexpr int kSatir = 250;
constexpr double kBoy = 7;
constexpr int kAlt = 200;  // a row of the footer

// One column of the detail table. The constructor creates a text control named alan for it, and
// fetchData finds the control again by that name.
struct DetaySutunu {
  const char* alan;
  int genislik;
  rpt::HAlign hiza;
};
// The order here is the order on paper, and the column heads refer to these positions by index.
// The widths add up to 15500, which is kEn, so the table ends flush with the boxes above it; a
// column made wider needs another made narrower.
const DetaySutunu kDetay[] = {
    {"FLD_SIRA_NO", 350, rpt::HAlign::Center},
    {"FLD_ODEME_KALEMI", 1700, rpt::HAlign::Left},
    {"FLD_BUTCE_TERTIBI", 2200, rpt::HAlign::Left},
    {"FLD_BRUT_TUTAR", 1150, rpt::HAlign::Right},
    {"FLD_KESINTI_TURU", 900, rpt::HAlign::Left},
    {"FLD_ALT_TURU", 1600, rpt::HAlign::Left},
    {"FLD_KISI_ADI", 900, rpt::HAlign::Left},
    {"FLD_KISI_VKN", 700, rpt::HAlign::Left},
    {"FLD_DOSYA_NO", 550, rpt::HAlign::Left},
    {"FLD_HESABA_ESAS_TUTAR", 1150, rpt::HAlign::Right},
    {"FLD_KESINTI_ORANI", 500, rpt::HAlign::Right},
    {"FLD_TUTAR", 1150, rpt::HAlign::Right},
    {"FLD_KESINTI_TURU_DIGER", 550, rpt::HAlign::Left},
    {"FLD_ALT_TURU_DIGER", 1000, rpt::HAlign::Left},
    {"FLD_TUTAR1_DIGER", 1100, rpt::HAlign::Right},
};
constexpr int kDetaySayisi = int(sizeof(kDetay) / sizeof(kDetay[0]));

// Left edge of column i, the sum of the widths before it: column 3 starts at 350 + 1700 + 2200 =
// 4250. Passing kDetaySayisi is valid and gives the right edge of the table, which the column
// heads need for the last column.
int sutunSolu(int i) {
  int x = 0;
  for (int j = 0; j < i; ++j) x += kDetay[j].genislik;
  return x;
}

}  // namespace

// Builds the whole layout in code, section by section, without any values. A running y places the
// blocks in the header, so their order in the code is their order on paper.
AR_Harcama_Talimati::AR_Harcama_Talimati(Harcama::Baski baski, QObject* parent)
    : rpt::Report(QStringLiteral("AR_Harcama_Talimati"), parent), baski_(std::move(baski)) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("Ödeme Emri Belgesi");
  tag = QStringLiteral("Harcama_Talimati");
  // The report has no data source of its own; fetchData supplies the lines until it reports the
  // end.
  setDataMode(rpt::DataMode::Unbound);
  // Supplies the names of captions, boxes and rules, which are never looked up again. Fields that
  // are filled later get a fixed name instead.
  Adlar a(QStringLiteral("H"));

  rpt::Section& u = reportHeader();
  Etiket(u, a.etiket(), {0, 0, kEn / 3, 240}, QStringLiteral("T.C HAZİNE VE MALİYE BAKANLIĞI"), 8, true);
  Etiket(u, a.etiket(), {0, 240, kEn / 3, 240}, QStringLiteral("MİLLİ EĞİTİM BAKANLIĞI"), 8, true);
  Alan(u, QStringLiteral("FLD_KURUM_ADI"), {0, 480, kEn / 2, 240}, 8).font.bold = true;
  Etiket(u, a.etiket(), {kEn / 3, 100, kEn / 3, 360}, QStringLiteral("Ödeme Emri Belgesi"), 12, true, rpt::HAlign::Center);
  int y = 800;

  // Heads over values: a row of captions above a row of fields, ruled.
  auto baslikSatiri = [&](const QList<std::pair<QString, QString>>& hucreler, const QList<int>& genislikler) {
    // Draws one ruled block at the current y and then moves y down by 2 * 250 + 60 = 560, so the
    // first block starts at 800 and the second at 1360. Both lists need the same length, as the
    // widths are read by the index of the cell.
    int x = 0;
    Kutu(u, a.cizgi(), {0, y, kEn, 2 * kSatir});
    Cizgi(u, a.cizgi(), {0, y + kSatir}, {kEn, y + kSatir}, 8);
    for (int i = 0; i < hucreler.size(); ++i) {
      const int w = genislikler.at(i);
      Etiket(u, a.etiket(), {x, y, w, kSatir}, hucreler.at(i).first, kBoy, true, rpt::HAlign::Center);
      // An empty field name leaves a cell with a caption only.
      if (!hucreler.at(i).second.isEmpty()) Alan(u, hucreler.at(i).second, {x, y + kSatir, w, kSatir}, kBoy, rpt::HAlign::Center);
      // The surrounding box already draws the left edge of the first cell, so the dividing rules
      // start with the second.
      if (i > 0) Cizgi(u, a.cizgi(), {x, y}, {x, y + 2 * kSatir}, 8);
      x += w;
    }
    y += 2 * kSatir + 60;
  };
  const int d4 = kEn / 4;
  // The last cell takes what the others leave over, so the cells fill kEn exactly even if its
  // quarter were not a whole number.
  baslikSatiri({{QStringLiteral("Kurumsal Kod"), QStringLiteral("FLD_KURUMSAL_KOD")},
                {QStringLiteral("Bütçe Yılı"), QStringLiteral("FLD_BUTCE_YILI")},
                {QStringLiteral("Düzenleme Tarihi"), QStringLiteral("FLD_DUZENLEME_TARIHI")},
                {QStringLiteral("VKN"), QStringLiteral("FLD_VKN")}},
               {d4, d4, d4, kEn - 3 * d4});
  baslikSatiri({{QStringLiteral("Ödeme Emri Türü"), QStringLiteral("FLD_ODEME_TURU")},
                {QStringLiteral("Ödeme Yöntemi"), QStringLiteral("FLD_ODEME_YONTEMI")},
                {QStringLiteral("Ödeme Kaynağı Türü"), QStringLiteral("FLD_ODEME_KAYNAGI")},
                {QStringLiteral("Ödeme Kaynağı Alt Türü"), QStringLiteral("FLD_ODEME_KAYNAGI_ALT")}},
               {d4, d4, d4, kEn - 3 * d4});
  // "Ödeme Emri" with its sub-type and the description.
  Kutu(u, a.cizgi(), {0, y, kEn, 2 * kSatir});
  // This block does not fit baslikSatiri because its first caption spans both rows; its rules are
  // therefore drawn by hand, and y is moved on by the same 560.
  Etiket(u, a.etiket(), {0, y, 1500, 2 * kSatir}, QStringLiteral("Ödeme Emri"), kBoy, true);
  Etiket(u, a.etiket(), {1500, y, 2000, kSatir}, QStringLiteral("Ödeme Emri Alt Türü"), kBoy, true);
  Alan(u, QStringLiteral("FLD_ODEME_TURU_ALT"), {3500, y, kEn - 3500, kSatir}, kBoy);
  Etiket(u, a.etiket(), {1500, y + kSatir, 2000, kSatir}, QStringLiteral("Açıklama"), kBoy, true);
  Alan(u, QStringLiteral("FLD_ACIKLAMA"), {3500, y + kSatir, kEn - 3500, kSatir}, kBoy);
  Cizgi(u, a.cizgi(), {1500, y}, {1500, y + 2 * kSatir}, 8);
  Cizgi(u, a.cizgi(), {3500, y}, {3500, y + 2 * kSatir}, 8);
  Cizgi(u, a.cizgi(), {1500, y + kSatir}, {kEn, y + kSatir}, 8);
  y += 2 * kSatir + 60;

  // The payee.
  Etiket(u, a.etiket(), {0, y, kEn, kSatir}, QStringLiteral("Ödeme Yapılacak Kişi / Kurum"), kBoy + 1, true);
  y += kSatir;
  baslikSatiri({{QStringLiteral("Sıra No"), QStringLiteral("FLD_SIRA_NO_1")},
                {QStringLiteral("Adı Soyadı / Unvanı"), QStringLiteral("FLD_ADI_SOYADI")},
                {QStringLiteral("VKN / TCKN"), QStringLiteral("FLD_VKN_1")},
                {QStringLiteral("IBAN"), QStringLiteral("FLD_IBAN_NO")},
                {QStringLiteral("Ödenmesi Gereken Tutar"), QStringLiteral("FLD_ODENECEK_TUTAR")}},
               {800, 5000, 2200, 4500, kEn - 12500});
  // baslikSatiri centres every field, so an amount is set to the right after the row exists;
  // looking it up earlier would find no control of that name.
  ctl(QStringLiteral("FLD_ODENECEK_TUTAR")).hAlign = rpt::HAlign::Right;
  // The prepayment.
  Etiket(u, a.etiket(), {0, y, kEn, kSatir}, QStringLiteral("Ön Ödeme Mahsup Bilgileri"), kBoy + 1, true);
  y += kSatir;
  baslikSatiri({{QStringLiteral("Net Tutar"), QStringLiteral("FLD_NET_TUTAR")},
                {QStringLiteral("Ön Ödeme Tarihi"), QStringLiteral("FLD_ON_ODEME_TARIHI")},
                {QStringLiteral("Belge No"), QStringLiteral("FLD_BELGE_NO")},
                {QStringLiteral("Ön Ödeme Sıra No"), QStringLiteral("FLD_ON_ODEME_SIRA_NO")},
                {QStringLiteral("Ön Ödeme Kalemi Sıra No"), QStringLiteral("FLD_ON_ODEME_KALEMI_SIRA_NO")},
                {QStringLiteral("Mahsup Edilen Ön Ödeme Tutarı"), QStringLiteral("FLD_MAHSUP_TUTARI")}},
               {2600, 2600, 2600, 2600, 2600, kEn - 13000});
  ctl(QStringLiteral("FLD_NET_TUTAR")).hAlign = rpt::HAlign::Right;

  // The height comes from where the last block ended, here 4100 + 60, so a block added above
  // enlarges the section by itself.
  u.height = y + 60;

  // The column heads of the detail, on every page: three rows.
  rpt::Section& ph = pageHeader();
  // Positions count from the top of their own section, so y starts again.
  y = 0;
  const int h = 340;
  Kutu(ph, a.cizgi(), {0, y, kEn, 3 * h});
  // Draws one heading over the columns ilk to son, both included, starting at row satir of three
  // and spanning satirSayisi rows. bas(4, 11, 0, 1) reaches from 5400 to 12850, one row high,
  // above the headings of its single columns.
  auto bas = [&](int ilk, int son, int satir, int satirSayisi, const QString& metin) {
    const int x1 = sutunSolu(ilk), x2 = sutunSolu(son + 1);
    rpt::Control& c = Etiket(ph, a.etiket(), {x1, y + satir * h, x2 - x1, satirSayisi * h}, metin, 6.5, true,
                             rpt::HAlign::Center);
    c.wordWrap = true;
    // The right rule runs down to the bottom of the heads, not just along this heading, so the
    // edge of a group also divides the rows under it. A lower rule follows only where another
    // heading stands below; at the bottom the outer box closes the cell.
    Cizgi(ph, a.cizgi(), {x2, y + satir * h}, {x2, y + 3 * h}, 8);
    if (satir + satirSayisi < 3)
      Cizgi(ph, a.cizgi(), {x1, y + (satir + satirSayisi) * h}, {x2, y + (satir + satirSayisi) * h}, 8);
  };
  bas(0, 0, 0, 3, QStringLiteral("Sıra No"));
  bas(1, 1, 0, 3, QStringLiteral("Ödeme Kalemi"));
  bas(2, 2, 0, 3, QStringLiteral("Bütçe Tertibi"));
  bas(3, 3, 0, 1, QStringLiteral("Ödeme Emri Detayı"));
  bas(3, 3, 1, 2, QStringLiteral("Brüt Tutar"));
  bas(4, 11, 0, 1, QStringLiteral("Kesinti"));
  bas(4, 4, 1, 2, QStringLiteral("Kesinti Türü"));
  bas(5, 5, 1, 2, QStringLiteral("Kesinti Alt Türü"));
  bas(6, 8, 1, 1, QStringLiteral("Kesinti Yapılan Kişi/Kurum"));
  bas(6, 6, 2, 1, QStringLiteral("Adı Soyadı /Ünvanı"));
  bas(7, 7, 2, 1, QStringLiteral("VKN /TCKN"));
  bas(8, 8, 2, 1, QStringLiteral("Dosya No"));
  bas(9, 9, 1, 2, QStringLiteral("Hesaba Esas Tutar"));
  bas(10, 10, 1, 2, QStringLiteral("Kesinti Oranı"));
  bas(11, 11, 1, 2, QStringLiteral("Tutar"));
  bas(12, 14, 0, 1, QStringLiteral("Kesinti"));
  bas(12, 12, 1, 2, QStringLiteral("Diğer Detay Türü"));
  bas(13, 13, 1, 2, QStringLiteral("Diğer Detay Alt Türü"));
  bas(14, 14, 1, 2, QStringLiteral("Tutar"));
  ph.height = 3 * h;
  pageFooter().height = 0;

  // One detail line per print-grid line; texts wrap, the line grows.
  rpt::Section& d = detail();
  d.height = kSatir;
  const int ic = 25;  // the text's distance from the rules above and below it
  // Each column gets two controls: an empty frame that carries the rules, and over it the text,
  // set in by ic at the top and bottom so that it does not touch them.
  for (int i = 0; i < kDetaySayisi; ++i) {
    // The cell's frame takes the height of the line's tallest text, so the rules meet.
    rpt::Control& cerceve = Alan(d, QStringLiteral("frm%1").arg(i + 1), {sutunSolu(i), 0, kDetay[i].genislik, kSatir});
    // Only the last column closes its right side; the other cells are closed by the left rule of
    // their neighbour. No top rule is drawn, because the line or the heads above already end in
    // one.
    cerceve.border = {true, false, i == kDetaySayisi - 1, true, 8};
    cerceve.canGrow = true;
    rpt::Control& c = Alan(d, QString::fromLatin1(kDetay[i].alan),
                           {sutunSolu(i), ic, kDetay[i].genislik, kSatir - 2 * ic}, kBoy, kDetay[i].hiza);
    // Right-aligned columns hold figures, which must not be broken over two lines; only the text
    // columns wrap.
    c.wordWrap = kDetay[i].hiza != rpt::HAlign::Right;
    c.canGrow = true;
  }

  // The footer: the totals twice, then the two officers.
  rpt::Section& s = reportFooter();
  y = 100;
  const int blok = 4800;
  const int tutarX = 3000;
  // Caption and field of each totals row. %1 becomes the copy number, 1 or 2, which gives names
  // such as FLD_T_NET_TUTAR_2 that reportStart fills. A null field means the row has a caption and
  // no value.
  const char* satirlar[][2] = {{"Brüt Tutar", "FLD_T_BRUT_TUTAR_%1"}, {"Kesinti Toplamı", "FLD_T_KESINTI_TUTARI_%1"},
                               {"Ödeme Emri Türü", nullptr},          {"İndirim", "FLD_T_INDIRIM_%1"},
                               {"Artırım", "FLD_T_ARTIRIM_%1"},       {"Net Tutar", "FLD_T_NET_TUTAR_%1"},
                               {"Mahsup Edilen Ön Ödeme Tutarı", "FLD_T_MAHSUP_%1"},
                               {"Ödenmesi Gereken Tutar", "FLD_T_ODENECEK_TUTAR_%1"}};
  for (int kopya = 1; kopya <= 2; ++kopya) {
    // The second copy starts at 4800 + 300 = 5100, to the right of the first.
    const int x = kopya == 1 ? 0 : blok + 300;
    // Nine rows: the title and the eight entries of satirlar. A further entry needs this box, the
    // upright rule, the loop bound and the section height changed together.
    Kutu(s, a.cizgi(), {x, y, blok, 9 * kAlt});
    Etiket(s, a.etiket(), {x, y, blok, kAlt}, QStringLiteral("Ödeme Emri Toplamrı Tutarı"), kBoy, true,
           rpt::HAlign::Center);
    Cizgi(s, a.cizgi(), {x + tutarX, y + kAlt}, {x + tutarX, y + 9 * kAlt}, 8);
    for (int i = 0; i < 8; ++i) {
      const int yy = y + (i + 1) * kAlt;
      Cizgi(s, a.cizgi(), {x, yy}, {x + blok, yy}, 5);
      Etiket(s, a.etiket(), {x, yy, tutarX, kAlt}, QString::fromUtf8(satirlar[i][0]), kBoy);
      if (satirlar[i][1])
        Alan(s, QString::fromLatin1(satirlar[i][1]).arg(kopya), {x + tutarX, yy, blok - tutarX, kAlt}, kBoy,
             rpt::HAlign::Right);
    }
  }
  // The officers.
  const int imzaX = 2 * blok + 600;
  // The officers' box takes the rest of the width: it starts at 10200 and is 5300 wide, 2650 for
  // each officer.
  const int imzaW = kEn - imzaX;
  Kutu(s, a.cizgi(), {imzaX, y, imzaW, 9 * kAlt});
  Cizgi(s, a.cizgi(), {imzaX + imzaW / 2, y}, {imzaX + imzaW / 2, y + 9 * kAlt}, 8);
  const std::pair<const char*, const char*> gorevliler[] = {{"Gerçekleştirme Görevlisi", "FLD_GERCEKLESTIRME_GOREVLISI"},
                                                             {"Harcama Yetkilisi", "FLD_HARCAMA_YETKILISI"}};
  for (int i = 0; i < 2; ++i) {
    const int x = imzaX + i * (imzaW / 2);
    const int w = imzaW / 2;
    Etiket(s, a.etiket(), {x, y, w, kAlt}, QString::fromUtf8(gorevliler[i].first), kBoy, true, rpt::HAlign::Center);
    Etiket(s, a.etiket(), {x + 60, y + 2 * kAlt, 800, kAlt}, QStringLiteral("Adı Soyadı"), kBoy);
    Alan(s, QString::fromLatin1(gorevliler[i].second), {x + 860, y + 2 * kAlt, w - 900, kAlt}, kBoy);
    Etiket(s, a.etiket(), {x + 60, y + 3 * kAlt, 800, kAlt}, QStringLiteral("Tarih"), kBoy);
    // The officer's number is part of the name; reportStart fills FLD_ONAY_TARIHI_1 and
    // FLD_ONAY_TARIHI_2.
    Alan(s, QStringLiteral("FLD_ONAY_TARIHI_%1").arg(i + 1), {x + 860, y + 3 * kAlt, w - 900, kAlt}, kBoy);
    Etiket(s, a.etiket(), {x + 60, y + 4 * kAlt, 800, kAlt}, QStringLiteral("İmza"), kBoy);
  }
  s.height = y + 9 * kAlt;
}

// Sets the page and fills everything that does not change from line to line. The texts arrive
// formatted in baski_, so nothing is calculated here.
void AR_Harcama_Talimati::reportStart() {
  page().paperSize = rpt::A4;
  printer().paperSize = rpt::A4;
  page().orientation = rpt::Orientation::Landscape;
  page().margins = {750, 500, 750, 750};
  // Applied after the defaults above, so that page settings set by this call are not overwritten
  // by them.
  SayfaAyarlariniUygula(*this);

  const Harcama::Baski& b = baski_;
  ctl(QStringLiteral("FLD_KURUM_ADI")).text = b.kurumAdi;
  ctl(QStringLiteral("FLD_BUTCE_YILI")).text = b.butceYili;
  ctl(QStringLiteral("FLD_KURUMSAL_KOD")).text = b.kurumsalKod;
  ctl(QStringLiteral("FLD_VKN")).text = b.vkn;
  // The approval dates of both officers and the date of issue are one and the same date.
  for (const char* ad : {"FLD_ONAY_TARIHI_1", "FLD_ONAY_TARIHI_2", "FLD_DUZENLEME_TARIHI"})
    ctl(QString::fromLatin1(ad)).text = b.tarih;
  ctl(QStringLiteral("FLD_ADI_SOYADI")).text = b.adiSoyadi;
  ctl(QStringLiteral("FLD_VKN_1")).text = b.vkn1;
  ctl(QStringLiteral("FLD_IBAN_NO")).text = b.ibanNo;
  ctl(QStringLiteral("FLD_ODEME_TURU")).text = b.odemeTuru;
  ctl(QStringLiteral("FLD_ODEME_YONTEMI")).text = b.odemeYontemi;
  ctl(QStringLiteral("FLD_ODEME_KAYNAGI")).text = b.odemeKaynagi;
  ctl(QStringLiteral("FLD_ODEME_KAYNAGI_ALT")).text = b.odemeKaynagiAlt;
  ctl(QStringLiteral("FLD_ACIKLAMA")).text = b.aciklama;
  ctl(QStringLiteral("FLD_ODEME_TURU_ALT")).text = b.odemeTuruAlt;
  ctl(QStringLiteral("FLD_SIRA_NO_1")).text = QStringLiteral("1");
  ctl(QStringLiteral("FLD_NET_TUTAR")).text = b.net;
  ctl(QStringLiteral("FLD_ODENECEK_TUTAR")).text = b.net;
  // Both copies of the footer totals get the same values. The net amount also serves as the amount
  // to be paid, as it does in the payee block.
  for (int k = 1; k <= 2; ++k) {
    ctl(QStringLiteral("FLD_T_BRUT_TUTAR_%1").arg(k)).text = b.brut;
    ctl(QStringLiteral("FLD_T_KESINTI_TUTARI_%1").arg(k)).text = b.kesinti;
    ctl(QStringLiteral("FLD_T_INDIRIM_%1").arg(k)).text = b.indirim;
    ctl(QStringLiteral("FLD_T_NET_TUTAR_%1").arg(k)).text = b.net;
    ctl(QStringLiteral("FLD_T_ODENECEK_TUTAR_%1").arg(k)).text = b.net;
  }
  ctl(QStringLiteral("FLD_GERCEKLESTIRME_GOREVLISI")).text = b.gerceklestirme;
  ctl(QStringLiteral("FLD_HARCAMA_YETKILISI")).text = b.harcamaYetkilisi;
  // The counter starts again with each run; otherwise a second run of the same report would report
  // the end at once and print no detail line.
  sayac_ = 0;
}

// Called once per detail line. With three lines, calls one to three fill the controls and the
// fourth sets eof without touching them.
void AR_Harcama_Talimati::fetchData(bool& eof) {
  ++sayac_;
  if (sayac_ > baski_.satirlar.size()) {
    eof = true;
    return;
  }
  const auto& s = baski_.satirlar.at(sayac_ - 1);
  // The controls are reused for each line. Since an Agi line fills other columns than the rest,
  // values of the line before would remain without this.
  for (int i = 0; i < kDetaySayisi; ++i) ctl(QString::fromLatin1(kDetay[i].alan)).text.clear();
  // The number counts printed lines, so the parts of a spread pension or union line are numbered
  // one by one.
  ctl(QStringLiteral("FLD_SIRA_NO")).text = QString::number(sayac_);
  ctl(QStringLiteral("FLD_ODEME_KALEMI")).text = s[1];
  ctl(QStringLiteral("FLD_BUTCE_TERTIBI")).text = s[2];
  ctl(QStringLiteral("FLD_BRUT_TUTAR")).text = s[3];
  ctl(QStringLiteral("FLD_KESINTI_TURU")).text = s[4];
  ctl(QStringLiteral("FLD_ALT_TURU")).text = s[5];
  // The last three values of a line have two possible places. For an Agi line they go to the three
  // columns at the far right, otherwise to the basis, rate and amount of the deduction. s[0], the
  // first grid column, decides this and is not printed itself.
  const bool agi = s[0].trimmed() == u"Agi";
  ctl(agi ? QStringLiteral("FLD_KESINTI_TURU_DIGER") : QStringLiteral("FLD_HESABA_ESAS_TUTAR")).text = s[6];
  ctl(agi ? QStringLiteral("FLD_ALT_TURU_DIGER") : QStringLiteral("FLD_KESINTI_ORANI")).text = s[7];
  ctl(agi ? QStringLiteral("FLD_TUTAR1_DIGER") : QStringLiteral("FLD_TUTAR")).text = s[8];
}

void AR_Harcama_Talimati::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void AR_Harcama_Talimati::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, tag.toString());
}

namespace Harcama {

// The preparation must come before BaskiBilgileri, which reads its result. The report keeps its
// own copy of the data, so later changes to the form do not reach a report already made.
std::unique_ptr<AR_Harcama_Talimati> TalimatRaporu(HarcamaTalimati& talimat) {
  talimat.BILGI_HAZIRLA();
  if (talimat.detay(0).maxRows() == 0) return nullptr;
  return std::make_unique<AR_Harcama_Talimati>(talimat.BaskiBilgileri());
}

}  // namespace Harcama
