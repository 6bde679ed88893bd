#include "payrolls/ArMaasDefteri.h"

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "platform/report/Painter.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/SayfaAyarlari.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

using MaasDefteri::Sutun;

namespace {

// The ledger's paper, twips (width first); the printer's paper when another paper is chosen.
constexpr int kKagitGenislik = 19788;
constexpr int kKagitYukseklik = 15989;
constexpr int kYaziciGenislik = 20242;

constexpr int kSatirSayisi = 16;   // rows of the income and deduction tables
constexpr int kTabloGenisligi = 19188;  // the income and deduction tables' width, twips
constexpr int kKesintiSutunu = 830;     // a deduction column's width
constexpr int kAySayisi = 12;

rpt::Control& hucre(rpt::Section& s, rpt::ControlKind tur, const QString& ad, const QRect& r, const QString& metin,
                    double boy, bool kalin, rpt::HAlign hiza) {
  rpt::Control& c = s.add(tur, ad);
  c.setRect(r);
  c.text = metin;
  c.font.size = boy;
  c.font.bold = kalin;
  c.hAlign = hiza;
  c.vAlign = rpt::VAlign::Middle;
  c.border = {true, true, true, true, 10};
  return c;
}

// One month table: an optional month column ("AYLAR"), the amount columns with their captions
// (a caption over several columns for a group, or a title over the whole table), an optional
// signature column.
struct Tablo {
  QString onEk;          // prefix of the caption controls' names
  int x = 0, y = 0;
  int ustYukseklik = 0;  // the row of group captions or of the title
  int baslikYukseklik = 0;
  int satirYukseklik = 0;
  int satirSayisi = 0;
  QString ayAlani;       // month column field ("fldGelirAy"); empty: none
  int ayGenislik = 0;
  int sutunGenislik = 0;
  QString ustBaslik;     // title over the amount columns; empty: group captions
  QString imza;          // caption of the signature column; empty: none
  int imzaGenislik = 0;
};

constexpr double kDefterBaslikYazisi = 6;  // the columns' captions, bold

// The width the longest word of a caption needs at the captions' size (a caption wraps between its
// words, never inside one), with the text's inner margins and the twip of room the fitting keeps.
int kelimeGenisligi(const QString& baslik) {
  const QFontMetricsF olcu(rpt::twipFont(rpt::Font{QStringLiteral("Arial"), kDefterBaslikYazisi, true}));
  qreal kelime = 0;
  for (const QString& k : baslik.split(u' ', Qt::SkipEmptyParts)) kelime = std::max(kelime, olcu.horizontalAdvance(k));
  return int(std::ceil(kelime)) + 61;
}

// A column's width: the table's, or wider where its caption needs more; a column alone under its
// group caption is as wide as that caption needs too.
int sutunGenisligi(const Tablo& t, const QList<Sutun>& sutunlar, int i) {
  const Sutun& s = sutunlar[i];
  int genislik = std::max(t.sutunGenislik, kelimeGenisligi(s.baslik));
  const bool grupta = t.ustBaslik.isEmpty() && !s.grup.isEmpty();
  const bool yalniz = (i == 0 || sutunlar[i - 1].grup != s.grup) && (i + 1 == sutunlar.size() || sutunlar[i + 1].grup != s.grup);
  if (grupta && yalniz) genislik = std::max(genislik, kelimeGenisligi(s.grup));
  return genislik;
}

void tabloEkle(rpt::Section& d, const Tablo& tablo, const QList<Sutun>& sutunlar, int genislik = 0) {
  Tablo t = tablo;
  // A table as wide as given (`genislik`, without a signature column): the columns its captions
  // leave at the table's width share what the wider ones leave of it.
  if (genislik > 0) {
    const int alan = genislik - (t.ayAlani.isEmpty() ? 0 : t.ayGenislik);
    for (int tur = 0; tur < 4; ++tur) {
      int genis = 0, dar = 0;
      for (int i = 0; i < sutunlar.size(); ++i) {
        const int g = sutunGenisligi(t, sutunlar, i);
        if (g > t.sutunGenislik) genis += g;
        else ++dar;
      }
      if (dar == 0) break;
      t.sutunGenislik = (alan - genis) / dar;
    }
  }
  const int ust = t.y, baslik = t.y + t.ustYukseklik, satir1 = baslik + t.baslikYukseklik;
  int x = t.x;
  // What wider columns take is given up by the signature column.
  int fazla = 0;
  for (int i = 0; i < sutunlar.size(); ++i) fazla += sutunGenisligi(t, sutunlar, i) - t.sutunGenislik;
  if (!t.ayAlani.isEmpty()) {
    hucre(d, rpt::ControlKind::Label, t.onEk + QStringLiteral("Aylar"), {x, ust, t.ayGenislik, t.ustYukseklik + t.baslikYukseklik},
          QStringLiteral("AYLAR"), 7, true, rpt::HAlign::Center);
    for (int m = 1; m <= t.satirSayisi; ++m)
      hucre(d, rpt::ControlKind::TextBox, t.ayAlani + QString::number(m),
            {x, satir1 + (m - 1) * t.satirYukseklik, t.ayGenislik, t.satirYukseklik}, {}, 7, false, rpt::HAlign::Left);
    x += t.ayGenislik;
  }
  const int tutarX = x;
  for (int i = 0; i < sutunlar.size(); ++i) {
    const Sutun& s = sutunlar[i];
    const bool grupta = t.ustBaslik.isEmpty() && !s.grup.isEmpty();
    const int genislik = sutunGenisligi(t, sutunlar, i);
    if (grupta && (i == 0 || sutunlar[i - 1].grup != s.grup)) {
      int n = 0, grupGenisligi = 0;
      for (; i + n < sutunlar.size() && sutunlar[i + n].grup == s.grup; ++n) grupGenisligi += sutunGenisligi(t, sutunlar, i + n);
      hucre(d, rpt::ControlKind::Label, t.onEk + QStringLiteral("Grup") + s.alan, {x, ust, grupGenisligi, t.ustYukseklik},
            s.grup, kDefterBaslikYazisi, true, rpt::HAlign::Center)
          .wordWrap = true;
    }
    const bool tamBoy = t.ustBaslik.isEmpty() && !grupta;
    const QRect r = tamBoy ? QRect(x, ust, genislik, t.ustYukseklik + t.baslikYukseklik)
                           : QRect(x, baslik, genislik, t.baslikYukseklik);
    hucre(d, rpt::ControlKind::Label, QStringLiteral("lbl") + s.alan, r, s.baslik, kDefterBaslikYazisi, true,
          rpt::HAlign::Center)
        .wordWrap = true;
    for (int m = 1; m <= t.satirSayisi; ++m)
      hucre(d, rpt::ControlKind::TextBox, s.alan + QString::number(m),
            {x, satir1 + (m - 1) * t.satirYukseklik, genislik, t.satirYukseklik}, {}, 7, false, rpt::HAlign::Right)
          .wordWrap = false;
    x += genislik;
  }
  if (!t.imza.isEmpty()) {
    const int genislik = t.imzaGenislik - fazla;
    const QRect r = t.ustBaslik.isEmpty() ? QRect(x, ust, genislik, t.ustYukseklik + t.baslikYukseklik)
                                          : QRect(x, baslik, genislik, t.baslikYukseklik);
    hucre(d, rpt::ControlKind::Label, t.onEk + QStringLiteral("Imza"), r, t.imza, kDefterBaslikYazisi, true, rpt::HAlign::Center);
    for (int m = 1; m <= t.satirSayisi; ++m)
      hucre(d, rpt::ControlKind::Label, t.onEk + QStringLiteral("Imza") + QString::number(m),
            {x, satir1 + (m - 1) * t.satirYukseklik, genislik, t.satirYukseklik}, {}, 7, false, rpt::HAlign::Left);
    x += genislik;
  }
  if (!t.ustBaslik.isEmpty())
    hucre(d, rpt::ControlKind::Label, t.onEk + QStringLiteral("Baslik"), {tutarX, ust, x - tutarX, t.ustYukseklik}, t.ustBaslik,
          7, true, rpt::HAlign::Center);
}

}  // namespace

