/*
 * Lays out and fills the domestic temporary-duty travel statement in two shapes, narrow and wide,
 * from one set of values. The column tables drive the layout: the constructor turns them into
 * captions, detail cells and total cells, and satirDoldur() walks the same table to fill a line.
 * When the report starts, listeBasladi() writes the person block, totals and closing sentence and
 * loads the rows into a sheet of fixed columns, from which the lines are then read. The two shapes
 * differ in their columns, captions and signature area, while the sheet behind them has the same
 * eleven columns.
 */
#include "payments/Act_Gec_Gor_Yol_Bil.h"

#include <span>

#include "payments/OdemeOrtak.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace Odeme {

// Takes the first date from the first row that has one and the last date from the last such row,
// in row order; the dates are not compared. A missing date is replaced by 15 blanks, leaving room
// on the printed form.
QString GeciciGorevCumlesi(const QString& aciklama, const QList<GeciciSatir>& satirlar, const Para& genelToplam) {
  const QString bos(15, u' ');
  QString ilk, son;
  for (const GeciciSatir& s : satirlar) {
    const QString t = s.tarihler.trimmed();
    if (t.isEmpty()) continue;
    // A cell holds one date or a range. "01.03.2024-05.03.2024" has its dash at index 10, so the
    // start is the 10 characters before it and the end the 10 characters after it. A single date
    // serves as both start and end.
    const int tire = t.indexOf(u'-');
    if (ilk.isEmpty()) ilk = (tire < 0 ? t : t.left(tire)).trimmed();
    // Overwritten by each dated row, so the value of the last one remains.
    son = (tire < 0 ? t : t.mid(tire + 1, 10)).trimmed();
  }
  const QString a = aciklama.trimmed();
  return (a.isEmpty() ? bos : a) + u' ' + (ilk.isEmpty() ? bos : ilk) + QStringLiteral(" tarihinden ") +
         (son.isEmpty() ? bos : son) +
         QStringLiteral(" tarihine kadar süren görev sırasında yolculuk ve oturma gündeliklerimle yolculuk giderleri "
                        "olarak tahakkuk eden  ") +
         TutarMetni(genelToplam) + QStringLiteral(" 'sini gösterir bildirimdir.");
}

namespace {

// The print grid's columns: the grid's eleven, vehicle kind and class apart.
enum { kTarih = 1, kGuzergah, kGun, kGunluk, kTutar1, kCesit, kMevki, kTutar2, kToplam, kGidis, kDonus, kSutun = kDonus };

// One printed column: the control name, the caption, the width in twips, whether it is
// right-aligned as money, and where its text comes from.
struct YKolon {
  const char* alan;
  const char* baslik;
  int genislik;
  bool tutar;
  int kaynak;  // the print grid's column; 0: none (left empty)
};
// The widths add up to 15000 twips. There is no kMevki entry, because the class is printed inside
// the kind column. The heading groups in the constructor address these entries by index, so
// inserting or moving one means adjusting gruplu, the grup calls and the currency row.
const YKolon kDarKolonlar[] = {
    {"fldTarihler", "Oturma ve Yolculuk Tarihleri", 1800, false, kTarih},
    {"fldGuzergah", " Nereden Nereye Yolculuk Edildiği veya Nerede Oturduğu", 2900, false, kGuzergah},
    {"fldGun", "GÜN SAYI", 700, false, kGun},
    {"fldGunlugu", "Bir Günlüğü", 1100, true, kGunluk},
    {"fldTutar1", "TUTARI [1]", 1200, true, kTutar1},
    {"fldCesit", "Çeşidi ve Mevkii", 1900, false, kCesit},
    {"fldTutar2", "TUTARI [2]", 1100, true, kTutar2},
    {"fldGenelToplam", "GENEL TOPLAM [1+2]", 1300, true, kToplam},
    {"fldGidis", "GİDİŞ", 700, false, kGidis},
    {"fldDonus", "DÖNÜŞ", 700, false, kDonus},
    {"fldDovizCinsi", "Cinsi", 800, false, 0},
    {"fldDovizKuru", "Kuru", 800, false, 0}};
// The widths add up to 19700 twips. With kind and class apart, the indexes after the kind column
// are one higher than in the narrow table, which is why the heading groups are given separately
// for each shape.
const YKolon kGenisKolonlar[] = {
    {"fldTarihler", "OTURMA VE YOLCULUK TARİHLERİ", 2400, false, kTarih},
    {"fldGuzergah", "ALACAKLININ NEREDEN NEREYE YOLCULUK ETTİĞİ VEYA NEREDE OTURDUĞU", 3800, false, kGuzergah},
    {"fldGun", "GÜN SAYISI", 1000, false, kGun},
    {"fldGunlugu", "ÖRNEK GÜNLÜĞÜ", 1600, true, kGunluk},
    {"fldTutar1", "TUTARI ", 1800, true, kTutar1},
    {"fldCesit", "ÇEŞİDİ", 1800, false, kCesit},
    {"fldMevki", "MEVKİ", 1500, false, kMevki},
    {"fldTutar2", "TUTARI ", 1800, true, kTutar2},
    {"fldGenelToplam", "GENEL TOPLAM ", 2000, true, kToplam},
    {"fldGidis", "GİDİŞ", 1000, false, kGidis},
    {"fldDonus", "DÖNÜŞ", 1000, false, kDonus}};
constexpr double kYYazi = 7.5;

void kenar(rpt::Control& c) { c.border = {true, true, true, true, 10}; }

// The span points at static tables, so it stays valid after the return. Constructor and
// satirDoldur() both choose through here and therefore agree on the control names.
std::span<const YKolon> kolonlar(bool genis) {
  if (genis) return kGenisKolonlar;
  return kDarKolonlar;
}

}  // namespace

