/*
 * Lays out and fills a printed A4 list of persons from a grid of cell texts, without touching a
 * database. The constructor places the captions and detail fields from one column table. At the
 * start of a run the captions, title and date that depend on the mode are written in and the row
 * counter is reset; each fetch then moves that counter one row on and copies the cells into the
 * detail fields by name. The fetch finds its cells by the notice grid's column numbers, so the
 * print grid has to keep that grid's column order.
 */
#include "declarations/IseGirisCikisListesi.h"

#include <QDate>

#include "declarations/BildirgeOrtak.h"
#include "declarations/IseGirisCikis.h"
#include "reporting/Active_Report_Ayar.h"

namespace {

constexpr rpt::Twips kListeGenisligi = 10656;  // A4 portrait inside the margins 750 and 500
constexpr rpt::Twips kListeSatiri = 270;

// One column of the list, in twips. A null baslikAdi means no caption is placed, while the detail
// field still is. The alan names are the ones fetchData looks up, so a rename has to be made in
// both places.
struct ListeSutunu {
  const char* baslikAdi;
  const char16_t* baslik;
  const char* alan;
  rpt::Twips x, w;
};
// Captions and fields side by side; the personnel number has a column without caption.
const ListeSutunu kListeSutunlari[] = {
    {"Label1", u"Sıra No", "FLD_SIRA", 0, 600},
    {nullptr, nullptr, "FLD_NO", 600, 600},
    {"Label2", u"T.C. KİMLİK NO", "FLD_TCKIMLIK", 1200, 1300},
    {"Label3", u"ADI SOYADI", "FLD_ADSOYAD", 2500, 2600},
    {"LBL_BASLIK1", u"İşe Giriş Tarihi", "FLD_ISLEMTARIHI", 5100, 1150},
    {"Label8", u"Belge Türü", "FLD_BELGETURU", 6250, 700},
    {"Label20", u"İşten Çıkış Nedeni", "FLD_CIKISNEDENI", 6950, kListeGenisligi - 6950},
};

using Bildirge::ortak::yazi;

}  // namespace

QString AR_IseGirisCikisXML::Baslik(bool giris) {
  return giris ? QStringLiteral("SGK'DA İŞE GİRİŞİ YAPILAN PERSONELLER LİSTESİ")
               : QStringLiteral("SGK'DA İŞTEN ÇIKIŞI YAPILAN PERSONELLER LİSTESİ");
}

// Row 0 of the source, its captions, is not copied. Source row r lands in row r of the emptied
// list, and the column numbers stay the same, so the GcSutun numbers work on both grids. Column
// 25, the education code, is left out.
void AR_IseGirisCikisXML::SatirlariDoldur(mvx::grid::Sheet& liste, const mvx::grid::Sheet& kaynak) {
  liste.setMaxRows(0);
  liste.setMaxCols(24);
  for (int r = 1; r <= kaynak.maxRows(); ++r) {
    const int y = liste.appendRow();
    for (int c = 1; c <= 24; ++c) liste.setText(y, c, kaynak.text(r, c).trimmed());
  }
}

