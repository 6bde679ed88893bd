/*
 * Lays out and fills the domestic permanent-transfer travel statement, which covers the official
 * and the family members. One column table supplies the captions, detail cells and total cells,
 * and its order is also the column order of the sheet behind the lines. The constructor creates
 * the controls; when the report starts, listeBasladi() writes the person block, loads the sheet
 * and computes the totals, and satirDoldur() then copies one sheet row into the detail cells per
 * line. Because control names are derived from the table, a renamed entry also changes the names
 * that listeBasladi() has to use.
 */
#include "payments/Act_Sur_Gor_Yol_Bil.h"

#include "payments/OdemeOrtak.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace Odeme {

// A blank place of departure or arrival is replaced by 15 blanks, which leaves room on the printed
// form; the name is inserted as given. Places "Ankara" and "İzmir" begin the sentence with "Ankara
// - İzmir arası".
QString SurekliGorevCumlesi(const SurekliYollukBildirimi& b, const Para& genelToplam) {
  const QString bos(15, u' ');
  const auto ya = [&](const QString& m) { return m.trimmed().isEmpty() ? bos : m.trimmed(); };
  return ya(b.nereden) + QStringLiteral(" - ") + ya(b.nereye) + QStringLiteral(" arası ") + b.adSoyad +
         QStringLiteral(" ve aile fertlerine ait yurtiçi sürekli görev yolluğu olarak tahakkuk eden ") +
         TutarMetni(genelToplam) + QStringLiteral(" 'sini gösterir bildirimdir.");
}

namespace {

// Sheet columns count from 1, the table below from 0, so sheet column c belongs to table entry c -
// 1. The last value doubles as the column count, 14.
enum { sNereden = 1, sAd, sYakinlik, sGun, sYevmiye, sTutar1, sCesit, sTasit, sSabit, sKm, sTutar4, sDovizCinsi,
       sDovizUcreti, sToplam, kSSutun = sToplam };
struct SKolon {
  const char* alan;
  const char* baslik;
  int genislik;
  bool tutar;
};
// The widths add up to 15200 twips. Order matters three times over: for the sheet columns, for the
// text array in listeBasladi() and for the heading groups, which address entries by index.
const SKolon kSKolonlar[] = {
    {"fldNereden", "Nereden Nereye Gidildiği", 1800, false}, {"fldAdSoyadi", "Adı Ve Soyadı", 1600, false},
    {"fldYakinlik", "Akrabalık Derecesi", 1100, false},     {"fldGun", "Gün Sayı.", 600, false},
    {"fldYevmiye", "Yevmiye", 1000, true},                  {"fldTutar1", "Tutarı", 1100, true},
    {"fldCesit", "Çeşidi ve Mevkii", 1400, false},          {"fldTasit", "Ücreti", 1000, true},
    {"fldSabit", "Sabit Unsur", 1100, true},                {"fldKm", "Mesafe Km Mil", 800, false},
    {"fldTutar4", "TUTARI ", 1100, true},                   {"fldDovizCinsi", "Cinsi", 700, false},
    {"fldDovizUcreti", "Ücreti", 700, false},               {"fldToplam", "   Toplam    Tutar", 1200, true}};

void cizgi(rpt::Control& c) { c.border = {true, true, true, true, 10}; }

// A value that is neither of the two known kinds gives an empty cell.
QString yakinlikMetni(Yakinlik y) {
  return y == Yakinlik::Kendisi ? QStringLiteral("Kendisi") : y == Yakinlik::AileFerdi ? QStringLiteral("Aile Ferdi") : QString();
}

}  // namespace

