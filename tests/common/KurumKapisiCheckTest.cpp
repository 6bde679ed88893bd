// Every opening of an institution's payroll database by number goes through the door of
// common/KurumKimligi.h: the institution as listed checked at its number, the file checked to be
// its own. The ways to a payroll database by number (genelmodule::BordroDbBul, BordroDbYolu,
// BordroKlasoru, BordroDbAc) are searched for in the program's source; each file that uses one is
// listed here with why it may. A new loop, run, transfer, mail or restore that reaches for a
// folder by number fails here until it takes its institution through the door
// (Numaralama::KurumDonemi, KurumBordrosuBul, KurumDosyasiDenetle, or a period carrying
// KurumKimligi, which genelmodule::BordroDbAc checks).
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <gtest/gtest.h>

#include "support/SourceScan.h"

namespace kurum_kapisi_check {

using source_scan::Way;

const std::vector<Way>& ways() {
  static const std::vector<Way> w = {
      {"BordroDbBul", QRegularExpression(QStringLiteral("\\bBordroDbBul\\s*\\("))},
      {"BordroDbYolu", QRegularExpression(QStringLiteral("\\bBordroDbYolu\\s*\\("))},
      {"BordroKlasoru", QRegularExpression(QStringLiteral("\\bBordroKlasoru\\s*\\("))},
      {"BordroDbAc", QRegularExpression(QStringLiteral("\\bBordroDbAc\\s*\\("))},
  };
  return w;
}

const char* const kAllowed[] = {
    // The door and the opener it sits in (BordroDbAc checks a period's KurumKimligi); the door's
    // KurumBordrosunuAc is the way a loop or a screen over institutions opens a listed one's file.
    "common/KurumKimligi.cpp|BordroDbBul", "common/KurumKimligi.cpp|BordroDbAc",
    "common/VeritabaniAc.cpp|BordroDbAc", "common/VeritabaniAc.cpp|BordroDbBul", "common/VeritabaniAc.cpp|BordroDbYolu",
    "common/VeritabaniAc.cpp|BordroKlasoru", "common/VeritabaniAc.h|BordroDbAc", "common/VeritabaniAc.h|BordroDbBul",
    "common/VeritabaniAc.h|BordroDbYolu", "common/VeritabaniAc.h|BordroKlasoru",
    // The program's own institution (the period in force, chosen by the officer: its identity is
    // checked when its database opens): the opening, the year-end hold, the selection's format test,
    // the main window's own file, the engine's and the designer's folder of the period.
    "common/durum/ProgramDonemi.cpp|BordroDbAc", "common/durum/ProgramDonemi.h|BordroDbAc", "common/ekran/VeritabaniAcma.cpp|BordroDbAc",
    "common/NumaraKusagi.cpp|BordroKlasoru", "shell/giris/KurumListesi.cpp|BordroDbBul",
    "shell/anaform/Anaform.cpp|BordroDbYolu", "engine/HesapAyarlari.cpp|BordroDbYolu",
    "engine/KisiAramalari.cpp|BordroDbYolu", "designer/run/KriterBilgileri.cpp|BordroDbBul",
    "designer/run/KriterBilgileri.cpp|BordroDbYolu", "designer/run/RaporCalismasi.cpp|BordroDbBul",
    "designer/run/RaporCalismasi.cpp|BordroDbYolu",
    // The same institution's other years (its folder moves with it): carried amounts, promotions,
    // the comparison's December, the schema's and the extra lessons' year, the login's years.
    "constants/DevredilenTutarlar.cpp|BordroDbBul", "promotions/TerfiAyi.cpp|BordroDbBul",
    "runs/MaasKarsilastirma.cpp|BordroDbBul", "schema/EkdersDonusum.cpp|BordroDbBul",
    "schema/VeriKontrolu.cpp|BordroDbBul", "extralessons/KurumVeritabani.cpp|BordroDbBul",
    "shell/kayit/Kullanicilar.cpp|BordroDbBul",
    // Through the door: the institution checked at its number (KurumDonemi / KurumBordrosuBul /
    // KurumYerinde) before the path is found, the file checked (BordroDbAc of a period with its
    // identity, or KurumDosyasiDenetle) before anything of it is read or written: the loops and runs
    // over institutions, the persons' transfers (the bulk one and the transfer notice), the copy of
    // the constants into other institutions, the screens that open an institution the officer
    // clicked in a list over institutions (the salary comparison, the web check), the contract
    // staff summary, the combined declaration's ticked institutions of a payroll folder.
    "runs/MaasHesabi.cpp|BordroDbAc", "runs/MaasHesabi.cpp|BordroDbBul", "bulk/KurumIslemleri.cpp|BordroDbAc",
    "bulk/KurumIslemleri.cpp|BordroDbBul", "bulk/SiraNumaralari.cpp|BordroDbAc", "bulk/SiraNumaralari.cpp|BordroDbBul",
    "closing/AySonu.cpp|BordroDbBul",
    "exchange/WebBordroAktarim.cpp|BordroDbAc", "bulk/NakilBildirimi.cpp|BordroDbAc", "bulk/NakilBildirimi.cpp|BordroDbBul",
    "constants/SabitKurumAktar.cpp|BordroDbYolu", "constants/SabitKurumAktar.h|BordroDbYolu",
    "declarations/BirlesikBeyanname.cpp|BordroDbBul",
    // Backups: the archive records the institution's identity and a restore matches by it
    // (closing/YedekAcma.cpp, YedekAlma.cpp); the all-institutions archive goes by its own list.
    "closing/YedekAcma.cpp|BordroDbYolu", "closing/YedekAlma.cpp|BordroDbBul", "closing/YedekAlma.cpp|BordroKlasoru",
    // The year-end builds the next year's file of each listed institution from this year's, which
    // KurumlariDolas has checked.
    "closing/YilSonu.cpp|BordroDbBul", "closing/YilSonu.cpp|BordroDbYolu", "closing/YilSonu.cpp|BordroKlasoru",
    // The chosen institution's own files (its identity checked when the program opened its database;
    // its folder moves with it): the entry and exit declaration reads this year's and last year's.
    "declarations/IseGirisCikis.cpp|BordroDbBul",
    // Readers that read the list as it stands and open each listed file at once, only to show what
    // they found beside the name read with it (nothing kept by number for a later act): the banks'
    // use over institutions, the SGK screen's institution list (its declaration runs over the ticked
    // rows through the loop, by their names as listed), the web check's scan of the institutions
    // that differ (its change list opens each institution it showed through the door), the web
    // extra-lesson import's list of institutions with their identities (the import opens each
    // listed institution's file only after the door's check: WebEkDersAktarim's KurumBaglantisi).
    "bank/BankaTanimKayit.cpp|BordroDbBul", "declarations/SgkHesapKontrolu.cpp|BordroDbBul",
    "exchange/WebBordroHazirlik.cpp|BordroDbBul", "exchange/WebKontrol.cpp|BordroDbBul",
};

QString sourceRoot() { return QDir::cleanPath(QStringLiteral(MVX_TEST_DATA_DIR "/../../src")); }

TEST(KurumKapisiCheck, NoInstitutionsFileIsOpenedByNumberPastTheDoor) {
  const QString root = sourceRoot();
  ASSERT_TRUE(QDir(root).exists(QStringLiteral("common/KurumKimligi.h"))) << root.toStdString();
  QSet<QString> allowed;
  for (const char* a : kAllowed) allowed.insert(QString::fromLatin1(a));
  const source_scan::Result r = source_scan::scan(root, ways(), allowed);
  EXPECT_TRUE(r.unreadable.isEmpty()) << r.unreadable.join(u'\n').toStdString();
  EXPECT_GT(r.files, 100);
  EXPECT_TRUE(r.found.isEmpty()) << "an institution's file opened by number past the door (take the institution as "
                                    "listed through Numaralama::KurumDonemi / KurumBordrosuBul / KurumDosyasiDenetle):\n"
                                 << r.found.join(u'\n').toStdString();
  for (const QString& key : r.unusedAllowed) ADD_FAILURE() << "listed but no longer found: " << key.toStdString();
}

}  // namespace kurum_kapisi_check
