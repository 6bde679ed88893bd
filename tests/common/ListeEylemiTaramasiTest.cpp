// Every act over the ticked rows of a list is held by the rule that a list acts on the persons it
// shows. The scan reads the program's sources and finds each file that takes a list's ticked rows
// (ListeSecimi::isaretliSatirlar / isaretliNumaralar). Such a file is held when it, or its header,
// is a list of the list pattern (ListeMotoru: every print runs in the act on the persons as
// listed), runs its act itself (ListeEylemi), carries the persons as listed (ListeYuklemesi), or
// hands them as loaded to a checked write or run (Numaralama::Yukleme, AyYukle, Kimlikle, KisiYap).
// Any other is declared below with what its ticked rows are and what checks its act; a new screen
// that pays or makes a file from ticked rows without the rule fails here by name.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString kaynakKoku() {
  // tests/common/<this file> -> the repository's src/
  return QFileInfo(QString::fromUtf8(__FILE__)).absoluteDir().absoluteFilePath(QStringLiteral("../../src"));
}

QString oku(const QString& yol) {
  QFile f(yol);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Files whose ticked rows are held another way, with how (path under src/).
const QHash<QString, QString>& beyanlar() {
  static const QHash<QString, QString> b{
      {QStringLiteral("common/ListeSecimi.cpp"), QStringLiteral("the accessor itself")},
      {QStringLiteral("common/KurumSecimKurali.cpp"),
       QStringLiteral("ticked institutions: each is opened by its identity stamp")},
      {QStringLiteral("common/ListeYazdirma.cpp"), QStringLiteral("prints a list of the pattern through its engine")},
      {QStringLiteral("deductions/ekran/FrmIcraGirisi.cpp"),
       QStringLiteral("its own grid's records of the one person on screen; the deletion is a checked write")},
      {QStringLiteral("deductions/ekran/FRM_TopluBesGirisi.cpp"),
       QStringLiteral("hands each person with his identity number and name to the checked write")},
      {QStringLiteral("bank/KrmBankaListeleri.cpp"),
       QStringLiteral("ticked bank branches; each institution's bank list is read in its own act")},
      {QStringLiteral("bulk/ekran/TopluListeFormlari.cpp"),
       QStringLiteral("ticks a list of the pattern, read anew, by the persons of another as listed")},
      {QStringLiteral("extralessons/ekran/frm_EkdersOzelAktarim.cpp"), QStringLiteral("ticked institutions")},
      {QStringLiteral("exchange/ekran/frmwebBordroEkDersImport.cpp"), QStringLiteral("ticked institutions")},
      {QStringLiteral("exchange/ekran/frmNuvexInternetBilgiAl.cpp"), QStringLiteral("ticked institutions")},
      {QStringLiteral("lists/ArAgiBordrosu.cpp"),
       QStringLiteral("the layout of a list of the pattern, built inside that list's act")},
  };
  return b;
}

TEST(ListeEylemiTaramasi, EveryActOverTickedRowsIsHeldByTheListsPersonsAsListed) {
  const QString kok = kaynakKoku();
  ASSERT_TRUE(QFileInfo(kok + QStringLiteral("/common/ListeKisileri.h")).exists()) << kok.toStdString();
  static const QRegularExpression isaretli(QStringLiteral("\\bisaretli(Satirlar|Numaralar)\\s*\\("));
  static const QRegularExpression tutulur(QStringLiteral("\\b(ListeMotoru|ListeEylemi|ListeYuklemesi|AyYukle|Kimlikle|KisiYap)\\b|Numaralama::Yukleme\\b"));
  QStringList tutulmayan;
  int bulunan = 0;
  for (QDirIterator it(kok, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
    const QString yol = it.next();
    const QString metin = oku(yol);
    if (!metin.contains(isaretli)) continue;
    ++bulunan;
    const QString goreli = QDir(kok).relativeFilePath(yol);
    if (beyanlar().contains(goreli)) continue;
    const QString baslik = oku(yol.left(yol.size() - 4) + QStringLiteral(".h"));
    if (metin.contains(tutulur) || baslik.contains(tutulur)) continue;
    tutulmayan << goreli;
  }
  EXPECT_GT(bulunan, 20);
  EXPECT_EQ(tutulmayan, QStringList()) << "a screen acts on a list's ticked rows without the persons as listed";
  // No declaration outlives its file.
  for (auto it = beyanlar().cbegin(); it != beyanlar().cend(); ++it)
    EXPECT_TRUE(QFileInfo(kok + u'/' + it.key()).exists()) << it.key().toStdString();
}

}  // namespace
