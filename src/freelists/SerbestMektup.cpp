/*
 * Merges letters holding column markers with a person's row, and keeps the letters as files in a
 * folder. The database readers return rows in table column order, so a marker's number indexes
 * them directly. Both merges follow the scan's rules and go on behind each inserted value, so
 * braces inside a value are not taken for markers. Saving, deleting and loading check the letter's
 * name before it is turned into a path.
 */
#include "freelists/SerbestMektup.h"

#include "common/Okuyucular.h"
#include "freelists/SerbestListeDeposu.h"
#include "platform/richtext/Rtf.h"
#include "platform/text/CodePage.h"
#include "platform/text/Turkish.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace mvx::serbest {

// In "Sayın {01} {02}" the first marker has position 6, text "01" and length 2, and the search
// goes on at 10. The inner text is not checked here: "{abc}" is listed too, and the merges decide
// whether it names a column.
QList<Isaret> isaretleriTara(const QString& metin) {
  QList<Isaret> l;
  qsizetype i = 0;
  while (true) {
    const qsizetype ac = metin.indexOf(u'{', i);
    if (ac < 0) break;
    const qsizetype kapa = metin.indexOf(u'}', ac + 1);
    if (kapa < 0 || kapa == ac + 1) break;
    l << Isaret{int(ac), metin.mid(ac + 1, kapa - ac - 1), int(kapa - ac - 1)};
    i = kapa + 1;
  }
  return l;
}

QString isaretMetni(int sutun) { return QStringLiteral("{%1}").arg(sutun, 2, 10, QChar(u'0')); }

namespace {

// The column a marker's inner text names, -1 when it names none.
int sutunu(const QString& ic, qsizetype sutunSayisi) {
  bool ok = false;
  const int n = ic.toInt(&ok);
  if (!ok || n < 0 || n >= sutunSayisi) return -1;
  // toInt also accepts a sign or surrounding blanks, so the digit check is what leaves "{+5}" and
  // "{ 5}" as written.
  for (const QChar c : ic)
    if (!c.isDigit()) return -1;
  return n;
}

}  // namespace

// The limit counts markers visited, including those left as written. With the row "Ali", "Can" the
// text "{00}-{x}-{01}" has three markers and becomes "Ali-{x}-Can".
QString birlestir(const QString& metinHam, const QVariantList& satir, int enCok) {
  QString metin = metinHam;
  // Counted before the first replacement, so that inserted text cannot raise the number of rounds.
  const int sinir = enCok < 0 ? int(isaretleriTara(metin).size()) : enCok;
  qsizetype i = 0;
  for (int n = 0; n < sinir; ++n) {
    const qsizetype ac = metin.indexOf(u'{', i);
    if (ac < 0) break;
    const qsizetype kapa = metin.indexOf(u'}', ac + 1);
    if (kapa < 0 || kapa == ac + 1) break;
    const int s = sutunu(metin.mid(ac + 1, kapa - ac - 1), satir.size());
    if (s < 0) {
      i = kapa + 1;
      continue;
    }
    const QString deger = common::degerMetni(satir.at(s));
    metin.replace(ac, kapa - ac + 1, deger);
    // The next search starts behind the value, whose length may differ from the marker's.
    i = ac + deger.size();
  }
  return metin;
}

std::vector<std::pair<int, int>> belgeyiBirlestir(QTextDocument& belge, const QVariantList& satir) {
  std::vector<std::pair<int, int>> eklenenler;
  const int sinir = int(isaretleriTara(belge.toPlainText()).size());
  QTextCursor c(&belge);
  // The edit block makes the whole merge a single undo step.
  c.beginEditBlock();
  int i = 0;
  for (int n = 0; n < sinir; ++n) {
    // Read again in each round, because the last insertion moved what follows it. The plain text
    // has one character per document position, so an index in it serves as a cursor position.
    const QString metin = belge.toPlainText();
    const qsizetype ac = metin.indexOf(u'{', i);
    if (ac < 0) break;
    const qsizetype kapa = metin.indexOf(u'}', ac + 1);
    if (kapa < 0 || kapa == ac + 1) break;
    const int s = sutunu(metin.mid(ac + 1, kapa - ac - 1), satir.size());
    if (s < 0) {
      i = int(kapa + 1);
      continue;
    }
    const QString deger = common::degerMetni(satir.at(s));
    // A cursor reports the format of the character before it, so it must stand just behind "{" to
    // read the marker's own format.
    c.setPosition(int(ac) + 1);
    const QTextCharFormat bicim = c.charFormat();
    c.setPosition(int(ac));
    // The marker is selected whole, braces included, and insertText replaces the selection.
    c.setPosition(int(kapa) + 1, QTextCursor::KeepAnchor);
    c.insertText(deger, bicim);
    // These positions hold in the finished document too, since later insertions all lie further
    // right.
    eklenenler.emplace_back(int(ac), int(ac + deger.size()));
    i = int(ac + deger.size());
  }
  c.endEditBlock();
  return eklenenler;
}

