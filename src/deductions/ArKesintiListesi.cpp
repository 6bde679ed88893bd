/*
 * Builds the printed form of a monthly deduction list from a Tasarim, fills its header and
 * approval texts at the start of a run and keeps running totals while lines are printed. The
 * constructor lays out the sections once, in tasarla(); listeBasladi() then resets the totals,
 * writes the texts of the run and hands over to the list's own listeyiBaslat(). After a detail
 * line prints, its texts are read back into toplamlar_, and the group footer shows those sums when
 * it is formatted. Controls are found by name through ctl(), so the names in the Tasarim tie
 * design, filling and totals together.
 */
#include "deductions/ArKesintiListesi.h"

#include <QDate>

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/ClsGenelParametreler.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

using KesintiRaporu::Sutun;
using KesintiRaporu::Tasarim;

namespace KesintiRaporu {

// Built on first use, because the default value of Tasarim::onayAdlari calls it whenever a Tasarim
// is created. A layout with its approvals in the group footer must keep a Label4 and a Label5
// among its names, since tasarla() looks both up.
const OnayAdlari& GrupOnayAdlari() {
  static const OnayAdlari adlar{{
      {QStringLiteral("Label4"), QStringLiteral("LblMutemetAdiSoyadi"), QStringLiteral("LblMutemetUnvani")},
      {QStringLiteral("Label5"), QStringLiteral("LblTahakkukAmiri"), QStringLiteral("LblTahakkukAmiriUnvani")},
      {QStringLiteral("fldOnay31"), QStringLiteral("fldOnay32"), QStringLiteral("fldOnay33")},
      {QStringLiteral("fldOnay41"), QStringLiteral("fldOnay42"), QStringLiteral("fldOnay43")},
  }};
  return adlar;
}

}  // namespace KesintiRaporu

namespace {

// Heights are in twips, 20 to a point: 270 is 13.5 points, room for one line at the default 8
// points.
constexpr int kSatir = 270;        // a detail line
constexpr int kBaslikSatiri = 255;  // a line of the page header
constexpr int kOnaySatiri = 230;

// Wrapping is off, so a long text stays on one line. The control is returned so that a caller can
// change this, as the column headings do.
rpt::Control& etiket(rpt::Section& s, const QString& ad, const QRect& r, const QString& metin, double boy,
                     bool kalin = false, rpt::HAlign hiza = rpt::HAlign::Left) {
  rpt::Control& c = s.addLabel(ad, r, metin);
  c.font.size = boy;
  c.font.bold = kalin;
  c.hAlign = hiza;
  c.vAlign = rpt::VAlign::Middle;
  c.wordWrap = false;
  return c;
}

// The field gets no text here: that comes during a run through ctl() and the name given, or from a
// summary type, as for the page number.
rpt::Control& alan(rpt::Section& s, const QString& ad, const QRect& r, double boy, rpt::HAlign hiza = rpt::HAlign::Left) {
  rpt::Control& c = s.addText(ad, r);
  c.font.size = boy;
  c.hAlign = hiza;
  c.vAlign = rpt::VAlign::Middle;
  c.wordWrap = false;
  return c;
}

constexpr rpt::Borders kCerceve{true, true, true, true, 10};

}  // namespace

// The base is initialised before tasarim_, so tasarim.ad is read before the design is moved away.
// From the body on, the design must be read through tasarim_.
ArKesintiListesi::ArKesintiListesi(Tasarim tasarim, const Donem& donem, const mvx::grid::Sheet& tablo,
                                   int isaretSutunu, const mvx::liste::OnayMetinleri& onaylar)
    : ListeRaporu(tasarim.ad), tasarim_(std::move(tasarim)), donem_(donem), tablo_(&tablo), onaylar_(onaylar) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  tabloyuOku(&tablo, isaretSutunu);
  // A group column wins over the line count: with grupSutunu 3, the default grupSatirSayisi of 35
  // has no effect.
  if (tasarim_.grupSutunu > 0)
    setGrupSutunu(tasarim_.grupSutunu);
  else
    setGrupSatirSayisi(tasarim_.grupSatirSayisi);
  tasarla();
}

