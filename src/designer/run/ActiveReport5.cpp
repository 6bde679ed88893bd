/*
 * Turns a stored design and the output tables of a run into a printable report. The constructor
 * lays out paper, bands and text boxes, loads the detail rows into memory and works out how many
 * rows fit on a page. While the report runs, paging is driven by a counter field, txtSayi:
 * fetchData raises it to end a block, and the group bound to it prints its footer and breaks the
 * page. The event methods share the row and block counters and switch the group's header
 * visibility and footer page break between them.
 */
#include "designer/run/ActiveReport5.h"

#include <cmath>
#include <limits>

#include "common/Okuyucular.h"
#include "designer/DizaynKayitlari.h"
#include "designer/run/CalismaYardimci.h"
#include "designer/run/RaporCalismasi.h"
#include "platform/db/Schema.h"
#include "reporting/Active_Report_Ayar.h"

namespace Dizayn::Calisma {

using mvx::db::Cursor;

namespace {

// 1440 twips to the inch over 25.4 mm is about 56.69.
constexpr double kMilimetre = 56.7;  // twips
const QString kSayi = QStringLiteral("txtSayi");

int twips(double mm) { return int(std::lround(mm * kMilimetre)); }

}  // namespace

// Everything is read during construction, so the design and the output tables must be complete
// before the object is made.
ActiveReport5::ActiveReport5(const mvx::db::Database& calisma, qint32 dizaynNo)
    : rpt::Report(QStringLiteral("ActiveReport5")), db_(calisma), dizaynNo_(dizaynNo) {
  Active_Report_Ayar::AR_SetupDesignerViewer(*this);
  kur();
}

// The order matters: the band heights and the detail column names must be known before the
// elements are placed, and the rows per page come last because they need the final band heights.
void ActiveReport5::kur() {
  Cursor d = db_.query(QStringLiteral("SELECT txtDizaynAd, bytDikeyYatay, bytSayfaTuru, intSayfaGenisligi, intSayfaYuksekligi, "
                                      "intMarginUst, intMarginAlt, intMarginSol, intMarginSag, intYukseklikSayfaBaslik, "
                                      "intYukseklikNakliYekun, intYukseklikDetay, intYukseklikSayfaSonu, intYukseklikRaporSonu "
                                      "FROM TBLDIZAYN WHERE lngDizaynNo = ?"),
                       {dizaynNo_});
  const bool var = d.next();
  // A missing design row or a NULL column reads as 0 instead of failing.
  auto sayi = [&](int i) { return var ? d.value(i).toInt() : 0; };
  tag = QStringLiteral("%1 - %2").arg(dizaynNo_).arg(var && !d.isNull(0) ? d.value(0).toString() : QString());
  title = tag.toString();

  // Paper and margins.
  rpt::PageSettings& p = page();
  const bool yatay = sayi(1) == 1;
  p.orientation = yatay ? rpt::Orientation::Landscape : rpt::Orientation::Portrait;
  switch (sayi(2)) {
    case 1: p.paperSize = rpt::Letter; break;
    case 2: p.paperSize = rpt::A3; break;
    case 3: p.paperSize = rpt::A4; break;
    case 0:
    case 4: {
      // Stored as printed: the engine turns a landscape page, so it is given upright.
      int w = twips(sayi(3)), h = twips(sayi(4));
      // A landscape design of 297 x 210 mm gives 16840 x 11907 twips and is handed over as 11907
      // wide and 16840 high.
      if (yatay) std::swap(w, h);
      p.paperSize = 255;
      p.paperWidth = w;
      p.paperHeight = h;
      break;
    }
    default: break;
  }
  p.margins.top = twips(sayi(5));
  p.margins.bottom = twips(sayi(6));
  p.margins.left = twips(sayi(7));
  p.margins.right = twips(sayi(8));
  printer().orientation = p.orientation;
  printer().paperSize = p.paperSize;
  printer().paperWidth = p.paperWidth;
  printer().paperHeight = p.paperHeight;

  // Bands.
  const int baslik = sayi(9), nakli = sayi(10), detay = sayi(11), sonu = sayi(12), raporSonu = sayi(13);
  reportHeader().visible = false;
  reportHeader().height = 0;
  pageHeader().height = 0;
  pageFooter().height = 0;
  auto [ust, alt] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("GroupFooter1"));
  ust.dataField = kSayi;
  // The group header holds two sections stacked, page heading above carried-forward, and stands in
  // for the page header, whose height is 0. Band heights are used as stored, in twips, unlike the
  // margins, which are in millimetres.
  ust.height = baslik + nakli;
  alt.height = sonu;
  alt.newPage = rpt::NewPage::After;
  // Kept because fetchData and pageStart switch the footer's page break off and it has to be
  // restored.
  altBolumSonu_ = alt.newPage;
  this->detail().height = detay;
  reportFooter().height = raporSonu;
  rpt::Control& sayac = ust.addText(kSayi, QRect(0, 0, 10, 10), kSayi);
  sayac.visible = false;

