// The removable medium: an archive carried out in pieces and read back in any order, the medium
// emptied of backup pieces only, too many pieces refused, a write error answered by writing the
// piece again. The medium is a real folder whose content the scripted answers swap, as a user
// swaps diskettes.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "closing/YedekDisket.h"

// A namespace of the file's own: its helpers and using-declarations stay out of the other
// test files compiled in the same batch.
namespace yedekdisket_testleri {

using namespace Yedek;
using Soru = DisketEtkilesimi::Soru;

// An unreadable or missing file gives "<yok>" rather than empty bytes, so it can't be mistaken for
// an empty file in a comparison.
QByteArray disketIcerik(const QString& yol) {
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

// Creates the missing parent folders first. A failed open is silent here and shows only in the
// checks of content or names that follow.
void disketYaz(const QString& yol, const QByteArray& veri) {
  QDir().mkpath(QFileInfo(yol).absolutePath());
  QFile f(yol);
  if (f.open(QIODevice::WriteOnly)) f.write(veri);
}

// Xorshift bytes with a fixed, nonzero start: the same size gives the same bytes on every run, and
// a state of zero would stay zero. The varied content lets a byte-for-byte comparison notice
// pieces joined in the wrong order.
QByteArray disketGurultu(qint64 boyut) {
  QByteArray b(boyut, 0);
  quint32 x = 2463534242u;
  for (qint64 i = 0; i < boyut; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    b[i] = char(x);
  }
  return b;
}

// Answers in the order scripted; each answer may act first (swap the medium). An unscripted
// question fails the test.
struct Senaryo : DisketEtkilesimi {
  // One scripted step: the kind of question expected, the answer to give, and an action that may
  // be left empty.
  struct Cevap {
    Soru soru;
    bool evet;
    std::function<void()> eylem;
  };
  std::deque<Cevap> cevaplar;
  // Texts of the questions in the order asked, unscripted ones included.
  QStringList sorulanlar;
  bool sor(Soru soru, const QString& metin) override {
    sorulanlar << metin;
    if (cevaplar.empty()) {
      // The failure is recorded without throwing, and the copy under test is told no.
      ADD_FAILURE() << "unscripted: " << metin.toStdString();
      return false;
    }
    // Copied out before the pop, which destroys the element that front() refers to.
    Cevap c = cevaplar.front();
    cevaplar.pop_front();
    EXPECT_EQ(int(c.soru), int(soru)) << metin.toStdString();
    // Runs before the answer is returned, so the medium is already swapped when the copy goes on.
    // It runs even if the kind of question did not match.
    if (c.eylem) c.eylem();
    return c.evet;
  }
};

// The medium (ortam), the archives (YEDEK), the work folder (TEMPYED) and the diskettes taken out
// (d1, d2 and so on) lie side by side in a temporary folder that goes away with the test.
class YedekDisketTest : public ::testing::Test {
 protected:
  QString yol(const QString& g) const { return d_.filePath(g); }
  QString ortam() const { return yol("ortam"); }
  QStringList ortamdakiler() const {
    return QDir(ortam()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
  }
  // The medium's pieces moved into a "diskette" folder of their own.
  std::function<void()> disketiCikar(const QString& disket) {
    // The name is captured by value because the action runs later, from inside sor, when the
    // caller's argument may be gone.
    return [this, disket] {
      QDir().mkpath(yol(disket));
      for (const QString& ad : QDir(ortam()).entryList(QDir::Files))
        QFile::rename(ortam() + "/" + ad, yol(disket) + "/" + ad);
    };
  }
  // The medium emptied and a "diskette" folder's files put in.
  std::function<void()> disketiTak(const QString& disket) {
    // Copies instead of moving, so the same diskette can be put in more than once.
    return [this, disket] {
      QDir(ortam()).removeRecursively();
      QDir().mkpath(ortam());
      for (const QString& ad : QDir(yol(disket)).entryList(QDir::Files))
        QFile::copy(yol(disket) + "/" + ad, ortam() + "/" + ad);
    };
  }
  // Each call overwrites the same archive, so a test can go on with another size under the same
  // name.
  QString arsiv(qint64 boyut) {
    disketYaz(yol("YEDEK/783GPTSI.ZIP"), disketGurultu(boyut));
    return yol("YEDEK/783GPTSI.ZIP");
  }
  void SetUp() override { QDir().mkpath(ortam()); }
  QTemporaryDir d_;
};

TEST_F(YedekDisketTest, AnArchiveOfOneDisketteSizeIsOnePieceOneByteMoreTwo) {
  Senaryo s;
  s.cevaplar = {{Soru::DisketTak, true, {}}};
  ASSERT_TRUE(CopyToDiskettes(arsiv(kParcaBoyutu), yol("TEMPYED"), ortam(), s));
  EXPECT_EQ(ortamdakiler(), QStringList{"783GPTSI.11"});
  EXPECT_EQ(disketIcerik(ortam() + "/783GPTSI.11"), disketIcerik(yol("YEDEK/783GPTSI.ZIP")));
  EXPECT_TRUE(QDir(yol("TEMPYED")).isEmpty());
  EXPECT_EQ(s.sorulanlar, QStringList{"Lütfen 1 nolu disketi takıp Enter tuşuna basınız."});

  Senaryo iki;
  // The action of answer k takes out what was written before piece k: the first clears the earlier
  // .11, the second moves .12 to d1. The last piece stays in the medium. In the extension the
  // first character is the piece and the second the count.
  iki.cevaplar = {{Soru::DisketTak, true, disketiCikar("eski")},
                  {Soru::DisketTak, true, disketiCikar("d1")}};
  ASSERT_TRUE(CopyToDiskettes(arsiv(kParcaBoyutu + 1), yol("TEMPYED"), ortam(), iki));
  EXPECT_EQ(QDir(yol("d1")).entryList(QDir::Files), QStringList{"783GPTSI.12"});
  EXPECT_EQ(ortamdakiler(), QStringList{"783GPTSI.22"});
  EXPECT_EQ(QFileInfo(yol("d1/783GPTSI.12")).size(), kParcaBoyutu);
  EXPECT_EQ(QFileInfo(ortam() + "/783GPTSI.22").size(), 1);
  EXPECT_TRUE(QFileInfo::exists(yol("YEDEK/783GPTSI.ZIP")));
}

TEST_F(YedekDisketTest, PiecesReadBackInAnyOrderJoinByteForByte) {
  // Two full pieces and one of 10 bytes: .13, .23 and .33.
  const QString a = arsiv(2 * kParcaBoyutu + 10);
  Senaryo yazma;
  yazma.cevaplar = {{Soru::DisketTak, true, {}},
                    {Soru::DisketTak, true, disketiCikar("d1")},
                    {Soru::DisketTak, true, disketiCikar("d2")}};
  ASSERT_TRUE(CopyToDiskettes(a, yol("TEMPYED"), ortam(), yazma));
  // Called at once, as no further question comes after the last piece to take it out.
  disketiCikar("d3")();
  EXPECT_EQ(QDir(yol("d3")).entryList(QDir::Files), QStringList{"783GPTSI.33"});

  // Put in as 2, 1, 3: piece 1 is asked for by its file name until it is there.
  disketiTak("d2")();
  Senaryo okuma;
  // Diskette 2 is in at the start but piece 1 is needed, so d1 is put in, then d2 a second time,
  // then d3.
  okuma.cevaplar = {{Soru::BaskaDisket, true, disketiTak("d1")},
                    {Soru::BaskaDisket, true, disketiTak("d2")},
                    {Soru::BaskaDisket, true, disketiTak("d3")}};
  const auto sonuc = CopyFromDiskettes(ortam(), "783GPTSI.ZIP", yol("TEMPYED"), okuma);
  ASSERT_TRUE(sonuc.has_value());
  EXPECT_EQ(disketIcerik(*sonuc), disketIcerik(a));
  EXPECT_EQ(okuma.sorulanlar.front(),
            "Lütfen 1 nolu disketi veya,\n783GPTSI.13 isimli dosyanın bulunduğu  \ndisketi takıp Enter tuşuna basınız.");
  EXPECT_EQ(QDir(yol("TEMPYED")).entryList(QDir::Files), QStringList{"783GPTSI.ZIP"});
}

TEST_F(YedekDisketTest, ASinglePieceBecomesTheArchiveByItsName) {
  disketYaz(ortam() + "/783GPTSI.11", "tek parça");
  // The script is empty, so any question would fail the test: a single piece is read without
  // asking.
  Senaryo s;
  const auto sonuc = CopyFromDiskettes(ortam(), "783GPTSI.ZIP", yol("TEMPYED"), s);
  ASSERT_TRUE(sonuc.has_value());
  EXPECT_EQ(disketIcerik(*sonuc), "tek parça");
  QDir(ortam()).removeRecursively();
  Senaryo yok;
  yok.cevaplar = {{Soru::OkumaHatasi, true, {}}};
  EXPECT_FALSE(CopyFromDiskettes(ortam(), "783GPTSI.ZIP", yol("TEMPYED"), yok).has_value());
  EXPECT_EQ(yok.sorulanlar, QStringList{"Disket Okuma Hatası Oluştu !\nDisket Takılı Değil veya Arızalı Olabilir."});
}

TEST_F(YedekDisketTest, TenPiecesAreNumberedWithLettersAndMoreThan35AreRefused) {
  QFile f(yol("YEDEK/783GPTSI.ZIP"));
  QDir().mkpath(yol("YEDEK"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Sets the length without writing content. Nine full pieces and one byte make ten, so the count
  // becomes A.
  ASSERT_TRUE(f.resize(9 * kParcaBoyutu + 1));
  f.close();
  Senaryo on;
  // The first action finds an empty medium; from then on, the question for piece k moves piece k -
  // 1 to its own folder, and piece 10 stays.
  for (int k = 1; k <= 10; ++k) on.cevaplar.push_back({Soru::DisketTak, true, disketiCikar(QString("d%1").arg(k - 1))});
  ASSERT_TRUE(CopyToDiskettes(yol("YEDEK/783GPTSI.ZIP"), yol("TEMPYED"), ortam(), on));
  EXPECT_EQ(QDir(yol("d1")).entryList(QDir::Files), QStringList{"783GPTSI.1A"});
  EXPECT_EQ(QDir(yol("d9")).entryList(QDir::Files), QStringList{"783GPTSI.9A"});
  EXPECT_EQ(ortamdakiler(), QStringList{"783GPTSI.AA"});

  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  // One byte over 35 pieces needs 36, one more than the digits 1 to 9 and the letters A to Z can
  // number.
  ASSERT_TRUE(f.resize(35 * kParcaBoyutu + 1));
  f.close();
  QDir(ortam()).removeRecursively();
  QDir().mkpath(ortam());
  Senaryo fazla;
  // This is the only question scripted, so the refusal must come before any diskette is asked for.
  fazla.cevaplar = {{Soru::Hazirlanamadi, true, {}}};
  EXPECT_FALSE(CopyToDiskettes(yol("YEDEK/783GPTSI.ZIP"), yol("TEMPYED"), ortam(), fazla));
  EXPECT_TRUE(fazla.sorulanlar.front().contains("36 disket")) << fazla.sorulanlar.front().toStdString();
  EXPECT_TRUE(ortamdakiler().isEmpty());
  EXPECT_TRUE(QDir(yol("TEMPYED")).isEmpty());
}

TEST_F(YedekDisketTest, EmptyingDeletesOnlyBackupPieces) {
  disketYaz(ortam() + "/783GSALI.13", "eski parça");
  disketYaz(ortam() + "/notlar.txt", "kullanıcının");
  disketYaz(ortam() + "/Belgeler/mektup.txt", "kullanıcının");
  Senaryo s;
  // The old piece goes although it belongs to another archive name. The user's files remain, so
  // the medium still counts as not empty, and answering no gives up.
  s.cevaplar = {{Soru::DisketTak, true, {}}, {Soru::BosDegil, false, {}}};
  EXPECT_FALSE(CopyToDiskettes(arsiv(100), yol("TEMPYED"), ortam(), s));
  EXPECT_EQ(ortamdakiler(), (QStringList{"Belgeler", "notlar.txt"}));
  EXPECT_EQ(disketIcerik(ortam() + "/Belgeler/mektup.txt"), "kullanıcının");
  EXPECT_EQ(s.sorulanlar.last(), "Disket Boş Değil\nLütfen formatlanmış bir disket takınız");
  // The piece waits in TEMPYED; the archive stays.
  EXPECT_EQ(QDir(yol("TEMPYED")).entryList(QDir::Files), QStringList{"783GPTSI.11"});
  EXPECT_TRUE(QFileInfo::exists(yol("YEDEK/783GPTSI.ZIP")));

  // A missing medium folder is a missing diskette: asked for again.
  QDir(ortam()).removeRecursively();
  Senaryo yok;
  // Yes with the folder still missing brings the same question again; no ends the copy.
  yok.cevaplar = {{Soru::DisketTak, true, {}}, {Soru::DisketTak, false, {}}};
  EXPECT_FALSE(CopyToDiskettes(arsiv(100), yol("TEMPYED"), ortam(), yok));
  EXPECT_EQ(yok.sorulanlar.size(), 2);
}

TEST_F(YedekDisketTest, AWriteErrorIsAnsweredByWritingThePieceAgain) {
  const QString a = arsiv(300000);
  rlimit eski{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &eski), 0);
  // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it lets the
  // write fail with an error the copy can report.
  const auto eskiIsleyici = std::signal(SIGXFSZ, SIG_IGN);
  Senaryo s;
  // The limit drops only when the diskette is asked for, after the 300000-byte archive is written.
  // Only the soft limit changes, so the next answer can raise it again.
  s.cevaplar = {{Soru::DisketTak, true, [&] {
                   rlimit kucuk = eski;
                   kucuk.rlim_cur = 100000;
                   ::setrlimit(RLIMIT_FSIZE, &kucuk);
                 }},
                {Soru::YazmaHatasi, true, [&] { ::setrlimit(RLIMIT_FSIZE, &eski); }}};
  // The result is kept so that the limit and the handler are restored before an ASSERT can leave
  // the test; both hold for the whole process.
  const bool yazildi = CopyToDiskettes(a, yol("TEMPYED"), ortam(), s);
  ::setrlimit(RLIMIT_FSIZE, &eski);
  std::signal(SIGXFSZ, eskiIsleyici);
  ASSERT_TRUE(yazildi);
  // Two questions in all: after the write error the piece is written again without another request
  // to insert a diskette.
  ASSERT_EQ(s.sorulanlar.size(), 2);
  EXPECT_TRUE(s.sorulanlar[1].startsWith("1 Nolu Yedek Disketini Yazarken Hata Oluştu !\n\nLütfen başka bir disket takınız...\nKayıt Numarası : "))
      << s.sorulanlar[1].toStdString();
  EXPECT_EQ(ortamdakiler(), QStringList{"783GPTSI.11"});
  EXPECT_EQ(disketIcerik(ortam() + "/783GPTSI.11"), disketIcerik(a));
}

TEST_F(YedekDisketTest, LabelsNameThePieceAndTheCount) {
  // The piece comes first in the arguments but the count comes first in the text, and a one-digit
  // number gets an extra space before it.
  EXPECT_EQ(YazmaEtiketi(1, 3), " 3 DİSKETTEN  1 NOLU DİSKETİN");
  EXPECT_EQ(OkumaEtiketi(2, 3), " 3 Disketten  2. Disketin");
}

}  // namespace yedekdisket_testleri