QStringList personelSutunlari(const db::Database& bordro) {
  QStringList l;
  // The condition 0 matches no row, yet the statement still delivers its column names.
  db::Cursor c = bordro.query(QStringLiteral("SELECT * FROM Personel_Genel WHERE 0"));
  for (int i = 0; i < c.columnCount(); ++i) l << c.columnName(i);
  return l;
}

QVariantList onizlemeSatiri(const db::Database& bordro) {
  QVariantList l;
  db::Cursor c = bordro.query(QStringLiteral("SELECT * FROM Personel_Genel ORDER BY Per_Sira_No, Per_Ay LIMIT 1"));
  if (c.next())
    for (int i = 0; i < c.columnCount(); ++i) l << c.value(i);
  return l;
}

QVariantList personelSatiri(const db::Database& bordro, int ay, qint64 siraNo) {
  QVariantList l;
  db::Cursor c = bordro.query(QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                              {siraNo, ay});
  if (!c.next()) return l;
  for (int i = 0; i < c.columnCount(); ++i) l << c.value(i);
  return l;
}

QList<MektupKisisi> mektupKisileri(const db::Database& bordro, int ay) {
  QList<MektupKisisi> l;
  for (db::Cursor c = bordro.query(QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Saymanlik_Personel_Karti, "
                                                  "Per_Gorev_Yeri_Okul FROM Personel_Genel WHERE Per_Ay = ? "
                                                  "ORDER BY Per_Sira_No"),
                                   {ay});
       c.next();) {
    const QString ad = c.value(1).toString();
    const QString soyad = c.value(2).toString();
    const QString adSoyad = ad + u' ' + soyad;
    // Tested on the joined name, so a person with just a first name or just a surname stays in the
    // list.
    if (adSoyad.trimmed().isEmpty()) continue;
    MektupKisisi k;
    k.no = c.value(0).toLongLong();
    k.adSoyad = adSoyad;
    // Padding on the left lines up numbers of different length at their last digit, which matters
    // when they are compared as text. A number longer than 15 characters is kept whole.
    k.saymanlikNo = c.value(3).toString().rightJustified(15, u' ');
    k.soyadAd = soyad.trimmed() + u' ' + ad.trimmed();
    k.gorevYeri = c.value(4).toString().trimmed();
    l << k;
  }
  return l;
}

void sirala(QList<MektupKisisi>& kisiler, MektupSirasi sira) {
  // Stable, so persons with equal names keep the order they had before. Equal workplaces are
  // ordered by person number instead.
  std::stable_sort(kisiler.begin(), kisiler.end(), [sira](const MektupKisisi& a, const MektupKisisi& b) {
    switch (sira) {
      case MektupSirasi::AdSoyad: return text::compareTr(a.adSoyad, b.adSoyad) < 0;
      case MektupSirasi::SaymanlikNo: return text::compareTr(a.saymanlikNo, b.saymanlikNo) < 0;
      case MektupSirasi::SoyadAd: return text::compareTr(a.soyadAd, b.soyadAd) < 0;
      case MektupSirasi::PersonelNo: return a.no < b.no;
      case MektupSirasi::GorevYeri: {
        const int r = text::compareTr(a.gorevYeri, b.gorevYeri);
        return r != 0 ? r < 0 : a.no < b.no;
      }
    }
    return false;
  });
}

std::optional<std::vector<bool>> araligiIsaretle(int n, int bas, int bit) {
  if (bit < bas) return std::nullopt;
  std::vector<bool> l(size_t(std::max(n, 0)), false);
  // The range is cut to the rows there are: with n = 5, rows 4 to 9 tick 4 and 5, and rows 7 to 9
  // tick none. The result still has n entries.
  for (int i = std::max(bas, 1); i <= std::min(bit, n); ++i) l[size_t(i - 1)] = true;
  return l;
}

std::optional<QString> mektupAdiHatasi(const QString& ad) {
  // The name becomes a file name inside the folder, so whatever could make it lead elsewhere is
  // refused.
  if (ad.contains(u'/') || ad.contains(u'\\') || ad.contains(QStringLiteral("..")) || ad.startsWith(u'.') ||
      text::firstControlCharacter(ad) >= 0)
    return QStringLiteral("Mektup adında \"/\", \"\\\", \"..\" ya da denetim karakteri bulunamaz ve ad nokta ile "
                          "başlayamaz.");
  return std::nullopt;
}