// Fixes names and positions of the controls, while the person and row values are written later by
// listeBasladi(). The record is copied, so the caller may release its own.
Act_Sur_Gor_Yol_Bil::Act_Sur_Gor_Yol_Bil(const SurekliYollukBildirimi& b)
    : mvx::liste::ListeRaporu(QStringLiteral("Act_Sur_Gor_Yol_Bil")), b_(b) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("SÜREKLİ GÖREV YOLLUĞU BİLDİRİMİ");
  satirlar_.setMaxCols(kSSutun);
  // The sheet is handed over before it has its rows; they are loaded when the report starts.
  tabloyuOku(&satirlar_);
  // Page and printer keep separate settings, so both receive the same paper, orientation and
  // margins.
  for (rpt::PageSettings* p : {&page(), static_cast<rpt::PageSettings*>(&printer())}) {
    p->paperSize = rpt::A4;  // unless the page settings name another paper
    p->orientation = rpt::Orientation::Landscape;
    p->margins = {500, 0, 500, 0};
  }
  // The titles, the two halves of the person block, the sentence and the stamp and signature on
  // the right are all placed from this total.
  int G = 0;
  for (const SKolon& k : kSKolonlar) G += k.genislik;

  rpt::Section& ph = pageHeader();
  const rpt::TextStyle baslik{.size = 12, .bold = true, .hAlign = rpt::HAlign::Center};
  ph.addLabel(QStringLiteral("lblBaslik1"), {0, 0, G, 280}, QStringLiteral("YURTİÇİ"), baslik);
  ph.addLabel(QStringLiteral("lblBaslik2"), {0, 280, G, 280}, QStringLiteral("SÜREKLİ GÖREV"), baslik);
  ph.addLabel(QStringLiteral("lblBaslik3"), {0, 560, G, 280}, QStringLiteral("YOLLUĞU BİLDİRİMİ"), baslik);
  const struct {
    const char* etiket;
    const char* alan;
  } kisi[] = {{"Adı Soyadı", "fldAdSoyad"},
              {"T.C. Kimlik No", "fldTcKimlikNo"},
              {"İban No", "fldIbanNo"},
              {"Ünvanı", "fldUnvan"},
              {"Aylık Kadro Derecesi ve Ek Göstergesi", "fldDerece"},
              {"Gündeliği", "fldGundelik"},
              {"Dairesi", "fldDairesi"},
              {"Bütçe Yılı", "fldButceYili"},
              {"Önceden Avans Almışsa Aldığı Muhasebe Birimi ve Tarihi", "fldAvans"},
              {"Atama Tarihi", "fldAtamaTarihi"}};
  for (int i = 0; i < 10; ++i) {
    // Even entries go to the left half and odd ones to the right. The advance entry, index 8,
    // lands at x = 0, y = 960 + 4 * 260 = 2000 and ends at 2260, so the column captions can start
    // at 2360. Another pair of entries would need yb moved down.
    const int x = (i % 2) * (G / 2), y = 960 + (i / 2) * 260;
    ph.addLabel(QStringLiteral("lbl%1").arg(QString::fromLatin1(kisi[i].alan).mid(3)), {x, y, 4300, 260},
                QString::fromUtf8(kisi[i].etiket) + QStringLiteral(" :"), {.size = 8, .bold = true});
    // The value is G / 2 - 4400 = 3200 wide and starts 4300 into its half, so it ends 100 twips
    // short of the next half.
    ph.addText(QString::fromLatin1(kisi[i].alan), {x + 4300, y, G / 2 - 4400, 260}, {.size = 8});
  }
  const int yb = 2360;
  int x = 0;
  // Left edges are remembered so that the headings, the currency row and the totals line up with
  // the detail cells.
  QList<int> sol;
  for (int i = 0; i < kSSutun; ++i) {
    sol << x;
    // Written as one range per heading group; the ranges must agree with the grup calls below.
    // Grouped captions start 300 lower and are 300 shorter, so the lower edge is the same for all
    // columns.
    const bool grupta = (i >= 3 && i <= 5) || (i >= 6 && i <= 7) || (i >= 8 && i <= 10) || (i >= 11 && i <= 12);
    cizgi(ph.addLabel(QStringLiteral("lblSutun%1").arg(i + 1), {x, grupta ? yb + 300 : yb, kSKolonlar[i].genislik, grupta ? 500 : 800},
                      QString::fromUtf8(kSKolonlar[i].baslik),
                      {.size = 7.5, .bold = true, .hAlign = rpt::HAlign::Center, .wordWrap = true}));
    cizgi(detail().addText(QString::fromLatin1(kSKolonlar[i].alan), {x, 0, kSKolonlar[i].genislik, 280},
                           {.size = 7.5, .hAlign = kSKolonlar[i].tutar ? rpt::HAlign::Right : rpt::HAlign::Left}));
    x += kSKolonlar[i].genislik;
  }
  const auto grup = [&](const char* ad, const QString& yazi, int ilk, int son) {
    // The heading covers its first to last column. For indexes 3 to 5 the width is 6100 + 1100 -
    // 4500 = 2700, the sum of 600, 1000 and 1100.
    cizgi(ph.addLabel(QString::fromLatin1(ad), {sol[ilk], yb, sol[son] + kSKolonlar[son].genislik - sol[ilk], 300}, yazi,
                      {.size = 7.5, .bold = true, .hAlign = rpt::HAlign::Center}));
  };
  grup("lblGundelikler", QStringLiteral("Gündelikler"), 3, 5);
  grup("lblTasitin", QStringLiteral("Taşıtın"), 6, 7);
  grup("lblYerDegistirme", QStringLiteral("Yer Değiştirme Giderleri"), 8, 10);
  grup("lblDoviz", QStringLiteral("Dövizin"), 11, 12);
  // These are the indexes of the money columns. Daily rate, first amount, fare and fixed element
  // carry the foreign-currency suffix; the relocation amount and the overall total show the
  // currency alone.
  for (const int i : {4, 5, 7, 8, 10, 13}) {
    const bool yabanci = i != 13 && i != 10;
    cizgi(ph.addLabel(QStringLiteral("lblPara%1").arg(i + 1), {sol[i], yb + 800, kSKolonlar[i].genislik, 260},
                      yabanci ? b_.paraBirimi + QStringLiteral("/Yabancı Para") : b_.paraBirimi,
                      {.size = 6, .hAlign = rpt::HAlign::Center}));
  }
  // 800 for the captions and 260 for the currency row beneath them.
  ph.height = yb + 1060;
  detail().height = 280;

  // The header of this group is given no height; its footer holds the total line, the sentence and
  // the signature area.
  auto [gh, gf] = sayfaGrubuEkle();
  gh.height = 0;
  gf.height = 3000;
  cizgi(gf.addLabel(QStringLiteral("lblGenelToplam"), {0, 0, sol[3], 280}, QStringLiteral("GENEL TOPLAM"),
                    {.size = 8, .bold = true, .hAlign = rpt::HAlign::Right}));
  // Total cells take the detail name plus "Toplami", so fldGun gives fldGunToplami and fldToplam
  // gives fldToplamToplami. The first three columns have no cell of their own, as the "GENEL
  // TOPLAM" label spans them.
  for (int i = 3; i < kSSutun; ++i)
    cizgi(gf.addText(QString::fromLatin1(kSKolonlar[i].alan) + QStringLiteral("Toplami"), {sol[i], 0, kSKolonlar[i].genislik, 280},
                     {.size = 7.5, .bold = true, .hAlign = rpt::HAlign::Right}));
  gf.addText(QStringLiteral("fldCumle"), {0, 420, G, 520}, {.size = 8.5, .vAlign = rpt::VAlign::Top, .wordWrap = true});
  gf.addLabel(QStringLiteral("lblBirimYetkilisi"), {0, 1050, 5000, 260}, QStringLiteral("Birim Yetkilisi [1]"),
              {.size = 8.5, .bold = true, .hAlign = rpt::HAlign::Center});
  const struct {
    const char* etiket;
    const char* alan;
  } imza[] = {{"ADI SOYADI :", "fldYetkiliAd"}, {"ÜNVANI :", "fldYetkiliUnvan"}, {"İMZASI :", "fldYetkiliImza"}};
  // The lines are 270 apart, at 1330, 1600 and 1870. Name and title are filled in listeBasladi();
  // the signature field receives no value there.
  for (int i = 0; i < 3; ++i) {
    gf.addLabel(QStringLiteral("lblImza%1").arg(i + 1), {0, 1330 + i * 270, 1300, 260}, QString::fromUtf8(imza[i].etiket),
                {.size = 8, .bold = true});
    gf.addText(QString::fromLatin1(imza[i].alan), {1300, 1330 + i * 270, 3700, 260}, {.size = 8});
  }
  cizgi(gf.addLabel(QStringLiteral("lblPul"), {G - 3000, 1050, 1400, 900}, QStringLiteral("PUL"),
                    {.size = 8.5, .bold = true, .hAlign = rpt::HAlign::Center}));
  gf.addLabel(QStringLiteral("lblImza"), {G - 1500, 1050, 1500, 260}, QStringLiteral("İMZA"),
              {.size = 8.5, .bold = true, .hAlign = rpt::HAlign::Center});
  gf.addLabel(QStringLiteral("lblDipnot"), {0, 2500, G, 260},
              QStringLiteral("[1] Bu kısım bildirim sahibinin atama işlerinden bilgisi olan amir tarafından "
                             "imzalanacaktır."),
              {.size = 7.5});
  pageFooter().height = 0;
}

