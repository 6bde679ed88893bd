#pragma once
// The e-declaration settings of all institutions (shared database: BEYANNAME_SABIT, one row, and
// BEYANNAME_MUKELLEF, three rows), as the form "BEYANNAME BİLGİLERİ" edits them. Saving needs the
// write right and replaces both tables in one unit of work; it refuses an empty tax office code.
// The declaration writers read the settings through Module_Ortak::BeyannameBilgileriniOku.

#include <QString>
#include <array>
#include <optional>

#include "engine/AyarOkuyuculari.h"
#include "platform/db/Database.h"

namespace BeyannameAyarlari {

struct Ayarlar {
  QString vergiDairesiKodu;
  int donemTipi = 0;                  // 0 "Aylık", 1 "3 Aylık"
  QString beyannameKodu = QStringLiteral("MUHSGK");
  QString subeNo;
  QString tahakkukNedeni;
  bool sonrakiAyBeyanVar = true;
  int vergiSorumlusu = 0;             // 0 "Vergi Sorumlusu", 1 "Diğer"
  QString dosyaYeri;                  // DATA_YOLU
  QString versiyonNo;
  QString naceKodu;
  std::array<Module_Ortak::BeyannameKisisi, 3> kisiler;  // by TURU 0..2
  bool operator==(const Ayarlar&) const = default;
};

// BilgileriOku: the stored settings; with both tables empty the form's start values (declaration
// code "MUHSGK", monthly, "Vergi Sorumlusu", the next-months tick on). Database errors throw.
Ayarlar Oku(const mvx::db::Database& sabitDb);

// The refusal of an empty (or blank) tax office code, as the form shows it.
inline const QString kVergiDairesiMesaji = QStringLiteral(
    "Bağlı Olduğunuz Vergi Dairesi Kodunu Giriniz.\n\nVergi Dairesi Kodu,\nBeyanname Programındaki (ebyn "
    "Programı),\nVergi Kodu Olmalıdır.\n");
std::optional<QString> Denetle(const Ayarlar& a);
// BilgileriKaydet: after Denetle (a refusal throws IsHatasi), one BEYANNAME_SABIT row and three
// BEYANNAME_MUKELLEF rows, texts trimmed, in one unit of work. Database errors throw.
void Kaydet(const mvx::db::Database& sabitDb, const Ayarlar& a);

}  // namespace BeyannameAyarlari