// Creates the controls and their positions; most of the texts follow in listeBasladi(). The values
// are copied into b_, so the caller's record need not outlive the report.
Act_Gec_Gor_Yol_Bil::Act_Gec_Gor_Yol_Bil(const YollukBildirimi& b, bool genis)
    : mvx::liste::ListeRaporu(genis ? QStringLiteral("Act_Gec_Gor_Yol_BilA3") : QStringLiteral("Act_Gec_Gor_Yol_Bil")),
      b_(b),
      genis_(genis) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = genis ? QStringLiteral("GEÇİCİ GÖREV YOLLUĞU BİLDİRİMİ (GENİŞ)") : QStringLiteral("GEÇİCİ GÖREV YOLLUĞU BİLDİRİMİ");
  satirlar_.setMaxCols(kSutun);
  // The sheet is registered while still without its rows; listeBasladi() fills it before the lines
  // are read.
  tabloyuOku(&satirlar_);
  // Page and printer hold separate settings and receive the same paper, orientation and margins,
  // so that they do not disagree.
  for (rpt::PageSettings* p : {&page(), static_cast<rpt::PageSettings*>(&printer())}) {
    if (genis) {
      p->paperSize = rpt::Custom;
      p->paperWidth = 20242;  // 20241.9 twips
      p->paperHeight = 15989;  // 15989.4 twips
      p->orientation = rpt::Orientation::Portrait;
      p->margins = {500, 0, 800, 0};
    } else {
      p->paperSize = rpt::A4;  // unless the page settings name another paper
      p->orientation = rpt::Orientation::Landscape;
      p->margins = {700, 0, 700, 0};
    }
  }
  const std::span<const YKolon> k = kolonlar(genis);
  // The total column width is the measure for the titles, the two halves of the person block, the
  // closing sentence and the right-hand signature area, so these follow a change in the column
  // table.
  int G = 0;
  for (const YKolon& c : k) G += c.genislik;

  rpt::Section& ph = pageHeader();
  const rpt::TextStyle baslik{.size = 12, .bold = true, .hAlign = rpt::HAlign::Center};
  ph.addLabel(QStringLiteral("lblBaslik1"), {0, 0, G, 280}, QStringLiteral("YURTİÇİ"), baslik);
  ph.addLabel(QStringLiteral("lblBaslik2"), {0, 280, G, 280}, QStringLiteral("GEÇİCİ GÖREV"), baslik);
  ph.addLabel(QStringLiteral("lblBaslik3"), {0, 560, G, 280}, QStringLiteral("YOLLUĞU BİLDİRİMİ"), baslik);
  struct Kisi {
    const char* etiket;
    const char* alan;
  };
  QList<Kisi> kisi{{"Adı Soyadı", "fldAdSoyad"}};
  // The wide shape has no controls for these two fields, so its person block has six entries
  // instead of eight.
  if (!genis) kisi << Kisi{"T.C. Kimlik No", "fldTcKimlikNo"} << Kisi{"İban No", "fldIbanNo"};
  kisi << Kisi{"Ünvanı", "fldUnvan"} << Kisi{"Aylık Kadro Derecesi ve Ek Göstergesi", "fldDerece"}
       << Kisi{"Gündeliği", "fldGundelik"} << Kisi{"Dairesi", "fldDairesi"} << Kisi{"Bütçe Yılı", "fldButceYili"};
  for (int i = 0; i < kisi.size(); ++i) {
    // Entries run left to right in two halves, 260 twips per line. In the narrow shape entry 5
    // lands at x = 7500, y = 960 + 2 * 260 = 1480; the last line ends at 2000, above the column
    // captions at 2100.
    const int x = (i % 2) * (G / 2), y = 960 + (i / 2) * 260;
    ph.addLabel(QStringLiteral("lbl%1").arg(QString::fromLatin1(kisi[i].alan).mid(3)), {x, y, 3300, 260},
                QString::fromUtf8(kisi[i].etiket) + QStringLiteral(" :"), {.size = 8, .bold = true});
    ph.addText(QString::fromLatin1(kisi[i].alan), {x + 3300, y, G / 2 - 3400, 260}, {.size = 8});
  }
  const int yb = 2100;
  int x = 0;
  // Left edge of each column, kept for the group headings and the total cells, which must line up
  // with the detail cells.
  QList<int> sol;
  // Tells whether a caption sits beneath a group heading. The index ranges have to match the grup
  // calls below, or a heading would cover a full-height caption.
  const auto gruplu = [&](int i) {
    return genis ? (i >= 2 && i <= 4) || (i >= 5 && i <= 7) || i >= 9 : (i >= 2 && i <= 4) || (i >= 5 && i <= 6) || i >= 8;
  };
  for (int i = 0; i < int(k.size()); ++i) {
    sol << x;
    QString yazi = QString::fromUtf8(k[i].baslik);
    if (genis && k[i].kaynak == kToplam) yazi += b_.paraBirimi;
    // A grouped caption starts 300 lower and is 500 high, an ungrouped one is 800 high, so both
    // end at yb + 800.
    kenar(ph.addLabel(QStringLiteral("lblSutun%1").arg(i + 1),
                      {x, gruplu(i) ? yb + 300 : yb, k[i].genislik, gruplu(i) ? 500 : 800}, yazi,
                      {.size = kYYazi, .bold = true, .hAlign = rpt::HAlign::Center, .wordWrap = true}));
    kenar(detail().addText(QString::fromLatin1(k[i].alan), {x, 0, k[i].genislik, 280},
                           {.size = kYYazi, .hAlign = k[i].tutar ? rpt::HAlign::Right : rpt::HAlign::Left}));
    x += k[i].genislik;
  }
  const auto grup = [&](const char* ad, const QString& yazi, int ilk, int son) {
    // Spans from the left edge of the first column to the right edge of the last. For narrow
    // columns 2 to 4 that is 6500 + 1200 - 4700 = 3000, the sum of 700, 1100 and 1200.
    kenar(ph.addLabel(QString::fromLatin1(ad), {sol[ilk], yb, sol[son] + k[son].genislik - sol[ilk], 300}, yazi,
                      {.size = kYYazi, .bold = true, .hAlign = rpt::HAlign::Center}));
  };
  if (genis) {
    grup("lblGundelikler", QStringLiteral("YOLCULUK VE OTURMA GÜNDELİKLER"), 2, 4);
    grup("lblYolGiderleri", QStringLiteral("YOL GİDERLERİ"), 5, 7);
    grup("lblHareket", QStringLiteral("HAREKET SAATİ"), 9, 10);
  } else {
    grup("lblGundelikler", QStringLiteral("Gündelikler"), 2, 4);
    grup("lblTasit", QStringLiteral("Taşıt Ve Zorunlu Giderler"), 5, 6);
    grup("lblHareket", QStringLiteral("Hareket Saatleri"), 8, 9);
    grup("lblDoviz", QStringLiteral("Dövizin"), 10, 11);
    // The currency under the money columns.
    for (const int i : {3, 4, 6, 7}) {
      // The daily rate and the first amount are captioned with the foreign-currency suffix; the
      // second amount and the grand total carry the currency alone.
      const bool yabanci = i != 7 && i != 6;
      kenar(ph.addLabel(QStringLiteral("lblPara%1").arg(i + 1), {sol[i], yb + 800, k[i].genislik, 260},
                        yabanci ? b_.paraBirimi + QStringLiteral("/Yabancı Para") : b_.paraBirimi,
                        {.size = 6.5, .hAlign = rpt::HAlign::Center}));
    }
  }
  // The narrow shape needs 260 more for its currency row; the wide shape shows the currency in the
  // grand total caption instead.
  ph.height = genis ? yb + 800 : yb + 1060;
  detail().height = 280;

  // The group header takes no space; the footer carries the total line, the closing sentence and
  // the signatures.
  auto [gh, gf] = sayfaGrubuEkle();
  gh.height = 0;
  gf.height = 3000;
  kenar(gf.addLabel(QStringLiteral("lblGenelToplam"), {0, 0, sol[2], 280}, QStringLiteral("GENEL TOPLAM"),
                    {.size = 8, .bold = true, .hAlign = rpt::HAlign::Right}));
  for (int i = 2; i < int(k.size()); ++i) {
    const int kaynak = k[i].kaynak;
    // Total cells are named after their source column rather than their position, so
    // listeBasladi() can write them without knowing the shape. Columns without a total get a
    // numbered name that is not written to, which leaves an empty bordered cell.
    const QString ad = kaynak == kGun      ? QStringLiteral("fldGunToplami")
                       : kaynak == kGunluk ? QStringLiteral("fldGunlukToplami")
                       : kaynak == kTutar1 ? QStringLiteral("fldTutar1Toplami")
                       : kaynak == kTutar2 ? QStringLiteral("fldTutar2Toplami")
                       : kaynak == kToplam ? QStringLiteral("fldGenelToplamToplami")
                                           : QStringLiteral("fldBosToplam%1").arg(i + 1);
    kenar(gf.addText(ad, {sol[i], 0, k[i].genislik, 280}, {.size = kYYazi, .bold = true, .hAlign = rpt::HAlign::Right}));
  }
  gf.addText(QStringLiteral("fldCumle"), {0, 420, G, 520}, {.size = 8.5, .vAlign = rpt::VAlign::Top, .wordWrap = true});
  // The same mark appears beside the superior's heading and in the footnote that explains it.
  const QString isaret = genis ? QStringLiteral("[1]") : QStringLiteral("[*]");
  gf.addLabel(QStringLiteral("lblBirimYetkilisi"), {0, 1050, 5000, 260}, QStringLiteral("Birim Yetkilisi ") + isaret,
              {.size = 8.5, .bold = true, .hAlign = rpt::HAlign::Center});
  gf.addLabel(QStringLiteral("lblYetkiliAd"), {0, 1330, 1300, 260}, QStringLiteral("ADI SOYADI :"), {.size = 8, .bold = true});
  gf.addText(QStringLiteral("fldYetkiliAd"), {1300, 1330, 3700, 260}, {.size = 8});
  gf.addLabel(QStringLiteral("lblYetkiliUnvan"), {0, 1600, 1300, 260}, QStringLiteral("ÜNVANI :"), {.size = 8, .bold = true});
  gf.addText(QStringLiteral("fldYetkiliUnvan"), {1300, 1600, 3700, 260}, {.size = 8});
  if (genis) {
    gf.addLabel(QStringLiteral("lblYetkiliImza"), {0, 1870, 1300, 260}, QStringLiteral("İMZASI :"), {.size = 8, .bold = true});
    kenar(gf.addLabel(QStringLiteral("lblPul"), {G - 3000, 1050, 1400, 900}, QStringLiteral("PUL"),
                      {.size = 8.5, .bold = true, .hAlign = rpt::HAlign::Center}));
    gf.addLabel(QStringLiteral("lblImza"), {G - 1500, 1050, 1500, 260}, QStringLiteral("İMZA"),
                {.size = 8.5, .bold = true, .hAlign = rpt::HAlign::Center});
  } else {
    gf.addLabel(QStringLiteral("lblBildirimSahibi"), {G - 5000, 1050, 5000, 260}, QStringLiteral("Bildirim Sahibi"),
                {.size = 8.5, .bold = true, .hAlign = rpt::HAlign::Center});
  }
  gf.addLabel(QStringLiteral("lblDipnot"), {0, 2300, G, 260},
              isaret + QStringLiteral(" Bu kısım bildirim sahibinin atama işlerinden bilgisi olan amir tarafından "
                                      "imzalanacaktır."),
              {.size = 7.5});
  pageFooter().height = 0;
}