// The rows are held by reference and read again at each fetch, so the grid has to outlive the
// report and keep its rows while it runs.
AR_IseGirisCikisXML::AR_IseGirisCikisXML(const mvx::grid::Sheet& satirlar, const QString& isyeriUnvani, bool giris,
                                         const QDate& tarih, QObject* parent)
    : rpt::Report(QStringLiteral("AR_IseGirisCikisXML"), parent),
      satirlar_(satirlar),
      isyeriUnvani_(isyeriUnvani.trimmed()),
      giris_(giris),
      tarih_(tarih) {
  title = Baslik(giris);
  rpt::Section& ust = pageHeader();
  ust.height = 1500;
  rpt::Control& baslik = ust.addLabel(QStringLiteral("LBL_BASLIK"), {0, 0, kListeGenisligi, 360},
                                      QStringLiteral("İŞE GİRİŞ ÇIKIŞ YAPILAN PERSONELLER LİSTESİ"));
  baslik.font = yazi(12, true);
  baslik.hAlign = rpt::HAlign::Center;
  ust.addText(QStringLiteral("Fld_IsyeriUnvani"), {0, 450, kListeGenisligi - 1600, kListeSatiri}).font = yazi(10, true);
  rpt::Control& tarihAlani = ust.addText(QStringLiteral("Fld_Tarih"), {kListeGenisligi - 1500, 450, 1500, kListeSatiri});
  tarihAlani.font = yazi(10);
  tarihAlani.hAlign = rpt::HAlign::Right;
  for (const ListeSutunu& s : kListeSutunlari) {
    // The personnel number column has neither caption name nor text, so it gets no label.
    if (!s.baslikAdi) continue;
    rpt::Control& b = ust.addLabel(QString::fromLatin1(s.baslikAdi), {s.x, 900, s.w, 510}, QString::fromUtf16(s.baslik));
    b.font = yazi(9, true);
    b.wordWrap = true;
  }
  ust.addLine(QStringLiteral("LinBaslik"), {0, 1450}, {kListeGenisligi, 1450});

  rpt::Section& satir = detail();
  // Two lines a person: the leaving reasons are long.
  satir.height = 2 * kListeSatiri;
  for (const ListeSutunu& s : kListeSutunlari) {
    // Picks the last column by its left edge: only the leaving reason gets both lines, 540 twips,
    // and wraps. Moving that column in the table means changing this number too.
    const bool neden = s.x == 6950;
    rpt::Control& a = satir.addText(QString::fromLatin1(s.alan), {s.x, 0, s.w, neden ? 2 * kListeSatiri : kListeSatiri});
    a.font = yazi(8.5);
    a.wordWrap = neden;
  }
  // No data source is bound; the rows come from fetchData.
  setDataMode(rpt::DataMode::Unbound);
}

void AR_IseGirisCikisXML::reportStart() {
  Active_Report_Ayar::AR_SetupViewer(*this);
  page().paperSize = rpt::A4;
  page().orientation = rpt::Orientation::Portrait;
  page().margins = {750, 500, 750, 750};
  ctl(QStringLiteral("Fld_Tarih")).text = tarih_.toString(QStringLiteral("dd.MM.yyyy"));
  if (!isyeriUnvani_.isEmpty()) ctl(QStringLiteral("Fld_IsyeriUnvani")).text = isyeriUnvani_;
  // Replaces the neutral heading set in the constructor with the one of the mode.
  ctl(QStringLiteral("LBL_BASLIK")).text = Baslik(giris_);
  ctl(QStringLiteral("LBL_BASLIK1")).text = giris_ ? QStringLiteral("İşe Giriş Tarihi") : QStringLiteral("İşten Çıkış Tarihi");
  // Without this reset a second run would start behind the last row and print nothing.
  sayac_ = 0;
}

void AR_IseGirisCikisXML::fetchData(bool& eof) {
  // The counter is raised before it is tested, so the first call reads row 1 and skips the
  // captions. With 3 rows, calls 1 to 3 fill the fields and call 4 ends the report; an empty grid
  // ends at the first call.
  if (++sayac_ > satirlar_.maxRows()) {
    eof = true;
    return;
  }
  using namespace Bildirge;
  const auto h = [&](int c) { return satirlar_.text(sayac_, c).trimmed(); };
  ctl(QStringLiteral("FLD_SIRA")).text = QString::number(sayac_);
  ctl(QStringLiteral("FLD_NO")).text = h(GcSutun::No);
  ctl(QStringLiteral("FLD_TCKIMLIK")).text = h(GcSutun::TcKimlikNo);
  ctl(QStringLiteral("FLD_ADSOYAD")).text = h(GcSutun::Adi) + u' ' + h(GcSutun::Soyadi);
  ctl(QStringLiteral("FLD_BELGETURU")).text = h(GcSutun::BelgeTuru);
  // The same field shows the entry or the leaving date, matching the caption chosen in
  // reportStart.
  ctl(QStringLiteral("FLD_ISLEMTARIHI")).text = h(giris_ ? GcSutun::Giris : GcSutun::Cikis);
  ctl(QStringLiteral("FLD_CIKISNEDENI")).text = h(GcSutun::IstenCikisNedeni);
}

void AR_IseGirisCikisXML::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void AR_IseGirisCikisXML::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("IseGirisCikisListesi"));
}