  // The detail rows.
  const bool detayVar = mvx::db::tableExists(db_, QStringLiteral("TBLCIKTIDETAY"));
  QStringList detaySutunlari;
  if (detayVar) {
    // Names in cid order line up with the values of SELECT * below, which come in the same column
    // order.
    for (Cursor c = db_.query(QStringLiteral("SELECT name FROM pragma_table_info('TBLCIKTIDETAY') ORDER BY cid")); c.next();)
      detaySutunlari << c.value(0).toString();
    std::vector<QVariantList> satirlar;
    for (Cursor c = db_.query(QStringLiteral("SELECT * FROM TBLCIKTIDETAY ORDER BY fld0")); c.next();) {
      QVariantList s;
      for (int i = 0; i < c.columnCount(); ++i) s << c.value(i);
      satirlar.push_back(std::move(s));
    }
    kayitSayisi_ = int(satirlar.size());
    setDataSource(std::make_unique<rpt::RowSource>(detaySutunlari, std::move(satirlar)));
  } else {
    setDataMode(rpt::DataMode::None);
  }

  // One field per printable element.
  auto bolumBandi = [&](int bolum) -> rpt::Section& {
    switch (bolum) {
      case SayfaBaslik:
      case NakliYekun: return ust;
      case Detay: return this->detail();
      case SayfaSonu: return alt;
      default: return reportFooter();
    }
  };
  // The left join keeps elements that are not totals; their last two columns are then NULL.
  for (Cursor c = db_.query(QStringLiteral("SELECT s.lngDizaynSahaNo, s.bytSection, s.bytTip, s.lngSahaNo, s.bytAlignment, "
                                           "s.txtFontName, s.bytFontSize, s.bytFontBold, s.bytFontItalic, s.bytFontUnderline, "
                                           "s.lngHeight, s.lngLeft, s.lngTop, s.bytVerticalAlignment, s.bytVisible, s.lngWidth, "
                                           "s.bytBorderLeft, s.bytBorderRight, s.bytBorderTop, s.bytBorderBottom, "
                                           "s.txtOutputFormat, t.bytTip, t.lngToplanacakSaha FROM TBLSAHA AS s "
                                           "LEFT JOIN TBLTOPLAM AS t ON t.lngDizaynNo = s.lngDizaynNo AND t.lngDizaynSahaNo = s.lngDizaynSahaNo "
                                           "WHERE s.lngDizaynNo = ? ORDER BY s.lngDizaynSahaNo"),
                            {dizaynNo_});
       c.next();) {
    const qint32 e = c.value(0).toInt();
    const int bolum = c.value(1).toInt(), tip = c.value(2).toInt();
    const qint32 sahaNo = c.value(3).toInt();
    if (tip != KatalogSahasi && tip != Metin && tip != Formul && tip != DigerBilgi && tip != EkranGirisi && tip != Toplam)
      continue;  // lines and boxes do not print
    rpt::Section& band = bolumBandi(bolum);
    // The element number names the box and also the output column it reads: element 12 is fld12 in
    // both.
    const QString ad = QStringLiteral("fld%1").arg(e);
    const int top = c.value(12).toInt();
    rpt::Control& k = band.add(rpt::ControlKind::TextBox, ad);
    k.left = c.value(11).toInt();
    // Carried-forward elements are stored relative to their own section, so they move down by the
    // heading above them: with a heading of 600, a top of 100 becomes 700.
    k.top = bolum == NakliYekun ? baslik + top : std::max(1, top);
    k.width = std::max(0, c.value(15).toInt() - 20);
    k.height = c.value(10).toInt();
    k.wordWrap = false;
    k.canGrow = false;
    k.visible = MGenel::NullToBoolean(c.value(14));
    // The designed visibility is remembered because pageStart hides these boxes on the first page
    // and must not reveal one the design hides.
    if (bolum == NakliYekun) nakliYekun_.push_back({ad, k.visible});
    const int hiza = c.value(4).toInt();
    k.hAlign = hiza == 1 ? rpt::HAlign::Right : hiza == 2 ? rpt::HAlign::Center : rpt::HAlign::Left;
    const int dikey = c.value(13).toInt();
    k.vAlign = dikey == 1 ? rpt::VAlign::Middle : dikey == 2 ? rpt::VAlign::Bottom : rpt::VAlign::Top;
    if (!c.isNull(5) && !c.value(5).toString().isEmpty()) k.font.family = c.value(5).toString();
    if (c.value(6).toInt() > 0) k.font.size = c.value(6).toInt();
    k.font.bold = MGenel::NullToBoolean(c.value(7));
    k.font.italic = MGenel::NullToBoolean(c.value(8));
    k.font.underline = MGenel::NullToBoolean(c.value(9));
    k.border.left = MGenel::NullToBoolean(c.value(16));
    k.border.right = MGenel::NullToBoolean(c.value(17));
    k.border.top = MGenel::NullToBoolean(c.value(18));
    k.border.bottom = MGenel::NullToBoolean(c.value(19));
    const QString bicim = c.isNull(20) ? QString() : c.value(20).toString();

    // Tested before the other cases, so a page number is never looked up as a column, even in the
    // detail band.
    const bool sayfaNo = (tip == KatalogSahasi && sahaNo == 5002) || (tip == DigerBilgi && sahaNo == SayfaNo);
    if (sayfaNo) {
      k.summaryType = rpt::SummaryType::PageNumber;
    } else if (tip == Toplam) {
      // The detail column it sums; a total of no such column prints empty.
      const QString sutun = QStringLiteral("fld%1").arg(c.isNull(22) ? 0 : c.value(22).toInt());
      if (!c.isNull(21) && detaySutunlari.contains(sutun, Qt::CaseInsensitive)) {
        k.dataField = sutun;
        k.outputFormat = bicim;
        switch (c.value(21).toInt()) {
          // A page total covers one GroupHeader1 block rather than the physical page, so with pay
          // kinds separated it sums a single kind.
          case SayfaToplami:
            k.summaryType = rpt::SummaryType::SubTotal;
            k.summaryRunning = rpt::SummaryRunning::Group;
            k.summaryGroup = QStringLiteral("GroupHeader1");
            break;
          case NakliYekunToplami:
            k.summaryType = rpt::SummaryType::GrandTotal;
            k.summaryRunning = rpt::SummaryRunning::All;
            break;
          default:
            k.summaryType = rpt::SummaryType::GrandTotal;
            k.summaryRunning = rpt::SummaryRunning::None;
            break;
        }
      }
    } else if (bolum == Detay) {
      if (detaySutunlari.contains(ad, Qt::CaseInsensitive)) {
        k.dataField = ad;
        k.outputFormat = bicim;
      }
    } else {
      // The single value the run finished for this section.
      const QString tablo = CiktiTablosu(bolum);
      // Table and column names cannot be bound as parameters and go into the SQL text, so both are
      // checked to exist first. The value is printed as stored, without the output format.
      if (mvx::db::tableExists(db_, tablo) && mvx::db::columnExists(db_, tablo, ad)) {
        const QVariant v = db_.lookup(QStringLiteral("SELECT %1 FROM %2 LIMIT 1").arg(ad, tablo));
        k.text = v.isValid() && !v.isNull() ? v.toString() : QString();
      }
    }
  }

