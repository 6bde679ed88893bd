/*
 * Lays out and runs the ruled table lists from one Tasarim, in one of two designs, DaireAyi or
 * Bilgiler. The constructor reads the sheet, sets the page groups and builds each section through
 * tasarla, so later steps reach the boxes by name. When the run starts, listeBasladi fills the
 * header and approval texts and then calls baslat; satirDoldur has doldur fill a row, and the
 * detail's after-print step reads the printed texts back into toplamlar_. The group footer shows
 * those sums as they stand, so they run on from group to group. toplamlar_ and tasarim_.sutunlar
 * share one index, so the column list must not change after tasarla.
 */
#include "deductions/ArTabloluListe.h"

#include <algorithm>

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/ClsGenelParametreler.h"
#include "platform/report/Painter.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

namespace TabloluListe {

// One entry per approval block, holding the control names of its three lines from top to bottom.
// The position matters: listeBasladi puts onaylar_.satir(k + 1, i + 1) into name i of entry k, so
// Label5 receives satir(2, 1).
OnayAdlari DesenOnayAdlari() {
  return {{QStringLiteral("Label4"), QStringLiteral("LblMutemetAdiSoyadi"), QStringLiteral("LblMutemetUnvani")},
          {QStringLiteral("Label5"), QStringLiteral("LblTahakkukAmiri"), QStringLiteral("LblTahakkukAmiriUnvani")},
          {QStringLiteral("fldOnay31"), QStringLiteral("fldOnay32"), QStringLiteral("fldOnay33")},
          {QStringLiteral("fldOnay41"), QStringLiteral("fldOnay42"), QStringLiteral("fldOnay43")}};
}

// Same shape and order as DesenOnayAdlari with other names for the first two blocks. The last two
// blocks share their names with it, so one report can carry only one of the two sets without
// repeating control names.
OnayAdlari RaporOnayAdlari() {
  return {{QStringLiteral("LblMutemet"), QStringLiteral("TxtMutemetAdi"), QStringLiteral("TxtMutemetUnvani")},
          {QStringLiteral("LblTahakkukMemuru"), QStringLiteral("TxtTahakkukMemuru"), QStringLiteral("TxtTahakkukUnvani")},
          {QStringLiteral("fldOnay31"), QStringLiteral("fldOnay32"), QStringLiteral("fldOnay33")},
          {QStringLiteral("fldOnay41"), QStringLiteral("fldOnay42"), QStringLiteral("fldOnay43")}};
}

// A starting point for the caller, who still adds the columns, titles and names. toplamBasligi
// shows in the DaireAyi design only together with toplamBasligiAdi, which is not set here.
Tasarim KesintiTasarimi() {
  Tasarim t;
  t.duzen = Duzen::DaireAyi;
  t.kenarlar = {1440, 0, 1440, 0};
  t.kagitYaziciya = false;
  t.yazi = 8;
  t.satirYuksekligi = 270;
  t.sutunBasligi = 480;
  t.grupSatirSayisi = 35;
  t.toplamBasligi = QStringLiteral("Satır Toplamları");
  t.onayYeri = Yer::GrupAltligi;
  t.onayAdlari = DesenOnayAdlari();
  return t;
}

}  // namespace TabloluListe

using namespace TabloluListe;

namespace {

// Heights and widths here are in twips, 1440 to the inch, like the page margins.
constexpr int kBaslikYuksekligi = 330;
constexpr int kBilgiSatiri = 255;   // a line of the page header
constexpr int kEtiketGenisligi = 1900;
constexpr int kOnaySatiri = 230;    // a line of the approval blocks of the DaireAyi design
constexpr double kDaireAyiYazisi = 8;
constexpr int kEnAzSolKenar = 500;  // the lists' usual left margin
constexpr int kGenisSutun = 1200;   // a text column wider than this may give way to fit the paper

}  // namespace