// The saved page settings are applied first, after the constructor's defaults, so they can replace
// the paper chosen there.
void Act_Gec_Gor_Yol_Bil::listeBasladi() {
  SayfaAyarlariniUygula(*this);
  const auto yaz = [this](const char* ad, const QString& m) {
    // The lookup may find nothing: the wide shape has no identity or account field, and those
    // values are then skipped.
    if (rpt::Control* c = control(QString::fromLatin1(ad))) c->text = m;
  };
  yaz("fldAdSoyad", b_.adSoyad);
  yaz("fldTcKimlikNo", b_.tcKimlikNo);
  yaz("fldIbanNo", b_.ibanNo);
  yaz("fldUnvan", b_.unvan);
  yaz("fldDerece", b_.dereceGosterge);
  yaz("fldGundelik", TutarMetni(b_.gundelik));
  yaz("fldDairesi", b_.daire);
  yaz("fldButceYili", b_.butceYili);
  // Ten lines always.
  mvx::grid::Sheet::UpdateBatch toplu(satirlar_);
  satirlar_.setMaxRows(kSatir);
  for (int r = 1; r <= kSatir; ++r) {
    // Rows past the end of the list become default rows, which keeps the form at ten lines. The
    // list should not exceed ten rows, since the totals below are taken from the whole list.
    const GeciciSatir s = r <= b_.satirlar.size() ? b_.satirlar[r - 1] : GeciciSatir();
    QString cesit = s.cesit.trimmed(), mevki = s.mevki.trimmed();
    if (!genis_) {
      // The slash appears only when both parts are present: "Otobüs" and "1" give "Otobüs/1",
      // while "Otobüs" alone stays as it is. The class is then cleared because it has been merged.
      cesit = !cesit.isEmpty() && !mevki.isEmpty() ? cesit + u'/' + mevki : cesit + mevki;
      mevki.clear();
    }
    // The order must follow the column enum, because the texts are stored by position from column
    // 1.
    QString m[kSutun] = {s.tarihler, s.guzergah, s.gun, TutarMetni(s.gunluk), TutarMetni(s.tutar1), cesit, mevki,
                         TutarMetni(s.tutar2), TutarMetni(s.toplam), s.gidis, s.donus};
    satirlar_.takeTexts(r, 1, std::span<QString>(m, kSutun));
  }
  const GeciciToplam t = GeciciToplamAl(b_.satirlar);
  yaz("fldGunToplami", t.gun.isZero() ? QString() : t.gun.toRegionalText(2, true));
  yaz("fldGunlukToplami", TutarMetni(t.gunluk));
  yaz("fldTutar1Toplami", TutarMetni(t.tutar1));
  yaz("fldTutar2Toplami", TutarMetni(t.tutar2));
  yaz("fldGenelToplamToplami", TutarMetni(t.toplam));
  // Uses the same grand total as the total line, so the sentence and the table show one figure.
  yaz("fldCumle", GeciciGorevCumlesi(b_.aciklama, b_.satirlar, t.toplam));
  yaz("fldYetkiliAd", b_.yetkiliAdSoyad);
  yaz("fldYetkiliUnvan", b_.yetkiliUnvan);
}

// Source 0 marks the two foreign-currency columns, which are emptied on each line. Returning true
// for blank rows as well keeps the ten lines on the form.
bool Act_Gec_Gor_Yol_Bil::satirDoldur(int r) {
  for (const YKolon& c : kolonlar(genis_))
    ctl(QString::fromLatin1(c.alan)).text = c.kaynak ? satirlar_.text(r, c.kaynak) : QString();
  return true;
}

void Act_Gec_Gor_Yol_Bil::toolbarClick(rpt::Tool& tool) {
  // Each shape passes its own name to the toolbar handler, so the two are told apart there.
  Active_Report_Ayar::AR_ToolbarClick(*this, tool,
                                      genis_ ? QStringLiteral("GeciciGorevYolluguA3") : QStringLiteral("GeciciGorevYollugu"));
}

void Act_Gec_Gor_Yol_Bil::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

void Act_Gec_Gor_Yol_Bil::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

}  // namespace Odeme