  // Rows per page over the printed page height.
  const QSize sayfa = p.pageTwips();
  const double bos = sayfa.height() - (sayi(5) * kMilimetre + pageHeader().height + ust.height + alt.height +
                                       pageFooter().height + sayi(6) * kMilimetre);
  if (detay <= 0) {
    satir_ = std::numeric_limits<int>::max();  // one block holds every row
  } else {
    // With 12000 twips free and rows of 300, 40 fit and satir_ becomes 39. At least 1 is kept
    // because fetchData divides by it.
    satir_ = int(std::floor(bos / detay)) - 1;
    if (satir_ < 1) satir_ = 1;
  }
  // Matches the way fetchData counts: with satir_ 39 the first block ends after row 38, so 38 rows
  // give 1 page and 39 rows give 2.
  sayfaSayisi_ = (kayitSayisi_ == 0 || satir_ < 1) ? 1 : kayitSayisi_ / satir_ + 1;
}

// Undoes what an earlier run left behind, such as the footer break removed on its last page. The
// pay kind is taken from the first row so that this row does not count as a change of kind.
void ActiveReport5::reportStart() {
  okunan_ = 0;
  blok_ = 0;
  maasTipi_ = {};
  groupFooter(0).newPage = altBolumSonu_;
  groupHeader(0).visible = true;
  if (dataSource() && dataSource()->recordCount() > 0) {
    dataSource()->moveFirst();
    maasTipi_ = dataSource()->value(QStringLiteral("bytMaasTip"));
  }
}

