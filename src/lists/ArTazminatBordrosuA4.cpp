/*
 * Turns the result grid of a severance calculation into a printed payroll with numbered persons,
 * page groups and approval blocks. The constructor does the reading: it takes the month's
 * constants from the database and copies the grid into a sheet of its own, adding a number and a
 * group column, then lays out the controls. bordroBasladi later writes the kept texts into those
 * controls by name. A caller gets the count of approval blocks from OnaySayisi and passes it to
 * RaporYap, which builds the report.
 */
#include "lists/ArTazminatBordrosuA4.h"

#include "common/ListeBilgileri.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/MotorOkuyuculari.h"
#include "lists/ListeKaynaklari.h"
#include "payrolls/OnaySecimi.h"
#include "payrolls/SonucSatiri.h"
#include "platform/text/NumberFormat.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

using Listeler::BordroAlani;
using Listeler::BordroKolonu;

namespace {

// Columns 2 to 16 keep the grid's own indices, so the source numbers in the column list can be
// read against the grid. The two added columns sit on either side of them.
constexpr int kTazSira = 1, kTazGrup = 17;  // columns of the printed lines (the grid's 2..16 kept)

// Totals are opt-in here: a field is summed only when `toplam` names its total control, and a null
// leaves it without one. The contract amount, for instance, is printed as an amount but not
// totalled.
BordroAlani tazAlani(const char* ad, const char* baslik, int kaynak, BordroAlani::Tur tur, const char* toplam = nullptr) {
  BordroAlani a;
  a.ad = QLatin1String(ad);
  a.baslik = QString::fromUtf8(baslik);
  a.kaynak = kaynak;
  a.tur = tur;
  a.toplam = toplam ? BordroAlani::Toplam::Tutar : BordroAlani::Toplam::Yok;
  a.toplamAdi = toplam ? QLatin1String(toplam) : QString();
  return a;
}

}  // namespace

namespace TazminatBordrosu {

// The choice is looked up under kListeAdi, so that key must stay the one the ticks were stored
// with.
int OnaySayisi(const mvx::db::Database& sabitDb) { return OnaySecimi::SeciliOnaySayisi(sabitDb, kListeAdi); }

std::unique_ptr<rpt::Report> RaporYap(const Donem& donem, const mvx::grid::Sheet& valiste, int onaySayisi) {
  return std::make_unique<ArTazminatBordrosuA4>(donem, valiste, onaySayisi);
}

}  // namespace TazminatBordrosu

