/*
 * Holds a sheet as maps of cells and columns and writes it out as a workbook in one go. The
 * setters fill the maps through h(), which creates a cell on first touch, so value, bold,
 * alignment and format can be set in any order. Fitting widths and replacing text work on the
 * cells present at the time, so they belong after the values are filled in. Saving changes none of
 * this: it merges cell and column settings, counts from 0 instead of 1, and moves a finished
 * temporary file to the target.
 */
#include "bank/CalismaSayfasi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <xlsxwriter.h>

namespace Banka {

// Only the value is replaced; bold, alignment and number format set earlier on the cell stay.
void CalismaSayfasi::metin(int satir, int sutun, const QString& deger) { h(satir, sutun).deger = deger; }

// The value is kept as a double, and that stored type is what later tells numbers from texts.
void CalismaSayfasi::sayi(int satir, int sutun, double deger) { h(satir, sutun).deger = deger; }

// Both corners are included. Cells without a value are created too, so they count in sonSatir()
// and are saved as formatted blanks.
void CalismaSayfasi::kalin(int satir1, int sutun1, int satir2, int sutun2) {
  for (int r = satir1; r <= satir2; ++r)
    for (int c = sutun1; c <= sutun2; ++c) h(r, c).kalin = true;
}

void CalismaSayfasi::hucreHizasi(int satir, int sutun, Hiza hiza) { h(satir, sutun).hiza = hiza; }

void CalismaSayfasi::hucreBicimi(int satir, int sutun, const QString& bicim) { h(satir, sutun).bicim = bicim; }

void CalismaSayfasi::sutunGenisligi(int sutun, double genislik) { sutunlar_[sutun].genislik = genislik; }

void CalismaSayfasi::sutunBicimi(int sutun, const QString& bicim) { sutunlar_[sutun].bicim = bicim; }

QString CalismaSayfasi::metinDegeri(int satir, int sutun) const {
  const QVariant d = deger(satir, sutun);
  // Two decimals are used whatever the cell's number format is: 1234.5 gives "1234.50".
  if (d.userType() == QMetaType::Double) return QString::number(d.toDouble(), 'f', 2);
  return d.toString();
}

void CalismaSayfasi::otomatikGenislik(int sutun1, int sutun2) {
  for (int c = sutun1; c <= sutun2; ++c) {
    // The width starts at the default of 8.43 and grows to the longest text plus 2. "1234.50" has
    // 7 characters and gives 9; a text of 5 characters would give 7, so 8.43 stays. A width set
    // earlier is overwritten.
    double en = 8.43;
    for (auto it = hucreler_.cbegin(); it != hucreler_.cend(); ++it)
      if (it.key().second == c) en = std::max(en, double(metinDegeri(it.key().first, c).size()) + 2);
    sutunlar_[c].genislik = en;
  }
}

void CalismaSayfasi::hepsindeDegistir(const QString& aranan, const QString& yeni) {
  // Numbers are passed over, so removing a character from the texts cannot alter an amount.
  for (Hucre& hucre : hucreler_)
    if (hucre.deger.userType() == QMetaType::QString) hucre.deger = hucre.deger.toString().replace(aranan, yeni);
}

int CalismaSayfasi::sonSatir() const {
  int son = 0;
  for (auto it = hucreler_.cbegin(); it != hucreler_.cend(); ++it) son = std::max(son, it.key().first);
  return son;
}

namespace {

lxw_format_alignments hizasi(Hiza h) {
  switch (h) {
    case Hiza::Sol:
      return LXW_ALIGN_LEFT;
    case Hiza::Orta:
      return LXW_ALIGN_CENTER;
    case Hiza::Sag:
      return LXW_ALIGN_RIGHT;
    case Hiza::Genel:
      break;
  }
  return LXW_ALIGN_NONE;
}

}  // namespace

bool CalismaSayfasi::kaydet(const QString& yol, QString* hata) const {
  auto yazilamadi = [&](const QString& neden) {
    if (hata)
      *hata = QStringLiteral("%1 dosyası yazılamadı: %2").arg(QDir::toNativeSeparators(yol), neden);
    return false;
  };
  const QFileInfo hedef(yol);
  if (!hedef.absoluteDir().exists()) return yazilamadi(QStringLiteral("klasör bulunamadı"));
  QString gecici;
  {
    // The temporary file lies in the target's folder so that the later rename stays within one
    // file system. The object serves to find a free name: it removes its own file at the end of
    // this block, and the workbook is then written under that name.
    QTemporaryFile t(hedef.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(hedef.fileName())));
    if (!t.open()) return yazilamadi(t.errorString());
    gecici = t.fileName();
  }
  const QByteArray geciciAdi = QFile::encodeName(gecici);
  lxw_workbook* kitap = workbook_new(geciciAdi.constData());
  if (!kitap) return yazilamadi(QStringLiteral("çalışma kitabı açılamadı"));
  lxw_worksheet* sayfa = workbook_add_worksheet(kitap, "Sayfa1");