// tasarim.ad is read for the base class before the design is moved into tasarim_, so the body must
// use tasarim_ and not the parameter. tablo_ keeps a pointer to the caller's sheet, which
// therefore has to outlive the report.
ArTabloluListe::ArTabloluListe(Tasarim tasarim, const Donem& donem, const mvx::grid::Sheet& tablo,
                               const mvx::liste::OnayMetinleri& onaylar, int isaretSutunu)
    : mvx::liste::ListeRaporu(tasarim.ad),
      tasarim_(std::move(tasarim)),
      donem_(donem),
      tablo_(&tablo),
      onaylar_(onaylar),
      basimTarihi_(QDate::currentDate()) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = tasarim_.pencereBasligi.isEmpty() ? tasarim_.baslik : tasarim_.pencereBasligi;
  tabloyuOku(&tablo, isaretSutunu);
  // A group column wins over a fixed number of lines; with both at 0 neither setter is called.
  // Column 0 counts as no group column.
  if (tasarim_.grupSutunu > 0)
    setGrupSutunu(tasarim_.grupSutunu);
  else if (tasarim_.grupSatirSayisi > 0)
    setGrupSatirSayisi(tasarim_.grupSatirSayisi);
  // Runs last because it needs the finished design. Subclass hooks would not be reached from a
  // constructor, so baslat and doldur wait until the run.
  tasarla();
}

// A boy of 0 or less means the design's own font size, tasarim_.yazi; the same holds for kutu.
rpt::Control& ArTabloluListe::etiket(rpt::Section& s, const QString& ad, const QRect& r, const QString& metin,
                                     bool kalin, rpt::HAlign hiza, double boy) {
  return s.addLabel(ad, r, metin, {.size = boy > 0 ? boy : tasarim_.yazi, .bold = kalin, .hAlign = hiza});
}

rpt::Control& ArTabloluListe::kutu(rpt::Section& s, const QString& ad, const QRect& r, rpt::HAlign hiza, double boy) {
  return s.addText(ad, r, {.size = boy > 0 ? boy : tasarim_.yazi, .hAlign = hiza});
}

// Places the blocks side by side in equal shares of genislik_, so that width must be set first:
// 9000 twips and four blocks give 2250 each, at x = 0, 2250, 4500 and 6750. The texts stay empty
// until listeBasladi fills them by name. Returns the y below the third line, or y unchanged
// without blocks, so callers can go on stacking from the result.
int ArTabloluListe::onayBloklariEkle(rpt::Section& s, const OnayAdlari& adlar, int y) {
  if (adlar.isEmpty()) return y;
  const int n = int(adlar.size());
  const int w = genislik_ / n;
  const int satir = daireAyi() ? kOnaySatiri : kBilgiSatiri;
  const double boy = daireAyi() ? kDaireAyiYazisi : 0;
  for (int k = 0; k < n; ++k)
    for (int i = 0; i < 3; ++i)
      etiket(s, adlar.at(k)[size_t(i)], {k * w, y + i * satir, w, satir}, QString(), i == 0, rpt::HAlign::Center, boy);
  return y + 3 * satir;
}

