// The extra-lesson tables: the shared definitions Ekders_Tanimlari of SABIT.MDB and the six tables
// of each payroll database, with the columns later versions added.

#include "schema/BordroAdimlari.h"
#include "schema/BordroAdimYardimci.h"
#include "schema/EkdersOrtak.h"
#include "schema/SemaSurumu.h"

#include <QFileInfo>

#include "platform/db/UnitOfWork.h"
#include "platform/io/FileSystem.h"
#include "platform/io/IniFile.h"

namespace Sema {

using namespace adim;
using mvx::db::ColumnType;
using mvx::db::UnitOfWork;

namespace {

struct Sutun {
  const char* ad;
  ColumnType tur;
  int boyut = 0;
};

struct Tablo {
  const char* ad;
  std::vector<Sutun> sutunlar;
  std::vector<const char*> anahtar;  // fields of the index INX (primary, unique, required)
};

const ColumnType B = ColumnType::Byte, L = ColumnType::Long, S = ColumnType::Short,
                 C = ColumnType::Currency, T = ColumnType::Text, D = ColumnType::DateTime;

// The six tables of a payroll database, in the order they are made.
const std::vector<Tablo>& BordroTablolari() {
  static const std::vector<Tablo> tablolar = {
      {"Ekders_Kodlari", {{"Ay", B}, {"Kodu", B}}, {"Ay", "Kodu"}},
      {"Ekders_Hesaplari",
       {{"Per_Ay", B}, {"Per_Sira_No", L}, {"Per_Ucretli", B}, {"SaatToplami", S},
        {"UcretToplami", C}, {"TahakkukToplami", C}, {"KesintiToplami", C}, {"NetTutar", C},
        {"GelirVergisiDilimleri", T, 2}, {"YillikGelirVergisiMatrahi", C}, {"GelirVergisiMatrahi", C},
        {"GelirVergisiMatrahiDilim1", C}, {"GelirVergisiMatrahiDilim2", C}, {"GelirVergisi", C},
        {"GelirVergisiDilim1", C}, {"GelirVergisiDilim2", C}, {"AsgariGecimIndirimi", C},
        {"DamgaVergisiMatrahi", C}, {"DamgaVergisi", C}, {"SGK_Gunu", B}, {"SGK_EksikGun", B},
        {"SGK_EksikGunNedeni", T, 2}, {"SGK_IstenCikisNedeni", T, 2},
        {"SGK_IstirahatSuresindeCalismadi", T, 1}, {"SGK_Matrahi", C},
        {"SGK_YaslilikPrimiDevlet", C}, {"SGK_SaglikPrimiDevlet", C}, {"SGK_KisaVadeliDevlet", C},
        {"SGK_YaslilikPrimiKisi", C}, {"SGK_SaglikPrimiKisi", C}, {"SGK_IssizlikDevlet", C},
        {"SGK_IssizlikKisi", C}, {"BireyselEmeklilikKesintisi", C}, {"SakatlikIndirimi", C},
        {"OzelSigortaIndirimi", C}, {"NafakaKesintisi", C}, {"IcraKesintisi", C},
        {"IcraKesintisi1", C}, {"IcraKesintisi2", C}, {"IcraKesintisi3", C}},
       {"Per_Ay", "Per_Sira_No"}},
      {"Ekders_Detaylari",
       {{"Per_Ay", B}, {"Per_Sira_No", L}, {"Kodu", B}, {"SaatToplami", S}, {"SaatUcreti", C}},
       {"Per_Ay", "Per_Sira_No", "Kodu"}},
      {"Ekders_Saatleri",
       {{"Per_Ay", B}, {"Per_Sira_No", L}, {"Kodu", B}, {"Tarih", D}, {"SaatToplami", S}},
       {"Per_Ay", "Per_Sira_No", "Kodu", "Tarih"}},
      {"Ekders_Haftalik",
       {{"Per_Ay", B}, {"Per_Sira_No", L}, {"Kodu", B}, {"Gun_Sira", B}, {"SaatToplami", S}},
       {"Per_Ay", "Per_Sira_No", "Kodu", "Gun_Sira"}},
      {"Ekders_Donemleri", {{"Ay", B}, {"DonemBaslangicTarihi", D}, {"DonemBitisTarihi", D}}, {"Ay"}},
  };
  return tablolar;
}

mvx::db::IndexDef Inx(const std::vector<const char*>& alanlar) {
  mvx::db::IndexDef inx = mvx::db::primaryKey({}, QStringLiteral("INX"));
  for (const char* a : alanlar) inx.fields.append({QString::fromLatin1(a), false});
  return inx;
}

// Adds the column when missing and, when `deger` is valid, writes it into every row.
void SonrakiSutun(const mvx::db::Database& db, const char* tablo, const char* ad, ColumnType tur,
                  const QVariant& deger = {}) {
  const QString t = QString::fromLatin1(tablo), a = QString::fromLatin1(ad);
  if (AlanEkle(db, t, a, tur) && deger.isValid()) Ata(db, t, a, deger);
}

}  // namespace

void EkdersTanimTablosuOlustur(KontrolBaglami& k) {
  const auto& db = k.db;
  const QString t = QStringLiteral("Ekders_Tanimlari");
  if (!AlanVar(db, t, QStringLiteral("Yil"))) {
    // The table of every year's definitions is new or of the oldest layout: the program folder
    // is saved first. Without a backup the table is left for the next check.
    if (!VersiyonYedegiAl(k)) return;
  }
  bool inxYeni = false;
  {
    UnitOfWork is(db);
    AlanEkle(db, t, QStringLiteral("Yil"), ColumnType::Long, 0, true);
    const Sutun sutunlar[] = {{"Ay", B},          {"Kodu", B},        {"Sira", B},
                              {"Aktif", B},       {"Tanimi", T, 100}, {"KisaTanimi", T, 20},
                              {"Tipi", T, 1},     {"Degeri", C},      {"Kbs_Kodu", T, 3},
                              {"Master_Orani", C}, {"Doktora_Orani", C}};
    for (const Sutun& s : sutunlar) AlanEkle(db, t, QString::fromLatin1(s.ad), s.tur, s.boyut);
    if (!IndexVar(db, t, QStringLiteral("INX"))) {
      mvx::db::createIndex(db, t, Inx({"Yil", "Ay", "Kodu"}));
      inxYeni = true;
    }
    const QString eski = QStringLiteral("DYK_OdemeEmriAyriCiksin");
    if (AlanVar(db, t, eski)) mvx::db::dropColumn(db, t, eski);
    SonrakiSutun(db, "Ekders_Tanimlari", "DYK", B);
    SonrakiSutun(db, "Ekders_Tanimlari", "YuzYuzeEgitim", B, 1);
    SonrakiSutun(db, "Ekders_Tanimlari", "EgitimeDestekGorevi", B, 0);
    is.commit();
  }
  if (inxYeni && !k.programYolu.isEmpty()) {
    // The extra-lesson grids take the new definition columns. A missing options file is left to
    // its readers, which make it with every default (these two keys on among them).
    const QString ini = mvx::io::resolveNoCase(k.programYolu, QStringLiteral("EKDRSOGI.INI"));
    if (!QFileInfo::exists(ini)) return;
    mvx::io::IniFile f(ini);
    f.setValue(u"*", u"10", QStringLiteral("1"));
    f.setValue(u"*", u"11", QStringLiteral("1"));
    if (!f.save()) k.rapor << f.errorString();
  }
}

void YENI_EKDERS_ALANLARI_BORDRO(KontrolBaglami& k) {
  const QString yer = QStringLiteral("YENI_EKDERS_ALANLARI_BORDRO");
  const auto& db = k.db;
  Adim(k, yer, [&] {
    UnitOfWork is(db);
    for (const Tablo& tablo : BordroTablolari()) {
      const QString t = QString::fromLatin1(tablo.ad);
      for (const Sutun& s : tablo.sutunlar)
        AlanEkle(db, t, QString::fromLatin1(s.ad), s.tur, s.boyut, true);
      if (!IndexVar(db, t, QStringLiteral("INX"))) {
        mvx::db::createIndex(db, t, Inx(tablo.anahtar));
        // The period table's index marks a database that has the current tables: its old
        // extra-lesson data is converted once, now (pending until a conversion went through).
        if (t == QLatin1String("Ekders_Donemleri") && !k.ilkKurulum)
          SemaDegeriYaz(db, QString::fromLatin1(ekders::kDonusumAnahtari), QString::fromLatin1(ekders::kBekliyor));
      }
    }
    is.commit();
  });
  // The conversion writes the shared database too, in one unit over both files: after the check's
  // unit of this database (pending until it went through).
  if (SemaDegeri(db, QString::fromLatin1(ekders::kDonusumAnahtari)) == QLatin1String(ekders::kBekliyor))
    OrtakAdim(k, QStringLiteral("EKDERS_TANIMLARI_ESKI_TASI"), [&k] { EKDERS_TANIMLARI_ESKI_TASI(k); });
  Adim(k, yer, [&] {
    UnitOfWork is(db);
    SonrakiSutun(db, "Ekders_Donemleri", "HesaplamaAyriAyri", B);
    SonrakiSutun(db, "Ekders_Donemleri", "EkDersAyriAyriYuvarla", B, 0);
    SonrakiSutun(db, "Ekders_Detaylari", "UcretToplami", C, 0);
    for (const char* a : {"AsgariVergiIstisnasi", "AsgariDamgaIstisnasi", "AsgariVergiIstisnasi_GV",
                          "AsgariDamgaIstisnasi_DV", "AsgariVergiIstisnasi_Yillik"})
      SonrakiSutun(db, "Ekders_Hesaplari", a, C, 0);
    SonrakiSutun(db, "Ekders_Hesaplari", "UcretToplami_DYK", C);
    SonrakiSutun(db, "Ekders_Donemleri", "EgitimeDestekGoreviSaat", B, 5);
    SonrakiSutun(db, "Ekders_Donemleri", "EgitimeDestekGoreviHesapTuru", B, 1);
    for (const char* a : {"IcraKesintisi4", "IcraKesintisi5", "IcraKesintisi6"})
      SonrakiSutun(db, "Ekders_Hesaplari", a, C, 0);
    is.commit();
  });
}

}  // namespace Sema
