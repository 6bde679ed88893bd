/*
 * Shows the properties of the elements selected in the design as a two-column grid and writes
 * edits back to all of them. UpdateForm reads the selection from the store, merges several
 * elements into one record in which differing values are marked as mixed, and has kaydiGoster
 * paint it. An edit travels the other way: the grid's signals reach DegerUygula, which checks the
 * text, updates each selected element in the store and notifies the listener. The flag
 * yenileniyor_ is shared by both directions and keeps the panel's own filling from being taken for
 * an edit.
 */
#include "designer/ekran/frmProperties.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QVBoxLayout>
#include <cmath>

#include "designer/DizaynDeposu.h"
#include "platform/grid/Sheet.h"
#include "platform/grid/view/GridView.h"
#include "platform/text/Turkish.h"

namespace Dizayn {

using mvx::grid::CellFormat;
using mvx::grid::CellRange;

namespace {

// Grid row numbers, starting at 1 because row 0 holds the column titles. The order matters:
// YatayKoordinat to Genislik (11 to 14) is used as a range for typing, locking and painting, so a
// row put between them joins those rules.
enum Satir : int {
  YaziTipi = 1, YaziBoyutu, Koyu, Egik, AltiCizili, Hizalama, CerceveUst, CerceveAlt, CerceveSol, CerceveSag,
  YatayKoordinat, DusetKoordinat, Yukseklik, Genislik, Gorunebilirlik
};

// Indexed by the Satir value, so both lists must keep the same order; the empty entry stands at
// row 0.
const char* const kBasliklar[] = {"",
                                  "Yazı Tipi",
                                  "Yazı Boyutu",
                                  "Koyu",
                                  "Eğik",
                                  "Altı Çizili",
                                  "Yatay Hizalama",
                                  "Çerçeve (Üst)",
                                  "Çerçeve (Alt)",
                                  "Çerçeve (Sol)",
                                  "Çerçeve (Sağ)",
                                  "Yatay Koordinat",
                                  "Düşey Koordinat",
                                  "Yükseklik",
                                  "Genişlik",
                                  "Görünebilirlik"};

// The mixed marker of each kind of field.
constexpr int kKarisikEvetHayir = 2;
// Alignment already uses 0, 1 and 2 as real values, so its marker is 3.
constexpr int kKarisikHiza = 3;
// Outside the 0 to 32767 that DegerUygula accepts, so typing in the panel cannot produce it.
constexpr qint32 kKarisikOlcu = -1;

// The mixed marker 2 falls through to an empty text, which leaves the cell blank.
QString evetHayir(int d) { return d == 1 ? QStringLiteral("Evet") : d == 0 ? QStringLiteral("Hayır") : QString(); }

// The number at the start of a typed text (a point as decimal sign), rounded half to even;
// nullopt when the text starts with no number.
std::optional<qint64> basSayi(const QString& metin) {
  // Reads only the leading number: "12 pt" gives 12, and "12,5" also gives 12 because the comma
  // ends it. "2.5" gives 2 and "3.5" gives 4.
  const QString s = metin.trimmed();
  int i = 0;
  if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) ++i;
  const int rakamBasi = i;
  while (i < s.size() && s[i].isDigit()) ++i;
  if (i < s.size() && s[i] == u'.') {
    ++i;
    while (i < s.size() && s[i].isDigit()) ++i;
  }
  // Without a digit there is no number: a lone sign stops at rakamBasi, and a lone point is the
  // one-character case. ".5" passes and rounds to 0.
  if (i == rakamBasi || (i == rakamBasi + 1 && s[rakamBasi] == u'.')) return std::nullopt;
  bool tamam = false;
  const double d = s.left(i).toDouble(&tamam);
  if (!tamam) return std::nullopt;
  return qint64(std::nearbyint(d));  // the default rounding: halves to the even number
}

}  // namespace