ArMaasDefteri::ArMaasDefteri(const std::vector<MaasDefteri::Kisi>& kisiler, bool ekders, const QString& saymanlikNo,
                             const QString& aktarmaAdi, QObject* parent)
    : rpt::Report(QStringLiteral("ArMaasDefteri"), parent), kisiler_(kisiler), ekders_(ekders), aktarmaAdi_(aktarmaAdi) {
  Active_Report_Ayar::AR_SetupViewer(*this);
  title = QStringLiteral("Maas Defteri");
  page().paperSize = rpt::Custom;
  page().paperWidth = kKagitGenislik;
  page().paperHeight = kKagitYukseklik;
  page().orientation = rpt::Orientation::Portrait;
  page().margins = {500, 100, 700, 0};
  static_cast<rpt::PageSettings&>(printer()) = page();
  pageHeader().height = 0;
  pageFooter().height = 0;

  rpt::Section& d = detail();
  d.newPage = rpt::NewPage::Before;  // one page per person
  d.height = 13250;

  auto etiket = [&](const QString& ad, const QRect& r, const QString& metin, double boy, bool kalin,
                    rpt::HAlign hiza = rpt::HAlign::Left) -> rpt::Control& {
    rpt::Control& c = d.addLabel(ad, r, metin);
    c.font.size = boy;
    c.font.bold = kalin;
    c.hAlign = hiza;
    c.vAlign = rpt::VAlign::Middle;
    return c;
  };
  etiket(QStringLiteral("lblBaslik"), {5000, 0, 9188, 420}, QStringLiteral("MAAŞ DEFTERİ"), 14, true, rpt::HAlign::Center);
  etiket(QStringLiteral("lblKurumSayNo"), {14300, 60, 2750, 300}, QStringLiteral("Kurum Saymanlık No  :"), 8, true,
         rpt::HAlign::Right);
  rpt::Control& sayNo = d.addText(QStringLiteral("txtKurum_Say_No"), {17100, 60, 2088, 300});
  sayNo.font.size = 8;
  sayNo.vAlign = rpt::VAlign::Middle;
  sayNo.text = saymanlikNo;

  // The person block: two halves of eleven fields, in rows that hold two lines of 6.5 points (a
  // name of 31 capitals wraps instead of shrinking).
  const int kisiY = 560, kisiSatir = 280;
  const QList<MaasDefteri::KisiAlani>& alanlar = MaasDefteri::KisiAlanlari();
  d.addBox(QStringLiteral("shpKisi"), {0, kisiY - 40, 9200, 11 * kisiSatir + 80});
  for (int i = 0; i < alanlar.size(); ++i) {
    const int x = i < 11 ? 60 : 4660, y = kisiY + (i % 11) * kisiSatir;
    const MaasDefteri::KisiAlani& a = alanlar[i];
    etiket(QStringLiteral("lbl") + a.alan, {x, y, 1950, kisiSatir}, a.baslik, 7, true);
    etiket(QStringLiteral("lblIkiNokta") + a.alan, {x + 1950, y, 120, kisiSatir}, QStringLiteral(":"), 7, true);
    rpt::Control& alan = d.addText(a.alan, {x + 2080, y, 2400, kisiSatir});
    alan.font.size = 7;
    alan.vAlign = rpt::VAlign::Middle;
    alan.wordWrap = false;
  }

  // Extra lessons and refunds, top right.
  Tablo ekdersTablosu{QStringLiteral("lblEkDers"), 9400, 520, 250, 330, 215, kAySayisi, QStringLiteral("fldEkDersAy"), 880,
                      870, QStringLiteral("EK DERS ÜCRETLERİ"), QStringLiteral("İMZA"), 600};
  tabloEkle(d, ekdersTablosu, MaasDefteri::EkDersSutunlari());
  Tablo iadeTablosu{QStringLiteral("lblVergiIadesi"), 16100, 520, 250, 330, 215, kAySayisi, {}, 0, 810,
                    QStringLiteral("VERGİ İADESİ"), QStringLiteral("İMZASI"), 658};
  tabloEkle(d, iadeTablosu, MaasDefteri::IadeSutunlari());

  // Income and deductions, across the page's width (19188 twips): the income table's columns share
  // it, the deduction table's leave the rest to the signature column.
  const int gelirSutunlari = int(MaasDefteri::GelirSutunlari().size());
  const int kesintiSutunlari = int(MaasDefteri::KesintiSutunlari().size());
  Tablo gelirTablosu{QStringLiteral("lblGelir"), 0, 3800, 560, 420, 235, kSatirSayisi, QStringLiteral("fldGelirAy"), 880,
                     (kTabloGenisligi - 880) / gelirSutunlari, {}, {}, 0};
  tabloEkle(d, gelirTablosu, MaasDefteri::GelirSutunlari(), kTabloGenisligi);
  Tablo kesintiTablosu{QStringLiteral("lblKesinti"), 0, 8640, 320, 480, 235, kSatirSayisi, QStringLiteral("fldKesintiAy"),
                       880, kKesintiSutunu, {}, QStringLiteral("İMZA"), kTabloGenisligi - 880 - kesintiSutunlari * kKesintiSutunu};
  tabloEkle(d, kesintiTablosu, MaasDefteri::KesintiSutunlari());

  setDataMode(rpt::DataMode::Unbound);
}

