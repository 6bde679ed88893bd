#pragma once
// Readers of settings that other parts keep: the extra-lesson options file, the withholding
// declaration settings of the shared database, single switches of the month's constants row that
// must be read fresh (not from the general parameters), and the numbering of new extra-lesson
// definitions. Each returns its value: nothing is kept between calls.

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

#include "common/Donem.h"
#include "platform/db/Database.h"
#include "platform/money/Para.h"

namespace Module_Ortak {

// The extra-lesson options (file EKDRSOGI.INI of the program folder, section "*"), each on when
// its key reads exactly "1".
struct EkdersSecenekleri {
  bool AsgariGecimIndirimiHesaplansin = false;       // key "1"
  bool IcraKesintisiMemur = false;                    // key "5"
  bool SakatlikIndirimiYapilsin = false;              // key "7"
  bool NormalSskAsgariGecimIndirimi = false;          // key "2"
  bool EmekliSskAsgariGecimIndirimi = false;          // key "3"
  bool IcraKesintisiSsk = false;                      // key "6"
  bool NafakaKesintisiYapilsin = false;               // key "9"
  bool IssizlikSigortasiKesilsin = false;             // key "8"
  bool BesSozlesmeUcretliler = false;                 // key "10"
  bool BesSadeceEkDersUcretliler = false;             // key "11"
  bool AsgariIstisnaYapilmasin = false;               // key "12"
  bool operator==(const EkdersSecenekleri&) const = default;
};
// The file's name in the program folder.
inline constexpr const char* kEkdersSecenekDosyasi = "EKDRSOGI.INI";
// The defaults written into a missing file, keys "1".."12" in key order ("4" sets no option).
inline constexpr std::array<const char*, 12> kEkdersVarsayilanlari{"1", "1", "1", "0", "0", "0",
                                                                   "0", "0", "0", "1", "1", "0"};
// Writes the file with its defaults when it is missing from `programYolu`, then reads it. A file
// that cannot be written or read gives the options read so far (the rest off).
EkdersSecenekleri EkdersParametreleriniOku(const QString& programYolu);

// One person of the declaration settings (BEYANNAME_MUKELLEF), texts trimmed.
struct BeyannameKisisi {
  QString TC_KIMLIK_NO, VERGI_SICIL_NO, TICARET_SICIL_NO, ADI, SOYADI, EPOSTA_ADRESI, TELEFON_ALAN_KODU,
      TELEFON_NO;
  bool operator==(const BeyannameKisisi&) const = default;
};
// One group of the declaration totals: the persons declared and their amounts.
struct BeyannameToplami {
  qint32 KisiSayisi = 0;
  Para BrutUcret;              // gross pay
  Para GelirVergisiMatrahi;    // income-tax base
  Para GelirVergisi;           // income tax withheld (after the minimum-wage exemption)
  Para GelirVergisiIstisnasi;  // minimum-wage income-tax exemption
  Para AsgariGecimIndirimi;    // minimum living allowance offset against income tax
  Para DamgaVergisiMatrahi;    // stamp-tax base
  Para DamgaVergisi;           // stamp tax withheld (after the exemption)
  Para DamgaVergisiIstisnasi;  // minimum-wage stamp-tax exemption
  BeyannameToplami& operator+=(const BeyannameToplami& o);
  bool operator==(const BeyannameToplami&) const = default;
};
// The withholding-declaration settings (BEYANNAME_SABIT, first row, and BEYANNAME_MUKELLEF).
struct BeyannameBilgileri {
  QString VergiDairesiKodu;        // VERGI_DAIRESI_KODU
  QString SgkSicilNo;              // SGK_SICIL_NO
  quint8 DonemTipi = 0;            // DONEM_TIPI
  QString DonemTipiMetni;          // "aylik" for 0, else "3 aylik"
  QString BeyannameKodu;           // BEYANNAME_KODU, "MUHSGK" when empty
  QString SubeNo;                  // SUBE_NO
  quint8 SonrakiAyBeyanVar = 0;    // 1 when SONRAKI_AY_BEYAN_VAR is 1, otherwise 2
  quint8 VergiSorumlusu = 0;       // VERGI_SORUMLUSU_KIM
  QString VergiSorumlusuMetni;     // "kendisi" for 0, else "diger"
  QString TahakkukNedeni;          // TAHAKKUK_NEDENI
  QString DataYolu;                // DATA_YOLU
  // Entry 0: the person of key 0; entry 1: of key 1, or of key 0 when the taxpayer bears the tax
  // itself (VergiSorumlusu 0); entry 2: of key 2.
  std::array<BeyannameKisisi, 3> Kisiler;
  QString EbynVersiyonNo;          // EBYN_VERSIYON_NO
  QString NaceFaaliyetKodu;        // NACE_FAALIYET_KODU
  std::array<BeyannameKisisi, 3> Kisiler2;  // filled by the declarations
  // The declaration totals: group 1 the persons of personnel kind 11, group 2 all others, group 0
  // their sum once a list is complete. Reading the settings starts them at zero.
  std::array<BeyannameToplami, 3> Toplamlar{};
};
// Database errors throw (mvx::db::DbError).
BeyannameBilgileri BeyannameBilgileriniOku(const mvx::db::Database& sabitDb);

// The next display order of the extra-lesson definitions of that year and month: the highest
// Sira plus 1; 1 when there are none.
int EkdersTanimSonSiraBul(const mvx::db::Database& sabitDb, int yil, int ay);
// The lowest code from 1 (from 7 with `yedidenBasla`) up to 255 that no extra-lesson definition of
// that year and month uses; std::nullopt when every one is taken.
std::optional<int> EkdersBosKodBul(const mvx::db::Database& sabitDb, int yil, int ay, bool yedidenBasla);

}  // namespace Module_Ortak

namespace genelmodule {

// True when the period's month has a constants row whose Sb_SSKAylikHesapla is off: the insurance
// month runs from the 15th of the previous month to the 14th. False otherwise, also without a row.
bool SSK15_14Donemi(const Donem& donem);
// Sb_Terfi_Per_Goster of the period's month (show the persons due for automatic seniority
// promotion); true when the month has no constants row.
bool TerfiPersonelGosterAl(const Donem& donem);
// Writes the switch into the period's month when it has a constants row; without one nothing.
void TerfiPersonelGosterKaydet(const Donem& donem, bool goster);

}  // namespace genelmodule
