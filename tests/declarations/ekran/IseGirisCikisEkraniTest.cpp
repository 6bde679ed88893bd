// The job entry and exit notice screen, the bulk screens and the retirement-file screen through
// their real forms: the write right, the marking, the kind grid's stored codes, the refusal of a
// bulk save with an invalid date.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "BildirgeVerisi.h"
#include "common/Okuyucular.h"
#include "declarations/IseGirisCikis.h"
#include "declarations/ekran/Frm_IseGirisCikisXML.h"
#include "declarations/ekran/TopluPersonelEkranlari.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/TestDriver.h"
#include "support/TestDonemi.h"

namespace isegiriscikisekrani_testleri {

using mvx::test::kMaas;
using mvx::ui::Answer;
using mvx::ui::test::FormDriver;
using namespace Bildirge;

const EkranHaklari kYazma{true, true, QStringLiteral("Frm_IseGirisCikisXML")};
const EkranHaklari kOkuma{true, false, QStringLiteral("Frm_IseGirisCikisXML")};

class IseGirisCikisEkraniTest : public mvx::test::BildirgeVerisi {
 protected:
  void SetUp() override {
    BildirgeVerisi::SetUp();
    aylikHesapla(1, true);
    bordro().execute(QStringLiteral("UPDATE Sabit_Bilgiler SET Sb_SSK_Isyeri_Sicil_No = ? WHERE Sb_Ay = 1"),
                     {QStringLiteral("21234010101234567812345")});
    const QDate bugun = QDate::currentDate();
    kisiEkle(1, QStringLiteral("Ali"), QStringLiteral("Kaya"), 2,
             {{"Per_TcKimlikNo", "12345678901"}, {"Per_Kurulusa_Ilk_Giris_Tarihi", bugun}});
    kisiEkle(1, QStringLiteral("Ali"), QStringLiteral("Kaya"), 2, {{"Per_TcKimlikNo", "12345678901"}}, 2);
    sonucEkle(kMaas, 1, 1, {{"Per_SskGun", 30}, {"Per_Emekli_Matrah", 1000}});
  }
  QString isaret(int ay) const {
    return MGenel::NullToTrimmedString(
        bordro().lookup(QStringLiteral("SELECT Per_SGK_GirisTarihi FROM Personel_Genel WHERE Per_Sira_No = 1 AND Per_Ay = ?"),
                        {ay}));
  }
};

TEST_F(IseGirisCikisEkraniTest, HakYoksaDosyaYokIsaretYok) {
  Frm_IseGirisCikisXML f(kOkuma);
  FormDriver d(&f);
  d.get<QLineEdit>(QStringLiteral("TXT_DOSYA_YERI")).setText(klasor());
  d.click(QStringLiteral("CMD_GOSTER"));
  ASSERT_EQ(f.SPR_DETAY()->sheet().maxRows(), 1);
  d.click(QStringLiteral("picSelect1"));
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_XML_HAZIRLA"));
  ASSERT_FALSE(answers().messages().empty());
  EXPECT_EQ(answers().messages().back().request.text, mvx::ui::kWriteRefusalText);
  EXPECT_FALSE(QFile::exists(QDir(klasor()).filePath(QStringLiteral("iseGiris.XML"))));
  EXPECT_EQ(isaret(1), u"");
}

TEST_F(IseGirisCikisEkraniTest, YazilanKisiHerAydaIsaretlenirListedenCikar) {
  Frm_IseGirisCikisXML f(kYazma);
  FormDriver d(&f);
  d.get<QLineEdit>(QStringLiteral("TXT_DOSYA_YERI")).setText(klasor());
  d.click(QStringLiteral("CMD_GOSTER"));
  ASSERT_EQ(f.SPR_DETAY()->sheet().maxRows(), 1);
  EXPECT_EQ(f.SPR_DETAY()->sheet().text(1, GcSutun::Pek), u"1.000,00");
  d.click(QStringLiteral("picSelect1"));
  answers().answer(Answer::Ok);
  d.click(QStringLiteral("CMD_XML_HAZIRLA"));
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.endsWith(u" İsimli XML Dosya Hazırlama İşlemi Tamamlandı."));
  EXPECT_TRUE(QFile::exists(QDir(klasor()).filePath(QStringLiteral("iseGiris.XML"))));
  EXPECT_NE(isaret(1), u"");
  EXPECT_NE(isaret(2), u"");
  d.click(QStringLiteral("CMD_GOSTER"));
  EXPECT_EQ(f.SPR_DETAY()->sheet().maxRows(), 0) << "a notified person leaves the list";
  // The settings file holds the folder and names.
  d.click(QStringLiteral("CMD_CIKIS"));
  EXPECT_EQ(GirisCikisAyarlariOku(klasor()).dosyaYeri, klasor());
}

TEST_F(IseGirisCikisEkraniTest, TurIzgarasiKayitliKoduGosterirSigortaKolu0Dahil) {
  PersonelTurleri::SgkNitelikleriniKaydet(sabit(), 2, QStringLiteral("Ücretli Personel(Normal SSK)"), 0, 0);
  PersonelTurleri::SgkNitelikleriniKaydet(sabit(), 3, QStringLiteral("Ücretli Personel(Emekli SSK)"), 0, 99);
  Frm_IseGirisCikisXML f(kYazma);
  const mvx::grid::Sheet& t = f.sprPersonelTuru()->sheet();
  EXPECT_EQ(t.text(1, 8).left(4), u"0 - ") << "a stored branch 0 shows as 0";
  EXPECT_EQ(t.text(2, 8), u"") << "a code no longer listed leaves the cell empty";
  EXPECT_EQ(t.format(1, 8).items.value(0), u"") << "the list begins with the empty entry";
  // Leaving writes back nothing that did not change.
  FormDriver d(&f);
  d.click(QStringLiteral("CMD_CIKIS"));
  EXPECT_EQ(PersonelTurleri::Oku(sabit(), 2)->sigortaKolu, 0);
}

TEST_F(IseGirisCikisEkraniTest, TopluTarihGecersizTarihleHicKayitYapmaz) {
  mvx::test::testDonemi().Ay = 1;
  Frm_TopluIseGirisCikisTarihiGirisi f({true, true, Frm_TopluIseGirisCikisTarihiGirisi::kFormAdi});
  ASSERT_EQ(f.Sp_Personel()->sheet().maxRows(), 1);
  f.Sp_Personel()->sheet().setText(1, 1, QStringLiteral("1"));
  f.Sp_Personel()->sheet().setText(1, 5, QStringLiteral("31.02.2026"));
  answers().answer(Answer::Ok);
  EXPECT_FALSE(f.Kaydet());
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_TRUE(answers().messages()[0].request.text.contains(u"1. satır (Ali Kaya)"));
  // The copy button refuses a box without a date.
  answers().answer(Answer::Ok);
  f.Aktar();
  EXPECT_EQ(answers().messages().back().request.text, mvx::ui::MaskedDateEdit::kWrongDateText);
  f.W_Islem_Tarihi()->setDate(QDate(2012, 9, 1));
  f.Aktar();
  EXPECT_TRUE(f.Kaydet());
  EXPECT_EQ(bordro().lookup(QStringLiteral("SELECT Per_Kurulusa_Ilk_Giris_Tarihi FROM Personel_Genel WHERE Per_Ay = 1")).toDate(),
            QDate(2012, 9, 1));
}

}  // namespace isegiriscikisekrani_testleri