void ArKesintiListesi::tasarla() {
  page().paperSize = tasarim_.kagit;
  page().orientation = rpt::Orientation::Portrait;
  page().margins = tasarim_.kenarlar;
  // Copies the page settings as a whole, so it has to follow the lines that set paper, orientation
  // and margins.
  if (tasarim_.kagitYaziciya) static_cast<rpt::PageSettings&>(printer()) = page();

  int genislik = 0;
  for (const Sutun& s : tasarim_.sutunlar) genislik += s.genislik;
  // One slot per column, also for columns without a total, so that a column's index serves for
  // tasarim_.sutunlar and toplamlar_ alike.
  toplamlar_.assign(size_t(tasarim_.sutunlar.size()), Para());

  // ---- page header ----
  rpt::Section& ph = pageHeader();
  int y = 0;
  etiket(ph, tasarim_.baslikAdi, {0, y, genislik, 330}, tasarim_.baslik, 11, true, rpt::HAlign::Center);
  y += 400;
  // The header is placed from the columns' total width. With 10000 twips the page caption starts
  // at 8700, the month's caption at 5200, and the month's value runs from 6500 to 8650. Columns of
  // 5700 twips or less in total would leave that value no width.
  const int sayfaX = genislik - 1300;
  etiket(ph, QStringLiteral("lblSayfa"), {sayfaX, y, 700, kBaslikSatiri}, QStringLiteral("Sayfa :"), 8, true);
  rpt::Control& sayfa = alan(ph, QStringLiteral("TxtPagecount"), {sayfaX + 700, y, 600, kBaslikSatiri}, 8);
  sayfa.summaryType = rpt::SummaryType::PageNumber;
  const int tarihX = genislik / 2 + 200;
  etiket(ph, QStringLiteral("lblAyi"), {tarihX, y, 1300, kBaslikSatiri}, tasarim_.tarihEtiketi, 8, true);
  alan(ph, QStringLiteral("TxtTarih"), {tarihX + 1300, y, sayfaX - tarihX - 1350, kBaslikSatiri}, 8);
  if (tasarim_.daireVeSaymanlik) {
    etiket(ph, QStringLiteral("lblDairesi"), {0, y, 1300, kBaslikSatiri}, QStringLiteral("Dairesi.... :"), 8, true);
    alan(ph, QStringLiteral("TxtDai"), {1300, y, tarihX - 1400, kBaslikSatiri}, 8);
    y += kBaslikSatiri;
    etiket(ph, QStringLiteral("lblSaymanlik"), {0, y, 1300, kBaslikSatiri}, QStringLiteral("Saymanlık:"), 8, true);
    alan(ph, QStringLiteral("TxtSaymanlik"), {1300, y, tarihX - 1400, kBaslikSatiri}, 8);
    if (tasarim_.kurumSaymanlikNo) {
      etiket(ph, QStringLiteral("lblKurumSaymanlikNo"), {tarihX, y, 1900, kBaslikSatiri},
             QStringLiteral("Kurum Saymanlık No:"), 8, true);
      alan(ph, QStringLiteral("txtKurum_Say_No"), {tarihX + 1900, y, genislik - tarihX - 1900, kBaslikSatiri}, 8);
    }
  } else if (!tasarim_.kurumAlani.isEmpty()) {
    alan(ph, tasarim_.kurumAlani, {0, y, tarihX - 100, kBaslikSatiri}, 8).font.bold = true;
  }
  y += kBaslikSatiri + 100;
  int x = 0;
  for (const Sutun& s : tasarim_.sutunlar) {
    rpt::Control& c =
        etiket(ph, s.etiket, {x, y, s.genislik, tasarim_.sutunBasligi}, s.baslik, 7.5, true, rpt::HAlign::Center);
    c.wordWrap = true;
    c.border = kCerceve;
    x += s.genislik;
  }
  ph.height = y + tasarim_.sutunBasligi;

  // ---- page groups ----
  auto [gh, gf] = sayfaGrubuEkle();
  gh.height = 0;
  // The key of the page group: hidden and without height, it carries the group number that
  // grupYaz() writes.
  rpt::Control& grup = gh.addText(QStringLiteral("GROUP"), {0, 0, 600, 0});
  grup.visible = false;

  // ---- detail ----
  rpt::Section& d = detail();
  d.height = kSatir;
  x = 0;
  for (const Sutun& s : tasarim_.sutunlar) {
    rpt::Control& c = alan(d, s.alan, {x, 0, s.genislik, kSatir}, tasarim_.yazi, s.hiza);
    c.border = kCerceve;
    x += s.genislik;
  }
  // Runs after the line is printed, when the fields hold their final texts. It goes through the
  // member tasarim_ because it outlives tasarla() and the constructor's parameter.
  d.onAfterPrint = [this] {
    if (!tasarim_.icindekilerAlani.isEmpty()) addTocEntry(ctl(tasarim_.icindekilerAlani).text);
    for (qsizetype i = 0; i < tasarim_.sutunlar.size(); ++i) {
      const Sutun& s = tasarim_.sutunlar[i];
      if (s.toplamAlani.isEmpty()) continue;
      Para& t = toplamlar_[size_t(i)];
      // The printed text is the source of the sum, so a total column must hold a text that
      // NullToCurrency can read. The sums are not reset between groups: lines worth 1000 in the
      // first group and 500 in the second give footers of 1000 and 1500.
      const Para deger = MGenel::NullToCurrency(ctl(s.alan).text);
      // Each running total is kept to two decimals, as the printed total reads.
      t = s.sayi ? t + deger : MGenel::NullToCurrency(MGenel::FormatAmount(QVariant::fromValue(t + deger)));
    }
    grupYaz();
  };

  // ---- group footer: the totals, then the approval blocks ----
  int ilkToplamX = genislik;
  x = 0;
  for (const Sutun& s : tasarim_.sutunlar) {
    if (!s.toplamAlani.isEmpty()) {
      // Ends as the left edge of the first totalled column, which sets the caption's width:
      // columns of 500, 3000 and 1500 with a total on the third give 3500. Without a totalled
      // column it stays at the full width.
      ilkToplamX = std::min(ilkToplamX, x);
      rpt::Control& c = alan(gf, s.toplamAlani, {x, 0, s.genislik, kSatir}, tasarim_.yazi, rpt::HAlign::Right);
      c.font.bold = true;
      c.border = kCerceve;
    }
    x += s.genislik;
  }
  int altY = 0;
  if (!tasarim_.toplamBasligiAdi.isEmpty()) {
    rpt::Control& toplamBasligi = etiket(gf, tasarim_.toplamBasligiAdi, {0, 0, std::max(ilkToplamX, 1500), kSatir},
                                         tasarim_.toplamBasligi, tasarim_.yazi, true, rpt::HAlign::Right);
    toplamBasligi.border = kCerceve;
    altY = kSatir;
  }
  altY += 150;
  // Captures locals by reference, so it must not be kept beyond tasarla(). With 10000 twips each
  // of the four blocks is 2500 wide, and three lines of 230 make it return ustY + 690.
  auto onayBloklari = [&](rpt::Section& s, int ustY) {
    const int blok = genislik / 4;
    for (int b = 0; b < 4; ++b)
      for (int satir = 0; satir < 3; ++satir) {
        rpt::Control& c = etiket(s, tasarim_.onayAdlari[size_t(b)][size_t(satir)],
                                 {b * blok, ustY + satir * kOnaySatiri, blok, kOnaySatiri}, {}, 8, satir == 0,
                                 rpt::HAlign::Center);
        c.wordWrap = false;
      }
    return ustY + 3 * kOnaySatiri;
  };
  if (tasarim_.onayGrupAltliginda) {
    altY = onayBloklari(gf, altY);
    etiket(gf, QStringLiteral("LblTarih"), {genislik - 1600, altY + 30, 1600, kOnaySatiri}, {}, 8, false,
           rpt::HAlign::Right);
    // With a totals caption the blocks run from 420 to 1110 and the date from 1140 to 1370, which
    // makes the footer 1400 high.
    altY += kOnaySatiri + 60;
    // Captions of the design: with the default approval names, listeBasladi() replaces them by the
    // approvals' first lines when a run starts.
    ctl(QStringLiteral("Label4")).text = QStringLiteral("DÜZENLEYEN");
    ctl(QStringLiteral("Label5")).text = QStringLiteral("TAHAKKUK AMİRİ");
  }
  gf.height = altY;

  // ---- page footer: designed, never printed ----
  rpt::Section& pf = pageFooter();
  pf.height = 0;
  pf.visible = false;
  for (const QString& ad : tasarim_.sayfaAltligiAlanlari) pf.addText(ad, {0, 0, 1500, 0}).visible = false;

  // ---- report footer ----
  rpt::Section& rf = reportFooter();
  rf.height = 0;
  if (!tasarim_.onayGrupAltliginda) {
    int ry = 150;
    if (!tasarim_.kisiSayisiAdi.isEmpty()) {
      etiket(rf, QStringLiteral("lblPersonelSayisi"), {0, ry, 1900, kSatir}, QStringLiteral("PERSONEL SAYISI :"), 8, true);
      alan(rf, tasarim_.kisiSayisiAdi, {1900, ry, 1200, kSatir}, 8);
      ry += kSatir + 60;
    }
    etiket(rf, QStringLiteral("lblUygundur"), {0, ry, genislik, kSatir},
           QStringLiteral("Bordro Kayıtları ve ita tutarına uygundur."), 8, false, rpt::HAlign::Center);
    ry += kSatir + 150;
    ry = onayBloklari(rf, ry);
    etiket(rf, QStringLiteral("TxtTarih2"), {genislik - 1600, ry + 30, 1600, kOnaySatiri}, {}, 8, false,
           rpt::HAlign::Right);
    rf.height = ry + kOnaySatiri + 60;
    rf.onFormat = [this] {
      if (!tasarim_.kisiSayisiAdi.isEmpty()) ctl(tasarim_.kisiSayisiAdi).text = QString::number(basilanSayisi());
    };
  }
  gf.onFormat = [this] { toplamlariYaz(); };
}

