/*
 * Moves the settings between an Ayarlar value and its two tables. Reading starts from the struct's
 * defaults and overwrites what the rows supply, so a missing row is no error; writing checks
 * first, then deletes and reinserts everything. No state is kept between calls. Reader and writer
 * both rely on the same columns and on the TURU numbers 0 to 2, so a column added to one has to be
 * added to the other.
 */
#include "declarations/BeyannameAyarlari.h"

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "platform/db/UnitOfWork.h"

namespace BeyannameAyarlari {

Ayarlar Oku(const mvx::db::Database& db) {
  using MGenel::NullToCurrency;
  using MGenel::NullToTrimmedString;
  Ayarlar a;
  mvx::db::Cursor c = db.query(QStringLiteral(
      "SELECT VERGI_DAIRESI_KODU, BEYANNAME_KODU, SUBE_NO, NACE_FAALIYET_KODU, TAHAKKUK_NEDENI, DATA_YOLU, "
      "EBYN_VERSIYON_NO, DONEM_TIPI, SONRAKI_AY_BEYAN_VAR, VERGI_SORUMLUSU_KIM FROM BEYANNAME_SABIT LIMIT 1"));
  if (c.next()) {
    a.vergiDairesiKodu = NullToTrimmedString(c.value(0));
    a.beyannameKodu = NullToTrimmedString(c.value(1));
    a.subeNo = NullToTrimmedString(c.value(2));
    a.naceKodu = NullToTrimmedString(c.value(3));
    a.tahakkukNedeni = NullToTrimmedString(c.value(4));
    a.dosyaYeri = NullToTrimmedString(c.value(5));
    a.versiyonNo = NullToTrimmedString(c.value(6));
    a.donemTipi = int(NullToCurrency(c.value(7)).toLongBankers());
    // Any amount other than zero counts as true; the struct's default is kept only when there is
    // no row.
    a.sonrakiAyBeyanVar = NullToCurrency(c.value(8)) != Para();
    // Folded to two values: 0 stays 0, while a stored 2 becomes 1. Kaydet folds the same way
    // before writing.
    a.vergiSorumlusu = int(NullToCurrency(c.value(9)).toLongBankers()) == 0 ? 0 : 1;
  }
  // Needed for a row with a blank code too, because the read above has then already overwritten
  // the struct's default.
  if (a.beyannameKodu.isEmpty()) a.beyannameKodu = QStringLiteral("MUHSGK");
  for (int tur = 0; tur < 3; ++tur) {
    mvx::db::Cursor k = db.query(QStringLiteral("SELECT TC_KIMLIK_NO, VERGI_SICIL_NO, TICARET_SICIL_NO, ADI, SOYADI, "
                                                "EPOSTA_ADRESI, TELEFON_ALAN_KODU, TELEFON_NO FROM BEYANNAME_MUKELLEF "
                                                "WHERE TURU = ?"),
                                 {tur});
    // A missing person keeps empty fields and the loop goes on, so TURU 2 is still read when 1 is
    // absent.
    if (!k.next()) continue;
    // Filled by position, so the SELECT's column order has to follow the field order of
    // BeyannameKisisi.
    a.kisiler[size_t(tur)] = {NullToTrimmedString(k.value(0)), NullToTrimmedString(k.value(1)),
                              NullToTrimmedString(k.value(2)), NullToTrimmedString(k.value(3)),
                              NullToTrimmedString(k.value(4)), NullToTrimmedString(k.value(5)),
                              NullToTrimmedString(k.value(6)), NullToTrimmedString(k.value(7))};
  }
  return a;
}

std::optional<QString> Denetle(const Ayarlar& a) {
  if (a.vergiDairesiKodu.trimmed().isEmpty()) return kVergiDairesiMesaji;
  return std::nullopt;
}

void Kaydet(const mvx::db::Database& db, const Ayarlar& a) {
  // Checked before the unit of work opens, so a refusal leaves both tables untouched.
  if (auto red = Denetle(a)) throw IsHatasi(*red, QStringLiteral("Frm_BeyannameBilgileri:BilgileriKaydet"));
  mvx::db::UnitOfWork is(db);
  db.execute(QStringLiteral("DELETE FROM BEYANNAME_SABIT"));
  db.execute(QStringLiteral("INSERT INTO BEYANNAME_SABIT (VERGI_DAIRESI_KODU, BEYANNAME_KODU, SUBE_NO, "
                            "NACE_FAALIYET_KODU, TAHAKKUK_NEDENI, DATA_YOLU, EBYN_VERSIYON_NO, DONEM_TIPI, "
                            "SONRAKI_AY_BEYAN_VAR, VERGI_SORUMLUSU_KIM, SGK_SICIL_NO) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')"),
             {a.vergiDairesiKodu.trimmed(), a.beyannameKodu.trimmed(), a.subeNo.trimmed(), a.naceKodu.trimmed(),
              a.tahakkukNedeni.trimmed(), a.dosyaYeri.trimmed(), a.versiyonNo.trimmed(), a.donemTipi,
              a.sonrakiAyBeyanVar ? 1 : 0, a.vergiSorumlusu == 0 ? 0 : 1});
  db.execute(QStringLiteral("DELETE FROM BEYANNAME_MUKELLEF"));
  // A person with blank fields gets a row as well, so Oku finds each TURU after a save.
  for (int tur = 0; tur < 3; ++tur) {
    const Module_Ortak::BeyannameKisisi& k = a.kisiler[size_t(tur)];
    db.execute(QStringLiteral("INSERT INTO BEYANNAME_MUKELLEF (TURU, TC_KIMLIK_NO, VERGI_SICIL_NO, TICARET_SICIL_NO, "
                              "ADI, SOYADI, EPOSTA_ADRESI, TELEFON_ALAN_KODU, TELEFON_NO) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {tur, k.TC_KIMLIK_NO.trimmed(), k.VERGI_SICIL_NO.trimmed(), k.TICARET_SICIL_NO.trimmed(),
                k.ADI.trimmed(), k.SOYADI.trimmed(), k.EPOSTA_ADRESI.trimmed(), k.TELEFON_ALAN_KODU.trimmed(),
                k.TELEFON_NO.trimmed()});
  }
  // Has to stay behind the last insert, since the deletes and inserts of both tables count as one
  // change.
  is.commit();
}

}  // namespace BeyannameAyarlari