void ActiveReport5::dataInitialize() { fields().add(kSayi).value = 0; }

// Counts the row, then decides whether it opens a new block. With satir_ 4, rows 1 to 3 are block
// 0, rows 4 to 7 block 1, and row 8 starts block 2.
void ActiveReport5::fetchData(bool& eof) {
  if (eof) return;
  ++okunan_;
  if (okunan_ % satir_ == 0) {
    ++blok_;
    // An earlier change of pay kind may have switched the break off, and a full page needs it
    // again.
    groupFooter(0).newPage = altBolumSonu_;
  } else if (bytHesaplariAyir && dataSource()) {
    // The rows of the next pay kind start a block that follows on the same page, headerless.
    const QVariant tur = dataSource()->value(QStringLiteral("bytMaasTip"));
    if (tur != maasTipi_) {
      maasTipi_ = tur;
      ++blok_;
      groupHeader(0).visible = false;
      groupFooter(0).newPage = rpt::NewPage::None;
    }
  }
  fields().add(kSayi).value = blok_;
}

void ActiveReport5::pageStart() {
  // Brings back the header that fetchData hides when a pay kind changes in mid-page.
  groupHeader(0).visible = true;
  // Nothing is carried onto the first page: its carried-forward section prints nothing (a total
  // of 0,00 under "Nakli Yekün" there said that a page before it had been printed).
  const bool ilkSayfa = pageNumber() == 1;
  for (const auto& [ad, gorunur] : nakliYekun_)
    if (rpt::Control* k = control(ad)) k->visible = gorunur && !ilkSayfa;
  // On the last expected page the break is dropped, so the report footer can follow on it instead
  // of starting a new page.
  if (pageNumber() == sayfaSayisi_) groupFooter(0).newPage = rpt::NewPage::None;
}

void ActiveReport5::reportEnd() {
  Active_Report_Ayar::AR_MarkFinished(*this);
  // The separation of pay kinds holds for one run; it has to be set again before the next.
  bytHesaplariAyir = false;
}

void ActiveReport5::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, tag.toString());
}

void ActiveReport5::keyDown(int key, Qt::KeyboardModifiers) {
  if (key == Qt::Key_Escape) close();
}

}  // namespace Dizayn::Calisma
