// Settings files, files and folders, and the program's string table.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "common/Dosyalar.h"
#include "common/ekran/DosyaIslemleri.h"
#include "support/FileTestSupport.h"
#include "support/ProgramFixture.h"

namespace {

class Dosyalar : public mvx::test::ProgramFixture {};

using mvx::test::writeBytes;
using mvx::ui::Answer;
using mvx::ui::Icon;

TEST_F(Dosyalar, ReadIniAndWriteIni) {
  const QString ini = yol(QStringLiteral("BORDRO.INI"));
  EXPECT_EQ(INFRA::ReadIni(ini, QStringLiteral("KISAYOL"), QStringLiteral("x")), QString());
  EXPECT_GT(INFRA::WriteIni(ini, QStringLiteral("KISAYOL"), QStringLiteral("nuvex_Caption_0"),
                            QStringLiteral("  Normal Maaş  ")), 0);
  EXPECT_EQ(INFRA::ReadIni(ini, QStringLiteral("kisayol"), QStringLiteral("NUVEX_CAPTION_0")),
            QStringLiteral("Normal Maaş"));
  INFRA::WriteIni(ini, QStringLiteral("KISAYOL"), QStringLiteral("bos"), QString());
  EXPECT_EQ(INFRA::ReadIni(ini, QStringLiteral("KISAYOL"), QStringLiteral("bos")), QString());
}

TEST_F(Dosyalar, IniAccessModesAndErrorWords) {
  const QString ini = yol(QStringLiteral("ayar.ini"));
  EXPECT_EQ(INFRA::IniAccess(QString(), ini, QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("Mode Hatası"));
  EXPECT_EQ(INFRA::IniAccess(QStringLiteral("GET"), ini, QString(), QStringLiteral("K")), QStringLiteral("Secname Hatası"));
  EXPECT_EQ(INFRA::IniAccess(QStringLiteral("GET"), ini, QStringLiteral("S"), QString()), QStringLiteral("Keyname Hatası"));
  EXPECT_EQ(INFRA::IniAccess(QStringLiteral("WRITE"), ini, QStringLiteral("S"), QStringLiteral("K"), QString()),
            QStringLiteral("ERROR KeyValue"));
  EXPECT_FALSE(QFile::exists(ini));  // nothing written
  EXPECT_EQ(INFRA::IniAccess(QStringLiteral("write"), ini, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("12")),
            QString());
  EXPECT_EQ(INFRA::IniAccess(QStringLiteral("get"), ini, QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("12"));
  INFRA::IniAccess(QStringLiteral("WRITE"), ini, QStringLiteral("S"), QStringLiteral("F"), QStringLiteral("Failed once"));
  EXPECT_EQ(INFRA::IniAccess(QStringLiteral("GET"), ini, QStringLiteral("S"), QStringLiteral("F")), QString());
  EXPECT_EQ(INFRA::IniAccess(QStringLiteral("GET"), ini, QStringLiteral("S"), QStringLiteral("yok")), QString());
  EXPECT_EQ(INFRA::IniAccess(QStringLiteral("READ"), ini, QStringLiteral("S"), QStringLiteral("K")), QString());
}

TEST_F(Dosyalar, FileExistsTellsFilesFromFolders) {
  writeBytes(yol(QStringLiteral("a.Tmp")), "x");
  EXPECT_TRUE(INFRA::FileExists(yol(QStringLiteral("a.Tmp"))));
  EXPECT_FALSE(INFRA::FileExists(klasor()));
  EXPECT_TRUE(INFRA::FileExists(klasor(), true));
  EXPECT_TRUE(INFRA::FileExists(yol(QStringLiteral("*.tmp"))));
  EXPECT_FALSE(INFRA::FileExists(yol(QStringLiteral("*.bak"))));
  EXPECT_FALSE(INFRA::FileExists(QString()));
  INFRA::ForceDeleteFile(yol(QStringLiteral("a.Tmp")));
  EXPECT_FALSE(INFRA::FileExists(yol(QStringLiteral("a.Tmp"))));
  INFRA::ForceDeleteFile(yol(QStringLiteral("yok.Tmp")));  // errors ignored
}

TEST_F(Dosyalar, FolderContentIsDeletedWithoutFollowingLinksOut) {
  const QString disari = yol(QStringLiteral("disari"));
  const QString silinecek = yol(QStringLiteral("eski"));
  ASSERT_TRUE(QDir().mkpath(disari));
  ASSERT_TRUE(QDir().mkpath(silinecek + QStringLiteral("/alt")));
  writeBytes(disari + QStringLiteral("/kalmali.txt"), "x");
  writeBytes(silinecek + QStringLiteral("/alt/a.txt"), "x");
  ASSERT_TRUE(QFile::link(disari, silinecek + QStringLiteral("/baglanti")));
  EXPECT_TRUE(genelmodule::KlasorIceriginiSil(silinecek));
  EXPECT_TRUE(QDir(silinecek).exists());
  EXPECT_TRUE(QDir(silinecek).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System));
  EXPECT_TRUE(QFile::exists(disari + QStringLiteral("/kalmali.txt")));
  EXPECT_TRUE(answers().messages().empty());
}

TEST_F(Dosyalar, FolderContentThatCannotGoIsReported) {
  const QString kilitli = yol(QStringLiteral("eski/kilitli"));
  ASSERT_TRUE(QDir().mkpath(kilitli));
  writeBytes(kilitli + QStringLiteral("/a.txt"), "x");
  {
    mvx::test::LockedFolder kilit(kilitli);
    if (!kilit.active()) GTEST_SKIP() << "no way to lock a folder here";
    answers().answer(Answer::Ok);
    EXPECT_FALSE(genelmodule::KlasorIceriginiSil(yol(QStringLiteral("eski"))));
  }
  ASSERT_EQ(answers().messages().size(), 1u);
  EXPECT_EQ(answers().messages()[0].request.icon, Icon::Warning);
  EXPECT_TRUE(answers().messages()[0].request.text.contains(QStringLiteral("a.txt")));
}

TEST_F(Dosyalar, StringTable) {
  EXPECT_EQ(genelmodule::KaynakMetniAl(100), QStringLiteral("Sabit Bilgiler"));
  EXPECT_EQ(genelmodule::KaynakMetniAl(102), QStringLiteral("*  Genel Tanımlamalar"));
  EXPECT_EQ(genelmodule::KaynakMetniAl(314), QStringLiteral("***"));
  EXPECT_EQ(genelmodule::KaynakMetniAl(12345), QStringLiteral("***"));
  // The designer's group is named by the program the officer meets, "Dizayn", not a former name.
  EXPECT_EQ(genelmodule::KaynakMetniAl(801), QStringLiteral("*  Dizayn İşlemleri"));
  for (int no = 100; no < 1200; ++no)
    EXPECT_FALSE(genelmodule::KaynakMetniAl(no).contains(QStringLiteral("Formiks"))) << no;
  // Every tree's entries run from its title to a "***" or a missing number.
  for (int agac = 0; agac <= 10; ++agac) {
    const int baslik = (agac + 1) * 100;
    EXPECT_NE(genelmodule::KaynakMetniAl(baslik), QStringLiteral("***")) << agac;
  }
}

TEST_F(Dosyalar, MenuStyleFile) {
  durum().MenuSecimDosyasi = yol(QStringLiteral("SGK_MENU_SECIMI.INI"));
  EXPECT_FALSE(genelmodule::SadeMenuOku());
  const std::pair<QByteArray, bool> ornekler[] = {
      {"1\r\n", true}, {"1", true}, {"0\r\n", false}, {"\r\n1\r\n", false}, {"", false}, {"abc", false}};
  for (const auto& [icerik, beklenen] : ornekler) {
    writeBytes(durum().MenuSecimDosyasi, icerik);
    EXPECT_EQ(genelmodule::SadeMenuOku(), beklenen) << icerik.toStdString();
  }
}

TEST_F(Dosyalar, ShellAndWaitStartsWithArgumentsOnly) {
  EXPECT_TRUE(INFRA::ShellAndWait(QStringLiteral("/bin/true"), {}));
  EXPECT_FALSE(INFRA::ShellAndWait(yol(QStringLiteral("yok.exe")), {}));
  // Text is an argument, never a command line.
  const QString isaret = yol(QStringLiteral("isaret"));
  EXPECT_TRUE(INFRA::ShellAndWait(QStringLiteral("/bin/echo"), {QStringLiteral("; touch ") + isaret}));
  EXPECT_FALSE(QFile::exists(isaret));
  EXPECT_EQ(Genel_Module_1::ShellOpenFile(yol(QStringLiteral("yok.pdf"))), 2);
}

}  // namespace
