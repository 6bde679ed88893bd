/*
 * Reads settings and declaration data into plain structures, and hands out numbers for
 * extra-lesson definitions. The option switches come from an INI file, the declaration data and
 * lesson definitions from the shared database, and two monthly flags from the constants row of the
 * working month. Nothing is cached: every call goes back to its file or table, so a saved change
 * shows at the next read. The functions share no state beyond those stores.
 */
#include "engine/AyarOkuyuculari.h"

#include <QFileInfo>
#include <set>

#include "common/Dosyalar.h"
#include "common/Okuyucular.h"
#include "platform/io/FileSystem.h"

namespace Module_Ortak {

EkdersSecenekleri EkdersParametreleriniOku(const QString& programYolu) {
  const QString dosya = mvx::io::resolveNoCase(programYolu, QLatin1String(kEkdersSecenekDosyasi));
  const QString bolum = QStringLiteral("*");
  // Defaults are written only when the file is absent, then read back below like a user's own
  // settings. An existing file that lacks a key is not completed.
  if (!QFileInfo::exists(dosya))
    for (int k = 1; k <= 12; ++k)
      INFRA::WriteIni(dosya, bolum, QString::number(k), QLatin1String(kEkdersVarsayilanlari[size_t(k - 1)]));

  EkdersSecenekleri s;
  // Only the exact text "1" switches an option on; "2" or "True" counts as off.
  const auto acik = [&](int anahtar) { return INFRA::ReadIni(dosya, bolum, QString::number(anahtar)) == QLatin1String("1"); };
  s.AsgariGecimIndirimiHesaplansin = acik(1);
  s.IcraKesintisiMemur = acik(5);
  s.SakatlikIndirimiYapilsin = acik(7);
  s.NormalSskAsgariGecimIndirimi = acik(2);
  s.EmekliSskAsgariGecimIndirimi = acik(3);
  s.IcraKesintisiSsk = acik(6);
  s.NafakaKesintisiYapilsin = acik(9);
  s.IssizlikSigortasiKesilsin = acik(8);
  s.BesSozlesmeUcretliler = acik(10);
  s.BesSadeceEkDersUcretliler = acik(11);
  s.AsgariIstisnaYapilmasin = acik(12);
  return s;
}

namespace {

BeyannameKisisi kisiOku(const mvx::db::Database& sabitDb, int tur) {
  BeyannameKisisi k;
  mvx::db::Cursor c = sabitDb.query(
      QStringLiteral("SELECT TC_KIMLIK_NO, VERGI_SICIL_NO, TICARET_SICIL_NO, ADI, SOYADI, EPOSTA_ADRESI, "
                     "TELEFON_ALAN_KODU, TELEFON_NO FROM BEYANNAME_MUKELLEF WHERE TURU = ?"),
      {tur});
  if (!c.next()) return k;
  using MGenel::NullToTrimmedString;
  // Filled by position: the SELECT's column order and the member order of BeyannameKisisi must
  // change together.
  k = {NullToTrimmedString(c.value(0)), NullToTrimmedString(c.value(1)), NullToTrimmedString(c.value(2)),
       NullToTrimmedString(c.value(3)), NullToTrimmedString(c.value(4)), NullToTrimmedString(c.value(5)),
       NullToTrimmedString(c.value(6)), NullToTrimmedString(c.value(7))};
  return k;
}

}  // namespace

// Adds field by field; a total that is not listed here would keep the left side's value.
BeyannameToplami& BeyannameToplami::operator+=(const BeyannameToplami& o) {
  KisiSayisi += o.KisiSayisi;
  BrutUcret += o.BrutUcret;
  GelirVergisiMatrahi += o.GelirVergisiMatrahi;
  GelirVergisi += o.GelirVergisi;
  GelirVergisiIstisnasi += o.GelirVergisiIstisnasi;
  AsgariGecimIndirimi += o.AsgariGecimIndirimi;
  DamgaVergisiMatrahi += o.DamgaVergisiMatrahi;
  DamgaVergisi += o.DamgaVergisi;
  DamgaVergisiIstisnasi += o.DamgaVergisiIstisnasi;
  return *this;
}

BeyannameBilgileri BeyannameBilgileriniOku(const mvx::db::Database& sabitDb) {
  using MGenel::NullToCurrency;
  using MGenel::NullToTrimmedString;
  BeyannameBilgileri b;
  mvx::db::Cursor c = sabitDb.query(
      QStringLiteral("SELECT VERGI_DAIRESI_KODU, SGK_SICIL_NO, DONEM_TIPI, BEYANNAME_KODU, SUBE_NO, "
                     "SONRAKI_AY_BEYAN_VAR, VERGI_SORUMLUSU_KIM, TAHAKKUK_NEDENI, DATA_YOLU, EBYN_VERSIYON_NO, "
                     "NACE_FAALIYET_KODU FROM BEYANNAME_SABIT LIMIT 1"));
  if (c.next()) {
    b.VergiDairesiKodu = NullToTrimmedString(c.value(0));
    b.SgkSicilNo = NullToTrimmedString(c.value(1));
    b.DonemTipi = quint8(NullToCurrency(c.value(2)).toLongBankers());
    b.DonemTipiMetni = b.DonemTipi == 0 ? QStringLiteral("aylik") : QStringLiteral("3 aylik");
    b.BeyannameKodu = NullToTrimmedString(c.value(3));
    b.SubeNo = NullToTrimmedString(c.value(4));
    // Folds the column to two values: 1 stays 1, and any other number, 0 included, becomes 2.
    b.SonrakiAyBeyanVar = NullToCurrency(c.value(5)) == Para(1) ? 1 : 2;
    b.VergiSorumlusu = quint8(NullToCurrency(c.value(6)).toLongBankers());
    b.VergiSorumlusuMetni = b.VergiSorumlusu == 0 ? QStringLiteral("kendisi") : QStringLiteral("diger");
    b.TahakkukNedeni = NullToTrimmedString(c.value(7));
    b.DataYolu = NullToTrimmedString(c.value(8));
    b.EbynVersiyonNo = NullToTrimmedString(c.value(9));
    b.NaceFaaliyetKodu = NullToTrimmedString(c.value(10));
  }
  // Stands outside the row check, so the default code also applies when BEYANNAME_SABIT has no
  // row.
  if (b.BeyannameKodu.isEmpty()) b.BeyannameKodu = QStringLiteral("MUHSGK");
  b.Kisiler[0] = kisiOku(sabitDb, 0);
  // With VergiSorumlusu 0 the second slot repeats the person of TURU 0; any other value reads TURU
  // 1.
  b.Kisiler[1] = kisiOku(sabitDb, b.VergiSorumlusu == 0 ? 0 : 1);
  b.Kisiler[2] = kisiOku(sabitDb, 2);
  return b;
}

// One past the highest Sira of the month, so gaps are not refilled: 1, 2 and 5 give 6. Nothing is
// reserved; a second call before the row is inserted returns the same number.
int EkdersTanimSonSiraBul(const mvx::db::Database& sabitDb, int yil, int ay) {
  const QVariant enBuyuk = sabitDb.lookup(QStringLiteral("SELECT MAX(Sira) FROM Ekders_Tanimlari WHERE Ay = ? AND Yil = ?"),
                                          {ay, yil});
  return int(MGenel::NullToCurrency(enBuyuk).toLongBankers()) + 1;
}

// Lowest unused code of the month up to 255, gaps included: with 1, 2 and 4 taken it gives 3, or 7
// when yedidenBasla is set. No value means the range is full.
std::optional<int> EkdersBosKodBul(const mvx::db::Database& sabitDb, int yil, int ay, bool yedidenBasla) {
  std::set<int> kullanilan;
  for (mvx::db::Cursor c = sabitDb.query(QStringLiteral("SELECT Kodu FROM Ekders_Tanimlari WHERE Ay = ? AND Yil = ?"),
                                         {ay, yil});
       c.next();)
    kullanilan.insert(c.value(0).toInt());
  for (int kod = yedidenBasla ? 7 : 1; kod <= 255; ++kod)
    if (!kullanilan.count(kod)) return kod;
  return std::nullopt;
}

}  // namespace Module_Ortak

