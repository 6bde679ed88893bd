#pragma once
// The drawing of the accounting forms the vouchers print ("ÖDEME EMRİ BELGESİ", "MUHASEBE İŞLEM
// FİŞİ"): one ruled table of 18 cells per line under the same column heads, the header of the
// accounting unit and the payee, and the small helpers every such layout uses.
//
// Geometry is in twips on a usable width of kGenislik (it fits A4 and Letter with the forms'
// margins). The 18 cells of a line are those of the voucher grids: 1 account, 2-5 institutional
// code, 6 a further code that never prints, 7-10 functional code, 11 finance code, 12-15
// economic code, 16 debit, 17 credit, 18 account or detail name.

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

#include "platform/report/Report.h"

namespace FisDuzeni {

inline constexpr int kGenislik = 11000;
inline constexpr int kHucreSayisi = 18;
inline constexpr double kYazi = 8;      // points of the form's texts
inline constexpr double kKucuk = 7;     // column heads and captions
// The kuruş head over two digits' room: above 6 points, so a voucher placed on Letter (a little
// smaller than the form) still prints it at 6.
inline constexpr double kKurusBasligi = 6.5;

struct Sutun {
  int sol = 0, genislik = 0;
  int sag() const { return sol + genislik; }
};
// Where cell c (1..18) of a line stands; cell 6 has no room.
const Sutun& HucreSutunu(int hucre);
// The left edge of the kuruş part inside an amount cell (16 or 17): the amount is right-aligned,
// and the rule at this place stands between its decimal comma and its two kuruş digits.
int KurusSiniri(int hucre);

rpt::Control& Etiket(rpt::Section& s, const QString& ad, const QRect& r, const QString& metin, double boy = kYazi,
                     bool kalin = false, rpt::HAlign hiza = rpt::HAlign::Left);
rpt::Control& Alan(rpt::Section& s, const QString& ad, const QRect& r, double boy = kYazi,
                   rpt::HAlign hiza = rpt::HAlign::Left);
void Kutu(rpt::Section& s, const QString& ad, const QRect& r, int kalinlik = 15);
void Cizgi(rpt::Section& s, const QString& ad, QPoint a, QPoint b, int kalinlik = 10);

// Names for the fixed captions and rules of a layout ("lblF1", "lnF2", ...).
class Adlar {
 public:
  explicit Adlar(QString onEk) : onEk_(std::move(onEk)) {}
  QString etiket() { return QStringLiteral("lbl%1%2").arg(onEk_).arg(++sayac_); }
  QString cizgi() { return QStringLiteral("ln%1%2").arg(onEk_).arg(++sayac_); }

 private:
  QString onEk_;
  int sayac_ = 0;
};

// The header of the accounting unit: accounting unit code and name, the institution-unit code
// (fldKurumKodu1..5 under "1".."4" and "Birim", or parts 1 and 2 and fldBirimKodu under "BİRİM"),
// the institution and unit names, the budget year, the journal's date and number and the two
// reasons (fldDuzenlemeNedeni1/2). Returns the y below it.
int UstBilgiKur(rpt::Section& s, Adlar& a, int y);
// Shows the institutional code whole (four parts and the unit) or short (two parts and "BİRİM").
void KurumsalKodGoster(rpt::Report& r, bool tam);
// The payee block "İlgilinin" (lblAdiSoyadi, lblVergiNo, fldBankaAdi, fldBankaHesapNo,
// fldVergiDairesi, fldBankaSubeSaymanikNo). Returns the y below it.
int IlgiliKur(rpt::Section& s, Adlar& a, int y);
// The column heads of the table; the lira and kuruş heads are named lblTL1.. and lblKr1...
// Returns the y below them.
int SutunBasliklariKur(rpt::Section& s, Adlar& a, int y, int& tlSayaci);
// The detail: `satirSayisi` lines of fields "Field1".. (18 per line, cell 6 never shown), ruled.
void DetayKur(rpt::Report& r, int satirSayisi, int satirYuksekligi);
// Writes one line's 18 texts into the fields of line position `satir` (1-based).
void SatiriYaz(rpt::Report& r, int satir, const std::array<QString, kHucreSayisi>& hucreler);
// A lira/kuruş head pair over an amount box [sol, sag): the rule at the kuruş edge.
void ParaBirimleri(rpt::Section& s, Adlar& a, int sol, int sag, int y, int yukseklik, int& tlSayaci);

}  // namespace FisDuzeni
