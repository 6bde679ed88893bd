// The one list of what the program keeps per institution: every file a writer makes for an
// institution is found by it (so cancelling and renumbering institutions move it), whatever the
// letter case of the name on disk.

#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

#include "bank/DisketYazici.h"
#include "common/KurumDosyalari.h"
#include "schema/BordroDbAsamalari.h"
#include "schema/BordroDbYapi.h"
#include "support/SablonluProgram.h"
#include "vouchers/DigerMasraflarFisi.h"
#include "vouchers/NakitFisiYazdirma.h"
#include "vouchers/SaymanlikIslemFisi.h"

namespace kurumdosyalari_testleri {

// Each writer runs against a program folder, and the files it made are found by comparing the
// folder's paths before and after the call. KurumDosyalari::Coz must then recognise each new path,
// and Dosyalar must return that path for the number Coz read. The second test needs no folder: it
// feeds fixed names to Coz and YeniAd, then builds a name for each listed kind and reads it back.
constexpr int kKurum = 7;

class KurumDosyalariTest : public mvx::test::SablonluProgram {
 protected:
  // Every file under the program folder, by path relative to it.
  QSet<QString> tumDosyalar() const {
    QSet<QString> out;
    const QDir kok(klasor());
    // Hidden files and subfolders are included, so a writer's output counts wherever under the
    // folder it lands.
    for (QDirIterator it(klasor(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
      out.insert(kok.relativeFilePath(it.next()));
    return out;
  }
};

TEST_F(KurumDosyalariTest, EveryFileWrittenForAnInstitutionIsInTheList) {
  const struct Yazici {
    const char* ad;
    std::function<void()> yaz;
  } yazicilar[] = {
      {"other-expenses voucher",
       [&] {
         DigerMasraflar::Fis f;
         DigerMasraflar::Varsayilanlar(f, QStringLiteral("13013162"));
         DigerMasraflar::Text_Kayit(klasor(), kKurum, f);
       }},
      {"accounting-office voucher",
       [&] {
         SaymanlikFisi::Fis f;
         SaymanlikFisi::VarsayilanlariYukle(f, QString());
         SaymanlikFisi::Text_Kayit(klasor(), kKurum, f);
       }},
      {"cash-voucher signatories", [&] { NakitFisi::OnayDosyasiYaz(klasor(), kKurum, NakitFisi::OnayBilgileri{}); }},
      {"signatories made by the data check",
       [&] {  // another institution: the check leaves a file that exists alone
         auto k = Sema::KontrolBaglami::bordro(bordro(), 2026, kKurum + 1, klasor(), sabit());
         Sema::BordroDb::Yapi y(bordro());
         Sema::BordroDb::NakitFisiImzaDosyasiOlustur(k, y);
       }},
  };
  for (const Yazici& y : yazicilar) {
    // Taken anew for each writer, so files left by earlier ones don't count. Only new paths do: a
    // writer that merely overwrote a file would fail as having written none.
    const QSet<QString> once = tumDosyalar();
    y.yaz();
    const QSet<QString> yeni = tumDosyalar() - once;
    EXPECT_FALSE(yeni.isEmpty()) << y.ad << " wrote no file";
    for (const QString& yol : yeni) {
      const auto e = KurumDosyalari::Coz(yol);
      EXPECT_TRUE(e.has_value()) << y.ad << " wrote " << yol.toStdString() << ", which the list does not know";
      if (e) {
        // The number comes from the name, not from kKurum, because the last writer works for
        // institution 8.
        const int no = e->no;
        EXPECT_TRUE(KurumDosyalari::Dosyalar(klasor(), no).contains(yol)) << yol.toStdString();
      }
    }
  }
}

TEST(KurumDosyalari, NamesAreReadWithoutRegardToLetterCaseAndRenumberedInTheirOwnCase) {
  struct Vaka {
    const char* ad;
    int no;            // 0: no per-institution file
    const char* yeni;  // the name as institution 4
  } const vakalar[] = {
      {"DNO5.dat", 5, "DNO4.dat"},        {"dno5.DAT", 5, "dno4.DAT"},
      {"SIF12.dat", 12, "SIF4.dat"},      {"Sif5.dat", 5, "Sif4.dat"},
      {"NKFS5.INI", 5, "NKFS4.INI"},      {"nkfs5.ini", 5, "nkfs4.ini"},
      {"BANKADOSYA5.INI", 5, "BANKADOSYA4.INI"}, {"Sevk5.ini", 5, "Sevk4.ini"},
      {"SGKLST5.ini", 5, "SGKLST4.ini"},  {"sıf5.dat", 5, "sıf4.dat"},
      {"NKFS.INI", 0, ""},                {"DNO05.dat", 0, ""},
      {"DNO5.dat.bak", 0, ""},            {"DNOX5.dat", 0, ""},
      {"versiyon.ini", 0, ""},            {"5", 0, ""},
  };
  for (const Vaka& v : vakalar) {
    // Read as UTF-8 because "sıf5.dat" holds a dotless ı.
    const QString ad = QString::fromUtf8(v.ad);
    const auto e = KurumDosyalari::Coz(ad);
    // An unrecognised name counts as 0, so "DNO05.dat" with its leading zero must give no entry,
    // and YeniAd an empty name.
    EXPECT_EQ(e ? e->no : 0, v.no) << v.ad;
    EXPECT_EQ(KurumDosyalari::YeniAd(ad, 4), QString::fromUtf8(v.yeni)) << v.ad;
  }
  // Round trip over the list itself, so a kind added there is covered without a new row above.
  for (const KurumDosyalari::Tur& t : KurumDosyalari::Turler()) {
    const auto e = KurumDosyalari::Coz(KurumDosyalari::Ad(t, 31));
    ASSERT_TRUE(e.has_value()) << KurumDosyalari::Ad(t, 31).toStdString();
    EXPECT_EQ(e->no, 31);
    // Compares the prefix text, so a name read back as another kind with a different prefix fails
    // even when the number is right.
    EXPECT_STREQ(e->tur.onEk, t.onEk);
  }
}

}  // namespace kurumdosyalari_testleri