// Tablo is the first base class, so `satirlar` is already constructed when CokSatirliBordro
// receives it; as an ordinary member it would not be. The sheet is still empty at that point and
// is filled in the body below.
ArTazminatBordrosuA4::ArTazminatBordrosuA4(const Donem& donem, const mvx::grid::Sheet& g, int onaySayisi)
    : CokSatirliBordro(QStringLiteral("ArTazminatBordrosuA4"), Tablo::satirlar),
      kurumAdi_(donem.KurumAdi),
      yil_(donem.CalismaYili),
      ayAdi_(Module_Ortak::AyAdiGetir(donem.Ay)) {
  using T = BordroAlani::Tur;
  title = QStringLiteral("İş Sonu Tazminat Bordrosu");
  page().paperSize = printer().paperSize = rpt::A4;
  page().orientation = printer().orientation = rpt::Orientation::Landscape;
  page().margins = {450, 0, 500, 200};
  // The month's constants and approvals (the first `onaySayisi` blocks of the month's texts).
  if (const std::optional<SonucSatiri> s =
          SonucSatiriBul(donem.BordroDb, QStringLiteral("SELECT * FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {donem.Ay})) {
    // Tells bordroBasladi that the month's row was found; without it the members below stay empty
    // and must not overwrite the design texts.
    sabitVar_ = true;
    katsayi_ = mvx::text::formatNumber(MGenel::NullToDouble(s->deger(QStringLiteral("Sb_Maas_Katsayisi"))), u"0.000000");
    gosterge1_ = s->metin(QStringLiteral("Sb_SozlesmeliGeciciGosterge1"));
    gosterge2_ = s->metin(QStringLiteral("Sb_SozlesmeliGeciciGosterge2"));
    gosterge3_ = s->metin(QStringLiteral("Sb_SozlesmeliGeciciGosterge3"));
    // With `onaySayisi` 2, Sb_Onay1 and Sb_Onay2 are read, and the third and fourth blocks keep
    // empty strings, which later blank their design texts.
    for (int k = 1; k <= 4; ++k)
      if (onaySayisi >= k) onaylar_[size_t(k - 1)] = mvx::liste::ListeBilgisi::onaySatirlari(s->metin(QStringLiteral("Sb_Onay%1").arg(k)));
  }
  // Every row prints; a row with a name takes the next number and every 17th opens a group.
  mvx::grid::Sheet& t = Tablo::satirlar;
  // The sheet needs room for column 17 before the loop writes the group there.
  t.setMaxCols(kTazGrup);
  int sira = 0, grup = 0;
  for (int r = 1; r <= g.maxRows(); ++r) {
    const int yeni = t.appendRow();
    for (int c = 2; c <= 16; ++c) t.setText(yeni, c, g.text(r, c));
    // The name is trimmed for this test, so a cell of spaces counts as no name; the copied text
    // itself stays as it was.
    if (!g.text(r, 2).trimmed().isEmpty()) {
      ++sira;
      // The remainder is 1 at the numbers 1, 18 and 35, which open groups 1, 2 and 3.
      if (sira % 17 == 1) ++grup;
      t.setText(yeni, kTazSira, QString::number(sira));
    }
    // A row without a name joins the group open at that moment, so a group can hold more than 17
    // rows. Such a row standing before the first name gets group 0.
    t.setText(yeni, kTazGrup, QString::number(grup));
  }
  setGrupSutunu(kTazGrup);

  rpt::Section& ph = pageHeader();
  ph.height = 1700;
  etiket(ph, QStringLiteral("LblBaslik"), {2500, 0, 11000, 350},
         QStringLiteral("657 4/C GEÇİCİ SÖZLEŞMELİ İŞÇİ İŞ SONU TAZMİNAT BORDROSU"), 12, true, rpt::HAlign::Center);
  const struct {
    const char *etiketAdi, *etiket, *alan;
    int x, y;
  } ust[] = {{"lblMaasKatsayisi", " Maaş Katsayısı", "fldMaasKatsayisi", 0, 420},
             {"lblIlkogrenim", " İlköğrenim", "fldilkogrenim", 0, 620},
             {"lblLise", " Lise ve Dengi", "fldLise", 0, 820},
             {"lblYuksek", " Yükseköğrenim", "fldYuksek", 0, 1020},
             {"lblDairesi", "Dairesi", "TxtKurumAdi", 11000, 420},
             {"lblYil", " Bütçe Yılı", "fldYil", 11000, 620},
             {"lblAy", " Ait Olduğu Ay", "fldAy", 11000, 820},
             {"lblSayfa", " Sayfa", "fldPageCount", 11000, 1020}};
  for (const auto& u : ust) {
    etiket(ph, QLatin1String(u.etiketAdi), {u.x, u.y, 1500, 200}, QString::fromUtf8(u.etiket), 8);
    kutu(ph, QLatin1String(u.alan), {u.x + 1500, u.y, 3500, 200}, 8, true);
  }
  ctl(QStringLiteral("fldPageCount")).summaryType = rpt::SummaryType::PageNumber;
  // The number in each field is a column of the copied sheet. Columns 4 and 12 are copied but not
  // printed.
  const QList<BordroKolonu> kolonlar = {
      {500, {tazAlani("fldSiraNo", "Sıra No", kTazSira, T::Metin)}},
      {2300, {tazAlani("fldAdiSoyadi", "Adı Soyadı", 2, T::Metin)}},
      {1200, {tazAlani("fldTCNo", "T.C. Kimlik No", 16, T::Metin)}},
      {1300, {tazAlani("fldOgrenimDurumu", "Öğrenim Durumu", 3, T::Metin)}},
      {1000, {tazAlani("fldMedeniDurum", "Medeni Durumu", 5, T::Metin)}},
      {700, {tazAlani("fldCocukSayisi", "Çocuk Sayısı", 6, T::Metin)}},
      {1200, {tazAlani("fldSozlesmeTutari", " Sözleşme Tutarı", 7, T::Tutar)}},
      {500, {tazAlani("fldYili", "Yılı", 8, T::SayiBos)}},
      {500, {tazAlani("fldAyi", "Ayı", 9, T::SayiBos)}},
      {500, {tazAlani("fldGunu", "Günü", 10, T::SayiBos)}},
      {1400, {tazAlani("fldTahakkukToplami", "Tahakkuk Toplamı", 11, T::Tutar, "fldToplamTahakkukToplami")}},
      {1300, {tazAlani("fldDamgaVergisi", "Damga Vergisi", 13, T::Tutar, "fldToplamDamgaVergisi")}},
      {1400, {tazAlani("fldKesintiToplami", " Kesinti Toplamı", 14, T::Tutar, "fldToplamKesintiToplami")}},
      {1500, {tazAlani("fldNetTutar", "Net Tutar", 15, T::Tutar, "fldToplamNetTutar")}},
  };
  Listeler::BordroGeometrisi geo;
  geo.baslikUst = 1300;
  // The headings fill the page header from 1300 down to 20 above its end, which gives 380. The
  // constant rows above end at 1020 + 200 = 1220.
  geo.baslikYuksekligi = 1700 - 1300 - 20;
  geo.satirYuksekligi = 300;
  geo.yazi = 7.5;
  geo.baslikYazisi = 7;
  kolonlariKur(kolonlar, geo, QStringLiteral("GROUP"), QStringLiteral("GROUPKutusu"));

  rpt::Section& rf = reportFooter();
  // tabloSagi() is asked for after kolonlariKur has placed the columns, so the blocks follow the
  // table's width. The control names given here are repeated in bordroBasladi, and both lists must
  // stay the same and in the same order.
  onayBloklariKur(rf, 300, tabloSagi(), 230,
                  {{{"Field90", "TxtMutemetAdi", "TxtMutemetUnvani"},
                    {"Field91", "TxtTahakkukAdi", "TxtTahakkukUnvani"},
                    {"Field96", "TxtItaAmiriAdi", "TxtItaAmiriUnvani"},
                    {"fldOnay41", "fldOnay42", "fldOnay43"}}},
                  {"DÜZENLEYEN", "TAHAKKUK MEMURU", "BİRİM AMİRİ", ""});
  // Three lines of 230 from 300 down, with 100 left below, make 1090.
  rf.height = 300 + 3 * 230 + 100;
}

void ArTazminatBordrosuA4::bordroBasladi() {
  SayfaAyarlariniUygula(*this);
  ctl(QStringLiteral("TxtKurumAdi")).text = kurumAdi_;
  ctl(QStringLiteral("fldAy")).text = ayAdi_;
  ctl(QStringLiteral("fldYil")).text = yil_;
  // Without the month's constants the coefficient, indicators and approvals keep their design.
  if (!sabitVar_) return;
  ctl(QStringLiteral("fldMaasKatsayisi")).text = katsayi_;
  ctl(QStringLiteral("fldilkogrenim")).text = gosterge1_;
  ctl(QStringLiteral("fldLise")).text = gosterge2_;
  ctl(QStringLiteral("fldYuksek")).text = gosterge3_;
  const char* const adlar[4][3] = {{"Field90", "TxtMutemetAdi", "TxtMutemetUnvani"},
                                   {"Field91", "TxtTahakkukAdi", "TxtTahakkukUnvani"},
                                   {"Field96", "TxtItaAmiriAdi", "TxtItaAmiriUnvani"},
                                   {"fldOnay41", "fldOnay42", "fldOnay43"}};
  // Blocks beyond the chosen count hold empty strings, so writing all four clears the design
  // headings of those not wanted.
  for (int b = 0; b < 4; ++b)
    for (int i = 0; i < 3; ++i) ctl(QLatin1String(adlar[b][i])).text = onaylar_[size_t(b)][size_t(i)];
}

// The month name is joined without a space: "Ocak" gives "Ocak4CTazminatBordrosu".
void ArTazminatBordrosuA4::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, ayAdi_ + QStringLiteral("4CTazminatBordrosu"));
}
