// The run reads only what the payroll databases made by the data check hold: a run of every pay
// kind on the template's database goes through, and every catalogue number of the template's
// catalogue resolves to a run column of its range and type.

#include <gtest/gtest.h>

#include "CalismaOrtami.h"
#include "designer/run/CalismaTablolari.h"

#include <QSet>

namespace {

using namespace Dizayn::Calisma;

class SozlesmeTesti : public mvx::test::CalismaOrtami {};

TEST_F(SozlesmeTesti, ARunOfEveryPayKindReadsOnlyTablesAndColumnsTheDataCheckMakes) {
  kisi(1, QStringLiteral("Ali"), QStringLiteral("Çelik"));
  sonuc(1, {{QStringLiteral("Per_Tutar"), 1000.5}});
  bordro().execute(QStringLiteral("INSERT INTO Sabit_Fark_Bilgileri (Sb_Ay, Sb_Fark_Ay, Sb_Fark_Aciklama) VALUES (1, 1, 'Fark')"));
  QList<qint32> hepsi;
  for (Tablo t : {Tablo::Sabit1, Tablo::Sabit2, Tablo::Toplanamaz1, Tablo::Toplanamaz2, Tablo::Toplanabilir1,
                  Tablo::RapSonPer1, Tablo::RapSonPer2, Tablo::RapSonMaas1, Tablo::RapSonMaas2, Tablo::Diger})
    for (const Sutun& s : Sutunlar(t)) hepsi << s.no;
  dizaynDetay(1, hepsi);
  RaporIstegi i = istek(1, {1}, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 13}});
  i.secenekler.hepsiniTopla = false;
  try {
    calistir(i);
  } catch (const CalismaHatasi& e) {
    FAIL() << e.asama().toStdString() << ": " << e.aciklama().toStdString();
  }
  EXPECT_GE(deger(QStringLiteral("SELECT count(*) FROM TBLCIKTIDETAY")).toInt(), 1);
}

TEST_F(SozlesmeTesti, EveryCatalogueEntryOfTheTemplateNamesARunColumnOfItsRangeAndTypeUnderItsBranch) {
  QSet<QString> anahtarlar;
  int sahalar = 0;
  for (auto c = rapor().query(QStringLiteral("SELECT txtKey, txtAciklama, lngSahaNo, bytTip, bytToplanabilir, bytSifirla "
                                            "FROM TBLSAHATANIM ORDER BY txtKey"));
       c.next();) {
    const QString key = c.value(0).toString();
    const std::string ad = (key + QStringLiteral(" ") + c.value(1).toString()).toStdString();
    EXPECT_FALSE(c.value(1).toString().trimmed().isEmpty()) << ad;
    EXPECT_TRUE(key.size() == 3 || anahtarlar.contains(key.chopped(4))) << ad << ": no parent";
    anahtarlar.insert(key);
    const qint32 no = c.value(2).toInt();
    if (no == -1) continue;
    ++sahalar;
    const Sutun* sutun = SahaSutunu(no);
    ASSERT_NE(sutun, nullptr) << ad << ": no column fld" << no;
    const int tip = c.value(3).toInt();
    EXPECT_TRUE(tip == 0 || tip == 1 || tip == 2) << ad;
    EXPECT_EQ(tip == 0, sutun->tur != SutunTuru::Metin) << ad << ": type " << tip;
    if (tip == 2) { EXPECT_GE(sutun->boyut, 8) << ad << ": a date text is eight digits"; }
    // Only numbers add up; an amount (scaled with the run's amounts) is one that adds up.
    const int toplanabilir = c.value(4).toInt(), sifirla = c.value(5).toInt();
    if (tip != 0) { EXPECT_EQ(toplanabilir + sifirla, 0) << ad; }
    if (sifirla == 1) { EXPECT_EQ(toplanabilir, 1) << ad; }
  }
  // The template carries more than the rows the data check adds.
  EXPECT_GT(sahalar, 26);
}

// Columns a run always leaves 0, empty text or Null: the catalogue offers nothing to print of them.
struct BosSutunlar {
  qint32 ilk, son;
  const char* neden;
};
constexpr BosSutunlar kBosSutunlar[] = {
    {32, 32, "a constant the run fixes at 0"},
    {38, 40, "the appointment allowances, constants the run fixes at 0"},
    {180, 181, "constants the run fixes at 0"},
    {197, 199, "constants the run fixes at 0"},
    {207, 209, "constants the run fixes at 0 or leaves Null"},
    {291, 297, "fixed empty texts and 0"},
    {298, 360, "left Null"},
    {407, 410, "fixed empty texts"},
    {1054, 1054, "the appointment allowance of the person, from constants fixed at 0"},
    {1077, 1077, "always 0"},
    {1155, 1156, "left Null, always empty"},
    {1250, 1250, "always 0"},
    {1275, 1284, "always 0"},
    {1500, 1500, "always 0"},
    {2250, 2250, "always 0"},
    {3292, 3292, "the total of a column that is always 0"},
    {3301, 3304, "always 0"},
    {4251, 4251, "always 0"},
    {4500, 4500, "always 0"},
};

TEST_F(SozlesmeTesti, EveryRunColumnThatCanHoldAValueHasItsCatalogueEntry) {
  QSet<qint32> katalogda;
  for (auto c = rapor().query(QStringLiteral("SELECT lngSahaNo FROM TBLSAHATANIM")); c.next();) katalogda.insert(c.value(0).toInt());
  const auto bos = [](qint32 no) {
    for (const BosSutunlar& b : kBosSutunlar)
      if (no >= b.ilk && no <= b.son) return true;
    return false;
  };
  for (Tablo t : {Tablo::Sabit1, Tablo::Sabit2, Tablo::Toplanamaz1, Tablo::Toplanamaz2, Tablo::Toplanabilir1,
                  Tablo::RapSonPer1, Tablo::RapSonPer2, Tablo::RapSonMaas1, Tablo::RapSonMaas2, Tablo::Diger})
    for (const Sutun& s : Sutunlar(t)) {
      if (bos(s.no))
        EXPECT_FALSE(katalogda.contains(s.no)) << TabloAdi(t).toStdString() << ".fld" << s.no << " is never filled";
      else
        EXPECT_TRUE(katalogda.contains(s.no)) << TabloAdi(t).toStdString() << ".fld" << s.no << " has no catalogue entry";
    }
}

}  // namespace
