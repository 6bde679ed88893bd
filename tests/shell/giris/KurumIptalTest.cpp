// Cancelling an institution: its folder and setting files are kept under a dated name, the later
// institutions move down one number (rows, folders, setting files), and a failure at any step
// leaves folders, files and rows exactly as they were.

#include <QLockFile>
#include <QRegularExpression>

#include "GirisFixture.h"
#include "support/Fikstur.h"
#include "common/Hata.h"
#include "common/KurumDosyalari.h"
#include "common/NumaraKusagi.h"
#include "platform/db/UnitOfWork.h"
#include "support/BaskaKullanici.h"
#include "support/BirakilmisKilit.h"
#include "shell/giris/KurumListesi.h"

namespace {

using KurumListesi::IptalDurumu;

const QDateTime kZaman(QDate(2026, 12, 14), QTime(9, 30, 5));
const QString kEski2 = QStringLiteral("2ESKI_20261214093005");

class KurumIptalTest : public mvx::test::GirisFixture {
 protected:
  // Four institutions, each with a year folder that names its owner, some setting files, and an
  // institution 2 cancelled long ago.
  void SetUp() override {
    GirisFixture::SetUp();
    kurumlarYaz({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    for (const char* ad : {"A", "B", "C", "D"}) {
      const int no = ad[0] - 'A' + 1;
      dosyaYaz(QStringLiteral("%1/2026/sahip.txt").arg(no), ad);
    }
    dosyaYaz(QStringLiteral("Sevk2.ini"), "B");
    dosyaYaz(QStringLiteral("dno3.dat"), "C");
    dosyaYaz(QStringLiteral("Sif4.dat"), "D");
    dosyaYaz(QStringLiteral("SskKurum4.ini"), "D");
    dosyaYaz(QStringLiteral("SGKLST1.ini"), "A");
    dosyaYaz(QStringLiteral("2ESKI_20200101000000/2019/sahip.txt"), "eski");
  }

  // Cancels institution `no` as it stands in the list now.
  KurumListesi::IptalSonucu iptal(int no, const KurumListesi::Tasiyici& tasi = KurumListesi::DosyaTasi,
                                  const QString& kullanici = QStringLiteral("nuvex")) {
    return KurumListesi::KurumuIptalEt(sabit(), klasor(), kurum(no), kullanici, kZaman, tasi);
  }
  KurumListesi::Kurum kurum(int no) const {
    return {no, sabit().lookup(QStringLiteral("SELECT OkulAdi FROM Okullar WHERE OkulNo = ?"), {no}).toString()};
  }
};

TEST_F(KurumIptalTest, CancellingTheSecondOfFourRenumbersTheLaterOnesAndKeepsTheOldData) {
  const auto sonuc = iptal(2);
  ASSERT_EQ(sonuc.durum, IptalDurumu::Yapildi) << sonuc.neden.toStdString();

  EXPECT_EQ(okullar(), (QStringList{"1:A", "2:C", "3:D"}));
  EXPECT_EQ(dosyalar(), (QStringList{
                            "1/2026/sahip.txt=A",
                            "2/2026/sahip.txt=C",
                            "2ESKI_20200101000000/2019/sahip.txt=eski",
                            kEski2 + "/2026/sahip.txt=B",
                            kEski2 + "/Sevk2.ini=B",
                            "3/2026/sahip.txt=D",
                            "SGKLST1.ini=A",
                            "Sif3.dat=D",
                            "SskKurum3.ini=D",
                            "dno2.dat=C",
                            "versiyon.ini=" + QString::fromUtf8(mvx::test::readBytes(yol("versiyon.ini"))),
                        }));
}

TEST_F(KurumIptalTest, TheVoucherSignatoryAndBankFolderFilesGoWithTheirInstitutionInAnyLetterCase) {
  // As the writers name them, and in the letter case of older installations.
  dosyaYaz(QStringLiteral("DNO2.dat"), "fis B");
  dosyaYaz(QStringLiteral("SIF2.dat"), "sayman B");
  dosyaYaz(QStringLiteral("NKFS2.INI"), "imza B");
  dosyaYaz(QStringLiteral("nkfs3.ini"), "imza C");
  dosyaYaz(QStringLiteral("SIF3.dat"), "sayman C");
  dosyaYaz(QStringLiteral("BANKADOSYA4.INI"), "klasor D");
  dosyaYaz(QStringLiteral("NKFS.INI"), "ortak");
  ASSERT_EQ(iptal(2).durum, IptalDurumu::Yapildi);

  EXPECT_EQ(mvx::test::readBytes(yol(kEski2 + "/DNO2.dat")), "fis B");
  EXPECT_EQ(mvx::test::readBytes(yol(kEski2 + "/SIF2.dat")), "sayman B");
  EXPECT_EQ(mvx::test::readBytes(yol(kEski2 + "/NKFS2.INI")), "imza B");
  EXPECT_EQ(mvx::test::readBytes(yol("nkfs2.ini")), "imza C") << "the next institution reads its own signatories";
  EXPECT_EQ(mvx::test::readBytes(yol("SIF2.dat")), "sayman C");
  EXPECT_EQ(mvx::test::readBytes(yol("dno2.dat")), "C");
  EXPECT_EQ(mvx::test::readBytes(yol("BANKADOSYA3.INI")), "klasor D");
  EXPECT_EQ(mvx::test::readBytes(yol("NKFS.INI")), "ortak") << "the file of no institution stays";
  EXPECT_FALSE(QFile::exists(yol("DNO2.dat")));
  EXPECT_FALSE(QFile::exists(yol("NKFS2.INI")));
  EXPECT_FALSE(QFile::exists(yol("nkfs3.ini")));
  EXPECT_FALSE(QFile::exists(yol("BANKADOSYA4.INI")));
}

TEST_F(KurumIptalTest, CancellingTheLastInstitutionRenumbersNothing) {
  ASSERT_EQ(iptal(4).durum, IptalDurumu::Yapildi);
  EXPECT_EQ(okullar(), (QStringList{"1:A", "2:B", "3:C"}));
  EXPECT_TRUE(QFile::exists(yol("4ESKI_20261214093005/2026/sahip.txt")));
  EXPECT_TRUE(QFile::exists(yol("4ESKI_20261214093005/Sif4.dat")));
  EXPECT_TRUE(QFile::exists(yol("dno3.dat")));
  EXPECT_FALSE(QFileInfo::exists(yol("4")));
}

// A step that fails anywhere leaves everything as it was, and names the step.
struct Ariza {
  const char* ad;
  int adim;
  std::function<void(mvx::test::GirisFixture&)> hazirla;  // makes the failure
  int basarisizTasima;                                     // 0: every move works
};

class KurumIptalArizaTest : public KurumIptalTest, public ::testing::WithParamInterface<Ariza> {};

TEST_P(KurumIptalArizaTest, AFailedStepPutsEverythingBack) {
  const Ariza& a = GetParam();
  if (a.hazirla) a.hazirla(*this);
  const QStringList onceDosyalar = dosyalar();
  const QStringList onceOkullar = okullar();

  int tasima = 0;
  const auto tasi = [&](const QString& kaynak, const QString& hedef) {
    if (++tasima == a.basarisizTasima) return false;
    return KurumListesi::DosyaTasi(kaynak, hedef);
  };
  const auto sonuc = iptal(2, tasi);

  EXPECT_EQ(sonuc.durum, IptalDurumu::Hatali);
  EXPECT_EQ(sonuc.adim, a.adim);
  EXPECT_FALSE(sonuc.neden.isEmpty());
  EXPECT_EQ(dosyalar(), onceDosyalar);
  EXPECT_EQ(okullar(), onceOkullar);
}

INSTANTIATE_TEST_SUITE_P(
    Adimlar, KurumIptalArizaTest,
    ::testing::Values(
        // The folder that would keep institution 2 exists already: nothing can move.
        Ariza{"KeptFolderExists", 1,
              [](mvx::test::GirisFixture& f) { QDir().mkpath(f.yol(kEski2)); }, 0},
        // Institution 2's folder holds a file of the name of its setting file.
        Ariza{"SettingFileCannotJoinTheKeptFolder", 1,
              [](mvx::test::GirisFixture& f) { f.dosyaYaz("2/Sevk2.ini", "kopya"); }, 0},
        // Institution 2 has no folder: the kept folder made for its setting file goes again.
        Ariza{"InstitutionWithoutAFolder", 0,
              [](mvx::test::GirisFixture& f) { QDir(f.yol("2")).removeRecursively(); }, 1},
        // Folder 2 and Sevk2.ini went into the kept folder, folder 3 and dno3.dat became 2; then
        // folder 4 cannot move.
        Ariza{"MoveOfALaterFolderFails", 2, nullptr, 5},
        // A folder holds the new name of institution 4's setting file.
        Ariza{"TargetOfASettingFileExists", 2,
              [](mvx::test::GirisFixture& f) { QDir().mkpath(f.yol("Sif3.dat")); }, 0},
        // The table refuses the renumbering of institution 4.
        Ariza{"TableRefusesARenumbering", 2,
              [](mvx::test::GirisFixture&) {
                durum().SabitDb.execute("CREATE TRIGGER Engel BEFORE UPDATE ON Okullar WHEN OLD.OkulNo = 4 "
                                        "BEGIN SELECT RAISE(ABORT, 'engel'); END");
              },
              0}),
    [](const ::testing::TestParamInfo<Ariza>& i) { return std::string(i.param.ad); });

TEST_F(KurumIptalTest, TheSettingFilesOfAnInstitutionWithoutAFolderAreKeptToo) {
  ASSERT_TRUE(QDir(yol("2")).removeRecursively());
  ASSERT_EQ(iptal(2).durum, IptalDurumu::Yapildi);
  EXPECT_EQ(mvx::test::readBytes(yol(kEski2 + "/Sevk2.ini")), "B");
  EXPECT_EQ(mvx::test::readBytes(yol("2/2026/sahip.txt")), "C");
  EXPECT_EQ(okullar(), (QStringList{"1:A", "2:C", "3:D"}));
}

TEST_F(KurumIptalTest, OnlyTheAdministratorCancels) {
  const QStringList once = dosyalar();
  EXPECT_EQ(iptal(2, KurumListesi::DosyaTasi, QStringLiteral("memur")).durum, IptalDurumu::Reddedildi);
  EXPECT_EQ(iptal(2, KurumListesi::DosyaTasi, QStringLiteral("NUVEX")).durum, IptalDurumu::Reddedildi);
  EXPECT_EQ(okullar().size(), 4);
  EXPECT_EQ(dosyalar(), once);
}

TEST_F(KurumIptalTest, ASecondCancelAtTheSameTimeIsRefused) {
  QLockFile baskasi(yol("kurum.lock"));
  ASSERT_TRUE(baskasi.tryLock(0));
  const QStringList once = dosyalar();
  EXPECT_EQ(iptal(2).durum, IptalDurumu::Kilitli);
  EXPECT_EQ(okullar().size(), 4);
  EXPECT_EQ(dosyalar(), once);
}

// ---- a cancel stopped half-way, as by a crash -------------------------------------------------------

// What a crash is to the cancel: the work stops where it stands, no undo runs.
struct Cokme {};

TEST_F(KurumIptalTest, ACancelStoppedAmidItsMovesIsUndoneAtTheNextStart) {
  const QStringList onceDosyalar = dosyalar();
  const QStringList onceOkullar = okullar();
  int tasima = 0;
  const auto tasi = [&](const QString& kaynak, const QString& hedef) {
    if (++tasima == 4) throw Cokme{};  // folder 2, Sevk2.ini and folder 3 have moved
    return KurumListesi::DosyaTasi(kaynak, hedef);
  };
  EXPECT_THROW(iptal(2, tasi), Cokme);
  EXPECT_TRUE(QFile::exists(yol("kurum_iptal.gunluk")));
  EXPECT_NE(dosyalar(), onceDosyalar) << "stopped half-way";

  const auto sonuc = KurumListesi::YarimKalanIptaliTamamla(sabit(), klasor());
  EXPECT_EQ(sonuc.durum, KurumListesi::GunlukSonucu::GeriAlindi) << sonuc.neden.toStdString();
  QStringList sonra = dosyalar();
  EXPECT_EQ(sonra, onceDosyalar);
  EXPECT_EQ(okullar(), onceOkullar);
  EXPECT_FALSE(QFile::exists(yol("kurum_iptal.gunluk")));
}

TEST_F(KurumIptalTest, ACancelStoppedAfterItsMovesIsFinishedAtTheNextStart) {
  const auto dur = [](KurumListesi::IptalAsamasi a) {
    if (a == KurumListesi::IptalAsamasi::TasimalarBitti) throw Cokme{};
  };
  EXPECT_THROW(KurumListesi::KurumuIptalEt(sabit(), klasor(), kurum(2), QStringLiteral("nuvex"), kZaman,
                                           KurumListesi::DosyaTasi, dur),
               Cokme);
  EXPECT_EQ(okullar(), (QStringList{"1:A", "2:B", "3:C", "4:D"})) << "the rows are not changed yet";

  // The next cancel attempt (here: the start) finishes the work: rows and folders agree.
  EXPECT_EQ(KurumListesi::YarimKalanIptaliTamamla(sabit(), klasor()).durum, KurumListesi::GunlukSonucu::Tamamlandi);
  EXPECT_EQ(okullar(), (QStringList{"1:A", "2:C", "3:D"}));
  EXPECT_EQ(mvx::test::readBytes(yol("2/2026/sahip.txt")), "C");
  EXPECT_EQ(mvx::test::readBytes(yol("3/2026/sahip.txt")), "D");
  EXPECT_TRUE(QFile::exists(yol(kEski2 + "/Sevk2.ini")));
  EXPECT_FALSE(QFile::exists(yol("kurum_iptal.gunluk")));
  // A journal found again after its rows were changed changes nothing more.
  EXPECT_EQ(KurumListesi::YarimKalanIptaliTamamla(sabit(), klasor()).durum, KurumListesi::GunlukSonucu::Yok);
}

TEST_F(KurumIptalTest, AJournalLeftAfterTheRowsChangedChangesNothingMore) {
  QByteArray gunluk;
  const auto kopyala = [&](KurumListesi::IptalAsamasi a) {
    if (a == KurumListesi::IptalAsamasi::TasimalarBitti) gunluk = mvx::test::readBytes(yol("kurum_iptal.gunluk"));
  };
  ASSERT_EQ(KurumListesi::KurumuIptalEt(sabit(), klasor(), kurum(2), QStringLiteral("nuvex"), kZaman,
                                        KurumListesi::DosyaTasi, kopyala)
                .durum,
            IptalDurumu::Yapildi);
  ASSERT_FALSE(gunluk.isEmpty());
  const QStringList sonraDosyalar = dosyalar();
  dosyaYaz("kurum_iptal.gunluk", gunluk);  // a crash came right after the rows were committed
  EXPECT_EQ(KurumListesi::YarimKalanIptaliTamamla(sabit(), klasor()).durum, KurumListesi::GunlukSonucu::Tamamlandi);
  EXPECT_EQ(okullar(), (QStringList{"1:A", "2:C", "3:D"}));
  QStringList dosyalarSimdi = dosyalar();
  EXPECT_EQ(dosyalarSimdi, sonraDosyalar);
}

TEST_F(KurumIptalTest, ALockLeftByAProgramThatIsGoneIsTakenOver) {
  // A lock file of a process that no longer runs (the pid of none), on this computer.
  {
    QLockFile baska(yol("kurum.lock"));
    ASSERT_TRUE(baska.tryLock(0));
    qint64 pid = 0;
    QString makine, uygulama;
    ASSERT_TRUE(baska.getLockInfo(&pid, &makine, &uygulama));
    baska.unlock();
    dosyaYaz("kurum.lock", QStringLiteral("%1\n%2\n%3\n").arg(999999).arg(uygulama, makine).toUtf8());
  }
  EXPECT_EQ(iptal(2).durum, IptalDurumu::Yapildi);
  EXPECT_EQ(okullar(), (QStringList{"1:A", "2:C", "3:D"}));
}

// ---- every file the program keeps per institution ---------------------------------------------------

// A name of the program folder that a statement of the sources builds from an institution's number
// itself ("EMEKLIDOSYA%1.INI" with the number, "Sevk" + the number + ".ini"), not through the list
// of per-institution files.
struct KendiAdi {
  QString yer;  // file:line
  std::string onEk, uzanti;
};

std::vector<KendiAdi> kendiAdlari(const QString& dosya, const QString& metin) {
  static const QRegularExpression yuzdeBir(
      QStringLiteral(R"re("/?([A-Za-z_]+)%1(\.[A-Za-z]{2,4})"\)?\s*\.arg\(([^;]*))re"));
  static const QRegularExpression sayiIle(QStringLiteral(
      R"re("/?([A-Za-z_]+)"\)?\s*\+\s*QString::number\(((?:[^()]|\([^()]*\))*)\)\s*\+\s*(?:QStringLiteral\(|QLatin1String\()?"(\.[A-Za-z]{2,4})")re"));
  static const QRegularExpression kurum(QStringLiteral("kurum"), QRegularExpression::CaseInsensitiveOption);
  std::vector<KendiAdi> bulunan;
  int satir = 1;  // where the statement starts
  for (const QString& cumle : metin.split(u';')) {
    // Only names of the program folder.
    if (cumle.contains(QLatin1String("rogramYolu"))) {
      const auto ekle = [&](const QRegularExpressionMatch& m, int onEk, int uzanti) {
        const int s = satir + int(cumle.left(m.capturedStart()).count(u'\n'));
        bulunan.push_back({QStringLiteral("%1:%2").arg(dosya).arg(s), m.captured(onEk).toStdString(),
                           m.captured(uzanti).toStdString()});
      };
      for (auto it = yuzdeBir.globalMatch(cumle); it.hasNext();)
        if (const auto m = it.next(); m.captured(3).contains(kurum)) ekle(m, 1, 2);
      for (auto it = sayiIle.globalMatch(cumle); it.hasNext();)
        if (const auto m = it.next(); m.captured(2).contains(kurum)) ekle(m, 1, 3);
    }
    satir += int(cumle.count(u'\n'));
  }
  return bulunan;
}

// Every name of a per-institution file that the program's sources build themselves.
std::vector<KendiAdi> kaynaklardakiKendiAdlari(int& okunan) {
  std::vector<KendiAdi> bulunan;
  okunan = 0;
  const QDir kok(QStringLiteral(MVX_KAYNAK_KLASORU));
  for (QDirIterator it(kok.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
       it.hasNext();) {
    const QString yol = it.next();
    const QString goreli = kok.relativeFilePath(yol);
    if (goreli.startsWith(QLatin1String("common/KurumDosyalari."))) continue;  // the list itself
    ++okunan;
    for (KendiAdi& k : kendiAdlari(goreli, QString::fromUtf8(mvx::test::readBytes(yol)))) bulunan.push_back(std::move(k));
  }
  return bulunan;
}

TEST(KurumDosyalariKaynaklari, TheSearchFindsANameBuiltFromTheInstitutionsNumber) {
  const auto bir = kendiAdlari(QStringLiteral("a.cpp"),
                               QStringLiteral("QString AyarYolu(const QString& programYolu, int kurumNo) {\n"
                                              "  return QDir(programYolu).filePath(QStringLiteral(\"EMEKLIDOSYA%1.INI\")"
                                              ".arg(kurumNo));\n}"));
  ASSERT_EQ(bir.size(), 1u);
  EXPECT_EQ(bir[0].onEk, "EMEKLIDOSYA");
  EXPECT_EQ(bir[0].uzanti, ".INI");
  EXPECT_EQ(bir[0].yer, "a.cpp:2");
  const auto iki = kendiAdlari(QStringLiteral("b.cpp"),
                               QStringLiteral("yol = durum().ProgramYolu + QStringLiteral(\"/Sevk\") + "
                                              "QString::number(durum().AktifKurumNo) + \".ini\";"));
  ASSERT_EQ(iki.size(), 1u);
  EXPECT_EQ(iki[0].onEk, "Sevk");
  // Not an institution's file: a month's number, or a file of another folder.
  EXPECT_TRUE(kendiAdlari(QStringLiteral("c.cpp"), QStringLiteral("QDir(programYolu).filePath(QStringLiteral("
                                                                  "\"EBYANNAME_EXCEL_%1.TXT\").arg(ikiHane(ay)));"))
                  .empty());
  EXPECT_TRUE(kendiAdlari(QStringLiteral("d.cpp"),
                          QStringLiteral("QDir(klasor).filePath(QStringLiteral(\"Bordro%1.PDF\").arg(kurumNo));"))
                  .empty());
}

// Every file the program keeps per institution, the names its writers take from the list and any
// name a source builds for itself: institution 2's goes into the kept folder, institution 3's
// becomes institution 2's. And no writer builds such a name itself.
TEST_F(KurumIptalTest, EveryFileKeptPerInstitutionIsKeptOrRenumbered) {
  int okunan = 0;
  const std::vector<KendiAdi> kendi = kaynaklardakiKendiAdlari(okunan);
  ASSERT_GT(okunan, 100) << "the sources were not found";
  for (const KendiAdi& k : kendi)
    ADD_FAILURE() << k.yer.toStdString() << " builds the name " << k.onEk << "<no>" << k.uzanti
                  << " itself: take it from KurumDosyalari";

  // Only the files written here: the set-up's own are moved by the tests above.
  for (const QString& ad : QDir(klasor()).entryList(QDir::Files))
    if (KurumDosyalari::Coz(ad)) {
      ASSERT_TRUE(QFile::remove(yol(ad))) << ad.toStdString();
    }
  std::vector<KurumDosyalari::Tur> turler = KurumDosyalari::Turler();
  for (const KendiAdi& k : kendi) turler.push_back({k.onEk.c_str(), k.uzanti.c_str()});
  for (const KurumDosyalari::Tur& t : turler) {
    dosyaYaz(KurumDosyalari::Ad(t, 2), QByteArray("B ") + t.onEk);
    dosyaYaz(KurumDosyalari::Ad(t, 3), QByteArray("C ") + t.onEk);
  }
  ASSERT_EQ(iptal(2).durum, IptalDurumu::Yapildi);
  for (const KurumDosyalari::Tur& t : turler) {
    const QString ad2 = KurumDosyalari::Ad(t, 2);
    EXPECT_EQ(mvx::test::readBytes(yol(kEski2 + u'/' + ad2)), QByteArray("B ") + t.onEk)
        << ad2.toStdString() << " is not kept with its institution";
    EXPECT_EQ(mvx::test::readBytes(yol(ad2)), QByteArray("C ") + t.onEk)
        << KurumDosyalari::Ad(t, 3).toStdString() << " is not renumbered";
    EXPECT_FALSE(QFile::exists(yol(KurumDosyalari::Ad(t, 3)))) << KurumDosyalari::Ad(t, 3).toStdString();
  }
}

TEST(KurumIptalMesajlari, EachStepHasItsMessage) {
  EXPECT_EQ(KurumListesi::IptalHataMesaji(0), "Kurum iptal edilemedi.(Kod 3)");
  EXPECT_EQ(KurumListesi::IptalHataMesaji(1), "Kurum iptal edilemedi. Lütfen bilgilerinizi kontrol ediniz.");
  EXPECT_EQ(KurumListesi::IptalHataMesaji(2),
            "Kurum sıralaması tamamlanamadı. Lütfen bilgilerinizi kontrol ediniz.");
}

}  // namespace

// ---- another copy of the program on the same folder ----------------------------------------------

namespace {

class KurumIptaliBaskaKopya : public KurumIptalTest {};

TEST_F(KurumIptaliBaskaKopya, DoesNotRunWhileAnotherCopyHasAnInstitutionOpenAndNamesWho) {
  auto b = std::make_unique<Numaralama::KurumKullanimi>(klasor(), QStringLiteral("AYSE"), 3, QStringLiteral("C"));
  ASSERT_TRUE(b->tutuluyor());
  const auto sonuc = iptal(2);
  EXPECT_EQ(sonuc.durum, IptalDurumu::Kullaniliyor);
  ASSERT_EQ(sonuc.kullananlar.size(), 1);
  EXPECT_TRUE(sonuc.kullananlar.first().startsWith(QStringLiteral("AYSE (3 - C, bilgisayar ")))
      << sonuc.kullananlar.first().toStdString();
  EXPECT_EQ(okullar(), (QStringList{"1:A", "2:B", "3:C", "4:D"}));
  // The copy leaves its institution: the cancellation runs.
  b.reset();
  EXPECT_EQ(iptal(2).durum, IptalDurumu::Yapildi);
}

TEST_F(KurumIptaliBaskaKopya, ACopyThatChoseItsInstitutionBeforeTheCancellationDoesNotReopenItByNumber) {
  // B works in 3 (C) and leaves its payroll database closed for a moment (a backup).
  Donem b;
  b.ProgramYolu = klasor();
  b.SabitDb = sabit();
  b.KurumNo = 3;
  b.KurumAdi = QStringLiteral("C");
  Numaralama::KurumSecildi(b);
  EXPECT_NO_THROW(Numaralama::KurumDenetle(b));
  // The corrections' marks of the shared database, per institution.
  sabit().execute(QStringLiteral("CREATE TABLE MVX_DUZELTME_KURUMLARI (KurumNo INTEGER, Yil INTEGER, Tablo TEXT, "
                                 "Per_Ay INTEGER, PRIMARY KEY (KurumNo, Yil, Tablo, Per_Ay))"));
  for (int no : {1, 2, 3, 4})
    mvx::test::Fikstur(sabit()).execute(QStringLiteral("INSERT INTO MVX_DUZELTME_KURUMLARI VALUES (?, 2026, 'Personel_Aylik_Hesap', ?)"),
                    {no, no});
  const qint64 once = Numaralama::Kusak(sabit());
  ASSERT_EQ(iptal(2).durum, IptalDurumu::Yapildi);
  EXPECT_GT(Numaralama::Kusak(sabit()), once);
  // 3 is D's number now: B is told where its institution went, and opens nothing by number.
  try {
    Numaralama::KurumDenetle(b);
    ADD_FAILURE() << "opened by its old number";
  } catch (const IsHatasi& e) {
    EXPECT_TRUE(e.mesaj().contains(QStringLiteral("C kurumu şimdi 2 numarada."))) << e.mesaj().toStdString();
  }
  // Each mark went with its institution (the cancelled one's with it).
  QStringList isaretler;
  for (auto c = sabit().query(QStringLiteral("SELECT KurumNo, Per_Ay FROM MVX_DUZELTME_KURUMLARI ORDER BY KurumNo"));
       c.next();)
    isaretler << QStringLiteral("%1:%2").arg(c.value(0).toInt()).arg(c.value(1).toInt());
  EXPECT_EQ(isaretler, (QStringList{"1:1", "2:3", "3:4"}));
  // Chosen again under its new number, it opens.
  b.KurumNo = 2;
  Numaralama::KurumSecildi(b);
  EXPECT_NO_THROW(Numaralama::KurumDenetle(b));
}

}  // namespace

// ---- the institution as shown, and marks of copies that died elsewhere -------------------------

namespace {

// A cancellation from a list another copy changed since (an institution cancelled by an older
// copy, a restore of all institutions): the number now holds another institution, which is never
// cancelled; the refusal says where the institution shown is now.
TEST_F(KurumIptaliBaskaKopya, AStaleListNeverCancelsTheInstitutionNowAtItsNumber) {
  const qint64 kusak = Numaralama::Kusak(sabit());
  {
    mvx::test::BaskaKullanici b(sabit());
    mvx::db::UnitOfWork is(b.db());
    mvx::test::FiksturKapsami fikstur(b.db());
    b.db().execute(QStringLiteral("DELETE FROM Okullar WHERE OkulNo = 1"));
    for (int i : {2, 3, 4}) b.db().execute(QStringLiteral("UPDATE Okullar SET OkulNo = ? WHERE OkulNo = ?"), {i - 1, i});
    Numaralama::Yukselt(b.db());
    is.commit();
  }
  const QStringList once = dosyalar();
  for (const KurumListesi::Kurum& gosterilen : {KurumListesi::Kurum{2, QStringLiteral("B")},
                                                KurumListesi::Kurum{3, QStringLiteral("C")}}) {
    const auto sonuc = KurumListesi::KurumuIptalEt(sabit(), klasor(), gosterilen, QStringLiteral("nuvex"), kZaman,
                                                   KurumListesi::DosyaTasi, {}, kusak);
    EXPECT_EQ(sonuc.durum, IptalDurumu::Degisti);
    EXPECT_TRUE(sonuc.neden.contains(QStringLiteral("%1 numarada artık %2 yok").arg(gosterilen.no).arg(gosterilen.adi)))
        << sonuc.neden.toStdString();
    EXPECT_TRUE(sonuc.neden.contains(QStringLiteral("%1 kurumu şimdi %2 numarada.").arg(gosterilen.adi).arg(gosterilen.no - 1)))
        << sonuc.neden.toStdString();
  }
  EXPECT_EQ(okullar(), (QStringList{"1:B", "2:C", "3:D"}));
  EXPECT_EQ(dosyalar(), once);
  // As it stands now (its name still proves who it is: no other institution bears it), it is cancelled.
  EXPECT_EQ(KurumListesi::KurumuIptalEt(sabit(), klasor(), {2, QStringLiteral("C")}, QStringLiteral("nuvex"), kZaman,
                                        KurumListesi::DosyaTasi, {}, kusak)
                .durum,
            IptalDurumu::Yapildi);
  EXPECT_EQ(okullar(), (QStringList{"1:B", "2:D"}));
}

// A mark left by a copy that died on another computer, empty or of NUL bytes, whether an
// institution's use mark or the cancellation's own lock: named as it records itself, never taken
// for a running copy that blocks for ever; the officer may take it over (the screen asks).
struct BirakilmisIsaret {
  const char* ad;
  const char* dosya;
  mvx::test::BirakilanKilit tur;
  IptalDurumu durum;
};

class KurumIptaliBirakilmisIsaret : public KurumIptalTest, public ::testing::WithParamInterface<BirakilmisIsaret> {};

TEST_P(KurumIptaliBirakilmisIsaret, IsNamedAndTakenOverOnlyOnTheOfficersWord) {
  const BirakilmisIsaret& p = GetParam();
  const QString yol_ = yol(QString::fromLatin1(p.dosya));
  mvx::test::kilitBirak(yol_, p.tur, {QStringLiteral("MEMUR2"), QStringLiteral("3"), QStringLiteral("UCUNCU OKUL")});
  const QStringList once = dosyalar();
  const auto sonuc = iptal(2);
  ASSERT_EQ(sonuc.durum, p.durum);
  ASSERT_EQ(sonuc.belirsizler.size(), 1);
  ASSERT_EQ(sonuc.kullananlar.size(), 1);
  const QString metin = sonuc.kullananlar.front();
  EXPECT_TRUE(metin.startsWith("MEMUR2 (")) << metin.toStdString();
  EXPECT_TRUE(metin.contains("tarihinden beri")) << metin.toStdString();
  if (p.tur == mvx::test::BirakilanKilit::BaskaBilgisayar) {
    EXPECT_TRUE(metin.contains("bilgisayar PC2")) << metin.toStdString();
  }
  EXPECT_EQ(okullar(), (QStringList{"1:A", "2:B", "3:C", "4:D"}));
  EXPECT_EQ(dosyalar(), once);
  // Taken over (as the screen does on Yes), the cancellation runs.
  ASSERT_TRUE(KlasorKilidi::Kaldir(sonuc.belirsizler.front().yol, sonuc.belirsizler.front().sahip));
  EXPECT_EQ(iptal(2).durum, IptalDurumu::Yapildi);
  EXPECT_EQ(okullar(), (QStringList{"1:A", "2:C", "3:D"}));
}

INSTANTIATE_TEST_SUITE_P(
    Isaretler, KurumIptaliBirakilmisIsaret,
    ::testing::Values(
        BirakilmisIsaret{"UseMarkOfAnotherComputer", "Oturumlar/x.lock", mvx::test::BirakilanKilit::BaskaBilgisayar,
                         IptalDurumu::Kullaniliyor},
        BirakilmisIsaret{"EmptyUseMark", "Oturumlar/x.lock", mvx::test::BirakilanKilit::Bos, IptalDurumu::Kullaniliyor},
        BirakilmisIsaret{"UseMarkOfNulBytes", "Oturumlar/x.lock", mvx::test::BirakilanKilit::NulBaytlari,
                         IptalDurumu::Kullaniliyor},
        BirakilmisIsaret{"CancellationLockOfAnotherComputer", "kurum.lock", mvx::test::BirakilanKilit::BaskaBilgisayar,
                         IptalDurumu::Kilitli},
        BirakilmisIsaret{"EmptyCancellationLock", "kurum.lock", mvx::test::BirakilanKilit::Bos, IptalDurumu::Kilitli}),
    [](const ::testing::TestParamInfo<BirakilmisIsaret>& i) { return std::string(i.param.ad); });

}  // namespace