// The page settings come before the values, so a paper named there replaces the A4 default from
// the constructor.
void Act_Sur_Gor_Yol_Bil::listeBasladi() {
  SayfaAyarlariniUygula(*this);
  // Unlike a form with two shapes, the layout has one fixed set of controls, so the fields are
  // addressed directly and a name used here must exist in the constructor.
  const auto yaz = [this](const QString& ad, const QString& m) { ctl(ad).text = m; };
  yaz(QStringLiteral("fldAdSoyad"), b_.adSoyad);
  yaz(QStringLiteral("fldTcKimlikNo"), b_.tcKimlikNo);
  yaz(QStringLiteral("fldIbanNo"), b_.ibanNo);
  yaz(QStringLiteral("fldUnvan"), b_.unvan);
  yaz(QStringLiteral("fldDerece"), b_.dereceGosterge);
  yaz(QStringLiteral("fldGundelik"), TutarMetni(b_.gundelik));
  yaz(QStringLiteral("fldDairesi"), b_.daire);
  yaz(QStringLiteral("fldButceYili"), b_.butceYili);
  yaz(QStringLiteral("fldAvans"), b_.oncekiAvans.trimmed());
  yaz(QStringLiteral("fldAtamaTarihi"), b_.atamaTarihi);
  mvx::grid::Sheet::UpdateBatch toplu(satirlar_);
  satirlar_.setMaxRows(kSatir);
  for (int r = 1; r <= kSatir; ++r) {
    // Missing rows are replaced by default ones, so the sheet has kSatir rows however short the
    // list is.
    const SurekliSatir s = r <= b_.satirlar.size() ? b_.satirlar[r - 1] : SurekliSatir();
    // The texts must stand in table order, since they are stored by position from column 1. Zero
    // days or kilometres become an empty cell, and the two foreign-currency columns are left
    // empty.
    QString m[kSSutun] = {s.neredenNereye, s.adSoyad, yakinlikMetni(s.yakinlik), s.gun > 0 ? QString::number(s.gun) : QString(),
                          TutarMetni(s.yevmiye), TutarMetni(s.tutar1), s.cesitMevki, TutarMetni(s.tasit),
                          TutarMetni(s.sabit), s.km > 0 ? QString::number(s.km) : QString(), TutarMetni(s.tutar4),
                          QString(), QString(), TutarMetni(s.toplam)};
    satirlar_.takeTexts(r, 1, std::span<QString>(m, kSSutun));
  }
  const SurekliToplam t = SurekliToplamAl(b_.satirlar);
  // The days are added up here in 64 bits, straight from the list rows.
  qint64 gun = 0;
  for (const SurekliSatir& s : b_.satirlar) gun += s.gun;
  // All total cells are emptied first, then those with a meaningful sum are written. The daily
  // rate, the kind and the two foreign-currency columns therefore stay blank.
  for (int i = 3; i < kSSutun; ++i) ctl(QString::fromLatin1(kSKolonlar[i].alan) + QStringLiteral("Toplami")).text.clear();
  yaz(QStringLiteral("fldGunToplami"), gun > 0 ? QString::number(gun) : QString());
  yaz(QStringLiteral("fldTutar1Toplami"), TutarMetni(t.tutar1));
  yaz(QStringLiteral("fldTasitToplami"), TutarMetni(t.tasit));
  yaz(QStringLiteral("fldSabitToplami"), TutarMetni(t.sabit));
  // The distance is printed as its whole part, without decimals, and a zero sum leaves the cell
  // empty.
  yaz(QStringLiteral("fldKmToplami"), t.km.isZero() ? QString() : QString::number(t.km.wholePart()));
  yaz(QStringLiteral("fldTutar4Toplami"), TutarMetni(t.tutar4));
  yaz(QStringLiteral("fldToplamToplami"), TutarMetni(t.toplam));
  // Shares its amount with the total line, so the two figures on the page agree.
  yaz(QStringLiteral("fldCumle"), SurekliGorevCumlesi(b_, t.toplam));
  yaz(QStringLiteral("fldYetkiliAd"), b_.yetkiliAdSoyad);
  yaz(QStringLiteral("fldYetkiliUnvan"), b_.yetkiliUnvan);
}

bool Act_Sur_Gor_Yol_Bil::satirDoldur(int r) {
  // Sheet column c fills the control of entry c - 1, the same pairing by which listeBasladi()
  // stored the texts.
  for (int c = 1; c <= kSSutun; ++c) ctl(QString::fromLatin1(kSKolonlar[c - 1].alan)).text = satirlar_.text(r, c);
  // Blank rows are accepted too, so the number of printed lines does not depend on how many rows
  // were entered.
  return true;
}

void Act_Sur_Gor_Yol_Bil::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("SurekliGorevYollugu"));
}

void Act_Sur_Gor_Yol_Bil::keyDown(int key, Qt::KeyboardModifiers) {
  // Keys other than Escape are ignored here.
  if (key == Qt::Key_Escape) close();
}

void Act_Sur_Gor_Yol_Bil::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

}  // namespace Odeme