frmProperties::frmProperties(DizaynDeposu& depo, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), depo_(depo) {
  setObjectName(QStringLiteral("frmProperties"));
  setWindowTitle(QStringLiteral("Özellikler"));
  auto* ana = new QVBoxLayout(this);
  cmbSahalar_ = new QComboBox(this);
  cmbSahalar_->setObjectName(QStringLiteral("cmbSahalar"));
  ana->addWidget(cmbSahalar_);
  tablo_ = new mvx::grid::GridView(this);
  tablo_->setObjectName(QStringLiteral("vspOzellikler"));
  satirlar_ = std::make_unique<mvx::grid::Sheet>(15, 2);
  satirlar_->setText(0, 1, QStringLiteral("Özellik"));
  satirlar_->setText(0, 2, QStringLiteral("Değer"));
  satirlar_->setFormat(CellRange::column(1), CellFormat::staticText());
  for (int r = 1; r <= 15; ++r) satirlar_->setText(r, 1, QString::fromUtf8(kBasliklar[r]));
  const QStringList evetHayirListesi{QStringLiteral("Evet"), QStringLiteral("Hayır")};
  QStringList yazitipleri = QFontDatabase::families();
  yazitipleri.sort();
  satirlar_->setFormat(CellRange::cell(YaziTipi, 2), CellFormat::combo(yazitipleri));
  for (int r : {int(YaziBoyutu), int(YatayKoordinat), int(DusetKoordinat), int(Yukseklik), int(Genislik)})
    satirlar_->setFormat(CellRange::cell(r, 2), CellFormat::edit());
  for (int r : {int(Koyu), int(Egik), int(AltiCizili), int(CerceveUst), int(CerceveAlt), int(CerceveSol), int(CerceveSag),
                int(Gorunebilirlik)})
    satirlar_->setFormat(CellRange::cell(r, 2), CellFormat::combo(evetHayirListesi));
  satirlar_->setFormat(CellRange::cell(Hizalama, 2),
                       CellFormat::combo({QStringLiteral("Sola Yasla"), QStringLiteral("Ortala"), QStringLiteral("Sağa Yasla")}));
  satirlar_->setColWidth(1, 16);
  satirlar_->setColWidth(2, 22);
  // The view works on the sheet through a plain pointer; satirlar_ keeps the ownership.
  tablo_->setSheet(satirlar_.get());
  tablo_->setVisibleRowsHint(15);
  tablo_->setMinimumHeight(360);
  ana->addWidget(tablo_, 1);

  // Filling or clearing the list also fires this signal, hence the guard and the test for -1.
  connect(cmbSahalar_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (yenileniyor_ || i < 0) return;
    // The number is taken out first, since UpdateForm below clears the list and its item data.
    const qint32 no = cmbSahalar_->itemData(i).toInt();
    if (const clsSaha* e = depo_.saha(no)) kaydiGoster(*e);
    // Focus tells a choice made by the user from an index set by code; without focus the values
    // are shown but the selection stays as it is.
    if (cmbSahalar_->hasFocus()) {
      // The user's choice: that element alone becomes the selection.
      depo_.colSecilenler = {no};
      if (secimDegisti) secimDegisti(no);
      UpdateForm();
    }
  });
  connect(tablo_, &mvx::grid::GridView::comboSelChanged, this, [this](int sutun, int satir) {
    if (sutun == 2 && !yenileniyor_) DegerUygula(satir, satirlar_->text(satir, 2));
  });
  // Serves the typed rows only; the rows with a drop-down are applied by the handler above.
  connect(tablo_, &mvx::grid::GridView::cellChanged, this, [this](int sutun, int satir) {
    if (sutun != 2 || yenileniyor_) return;
    if (satir == YaziBoyutu || (satir >= YatayKoordinat && satir <= Genislik)) DegerUygula(satir, satirlar_->text(satir, 2));
  });
}

frmProperties::~frmProperties() = default;

// Judged by the last element of the selection alone: true when it lies in a section whose
// mirroring is switched on. An empty selection or a number without a record gives false.
bool frmProperties::yansitmadaMi() const {
  if (depo_.colSecilenler.isEmpty()) return false;
  const clsSaha* son = depo_.saha(depo_.colSecilenler.back());
  return son && ((son->bytSection == NakliYekun && depo_.blnYansitmaNakliYekun) ||
                 (son->bytSection == SayfaSonu && depo_.blnYansitmaSayfaSonu));
}