// A failing query gives an empty name instead of stopping the caller, so an empty result may mean
// either no value or an error.
QString ArTabloluListe::KurumSaymanlikAdi(const Donem& donem) {
  try {
    return MGenel::NullToTrimmedString(donem.BordroDb.lookup(
        QStringLiteral("SELECT Sb_Kurum_Saymanlik_Adi FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {donem.Ay}));
  } catch (const std::exception&) {
    return {};
  }
}

// Sets the flag that satirDoldur tests before it measures a text. The boxes must exist already, so
// this can be called only after tasarla has run.
void ArTabloluListe::sarilanSutunlar(std::initializer_list<const char*> alanlar) {
  for (const char* ad : alanlar) ctl(QString::fromUtf8(ad)).wordWrap = true;
}

// Adds up the widths left of the column, after any narrowing by tasarla: with widths 500, 2000 and
// 1500 the third column starts at 2500. The name is matched without regard to case, and -1 means
// no such column, so test for it before placing anything there.
int ArTabloluListe::sutunX(const QString& alan) const {
  int x = 0;
  for (const Sutun& s : tasarim_.sutunlar) {
    if (s.alan.compare(alan, Qt::CaseInsensitive) == 0) return x;
    x += s.genislik;
  }
  return -1;
}

// Returns the y at which the column headings start and leaves ekUstYukseklik twips free from
// ekUstY_ on. With ustBilgiler in rows 0 to 2, the rows start at 330 + 90 = 420, ekUstY_ is 420 +
// 3 * 255 + 60 = 1245, and the headings follow at 1245 plus that extra height.
int ArTabloluListe::bilgilerBasligi(rpt::Section& ph) {
  const Tasarim& t = tasarim_;
  const int W = genislik_;
  etiket(ph, t.baslikAdi, {1500, 0, W - 3000, kBaslikYuksekligi}, t.baslik, true, rpt::HAlign::Center, 11);
  if (!t.sayfaAdi.isEmpty()) {
    etiket(ph, QStringLiteral("lblSayfa"), {W - 1500, 0, 800, kBilgiSatiri}, t.sayfaEtiketi, true, rpt::HAlign::Right);
    kutu(ph, t.sayfaAdi, {W - 700, 0, 700, kBilgiSatiri}).summaryType = rpt::SummaryType::PageNumber;
  }
  int satirSayisi = 0;
  // satir counts from 0, hence the + 1. The highest row decides the height, so entries may come in
  // any order and two may share a row, one in each half.
  for (const UstBilgi& b : t.ustBilgiler) satirSayisi = std::max(satirSayisi, b.satir + 1);
  const int bilgiY = kBaslikYuksekligi + 90;
  for (const UstBilgi& b : t.ustBilgiler) {
    const int x = b.yarim == 0 ? 0 : W / 2;
    const int y = bilgiY + b.satir * kBilgiSatiri;
    etiket(ph, b.etiketAdi, {x, y, kEtiketGenisligi, kBilgiSatiri}, b.etiket, true);
    // A tam entry runs to the right edge, others keep to their half. With W = 10000, a left entry
    // gets 5000 - 1900 - 60 = 3040 twips for its value, or 8040 when tam; a tam entry on the left
    // therefore leaves no room for a right one in its row.
    kutu(ph, b.alan, {x + kEtiketGenisligi, y, (b.tam ? W - x : W / 2) - kEtiketGenisligi - 60, kBilgiSatiri});
  }
  ekUstY_ = bilgiY + satirSayisi * kBilgiSatiri + 60;
  return ekUstY_ + t.ekUstYukseklik;
}

// Returns the y for the column headings: 400 + 255 + 100 = 755 with one line of details, 1010 when
// daireVeSaymanlik adds the second. The x positions follow from the table's width, so a narrow
// table squeezes the value boxes.
int ArTabloluListe::daireAyiBasligi(rpt::Section& ph) {
  const Tasarim& t = tasarim_;
  const int W = genislik_;
  const double boy = kDaireAyiYazisi;
  int y = 0;
  etiket(ph, t.baslikAdi, {0, y, W, kBaslikYuksekligi}, t.baslik, true, rpt::HAlign::Center, 11);
  y += 400;
  const int sayfaX = W - 1300;
  etiket(ph, QStringLiteral("lblSayfa"), {sayfaX, y, 700, kBilgiSatiri}, QStringLiteral("Sayfa :"), true,
         rpt::HAlign::Left, boy);
  kutu(ph, QStringLiteral("TxtPagecount"), {sayfaX + 700, y, 600, kBilgiSatiri}, rpt::HAlign::Left, boy).summaryType =
      rpt::SummaryType::PageNumber;
  const int tarihX = W / 2 + 200;
  etiket(ph, QStringLiteral("lblAyi"), {tarihX, y, 1300, kBilgiSatiri}, t.tarihEtiketi, true, rpt::HAlign::Left, boy);
  // The month's box fills what lies between its label and the page label, less 50 twips. For W =
  // 9000, tarihX is 4700 and sayfaX 7700, which leaves 7700 - 4700 - 1350 = 1650.
  kutu(ph, QStringLiteral("TxtTarih"), {tarihX + 1300, y, sayfaX - tarihX - 1350, kBilgiSatiri}, rpt::HAlign::Left,
       boy);
  if (t.daireVeSaymanlik) {
    etiket(ph, QStringLiteral("lblDairesi"), {0, y, 1300, kBilgiSatiri}, QStringLiteral("Dairesi.... :"), true,
           rpt::HAlign::Left, boy);
    kutu(ph, QStringLiteral("TxtDai"), {1300, y, tarihX - 1400, kBilgiSatiri}, rpt::HAlign::Left, boy);
    y += kBilgiSatiri;
    etiket(ph, QStringLiteral("lblSaymanlik"), {0, y, 1300, kBilgiSatiri}, QStringLiteral("Saymanlık:"), true,
           rpt::HAlign::Left, boy);
    kutu(ph, QStringLiteral("TxtSaymanlik"), {1300, y, tarihX - 1400, kBilgiSatiri}, rpt::HAlign::Left, boy);
    if (t.kurumSaymanlikNo) {
      etiket(ph, QStringLiteral("lblKurumSaymanlikNo"), {tarihX, y, 1900, kBilgiSatiri},
             QStringLiteral("Kurum Saymanlık No:"), true, rpt::HAlign::Left, boy);
      kutu(ph, QStringLiteral("txtKurum_Say_No"), {tarihX + 1900, y, W - tarihX - 1900, kBilgiSatiri},
           rpt::HAlign::Left, boy);
    }
  } else if (!t.kurumAlani.isEmpty()) {
    // kurumAlani counts only when daireVeSaymanlik is off; listeBasladi makes the same choice, and
    // the two must agree or it would address a box that was not created.
    kutu(ph, t.kurumAlani, {0, y, tarihX - 100, kBilgiSatiri}, rpt::HAlign::Left, boy).font.bold = true;
  }
  return y + kBilgiSatiri + 100;
}

// The order matters: paper and margins first, then the column widths fitted to them, then
// genislik_, and only then the sections, which take their positions from these. Each section
// stacks its parts with a running y that ends up as its height.
void ArTabloluListe::tasarla() {
  const bool daire = daireAyi();
  page().paperSize = tasarim_.kagit;
  page().orientation = tasarim_.yon;
  page().margins = tasarim_.kenarlar;
  int tabloGenisligi = 0;
  for (const Sutun& s : tasarim_.sutunlar) tabloGenisligi += s.genislik;
  // The table stays on the paper: a left margin wider than the lists' usual 500 twips gives way
  // first, then the columns narrow in proportion (their texts and amounts then fit as they may).
  const int kagit = page().pageTwips().width();
  // A reference, so a change here moves the page's own margin. On paper 11900 twips wide with
  // margins of 1440, a table of 9500 exceeds the 9020 available, and the left margin becomes 11900
  // - 1440 - 9500 = 960.
  rpt::Margins& kenar = page().margins;
  if (tabloGenisligi > kagit - kenar.left - kenar.right && kenar.left > kEnAzSolKenar)
    kenar.left = std::max(kEnAzSolKenar, kagit - kenar.right - tabloGenisligi);
  if (const int sigan = kagit - kenar.left - kenar.right; tabloGenisligi > sigan && sigan > 0) {
    // The wide text columns (names, offices, accounts: they wrap or set smaller) give way first,
    // each from what it has beyond kGenisSutun; then every column.
    const auto fazlasi = [](const Sutun& s) {
      // Only left-aligned columns without a total have width to spare; amounts and counts give
      // nothing in this first round.
      return s.hiza == rpt::HAlign::Left && s.toplamAlani.isEmpty() ? std::max(0, s.genislik - kGenisSutun) : 0;
    };
    int esnek = 0;
    for (const Sutun& s : tasarim_.sutunlar) esnek += fazlasi(s);
    if (esnek > 0) {
      const int verilen = std::min(tabloGenisligi - sigan, esnek);
      int kalan = verilen;
      for (Sutun& s : tasarim_.sutunlar) {
        // Rounds each share up and caps it at what is left, so rounding leaves no twip over. To
        // save 1000 twips from columns with 2000 and 1000 to spare, the first gives 667 and the
        // second the remaining 333. A column cannot give more than it has to spare, since verilen
        // is at most esnek.
        const int pay = std::min(kalan, int((qint64(verilen) * fazlasi(s) + esnek - 1) / esnek));
        s.genislik -= pay;
        kalan -= pay;
      }
      tabloGenisligi -= verilen - kalan;
    }
    if (tabloGenisligi > sigan) {
      int toplam = 0;
      for (Sutun& s : tasarim_.sutunlar) {
        // Rounds down, so the sum can fall a few twips short of sigan but not exceed it; the real
        // sum is taken as the table's width to keep the frames in line. The 64-bit product avoids
        // an overflow.
        s.genislik = int(qint64(s.genislik) * sigan / tabloGenisligi);
        toplam += s.genislik;
      }
      tabloGenisligi = toplam;
    }
  }
  // The design takes over the margins as fitted, because genislik_ is worked out from t.kenarlar
  // below.
  tasarim_.kenarlar = kenar;
  const Tasarim& t = tasarim_;
  // Copies only the page settings part of the printer, and only now that the margins are final.
  if (t.kagitYaziciya) static_cast<rpt::PageSettings&>(printer()) = page();
  // The DaireAyi design spans the table, the Bilgiler design the page between its margins.
  genislik_ = daire ? tabloGenisligi : page().pageTwips().width() - t.kenarlar.left - t.kenarlar.right;
  const int W = genislik_;
  const int cizgi = daire ? 10 : 15;  // rule width of the boxes
  const rpt::Borders cerceve{true, true, true, true, cizgi};

  // ---- page header: the design's block, then the column headings ----
  rpt::Section& ph = pageHeader();
  const int basliklarY = daire ? daireAyiBasligi(ph) : bilgilerBasligi(ph);
  int x = 0;
  for (const Sutun& s : t.sutunlar) {
    rpt::Control& c = etiket(ph, s.baslikAdi.isEmpty() ? QStringLiteral("lbl") + s.alan : s.baslikAdi,
                             {x, basliklarY, s.genislik, t.sutunBasligi}, s.baslik, true, rpt::HAlign::Center,
                             daire ? 7.5 : 0);
    c.wordWrap = true;
    c.border = cerceve;
    x += s.genislik;
  }
  ph.height = basliklarY + t.sutunBasligi;

  // ---- the page groups ----
  auto [gh, gf] = sayfaGrubuEkle();
  gh.height = 0;
  // A hidden box that the detail's after-print step fills with the group number.
  if (daire) gh.addText(QStringLiteral("GROUP"), {0, 0, 600, 0}).visible = false;

  // ---- detail ----
  rpt::Section& d = detail();
  d.height = t.satirYuksekligi;
  x = 0;
  for (const Sutun& s : t.sutunlar) {
    rpt::Control& c = kutu(d, s.alan, {x, 0, s.genislik, t.satirYuksekligi}, s.hiza);
    if (daire) {
      c.border = cerceve;
    } else {
      c.border = {true, false, true, true, cizgi};
      // Every box of a line takes the height of the line, so that a text wrapped onto a second
      // line (a long name) keeps the rules of the row aligned.
      c.canGrow = true;
    }
    x += s.genislik;
  }
  // One sum per column, also for columns without a total, so that the column index serves both
  // lists.
  toplamlar_.assign(size_t(t.sutunlar.size()), Para());
  d.onAfterPrint = [this] {
    if (!tasarim_.icindekilerAlani.isEmpty()) addTocEntry(ctl(tasarim_.icindekilerAlani).text);
    for (qsizetype i = 0; i < tasarim_.sutunlar.size(); ++i) {
      const Sutun& s = tasarim_.sutunlar[i];
      if (s.toplamAlani.isEmpty()) continue;
      Para& toplam = toplamlar_[size_t(i)];
      // Sums what the box shows, not the sheet's value, so a totalled column must hold text that
      // NullToCurrency can read back. Doing this after printing keeps rows that were not printed
      // out of the total.
      const Para deger = MGenel::NullToCurrency(ctl(s.alan).text);
      // Each running total is kept to two decimals, as the printed total reads.
      toplam = s.sayi ? toplam + deger
                      : MGenel::NullToCurrency(MGenel::FormatAmount(QVariant::fromValue(toplam + deger)));
    }
    if (daireAyi()) ctl(QStringLiteral("GROUP")).text = QString::number(grupNo());
    satirBasildi();
  };

  // ---- group footer: the running totals, then the closing text and the approvals ----
  const int toplamYuksekligi = daire ? t.satirYuksekligi : t.satirYuksekligi + 30;
  bool toplamVar = false;
  // Left edge of the first totalled column, which is also the width of the heading box before it:
  // after columns of 600 and 2400 it is 3000. Without totals, DaireAyi keeps the full table width,
  // while Bilgiler draws no heading and so does not use the -1.
  int ilkToplamX = daire ? W : -1;
  x = 0;
  for (const Sutun& s : t.sutunlar) {
    if (!s.toplamAlani.isEmpty()) {
      if (!toplamVar || x < ilkToplamX) ilkToplamX = x;
      toplamVar = true;
      rpt::Control& c = kutu(gf, s.toplamAlani, {x, 0, s.genislik, toplamYuksekligi}, rpt::HAlign::Right);
      c.font.bold = true;
      c.border = cerceve;
    }
    x += s.genislik;
  }
  int gfY = 0;
  // DaireAyi goes by the heading's name, Bilgiler by whether a column has a total.
  const bool toplamBasligi = daire ? !t.toplamBasligiAdi.isEmpty() : toplamVar;
  if (toplamBasligi) {
    const int w = daire ? std::max(ilkToplamX, 1500) : ilkToplamX;
    rpt::Control& c =
        etiket(gf, t.toplamBasligiAdi, {0, 0, w, toplamYuksekligi}, t.toplamBasligi, true, rpt::HAlign::Right);
    c.border = cerceve;
    gfY = toplamYuksekligi;
  } else if (!daire) {
    // Closes the ruled lines of the page's last row.
    gf.addLine(QStringLiteral("linAlt"), {0, 0}, {tabloGenisligi, 0});
  }
  auto kapanis = [&](rpt::Section& s, int y) {
    const int w = t.kapanisMetni2.isEmpty() ? W : W / 2;
    etiket(s, t.kapanisAdi, {0, y, w, kBilgiSatiri}, t.kapanisMetni, true);
    if (!t.kapanisMetni2.isEmpty()) etiket(s, t.kapanisAdi2, {W / 2, y, W / 2, kBilgiSatiri}, t.kapanisMetni2, true);
  };
  if (daire) {
    // With a total row of 270 and four approval blocks, gfY goes to 420, then 1110 after three
    // lines of 230; the date stands at 1140 and the footer ends at 1400.
    gfY += 150;
    if (t.onayYeri == Yer::GrupAltligi) {
      gfY = onayBloklariEkle(gf, t.onayAdlari, gfY);
      etiket(gf, QStringLiteral("LblTarih"), {W - 1600, gfY + 30, 1600, kOnaySatiri}, {}, false, rpt::HAlign::Right,
             kDaireAyiYazisi);
      gfY += kOnaySatiri + 60;
      // These names come from DesenOnayAdlari, so a DaireAyi design with approvals in the group
      // footer has to use that set. The texts are defaults that listeBasladi replaces at the start
      // of a run.
      ctl(QStringLiteral("Label4")).text = QStringLiteral("DÜZENLEYEN");
      ctl(QStringLiteral("Label5")).text = QStringLiteral("TAHAKKUK AMİRİ");
    }
    gf.height = gfY;
  } else {
    if (t.kapanisYeri == Yer::GrupAltligi) {
      kapanis(gf, gfY + 90);
      gfY += 90 + kBilgiSatiri;
    }
    if (t.onayYeri == Yer::GrupAltligi) {
      if (!t.onayTarihiAdi.isEmpty())
        kutu(gf, t.onayTarihiAdi, {W - 1500, gfY + 90, 1500, kBilgiSatiri}, rpt::HAlign::Right);
      gfY = onayBloklariEkle(gf, t.onayAdlari, gfY + 90 + kBilgiSatiri);
    }
    gf.height = gfY + 60;
  }
  // Written when the footer is formatted, since the sums are not known while the layout is built.
  gf.onFormat = [this] { toplamlariYaz(); };

  // ---- page footer: designed, never printed ----
  rpt::Section& pf = pageFooter();
  pf.height = 0;
  pf.visible = false;
  for (const QString& ad : t.sayfaAltligiAlanlari) pf.addText(ad, {0, 0, 1500, 0}).visible = false;

  // ---- report footer ----
  rpt::Section& rf = reportFooter();
  rf.height = 0;
  int rfY = 0;
  if (daire) {
    if (t.onayYeri == Yer::RaporAltligi) {
      const int satir = t.satirYuksekligi;
      rfY = 150;
      if (!t.kisiSayisiAdi.isEmpty()) {
        etiket(rf, QStringLiteral("lblPersonelSayisi"), {0, rfY, 1900, satir}, QStringLiteral("PERSONEL SAYISI :"),
               true, rpt::HAlign::Left, kDaireAyiYazisi);
        kutu(rf, t.kisiSayisiAdi, {1900, rfY, 1200, satir}, rpt::HAlign::Left, kDaireAyiYazisi);
        rfY += satir + 60;
      }
      etiket(rf, QStringLiteral("lblUygundur"), {0, rfY, W, satir},
             QStringLiteral("Bordro Kayıtları ve ita tutarına uygundur."), false, rpt::HAlign::Center, kDaireAyiYazisi);
      rfY += satir + 150;
      rfY = onayBloklariEkle(rf, t.onayAdlari, rfY);
      etiket(rf, QStringLiteral("TxtTarih2"), {W - 1600, rfY + 30, 1600, kOnaySatiri}, {}, false, rpt::HAlign::Right,
             kDaireAyiYazisi);
      rf.height = rfY + kOnaySatiri + 60;
      // The count is complete only when the report footer is reached, so it is set here;
      // listeBasladi merely clears the box.
      rf.onFormat = [this] {
        if (!tasarim_.kisiSayisiAdi.isEmpty()) ctl(tasarim_.kisiSayisiAdi).text = QString::number(basilanSayisi());
      };
    }
  } else {
    if (t.kapanisYeri == Yer::RaporAltligi) {
      kapanis(rf, 150);
      rfY = 150 + kBilgiSatiri;
    }
    if (t.onayYeri == Yer::RaporAltligi) {
      if (!t.onayTarihiAdi.isEmpty())
        kutu(rf, t.onayTarihiAdi, {W - 1500, rfY + 90, 1500, kBilgiSatiri}, rpt::HAlign::Right);
      rfY = onayBloklariEkle(rf, t.onayAdlari, rfY + 90 + kBilgiSatiri);
    }
    // Without closing text or approvals the footer keeps no height, so it adds no blank band.
    rf.height = rfY > 0 ? rfY + 60 : 0;
  }
  raporAltligiY_ = rfY;
  reportHeader().height = 0;
}

// Counts print as whole numbers, other totals as formatted amounts.
void ArTabloluListe::toplamlariYaz() {
  for (qsizetype i = 0; i < tasarim_.sutunlar.size(); ++i) {
    const Sutun& s = tasarim_.sutunlar[i];
    if (s.toplamAlani.isEmpty()) continue;
    const Para t = toplamlar_[size_t(i)];
    ctl(s.toplamAlani).text = s.sayi ? QString::number(t.wholePart()) : MGenel::FormatAmount(QVariant::fromValue(t));
  }
}

// The sum of the rows printed so far, so it is the full total only once the last row is out. An
// unknown name gives zero rather than an error.
Para ArTabloluListe::toplam(const QString& toplamAlani) const {
  for (qsizetype i = 0; i < tasarim_.sutunlar.size(); ++i)
    if (tasarim_.sutunlar[i].toplamAlani.compare(toplamAlani, Qt::CaseInsensitive) == 0) return toplamlar_[size_t(i)];
  return {};
}

void ArTabloluListe::listeBasladi() {
  SayfaAyarlariniUygula(*this);
  printer().renderMode = 1;
  printer().printQuality = -2;
  // Clears the sums of an earlier run, which would otherwise be carried into the new one.
  std::fill(toplamlar_.begin(), toplamlar_.end(), Para());
  const Tasarim& t = tasarim_;
  for (int k = 0; k < t.onayAdlari.size(); ++k)
    for (int i = 0; i < 3; ++i)
      if (rpt::Control* c = control(t.onayAdlari.at(k)[size_t(i)])) c->text = onaylar_.satir(k + 1, i + 1);
  if (daireAyi()) {
    ctl(QStringLiteral("TxtTarih")).text =
        Module_Ortak::AyAdiGetir(donem_.Ay) + t.tarihAyirici + donem_.CalismaYili.trimmed();
    if (t.daireVeSaymanlik) {
      ctl(QStringLiteral("TxtDai")).text = donem_.KurumAdi;
      if (t.kurumSaymanlikNo)
        ctl(QStringLiteral("txtKurum_Say_No")).text =
            donem_.GenelParametreler ? donem_.GenelParametreler->txtSaymanlikKurumNo : QString();
      ctl(QStringLiteral("TxtSaymanlik")).text = MGenel::NullToTrimmedString(donem_.BordroDb.lookup(
          QStringLiteral("SELECT Sb_Kurum_Saymanlik_Adi FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {donem_.Ay}));
    } else if (!t.kurumAlani.isEmpty()) {
      ctl(t.kurumAlani).text = donem_.KurumAdi;
    }
    if (!t.toplamBasligiAdi.isEmpty()) ctl(t.toplamBasligiAdi).text = t.toplamBasligi;
    // The two places print different dates: the group footer the period's CalismaTarihi, the
    // report footer the day on which the report object was created.
    if (t.onayYeri == Yer::GrupAltligi)
      ctl(QStringLiteral("LblTarih")).text = donem_.CalismaTarihi.toString(QStringLiteral("dd.MM.yyyy"));
    else if (t.onayYeri == Yer::RaporAltligi)
      ctl(QStringLiteral("TxtTarih2")).text = basimTarihi_.toString(QStringLiteral("dd.MM.yyyy"));
    if (!t.kisiSayisiAdi.isEmpty()) ctl(t.kisiSayisiAdi).text.clear();
    toplamlariYaz();
  } else if (!t.onayTarihiAdi.isEmpty()) {
    // tasarla creates this box together with the approval blocks, so a Bilgiler design that names
    // it must also place its approvals in a footer.
    ctl(t.onayTarihiAdi).text = basimTarihi_.toString(QStringLiteral("dd.MM.yyyy"));
  }
  // Comes after the standard texts so that a subclass can replace them, and before the title is
  // taken from the heading.
  baslat();
  // A list that names itself when its run starts (the kinds it lists) is titled so.
  if (tasarim_.pencereBasligi.isEmpty())
    if (const rpt::Control* b = control(t.baslikAdi); b && !b->text.trimmed().isEmpty()) title = b->text.trimmed();
}

// Fills one row and passes on doldur's false without touching the heights. The boxes are emptied
// first because a box that doldur leaves alone would print the previous row's text again, and its
// amount would be added to the total twice.
bool ArTabloluListe::satirDoldur(int satir) {
  for (int i = 0; i < detail().count(); ++i) detail().at(i).text.clear();
  if (!doldur(satir)) return false;
  if (!daireAyi()) {
    // A line whose long text wraps grows to its lines and the room above and below them, so that
    // no mark of a capital or cedilla stands on the rules of the row; every box of the line takes
    // its height. A column kept to the line's height (not growing) is left to fit its box.
    int yukseklik = tasarim_.satirYuksekligi;
    for (const Sutun& s : tasarim_.sutunlar) {
      const rpt::Control& c = ctl(s.alan);
      if (c.visible && c.canGrow && c.wordWrap && !c.text.isEmpty())
        yukseklik = std::max(yukseklik, rpt::boxHeight(c.font, c.text, c.width, true));
    }
    // Worked out afresh from satirYuksekligi for each row, so one tall row does not stretch the
    // next: with 270 as the base and a text needing 460, all column boxes of that row become 460,
    // and a short row after it returns to 270.
    detail().height = yukseklik;
    for (const Sutun& s : tasarim_.sutunlar) ctl(s.alan).height = yukseklik;
  }
  return true;
}

void ArTabloluListe::yaz(const QString& alan, const QString& metin) { ctl(alan).text = metin; }

// Writes the amount in the form that the after-print step reads back for the totals, so use this
// rather than yaz for totalled amounts.
void ArTabloluListe::tutarYaz(const QString& alan, const Para& tutar) {
  ctl(alan).text = MGenel::FormatAmount(QVariant::fromValue(tutar));
}

void ArTabloluListe::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void ArTabloluListe::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, tasarim_.aktarmaAdi);
}

void ArTabloluListe::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

void ArTabloluListe::viewerResized() { requestMaximized(); }
