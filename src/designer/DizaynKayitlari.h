#pragma once
// The records of a design held in memory, one per row of the design tables (Rapor.mdb). The
// fields keep the columns' names; `bytSilindi` marks a record deleted on the canvas since the
// design was loaded: it stays in its list until the next save drops it.

#include <optional>
#include <QString>
#include <QtGlobal>

namespace Dizayn {

// Sections of a design (bytSection).
enum Bolum : int { SayfaBaslik = 0, NakliYekun = 1, Detay = 2, SayfaSonu = 3, RaporSonu = 4 };
inline constexpr int kBolumSayisi = 5;

// Element kinds (TBLSAHA.bytTip).
enum SahaTipi : int {
  KatalogSahasi = 1, Metin = 2, Cizgi = 3, Kutu = 4, Formul = 5, DigerBilgi = 6, EkranGirisi = 7, Toplam = 8
};

// Kinds of a total (TBLTOPLAM.bytTip).
enum ToplamTipi : int { SayfaToplami = 0, NakliYekunToplami = 1, GenelToplam = 2 };

// Other information (kind 6): lngSahaNo.
enum DigerBilgiNo : int { ListeSiraNo = 1, RaporTarihi = 2, SayfaNo = 3 };

// Formula token kinds (TBLFORMULDETAY.bytTip).
enum FormulOgesi : int {
  Arti = 1, Eksi = 2, Carpi = 3, Bolu = 4, AcParantez = 5, KapaParantez = 6,
  SahaOgesi = 7, FormulOgesiTipi = 8, EkranGirisiOgesi = 9, SabitOgesi = 10
};

// Numbers up to this are the standard formulas and screen inputs of the template; the user's
// own are numbered from kIlkKullaniciNo.
inline constexpr qint32 kStandartSinir = 1000000;
inline constexpr qint32 kIlkKullaniciNo = 1000001;

struct clsSaha {
  qint32 lngDizaynNo = 0;
  qint32 lngDizaynSahaNo = 0;
  int bytSection = 0;
  int bytTip = 0;
  qint32 lngSahaNo = -1;
  int bytAlignment = 0;  // 0 left, 1 right, 2 centre
  int bytFontBold = 0;
  int bytFontItalic = 0;
  QString txtFontName;
  int bytFontSize = 8;
  int bytFontUnderline = 0;
  qint32 lngHeight = 0;
  qint32 lngLeft = 0;
  qint32 lngTop = 0;
  int bytVerticalAlignment = 0;
  int bytVisible = 1;
  qint32 lngWidth = 0;
  int bytBorderLeft = 0;
  int bytBorderRight = 0;
  int bytBorderTop = 0;
  int bytBorderBottom = 0;
  QString txtOutputFormat;
  int bytDataTip = 0;     // 0 number, 1 text, 2 date
  int bytTarihFormat = 0;  // 0 none, 1 "05.04.2003", 2 "05-Nisan-2003", 3 "Nisan-2003"
  int bytYaziIle = 0;
  int bytSifirla = 0;
  int bytSifirGosterme = 0;
  int bytEksiGosterme = 0;
  int bytSilindi = 0;

  // A copy of `clsMove` (every field, bytSilindi included).
  static clsSaha clsSahaKopyala(const clsSaha& clsMove) { return clsMove; }
  friend bool operator==(const clsSaha&, const clsSaha&) = default;
};

struct clsMetin {
  qint32 lngDizaynNo = 0;
  qint32 lngDizaynSahaNo = 0;
  QString txtMetin;
  int bytSilindi = 0;
  friend bool operator==(const clsMetin&, const clsMetin&) = default;
};

struct clsToplam {
  qint32 lngDizaynNo = 0;
  qint32 lngDizaynSahaNo = 0;
  int bytTip = 0;
  qint32 lngToplanacakSaha = 0;
  int bytSilindi = 0;
  friend bool operator==(const clsToplam&, const clsToplam&) = default;
};

struct clsYansitma {
  qint32 lngDizaynNo = 0;
  qint16 intDetay = 0;
  qint16 intNakliYekun = -1;
  qint16 intSayfaSonu = -1;
  int bytSilindi = 0;
  friend bool operator==(const clsYansitma&, const clsYansitma&) = default;
};

struct clsFormulBaslik {
  qint32 lngFormulNo = 0;
  QString txtAd;
  int bytSifirla = 0;
  friend bool operator==(const clsFormulBaslik&, const clsFormulBaslik&) = default;
};

struct clsFormulDetay {
  qint32 lngFormulNo = 0;
  qint32 lngSiraNo = 0;
  int bytTip = 0;
  double dblSahaNo = -1;
  friend bool operator==(const clsFormulDetay&, const clsFormulDetay&) = default;
  // The field, formula or screen entry the item names: its number, or nothing when the stored
  // number is no whole number within int (1e300, NaN, 2,5: a damaged or foreign database). Such
  // an item names nothing, and a formula holding it is not valid; never cast as it stands.
  std::optional<qint32> no() const;
};

struct clsEkranGirisi {
  qint32 lngSiraNo = 0;
  QString txtAd;
  int bytTip = 0;  // 0 "Sayısal", 1 "Metin"
  QString txtDeger;
  friend bool operator==(const clsEkranGirisi&, const clsEkranGirisi&) = default;
};

}  // namespace Dizayn