// Paints one record, real or merged; mixed markers come out as blank cells. The guard's earlier
// value is put back at the end, so a call from inside UpdateForm does not lift the guard too soon.
void frmProperties::kaydiGoster(const clsSaha& e) {
  const bool onceki = yenileniyor_;
  yenileniyor_ = true;
  satirlar_->clear(CellRange::column(2));
  // The font is chosen by exact comparison with the installed ones.
  satirlar_->selectComboByText(YaziTipi, 2, e.txtFontName);
  // Size 0 is the mixed marker; the smallest size that can be typed is 1.
  satirlar_->setText(YaziBoyutu, 2, e.bytFontSize == 0 ? QString() : QString::number(e.bytFontSize));
  satirlar_->setText(Koyu, 2, evetHayir(e.bytFontBold));
  satirlar_->setText(Egik, 2, evetHayir(e.bytFontItalic));
  satirlar_->setText(AltiCizili, 2, evetHayir(e.bytFontUnderline));
  // The stored codes do not follow the order of the drop-down: 0 is left, 2 is centre and 1 is
  // right.
  satirlar_->setText(Hizalama, 2,
                     e.bytAlignment == 0   ? QStringLiteral("Sola Yasla")
                     : e.bytAlignment == 2 ? QStringLiteral("Ortala")
                     : e.bytAlignment == 1 ? QStringLiteral("Sağa Yasla")
                                           : QString());
  satirlar_->setText(CerceveUst, 2, evetHayir(e.bytBorderTop));
  satirlar_->setText(CerceveAlt, 2, evetHayir(e.bytBorderBottom));
  satirlar_->setText(CerceveSol, 2, evetHayir(e.bytBorderLeft));
  satirlar_->setText(CerceveSag, 2, evetHayir(e.bytBorderRight));
  // Must stay in the order of the rows from YatayKoordinat on: i = 2 writes lngHeight into row 13,
  // Yukseklik.
  const qint32 olculer[] = {e.lngLeft, e.lngTop, e.lngHeight, e.lngWidth};
  for (int i = 0; i < 4; ++i) satirlar_->setText(YatayKoordinat + i, 2, olculer[i] == kKarisikOlcu ? QString() : QString::number(olculer[i]));
  satirlar_->setText(Gorunebilirlik, 2, evetHayir(e.bytVisible));
  yenileniyor_ = onceki;
}

// Rebuilds the whole panel from the store's selection. The guard is up throughout, so every way
// out has to lower it again.
void frmProperties::UpdateForm() {
  yenileniyor_ = true;
  // Undoes the lock left by an earlier empty or mirrored selection before the new state is
  // decided.
  satirlar_->setLocked(CellRange::block(1, 2, 15, 2), false);
  satirlar_->clear(CellRange::column(2));
  cmbSahalar_->clear();
  // Numbers without a record in the store are dropped, so a selection of only such numbers counts
  // as empty.
  QList<const clsSaha*> secilenler;
  for (qint32 no : std::as_const(depo_.colSecilenler))
    if (const clsSaha* e = depo_.saha(no)) secilenler << e;
  if (secilenler.isEmpty()) {
    satirlar_->setLocked(CellRange::block(1, 2, 15, 2), true);
    yenileniyor_ = false;
    return;
  }
  // The element list is filled only for a single selection; with several elements it stays empty.
  if (secilenler.size() == 1) {
    // The number travels with its caption through the sort and becomes the item's data, from which
    // the index handler finds the element.
    QList<std::pair<QString, qint32>> girdiler;
    for (const auto& [no, e] : depo_.colSahalar) {
      if (e.bytSilindi) continue;
      const DizaynDeposu::SahaGorunumu g = depo_.SahaGoster(e);
      QString metin;
      switch (e.bytTip) {
        case Metin: metin = QStringLiteral("Metin (") + g.baslik + u')'; break;
        case Cizgi: metin = QStringLiteral("Çizgi"); break;
        case Kutu: metin = QStringLiteral("Kutu"); break;
        case KatalogSahasi: case Formul: case DigerBilgi: case EkranGirisi: case Toplam: metin = g.ipucu; break;
        default: continue;
      }
      girdiler << std::pair{metin, no};
    }
    // Turkish collation; elements with equal captions come in no fixed order.
    std::sort(girdiler.begin(), girdiler.end(),
              [](const auto& a, const auto& b) { return mvx::text::compareTr(a.first, b.first) < 0; });
    for (const auto& [metin, no] : girdiler) cmbSahalar_->addItem(metin, no);
    cmbSahalar_->setCurrentIndex(cmbSahalar_->findData(secilenler.front()->lngDizaynSahaNo));
    // Called directly because the guard silences the index handler for the line above.
    kaydiGoster(*secilenler.front());
  } else {
    // The last frame's values; every property on which the selection differs is mixed.
    clsSaha k = *secilenler.back();
    // A marker, once set, stays. With sizes 10, 12 and 12, k starts at 12, the first element turns
    // it to 0, and the others differ from 0 and set 0 again. k is a copy, so the store is
    // untouched.
    for (const clsSaha* e : secilenler) {
      if (e->txtFontName != k.txtFontName) k.txtFontName.clear();
      if (e->bytFontSize != k.bytFontSize) k.bytFontSize = 0;
      // The two arrays are compared by position, so a new yes/no property must be added to both at
      // the same place.
      int* evetHayirlar[] = {&k.bytFontBold, &k.bytFontItalic, &k.bytFontUnderline, &k.bytBorderTop, &k.bytBorderBottom,
                             &k.bytBorderLeft, &k.bytBorderRight, &k.bytVisible};
      const int digerleri[] = {e->bytFontBold, e->bytFontItalic, e->bytFontUnderline, e->bytBorderTop, e->bytBorderBottom,
                               e->bytBorderLeft, e->bytBorderRight, e->bytVisible};
      for (int i = 0; i < 8; ++i)
        if (*evetHayirlar[i] != digerleri[i]) *evetHayirlar[i] = kKarisikEvetHayir;
      if (e->bytAlignment != k.bytAlignment) k.bytAlignment = kKarisikHiza;
      if (e->lngLeft != k.lngLeft) k.lngLeft = kKarisikOlcu;
      if (e->lngTop != k.lngTop) k.lngTop = kKarisikOlcu;
      if (e->lngHeight != k.lngHeight) k.lngHeight = kKarisikOlcu;
      if (e->lngWidth != k.lngWidth) k.lngWidth = kKarisikOlcu;
    }
    kaydiGoster(k);
  }
  // A mirrored element's place and size follow the detail section.
  if (yansitmadaMi()) satirlar_->setLocked(CellRange::block(YatayKoordinat, 2, Genislik, 2), true);
  yenileniyor_ = false;
}

