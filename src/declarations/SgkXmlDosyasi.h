#pragma once
// The monthly premium and service declaration for SGK's e-declaration service, written from the
// person grid (SgkListesi.h) in its two dialects: the old format (XMLDosyaHazirla, declared
// "iSO-8859-9") and version 2 (XMLDosyaHazirla_V2, UTF-8 without a byte-order mark). What the
// grid holds is what is written; the writers read it and never change it.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "platform/grid/Sheet.h"

namespace Bildirge {

// What the SGK writers take besides the grid.
struct SgkXmlBilgileri {
  int ay = 1;                    // "Ait Olduğu Ay" (a difference period is refused)
  int yil = 0;                   // the working year
  bool oncekiAy = false;         // "Ait Olduğu Ayı Önceki Ay Göster"
  int bildirgeTipi = 0;          // "Belgenin Mahiyeti": 0 ASIL, 1 EK, 2 İPTAL, -1 none
  QString tahakkukNedeni;        // the text of "Tahakkuk Nedeni" ("A", "B", "D" or empty)
  QString dosyaDizini, dosyaAdi;
  std::array<QString, 14> isveren;  // employer boxes 3..16 (index 0 is box 3)
  bool ekranGosterme = false;    // driven without a window: "_Normal"/"_Emekli" and no message
  bool normalTurIsaretli = false;  // row 1 of the kind grid ticked
  QString isyeriSicilNo;         // the ticked institutions' registration number (23 digits)
  QString belgeTuru, kanunNo;    // of the ticked kinds
  QString kurumAdi;              // the institution named in a refusal
};

// The period of the declaration: the chosen month and the working year, or with "Önceki Ay" the
// month before (December of the year before for January).
struct DonemAyi {
  int ay = 1, yil = 0;
};
DonemAyi SgkDonemAyi(const SgkXmlBilgileri& b);

// Why the file cannot be written (the message to show, as the Parts word it, and its title).
struct DosyaReddi {
  QString mesaj;
  QString baslik = QStringLiteral("Uyarı");
};
// The checks before anything is written: a difference month; an empty, or unusable, file name or
// folder; a missing folder; a registration number other than 23 digits; no document kind or no law
// number of the ticked kinds (SGK rejects a declaration without them).
std::optional<DosyaReddi> SgkXmlDenetle(const SgkXmlBilgileri& b);
// The full path of the file: folder, name and ".XML" ("_Normal.XML"/"_Emekli.XML" without a window).
QString SgkXmlYolu(const SgkXmlBilgileri& b);
// Rows whose identity number is not 11 digits or whose SGK days exceed 30, one line each
// ("3. satır Ali Kaya: ..."); empty when none. The screen asks once before writing them.
QStringList SgkXmlSupheliSatirlar(const mvx::grid::Sheet& izgara);
// What SGK asks for and the employer boxes or the grid leave empty, one line each: the employer's
// title, address and tax number ("İşveren bilgileri: Ünvanı, Vergi No"), and per person
// ("3. satır Ali Kaya: İşkur Meslek Kodu") the name, the occupation code, the reason of missing days
// and of a leaving. Empty when nothing is missing. The screen names them all in one question and
// writes only when the officer says so.
QStringList SgkXmlBosAlanlar(const mvx::grid::Sheet& izgara, const SgkXmlBilgileri& b);
// The file's bytes; a character the file cannot hold throws IsHatasi naming person and column.
QByteArray SgkXmlOlustur(const mvx::grid::Sheet& izgara, const SgkXmlBilgileri& b, bool surum2);
// Writes the file of the grid atomically at SgkXmlYolu(b) and returns the path; a failure throws
// IsHatasi of routine XMLDosyaHazirla naming the file.
QString SgkXmlYaz(const mvx::grid::Sheet& izgara, const SgkXmlBilgileri& b, bool surum2);
// The closing message ("E-BİLDİRGE İÇİN XML UZANTILI ... (path)"), title "SGK E-BİLDİRGE".
QString SgkXmlTamamMesaji(const QString& yol);

}  // namespace Bildirge
