// The enforcement offices: added, changed and deleted by name; a rename reaches the garnishment
// files of the current payroll database, refuses an empty or taken name, and is undone in the list
// when the files cannot be renamed; names with an apostrophe work.
#include "KesintiVerisi.h"

#include "common/Hata.h"
#include "deductions/IcraDaireleri.h"

#include <gtest/gtest.h>

namespace icradaireleri_testleri {

using namespace IcraDaireleri;

// Reads back both sides of a rename, the office list and the garnishment files, as one string
// each, so a single comparison covers content and order.
class IcraDaireleriTest : public mvx::test::KesintiVerisi {
 protected:
  // Gives "name/code" per office in the order of Oku; an office without a code ends in a bare
  // slash, as in "A İCRA/".
  QString adlar() const {
    QStringList l;
    for (const Daire& d : Oku(sabit())) l << d.adi + u'/' + d.kodu;
    return l.join(u',');
  }
  // The inner select sorts by month and file number before group_concat joins the rows, so the
  // result reads like "1:A İCRA,2:BAŞKA".
  QString dosyaDaireleri() const {
    return bordro()
        .lookup(QStringLiteral("SELECT group_concat(Per_Ay || ':' || Per_Icra_Dairesi, ',') FROM "
                               "(SELECT * FROM Personel_Icra ORDER BY Per_Ay, Per_Icra_No)"))
        .toString();
  }
};

TEST_F(IcraDaireleriTest, OfficesAreAddedChangedAndDeletedByName) {
  Kaydet(sabit(), {}, {QStringLiteral("  ANKARA 2. İCRA "), QStringLiteral("06002"), {}, {}, {}});
  Kaydet(sabit(), {}, {QStringLiteral("ADANA 1. İCRA"), QStringLiteral("01001"), QStringLiteral("tr05 0001 0001 2300 0000 1111 11"), {}, {}});
  // ANKARA was saved first and with blanks around its name, yet it is listed second and trimmed.
  EXPECT_EQ(adlar(), "ADANA 1. İCRA/01001,ANKARA 2. İCRA/06002");
  // Caught by hand because the message is compared too: it carries the name as typed, not the
  // stored spelling.
  try {
    Kaydet(sabit(), {}, {QStringLiteral("ankara 2. icra"), {}, {}, {}, {}});
    FAIL() << "a taken name (Turkish letter case ignored) is refused";
  } catch (const IsHatasi& e) {
    EXPECT_EQ(e.mesaj(), AdKayitliMetni(QStringLiteral("ankara 2. icra")));
  }
  EXPECT_THROW(Kaydet(sabit(), {}, {QStringLiteral("  "), {}, {}, {}, {}}), IsHatasi);
  // A change keeps the name: only the other fields.
  Kaydet(sabit(), QStringLiteral("ANKARA 2. İCRA"), {QStringLiteral("BAŞKA AD"), QStringLiteral("06099"), {}, {}, {}});
  EXPECT_EQ(adlar(), "ADANA 1. İCRA/01001,ANKARA 2. İCRA/06099");
  // The result is the number of offices deleted.
  EXPECT_EQ(Sil(sabit(), QStringLiteral("ADANA 1. İCRA")), 1);
  EXPECT_EQ(adlar(), "ANKARA 2. İCRA/06099");
}

TEST_F(IcraDaireleriTest, ARenameReachesEveryFileOfThePayrollDatabaseAndAnApostropheWorks) {
  Kaydet(sabit(), {}, {QStringLiteral("KIRŞEHİR'İN İCRASI"), {}, {}, {}, {}});
  // The same office in two months, and a third file under another office that must stay untouched.
  icraEkle(1, 1, 1, QStringLiteral("İcra"), true, {{"Per_Icra_Dairesi", "KIRŞEHİR'İN İCRASI"}});
  icraEkle(1, 2, 1, QStringLiteral("Nafaka"), true, {{"Per_Icra_Dairesi", "KIRŞEHİR'İN İCRASI"}});
  icraEkle(1, 2, 2, QStringLiteral("İcra"), true, {{"Per_Icra_Dairesi", "BAŞKA"}});
  // The count is that of the files renamed, here 2; the list entry is not in it. The new name is
  // trimmed before it is stored.
  EXPECT_EQ(AdDegistir(sabit(), bordro(), QStringLiteral("KIRŞEHİR'İN İCRASI"), QStringLiteral(" KIRŞEHİR 1. İCRA ")), 2);
  EXPECT_EQ(adlar(), "KIRŞEHİR 1. İCRA/");
  EXPECT_EQ(dosyaDaireleri(), "1:KIRŞEHİR 1. İCRA,2:KIRŞEHİR 1. İCRA,2:BAŞKA");
  // An office not in the list is still renamed in the files.
  EXPECT_EQ(AdDegistir(sabit(), bordro(), QStringLiteral("BAŞKA"), QStringLiteral("DİĞER")), 1);
  EXPECT_EQ(adlar(), "KIRŞEHİR 1. İCRA/");
}

TEST_F(IcraDaireleriTest, ARenameToAnEmptyOrTakenNameChangesNothing) {
  Kaydet(sabit(), {}, {QStringLiteral("A İCRA"), {}, {}, {}, {}});
  Kaydet(sabit(), {}, {QStringLiteral("B İCRA"), {}, {}, {}, {}});
  icraEkle(1, 1, 1, QStringLiteral("İcra"), true, {{"Per_Icra_Dairesi", "A İCRA"}});
  EXPECT_THROW(AdDegistir(sabit(), bordro(), QStringLiteral("A İCRA"), QStringLiteral("   ")), IsHatasi);
  // Both names are in the list, so letting this through would leave two offices with one name.
  EXPECT_THROW(AdDegistir(sabit(), bordro(), QStringLiteral("A İCRA"), QStringLiteral("B İCRA")), IsHatasi);
  EXPECT_EQ(adlar(), "A İCRA/,B İCRA/");
  EXPECT_EQ(dosyaDaireleri(), "1:A İCRA");
}

TEST_F(IcraDaireleriTest, WhenTheFilesCannotBeRenamedTheListKeepsTheOldName) {
  Kaydet(sabit(), {}, {QStringLiteral("A İCRA"), {}, {}, {}, {}});
  icraEkle(1, 1, 1, QStringLiteral("İcra"), true, {{"Per_Icra_Dairesi", "A İCRA"}});
  // The trigger aborts any UPDATE of Personel_Icra, so the rename fails on the payroll side while
  // the list could still be written.
  bordro().execute(QStringLiteral("CREATE TRIGGER kilit BEFORE UPDATE ON Personel_Icra BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
  // "Z İCRA" is neither empty nor taken, so the refusal can come from the trigger alone.
  EXPECT_THROW(AdDegistir(sabit(), bordro(), QStringLiteral("A İCRA"), QStringLiteral("Z İCRA")), IsHatasi);
  EXPECT_EQ(adlar(), "A İCRA/");
  EXPECT_EQ(dosyaDaireleri(), "1:A İCRA");
}

}  // namespace icradaireleri_testleri