  // One format per distinct look.
  QMap<QString, lxw_format*> bicimler;
  auto bicim = [&](bool kalin, const QString& sayiBicimi, Hiza h) -> lxw_format* {
    // The key joins the three settings, so bold, "#,##0.00" and Sag give "1|#,##0.00|3". Cells
    // that look alike share one format object, which belongs to the workbook and must not be used
    // after workbook_close().
    const QString anahtar = QStringLiteral("%1|%2|%3").arg(int(kalin)).arg(sayiBicimi).arg(int(h));
    if (auto it = bicimler.find(anahtar); it != bicimler.end()) return *it;
    lxw_format* f = workbook_add_format(kitap);
    if (kalin) format_set_bold(f);
    if (!sayiBicimi.isEmpty()) format_set_num_format(f, sayiBicimi.toUtf8().constData());
    if (h != Hiza::Genel) format_set_align(f, uint8_t(hizasi(h)));
    bicimler.insert(anahtar, f);
    return f;
  };
  for (auto it = sutunlar_.cbegin(); it != sutunlar_.cend(); ++it) {
    const Sutun& s = it.value();
    lxw_format* f = s.bicim.isEmpty() && s.hiza == Hiza::Genel ? nullptr : bicim(false, s.bicim, s.hiza);
    worksheet_set_column(sayfa, lxw_col_t(it.key() - 1), lxw_col_t(it.key() - 1),
                         s.genislik > 0 ? s.genislik : LXW_DEF_COL_WIDTH, f);
  }
  for (auto it = hucreler_.cbegin(); it != hucreler_.cend(); ++it) {
    const Hucre& c = it.value();
    const Sutun s = sutunlar_.value(it.key().second);
    // A setting of the cell wins over its column's. They are merged here because in an .xlsx file
    // a cell's format replaces the column's format entirely; a bold cell would otherwise lose the
    // column's number format.
    const QString sayiBicimi = c.bicim.isEmpty() ? s.bicim : c.bicim;
    const Hiza h = c.hiza == Hiza::Genel ? s.hiza : c.hiza;
    lxw_format* f = c.kalin || !sayiBicimi.isEmpty() || h != Hiza::Genel ? bicim(c.kalin, sayiBicimi, h) : nullptr;
    const lxw_row_t r = lxw_row_t(it.key().first - 1);
    const lxw_col_t k = lxw_col_t(it.key().second - 1);
    // A cell without a value is written only if it has a format, since there is nothing else to
    // store for it.
    if (c.deger.userType() == QMetaType::Double)
      worksheet_write_number(sayfa, r, k, c.deger.toDouble(), f);
    else if (c.deger.isValid())
      worksheet_write_string(sayfa, r, k, c.deger.toString().toUtf8().constData(), f);
    else if (f)
      worksheet_write_blank(sayfa, r, k, f);
  }
  // The library wants the index, from 0, of the first row that scrolls, which equals the number of
  // frozen rows: 1 freezes just the top row.
  if (donukSatir_ > 0) worksheet_freeze_panes(sayfa, lxw_row_t(donukSatir_), 0);
  // Closing is what writes the file, so disk errors show up here. It also frees the workbook, on
  // failure as well, so neither it nor its formats may be touched afterwards.
  const lxw_error sonuc = workbook_close(kitap);
  if (sonuc != LXW_NO_ERROR) {
    QFile::remove(gecici);
    return yazilamadi(QString::fromUtf8(lxw_strerror(sonuc)));
  }
  // Set before the rename, so the file already has owner-only access when it appears under its
  // final name.
  QFile::setPermissions(gecici, QFile::ReadOwner | QFile::WriteOwner);
  // On POSIX systems the rename replaces an existing target in one step, so a reader finds either
  // the old file or the complete new one.
  if (std::rename(geciciAdi.constData(), QFile::encodeName(hedef.absoluteFilePath()).constData()) != 0) {
    QFile::remove(gecici);
    return yazilamadi(QStringLiteral("dosya yerine konamadı"));
  }
  return true;
}

}  // namespace Banka