void ArMaasDefteri::reportStart() {
  SayfaAyarlariniUygula(*this);
  const int sol = page().margins.left, sag = page().margins.right;
  if (page().paperSize == rpt::A3) {
    page().orientation = rpt::Orientation::Landscape;
    page().margins.bottom = 1750;
    static_cast<rpt::PageSettings&>(printer()) = page();
  } else {
    page().orientation = rpt::Orientation::Portrait;
    page().margins.top = 500;
    page().margins.bottom = 1250;
    static_cast<rpt::PageSettings&>(printer()) = page();
    printer().paperSize = rpt::Custom;
    printer().paperWidth = kYaziciGenislik;
    printer().paperHeight = kKagitYukseklik;
  }
  page().margins.left = sol;
  page().margins.right = sag;
  printer().renderMode = 1;
  printer().printQuality = -2;
  sira_ = 0;
}

void ArMaasDefteri::fetchData(bool& eof) {
  if (sira_ >= kisiler_.size()) {
    eof = true;
    return;
  }
  const MaasDefteri::Kisi& kisi = kisiler_[sira_++];
  for (const MaasDefteri::KisiAlani& a : MaasDefteri::KisiAlanlari()) ctl(a.alan).text = kisi.bilgiler.value(a.alan);
  auto yaz = [&](const QList<Sutun>& sutunlar, int satirlar) {
    for (int m = 1; m <= satirlar; ++m)
      for (const Sutun& s : sutunlar) {
        const Para tutar = m <= kAySayisi ? kisi.aylar[size_t(m - 1)].tutarlar.value(s.alan) : Para();
        ctl(s.alan + QString::number(m)).text = MGenel::FormatAmount(QVariant::fromValue(tutar));
      }
  };
  yaz(MaasDefteri::GelirSutunlari(), kSatirSayisi);
  yaz(MaasDefteri::KesintiSutunlari(), kSatirSayisi);
  yaz(MaasDefteri::EkDersSutunlari(), kAySayisi);
  yaz(MaasDefteri::IadeSutunlari(), kAySayisi);
  for (int m = 1; m <= kSatirSayisi; ++m) {
    const QString ad = m <= kAySayisi ? Module_Ortak::AyAdiGetir(m) : QString();
    ctl(QStringLiteral("fldGelirAy%1").arg(m)).text = ad;
    ctl(QStringLiteral("fldKesintiAy%1").arg(m)).text = ad;
    if (m <= kAySayisi) ctl(QStringLiteral("fldEkDersAy%1").arg(m)).text = ekders_ ? ad : QString();
  }
}

void ArMaasDefteri::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void ArMaasDefteri::toolbarClick(rpt::Tool& tool) { Active_Report_Ayar::AR_ToolbarClick(*this, tool, aktarmaAdi_); }

void ArMaasDefteri::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

void ArMaasDefteri::viewerResized() { requestMaximized(); }