// Applies one row's text to every selected element. All checks come before the loop, so a refused
// value changes no element.
void frmProperties::DegerUygula(int satir, const QString& metin) {
  std::optional<qint64> sayi;
  const bool yazilan = satir == YaziBoyutu || (satir >= YatayKoordinat && satir <= Genislik);
  if (yazilan) {
    if (satir != YaziBoyutu && yansitmadaMi()) return;
    sayi = basSayi(metin);
    // Size takes 1 to 255, place and measures 0 to 32767: "300" is refused as a size but accepted
    // as a width.
    const bool uygun = sayi && (satir == YaziBoyutu ? (*sayi >= 1 && *sayi <= 255) : (*sayi >= 0 && *sayi <= 32767));
    if (!uygun) {  // the cell goes back to what the selection holds
      UpdateForm();
      return;
    }
  }
  // A blank font cell means mixed or no match, so it must not overwrite the elements' fonts.
  if (satir == YaziTipi && metin.isEmpty()) return;
  // Turkish upper-casing makes the match independent of case; -1 marks a text that is none of the
  // three and ends the call on the alignment row.
  const QString buyuk = mvx::text::upperTr(metin);
  const int hiza = buyuk == QStringLiteral("SOLA YASLA") ? 0 : buyuk == QStringLiteral("ORTALA") ? 2 : buyuk == QStringLiteral("SAĞA YASLA") ? 1 : -1;
  if (satir == Hizalama && hiza < 0) return;
  const int evet = metin == QStringLiteral("Evet") ? 1 : 0;
  // Runs over a copy of the selection, so a listener that changes colSecilenler does not disturb
  // the loop.
  for (qint32 no : QList<qint32>(depo_.colSecilenler)) {
    const clsSaha* e = depo_.saha(no);
    if (!e) continue;
    // Starts from the element's own record, so only the edited property becomes common and the
    // others keep their differing values.
    clsSaha k = *e;
    switch (satir) {
      case YaziTipi: k.txtFontName = metin; break;
      // sayi can be read without a test here and in the measure rows, as the range check above
      // returned when it was empty.
      case YaziBoyutu: k.bytFontSize = int(*sayi); break;
      case Koyu: k.bytFontBold = evet; break;
      case Egik: k.bytFontItalic = evet; break;
      case AltiCizili: k.bytFontUnderline = evet; break;
      case Hizalama: k.bytAlignment = hiza; break;
      case CerceveUst: k.bytBorderTop = evet; break;
      case CerceveAlt: k.bytBorderBottom = evet; break;
      case CerceveSol: k.bytBorderLeft = evet; break;
      case CerceveSag: k.bytBorderRight = evet; break;
      case YatayKoordinat: k.lngLeft = qint32(*sayi); break;
      case DusetKoordinat: k.lngTop = qint32(*sayi); break;
      case Yukseklik: k.lngHeight = qint32(*sayi); break;
      case Genislik: k.lngWidth = qint32(*sayi); break;
      case Gorunebilirlik: k.bytVisible = evet; break;
      default: return;
    }
    depo_.SahaGuncelle(k);
    // Called after the store is updated, so the listener reads the new value.
    if (sahaDegisti) sahaDegisti(no);
  }
  // Typed text is replaced by the number stored: "12.5" comes back as 12.
  if (yazilan) UpdateForm();
}

}  // namespace Dizayn