QStringList mektupAdlari(const QString& klasor) {
  QStringList adlar;
  // The length test passes over a file called just ".RPR", which would give an empty name.
  for (const QString& f : QDir(klasor).entryList(QDir::Files))
    if (f.size() > 4 && f.endsWith(QStringLiteral(".RPR"), Qt::CaseInsensitive)) adlar << f.chopped(4);
  std::sort(adlar.begin(), adlar.end(), [](const QString& a, const QString& b) { return text::compareTr(a, b) < 0; });
  return adlar;
}

// An existing letter keeps its file name's spelling when it is saved again. The path is returned
// even when no such file exists, so the caller has to handle that.
QString mektupDosyasi(const QString& klasor, const QString& ad) {
  const QDir d(klasor);
  for (const QString& f : d.entryList(QDir::Files))
    if (f.size() > 4 && f.endsWith(QStringLiteral(".RPR"), Qt::CaseInsensitive) && text::equalsTr(f.chopped(4), ad))
      return d.filePath(f);
  return d.filePath(ad + QStringLiteral(".RPR"));
}

std::optional<QString> mektupKaydet(const QString& klasor, const QString& ad, const QTextDocument& belge,
                                    bool yazmaHakki) {
  // The write right is checked first, then the name; the folder is not read until both have
  // passed.
  if (!yazmaHakki) return kYetkiYokMesaji;
  if (auto h = mektupAdiHatasi(ad)) return h;
  QString hata;
  if (!richtext::saveRtfFile(mektupDosyasi(klasor, ad), belge, &hata)) return hata;
  return std::nullopt;
}

std::optional<QString> mektupSil(const QString& klasor, const QString& ad, bool yazmaHakki) {
  if (!yazmaHakki) return kYetkiYokMesaji;
  // A refused name and a failed removal give the same message.
  if (mektupAdiHatasi(ad)) return kMektupSilinemedi;
  if (!QFile::remove(mektupDosyasi(klasor, ad))) return kMektupSilinemedi;
  return std::nullopt;
}

// An empty or refused name and a missing file return false without touching *hata; just the loader
// can fill it.
bool mektupYukle(const QString& klasor, const QString& ad, QTextDocument& belge, QString* hata) {
  if (ad.isEmpty() || mektupAdiHatasi(ad)) return false;
  const QString yol = mektupDosyasi(klasor, ad);
  if (!QFile::exists(yol)) return false;
  return richtext::loadRtfFile(yol, belge, hata);
}

QStringList mektupMetinleri(const db::Database& bordro, int ay, const QList<qint64>& kisiler, const QString& tasarim) {
  // Only the persons asked and only the columns the markers name are read.
  const QList<Isaret> isaretler = isaretleriTara(tasarim);
  const QSet<qint64> istenen(kisiler.cbegin(), kisiler.cend());
  QHash<qint64, QVariantList> satirlar;
  {
    // One query reads the month, and the persons are picked out of it in the loop, in place of a
    // query per person.
    db::Cursor c = bordro.query(QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_Ay = ?"), {ay});
    const int noSutunu = c.columnIndex(u"Per_Sira_No");
    const int n = c.columnCount();
    std::vector<int> gerekli;
    for (const Isaret& i : isaretler) {
      bool ok = false;
      const int s = i.ic.toInt(&ok);
      // A column named by several markers is noted once.
      if (ok && s >= 0 && s < n && std::find(gerekli.begin(), gerekli.end(), s) == gerekli.end()) gerekli.push_back(s);
    }
    while (c.next()) {
      const qint64 no = c.number(noSutunu).integer;
      // Should a person have several rows in the month, the first one read counts.
      if (!istenen.contains(no) || satirlar.contains(no)) continue;
      // The row keeps its full length with the unread columns empty, so that marker numbers still
      // index it.
      QVariantList l(n);
      for (const int s : gerekli) l[s] = c.value(s);
      satirlar.insert(no, std::move(l));
    }
  }
  // All persons share the same letter, so the markers are counted once and birlestir need not scan
  // again for each.
  const int sinir = int(isaretler.size());
  QStringList metinler;
  metinler.reserve(kisiler.size());
  for (const qint64 no : kisiler) {
    const auto it = satirlar.constFind(no);
    // The result has one text per requested number, in the same order, so a number given twice
    // yields two texts.
    metinler << (no > 0 && it != satirlar.cend() ? birlestir(tasarim, *it, sinir) : tasarim);
  }
  return metinler;
}

}  // namespace mvx::serbest