void ArKesintiListesi::grupYaz() { ctl(QStringLiteral("GROUP")).text = QString::number(grupNo()); }

// A count prints its whole part, so a sum of 0 reads "0", while an amount of 0 goes through
// FormatAmount and prints empty.
void ArKesintiListesi::toplamlariYaz() {
  for (qsizetype i = 0; i < tasarim_.sutunlar.size(); ++i) {
    const Sutun& s = tasarim_.sutunlar[i];
    if (s.toplamAlani.isEmpty()) continue;
    const Para t = toplamlar_[size_t(i)];
    ctl(s.toplamAlani).text = s.sayi ? QString::number(t.wholePart()) : MGenel::FormatAmount(QVariant::fromValue(t));
  }
}

// The name is compared without regard to case and the first match counts; an unknown name gives a
// zero amount.
Para ArKesintiListesi::toplam(const QString& toplamAlani) const {
  for (qsizetype i = 0; i < tasarim_.sutunlar.size(); ++i)
    if (tasarim_.sutunlar[i].toplamAlani.compare(toplamAlani, Qt::CaseInsensitive) == 0) return toplamlar_[size_t(i)];
  return {};
}

// Clears what the last run left in the totals and fields, so the same report can run again. The
// sections must already be designed, since ctl() looks up controls that tasarla() created.
void ArKesintiListesi::listeBasladi() {
  SayfaAyarlariniUygula(*this);
  printer().renderMode = 1;
  printer().printQuality = -2;
  std::fill(toplamlar_.begin(), toplamlar_.end(), Para());
  ctl(QStringLiteral("TxtTarih")).text =
      Module_Ortak::AyAdiGetir(donem_.Ay) + tasarim_.tarihAyirici + donem_.CalismaYili.trimmed();
  if (tasarim_.daireVeSaymanlik) {
    ctl(QStringLiteral("TxtDai")).text = donem_.KurumAdi;
    if (tasarim_.kurumSaymanlikNo)
      ctl(QStringLiteral("txtKurum_Say_No")).text =
          donem_.GenelParametreler ? donem_.GenelParametreler->txtSaymanlikKurumNo : QString();
    ctl(QStringLiteral("TxtSaymanlik")).text = MGenel::NullToTrimmedString(donem_.BordroDb.lookup(
        QStringLiteral("SELECT Sb_Kurum_Saymanlik_Adi FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {donem_.Ay}));
  } else if (!tasarim_.kurumAlani.isEmpty()) {
    ctl(tasarim_.kurumAlani).text = donem_.KurumAdi;
  }
  if (!tasarim_.toplamBasligiAdi.isEmpty()) ctl(tasarim_.toplamBasligiAdi).text = tasarim_.toplamBasligi;
  // Blocks and lines count from 1 in the approvals but from 0 in the names: b 0 and satir 2 take
  // satir(1, 3).
  for (int b = 0; b < 4; ++b)
    for (int satir = 0; satir < 3; ++satir)
      ctl(tasarim_.onayAdlari[size_t(b)][size_t(satir)]).text = onaylar_.satir(b + 1, satir + 1);
  // The group footer carries the working date of the period, the report footer the date of
  // printing.
  const QString tarih = donem_.CalismaTarihi.toString(QStringLiteral("dd.MM.yyyy"));
  if (tasarim_.onayGrupAltliginda)
    ctl(QStringLiteral("LblTarih")).text = tarih;
  else
    ctl(QStringLiteral("TxtTarih2")).text =
        (basimTarihi_.isValid() ? basimTarihi_ : QDate::currentDate()).toString(QStringLiteral("dd.MM.yyyy"));
  if (!tasarim_.kisiSayisiAdi.isEmpty()) ctl(tasarim_.kisiSayisiAdi).text.clear();
  // Writes the zeroed totals over the last run's. listeyiBaslat() follows as the last step, so a
  // list can replace any text set above.
  toplamlariYaz();
  listeyiBaslat();
}

void ArKesintiListesi::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

// A text written to a column with a total also counts towards that total, because the sums read
// the field.
void ArKesintiListesi::yaz(const QString& alan, const QString& metin) { ctl(alan).text = metin; }

void ArKesintiListesi::yazTutar(const QString& alan, const Para& tutar) {
  ctl(alan).text = MGenel::FormatAmount(QVariant::fromValue(tutar));
}

void ArKesintiListesi::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, tasarim_.aktarmaAdi);
}

void ArKesintiListesi::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

void ArKesintiListesi::viewerResized() { requestMaximized(); }