namespace genelmodule {

// True when the month's Sb_SSKAylikHesapla is off; a month without a constants row gives false.
bool SSK15_14Donemi(const Donem& donem) {
  mvx::db::Cursor c = donem.BordroDb.query(
      QStringLiteral("SELECT Sb_SSKAylikHesapla FROM Sabit_Bilgiler WHERE Sb_Ay = ? LIMIT 1"), {donem.Ay});
  return c.next() && !MGenel::NullToBoolean(c.value(0));
}

// Unlike SSK15_14Donemi, a missing constants row counts as true here.
bool TerfiPersonelGosterAl(const Donem& donem) {
  mvx::db::Cursor c = donem.BordroDb.query(
      QStringLiteral("SELECT Sb_Terfi_Per_Goster FROM Sabit_Bilgiler WHERE Sb_Ay = ? LIMIT 1"), {donem.Ay});
  return !c.next() || MGenel::NullToBoolean(c.value(0));
}

// Updates an existing row only. For a month without a constants row nothing is stored, and
// TerfiPersonelGosterAl goes on answering true.
void TerfiPersonelGosterKaydet(const Donem& donem, bool goster) {
  donem.BordroDb.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_Terfi_Per_Goster = ? WHERE Sb_Ay = ?"),
                         {goster, donem.Ay});
}

}  // namespace genelmodule
