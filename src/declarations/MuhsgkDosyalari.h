#pragma once
// The withholding-tax and premium declaration (MUHSGK) for the tax administration's declaration
// program: the XML file (EBeyannameXMLHazirla) and its tab-separated twin for the program's
// spreadsheet import (EBeyannameTXTHazirla), both written from the SGK screen's person grid
// (SgkListesi.h) with the e-declaration settings and the declaration totals of the last listing.
// The combined screen writes the same formats from its own grid (BirlesikBeyanname.h).

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "declarations/SgkXmlDosyasi.h"
#include "engine/AyarOkuyuculari.h"
#include "platform/grid/Sheet.h"

namespace Bildirge {

// The chosen month and year (M, Y) and the declaration's period month and year (m, y) with its
// first and last day: from the 15th of the previous month to the 14th when the insurance month
// runs so, else the calendar month.
struct MuhsgkDonemi {
  int M = 1, Y = 0, m = 1, y = 0;
  QDate baslangic, bitis;
};
MuhsgkDonemi MuhsgkDonemiBul(int ay, int yil, bool sgk15_14);

// What the MUHSGK writers of the SGK screen take besides the grid and the settings.
struct MuhsgkBilgileri {
  int ay = 1;              // "Ait Olduğu Ay"
  int yil = 0;             // the working year
  bool oncekiAy = false;   // "Ait Olduğu Ayı Önceki Ay Göster"
  int bildirgeTipi = 0;    // 0 ASIL, 1 EK, 2 İPTAL, -1 none
  bool sgk15_14 = false;   // the insurance month of the institution in force
  QString programYolu;     // the text file's folder
};

// The key of the taxpayer's folder and file: the identity number, else the tax number.
QString MukellefAnahtari(const Module_Ortak::BeyannameBilgileri& b);
// The checks of both MUHSGK files: a difference month; the declaration program's folder (empty;
// missing, unless `klasoruOlustur`); the taxpayer's key, the tax office code, the declaration code
// and the version (empty or holding anything but letters, digits and "."); a registration number
// of column `sicilSutunu` that is not 26 digits, naming its institution (`kurumSutunu`).
std::optional<DosyaReddi> MuhsgkDenetle(const Module_Ortak::BeyannameBilgileri& b, int ay, bool xml,
                                        bool klasoruOlustur, const mvx::grid::Sheet& izgara, int sicilSutunu,
                                        int kurumSutunu);
// The XML file's path: <program folder>/beyannameler/<key>/<office>_<key>_<code>_<version>_<start>-<end>.xml
// (dates as DDMMYYYY); the two folders are made when missing. Errors throw IsHatasi.
QString MuhsgkXmlYolu(const Module_Ortak::BeyannameBilgileri& b, const QDate& baslangic, const QDate& bitis);

QByteArray MuhsgkXmlOlustur(const mvx::grid::Sheet& izgara, const Module_Ortak::BeyannameBilgileri& b,
                            const MuhsgkBilgileri& m);
// "<path> İsimli XML Dosya Hazırlama İşlemi Tamamlandı." (title "Açıklama").
QString MuhsgkXmlTamamMesaji(const QString& yol);

// The text file: EBYANNAME_EXCEL_<month>.TXT in the program folder (the period month m, two digits).
QString MuhsgkTxtYolu(const QString& programYolu, int ay);
QByteArray MuhsgkTxtOlustur(const mvx::grid::Sheet& izgara, const Module_Ortak::BeyannameBilgileri& b,
                            const MuhsgkBilgileri& m);
// "<path>\r\n İSİMLİ TXT DOSYASI HAZIRLANMIŞTIR. ..." (title "Açıklama").
QString MuhsgkTxtTamamMesaji(const QString& yol);

}  // namespace Bildirge
